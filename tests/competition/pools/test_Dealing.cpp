// Dealing of the candidates into pools: the worked examples cell by cell,
// the random pick, the club choice, and a property check over many mixes.
#include "PoolTestLists.h"

#include "app/ProgramFolders.h"
#include "competition/session/Class6.h"
#include "competition/pools/Class8.h"
#include "competition/pools/PoolLayout.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <random>

namespace vako::test {
namespace {

// Marks a grid cell that received no judoka.
constexpr int X = GrilleRepartition::Vide;
using Lignes = QList<QList<int>>;

// Copies the grid, whose rows and columns start at 1, so a whole grid can be compared against an
// expected one in one line.
Lignes lignesDe(const GrilleRepartition& g)
{
    Lignes rows;
    for (int r = 1; r <= g.lignes(); ++r) {
        QList<int> row;
        for (int c = 1; c <= g.colonnes(); ++c)
            row << g.at(r, c);
        rows << row;
    }
    return rows;
}

// Prints "-" for an empty cell and "|" after each row, so {{1,X}} reads "1 - | " in a failure
// message.
std::string texte(const Lignes& rows)
{
    std::string s;
    for (const auto& row : rows) {
        for (int v : row)
            s += (v == X ? std::string("-") : std::to_string(v)) + " ";
        s += "| ";
    }
    return s;
}

// Answers a fixed sequence of draws.
class SuiteFixe : public RandomSource {
public:
    explicit SuiteFixe(QList<double> v) : m_v(std::move(v)) {}
    // Once its draws run out it keeps answering 0.0, and seed does nothing, so a reseed never
    // replays the sequence.
    double next() override { return m_v.isEmpty() ? 0.0 : m_v.takeFirst(); }
    void seed(quint64) override {}
private:
    QList<double> m_v;
};

class Dealing : public ::testing::Test {
protected:
    void SetUp() override { ProgramFolders::create(); }
    // Saves the setting through a new Class10 on the same services, so c8 reads it when dealing.
    void ordreAleatoire(bool on) { Class10(ts.services).Judokas_ds_ordre_rnd_Sauv(on); }
    TestServices ts;
    // c6 is declared before c8, so it is constructed first and c8 can hold it.
    Class6 c6{ts.services};
    Class8 c8{c6};
};

// Gives the expected layout of one case: the table of each pool column, the type of each column
// and the dealt grid row by row.
struct CasRepartition {
    const char* nom;
    int regle;            // 1 friendly, 3 youth grand prix
    int m, p;             // friendly parameters
    QList<std::pair<int, int>> clubs;
    int tableaux;
    QList<int> tableauColonne;
    QList<int> typeColonne;
    Lignes grille;
};

// Random order off: clubs are dealt largest first (a tie goes to the club
// listed first), each in list order.
const QList<CasRepartition> kCas = {
    {"amicale_10_m4_p1", 1, 4, 1, {{1, 2}, {2, 5}, {3, 3}}, 3, {1, 2, 3}, {4, 4, 4},
     {{3, 4, 5}, {6, 7, 8}, {9, 10, 1}, {2, X, X}}},
    {"amicale_10_m4_p2", 1, 4, 2, {{1, 2}, {2, 5}, {3, 3}}, 2, {1, 2, 1, 2}, {4, 4, 4, 4},
     {{3, 4, 5, 6}, {7, 8, 9, 10}, {1, 2, X, X}, {X, X, X, X}}},
    {"clubs_A3_B2_m5", 1, 5, 1, {{1, 3}, {2, 2}}, 1, {1}, {5}, {{1}, {2}, {3}, {4}, {5}}},
    {"clubs_A3_B3_m3", 1, 3, 1, {{1, 3}, {2, 3}}, 2, {1, 2}, {3, 3}, {{1, 2}, {3, 4}, {5, 6}}},
    {"egalite_au_premier_liste", 1, 3, 1, {{2, 3}, {1, 3}}, 2, {1, 2}, {3, 3}, {{1, 2}, {3, 4}, {5, 6}}},
    {"amicale_3_m4_p4", 1, 4, 4, {{1, 1}, {2, 1}, {3, 1}}, 1, {1, 1, 1, 1}, {4, 4, 4, 4},
     {{1, 2, 3, X}, {X, X, X, X}, {X, X, X, X}, {X, X, X, X}}},
    {"grand_prix_11", 3, 0, 0, {{1, 4}, {2, 4}, {3, 3}}, 1, {1, 1}, {5, 6},
     {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, X}}},
    {"grand_prix_25", 3, 0, 0, {{1, 10}, {2, 8}, {3, 7}}, 1, {1, 1, 1, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4, 4},
     {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20, 21}, {22, 23, 24, 25, X, X, X}}},
    {"grand_prix_40", 3, 0, 0, {{1, 14}, {2, 14}, {3, 12}}, 2,
     {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, QList<int>(14, 4),
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
      {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
      {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, X, X},
      QList<int>(14, X)}},
};

// Each case builds its layout from the rule, checks it, then deals the list into that grid. For
// example, ten judokas with m=4 and p=1 fill 4 rows of 3 pools row by row, starting with club 2.
TEST_F(Dealing, WorkedExamplesCellByCell)
{
    ordreAleatoire(false);
    for (const CasRepartition& cas : kCas) {
        SCOPED_TRACE(cas.nom);
        const TextRows liste = candidats(cas.clubs);
        const int n = int(liste.size());
        const PoolLayout layout = cas.regle == 1 ? Disposition_Amicale(n, cas.m, cas.p) : Disposition_Grand_Prix(n);
        EXPECT_EQ(layout.tableaux, cas.tableaux);
        EXPECT_EQ(layout.tableauColonne, cas.tableauColonne);
        EXPECT_EQ(layout.typeColonne, cas.typeColonne);
        const Lignes obtenu = lignesDe(c8.Trie_Judokas(liste, n, layout.lignes, layout.colonnes()));
        EXPECT_EQ(obtenu, cas.grille) << texte(obtenu);
    }
}

TEST_F(Dealing, YouthGrandPrixOfFiveIsOnePoolInListOrder)
{
    const PoolLayout layout = Disposition_Grand_Prix(5);
    EXPECT_EQ(layout.tableaux, 1);
    EXPECT_EQ(layout.typeColonne, QList<int>{5});
    // The pool is not dealt, which is why random order leaves the list order unchanged in the
    // creation tests.
    EXPECT_FALSE(layout.distribue);
}

TEST_F(Dealing, YouthGrandPrixLayoutForEveryRowOfItsTable)
{
    // Each row gives the judoka count, tables, pools per table, type of the first pool and rows of
    // the grid.
    struct Ligne {
        int n, tableaux, poulesParTableau, type, lignes;
    };
    const QList<Ligne> lignes = {
        {1, 1, 1, 5, 1},    {5, 1, 1, 5, 5},    {6, 1, 2, 4, 4},    {8, 1, 2, 4, 4},    {12, 1, 4, 4, 4},
        {16, 1, 4, 4, 4},   {17, 1, 4, 5, 5},   {20, 1, 4, 5, 5},   {21, 1, 7, 4, 4},   {28, 1, 7, 4, 4},
        {29, 1, 8, 4, 4},   {32, 1, 8, 4, 4},   {33, 2, 4, 5, 5},   {34, 2, 4, 5, 5},   {35, 2, 7, 4, 4},
        {40, 2, 7, 4, 4},   {56, 2, 7, 4, 4},   {57, 2, 8, 4, 4},   {64, 2, 8, 4, 4},   {65, 3, 7, 4, 4},
        {84, 3, 7, 4, 4},   {85, 3, 8, 4, 4},   {300, 10, 8, 4, 4},
    };
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.n);
        const PoolLayout layout = Disposition_Grand_Prix(l.n);
        EXPECT_EQ(layout.tableaux, l.tableaux);
        EXPECT_EQ(layout.colonnes(), l.tableaux * l.poulesParTableau);
        EXPECT_EQ(layout.lignes, l.lignes);
        EXPECT_EQ(layout.typeColonne.first(), l.type);
        // Every judoka finds a place.
        EXPECT_GE(layout.lignes * layout.colonnes(), l.n);
    }
    // Nine judokas get the same two-pool shape (types 5 and 6, six rows) as eleven.
    const PoolLayout neuf = Disposition_Grand_Prix(9);
    EXPECT_EQ(neuf.typeColonne, (QList<int>{5, 6}));
    EXPECT_EQ(neuf.lignes, 6);
}

