// Dates read back from every form a file may hold: the stored form is read
// by hand, any other through the tolerant readers.
#include "EngineTestSupport.h"
#include "platform/db/ValueCodec.h"

#include "platform/db/Sqlite.h"

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

struct DateCase {
    const char* stored;
    QVariant expected;
};

class DateFormTest : public ::testing::TestWithParam<DateCase> {};

// A date column of a file written elsewhere: no check refuses other forms.
TEST_P(DateFormTest, StoredTextReadsBackAsItsDate)
{
    auto db = newDatabase();
    ASSERT_EQ(sqlite3_exec(db->handle(), "CREATE TABLE Ancien (jour DATETIME)", nullptr, nullptr, nullptr), SQLITE_OK);
    db->execute("INSERT INTO Ancien VALUES (?)", {QString::fromUtf8(GetParam().stored)});
    auto rs = db->openRecordset("SELECT * FROM Ancien");
    const QVariant v = rs->value("jour");
    EXPECT_EQ(v.typeId(), GetParam().expected.typeId());
    EXPECT_EQ(v, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateFormTest,
    ::testing::Values(DateCase{"2024-02-29 00:00:00", QDate(2024, 2, 29)},
                      DateCase{"2024-02-29 13:45:07", QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7))},
                      DateCase{"1899-12-30 00:00:00", QDate(1899, 12, 30)},
                      DateCase{"0999-01-01 00:00:01", QDateTime(QDate(999, 1, 1), QTime(0, 0, 1))},
                      DateCase{"9999-12-31 23:59:59", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))},
                      DateCase{"2024-02-29", QDate(2024, 2, 29)},
                      DateCase{"2024-02-29T08:30:00", QDateTime(QDate(2024, 2, 29), QTime(8, 30))},
                      DateCase{"2024-02-29 08:30", QDateTime(QDate(2024, 2, 29), QTime(8, 30))},
                      DateCase{"29/02/2024", QDate(2024, 2, 29)},
                      DateCase{"1/3/2024 9:05", QDateTime(QDate(2024, 3, 1), QTime(9, 5))},
                      DateCase{" 2024-02-29 ", QDate(2024, 2, 29)},
                      // Not a date: the text as it stands.
                      DateCase{"2023-02-29 00:00:00", QString("2023-02-29 00:00:00")},
                      DateCase{"2024-13-01 00:00:00", QString("2024-13-01 00:00:00")},
                      DateCase{"2024-01-01 24:00:00", QString("2024-01-01 24:00:00")},
                      DateCase{"2024-01-0a 00:00:00", QString("2024-01-0a 00:00:00")},
                      DateCase{"2024-01-01 00:00:00x", QString("2024-01-01 00:00:00x")},
                      DateCase{"bientôt", QString("bientôt")}));

// The hand reader and writer and Qt's agree on the stored form on every day of
// two centuries, at midnight and at a time of day.
TEST(DateReaderTest, HandReaderAgreesWithQtOnTheStoredForm)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    for (QDate d(1900, 1, 1); d.year() < 2100; d = d.addDays(1)) {
        for (const QTime t : {QTime(0, 0), QTime(17, 3, 59)}) {
            const QString text = QDateTime(d, t).toString(format);
            const QByteArray utf8 = text.toUtf8();
            const QDateTime byQt = QDateTime::fromString(text, format);
            const QVariant expected = t == QTime(0, 0) ? QVariant(byQt.date()) : QVariant(byQt);
            ASSERT_EQ(detail::readDate(utf8.constData(), utf8.size()), expected) << text.toStdString();
            ASSERT_EQ(detail::readDate(text), expected) << text.toStdString();
            ASSERT_EQ(detail::storedDate(QDateTime(d, t)), text);
            if (t == QTime(0, 0)) {
                ASSERT_EQ(detail::storedDate(d), text);
            }
        }
    }
}

} // namespace
