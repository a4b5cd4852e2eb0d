// Tables, pools and pool members in the competition database: record
// numbers, the weight rule, changes, deletions, purges and queries.
#include "PoolDatabase.h"

namespace vako::test {
namespace {

// Every test starts with category 1 (Benjamins), weight classes 1 (-30Kg), 2 (-34Kg) and 3
// (+34Kg), one club, and judokas 1, 2 and 3 weighing 29.5, 33 and 45.
class Tableaux : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 30, true, false, 1);    // -30Kg
        catp(2, 34, true, false, 1);    // -34Kg
        catp(3, 34, false, false, 1);   // +34Kg
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        judoka(1, QStringLiteral("MARTIN"), 1, 29.5);
        judoka(2, QStringLiteral("PETIT"), 1, 33);
        judoka(3, QStringLiteral("DURAND"), 1, 45);
    }
    // A table with one pool; returns the pool.
    int tableEtPoule(int catp)
    {
        // Enregistre_Tableau leaves the new table's number in c6.Id_Tableau, which the pool then
        // uses.
        EXPECT_TRUE(c6.Enregistre_Tableau(1, false, catp));
        EXPECT_TRUE(c6.Enregistre_STableau(c6.Id_Tableau, 4));
        // With no purge, the next free pool number minus one is the pool just made, since new
        // pools take the highest number plus one.
        return c6.ID_Nouveau_STableau(false) - 1;
    }
};

TEST_F(Tableaux, FirstTablePoolAndMemberGetNumberOne)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    EXPECT_EQ(c6.Id_Tableau, 1);
    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    EXPECT_EQ(c6.ID_Nouveau_STableau(false), 2);
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(1, 1, 2));
    // Member row: row id, pool, position, judoka, and an empty rank.
    EXPECT_EQ(c6.Cherche_Judokas_ds_STab_ID(1), (TextRow{"1", "1", "1", "2", ""}));
    // Table row: id, category, flag stored as 0 for false (-1 for true, see
    // QueriesByCategoryAndTable), weight class.
    EXPECT_EQ(c6.Cherche_Tab(1), (TextRow{"1", "1", "0", "2"}));
    // Pool row: id, table, size class.
    EXPECT_EQ(c6.Cherche_STab_proprietes(1), (TextRow{"1", "1", "4"}));
}

TEST_F(Tableaux, NumberOfDeletedHighestRowIsGivenAgain)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    // Removing the highest table, 3, makes the next number 3 again, since numbers are the highest
    // left plus one.
    ASSERT_TRUE(c6.Supprime_Tableau(3));
    ASSERT_TRUE(c6.Enregistre_Tableau(1, true, 2));
    EXPECT_EQ(c6.Id_Tableau, 3);
    // A lower number is not reused.
    ASSERT_TRUE(c6.Supprime_Tableau(2));
    ASSERT_TRUE(c6.Enregistre_Tableau(1, true, 2));
    // With tables 1 and 3 left, the next number is 3 + 1 = 4; the gap at 2 is not reused.
    EXPECT_EQ(c6.Id_Tableau, 4);

    // The same for member rows.
    const int pool = tableEtPoule(2);
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 1, 1));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 2, 2));
    // The arguments are judoka then pool, so row 2, the highest, goes and 2 is given again.
    ASSERT_TRUE(c6.Supprime_Judoka_ds_STableau(2, pool));
    EXPECT_EQ(c6.ID_Nouveau_J_ds_STableau(), 2);
}

TEST_F(Tableaux, WeightRuleOnInsertion)
{
    struct Cas {
        const char* nom;
        int tableCatp;
        int judoka;
        QString attendu;
    };
    // The table's weight class becomes -2 as soon as a judoka outside it is added. A judoka of the
    // same class leaves it as is, and -2 stays -2.
    const QList<Cas> cas = {
        {"-30 dans un tableau de -34", 2, 1, "-2"},
        {"-34 dans un tableau de -34", 2, 2, "2"},
        {"n'importe qui dans un tableau toutes catégories", -2, 2, "-2"},
        {"+34 dans un tableau toutes catégories", -2, 3, "-2"},
        {"+34 dans un tableau de -30", 1, 3, "-2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case gets its own table and pool, so earlier cases cannot affect its weight class.
        const int pool = tableEtPoule(c.tableCatp);
        const int table = c6.Id_Tableau;
        ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 1, c.judoka));
        EXPECT_EQ(col(c6.Cherche_Tab(table), 4), c.attendu);
        EXPECT_TRUE(c6.Cherche_Judokas_Deja_ds_Tab_Precis(c.judoka, pool));
    }
    // Never back from -2 to one weight category.
    const int pool = tableEtPoule(2);
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 1, 1));
    ASSERT_TRUE(c6.Supprime_Judoka_ds_STableau(1, pool));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 1, 2));
    EXPECT_EQ(col(c6.Cherche_Tab(c6.Id_Tableau), 4), QStringLiteral("-2"));
}

