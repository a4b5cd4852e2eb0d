// Field types: values are stored and read back in their type; values
// outside a type are refused, both through a record set and through SQL.
#include "EngineTestSupport.h"

#include <QDate>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Each test gets a fresh database from newDatabase with one table T holding one column per field
// type, so a case can reach any type by column name.
class FieldTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = newDatabase();
        // The text column t is capped at 5 characters, and the length refusals in the tests depend
        // on that cap.
        db->createTable("T", {field("b", dbBoolean), field("i", dbInteger), field("l", dbLong), field("s", dbSingle),
                              field("d", dbDouble), field("dt", dbDate), field("t", dbText, 5), field("m", dbMemo)});
    }
    std::unique_ptr<Database> db;
};

// One refused write: the column, the value tried, and the error number expected from the record
// set and from the statement alike.
struct Refusal {
    const char* field;
    QVariant value;
    int error;
};

TEST_F(FieldTypesTest, ValuesOutsideTheirTypeAreRefused)
{
    // The bounds are one step past each range: i refuses 32768 and -32769, l refuses 2147483648
    // and -2147483649, and s refuses 1e39. Both t strings are six characters against the cap of
    // five. Each string that cannot be read as the column's type gives a type mismatch, the empty
    // string in l included.
    const QList<Refusal> cases = {
        {"t", QString("abcdef"), ErrFieldTooSmall},
        {"t", QString("ééééé€"), ErrFieldTooSmall},
        {"i", 32768, ErrNumericOverflow},
        {"i", -32769, ErrNumericOverflow},
        {"i", 1e12, ErrNumericOverflow},
        {"l", 2147483648LL, ErrNumericOverflow},
        {"l", -2147483649LL, ErrNumericOverflow},
        {"s", 1e39, ErrNumericOverflow},
        {"i", QString("douze"), ErrTypeMismatch},
        {"l", QString(""), ErrTypeMismatch},
        {"d", QString("1,2,3"), ErrTypeMismatch},
        {"dt", QString("pas une date"), ErrTypeMismatch},
        {"b", QString("peut-être"), ErrTypeMismatch},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        // A record set is opened for each case and its pending record is cancelled, so a refused
        // value cannot reach a row.
        auto rs = db->openRecordset("SELECT * FROM T");
        rs->addNew();
        EXPECT_EQ(errorOf([&] { rs->setValue(c.field, c.value); }), c.error);
        rs->cancelUpdate();
        // The same value written by a statement is refused as well.
        EXPECT_EQ(errorOf([&] { db->execute(QString("INSERT INTO T (%1) VALUES (?)").arg(c.field), {c.value}); }),
                  c.error);
    }
    // Every case was refused by both paths, so no row may exist.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 0);
}

TEST_F(FieldTypesTest, StatementsAreCheckedWithTheStoredValue)
{
    struct Case {
        const char* sql;
        int error;
    };
    // Literals are checked as the column would store them. 40000 overflows i. 3.5 is refused by i
    // as a mismatch, not rounded. The number 1 is not a boolean, and a date given as a quoted
    // string is refused. The string '12' is accepted into i, and so are a #1/5/2024# literal into
    // dt and an empty string into t.
    const QList<Case> cases = {
        {"INSERT INTO T (i) VALUES (40000)", ErrNumericOverflow},
        {"INSERT INTO T (i) VALUES ('x12')", ErrTypeMismatch},
        {"INSERT INTO T (i) VALUES (3.5)", ErrTypeMismatch},
        {"INSERT INTO T (t) VALUES ('trop long')", ErrFieldTooSmall},
        {"INSERT INTO T (b) VALUES (1)", ErrTypeMismatch},
        {"INSERT INTO T (dt) VALUES ('05/01/2024')", ErrTypeMismatch},
        {"INSERT INTO T (s) VALUES ('abc')", ErrTypeMismatch},
        {"INSERT INTO T (i) VALUES ('12')", 0},
        {"INSERT INTO T (b, dt) VALUES (True, #1/5/2024#)", 0},
        {"INSERT INTO T (t) VALUES ('')", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { db->execute(c.sql); }), c.error) << c.sql;
    // UPDATE is checked too. It would put 99999 into every row, is refused, and the row written
    // with i = 12 keeps its value, as the next query shows.
    EXPECT_EQ(errorOf([&] { db->execute("UPDATE T SET i = 99999"); }), ErrNumericOverflow);
    auto rs = db->openRecordset("SELECT * FROM T WHERE i = 12");
    EXPECT_EQ(rs->recordCount(), 1);
    // #01/05/2024# finds the row written with #1/5/2024#, and reading it back gives 5 January
    // 2024, so these literals are month first.
    auto dated = db->openRecordset("SELECT * FROM T WHERE dt = #01/05/2024#");
    ASSERT_EQ(dated->recordCount(), 1);
    EXPECT_EQ(dated->value("dt").toDate(), QDate(2024, 1, 5));
    EXPECT_EQ(dated->value("b").toBool(), true);
}

