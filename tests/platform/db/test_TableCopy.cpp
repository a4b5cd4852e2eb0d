// Copy of a whole table between two files of the program, whatever their
// keys: fields, checks, counter and properties come along with the rows.
#include "EngineTestSupport.h"
#include "platform/db/KeyCache.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Seven fields, one of each kind the copy has to carry. Number is never given in the inserts, so
// the file fills it from its counter. The text size of 12 is what makes the over-long insert below
// fail.
QList<FieldDef> memberFields()
{
    return {field("Number", dbLong, 0, true), field("nom_judoka", dbText, 12), field("ne_le", dbDate),
            field("age", dbInteger), field("poids", dbSingle), field("licencie", dbBoolean), field("note", dbMemo)};
}

// Keys passed to newDatabase for the source file and for the target file. An empty key is one of
// the instantiated cases.
struct KeyPair {
    const char* from;
    const char* to;
};

class TableCopyTest : public ::testing::TestWithParam<KeyPair> {};

TEST_P(TableCopyTest, KeepsFieldsRowsChecksCounterAndProperties)
{
    auto source = newDatabase("club.vak", GetParam().from);
    source->createTable("Judokas", memberFields());
    // The 30 inserts leave out Number, so Number takes the values 1 to 30. Age follows i, weight
    // runs from 31.5 to 60.5, and every even row is licensed.
    for (int i = 1; i <= 30; ++i)
        source->execute("INSERT INTO Judokas (nom_judoka, ne_le, age, poids, licencie, note) VALUES (?, ?, ?, ?, ?, ?)",
                        {QString("NOM%1").arg(i), QDate(2000, 1, 1).addDays(i), i, 30.5 + i, i % 2 == 0, "x"});
    // Deleting rows 26 to 30 leaves 25 rows but keeps the counter's high mark at 30. A copy that
    // restarted the counter from the rows left would give 26 at the end of the test instead of 31.
    source->execute("DELETE FROM Judokas WHERE Number > 25"); // the counter stays at 30
    source->createProperty("Version", dbText, "6.1", "Judokas");

    auto target = newDatabase("sauvegarde.sjd", GetParam().to);
    // The derivation count is taken just before the copy, so the check after it only sees what
    // copyTableFrom itself did.
    const int derivations = detail::keyDerivations();
    // The name is given in lower case although the table was created as "Judokas". The checks
    // below read it back as "Judokas", so the lookup ignores case and the copy keeps the source's
    // spelling.
    target->copyTableFrom(*source, "judokas");
    EXPECT_EQ(detail::keyDerivations(), derivations); // both keys are kept already

    const TableInfo copied = target->table("Judokas");
    const TableInfo original = source->table("Judokas");
    ASSERT_EQ(copied.fields.size(), original.fields.size());
    // Fields are compared index by index, so their order must come across as well as their name,
    // type, size and counter flag.
    for (int i = 0; i < copied.fields.size(); ++i) {
        EXPECT_EQ(copied.fields[i].name, original.fields[i].name);
        EXPECT_EQ(copied.fields[i].type, original.fields[i].type);
        EXPECT_EQ(copied.fields[i].size, original.fields[i].size);
        EXPECT_EQ(copied.fields[i].counter, original.fields[i].counter);
    }
    auto a = source->openRecordset("SELECT * FROM Judokas ORDER BY Number");
    auto b = target->openRecordset("SELECT * FROM Judokas ORDER BY Number");
    ASSERT_EQ(b->recordCount(), 25);
    // Only a is tested for its end. Both sets are read in Number order, and the assert above fixes
    // the target at 25 rows, matching the 25 the source keeps.
    for (; !a->eof(); a->moveNext(), b->moveNext())
        for (const QString& f : a->fieldNames())
            EXPECT_EQ(b->value(f), a->value(f)) << f.toStdString();
    EXPECT_EQ(target->property("Version", "Judokas").toString(), "6.1");

    // Checks: values outside their type are still refused.
    EXPECT_EQ(errorOf([&] { target->execute("INSERT INTO Judokas (nom_judoka) VALUES ('TROP LONG POUR')"); }),
              ErrFieldTooSmall);
    // 40000 is refused with ErrNumericOverflow, so the integer field's range check came across
    // unwidened.
    EXPECT_EQ(errorOf([&] { target->execute("INSERT INTO Judokas (age) VALUES (40000)"); }), ErrNumericOverflow);
    // Counter: goes on after the highest number ever given.
    target->execute("INSERT INTO Judokas (nom_judoka) VALUES ('SUIVANT')");
    auto next = target->openRecordset("SELECT * FROM Judokas WHERE nom_judoka = 'SUIVANT'");
    // The counter gives 31, one past the highest number ever given (30), not one past the highest
    // row left (25).
    EXPECT_EQ(next->value("Number").toInt(), 31);

    // The source is untouched and both stay usable.
    EXPECT_EQ(source->openRecordset("SELECT * FROM Judokas")->recordCount(), 25);
    // A second copy under an existing name is refused with ErrTableExists rather than adding rows.
    // A name the source lacks gives ErrItemNotFound.
    EXPECT_EQ(errorOf([&] { target->copyTableFrom(*source, "Judokas"); }), ErrTableExists);
    EXPECT_EQ(errorOf([&] { target->copyTableFrom(*source, "Absente"); }), ErrItemNotFound);
}

// Five key pairs: two different keys, the same key on both sides, no key on one side or the other,
// and no key on either.
INSTANTIATE_TEST_SUITE_P(Keys, TableCopyTest,
                         ::testing::Values(KeyPair{"judo", "sauvegarde"}, KeyPair{"judo", "judo"}, KeyPair{"", "judo"},
                                           KeyPair{"judo", ""}, KeyPair{"", ""}));

TEST(TableCopyTest, RefusedInsideATransactionAndLeavesNothingOnFailure)
{
    auto source = newDatabase("club.vak", "judo");
    source->createTable("T", {field("n", dbInteger)});
    source->execute("INSERT INTO T VALUES (1)");
    auto target = newDatabase("copie.vak", "autre");
    {
        // The transaction stays open only inside this block. The refusal happens while it is open,
        // and the check after the block runs once it has ended.
        Transaction tr(*target);
        EXPECT_EQ(errorOf([&] { target->copyTableFrom(*source, "T"); }), ErrInvalidOperation);
    }
    // The refused copy left no table behind, which is why the same copy can then succeed.
    EXPECT_FALSE(target->hasTable("T"));
    target->copyTableFrom(*source, "T");
    EXPECT_EQ(target->openRecordset("SELECT * FROM T")->recordCount(), 1);
}

} // namespace