TEST_F(Tableaux, TableWithPoolsIsNotDeleted)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    // The refusal counts the pools (3) in one exclamation message and deletes nothing.
    EXPECT_FALSE(c6.Supprime_Tableau(1));
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.lastMessage(),
              QStringLiteral("Impossible de supprimer le tableau car 3 sous-tableau(x) sont enregistré(s) dans ce tableau"));
    EXPECT_EQ(ts.dialogs.shown().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(compte("Tableaux"), 1);
    EXPECT_EQ(compte("SousTableaux"), 3);
    // A table number that does not exist also gives false.
    EXPECT_FALSE(c6.Supprime_Tableau(9));   // no such table
}

TEST_F(Tableaux, PurgesRemoveEmptyPoolsThenTablesWithoutPools)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));   // 1: pools 1 (member), 2 (empty)
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));   // 2: pool 3 (empty)
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));   // 3: no pool
    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    ASSERT_TRUE(c6.Enregistre_STableau(2, 4));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(1, 1, 2));

    // The record-number operations purge first when asked to.
    EXPECT_EQ(c6.ID_Nouveau_STableau(true), 2);
    EXPECT_EQ(compte("SousTableaux"), 1);
    // Purging pool 3 left table 2 without pools, so tables 2 and 3 both go. This depends on
    // purging the pools first. Id_Tableau is set to the returned 2.
    EXPECT_EQ(c6.ID_Nouveau_Tableau(true), 2);
    EXPECT_EQ(c6.Id_Tableau, 2);
    EXPECT_EQ(compte("Tableaux"), 1);
    EXPECT_EQ(col(c6.Cherche_Tab(1), 1), QStringLiteral("1"));
    // A missing table gives a row of four empty strings, not an empty row.
    EXPECT_EQ(c6.Cherche_Tab(2), TextRow(4));
    // Without the flag nothing is purged.
    ASSERT_TRUE(c6.Enregistre_STableau(1, 4));
    EXPECT_EQ(c6.ID_Nouveau_STableau(false), 3);
    EXPECT_EQ(compte("SousTableaux"), 2);
}

TEST_F(Tableaux, RemovingAMemberLeavesAGapInPositions)
{
    const int pool = tableEtPoule(2);
    for (int j = 1; j <= 3; ++j)
        judoka(10 + j, QStringLiteral("NOM%1").arg(j), 1, 33);
    for (int k = 1; k <= 4; ++k)
        ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, k, k == 1 ? 2 : 9 + k));
    ASSERT_TRUE(c6.Supprime_Judoka_ds_STableau(11, pool));
    // A second removal of the same judoka finds no row and gives false.
    EXPECT_FALSE(c6.Supprime_Judoka_ds_STableau(11, pool));
    // The positions are not renumbered: 1, 3, 4 remain.
    EXPECT_EQ(membres(pool), (QStringList{"2@1", "12@3", "13@4"}));

    // The grid's first row holds the pool, the member count, then the judokas. The second row,
    // with its first two cells blank, gives each judoka's position in the same order.
    const TextRows grille = c6.Cherche_STab(pool);
    EXPECT_EQ(c6.Nb_Judokas, 3);
    ASSERT_EQ(grille.size(), 2);
    EXPECT_EQ(grille[0], (TextRow{QString::number(pool), "3", "2", "12", "13"}));
    EXPECT_EQ(grille[1], (TextRow{"", "", "1", "3", "4"}));
    // Depth 0 shows the busy state taken during the query was released.
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);

    // A member added later takes the position he is given.
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 4, 1));
    EXPECT_EQ(col(c6.Cherche_Judokas_ds_STab_ID(5), 3), QStringLiteral("4"));
}

TEST_F(Tableaux, PoolsOfAJudoka)
{
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2), 0);
    // With no pool, the short form gives 0 and the row forms a single "0" row.
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2, false), (TextRows{{"0"}}));
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2, true), (TextRows{{"0"}}));

    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(c6.Enregistre_STableau(i < 6 ? 1 : 2, 4));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(7, 1, 2));
    // With one membership the short form gives the pool, 7.
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2), 7);
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2, false), (TextRows{{"7"}}));

    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(3, 2, 2));
    // Member row 2 is judoka 2 in pool 3; it gets rank 1.
    ASSERT_TRUE(c6.Modifie_Judoka_ds_STableau_Classem(2, 1));
    // With detail, the first row counts the pools (2). Each further row gives pool, table and
    // rank, in the order the memberships were recorded, with the rank empty when unset.
    EXPECT_EQ(c6.Cherche_Judokas_Deja_ds_Tab(2, true), (TextRows{{"2"}, {"7", "2", ""}, {"3", "1", "1"}}));
    EXPECT_TRUE(c6.Cherche_Judokas_Deja_ds_Tab_Precis(2, 3));
    EXPECT_FALSE(c6.Cherche_Judokas_Deja_ds_Tab_Precis(2, 4));
}