TEST_F(FieldTypesTest, ValuesReadBackInTheirType)
{
    auto rs = db->openRecordset("SELECT * FROM T");
    rs->addNew();
    rs->setValue("b", true);
    rs->setValue("i", -32768);
    // Spaces around the digits are accepted for a long.
    rs->setValue("l", QString(" 2147483647 "));
    rs->setValue("s", 45.3);
    rs->setValue("d", 1.0 / 3.0);
    rs->setValue("dt", QDate(2009, 9, 1));
    rs->setValue("t", QString("ÉLÉA"));
    rs->setValue("m", QString(1000, QChar('x')));
    rs->update();
    rs->addNew();
    rs->setValue("b", 0);
    rs->setValue("i", 2.5); // rounded to even
    rs->setValue("dt", QDateTime(QDate(2024, 2, 29), QTime(18, 30)));
    // A comma as the decimal mark is accepted and read back as 12.75.
    rs->setValue("s", QString("12,75"));
    rs->update();

    // Ordering by i puts the -32768 row first and the row holding 2 second.
    auto back = db->openRecordset("SELECT * FROM T ORDER BY i");
    ASSERT_EQ(back->recordCount(), 2);
    EXPECT_EQ(back->value("b").typeId(), QMetaType::Bool);
    EXPECT_EQ(back->value("b").toBool(), true);
    EXPECT_EQ(back->value("i").toInt(), -32768);
    EXPECT_EQ(back->value("l").toInt(), 2147483647);
    EXPECT_EQ(back->value("s").typeId(), QMetaType::Double);
    // The single comes back as a double whose text is exactly 45.3.
    EXPECT_EQ(back->value("s").toString(), "45.3");
    EXPECT_DOUBLE_EQ(back->value("d").toDouble(), 1.0 / 3.0);
    EXPECT_EQ(back->value("dt").toDate(), QDate(2009, 9, 1));
    EXPECT_EQ(back->value("t").toString(), "ÉLÉA");
    EXPECT_EQ(back->value("m").toString().size(), 1000);
    back->moveNext();
    EXPECT_EQ(back->value("b").toBool(), false);
    EXPECT_EQ(back->value("i").toInt(), 2);
    EXPECT_EQ(back->value("dt").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(18, 30)));
    EXPECT_FLOAT_EQ(back->value("s").toFloat(), 12.75f);
    // A column left unset stays null, not an empty string.
    EXPECT_TRUE(back->value("t").isNull());
    // Booleans are kept as -1 / 0.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T WHERE b = -1")->recordCount(), 1);
    // The second row's b was written as 0 and matches False.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T WHERE b = False")->recordCount(), 1);
    // The single keeps the value the program wrote.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T WHERE s = 45.3")->recordCount(), 1);
}

TEST_F(FieldTypesTest, BoundValuesKeepTheirMeaning)
{
    db->execute("INSERT INTO T (b, dt, s, t) VALUES (?, ?, ?, ?)",
                {true, QDate(2020, 12, 31), 0.1f, QString("d'Art")});
    // A midnight QDateTime matches the bound date, and "D'ART" finds "d'Art", so the text
    // comparison ignores case.
    auto rs = db->openRecordset("SELECT * FROM T WHERE b = ? AND dt = ? AND t = ?",
                                {true, QDateTime(QDate(2020, 12, 31), QTime(0, 0)), QString("D'ART")});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value("s").toString(), "0.1");
    // A placeholder with no value and a value with no placeholder each give their own error.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO T (i) VALUES (?)"); }), ErrTooFewParameters);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO T (i) VALUES (1)", {2}); }), ErrInvalidArgument);
}

} // namespace
