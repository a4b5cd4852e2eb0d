// The competition session: one database access shared by the pool
// creation, and the printing after a creation through the session's page
// kit.
#include "app/ProgramFolders.h"
#include "competition/pools/PoolTestLists.h"
#include "competition/session/CompetitionSession.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vako::test {
namespace {

struct Impressions : ImpressionTableaux {
    QList<qint16> tableaux;
    void Impr_Tableau(qint16 table) override { tableaux << table; }
};

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(ProgramFolders::program());
        openNewCompetition(session.Classe6, ts.dialogs);
        ASSERT_TRUE(session.Classe6.isOpen());
        ts.dialogs.clear();
        Class10::Judokas_ds_ordre_rnd_Sauv(false);
        Class10::Confirm_Nb_Param_Poules_Sauv(false);
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4.0f);
        Class10::Nb_Max_Poules_ds_Tab_sauv(1.0f);
    }
    TestServices ts;
    RecordingCompetitionWindow window;
    CompetitionSession session{ts.services, &window};
};

TEST_F(Session, PoolCreationWritesToTheSessionDatabase)
{
    EXPECT_EQ(&session.Regedit(), &session.Poules.Regedit());
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 3}}), 1, 7, false), (QList<qint16>{1}));
    EXPECT_EQ(session.Classe6.Cherche_Tab(1), (TextRow{"1", "1", "0", "7"}));
    // No page kit yet: nothing is offered for printing.
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(Session, TablesCreatedArePrintedThroughTheSessionPageKit)
{
    Impressions impressions;
    session.setImpressions(&impressions);
    EXPECT_EQ(session.Impressions(), &impressions);
    ts.dialogs << Answer::yes();
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 5}}), 1, 7, false), (QList<qint16>{1, 2}));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Imprimer le ou les tableaux créés ?"));
    EXPECT_EQ(impressions.tableaux, (QList<qint16>{1, 2}));

    session.setImpressions(nullptr);
    impressions.tableaux.clear();
    ts.dialogs.clear();
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 3}}), 1, 7, false), (QList<qint16>{3}));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    EXPECT_TRUE(impressions.tableaux.isEmpty());
}

} // namespace
} // namespace vako::test
