// Structure: tables and fields with their declared types and sizes, names
// without regard to case, changes that keep the rows, counters.
#include "EngineTestSupport.h"

#include "platform/db/SqlDialect.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Renders each field as name:type:size, with "+" for a counter, so a test can compare a table's
// whole layout with one list; the type is printed as its numeric code.
QStringList fieldSummary(const TableInfo& t)
{
    QStringList out;
    for (const FieldDef& f : t.fields)
        out << QString("%1:%2:%3%4").arg(f.name).arg(f.type).arg(f.size).arg(f.counter ? "+" : "");
    return out;
}

TEST(StructureTest, DeclaredTypesAndSizesAreReadBack)
{
    auto db = newDatabase();
    // The fourth argument of field() marks a counter; the sizes passed for non-text types are not
    // what reads back, for example dbLong passed with 0 reads back size 4.
    db->createTable("Presences", {field("Pres_ID", dbLong, 0, true), field("Pres_Idjdk", dbInteger),
                                  field("Pres_date", dbDate), field("Pres_Etat", dbText, 2)});
    db->createTable("Tarifs", {field("Dés_tar", dbText, 255), field("un_tri", dbSingle), field("d", dbDouble),
                               field("Coup_sport", dbBoolean), field("note", dbMemo), field("n", dbLong)});
    // Closing and reopening shows that types, sizes and counter flags are read back from the file.
    db->close();
    auto again = Workspace::defaultWorkspace().openDatabase(rootFile("essai.vak"));
    // Table lookups ignore case, both "presences" and "TARIFS", but the name keeps the spelling it
    // was created with.
    EXPECT_EQ(fieldSummary(again->table("presences")),
              QStringList({"Pres_ID:4:4+", "Pres_Idjdk:3:2", "Pres_date:8:8", "Pres_Etat:10:2"}));
    EXPECT_EQ(fieldSummary(again->table("TARIFS")),
              QStringList({"Dés_tar:10:255", "un_tri:6:4", "d:7:8", "Coup_sport:1:1", "note:12:0", "n:4:4"}));
    EXPECT_EQ(again->table("tarifs").name, "Tarifs");
    EXPECT_EQ(again->table("tarifs").attributes, 0);
}

TEST(StructureTest, TablesAreListedInCreationOrderWithoutTheEnginesOwn)
{
    auto db = newDatabase();
    // The creation order is not alphabetical, so the listing below shows that names are not
    // sorted.
    for (const char* t : {"Zeta", "Alpha", "Années", "Mid"})
        db->createTable(t, {field("x", dbInteger)});
    // The property storage the engine creates is not listed as a table, and hasTable does not find
    // it either.
    db->createProperty("Stype", dbInteger, 2);
    // alterField rebuilds the table, yet the table keeps its place in the listing.
    db->alterField("Zeta", "x", dbText, 10); // a rebuilt table keeps its place
    EXPECT_EQ(db->tableNames(), QStringList({"Zeta", "Alpha", "Années", "Mid"}));
    EXPECT_EQ(db->tableCount(), 4);
    // Case is ignored for accented letters as well: ANNÉES finds Années.
    EXPECT_TRUE(db->hasTable("ANNÉES"));
    EXPECT_FALSE(db->hasTable("MSysVakoProperties"));
    db->dropTable("alpha");
    EXPECT_EQ(db->tableNames(), QStringList({"Zeta", "Années", "Mid"}));
    EXPECT_EQ(errorOf([&] { db->table("Alpha"); }), ErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db->createTable("zeta", {field("y", dbInteger)}); }), ErrTableExists);
}

