#include "competition/pools/PoolBlock.h"

#include "competition/pools/SheetLayer.h"

#include <QColor>

#include <algorithm>

namespace vako {

namespace {

const QString Arial = QStringLiteral("Arial");
const QColor Noir(Qt::black);
// Width of the gaps that set the fight columns apart, in units.
constexpr double Espace = 0.1;
// The belt text is drawn smaller than the size that fits its cell.
constexpr float ReductionCeinture = 0.75f;

// The upper and lower halves of a cell.
QRectF moitieHaute(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height() / 2}; }
QRectF moitieBasse(const QRectF& r) { return {r.x(), r.y() + r.height() / 2, r.width(), r.height() / 2}; }

// A text and the box it is centred in.
struct Texte {
    QString texte;
    QRectF boite;
};

QList<SheetLayer::Case> cases(const QList<Texte>& textes)
{
    QList<SheetLayer::Case> out;
    out.reserve(textes.size());
    for (const Texte& t : textes)
        out << SheetLayer::Case{t.texte, float(t.boite.width()), float(t.boite.height())};
    return out;
}

void ecrit(SheetLayer& f, const Texte& t, bool cadre)
{
    f.Imp_TXT_Centre(t.texte, float(t.boite.x()), float(t.boite.y()), float(t.boite.width()),
                     float(t.boite.height()), false, false, cadre);
}

// Texts sharing one size fitted to their boxes; returns the size.
float ecritColonne(SheetLayer& f, const QList<Texte>& textes, bool gras, bool italique, bool cadre)
{
    if (textes.isEmpty())
        return 0;
    const float taille = f.Format_Texte(cases(textes), Arial, gras, italique, false, Noir);
    for (const Texte& t : textes)
        ecrit(f, t, cadre);
    return taille;
}

// The cell outlined in black, first filled with grey when `gris`.
void encadre(SheetLayer& f, const QRectF& r, bool gris = false)
{
    f.Rectangle(float(r.x()), float(r.y()), float(r.width()), float(r.height()), Noir, gris, false, false);
}

} // namespace

GeometrieBlocPoule::GeometrieBlocPoule(const QRectF& bloc, int lignes, bool colonneCeinture,
                                       bool etiquetteDroite, double hauteurEntete)
    : m_bloc(bloc), m_lignes(qMax(lignes, 0)), m_combats(int(Ordre_Combats(lignes).size())),
      m_ceinture(colonneCeinture), m_etiquetteDroite(etiquetteDroite), m_hauteurEntete(hauteurEntete)
{
    UM_Horz = UM_Horz_Poule(bloc.width(), m_combats, colonneCeinture, etiquetteDroite);
    UM_Vert = UM_Vert_Poule(bloc.height(), m_lignes, hauteurEntete);
    m_xNumero = 0;
    m_xNom = 0.5;
    m_xCeinture = m_xNom + 5;
    m_xClub = m_xCeinture + (colonneCeinture ? 1 : 0);
    m_xCombats = m_xClub + 4 + Espace;
    m_xResultats = m_xCombats + m_combats + Espace;
    m_xEtiquetteDroite = m_xResultats + 3;
}

double GeometrieBlocPoule::haut(int rangee) const
{
    return rangee <= 0 ? m_bloc.y() : m_bloc.y() + (m_hauteurEntete + 2.0 * (rangee - 1)) * UM_Vert;
}

double GeometrieBlocPoule::hauteur(int rangee) const
{
    return (rangee <= 0 ? m_hauteurEntete : 2.0) * UM_Vert;
}

QRectF GeometrieBlocPoule::cellule(int rangee, double colonne, double largeur) const
{
    return {m_bloc.x() + colonne * UM_Horz, haut(rangee), largeur * UM_Horz, hauteur(rangee)};
}

QRectF GeometrieBlocPoule::caseEtiquetteDroite() const
{
    if (!m_etiquetteDroite)
        return {};
    return {m_bloc.x() + m_xEtiquetteDroite * UM_Horz, m_bloc.y(), UM_Horz, m_bloc.height()};
}

