// The judokas of an age category club by club, and the lines the list
// windows show of them.
#include "ListsFixture.h"

#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/PoolQueries.h"

using namespace vako;
using namespace vako::test;

namespace {

// Gathers each line's text in list order, blank lines and club headers included, so one
// QStringList comparison checks the whole window at once.
QStringList textes(const LignesListe& l)
{
    QStringList out;
    for (const LigneListe& x : l.lignes)
        out << x.texte;
    return out;
}
// Gathers each line's id in the same order; the expectations below give -1 for a club header and
// the judoka number for a judoka line, which shows where each header falls.
QList<int> ids(const LignesListe& l)
{
    QList<int> out;
    for (const LigneListe& x : l.lignes)
        out << x.id;
    return out;
}

// Besides the clubs of ListsTest, adds club 4 and eight judokas; judokas 1 to 5 are the boys of
// category 1 in existing clubs, while 6, 7 and 8 each differ from that boy list in one way.
struct CategoryLists : ListsTest {
    void SetUp() override
    {
        ListsTest::SetUp();
        // A second "Dojo Cherbourg" of another district: same name, number 4.
        club(4, QStringLiteral("Dojo Cherbourg"), true, 2);
        // Arguments run number, surname, first name, club, weight in kg, then a flag that the
        // presence test below shows is the presence: only judokas 1, 3 and 5, passed false, appear
        // there as absent.
        judoka(1, QStringLiteral("MARTIN"), QStringLiteral("Paul"), 1, 29, false);
        judoka(2, QStringLiteral("ABEL"), QStringLiteral("Luc"), 4, 33, true);
        judoka(3, QStringLiteral("BRUN"), QStringLiteral("Théo"), 2, 36, false);
        judoka(4, QStringLiteral("AUBRY"), QStringLiteral("Noé"), 2, 40, true);
        judoka(5, QStringLiteral("CARON"), QStringLiteral("Léo"), 4, 31, false);
        judoka(6, QStringLiteral("SANSCLUB"), QStringLiteral("Max"), 9, 30, false);      // club gone
        judoka(7, QStringLiteral("LUCIE"), QStringLiteral("Anne"), 1, 30, false, true);  // a girl
        judoka(8, QStringLiteral("DAVID"), QStringLiteral("Tom"), 1, 30, false, false, 2);  // a Minime
    }
};

TEST_F(CategoryLists, RowsClubByClubWithoutMissingClubs)
{
    // Category 1, boys (false); judoka 6 of the missing club 9 is left out, and the call also sets
    // Nb_Judokas, read on the next line.
    const TextRows rows = c6.Lst_Judoka_1Cata_Par_Club(1, false);
    EXPECT_EQ(c6.Nb_Judokas, 5);
    QStringList noms;
    // col is 1-based here: column 1 holds the judoka number and column 2 the surname.
    for (const TextRow& r : rows)
        noms << col(r, 2);
    // Same-named clubs 2 and 4 stay apart (by number), judokas by surname.
    EXPECT_EQ(noms, (QStringList{"AUBRY", "BRUN", "ABEL", "CARON", "MARTIN"}));
    // The eleven fields of Cherche_Judoka.
    EXPECT_EQ(rows.at(1), c6.Cherche_Judoka(3));
    // Row 1 is judoka 3, the second judoka of club 2 by surname, which is why it must equal the
    // single lookup of judoka 3 checked above.
    EXPECT_EQ(rows.at(1).size(), 11);
    EXPECT_EQ(col(rows.at(1), 8), QStringLiteral("3"));   // 36 kg: -38

    // true asks for the girls of the category: judoka 7 only, since judoka 8 is in category 2;
    // Nb_Judokas is overwritten by this call, so it holds the count of the latest list.
    EXPECT_EQ(c6.Lst_Judoka_1Cata_Par_Club(1, true).size(), 1);
    EXPECT_EQ(c6.Nb_Judokas, 1);
}

TEST_F(CategoryLists, PresenceLinesShowTheAbsentOnly)
{
    // The texts are read from the test database and passed to the line builder, as in each list
    // test of this file.
    const ListTexts t = ListTexts::lire(c6.db());
    // Judokas 2 and 4, stored as present, are dropped; each remaining judoka gets a club header,
    // clubs 2 and 4 included, because they are told apart by number although their printed names
    // are equal.
    const LignesListe l = lignesPresence(c6.judokaLists().listeCategorie(1, false), t);
    EXPECT_EQ(textes(l), (QStringList{
                             "  --  Dojo Cherbourg  --",
                             "BRUN Théo -38Kg Jaune #INCONNUE#",
                             "  --  Dojo Cherbourg  --",
                             "CARON Léo -34Kg Jaune #INCONNUE#",
                             "  --  Judo Club Vannes  --",
                             "MARTIN Paul -30Kg Jaune #INCONNUE#",
                         }));
    EXPECT_EQ(ids(l), (QList<int>{-1, 3, -1, 5, -1, 1}));
    // nbJudokas counts only the judoka lines, 3, not the six lines shown.
    EXPECT_EQ(l.nbJudokas, 3);
}

TEST_F(CategoryLists, LinesByClubsListEveryone)
{
    const ListTexts t = ListTexts::lire(c6.db());
    // Unlike the presence lines, every judoka of the category is listed, a blank line precedes
    // each club header, and each line shows the number in -(n)- and the weight category: 40 kg
    // gives +38Kg, 36 kg -38Kg, 33 and 31 kg -34Kg, 29 kg -30Kg.
    const LignesListe l = lignesParClubs(c6.judokaLists().listeCategorie(1, false), t);
    EXPECT_EQ(textes(l), (QStringList{
                             "", "  --  Dojo Cherbourg  --",
                             "AUBRY Noé -(4)-  +38Kg  Jaune #INCONNUE#",
                             "BRUN Théo -(3)-  -38Kg  Jaune #INCONNUE#",
                             "", "  --  Dojo Cherbourg  --",
                             "ABEL Luc -(2)-  -34Kg  Jaune #INCONNUE#",
                             "CARON Léo -(5)-  -34Kg  Jaune #INCONNUE#",
                             "", "  --  Judo Club Vannes  --",
                             "MARTIN Paul -(1)-  -30Kg  Jaune #INCONNUE#",
                         }));
    EXPECT_EQ(l.nbJudokas, 5);
}

// The by-weight list, ticked and unticked.
TEST_F(CategoryLists, LinesByWeightWithCountLines)
{
    // Two more boys of club 2: judoka 9 present at 33.5 kg and judoka 10 absent at 34 kg, both in
    // the -34Kg group, so that group mixes present and absent judokas of two clubs.
    judoka(9, QStringLiteral("ZOLA"), QStringLiteral("Eric"), 2, 33.5, true);
    judoka(10, QStringLiteral("YVES"), QStringLiteral("Rémi"), 2, 34, false);
    const ListTexts t = ListTexts::lire(c6.db());
    // One run of the by-weight list: tous goes to both the query and lignesParPoids, lignes are
    // the expected texts, choisies the expected ticks line by line and nb the expected judoka
    // count.
    struct Case {
        bool tous;
        QStringList lignes;
        QList<bool> choisies;
        int nb;
    };
    // Without tous only the present judokas 9, 2 and 4 appear, all ticked, giving 3; with tous all
    // seven boys appear and only those three are ticked, giving 7. Blank lines, weight titles,
    // club headers and the (n judokas) count lines are unticked in both cases.
    const Case cases[] = {
        {false,
         {"", " >>> -34Kg <<<", "  --  Dojo Cherbourg  --", "ZOLA Eric -34Kg Jaune #INCONNUE#",
          "  --  Dojo Cherbourg  --", "ABEL Luc -34Kg Jaune #INCONNUE#", "  (2 judokas)",
          "", " >>> +38Kg <<<", "  --  Dojo Cherbourg  --", "AUBRY Noé +38Kg Jaune #INCONNUE#", "  (1 judokas)"},
         {false, false, false, true, false, true, false, false, false, false, true, false},
         3},
        {true,
         {"", " >>> -30Kg <<<", "  --  Judo Club Vannes  --", "MARTIN Paul -30Kg Jaune #INCONNUE#", "  (1 judokas)",
          "", " >>> -34Kg <<<", "  --  Dojo Cherbourg  --", "YVES Rémi -34Kg Jaune #INCONNUE#",
          "ZOLA Eric -34Kg Jaune #INCONNUE#", "  --  Dojo Cherbourg  --", "ABEL Luc -34Kg Jaune #INCONNUE#",
          "CARON Léo -34Kg Jaune #INCONNUE#", "  (4 judokas)",
          "", " >>> -38Kg <<<", "  --  Dojo Cherbourg  --", "BRUN Théo -38Kg Jaune #INCONNUE#", "  (1 judokas)",
          "", " >>> +38Kg <<<", "  --  Dojo Cherbourg  --", "AUBRY Noé +38Kg Jaune #INCONNUE#", "  (1 judokas)"},
         {false, false, false, false, false, false, false, false, false, true, false, true, false, false,
          false, false, false, false, false, false, false, false, true, false},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tous);
        // The same flag reaches the query and the line builder, so each case checks the pair
        // together; within -34Kg club 2 comes before club 4, and judoka 10 before 9 by surname.
        const TextRows rows = c6.Lst_Judoka_Pour_Crea_Poule(1, false, -2, true, c.tous);
        const LignesListe l = lignesParPoids(rows, c.tous, t);
        EXPECT_EQ(textes(l), c.lignes);
        QList<bool> choisies;
        for (const LigneListe& x : l.lignes)
            choisies << x.choisie;
        EXPECT_EQ(choisies, c.choisies);
        EXPECT_EQ(l.nbJudokas, c.nb);
    }
}

TEST_F(CategoryLists, ListLinesWithClubHeaders)
{
    // Judoka 6 belongs to club 9, which no longer exists, so a critical message is announced
    // before the list is loaded.
    ts.dialogs.expectCritical();   // the judoka of the club gone
    // With the third filter argument at 2, only club 2's judokas come back; club 4, printed under
    // the same name, is not among them.
    const LignesListe l = lignesJudokasListe(c6.Charge_Judokas_liste(-1, -1, 2, false));
    EXPECT_EQ(textes(l), (QStringList{
                             "  --  Dojo Cherbourg  --",
                             "         AUBRY Noé, #INCONNUE# - Garçon --> Dojo Cherbourg - Manche - NORMANDIE",
                             "         BRUN Théo, #INCONNUE# - Garçon --> Dojo Cherbourg - Manche - NORMANDIE",
                         }));
    // The single header has id -1, then judokas 4 and 3 in surname order, each line giving names,
    // licence and sex, then the club with its departement and region.
    EXPECT_EQ(ids(l), (QList<int>{-1, 4, 3}));
}

TEST_F(CategoryLists, NameSearchByRoundedScores)
{
    // Judoka 11 of club 1 and judoka 12 of club 2 both start with DU, so a search for DUR scores
    // them differently.
    judoka(11, QStringLiteral("DUPONT"), QStringLiteral("Marc"), 1, 30, false);
    judoka(12, QStringLiteral("DURAND"), QStringLiteral("Eve"), 2, 30, false);
    // Only a surname is typed; lignesRechercheNom turns the scored rows into lines in score order,
    // judoka 12, the closer match, first.
    const LignesListe l = lignesRechercheNom(c6.Charge_Judokas_fct_nom(QStringLiteral("DUR"), QString()));
    ASSERT_GE(l.lignes.size(), 2);
    EXPECT_EQ(l.lignes.at(0).texte, QStringLiteral("         DURAND Eve, #INCONNUE# - Garçon --> Dojo Cherbourg"));
    EXPECT_EQ(l.lignes.at(0).id, 12);
    EXPECT_EQ(l.lignes.at(1).texte, QStringLiteral("         DUPONT Marc, #INCONNUE# - Garçon --> Judo Club Vannes"));
}

// Rounded scores: 6.67 counts as 7 and comes before 6.4; equal rounded
// scores keep the order returned; then the first-name score decides.
TEST(NameSearchOrder, ByRoundedSurnameThenFirstName)
{
    // Builds a row shaped like those of Charge_Judokas_fct_nom: number, surname, first name,
    // licence, sex, club, then the surname score and the first-name score, both as text.
    auto row = [](const char* id, const char* nom, const char* sNom, const char* sPrenom) {
        return TextRow{id, nom, "A", "L", "Garçon", "C", sNom, sPrenom};
    };
    // Rounded surname scores: 6.4 gives 6; 6.67, 7.2 and 7.4 give 7; 10 stays 10.
    const TextRows rows{row("1", "UN", "6.4", "10"), row("2", "DEUX", "6.67", "0"), row("3", "TROIS", "7.2", "3"),
                        row("4", "QUATRE", "10", "0"), row("5", "CINQ", "7.4", "3")};
    QList<int> ordre;
    for (const LigneListe& l : lignesRechercheNom(rows).lignes)
        ordre << l.id;
    // Trace: 10 puts judoka 4 first; among the three 7s, judokas 3 and 5 have first-name score 3
    // and judoka 2 has 0, so 3 and 5 follow in their input order, then 2; judoka 1 with 6 comes
    // last.
    EXPECT_EQ(ordre, (QList<int>{4, 3, 5, 2, 1}));
}

// The judoka's tables through a stand-in of the pool layer.
struct FakePools : PoolQueries {
    // The first row holds the number of membership rows that follow, as the second case shows with
    // 2; {"0"} means none, which gives the single AucunTableau line.
    TextRows membres{{"0"}};
    TextRows Lst_Judoka_Pour_Crea_Poule(int, bool, int, bool, bool) override { return {}; }
    TextRows Cherche_Judokas_Deja_ds_Tab(int, bool) override { return membres; }
    // Reports table 7 and type 3 for any pool; the lines show "Tableau 7" followed by
    // Type_Tableau(3).
    TextRow Cherche_STab_proprietes(int pool) override { return {QString::number(pool), "7", "3"}; }
    TextRow Cherche_Tab(int table) override { return {QString::number(table), "1", "-1", "6"}; }
    QString Type_Tableau(int type) override { return QStringLiteral("Poule de %1").arg(type); }
};

TEST_F(CategoryLists, JudokaTablesLines)
{
    const ListTexts t = ListTexts::lire(c6.db());
    FakePools pools;
    // With no membership the list holds one AucunTableau line, id -1.
    LignesListe l = lignesTableauxDuJudoka(pools, t, 1);
    EXPECT_EQ(textes(l), QStringList{AucunTableau});
    EXPECT_EQ(ids(l), QList<int>{-1});

    // The count row 2 is followed by two memberships, pools 12 and 15; their other fields do not
    // change the expected text.
    pools.membres = {{"2"}, {"12", "", ""}, {"15", "", "1"}};
    l = lignesTableauxDuJudoka(pools, t, 1);
    EXPECT_EQ(textes(l), (QStringList{"Tableau 7 -Poule de 3 n°- 12 : Benjamines -36Kg",
                                      "Tableau 7 -Poule de 3 n°- 15 : Benjamines -36Kg"}));
    // Each line's id is the table number given by Cherche_STab_proprietes, and its poule field the
    // pool number of the membership row.
    EXPECT_EQ(ids(l), (QList<int>{7, 7}));
    EXPECT_EQ(l.lignes.at(1).poule, 15);
}

// Through the facade: a judoka in no pool, then in one.
TEST_F(CategoryLists, JudokaTablesThroughTheFacade)
{
    // poolQueries() is dereferenced below, so a null would end the test here.
    ASSERT_NE(c6.poolQueries(), nullptr);
    const ListTexts t = ListTexts::lire(c6.db());
    // Judoka 3 starts in no pool.
    EXPECT_EQ(textes(lignesTableauxDuJudoka(*c6.poolQueries(), t, 3)), QStringList{AucunTableau});
    // The three fixture helpers add table 1, its pool 4 and a membership of judoka 3 in that pool;
    // the line then names table 1 and pool 4.
    tableau(1, 1, false, 3);
    poule(4, 1, 2);
    membre(1, 4, 3);
    EXPECT_EQ(textes(lignesTableauxDuJudoka(*c6.poolQueries(), t, 3)),
              QStringList{"Tableau 1 -Poule de 2 n°- 4 : Benjamins -38Kg"});
}

TEST_F(CategoryLists, JudokasByNumberInOneRead)
{
    // Numbers are given out of order and 99 matches no judoka: the rows follow the requested order
    // and the unknown number is dropped, leaving three rows equal to single lookups.
    const TextRows rows = c6.judokaLists().Cherche_Judokas({5, 99, 7, 1});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), c6.Cherche_Judoka(5));
    EXPECT_EQ(rows.at(1), c6.Cherche_Judoka(7));
    EXPECT_EQ(rows.at(2), c6.Cherche_Judoka(1));
}

} // namespace
