// The pool grid of the sheets: fight order and grey cells, block sizes,
// unit sizes and the pool-type labels.

#include "PoolDatabase.h"

#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "competition/pools/PoolSheetGrid.h"
#include "competition/pools/PoolStore.h"

#include <gtest/gtest.h>

namespace vako::test {
namespace {

// Collects the fight titles in grid column order, such as "1x2".
QStringList titres(const CasesTableau& g)
{
    QStringList out;
    for (const Combat& c : g.combats)
        out << c.titre();
    return out;
}

// Columns (1-based) where a line is grey.
QList<int> grises(const CasesTableau& g, int ligne)
{
    QList<int> out;
    // A cell holding 1 is grey. Columns are returned 1-based so they match fight numbers on the
    // sheet.
    for (int c = 0; c < g.Nb_Col; ++c)
        if (g.cases.at(ligne - 1).at(c) == 1)
            out << c + 1;
    return out;
}

// Holds n lines and the expected fight titles separated by spaces; a pool of 1 has no fight, hence
// the empty string.
struct CasOrdre {
    int n;
    QString titres;
};

class OrdreCombats : public ::testing::TestWithParam<CasOrdre> {};

// For n lines the grid has n(n-1)/2 columns, 6 for n = 4. A cell is white only on the two lines of
// its column's fight.
TEST_P(OrdreCombats, GridFollowsTheFightOrder)
{
    const auto& [n, attendus] = GetParam();
    const CasesTableau g = Cases_Tableau(n);
    // Splitting an empty QString yields one empty item rather than none, so the empty case is
    // handled apart.
    const QStringList t = attendus.isEmpty() ? QStringList() : attendus.split(QLatin1Char(' '));
    EXPECT_EQ(titres(g), t);
    EXPECT_EQ(g.NB_Lignes, n);
    EXPECT_EQ(g.Nb_Col, n * (n - 1) / 2);
    ASSERT_EQ(g.cases.size(), n);
    QList<int> combatsParLigne(n, 0);
    for (int ligne = 1; ligne <= n; ++ligne) {
        ASSERT_EQ(g.cases.at(ligne - 1).size(), g.Nb_Col);
        for (int c = 0; c < g.Nb_Col; ++c) {
            const Combat& k = g.combats.at(c);
            EXPECT_EQ(g.cases.at(ligne - 1).at(c), k.a == ligne || k.b == ligne ? 0 : 1)
                << "line " << ligne << " column " << c + 1;
            combatsParLigne[ligne - 1] += g.cases.at(ligne - 1).at(c) == 0;
        }
    }
    // Everyone meets everyone once: n - 1 white cells a line, two a column.
    for (int ligne = 1; ligne <= n; ++ligne)
        EXPECT_EQ(combatsParLigne.at(ligne - 1), n - 1) << "line " << ligne;
    for (int c = 0; c < g.Nb_Col; ++c) {
        int blanches = 0;
        for (int ligne = 1; ligne <= n; ++ligne)
            blanches += g.cases.at(ligne - 1).at(c) == 0;
        EXPECT_EQ(blanches, 2) << "column " << c + 1;
    }
}

// The pool of 5 opens with 4x5 rather than 1x2, so the order cannot be derived from the line
// numbers alone.
INSTANTIATE_TEST_SUITE_P(PoolSheetGrid, OrdreCombats,
                         ::testing::Values(CasOrdre{1, ""}, CasOrdre{2, "1x2"}, CasOrdre{3, "1x2 1x3 2x3"},
                                           CasOrdre{4, "1x2 3x4 1x3 2x4 1x4 2x3"},
                                           CasOrdre{5, "4x5 1x2 3x4 1x5 2x3 1x4 3x5 2x4 1x3 2x5"},
                                           CasOrdre{6, "1x2 3x4 5x6 1x4 3x6 2x5 1x3 2x6 4x5 1x6 2x4 3x5 4x6 1x5 2x3"}));

TEST(PoolSheetGrid, PoolOfFiveGreysLineThreeOutsideItsFights)
{
    const CasesTableau g = Cases_Tableau(5);
    EXPECT_EQ(grises(g, 3), (QList<int>{1, 2, 4, 6, 8, 10}));
    EXPECT_EQ(grises(g, 1), (QList<int>{1, 3, 5, 7, 8, 10}));
}

TEST(PoolSheetGrid, LineCountsOutsideOneToSix)
{
    const CasesTableau vide = Cases_Tableau(0);
    EXPECT_EQ(vide.NB_Lignes, 0);
    EXPECT_EQ(vide.Nb_Col, 0);
    EXPECT_TRUE(vide.cases.isEmpty());
    EXPECT_EQ(Cases_Tableau(-3).NB_Lignes, 0);

    // A damaged file's pool of 8: every line is kept, fought as a pool of 6.
    const CasesTableau huit = Cases_Tableau(8);
    EXPECT_EQ(huit.NB_Lignes, 8);
    EXPECT_EQ(titres(huit), titres(Cases_Tableau(6)));
    ASSERT_EQ(huit.cases.size(), 8);
    EXPECT_EQ(huit.cases.at(1), Cases_Tableau(6).cases.at(1));
    EXPECT_EQ(grises(huit, 7).size(), 15);
    EXPECT_EQ(grises(huit, 8).size(), 15);
}

struct CasTaille {
    int n;
    int type;
    QSizeF taille;
};

class TaillePoule : public ::testing::TestWithParam<CasTaille> {};

TEST_P(TaillePoule, ByLinesAndCompetitionType)
{
    const auto& [n, type, taille] = GetParam();
    EXPECT_EQ(Taille_Poule(n, type), taille) << "n " << n << " type " << type;
}

constexpr int A = Class10::Amicale;
constexpr int G = Class10::GrandPrixJeunes;

// Amicale sizes grow up to 240 x 70 at 5 lines, and 6 lines or any count outside 1 to 6 take that
// size. Grand-prix sizes differ from 3 lines on and stop at 190 x 60. Officielle and unknown types
// give an empty QSizeF.
INSTANTIATE_TEST_SUITE_P(
    PoolSheetGrid, TaillePoule,
    ::testing::Values(CasTaille{1, A, {110, 17}}, CasTaille{2, A, {135, 35}}, CasTaille{3, A, {155, 45}},
                      CasTaille{4, A, {190, 60}}, CasTaille{5, A, {240, 70}}, CasTaille{6, A, {240, 70}},
                      CasTaille{0, A, {240, 70}}, CasTaille{9, A, {240, 70}},
                      CasTaille{1, G, {110, 17}}, CasTaille{2, G, {135, 35}}, CasTaille{3, G, {155, 40}},
                      CasTaille{4, G, {190, 40}}, CasTaille{5, G, {190, 50}}, CasTaille{6, G, {190, 60}},
                      CasTaille{0, G, {190, 60}}, CasTaille{7, G, {190, 60}},
                      CasTaille{4, Class10::Officielle, QSizeF()}, CasTaille{4, 0, QSizeF()},
                      CasTaille{4, 9, QSizeF()}));

TEST(PoolSheetGrid, UnitSizes)
{
    // A pool of 1 with the belt column and no right label has no fight
    // column: 13.7 units across.
    EXPECT_DOUBLE_EQ(UM_Horz_Poule(137, Cases_Tableau(1).Nb_Col, true, false), 10.0);
    // Pool of 5 with belt and right label: 5.5 + 1 + 4 + 0.2 + 10 + 3 + 1.
    EXPECT_DOUBLE_EQ(UM_Horz_Poule(247, 10, true, true), 10.0);
    // Without the belt column, the right label or any fight, the width is 12.7 units. That is one
    // less than the first case, so the belt column is one unit wide.
    EXPECT_DOUBLE_EQ(UM_Horz_Poule(127, 0, false, false), 10.0);
    // Paper header 0.75 unit, screen header 1 unit.
    EXPECT_DOUBLE_EQ(UM_Vert_Poule(70, 5, 0.75), 70 / 10.75);
    // The height in units is two per line plus the header: 2 x 5 + 0.75 = 10.75, and 2 x 6 + 1 =
    // 13, which gives 10 for 130.
    EXPECT_DOUBLE_EQ(UM_Vert_Poule(130, 6, 1), 10.0);
}

// Type 0 is a pool still being built, 1 to 6 are pool sizes, and any other value is unknown.
TEST(PoolSheetGrid, TypeLabels)
{
    const QList<std::pair<int, QString>> cas{
        {0, QStringLiteral("Poule en cous de création")},
        {1, QStringLiteral("Poule de 1")},
        {2, QStringLiteral("Poule de 2")},
        {3, QStringLiteral("Poule de 3")},
        {4, QStringLiteral("Poule de 4")},
        {5, QStringLiteral("Poule de 5")},
        {6, QStringLiteral("Poule de 6")},
        {7, QStringLiteral("Type de tableau inconnu")},
        {-1, QStringLiteral("Type de tableau inconnu")},
        {32767, QStringLiteral("Type de tableau inconnu")},
    };
    for (const auto& [type, libelle] : cas)
        EXPECT_EQ(Type_Tableau(type), libelle) << type;
}

class TypeTableauId : public PoolDatabase {};

// Pools are numbered 1 to 3 in creation order. The stored size is returned even when its label is
// unknown, as with 9. A pool that does not exist gives size 0 and no dialog.
TEST_F(TypeTableauId, ReadsTheStoredSizeClass)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, -2));
    ASSERT_TRUE(c6.Enregistre_STableau(1, 5));   // pool 1
    ASSERT_TRUE(c6.Enregistre_STableau(1, 0));   // pool 2, being filled
    ASSERT_TRUE(c6.Enregistre_STableau(1, 9));   // pool 3, unknown type

    PoolStore& store = c6.poolStore();
    const TypeTableauPoule cinq = Type_Tableau_ID(store, 1);
    EXPECT_EQ(cinq.libelle, QStringLiteral("Poule de 5"));
    EXPECT_EQ(cinq.taille, 5);
    const TypeTableauPoule enCours = Type_Tableau_ID(store, 2);
    EXPECT_EQ(enCours.libelle, QStringLiteral("Poule en cous de création"));
    EXPECT_EQ(enCours.taille, 0);
    const TypeTableauPoule inconnu = Type_Tableau_ID(store, 3);
    EXPECT_EQ(inconnu.libelle, QStringLiteral("Type de tableau inconnu"));
    EXPECT_EQ(inconnu.taille, 9);

    // A pool that no longer exists takes no judoka.
    const TypeTableauPoule absente = Type_Tableau_ID(store, 42);
    EXPECT_EQ(absente.libelle, QStringLiteral("Type de tableau inconnu"));
    EXPECT_EQ(absente.taille, 0);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

