// The competition session: one database access shared by the pool
// creation, and the tables an automatic creation made printed on the
// session's page kit after one printer choice, into one document.
#include "app/ProgramFolders.h"
#include "competition/pools/PoolTestLists.h"
#include "competition/session/CompetitionSession.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vako::test {
namespace {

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
        // The judokas of the candidate lists (ids 1, 2, ...), in one club.
        dao::Database& db = session.Classe6.db();
        db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                  "C_Num_licence, C_Pts, C_Present) VALUES (1, 'DOJO', 'DJ', ' ', -1, -1, 'X', 0, -1)"));
        for (int id = 1; id <= 8; ++id)
            db.execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, "
                                      "J_club, J_sexe, J_cata, J_catp, J_present) "
                                      "VALUES (?, ?, 'Jean', 3, 30, '#INCONNUE#', 1, 0, 1, -1, -1)"),
                       {id, QStringLiteral("NOM%1").arg(id)});
    }
    TestServices ts;
    RecordingCompetitionWindow window;
    CompetitionSession session{ts.services, &window};
};

TEST_F(Session, PoolCreationWritesToTheSessionDatabase)
{
    EXPECT_EQ(&session.Regedit(), &session.Poules.Regedit());
    EXPECT_EQ(session.Poules.pageKit(), &session.Impressions);
    ts.dialogs << Answer::no();
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 3}}), 1, 7, false), (QList<qint16>{1}));
    EXPECT_EQ(session.Classe6.Cherche_Tab(1), (TextRow{"1", "1", "0", "7"}));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Imprimer le ou les tableaux créés ?")});
}

TEST_F(Session, CreatedTablesArePrintedAfterOnePrinterChoiceIntoOneDocument)
{
    auto printer = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::yes() << Answer::printerChosen(printer);
    // 5 judokas, 4 a pool, 1 pool a table: two tables of one pool.
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 5}}), 1, 7, false), (QList<qint16>{1, 2}));
    ASSERT_EQ(ts.dialogs.shown().size(), 2);
    EXPECT_EQ(ts.dialogs.shown()[0].text, QStringLiteral("Imprimer le ou les tableaux créés ?"));
    EXPECT_EQ(ts.dialogs.shown()[1].kind, QStringLiteral("printer"));

    // One page per table, each with its own footer and page number.
    EXPECT_TRUE(printer->ended());
    EXPECT_EQ(printer->pageCount(), 2);
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(printer->texts(page).contains(QStringLiteral("Poule n°%1").arg(page)));
        EXPECT_TRUE(printer->texts(page).contains(QStringLiteral("Page : 1")));
        EXPECT_TRUE(printer->texts(page).contains(QStringLiteral("Du 12 Décembre 2026. Tableau n° %1").arg(page)));
        EXPECT_EQ(printer->pageOrientation(page), PrinterOrientation::Landscape);
    }
    // Dealt row by row: judokas 1, 3, 5 in the first table, 2, 4 in the second.
    EXPECT_TRUE(printer->texts(1).contains(QStringLiteral("NOM5")));
    EXPECT_TRUE(printer->texts(2).contains(QStringLiteral("NOM2")));
    EXPECT_FALSE(printer->texts(2).contains(QStringLiteral("NOM5")));
}

TEST_F(Session, CancelledPrinterDialogPrintsNothingAndSaysNothing)
{
    ts.dialogs << Answer::yes() << Answer::printerCancelled();
    EXPECT_EQ(session.Poules.Creation_Auto(candidats({{1, 5}}), 1, 7, false), (QList<qint16>{1, 2}));
    EXPECT_EQ(ts.dialogs.shown().size(), 2);
    EXPECT_TRUE(session.Impressions.Annuler);
    EXPECT_EQ(session.Impressions.Imprimante(), nullptr);
}

} // namespace
} // namespace vako::test