TaillesBlocPoule Dessine_Bloc_Poule(SheetLayer& f, const GeometrieBlocPoule& g, const ContenuBlocPoule& c)
{
    using R = GeometrieBlocPoule::Resultat;
    TaillesBlocPoule tailles;
    const CasesTableau grille = Cases_Tableau(g.lignes());

    // Header row: the label alone without a frame, then the titles.
    tailles.etiquette = ecritColonne(f, {{c.etiquette, g.caseNumero(0)}}, true, false, false);
    QList<Texte> titres{{QStringLiteral("NOM, Prénom"), g.caseNom(0)}};
    if (g.colonneCeinture())
        titres << Texte{QStringLiteral("Gde"), g.caseCeinture(0)};
    titres << Texte{QStringLiteral("Club, n°"), g.caseClub(0)};
    ecritColonne(f, titres, true, false, true);
    QList<Texte> combats;
    for (int k = 1; k <= grille.Nb_Col; ++k)
        combats << Texte{grille.combats.at(k - 1).titre(), g.caseCombat(0, k)};
    ecritColonne(f, combats, false, false, true);
    ecritColonne(f,
                 {{QStringLiteral("Vict."), g.caseResultat(0, R::Vict)},
                  {QStringLiteral("Pts"), g.caseResultat(0, R::Pts)},
                  {QStringLiteral("Class"), g.caseResultat(0, R::Class)}},
                 true, false, true);

    // Body lines: every cell framed, the fights a line's judoka does not
    // take part in greyed.
    QList<Texte> numeros;
    for (int i = 1; i <= g.lignes(); ++i) {
        encadre(f, g.caseNumero(i));
        encadre(f, g.caseNom(i));
        if (g.colonneCeinture())
            encadre(f, g.caseCeinture(i));
        encadre(f, g.caseClub(i));
        const QList<int>& ligne = grille.cases.at(i - 1);
        for (int k = 1; k <= grille.Nb_Col; ++k)
            encadre(f, g.caseCombat(i, k), ligne.at(k - 1) == 1);
        for (R r : {R::Vict, R::Pts, R::Class})
            encadre(f, g.caseResultat(i, r));
        numeros << Texte{QString::number(i), g.caseNumero(i)};
    }
    tailles.numero = ecritColonne(f, numeros, true, false, false);

    // The members, one per line from the top; further lines keep only their
    // number.
    const int membres = std::min({c.nbMembres, g.lignes(), int(c.membres.size())});
    if (membres > 0) {
        QList<Texte> noms, prenoms, ceintures, premiers;
        QList<SheetLayer::CaseClub> clubs;
        for (int i = 1; i <= membres; ++i) {
            const TextRow& m = c.membres.at(i - 1);
            noms << Texte{m.value(1), moitieHaute(g.caseNom(i))};
            prenoms << Texte{m.value(2), moitieBasse(g.caseNom(i))};
            if (g.colonneCeinture())
                ceintures << Texte{m.value(5), g.caseCeinture(i)};
            const QRectF club = moitieHaute(g.caseClub(i));
            clubs << SheetLayer::CaseClub{m.value(4), float(club.width()), float(club.height()), m.value(3)};
            premiers << Texte{m.value(0), moitieBasse(g.caseClub(i))};
        }
        // Surnames and first names share the smaller of their sizes.
        tailles.nom = std::min(f.Format_Texte(cases(noms), Arial, false, false, false, Noir),
                               f.Format_Texte(cases(prenoms), Arial, false, true, false, Noir));
        f.Dim_Texte(Arial, tailles.nom, false, false, false, Noir);
        for (const Texte& t : noms)
            ecrit(f, t, false);
        f.Dim_Texte(Arial, tailles.nom, false, true, false, Noir);
        for (const Texte& t : prenoms)
            ecrit(f, t, false);

        if (!ceintures.isEmpty()) {
            tailles.ceinture = ReductionCeinture * f.Format_Texte(cases(ceintures), Arial, false, false, false, Noir);
            f.Dim_Texte(Arial, tailles.ceinture, false, false, false, Noir);
            for (const Texte& t : ceintures)
                ecrit(f, t, false);
        }

        const QStringList textesClubs = f.Format_Texte_Clubs(clubs, Arial, false, false, false, Noir);
        tailles.club = f.Taille_Club;
        for (int i = 1; i <= membres; ++i)
            ecrit(f, {textesClubs.value(i - 1), moitieHaute(g.caseClub(i))}, false);
        for (const Texte& t : premiers)
            ecrit(f, t, false);
    }

    if (g.etiquetteDroite()) {
        const QRectF droite = g.caseEtiquetteDroite();
        f.Format_Texte({{c.etiquette, float(droite.width()), float(droite.height())}}, Arial, true, true, false,
                       Noir);
        ecrit(f, {c.etiquette, droite}, false);
    }
    return tailles;
}

} // namespace vako