TEST(StructureTest, RefusesBadDefinitions)
{
    auto db = newDatabase();
    // Each bad definition is refused: no fields, a text of size 0 or 256, two names that differ
    // only in case, an unknown type code, and a counter on a text field; none of them leaves table
    // T behind.
    EXPECT_EQ(errorOf([&] { db->createTable("T", {}); }), ErrInvalidArgument);
    EXPECT_EQ(errorOf([&] { db->createTable("T", {field("a", dbText, 0)}); }), ErrInvalidArgument);
    EXPECT_EQ(errorOf([&] { db->createTable("T", {field("a", dbText, 256)}); }), ErrInvalidArgument);
    EXPECT_EQ(errorOf([&] { db->createTable("T", {field("a", dbInteger), field("A", dbLong)}); }), ErrFieldExists);
    EXPECT_EQ(errorOf([&] { db->createTable("T", {field("a", 99)}); }), ErrInvalidArgument);
    EXPECT_EQ(errorOf([&] { db->createTable("T", {field("a", dbText, 5, true)}); }), ErrInvalidArgument);
    EXPECT_FALSE(db->hasTable("T"));
}

TEST(StructureTest, AppendedFieldIsNullInExistingRows)
{
    auto db = newDatabase();
    db->createTable("Clubs", {field("C_ID", dbInteger)});
    db->execute("INSERT INTO Clubs VALUES (1)");
    // The lower-case table name still finds Clubs.
    db->appendField("clubs", field("C_Present", dbBoolean));
    db->appendField("Clubs", field("C_Nom", dbText, 3));
    EXPECT_EQ(errorOf([&] { db->appendField("Clubs", field("c_nom", dbText, 3)); }), ErrFieldExists);
    EXPECT_EQ(errorOf([&] { db->appendField("Absente", field("x", dbText, 3)); }), ErrItemNotFound);
    auto rs = db->openRecordset("SELECT * FROM Clubs");
    EXPECT_TRUE(rs->value("C_Present").isNull());
    EXPECT_TRUE(rs->value("C_Nom").isNull());
    // The new field has its checks like the others.
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE Clubs SET C_Nom = 'ABCD'"); }), ErrFieldTooSmall);
}

TEST(StructureTest, AlterFieldKeepsRowsOrderTypesAndProperties)
{
    auto db = newDatabase();
    db->createTable("Tarifs", {field("Dés_tar", dbText, 50), field("Licence", dbInteger), field("Divers", dbSingle)});
    // The property is attached to the table and is still there after the table is rebuilt.
    db->createProperty("Separable", dbBoolean, false, "Tarifs");
    db->execute("INSERT INTO Tarifs VALUES ('Adulte', 30, 1.5)");
    db->execute("INSERT INTO Tarifs VALUES ('Enfant', 20, NULL)");
    // Widening the text from 50 to 255 rebuilds the table but keeps the rows, the field order, the
    // other types and the property.
    db->alterField("tarifs", "dés_tar", dbText, 255);
    EXPECT_EQ(fieldSummary(db->table("Tarifs")), QStringList({"Dés_tar:10:255", "Licence:3:2", "Divers:6:4"}));
    EXPECT_EQ(db->property("Separable", "Tarifs").toBool(), false);
    auto rs = db->openRecordset("SELECT * FROM Tarifs ORDER BY Licence DESC");
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value("Dés_tar").toString(), "Adulte");
    EXPECT_FLOAT_EQ(rs->value("Divers").toFloat(), 1.5f);
    // This 200-character value fits only after the widening, and it is what later blocks the
    // shrink to 10.
    db->execute("INSERT INTO Tarifs (Dés_tar) VALUES (?)", {QString(200, QChar('x'))});

    // A wider integer keeps the values; a text cannot shrink below its values or become a number.
    db->alterField("Tarifs", "Licence", dbLong, 0);
    EXPECT_EQ(db->openRecordset("SELECT * FROM Tarifs WHERE Licence = 30")->recordCount(), 1);
    // Size 10 cannot hold the 200-character value, and text holding names cannot become a number;
    // both raise ErrCannotChangeType.
    EXPECT_EQ(errorOf([&] { db->alterField("Tarifs", "Dés_tar", dbText, 10); }), ErrCannotChangeType);
    EXPECT_EQ(errorOf([&] { db->alterField("Tarifs", "Dés_tar", dbInteger, 0); }), ErrCannotChangeType);
    // A refused change leaves the table as it was.
    EXPECT_EQ(fieldSummary(db->table("Tarifs")), QStringList({"Dés_tar:10:255", "Licence:4:4", "Divers:6:4"}));
    // Three rows remain: the two original rows plus the long text row.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Tarifs")->recordCount(), 3);
}

