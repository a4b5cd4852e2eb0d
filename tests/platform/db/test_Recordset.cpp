// Record sets: navigation (end-of-set and no-match rules), searches,
// adding, editing and deleting rows.
#include "EngineTestSupport.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Each test gets a fresh database whose Clubs table holds five rows, IDs 1 to 5, named ALPHA to
// ECHO in that order; the assertions below depend on this layout.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = newDatabase();
        db->createTable("Clubs", {field("C_ID", dbInteger), field("C_Nom", dbText, 30), field("C_Present", dbBoolean)});
        const QStringList names = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
        // Row i gets ID i+1 and C_Present = (i % 2 == 0), so IDs 1, 3 and 5 are present and IDs 2
        // and 4 are not; the search test depends on this split.
        for (int i = 0; i < names.size(); ++i)
            db->execute("INSERT INTO Clubs VALUES (?, ?, ?)", {i + 1, names[i], i % 2 == 0});
    }
    std::unique_ptr<Database> db;
};

TEST_F(RecordsetTest, EmptySetIsAtBothEndsAndRefusesMoves)
{
    // No ID exceeds 100, so the set is empty and is at both BOF and EOF at once.
    auto rs = db->openRecordset("SELECT * FROM Clubs WHERE C_ID > 100");
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->moveFirst(); }), ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->moveLast(); }), ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->value("C_Nom"); }), ErrNoCurrentRecord);
    // With no current row the position reads -1 rather than raising an error.
    EXPECT_EQ(rs->absolutePosition(), -1);
}

TEST_F(RecordsetTest, WalksInOrderAndStopsAtTheEnd)
{
    // Descending order by name puts ECHO first and ALPHA last.
    auto rs = db->openRecordset("SELECT * FROM Clubs ORDER BY C_Nom DESC");
    EXPECT_EQ(rs->recordCount(), 5);
    QStringList seen;
    while (!rs->eof()) {
        // The lower-case "c_nom" still finds C_Nom, because field lookups ignore case.
        seen << rs->value("c_nom").toString();
        rs->moveNext();
    }
    EXPECT_EQ(seen, QStringList({"ECHO", "DELTA", "CHARLIE", "BRAVO", "ALPHA"}));
    // Once moveNext has passed the last row, both a further moveNext and any read raise
    // ErrNoCurrentRecord.
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), ErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->value("C_Nom"); }), ErrNoCurrentRecord);
    rs->moveLast();
    EXPECT_EQ(rs->value("C_Nom").toString(), "ALPHA");
    // From ALPHA at zero-based position 4, move(-2) lands on position 2, which is CHARLIE.
    rs->move(-2);
    EXPECT_EQ(rs->value("C_Nom").toString(), "CHARLIE");
    EXPECT_EQ(rs->absolutePosition(), 2);
    // From position 2, moving back 5 rows passes the first row; the set reports BOF instead of
    // raising an error.
    rs->move(-5);
    EXPECT_TRUE(rs->bof());
    rs->setAbsolutePosition(1);
    // value(1) reads by column index, and column 1 is C_Nom; position 1 in descending order is
    // DELTA.
    EXPECT_EQ(rs->value(1).toString(), "DELTA");
    // Values come back with the field's declared type, not as text.
    EXPECT_EQ(rs->value("C_Present").typeId(), QMetaType::Bool);
    EXPECT_EQ(rs->value("C_ID").typeId(), QMetaType::Int);
}

TEST_F(RecordsetTest, FindFirstAndNextWalkTheMatchesAndKeepTheRowOnNoMatch)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs ORDER BY C_ID");
    rs->findFirst("C_Present = True");
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value("C_ID").toInt(), 1);
    rs->findNext("C_Present = True");
    EXPECT_EQ(rs->value("C_ID").toInt(), 3);
    rs->findNext("C_Present = True");
    EXPECT_EQ(rs->value("C_ID").toInt(), 5);
    // No present row follows ID 5, so noMatch is set and the current row stays on ID 5.
    rs->findNext("C_Present = True");
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->value("C_ID").toInt(), 5);
    // findPrevious scans backward from ID 5, and the first row with C_ID < 4 is ID 3.
    rs->findPrevious("C_ID < ?", {4});
    EXPECT_EQ(rs->value("C_ID").toInt(), 3);
    // "bravo" matches BRAVO, so criteria compare text without regard to case.
    rs->findLast("c_nom = ?", {"bravo"});
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value("C_ID").toInt(), 2);
    // A failed findFirst leaves the row the previous search found (ID 2) as the current row.
    rs->findFirst("C_Nom = ?", {"ZULU"});
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->value("C_ID").toInt(), 2);
}

