/*
 * Lays out and draws one pool block on a SheetLayer. PoolBlockGeometry turns the block's area into
 * a horizontal and a vertical unit, then places fixed-width columns left to right: number, name,
 * optional belt, club, a gap, one cell per fight, a gap, three result cells and an optional right
 * label column. Body lines are two vertical units high and follow a header row of its own height.
 * Dessine_Bloc_Poule draws the header, outlines every body cell and numbers the lines, then fills
 * in the member texts. For each column it first asks Format_Texte for one size that fits every
 * text, sets it with Dim_Texte where needed, then centres each text, and it returns the sizes
 * used.
 */
#include "competition/pools/PoolBlock.h"

#include "competition/pools/PoolSheetGrid.h"
#include "competition/pools/SheetLayer.h"

#include <algorithm>

namespace vako {

namespace {

const QString Arial = QStringLiteral("Arial");
// Widths of the columns, in units.
constexpr double LargeurNumero = 0.5;
constexpr double LargeurNom = 5;
constexpr double LargeurCeinture = 1;
constexpr double LargeurClub = 4;
constexpr double Espace = 0.1;
constexpr double LargeurCase = 1;
// The belt text is printed smaller than the size that fills its cell.
constexpr float ReductionCeinture = 0.75f;

// Cells of a column of boxes, for one common size.
QList<SheetLayer::Case> cases(const QStringList& textes, const QRectF& boite)
{
    // Every text is given the same box, so Format_Texte finds one size that fits them all in a
    // cell of that shape.
    QList<SheetLayer::Case> liste;
    for (const QString& t : textes)
        liste << SheetLayer::Case{t, float(boite.width()), float(boite.height())};
    return liste;
}

// Splits a body cell into halves: a cell two units high gives two one-unit halves, the top one for
// the surname or club and the bottom one for the first name or number.
QRectF hautDe(const QRectF& r) { return QRectF(r.x(), r.y(), r.width(), r.height() / 2); }
QRectF basDe(const QRectF& r) { return QRectF(r.x(), r.y() + r.height() / 2, r.width(), r.height() / 2); }

void centre(SheetLayer& f, const QString& texte, const QRectF& r, bool cadre = false)
{
    f.Imp_TXT_Centre(texte, float(r.x()), float(r.y()), float(r.width()), float(r.height()), false, false, cadre);
}

void cadre(SheetLayer& f, const QRectF& r, bool gris = false)
{
    f.Rectangle(float(r.x()), float(r.y()), float(r.width()), float(r.height()), Qt::black, gris, false, false);
}

} // namespace

// m_lignes is clamped to zero or more, while the fight count is taken from Ordre_Combats on the
// lignes value as given.
PoolBlockGeometry::PoolBlockGeometry(double x, double y, double largeur, double hauteur, int lignes,
                                     bool colonneCeinture, bool etiquetteDroite, double hauteurEntete)
    : m_bloc(x, y, largeur, hauteur), m_x(x), m_y(y), m_lignes(qMax(lignes, 0)), m_combats(int(Ordre_Combats(lignes).size())),
      m_ceinture(colonneCeinture), m_droite(etiquetteDroite)
{
    // The horizontal unit depends on the number of fight columns and on whether the belt and right
    // label columns exist.
    m_uh = UM_Horz_Poule(largeur, m_combats, colonneCeinture, etiquetteDroite);
    // Clamping to one line gives a block with no lines the unit height of a one-line block, and
    // avoids a zero line count.
    m_uv = UM_Vert_Poule(hauteur, qMax(m_lignes, 1), hauteurEntete);
    // hauteurEntete is in vertical units; here it is turned into sheet length.
    m_hEntete = hauteurEntete * m_uv;
    m_xNom = m_x + LargeurNumero * m_uh;
    // Worked example with m_uh = 10, no belt and 3 fights: name at x+5, belt and club both at
    // x+55, fights at x+96, results at x+127, right column at x+157.
    m_xCeinture = m_xNom + LargeurNom * m_uh;
    m_xClub = m_xCeinture + (m_ceinture ? LargeurCeinture * m_uh : 0);
    m_xCombats = m_xClub + (LargeurClub + Espace) * m_uh;
    m_xResultats = m_xCombats + (m_combats + Espace) * m_uh;
    m_xDroite = m_xResultats + 3 * LargeurCase * m_uh;
}

double PoolBlockGeometry::haut(int ligne) const
{
    return ligne == 0 ? m_y : m_y + m_hEntete + (ligne - 1) * 2 * m_uv;
}

double PoolBlockGeometry::hauteur(int ligne) const { return ligne == 0 ? m_hEntete : 2 * m_uv; }

QRectF PoolBlockGeometry::cellule(int ligne, double x, double largeurUnites) const
{
    return QRectF(x, haut(ligne), largeurUnites * m_uh, hauteur(ligne));
}

QRectF PoolBlockGeometry::numero(int ligne) const { return cellule(ligne, m_x, LargeurNumero); }
QRectF PoolBlockGeometry::nom(int ligne) const { return cellule(ligne, m_xNom, LargeurNom); }
QRectF PoolBlockGeometry::ceinture(int ligne) const
{
    return m_ceinture ? cellule(ligne, m_xCeinture, LargeurCeinture) : QRectF();
}
QRectF PoolBlockGeometry::club(int ligne) const { return cellule(ligne, m_xClub, LargeurClub); }
QRectF PoolBlockGeometry::combat(int ligne, int colonne) const
{
    // Fight columns count from 1, so column 1 starts at m_xCombats.
    return cellule(ligne, m_xCombats + (colonne - 1) * LargeurCase * m_uh, LargeurCase);
}
QRectF PoolBlockGeometry::resultat(int ligne, int rang) const
{
    return cellule(ligne, m_xResultats + rang * LargeurCase * m_uh, LargeurCase);
}
QRectF PoolBlockGeometry::droite() const
{
    if (!m_droite)
        return QRectF();
    // The right column runs from the block's top through the header and every line.
    return QRectF(m_xDroite, m_y, LargeurCase * m_uh, m_hEntete + m_lignes * 2 * m_uv);
}

PoolBlockSizes Dessine_Bloc_Poule(SheetLayer& f, const PoolBlockGeometry& bloc, const TextRows& membres,
                                  int nbMembres, const QString& etiquette)
{
    PoolBlockSizes tailles;
    const int n = bloc.lignes();
    const CasesTableau grille = Cases_Tableau(n);
    // The count is the smallest of nbMembres, the rows given and the lines: with 5, 4 rows and 3
    // lines, 3 members are drawn.
    const int inscrits = std::clamp<int>(qMin<qsizetype>(nbMembres, membres.size()), 0, n);
    static const QStringList Resultats = {QStringLiteral("Vict."), QStringLiteral("Pts"), QStringLiteral("Class")};

    // Header row: the label, the name columns, the fights, the results.
    tailles.Taille_Etiquette = f.Format_Texte(cases({etiquette}, bloc.numero(0)), Arial, true, false, false, Qt::black);
    centre(f, etiquette, bloc.numero(0));
    QList<QPair<QString, QRectF>> titres = {{QStringLiteral("NOM, Prénom"), bloc.nom(0)}};
    if (bloc.colonneCeinture())
        titres << qMakePair(QStringLiteral("Gde"), bloc.ceinture(0));
    titres << qMakePair(QStringLiteral("Club, n°"), bloc.club(0));
    QList<SheetLayer::Case> casesTitres;
    for (const auto& [texte, r] : titres)
        casesTitres << SheetLayer::Case{texte, float(r.width()), float(r.height())};
    f.Format_Texte(casesTitres, Arial, true, false, false, Qt::black);
    for (const auto& [texte, r] : titres)
        centre(f, texte, r, true);
    QStringList titresCombats;
    for (const Combat& c : grille.combats)
        titresCombats << c.titre();
    // All fight cells have the same width, so the cell of column 1 is used to size every fight
    // title.
    f.Format_Texte(cases(titresCombats, bloc.combat(0, 1)), Arial, false, false, false, Qt::black);
    for (int c = 1; c <= grille.Nb_Col; ++c)
        centre(f, titresCombats[c - 1], bloc.combat(0, c), true);
    f.Format_Texte(cases(Resultats, bloc.resultat(0, 0)), Arial, true, false, false, Qt::black);
    for (int r = 0; r < 3; ++r)
        centre(f, Resultats[r], bloc.resultat(0, r), true);

    // Body lines, every cell outlined, the fights a line sits out in grey.
    for (int ligne = 1; ligne <= n; ++ligne) {
        cadre(f, bloc.numero(ligne));
        cadre(f, bloc.nom(ligne));
        if (bloc.colonneCeinture())
            cadre(f, bloc.ceinture(ligne));
        cadre(f, bloc.club(ligne));
        for (int c = 1; c <= grille.Nb_Col; ++c)
            cadre(f, bloc.combat(ligne, c), grille.cases[ligne - 1][c - 1] == 1);
        for (int r = 0; r < 3; ++r)
            cadre(f, bloc.resultat(ligne, r));
    }

    // Line numbers.
    QStringList numeros;
    for (int ligne = 1; ligne <= n; ++ligne)
        numeros << QString::number(ligne);
    // Without lines there are no numbers to size, and Taille_Num stays 0.
    if (n > 0) {
        tailles.Taille_Num = f.Format_Texte(cases(numeros, bloc.numero(1)), Arial, true, false, false, Qt::black);
        for (int ligne = 1; ligne <= n; ++ligne)
            centre(f, numeros[ligne - 1], bloc.numero(ligne));
    }
    // The label again in a column at the right edge.
    if (bloc.etiquetteDroite()) {
        const QRectF r = bloc.droite();
        f.Format_Texte(cases({etiquette}, r), Arial, true, true, false, Qt::black);
        centre(f, etiquette, r);
    }
    // With no members, the name, belt and club sizes stay 0 and Use_Nom_Court stays empty.
    if (inscrits == 0)
        return tailles;

    // Names: surname above, first name in italic below, one size for both.
    QStringList noms, prenoms, ceintures, premiers;
    QList<SheetLayer::CaseClub> clubs;
    const QRectF demiClub = hautDe(bloc.club(1));
    for (int i = 0; i < inscrits; ++i) {
        const TextRow& m = membres[i];
        noms << col(m, 2);
        prenoms << col(m, 3);
        ceintures << col(m, 6);
        premiers << col(m, 1);
        // Each club is sized for the top half of a club cell, the club text's half.
        clubs << SheetLayer::CaseClub{col(m, 5), float(demiClub.width()), float(demiClub.height()), col(m, 4)};
    }
    const QRectF demiNom = hautDe(bloc.nom(1));
    const float tailleNoms = f.Format_Texte(cases(noms, demiNom), Arial, false, false, false, Qt::black);
    const float taillePrenoms = f.Format_Texte(cases(prenoms, demiNom), Arial, false, true, false, Qt::black);
    // The smaller of the two sizes is used for both, so surnames and first names match: 11 and 9
    // give 9.
    tailles.Taille_Nom = tailles.Taille_Prenom = qMin(tailleNoms, taillePrenoms);
    f.Dim_Texte(Arial, tailles.Taille_Nom, false, false, false, Qt::black);
    for (int i = 0; i < inscrits; ++i)
        centre(f, noms[i], hautDe(bloc.nom(i + 1)));
    f.Dim_Texte(Arial, tailles.Taille_Prenom, false, true, false, Qt::black);
    for (int i = 0; i < inscrits; ++i)
        centre(f, prenoms[i], basDe(bloc.nom(i + 1)));

    if (bloc.colonneCeinture()) {
        // The belt text is printed at three quarters of the size that fills its cell: 12 gives 9.
        tailles.Taille_Gde = ReductionCeinture
            * f.Format_Texte(cases(ceintures, bloc.ceinture(1)), Arial, false, false, false, Qt::black);
        f.Dim_Texte(Arial, tailles.Taille_Gde, false, false, false, Qt::black);
        for (int i = 0; i < inscrits; ++i)
            centre(f, ceintures[i], bloc.ceinture(i + 1));
    }

    // Club (name or short name) above, the member's number below.
    const QStringList textesClubs = f.Format_Texte_Clubs(clubs, Arial, false, false, false, Qt::black);
    // The club size is read from the layer after Format_Texte_Clubs, not from a return value.
    tailles.Taille_Club = f.Taille_Club;
    for (int i = 0; i < inscrits; ++i) {
        centre(f, textesClubs[i], hautDe(bloc.club(i + 1)));
        centre(f, premiers[i], basDe(bloc.club(i + 1)));
        // True only when the printed text differs from the club's name and equals its short name;
        // when the two names are equal it stays false.
        tailles.Use_Nom_Court << (textesClubs[i] != clubs[i].nom && textesClubs[i] == clubs[i].nom_court);
    }
    return tailles;
}

} // namespace vako
