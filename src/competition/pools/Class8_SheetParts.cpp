// The parts of a pool sheet drawn on the printer: a pool block, the
// elimination table the pool winners go on to, and the final ranking box.
#include "competition/pools/Class8.h"

#include "app/pagekit/Class7.h"
#include "competition/pools/PoolBlock.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

const QString Arial = QStringLiteral("Arial");
// The header row of a printed block is three quarters of a unit high.
constexpr double EnteteImprimee = 0.75;
// Beyond this many stages an elimination table has more entries than a
// sheet can show.
constexpr int ColonnesMax = 14;

} // namespace

// Builds the block's geometry and sizes the cell table from its line count. The units and fitted
// font sizes are kept in members for later drawing. The busy cursor lasts until the block is
// drawn.
void Class8::Poule(double x, double y, double largeur, double hauteur, const TextRows& membres, int nbMembres,
                   int lignes, bool colonneCeinture, const QString& etiquette, bool etiquetteDroite)
{
    if (!m_kit || !m_kit->dessin())
        return;
    BusyCursor sablier(m_services.dialogs);
    const PoolBlockGeometry bloc(x, y, largeur, hauteur, lignes, colonneCeinture, etiquetteDroite,
                                 EnteteImprimee);
    Cases_Tableau(bloc.lignes());
    UM_Horz = bloc.UM_Horz();
    UM_Vert = bloc.UM_Vert();
    const PoolBlockSizes tailles = Dessine_Bloc_Poule(m_feuille, bloc, membres, nbMembres, etiquette);
    Taille_Num = tailles.Taille_Num;
    Taille_Nom = tailles.Taille_Nom;
    Taille_Prenom = tailles.Taille_Prenom;
    Taille_Gde = tailles.Taille_Gde;
    Taille_Club = tailles.Taille_Club;
    Use_Nom_Court = tailles.Use_Nom_Court;
}

void Class8::Tableau_Imp(const QStringList& libelles, double x, double y, double largeur, double hauteur,
                         int colonnes)
{
    // Checked before anything is drawn: a table this deep is refused with a message.
    if (colonnes > ColonnesMax) {
        m_services.dialogs.inform(QStringLiteral("Impossible de dessinner le tableau !"), MsgIcon::Exclamation);
        return;
    }
    Printer* p = m_kit ? m_kit->dessin() : nullptr;
    if (colonnes <= 0 || !p)
        return;
    // Example: colonnes = 4 gives 8 entries, the height cut into 15 units v and the width into 33
    // units u. The first stage is 9u wide and each later stage 8u: 9 + 8·3 = 33.
    const int entrees = 1 << (colonnes - 1);
    UM_Vert = hauteur / (2 * entrees - 1);
    UM_Horz = largeur / (8 * colonnes + 1);
    const double u = UM_Horz, v = UM_Vert;

    QList<SheetLayer::Case> cases;
    for (int k = 0; k < entrees; ++k)
        cases << SheetLayer::Case{libelles.value(k), float(u), float(v)};
    m_feuille.Format_Texte(cases, Arial, true, false, false, Qt::black);

    // First stage: one line per entry, its label just above the line's start.
    QList<double> hauteurs;
    for (int k = 1; k <= entrees; ++k) {
        // Entry k sits at y+(2k−1)v. With 8 entries the first is at y+v and the last at y+15v, the
        // bottom of the box.
        const double yk = y + (2 * k - 1) * v;
        p->line(x, yk, x + 9 * u, yk, Qt::black);
        m_feuille.Imp_TXT_Centre(libelles.value(k - 1), float(x), float(yk - v), float(u), float(v), false, false,
                                 false);
        hauteurs << yk;
    }
    // Each later stage joins the lines of the previous one two by two.
    double xColonne = x + 9 * u;
    for (int c = 2; c <= colonnes; ++c) {
        QList<double> suivantes;
        // Each pair is joined by a vertical at the stage's left edge, and a line leaves from its
        // midpoint. 8 lines become 4, then 2, then 1.
        for (int i = 0; i + 1 < hauteurs.size(); i += 2) {
            const double milieu = (hauteurs[i] + hauteurs[i + 1]) / 2;
            p->line(xColonne, milieu, xColonne + 8 * u, milieu, Qt::black);
            p->line(xColonne, hauteurs[i], xColonne, hauteurs[i + 1], Qt::black);
            suivantes << milieu;
        }
        hauteurs = suivantes;
        xColonne += 8 * u;
    }
}

void Class8::Classement_Tableau(double x, double y, double largeur, double hauteur)
{
    if (!m_kit || !m_kit->dessin())
        return;
    // The width is 19 units: 2 for the place, 10 for the name, 7 for the club. The height is 8
    // units: title 1, header 1, and four rows of 1.5.
    const float u = float(largeur / 19), v = float(hauteur / 8);
    const float fx = float(x), fy = float(y);

    const QString titre = QStringLiteral("Classement");
    m_feuille.Format_Texte({{titre, float(largeur), v}}, Arial, true, false, true, Qt::black);
    m_feuille.Imp_TXT_Centre(titre, fx, fy, float(largeur), v, false, false, false);

    const QString nom = QStringLiteral("Nom, Prénom"), club = QStringLiteral("Club");
    m_feuille.Format_Texte({{nom, 10 * u, v}, {club, 7 * u, v}}, Arial, true, false, false, Qt::black);
    m_feuille.Imp_TXT_Centre(nom, fx + 2 * u, fy + v, 10 * u, v, false, false, true);
    m_feuille.Imp_TXT_Centre(club, fx + 12 * u, fy + v, 7 * u, v, false, false, true);

    // The list holds two third places.
    const QStringList places = {QStringLiteral("1er"), QStringLiteral("2nd"), QStringLiteral("3eme"),
                                QStringLiteral("3eme")};
    const float rangee = 1.5f * v;
    QList<SheetLayer::Case> cases;
    for (const QString& place : places)
        cases << SheetLayer::Case{place, 2 * u, rangee};
    m_feuille.Format_Texte(cases, Arial, false, true, false, Qt::black);
    for (int r = 0; r < places.size(); ++r) {
        const float yr = fy + 2 * v + r * rangee;
        m_feuille.Imp_TXT_Centre(places[r], fx, yr, 2 * u, rangee, false, false, true);
        m_feuille.Rectangle(fx + 2 * u, yr, 10 * u, rangee, Qt::black, false, false, false);
        m_feuille.Rectangle(fx + 12 * u, yr, 7 * u, rangee, Qt::black, false, false, false);
    }
}

} // namespace vako