// Within one club, floor(3 × 0.99) = 2 picks the third judoka. Then floor(2 × 0.5) = 1 picks
// judoka 2 of the remaining 1 and 2, and 0.0 leaves judoka 1.
TEST_F(Dealing, RandomPickTakesFloorOfDrawTimesClubLength)
{
    // One club of three judokas: 0.99 × 3 picks the third, 0.5 × 2 the
    // second of those left, then the last one.
    SuiteFixe tirages({0.99, 0.5, 0.0});
    // Only this Class6 and Class8 see the scripted draws; the fixture's objects keep ts.random.
    Services services{ts.dialogs, ts.clock, tirages};
    Class6 base(services);
    Class8 poules(base);
    const GrilleRepartition g = poules.Trie_Judokas(candidats({{4, 3}}), 3, 1, 3);
    EXPECT_EQ(lignesDe(g), (Lignes{{3, 2, 1}}));
}

TEST_F(Dealing, DealStopsWhenTheGridIsFullOrTheListEmpty)
{
    ordreAleatoire(false);
    const TextRows liste = candidats({{1, 5}});
    // Five judokas into 2 by 2 cells: the fifth is left out once the four cells are full.
    EXPECT_EQ(lignesDe(c8.Trie_Judokas(liste, 5, 2, 2)), (Lignes{{1, 2}, {3, 4}}));
    // Only the n first rows are dealt.
    EXPECT_EQ(lignesDe(c8.Trie_Judokas(liste, 2, 2, 2)), (Lignes{{1, 2}, {X, X}}));
}

