// Closing is per workspace and per file: closing one workspace leaves the
// databases of another open; a file can be closed wherever it is open.
#include "EngineTestSupport.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

TEST(WorkspaceTest, ClosingAWorkspaceLeavesTheDatabasesOfAnotherOpen)
{
    auto club = newDatabase("club.vak");  // default workspace
    club->createTable("T", {field("n", dbInteger)});
    Workspace competitions;
    auto compet = competitions.createDatabase(rootFile("essai.cmp"), dbLangGeneral);
    competitions.close();
    EXPECT_FALSE(compet->isOpen());
    ASSERT_TRUE(club->isOpen());
    EXPECT_EQ(club->execute("INSERT INTO T VALUES (1)"), 1);
    // And taken again.
    auto reopened = competitions.openDatabase(rootFile("essai.cmp"));
    EXPECT_TRUE(reopened->isOpen());
    EXPECT_EQ(club->execute("INSERT INTO T VALUES (2)"), 1);
}

TEST(WorkspaceTest, ClosingAFileClosesEveryConnectionToItOnly)
{
    auto first = newDatabase("club.vak");
    first->createTable("T", {field("n", dbInteger)});
    Workspace other;
    auto second = other.openDatabase(rootFile("club.vak"));
    auto rs = second->openRecordset("SELECT * FROM T");
    auto unrelated = newDatabase("autre.vak");
    Workspace::closeFile(rootFile("./club.vak"));
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(second->isOpen());
    EXPECT_FALSE(rs->isOpen());
    EXPECT_TRUE(unrelated->isOpen());
    // Nothing holds the file any more: it can be replaced and reopened.
    auto again = Workspace::defaultWorkspace().openDatabase(rootFile("club.vak"), true);
    EXPECT_EQ(again->execute("INSERT INTO T VALUES (1)"), 1);
}

TEST(WorkspaceTest, ASetLeftOpenHoldsNoLockAfterAWrite)
{
    auto db = newDatabase("club.vak");
    db->createTable("T", {field("n", dbInteger)});
    for (int i = 0; i < 5; ++i)
        db->execute("INSERT INTO T VALUES (?)", {i});
    auto rs = db->openRecordset("SELECT * FROM T");
    rs->moveNext();
    EXPECT_EQ(rs->value("n").toInt(), 1);
    db->execute("INSERT INTO T VALUES (5)");
    // Another connection can write while the set stays open.
    auto other = Workspace::defaultWorkspace().openDatabase(rootFile("club.vak"));
    EXPECT_EQ(other->execute("DELETE FROM T WHERE n = 0"), 1);
    EXPECT_EQ(rs->value("n").toInt(), 1);
    rs->moveNext();
    EXPECT_EQ(rs->value("n").toInt(), 2);
}

} // namespace
