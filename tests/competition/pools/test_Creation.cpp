// Automatic creation written to the competition database: tables, pools
// and members of both rules, the refusal of other competition types, the
// weight rule and the all-or-nothing writing.
#include "PoolDatabase.h"

#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"

namespace vako::test {
namespace {

// Builds on PoolDatabase for db(), c6, ts and the candidats, membres and compte helpers, which are
// not declared here, and adds a Class8 working on that c6.
class Creation : public PoolDatabase {
protected:
    // Runs before each test, with the base setup first so the database exists before any setting
    // is saved.
    void SetUp() override
    {
        PoolDatabase::SetUp();
        // Random order is off by default, so clubs are dealt largest first and in list order,
        // which makes the member lists asserted below exact; a test that wants random order turns
        // it back on.
        Class10::Judokas_ds_ordre_rnd_Sauv(false);
    }
    // Selects the friendly rule with at most m judokas per pool and p pools per table; the counts
    // are passed to the setters as float.
    void amicale(int m, int p)
    {
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        Class10::Nb_Max_Judokas_ds_Poule_sauv(float(m));
        Class10::Nb_Max_Poules_ds_Tab_sauv(float(p));
    }
    // (table, type) of every pool by number.
    QStringList poules()
    {
        // Each pool gives "id:table/type", ordered by STAB_ID, so one comparison checks the order
        // of creation, the table of each pool and its type.
        QStringList out;
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM SousTableaux ORDER BY STAB_ID"));
        for (; !rs->eof(); rs->moveNext())
            out << QStringLiteral("%1:%2/%3")
                       .arg(rs->value("STAB_ID").toInt())
                       .arg(rs->value("STAB_Tableau").toInt())
                       .arg(rs->value("STAB_Type").toInt());
        return out;
    }
    // Base subobjects are built before members, so c6 already exists when c8 takes it.
    Class8 c8{c6};
};

// Clubs 1, 2 and 3 hold judokas 1-2, 3-7 and 8-10. With m=4 and p=2, ten judokas need 4 pools,
// which go to 2 tables of 2 pools. Club 2 is dealt first across the row (3,4,5,6), then 7 wraps to
// pool 1, then club 3, then club 1.
TEST_F(Creation, FriendlyTenJudokasFourPerPoolTwoPoolsPerTable)
{
    amicale(4, 2);
    const TextRows liste = candidats({{1, 2}, {2, 5}, {3, 3}}, 7);
    const QList<qint16> tableaux = c8.Crea_Poules_Auto(liste, 10, 1, 7, true);
    EXPECT_EQ(tableaux, (QList<qint16>{1, 2}));
    EXPECT_EQ(c8.Nb_Tableaux, 2);
    // The last column carries category 7, the value passed to the creation; a table that mixes
    // weights gets -2 there instead.
    EXPECT_EQ(c6.Cherche_Tab(1), (TextRow{"1", "1", "-1", "7"}));
    EXPECT_EQ(c6.Cherche_Tab(2), (TextRow{"2", "1", "-1", "7"}));
    // Pool 1 of tables 1 and 2, then pool 2 of tables 1 and 2.
    EXPECT_EQ(poules(), (QStringList{"1:1/4", "2:2/4", "3:1/4", "4:2/4"}));
    EXPECT_EQ(membres(1), (QStringList{"3@1", "7@2", "1@3"}));
    EXPECT_EQ(membres(2), (QStringList{"4@1", "8@2", "2@3"}));
    EXPECT_EQ(membres(3), (QStringList{"5@1", "9@2"}));
    EXPECT_EQ(membres(4), (QStringList{"6@1", "10@2"}));
    // Member rows are numbered pool after pool.
    EXPECT_EQ(c6.Cherche_Judokas_ds_STab_ID(4), (TextRow{"4", "2", "1", "4", ""}));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

// Three judokas with m=4 and p=4 still give 4 pools on one table, one judoka each, so pool 4 is
// written with no member.
TEST_F(Creation, FriendlyMorePoolsThanJudokasLeavesAnEmptyPoolForThePurge)
{
    amicale(4, 4);
    EXPECT_EQ(c8.Crea_Poules_Auto(candidats({{1, 1}, {2, 1}, {3, 1}}), 3, 1, -2, false), (QList<qint16>{1}));
    EXPECT_EQ(poules(), (QStringList{"1:1/4", "2:1/4", "3:1/4", "4:1/4"}));
    EXPECT_EQ(membres(4), QStringList());
    // The purge drops only the pool with no member and keeps the numbering of the others.
    c6.Supprime_STableau_Sans_Judokas();
    EXPECT_EQ(poules(), (QStringList{"1:1/4", "2:1/4", "3:1/4"}));
}

TEST_F(Creation, LargeCategoryEveryJudokaPlacedOnce)
{
    // Ten clubs of 14 (every third) and twenty of 6 give 260 judokas. 260 / 4 is 65 pools, which
    // rounds up to 33 tables of 2, so 66 pools.
    amicale(4, 2);
    Class10::Judokas_ds_ordre_rnd_Sauv(true);
    QList<std::pair<int, int>> clubs;
    for (int club = 1; club <= 30; ++club)
        clubs << std::make_pair(club, club % 3 == 0 ? 14 : 6);
    const TextRows liste = candidats(clubs);
    ASSERT_EQ(liste.size(), 260);
    EXPECT_EQ(c8.Crea_Poules_Auto(liste, 260, 1, 7, false).size(), 33);   // 260 / 8 rounded up
    EXPECT_EQ(compte("SousTableaux"), 66);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 260);
    auto rs = db().openRecordset(QStringLiteral("SELECT DISTINCT JTAB_Judoka FROM Judoka_ds_Stab"));
    EXPECT_EQ(rs->recordCount(), 260);
    // Member rows run from 1 to 260 with 260 rows in all, so no number is skipped or used twice.
    rs = db().openRecordset(QStringLiteral("SELECT MIN(JTAB_ID) AS a, MAX(JTAB_ID) AS b FROM Judoka_ds_Stab"));
    EXPECT_EQ(rs->value(0).toInt(), 1);
    EXPECT_EQ(rs->value(1).toInt(), 260);
}

TEST_F(Creation, YouthGrandPrix)
{
    // The youth grand prix takes its layout from the number of judokas alone.
    Class10::Typ_Compet_Sauv(Class10::GrandPrixJeunes);
    // Parameters of the friendly rule are not read.
    Class10::Nb_Max_Judokas_ds_Poule_sauv(2);

    // 5 judokas: one pool of type 5 in list order, random order or not.
    Class10::Judokas_ds_ordre_rnd_Sauv(true);
    // Five judokas make one pool of type 5 that is not dealt, so random order does not change the
    // list order.
    EXPECT_EQ(c8.Crea_Poules_Auto(candidats({{1, 2}, {2, 3}}), 5, 1, 7, false), (QList<qint16>{1}));
    EXPECT_EQ(c8.Num_Tab, 1);
    EXPECT_EQ(c8.Nb_Tableaux, 1);
    EXPECT_EQ(poules(), QStringList{"1:1/5"});
    EXPECT_EQ(membres(1), (QStringList{"1@1", "2@2", "3@3", "4@4", "5@5"}));

    // 11 judokas: a pool of type 5 holding 6, one of type 6 holding 5.
    Class10::Judokas_ds_ordre_rnd_Sauv(false);
    c6.Supprime_Tous_Les_Tableaux();
    // Eleven judokas split over two columns of six rows: judokas 1,3,5,7,9,11 go to the type 5
    // pool and the other five go to the type 6 pool.
    EXPECT_EQ(c8.Crea_Poules_Auto(candidats({{1, 4}, {2, 4}, {3, 3}}), 11, 1, 7, false), (QList<qint16>{1}));
    EXPECT_EQ(poules(), (QStringList{"1:1/5", "2:1/6"}));
    EXPECT_EQ(membres(1), (QStringList{"1@1", "3@2", "5@3", "7@4", "9@5", "11@6"}));
    EXPECT_EQ(membres(2).size(), 5);

    // 40 judokas: 2 tables of 7 pools of type 4, every judoka placed.
    c6.Supprime_Tous_Les_Tableaux();
    // Forty judokas fill 14 pools alternating between tables 1 and 2. Row 1 takes 1-14 and row 2
    // takes 15-28, so pool 1 holds 1, 15 and 29, while pool 14 gets only 14 and 28.
    EXPECT_EQ(c8.Crea_Poules_Auto(candidats({{1, 14}, {2, 14}, {3, 12}}), 40, 1, 7, false), (QList<qint16>{1, 2}));
    EXPECT_EQ(c8.Nb_Tableaux, 2);
    EXPECT_EQ(c8.Num_Tab, 0);
    EXPECT_EQ(compte("SousTableaux", "STAB_Tableau = 1 AND STAB_Type = 4"), 7);
    EXPECT_EQ(compte("SousTableaux", "STAB_Tableau = 2 AND STAB_Type = 4"), 7);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 40);
    EXPECT_EQ(membres(1), (QStringList{"1@1", "15@2", "29@3"}));
    EXPECT_EQ(membres(14), (QStringList{"14@1", "28@2"}));
}

TEST_F(Creation, OtherCompetitionTypesAreRefused)
{
    // Both the official type and the undefined value 7 are refused before anything is written.
    for (int type : {int(Class10::Officielle), 7}) {
        Class10::Typ_Compet_Sauv(type);
        EXPECT_TRUE(c8.Crea_Poules_Auto(candidats({{1, 4}}), 4, 1, 7, false).isEmpty());
        EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Opération impossible"));
        EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(compte("Tableaux") + compte("SousTableaux") + compte("Judoka_ds_Stab"), 0);
}

TEST_F(Creation, CandidateOfAnotherWeightMakesHisTableAllWeights)
{
    // With m=2 and p=1, four judokas give 2 tables of one pool each. Clubs 1 and 2 tie at two
    // judokas, and club 1 is listed first, so the pools alternate 1,2 then 3,4. Table 2 therefore
    // gets judokas 2 and 4.
    amicale(2, 1);
    TextRows liste = candidats({{1, 2}, {2, 2}}, 7);
    liste[3][7] = QStringLiteral("8");   // judoka 4 weighs in another category
    EXPECT_EQ(c8.Crea_Poules_Auto(liste, 4, 1, 7, false), (QList<qint16>{1, 2}));
    EXPECT_EQ(membres(2), (QStringList{"2@1", "4@2"}));
    // Only the table holding the odd weight turns to all weights (-2); table 1 keeps category 7.
    EXPECT_EQ(col(c6.Cherche_Tab(1), 4), QStringLiteral("7"));
    EXPECT_EQ(col(c6.Cherche_Tab(2), 4), QStringLiteral("-2"));
}

TEST_F(Creation, FailedCreationLeavesNothingWritten)
{
    amicale(4, 1);
    // This table exists before the creation, so the count of 1 below shows that the failed
    // creation removed only what it had written itself.
    ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 7));
    // The member table is gone: the creation fails after its tables and
    // pools were written.
    db().dropTable(QStringLiteral("Judoka_ds_Stab"));
    // Exactly one critical message is expected: the failure is reported once, not once per step.
    ts.dialogs.expectCritical();
    EXPECT_TRUE(c8.Crea_Poules_Auto(candidats({{1, 6}}), 6, 1, 7, false).isEmpty());
    EXPECT_EQ(c8.Nb_Tableaux, 0);
    EXPECT_EQ(compte("Tableaux"), 1);
    EXPECT_EQ(compte("SousTableaux"), 0);
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_TRUE(ts.dialogs.lastMessage().endsWith(QStringLiteral("Aucun tableau n'a été créé.")));
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Critical);
}

