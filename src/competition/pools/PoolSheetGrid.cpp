/*
 * Describes a pool's sheet grid without drawing it. combatsDe holds the fixed fight order for each
 * line count. Ordre_Combats and Cases_Tableau expose that order as column headings and as a grid
 * of fighting or greyed cells. Taille_Poule and the two unit functions size a block, and
 * Type_Tableau and Type_Tableau_ID turn a size class, the second reading it from the store, into
 * its label.
 */
#include "competition/pools/PoolSheetGrid.h"

#include "competition/pools/Class10.h"
#include "competition/pools/PoolStore.h"

#include <array>

namespace vako {

namespace {

// Fights of the pools of 0 to 6 lines, in the order they are fought.
const QList<Combat>& combatsDe(int n)
{
    // The index is the line count, and pools of 0 or 1 line have no fight. Every list holds each
    // pair once, so n(n - 1)/2 fights: 6 for four lines and 15 for six.
    static const std::array<QList<Combat>, 7> ordres{{
        {},
        {},
        {{1, 2}},
        {{1, 2}, {1, 3}, {2, 3}},
        {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}},
        {{4, 5}, {1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}, {3, 5}, {2, 4}, {1, 3}, {2, 5}},
        {{1, 2}, {3, 4}, {5, 6}, {1, 4}, {3, 6}, {2, 5}, {1, 3}, {2, 6}, {4, 5}, {1, 6}, {2, 4}, {3, 5},
         {4, 6}, {1, 5}, {2, 3}},
    }};
    // Counts outside 0..6 are clamped: a negative count reads as 0 and seven or more as 6.
    return ordres[std::size_t(qBound(0, n, 6))];
}

} // namespace

QString Combat::titre() const { return QStringLiteral("%1x%2").arg(a).arg(b); }

QList<Combat> Ordre_Combats(int n) { return combatsDe(n); }

CasesTableau Cases_Tableau(int n)
{
    CasesTableau grille;
    grille.NB_Lignes = qMax(n, 0);
    grille.combats = combatsDe(n);
    grille.Nb_Col = int(grille.combats.size());
    grille.cases.reserve(grille.NB_Lignes);
    for (int ligne = 1; ligne <= grille.NB_Lignes; ++ligne) {
        QList<int> cases;
        cases.reserve(grille.Nb_Col);
        for (const Combat& c : grille.combats)
            cases << (c.a == ligne || c.b == ligne ? 0 : 1);
        grille.cases << cases;
    }
    return grille;
}

QSizeF Taille_Poule(int n, int typeCompetition)
{
    struct Taille { double largeurAmicale, hauteurAmicale, largeurGrandPrix, hauteurGrandPrix; };
    static constexpr std::array<Taille, 6> tailles{{
        {110, 17, 110, 17}, {135, 35, 135, 35}, {155, 45, 155, 40},
        {190, 60, 190, 40}, {240, 70, 190, 50}, {240, 70, 190, 60},
    }};
    // Rows are indexed from n = 1, and any n outside 1..6 takes the row of six.
    const Taille& t = tailles[std::size_t(n >= 1 && n <= 6 ? n - 1 : 5)];
    switch (typeCompetition) {
    case Class10::Amicale: return {t.largeurAmicale, t.hauteurAmicale};
    case Class10::GrandPrixJeunes: return {t.largeurGrandPrix, t.hauteurGrandPrix};
    default: return {};
    }
}

double UM_Horz_Poule(double largeur, int combats, bool colonneCeinture, bool etiquetteDroite)
{
    // A six-fight pool with the belt column and the right label gives 0.5 + 5 + 1 + 4 + 0.2 + 6 +
    // 3 + 1 = 20.7 units. A 190 mm block then gives about 9.18 mm per unit.
    return largeur / (5.5 + (colonneCeinture ? 1 : 0) + 4 + 0.2 + qMax(combats, 0) + 3 + (etiquetteDroite ? 1 : 0));
}

double UM_Vert_Poule(double hauteur, int lignes, double hauteurEntete)
{
    // Five lines under a 0.75 header make 10.75 units, so a 60 mm block gives about 5.58 mm per
    // unit.
    return hauteur / (2 * qMax(lignes, 0) + hauteurEntete);
}

QString Type_Tableau(int type)
{
    switch (type) {
    case 0: return QStringLiteral("Poule en cous de création");
    case 1: return QStringLiteral("Poule de 1");
    case 2: return QStringLiteral("Poule de 2");
    case 3: return QStringLiteral("Poule de 3");
    case 4: return QStringLiteral("Poule de 4");
    case 5: return QStringLiteral("Poule de 5");
    case 6: return QStringLiteral("Poule de 6");
    default: return QStringLiteral("Type de tableau inconnu");
    }
}

TypeTableauPoule Type_Tableau_ID(PoolStore& store, int pool)
{
    const TextRow proprietes = store.Cherche_STab_proprietes(pool);
    bool ok = false;
    // STAB_Type is the third text of the property row. A missing pool yields empty texts, so toInt
    // fails and the result is the unknown label with size 0.
    const int type = proprietes.value(2).toInt(&ok);
    if (!ok)
        return {Type_Tableau(-1), 0};
    return {Type_Tableau(type), type};
}

} // namespace vako