TEST(StructureTest, CounterNumbersRowsAndKeepsGrowing)
{
    auto db = newDatabase();
    db->createTable("Presences", {field("Pres_ID", dbLong, 0, true), field("Pres_Etat", dbText, 2)});
    for (const char* e : {"P", "A", "R"})
        db->execute("INSERT INTO Presences (Pres_Etat) VALUES (?)", {QString(e)});
    // Row 3 is deleted, yet the next counter value is 4, so counter numbers are not reused.
    db->execute("DELETE FROM Presences WHERE Pres_ID = 3");
    auto rs = db->openRecordset("SELECT * FROM Presences");
    rs->addNew();
    rs->setValue("Pres_Etat", "P");
    rs->update();
    // The added row goes to the end of the set, and its counter value is 4.
    rs->moveLast();
    EXPECT_EQ(rs->value("Pres_ID").toInt(), 4);
    // The set is closed before alterField rebuilds the table.
    rs->close();
    // Survives a rebuild of the table.
    db->alterField("Presences", "Pres_Etat", dbText, 5);
    db->execute("INSERT INTO Presences (Pres_Etat) VALUES ('?')");
    EXPECT_EQ(db->openRecordset("SELECT MAX(Pres_ID) AS m FROM Presences")->value("m").toInt(), 5);
    EXPECT_TRUE(db->table("Presences").fields.first().counter);
}

TEST(StructureTest, CounterAppendedToAnExistingTableNumbersItsRows)
{
    auto db = newDatabase();
    db->createTable("P", {field("Pres_Etat", dbText, 2)});
    db->execute("INSERT INTO P VALUES ('A')");
    db->execute("INSERT INTO P VALUES ('B')");
    // Appending a counter numbers the existing rows in insertion order (A gets 1, B gets 2), and
    // the next insert gets 3.
    db->appendField("P", field("Pres_ID", dbLong, 0, true));
    EXPECT_EQ(fieldSummary(db->table("P")), QStringList({"Pres_Etat:10:2", "Pres_ID:4:4+"}));
    auto rs = db->openRecordset("SELECT * FROM P ORDER BY Pres_ID");
    EXPECT_EQ(rs->value("Pres_ID").toInt(), 1);
    EXPECT_EQ(rs->value("Pres_Etat").toString(), "A");
    db->execute("INSERT INTO P (Pres_Etat) VALUES ('C')");
    EXPECT_EQ(db->openRecordset("SELECT * FROM P WHERE Pres_ID = 3")->recordCount(), 1);
}

TEST(StructureTest, StructureStatementsOfTheDialect)
{
    auto db = newDatabase();
    // The dialect's bracketed names and TEXT(n), SHORT, YESNO and DATETIME read back as the same
    // types and sizes that field() declares.
    db->execute("CREATE TABLE [Invit_comp] ([Ville] TEXT(25), ninv SHORT, heur_Cadet TEXT(20), Pass_ob YESNO, d DATETIME);");
    EXPECT_EQ(fieldSummary(db->table("Invit_comp")),
              QStringList({"Ville:10:25", "ninv:3:2", "heur_Cadet:10:20", "Pass_ob:1:1", "d:8:8"}));
    db->execute("INSERT INTO Invit_comp (Ville, heur_Cadet) VALUES ('LYON', '9h')");
    // ALTER COLUMN widens the field in place, ADD COLUMN appends at the end, and DROP COLUMN
    // removes d; the row survives all three.
    db->execute("ALTER TABLE Invit_comp ALTER COLUMN heur_Cadet Text(255)");
    db->execute("ALTER TABLE Invit_comp ADD COLUMN Lieu TEXT(40)");
    db->execute("ALTER TABLE Invit_comp DROP COLUMN d");
    EXPECT_EQ(fieldSummary(db->table("invit_comp")),
              QStringList({"Ville:10:25", "ninv:3:2", "heur_Cadet:10:255", "Pass_ob:1:1", "Lieu:10:40"}));
    // '9H' matches the stored '9h', so comparisons in statements ignore case.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Invit_comp WHERE heur_Cadet = '9H'")->recordCount(), 1);
    db->execute("DROP TABLE Invit_comp");
    EXPECT_FALSE(db->hasTable("Invit_comp"));
}

