// How the club windows reach the club database: open with the remembered
// password, work, close; and the check before each club window.
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/db/BaseClub.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// True when nothing holds the file open any more (an exclusive open gets it).
bool fileIsFree()
{
    // Any DaoError from the open counts as the file still being held, so a wrong password would
    // also read as busy; only a clean open and close returns true.
    try {
        dao::Workspace::defaultWorkspace()
            .openDatabase(ProgramFolders::clubDatabase(), true, false, ";pwd=" + kClubPassword)
            ->close();
        return true;
    } catch (const dao::DaoError&) {
        return false;
    }
}

} // namespace

TEST(BaseClub, WorkRunsOnTheOpenFileWhichIsClosedAfterwards)
{
    createClubDatabase();
    TestServices ts;
    int members = -1;
    // The lambda gets the open database, and members is read only after avecBaseClub returns, so
    // the count of 1 comes from the row this work inserted into the same file.
    EXPECT_TRUE(avecBaseClub(ts.dialogs, [&](dao::Database& db) {
        db.execute("INSERT INTO Judokas (nom_judoka, Number) VALUES ('MARTIN', 1)");
        members = db.openRecordset("SELECT count(*) FROM Judokas")->value(0).toInt();
    }));
    EXPECT_EQ(members, 1);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty()); // the remembered password, no prompt
    // After avecBaseClub returns, the exclusive open must succeed, which shows the call closes the
    // database itself and no handle is left behind.
    EXPECT_TRUE(fileIsFree());
}

TEST(BaseClub, PasswordIsAskedWhenNoneIsRememberedAndAWrongOneForgotten)
{
    // With no remembered password, the first call must show the login prompt, and the queued wrong
    // answer feeds it.
    createClubDatabase(kClubPassword, false);
    TestServices ts;
    ts.dialogs << Answer::login("faux");
    ts.dialogs.expectCritical();
    bool ran = false;
    // A refused open never reaches the work, so ran stays false and avecBaseClub returns false
    // after the critical box.
    EXPECT_FALSE(avecBaseClub(ts.dialogs, [&](dao::Database&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(ts.dialogs.shown().first().title, "Mot de passe de " + ProgramFolders::clubDatabase());
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith("Erreur n°3031"));
    // The wrong password is not kept, so the second call prompts again and takes the next queued
    // login answer.
    EXPECT_FALSE(InfoCLUB::Connu());

    ts.dialogs << Answer::login(kClubPassword);
    EXPECT_TRUE(avecBaseClub(ts.dialogs, [&](dao::Database&) { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(InfoCLUB::Connu());
}

TEST(BaseClub, EngineErrorOfTheWorkIsShownAndTheFileClosed)
{
    createClubDatabase();
    TestServices ts;
    ts.dialogs.expectCritical();
    EXPECT_FALSE(avecBaseClub(ts.dialogs, [&](dao::Database& db) {
        // The field is 20 characters wide in the schema, so 21 characters makes the engine fail
        // inside the work rather than at the open.
        db.execute("INSERT INTO Judokas (nom_judoka) VALUES (?)", {QString(21, 'X')}); // longer than its field
    }));
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith("Erreur n°3163"));
    EXPECT_TRUE(InfoCLUB::Connu()); // the password was right
    EXPECT_TRUE(fileIsFree());
}

TEST(BaseClub, OuvreBddStopsAtTheClubDatabase)
{
    ProgramFolders::create();
    TestServices ts;
    ts.dialogs << Answer::passwordRegistrationCancelled();
    // Cancelling the password registration stops at the club database, so the categories file is
    // never created.
    EXPECT_FALSE(Ouvre_BDD(ts.services, true));
    EXPECT_FALSE(QFileInfo::exists(ProgramFolders::path("program/fichcomm/categorie.mdb")));
}

TEST(BaseClub, OriginOfANewFileIsTheClubName)
{
    ClubIdentity::current().Nom_Club = "JUDO CLUB DE BRON";
    createClubDatabase();
    // Clearing the identity after creation means the Sorigine read below can only come from the
    // property stored in the file.
    ClubIdentity::current().clear();
    EXPECT_EQ(openClubDatabase()->property("Sorigine").toString(), "JUDO CLUB DE BRON");
}