// Club 5 has judokas 1-2, club 9 has 3-5 and club 2 has 6-8. Clubs 9 and 2 tie at three, and club
// 9 wins because it is listed first.
TEST_F(Dealing, ClubWithMostJudokasFirstListedOnATie)
{
    const TextRows liste = candidats({{5, 2}, {9, 3}, {2, 3}});
    const Class8::ClubMax max = c8.Club_Max_Judokas(liste, int(liste.size()));
    EXPECT_EQ(max.club, 9);
    EXPECT_EQ(max.nombre, 3);
    // The count is also left in Nb_Judokas_ds_Club, which the empty case resets to 0.
    EXPECT_EQ(c8.Nb_Judokas_ds_Club, 3);
    // Within the two first rows only club 5 is seen.
    EXPECT_EQ(c8.Club_Max_Judokas(liste, 2).club, 5);
    const Class8::ClubMax vide = c8.Club_Max_Judokas({}, 0);
    EXPECT_EQ(vide.club, -1);
    EXPECT_EQ(vide.nombre, 0);
    EXPECT_EQ(c8.Nb_Judokas_ds_Club, 0);
}

TEST_F(Dealing, ListHelpersKeepOrder)
{
    const TextRows liste = candidats({{5, 2}, {9, 3}, {5, 1}});
    // Judoka 6 belongs to club 5 but lies in row 6, so a bound of 5 rows drops it.
    EXPECT_EQ(c8.Lst_Judokas_1_Club(5, liste, 6), (QList<qint16>{1, 2, 6}));
    EXPECT_EQ(c8.Lst_Judokas_1_Club(5, liste, 5), (QList<qint16>{1, 2}));
    EXPECT_EQ(Class8::Supprime_judoka_de_Lst(3, {1, 3, 2, 5}, 4), (QList<qint16>{1, 2, 5}));
    // Only the first two entries, 1 and 3, are looked at; 3 is removed and 1 remains.
    EXPECT_EQ(Class8::Supprime_judoka_de_Lst(3, {1, 3, 2, 5}, 2), (QList<qint16>{1}));
    // Removing judoka 4 shifts the rows after it up by one, so position 3 now holds judoka 5.
    const TextRows sans = Class8::Supprime_judoka_de_Lst_11(4, liste, 6);
    ASSERT_EQ(sans.size(), 5);
    EXPECT_EQ(col(sans[3], 1), QStringLiteral("5"));
    EXPECT_EQ(sans[3], liste[4]);
}