TEST_F(Creation, ButtonConfirmsCreatesThenOffersToPrint)
{
    amicale(4, 1);
    // Records each table list it is handed and counts the calls, so the test can tell one batch
    // from several.
    struct Impressions : ImpressionTableaux {
        QList<qint16> tableaux;
        int series = 0;
        void Impr_Tableaux(const QList<qint16>& t) override
        {
            tableaux << t;
            ++series;
        }
    } impressions;
    // An alias into the stub, so clearing it later resets what the stub recorded.
    QList<qint16>& imprimes = impressions.tableaux;
    c8.setImpressions(&impressions);

    // The first scripted answer accepts the parameter window and the second says yes to printing.
    // Five judokas with m=4 give two tables, since p=1.
    ts.dialogs << Answer::poolCreation() << Answer::yes();
    EXPECT_EQ(c8.Creation_Auto(candidats({{1, 5}}), 1, 7, false), (QList<qint16>{1, 2}));
    ASSERT_EQ(ts.dialogs.shown().size(), 2);
    EXPECT_EQ(ts.dialogs.shown()[0].kind, QStringLiteral("confirmPoolCreation"));
    EXPECT_EQ(ts.dialogs.shown()[0].title, QStringLiteral("Création des poules, Choix des paramètres"));
    EXPECT_EQ(ts.dialogs.shown()[0].count, 5);
    EXPECT_EQ(ts.dialogs.shown()[1].text, QStringLiteral("Imprimer le ou les tableaux créés ?"));
    EXPECT_EQ(ts.dialogs.shown()[1].icon, MsgIcon::Information);
    // The tables created are handed over at once, to be printed in a row.
    EXPECT_EQ(imprimes, (QList<qint16>{1, 2}));
    EXPECT_EQ(impressions.series, 1);

    // Without confirmation, answered No: nothing printed.
    ts.dialogs.clear();
    imprimes.clear();
    Class10::Confirm_Nb_Param_Poules_Sauv(false);
    ts.dialogs << Answer::no();
    // Tables 1 and 2 already exist, so the new table is numbered 3.
    EXPECT_EQ(c8.Creation_Auto(candidats({{1, 3}}), 1, 7, false), (QList<qint16>{3}));
    EXPECT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_TRUE(imprimes.isEmpty());

    // An empty list does nothing at all.
    ts.dialogs.clear();
    // With an empty list, even the parameter window is not shown.
    EXPECT_TRUE(c8.Creation_Auto({}, 1, 7, false).isEmpty());
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

} // namespace
} // namespace vako::test