TEST(StructureTest, ReadOnlyDatabaseRefusesWrites)
{
    {
        // The inner scope destroys this handle, so the file is released before it is reopened
        // below.
        auto db = newDatabase();
        db->createTable("T", {field("a", dbInteger)});
        db->execute("INSERT INTO T VALUES (1)");
        db->createProperty("Stype", dbInteger, 2);
    }
    // The third argument opens the file read-only, as isReadOnly confirms.
    auto db = Workspace::defaultWorkspace().openDatabase(rootFile("essai.vak"), false, true);
    EXPECT_TRUE(db->isReadOnly());
    // Reads of rows and properties still work on a read-only database.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 1);
    EXPECT_EQ(db->property("Stype").toInt(), 2);
    EXPECT_EQ(errorOf([&] { db->execute("DELETE FROM T"); }), ErrReadOnly);
    EXPECT_EQ(errorOf([&] { db->createTable("U", {field("a", dbInteger)}); }), ErrReadOnly);
    EXPECT_EQ(errorOf([&] { db->setProperty("Stype", 3); }), ErrReadOnly);
    auto rs = db->openRecordset("SELECT * FROM T");
    // A set opened on a read-only database refuses edit as well.
    EXPECT_EQ(errorOf([&] { rs->edit(); }), ErrReadOnly);
}

TEST(StructureTest, TransactionsNestAndOnlyTheOutermostCommits)
{
    auto db = newDatabase();
    db->createTable("T", {field("a", dbInteger)});
    db->beginTrans();
    db->execute("INSERT INTO T VALUES (1)");
    db->beginTrans();
    db->execute("INSERT INTO T VALUES (2)");
    // This rollback undoes only row 2, at the inner level; row 1 stays pending in the outer level.
    db->rollback(); // the inner level only
    db->beginTrans();
    db->execute("INSERT INTO T VALUES (3)");
    db->commitTrans();
    // Only this outermost commit makes rows 1 and 3 permanent, giving a count of 2.
    db->commitTrans();
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 2);
    {
        // Leaving the scope without commit() rolls back row 4.
        Transaction tr(*db);
        db->execute("INSERT INTO T VALUES (4)");
    } // not committed
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 2);
    // With no level open, both commitTrans and rollback raise ErrNoTransaction.
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), ErrNoTransaction);
    EXPECT_EQ(errorOf([&] { db->rollback(); }), ErrNoTransaction);
    db->beginTrans();
    db->execute("INSERT INTO T VALUES (5)");
    // Closing with a transaction open rolls it back, so row 5 is gone after reopening.
    db->close(); // an open transaction is rolled back
    auto again = Workspace::defaultWorkspace().openDatabase(rootFile("essai.vak"));
    EXPECT_EQ(again->openRecordset("SELECT * FROM T")->recordCount(), 2);
}

TEST(StructureTest, WorkspaceCloseClosesItsDatabases)
{
    auto a = newDatabase("a.vak");
    auto b = newDatabase("b.vak");
    // Closing the default workspace closes every database opened through it; later calls raise
    // ErrDatabaseClosed.
    Workspace::defaultWorkspace().close();
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(errorOf([&] { a->tableCount(); }), ErrDatabaseClosed);
}

TEST(StructureTest, ApplicationIdIsKept)
{
    {
        auto db = newDatabase();
        EXPECT_EQ(db->applicationId(), 0);
        // The application id is stored in the file, so it is still there after reopening.
        db->setApplicationId(1234567);
    }
    EXPECT_EQ(Workspace::defaultWorkspace().openDatabase(rootFile("essai.vak"))->applicationId(), 1234567);
}

} // namespace