// Over many random club mixes, pool sizes and pools per table: every judoka
// is placed once, pool sizes differ by at most one (and are those the
// confirmation window announces), and two judokas of one club share a pool
// only when the club has more judokas than there are pools.
TEST_F(Dealing, PropertyClubsApartAndPoolsEven)
{
    // A fixed seed makes a failing trial reproducible from its trace message.
    std::mt19937 gen(20261212);
    auto tire = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    for (int essai = 0; essai < 400; ++essai) {
        ts.random.seed(quint64(essai));
        QList<std::pair<int, int>> clubs;
        const int nbClubs = tire(1, 12);
        for (int k = 0; k < nbClubs; ++k)
            clubs << std::make_pair(100 + k, tire(1, 9));
        TextRows liste = candidats(clubs);
        // Shuffling breaks up each club, so the club grouping cannot rely on the input order.
        std::shuffle(liste.begin(), liste.end(), gen);
        const int n = int(liste.size());
        const int m = tire(2, 6), p = tire(1, 4);
        SCOPED_TRACE(::testing::Message() << "essai " << essai << " n=" << n << " m=" << m << " p=" << p);

        const PoolLayout layout = Disposition_Amicale(n, m, p);
        const int C = layout.colonnes();
        const GrilleRepartition g = c8.Trie_Judokas(liste, n, layout.lignes, C);

        // Maps each judoka (field 1) to its club (field 5) and counts the judokas of each club.
        QHash<int, int> clubDe, tailleClub;
        for (const TextRow& row : liste) {
            clubDe[col(row, 1).toInt()] = col(row, 5).toInt();
            ++tailleClub[col(row, 5).toInt()];
        }
        QSet<int> places;
        QList<int> tailles;
        for (int c = 1; c <= C; ++c) {
            const QList<qint16> poule = g.colonne(c);
            tailles << int(poule.size());
            QHash<int, int> parClub;
            for (qint16 j : poule) {
                EXPECT_FALSE(places.contains(j)) << "placé deux fois: " << j;
                places.insert(j);
                ++parClub[clubDe[j]];
            }
            for (auto it = parClub.cbegin(); it != parClub.cend(); ++it) {
                const int taille = tailleClub[it.key()];
                // No pool gets more than the club's size divided by the number of pools, rounded
                // up. For example, 7 judokas over 3 pools allow at most 3 in one pool.
                EXPECT_LE(it.value(), (taille + C - 1) / C) << "club " << it.key() << " poule " << c;
                // A club with no more judokas than there are pools puts at most one judoka in each
                // pool.
                if (taille <= C) {
                    EXPECT_EQ(it.value(), 1) << "club " << it.key() << " poule " << c;
                }
            }
        }
        EXPECT_EQ(places.size(), n);
        EXPECT_LE(*std::max_element(tailles.begin(), tailles.end()) - *std::min_element(tailles.begin(), tailles.end()), 1);
        EXPECT_EQ(tailles, taillesDistribuees(n, layout.lignes, C));
    }
}

} // namespace
} // namespace vako::test