// Class8 keeps the size of the last pool it looked up, which is 0 after a missing pool, and the
// line and column counts of the last grid. Its Taille_Poule follows the competition type saved
// through Regedit.
TEST_F(TypeTableauId, Class8KeepsTheCountsOfTheLastGridAndPool)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, -2));
    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    Class8 c8{c6};

    EXPECT_EQ(c8.Type_Tableau_ID(1), QStringLiteral("Poule de 4"));
    EXPECT_EQ(c8.NB_Max_J_Ds_Tab, 4);
    EXPECT_EQ(c8.Type_Tableau_ID(7), QStringLiteral("Type de tableau inconnu"));
    EXPECT_EQ(c8.NB_Max_J_Ds_Tab, 0);

    EXPECT_EQ(c8.Cases_Tableau(5).cases, Cases_Tableau(5).cases);
    EXPECT_EQ(c8.NB_Lignes, 5);
    EXPECT_EQ(c8.Nb_Col, 10);

    c8.Regedit().Typ_Compet_Sauv(Class10::GrandPrixJeunes);
    EXPECT_EQ(c8.Taille_Poule(4), QSizeF(190, 40));
    c8.Regedit().Typ_Compet_Sauv(Class10::Amicale);
    EXPECT_EQ(c8.Taille_Poule(4), QSizeF(190, 60));
}

} // namespace
} // namespace vako::test