TEST_F(Tableaux, MembersOfAPoolForSheetsAndScreens)
{
    judoka(12, QStringLiteral("leroy"), 1, 29, true, false, 1, 4, QStringLiteral("jean-pierre"));
    const int melange = tableEtPoule(-2);
    const int tableMelange = c6.Id_Tableau;
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(melange, 1, 12));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(melange, 2, 3));
    const TextRows lignes = c6.Cherche_Judokas_ds_STab(tableMelange, melange);
    EXPECT_EQ(c6.Nb_Judokas, 2);
    ASSERT_EQ(lignes.size(), 2);
    const TextRow club = c6.Cherche_Club(1);
    // The name comes out upper-cased and the first name capitalised on each part. In a table of
    // all categories the first column joins the judoka id and his weight class. The row ends with
    // the judoka id and his position.
    EXPECT_EQ(lignes[0], (TextRow{"12 ; -30Kg", "LEROY", "Jean-Pierre", col(club, 2), col(club, 3), "Jo", "12", "1"}));
    EXPECT_EQ(col(lignes[1], 1), QStringLiteral("3 ; +34Kg"));

    const int simple = tableEtPoule(2);
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(simple, 1, 2));
    // In a table of one weight class the first column is the judoka id alone.
    EXPECT_EQ(col(c6.Cherche_Judokas_ds_STab(c6.Id_Tableau, simple).first(), 1), QStringLiteral("2"));
}

TEST_F(Tableaux, QueriesByCategoryAndTable)
{
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 2));
    ASSERT_TRUE(c6.Enregistre_Tableau(1, true, 2));
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, -2));
    ASSERT_TRUE(c6.Enregistre_Tableau(5, false, 2));
    // Category 1 with the false flag matches tables 1 and 3. Table 4 is in category 5, and Nb_Tab
    // counts the rows returned.
    EXPECT_EQ(c6.Cherche_Tab_fct_Cata(1, false), (TextRows{{"1", "1", "0", "2"}, {"3", "1", "0", "-2"}}));
    EXPECT_EQ(c6.Nb_Tab, 2);
    EXPECT_EQ(c6.Cherche_Tab_fct_Cata(1, true), (TextRows{{"2", "1", "-1", "2"}}));
    EXPECT_EQ(c6.Nb_Tab, 1);

    ASSERT_TRUE(c6.Enregistre_STableau(3, 4));
    ASSERT_TRUE(c6.Enregistre_STableau(3, 5));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(2, 1, 1));
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(2, 2, 2));
    // Each row gives the pool and its member count, the empty pool 1 included.
    EXPECT_EQ(c6.Cherche_STab_ds_Tab(3), (TextRows{{"1", "0"}, {"2", "2"}}));
    EXPECT_EQ(c6.Nb_Stab, 2);
    EXPECT_TRUE(c6.Cherche_STab_ds_Tab(1).isEmpty());
    // Nb_Stab is reset to 0 when the table has no pool.
    EXPECT_EQ(c6.Nb_Stab, 0);
    EXPECT_TRUE(c6.Cherche_Si_STab_ds_Tab(3));
    EXPECT_FALSE(c6.Cherche_Si_STab_ds_Tab(1));
    EXPECT_TRUE(c6.Cherche_Si_Judok_Ds_STab(2));
    EXPECT_FALSE(c6.Cherche_Si_Judok_Ds_STab(1));
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
}

TEST_F(Tableaux, ChangesOfMissingRowsReturnFalse)
{
    EXPECT_FALSE(c6.Modifie_Tab_Catp(4, -2));
    EXPECT_FALSE(c6.Modifie_STab(4, 1, 3));
    EXPECT_FALSE(c6.Modifie_Judoka_ds_STableau_Classem(4, 1));
    // A missing pool gives three empty strings and a missing member row five.
    EXPECT_EQ(c6.Cherche_STab_proprietes(4), TextRow(3));
    EXPECT_EQ(c6.Cherche_Judokas_ds_STab_ID(4), TextRow(5));

    const int pool = tableEtPoule(2);
    EXPECT_TRUE(c6.Modifie_STab(pool, 7, 3));
    EXPECT_EQ(c6.Cherche_STab_proprietes(pool), (TextRow{QString::number(pool), "7", "3"}));
    // Unlike the pool-4 change above, this table exists, so the call gives true and the weight
    // class column becomes 3.
    EXPECT_TRUE(c6.Modifie_Tab_Catp(c6.Id_Tableau, 3));
    EXPECT_EQ(col(c6.Cherche_Tab(c6.Id_Tableau), 4), QStringLiteral("3"));
}

TEST_F(Tableaux, DeletingAllTablesEmptiesPointsToo)
{
    const int pool = tableEtPoule(2);
    ASSERT_TRUE(c6.Enregistre_Judoka_ds_STableau(pool, 1, 1));
    // Writes a points row directly so the test can show that Pts is emptied as well.
    db().execute(QStringLiteral("INSERT INTO Pts (PT_ID, PT_Resultat, PT_Nbpoints) VALUES (1, 1, 4)"));
    c6.Supprime_Tous_Les_Tableaux();
    for (const char* table : {"Tableaux", "SousTableaux", "Judoka_ds_Stab", "Pts"})
        EXPECT_EQ(compte(QString::fromLatin1(table)), 0) << table;
    // The judokas themselves are kept.
    EXPECT_EQ(compte("Judokas"), 3);
}

} // namespace
} // namespace vako::test