TEST_F(RecordsetTest, AddNewAppendsAndKeepsTheCurrentRow)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs ORDER BY C_ID");
    // The current row is ID 2 before addNew; the check after update shows that update returns to
    // it.
    rs->moveNext();
    rs->addNew();
    rs->setValue("C_ID", 6);
    rs->setValue("c_nom", "FOXTROT");
    EXPECT_EQ(rs->value("C_Nom").toString(), "FOXTROT");
    // A field never set on the new row reads null.
    EXPECT_TRUE(rs->value("C_Present").isNull());
    rs->update();
    EXPECT_EQ(rs->recordCount(), 6);
    EXPECT_EQ(rs->value("C_ID").toInt(), 2);
    // The added row goes to the end of the set, even though the set is ordered by ID.
    rs->moveLast();
    EXPECT_EQ(rs->value("C_Nom").toString(), "FOXTROT");
    rs->findFirst("C_ID = 6");
    EXPECT_FALSE(rs->noMatch());
    // The new row is written to the table, so a separately opened set sees it.
    auto again = db->openRecordset("SELECT * FROM Clubs WHERE C_Nom = 'FOXTROT'");
    EXPECT_EQ(again->recordCount(), 1);
}

TEST_F(RecordsetTest, EditWritesOnlyTheChangedFields)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs ORDER BY C_ID");
    rs->moveNext();
    auto other = db->openRecordset("SELECT * FROM Clubs WHERE C_ID = 2");
    rs->edit();
    // Only C_Present is marked as changed, so update writes only that field.
    rs->setValue("C_Present", true);
    // Written behind the set's back: an edit of another field keeps it.
    db->execute("UPDATE Clubs SET C_Nom = 'BRAVISSIMO' WHERE C_ID = 2");
    // The name written by the other statement survives the update, and the set shows it after the
    // update.
    rs->update();
    EXPECT_EQ(rs->value("C_Present").toBool(), true);
    EXPECT_EQ(rs->value("C_Nom").toString(), "BRAVISSIMO");
    // update ends edit mode, so a second update or a setValue without a new edit raises
    // ErrUpdateWithoutEdit.
    EXPECT_EQ(errorOf([&] { rs->update(); }), ErrUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs->setValue("C_ID", 3); }), ErrUpdateWithoutEdit);
}

TEST_F(RecordsetTest, DeleteLeavesNoCurrentRowUntilTheNextMove)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs ORDER BY C_ID");
    // move(2) from ID 1 lands on ID 3.
    rs->move(2);
    rs->deleteRecord();
    EXPECT_EQ(errorOf([&] { rs->value("C_ID"); }), ErrNoCurrentRecord);
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_FALSE(rs->eof());
    // After a delete, moveNext goes to the row that followed the deleted one, here ID 4.
    rs->moveNext();
    EXPECT_EQ(rs->value("C_ID").toInt(), 4);
    rs->deleteRecord(); // row 4: moves count from where it stood
    // After ID 4 is deleted, move(-1) counts from where ID 4 stood; one row back, with ID 3
    // already gone, is ID 2.
    rs->move(-1);
    EXPECT_EQ(rs->value("C_ID").toInt(), 2);
    rs->moveLast();
    // Deleting ID 5, the last row, leaves IDs 1 and 2, so the next moveNext reaches EOF.
    rs->deleteRecord();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    auto check = db->openRecordset("SELECT * FROM Clubs");
    EXPECT_EQ(check->recordCount(), 2);
}

TEST_F(RecordsetTest, DeletingEveryRowInALoop)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs");
    // Each moveNext after a delete lands on the following row; after the last row is deleted it
    // reaches EOF and the loop ends.
    while (!rs->eof()) {
        rs->deleteRecord();
        rs->moveNext();
    }
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(db->openRecordset("SELECT * FROM Clubs")->recordCount(), 0);
}

TEST_F(RecordsetTest, SetsOverAJoinOrAnAggregateAreReadOnly)
{
    db->createTable("Judokas", {field("J_ID", dbInteger), field("J_club", dbInteger)});
    db->execute("INSERT INTO Judokas VALUES (1, 2)");
    // The join yields one row: judoka 1 in club 2, which is BRAVO.
    auto join = db->openRecordset("SELECT Judokas.J_ID, Clubs.C_Nom FROM Judokas INNER JOIN Clubs ON Clubs.C_ID = Judokas.J_club");
    ASSERT_EQ(join->recordCount(), 1);
    EXPECT_EQ(join->value("C_Nom").toString(), "BRAVO");
    EXPECT_EQ(errorOf([&] { join->edit(); }), ErrReadOnly);
    EXPECT_EQ(errorOf([&] { join->addNew(); }), ErrReadOnly);
    // Searching still works on a read-only set, and it ignores case there too.
    join->findFirst("C_Nom = 'bravo'");
    EXPECT_FALSE(join->noMatch());
    auto max = db->openRecordset("SELECT MAX(C_ID) AS m FROM Clubs");
    EXPECT_EQ(max->value("m").toInt(), 5);
    EXPECT_EQ(errorOf([&] { max->addNew(); }), ErrReadOnly);
}

TEST_F(RecordsetTest, ClosedDatabaseInvalidatesItsSets)
{
    auto rs = db->openRecordset("SELECT * FROM Clubs");
    // Closing the database invalidates the open set: reads raise ErrDatabaseClosed and isOpen
    // turns false.
    db->close();
    EXPECT_EQ(errorOf([&] { rs->value("C_ID"); }), ErrDatabaseClosed);
    EXPECT_FALSE(rs->isOpen());
}

} // namespace
