/*
 * Converts field values between the program's QVariant forms and what SQLite stores, and maps
 * engine field types to declared column types and back. A value assigned to a field goes through
 * toStorage, which checks, rounds and converts it by the ColumnType that parseDeclaredType
 * recovers from the column's declaration. bindValue then puts it into a statement, and readColumn
 * turns each column read back into the program's type. Dates travel as "yyyy-MM-dd HH:mm:ss" text,
 * written and read by hand on the common path with Qt's parsers as the fallback. Yes/no values are
 * -1/0, and singles pass through floatAsDouble so they keep their short decimal form.
 */
#include "platform/db/ValueCodec.h"

#include "platform/db/EngineError.h"

#include <QRegularExpression>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace vako::dao::detail {

namespace {

// The stored date form, also handed to Qt whenever the hand-written writers and readers cannot
// handle a date.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Bool is not among these kinds, so every caller that wants its -1/0 meaning tests for it first.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Number of a value assigned to a numeric field; false when it has none.
bool numberOf(const QVariant& v, double* out)
{
    // True counts as -1, as in the stored form, so true assigned to a numeric field gives -1.
    if (v.typeId() == QMetaType::Bool) {
        *out = v.toBool() ? -1.0 : 0.0;
        return true;
    }
    // Taken before the generic path so that 0.1f gives 0.1 rather than 0.100000001490116.
    if (v.typeId() == QMetaType::Float) {
        *out = floatAsDouble(v.toFloat());
        return true;
    }
    if (isNumeric(v)) {
        *out = v.toDouble();
        return true;
    }
    // Text is read with a decimal point first and then with the comma turned into a point: "3,5"
    // gives 3.5. "1,234.5" becomes "1.234.5", fails both readings, and has no number.
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString s = v.toString().trimmed();
        // Blank text has no number, so toStorage reports a type mismatch for it.
        if (s.isEmpty())
            return false;
        bool ok = false;
        double d = s.toDouble(&ok);
        if (!ok) {
            // The user's decimal comma.
            s.replace(QLatin1Char(','), QLatin1Char('.'));
            d = s.toDouble(&ok);
        }
        if (ok)
            *out = d;
        return ok;
    }
    return false;
}

// Text form of a value assigned to a text or memo field.
QString textOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Float:
        return QString::number(floatAsDouble(v.toFloat()), 'g', 15);
    case QMetaType::Double:
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as "0.3".
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date-time at exactly midnight is written as its date alone.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        // Every other kind, times included, goes by QVariant::toString.
        return v.toString();
    }
}

QString stored(const QDateTime& dt) { return dt.toString(kDateFormat); }

} // namespace

// The text size rides in parentheses so that parseDeclaredType can read it back: a size of 20
// gives "TEXT(20)". A type code outside the eight listed is reported as ErrInvalidArgument.
QString declaredType(const FieldDef& f)
{
    switch (f.type) {
    case dbBoolean: return QStringLiteral("BIT");
    case dbInteger: return QStringLiteral("SMALLINT");
    case dbLong:    return QStringLiteral("INTEGER");
    case dbSingle:  return QStringLiteral("REAL");
    case dbDouble:  return QStringLiteral("DOUBLE");
    case dbDate:    return QStringLiteral("DATETIME");
    case dbText:    return QStringLiteral("TEXT(%1)").arg(f.size);
    case dbMemo:    return QStringLiteral("LONGTEXT");
    default:        fail(ErrInvalidArgument, QStringLiteral("type de champ %1").arg(f.type));
    }
}

ColumnType parseDeclaredType(const QString& decl, bool primaryKey)
{
    // Captures the name and an optional "(n)" or "(n,m)" in which m is ignored. The lazy name
    // capture leaves trailing spaces to \s*. A name holding characters other than letters, digits,
    // underscore and spaces does not match, and the result keeps type 0.
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Z0-9_ ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    ColumnType t;
    const auto m = re.match(decl);
    if (!m.hasMatch())
        return t;
    // simplified() collapses inner spaces, so "double  precision" becomes "DOUBLE PRECISION". No
    // list below names that, so its type stays 0.
    const QString name = m.captured(1).toUpper().simplified();
    const int size = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    if (name == QLatin1String("TEXT") || name == QLatin1String("VARCHAR") || name == QLatin1String("CHAR")
        || name == QLatin1String("STRING") || name == QLatin1String("ALPHANUMERIC")
        || name == QLatin1String("NVARCHAR") || name == QLatin1String("CHARACTER")) {
        t.type = dbText;
        // With no size or a zero size, a text column is taken as 255 characters.
        t.size = size > 0 ? size : 255;
    } else if (name == QLatin1String("LONGTEXT") || name == QLatin1String("MEMO") || name == QLatin1String("NOTE")
               || name == QLatin1String("LONGCHAR")) {
        t.type = dbMemo;
    } else if (name == QLatin1String("BIT") || name == QLatin1String("BOOLEAN") || name == QLatin1String("YESNO")
               || name == QLatin1String("LOGICAL") || name == QLatin1String("LOGICAL1")) {
        t.type = dbBoolean;
    } else if (name == QLatin1String("SMALLINT") || name == QLatin1String("SHORT") || name == QLatin1String("INTEGER2")
               || name == QLatin1String("BYTE") || name == QLatin1String("TINYINT")) {
        t.type = dbInteger;
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("LONG")
               || name == QLatin1String("INTEGER4")) {
        t.type = dbLong;
        // INTEGER is a counter only when the caller says the column is the primary key; COUNTER
        // and AUTOINCREMENT always are.
        t.counter = primaryKey;
    } else if (name == QLatin1String("COUNTER") || name == QLatin1String("AUTOINCREMENT")) {
        t.type = dbLong;
        t.counter = true;
    } else if (name == QLatin1String("REAL") || name == QLatin1String("SINGLE") || name == QLatin1String("FLOAT4")
               || name == QLatin1String("IEEESINGLE")) {
        t.type = dbSingle;
    } else if (name == QLatin1String("DOUBLE") || name == QLatin1String("FLOAT") || name == QLatin1String("FLOAT8")
               || name == QLatin1String("IEEEDOUBLE") || name == QLatin1String("NUMBER")
               || name == QLatin1String("CURRENCY") || name == QLatin1String("MONEY")) {
        t.type = dbDouble;
    } else if (name == QLatin1String("DATETIME") || name == QLatin1String("DATE") || name == QLatin1String("TIME")
               || name == QLatin1String("TIMESTAMP")) {
        t.type = dbDate;
    }
    // An unlisted name leaves the defaults: type 0, size 0, no counter. readColumn then goes by
    // SQLite's storage class alone.
    return t;
}

// Text, memo and unknown types report 0.
int byteSize(int type)
{
    switch (type) {
    case dbBoolean: return 1;
    case dbInteger: return 2;
    case dbLong: case dbSingle: return 4;
    case dbDouble: case dbDate: return 8;
    default: return 0;
    }
}

namespace {

// "yyyy-MM-dd HH:mm:ss", written by hand (every date bound or assigned).
QString storedText(const QDate& d, const QTime& t)
{
    // An invalid date, or a year outside 0 to 9999, does not fit the two-digit pairs below, so Qt
    // formats it instead.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999)
        return stored(QDateTime(d, t));
    char buf[20];
    auto put2 = [&](int at, int v) {
        buf[at] = char('0' + v / 10);
        buf[at + 1] = char('0' + v % 10);
    };
    // The year is written as two pairs: 2024 gives "20" then "24".
    put2(0, d.year() / 100);
    put2(2, d.year() % 100);
    buf[4] = '-';
    put2(5, d.month());
    buf[7] = '-';
    put2(8, d.day());
    buf[10] = ' ';
    put2(11, t.hour());
    buf[13] = ':';
    put2(14, t.minute());
    buf[16] = ':';
    put2(17, t.second());
    // Exactly 19 characters are used, so no terminator is needed.
    return QString::fromLatin1(buf, 19);
}

} // namespace

QString storedDate(const QDateTime& dt)
{
    // An invalid date-time goes to Qt's formatting rather than to the hand-written path.
    if (!dt.isValid())
        return stored(dt);
    return storedText(dt.date(), dt.time());
}
// A date alone is stored at midnight, which readDate turns back into a QDate.
QString storedDate(const QDate& d) { return storedText(d, QTime(0, 0)); }

namespace {

// Two digits at p, or -1.
inline int digits2(const char* p)
{
    // The unsigned subtraction wraps any character below '0' to a huge value, so one test against
    // 10 per digit rejects every non-digit.
    const unsigned a = unsigned(p[0]) - '0', b = unsigned(p[1]) - '0';
    return a < 10 && b < 10 ? int(a * 10 + b) : -1;
}

// The stored form "yyyy-MM-dd HH:mm:ss", read by hand: this runs for every
// date of every row read. Null when the text is not exactly in that form.
QVariant storedFormDate(const char* p, qsizetype n)
{
    // The exact length and separators are checked first. Any other shape, such as a "T" separator
    // or fractional seconds, gives null so that the caller tries the slower readers.
    if (n != 19 || p[4] != '-' || p[7] != '-' || p[10] != ' ' || p[13] != ':' || p[16] != ':')
        return {};
    const int c = digits2(p), y = digits2(p + 2), mo = digits2(p + 5), d = digits2(p + 8);
    const int h = digits2(p + 11), mi = digits2(p + 14), sec = digits2(p + 17);
    if (c < 0 || y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0)
        return {};
    // QDate rejects days that do not exist, such as 2023-02-29.
    const QDate date(c * 100 + y, mo, d);
    if (!date.isValid() || h > 23 || mi > 59 || sec > 59)
        return {};
    // Midnight gives a QDate, matching what storedDate(QDate) writes.
    if (h == 0 && mi == 0 && sec == 0)
        return date;
    return QDateTime(date, QTime(h, mi, sec));
}

} // namespace

// Works on SQLite's bytes directly; a QString is built only when the fast path fails.
QVariant readDate(const char* utf8, qsizetype size)
{
    QVariant fast = storedFormDate(utf8, size);
    if (fast.isValid())
        return fast;
    return readDate(QString::fromUtf8(utf8, size));
}

QVariant readDate(const QString& s)
{
    // Only a 19-character text can be in the stored form. storedFormDate reads bytes, hence the
    // Latin-1 copy.
    if (s.size() == 19) {
        const QByteArray latin = s.toLatin1();
        QVariant fast = storedFormDate(latin.constData(), latin.size());
        if (fast.isValid())
            return fast;
    }
    // Any other form goes through the tolerant readers.
    QDateTime dt = QDateTime::fromString(s, kDateFormat);
    // Qt's reading of the stored format and the tolerant formats run only after the fast path has
    // failed.
    if (!dt.isValid()) {
        bool ok = false;
        dt = parseDateText(s, &ok);
        if (!ok)
            return s;
    }
    // A midnight result is returned as a QDate.
    if (dt.time() == QTime(0, 0))
        return dt.date();
    return dt;
}

QDateTime parseDateWithFormats(const QString& text, const QStringList& formats, QLatin1String shortYearFormat)
{
    // The order of the formats decides: the first one that reads the text wins.
    for (const QString& f : formats) {
        QDateTime dt = QDateTime::fromString(text, f);
        if (!dt.isValid()) {
            // When QDateTime does not read the text, it is tried as a date alone and put at
            // midnight.
            const QDate d = QDate::fromString(text, f);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (dt.isValid()) {
            // Qt reads a "yy" year in the 1900s, so "5/3/29" gives 1929 and moves to 2029, while
            // "5/3/30" stays 1930. Only the short-year format does this, so "5/3/1925" stays 1925.
            if (f == shortYearFormat && dt.date().year() < 1930)
                dt = dt.addYears(100);
            return dt;
        }
    }
    return {};
}

QDateTime parseDateText(const QString& text, bool* ok)
{
    // The "d/M" formats accept one- or two-digit days and months.
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("d/M/yyyy H:mm:ss"), QStringLiteral("d/M/yyyy H:mm"),
        QStringLiteral("d/M/yyyy"), QStringLiteral("d/M/yy"),
    };
    // The text is trimmed so that surrounding spaces do not block every format.
    const QDateTime dt = parseDateWithFormats(text.trimmed(), formats, QLatin1String("d/M/yy"));
    *ok = dt.isValid();
    return dt;
}

double floatAsDouble(float f)
{
    // NaN and the infinities are converted directly, since they have no decimal form to
    // round-trip.
    if (!std::isfinite(f))
        return double(f);
    // The float's shortest decimal text read back as a double: through the
    // C++ conversions, which never follow the C library's locale (strtod
    // under fr_FR.UTF-8 stops at the point and loses the decimals).
    char buf[64];
    // Sixty-four bytes are ample for a float's shortest form. r.ptr marks the end of the text,
    // which from_chars reads back as a double.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

void bindValue(sqlite3_stmt* st, int i, const QVariant& v)
{
    // Invalid and null values both bind as SQL NULL.
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        // True binds as -1, as in the stored form.
        sqlite3_bind_int64(st, i, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Long: case QMetaType::ULong:
        // Every one of these kinds fits in a 64-bit signed integer.
        sqlite3_bind_int64(st, i, v.toLongLong());
        return;
    case QMetaType::ULongLong:
        // Unsigned 64-bit values are bound as doubles, which also hold values above the signed
        // 64-bit range.
        sqlite3_bind_double(st, i, v.toDouble());
        return;
    case QMetaType::Float:
        // A float goes through floatAsDouble, as it does in toStorage.
        sqlite3_bind_double(st, i, floatAsDouble(v.toFloat()));
        return;
    case QMetaType::Double:
        sqlite3_bind_double(st, i, v.toDouble());
        return;
    case QMetaType::QDate: {
        const QByteArray b = storedDate(v.toDate()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes before b goes out of scope; the same holds
        // for every text and blob bind below.
        sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QByteArray b = storedDate(v.toDateTime()).toUtf8();
        sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QTime: {
        // A time alone is bound on 30/12/1899, day zero of toStorage's day numbers: 14:30 gives
        // "1899-12-30 14:30:00".
        const QByteArray b = storedDate(QDateTime(QDate(1899, 12, 30), v.toTime())).toUtf8();
        sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // Byte arrays are the only values bound as blobs.
        sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    default: {
        // Every remaining kind is bound as the UTF-8 text of toString().
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
        return;
    }
    }
}

QVariant readColumn(sqlite3_stmt* st, int col, const ColumnType& type)
{
    // The storage class of this row's value; a SQLite column can hold a different class in each
    // row.
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL)
        return QVariant();
    // Built on demand, only for the paths that return text.
    auto text = [&] {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return QString::fromUtf8(p, sqlite3_column_bytes(st, col));
    };
    const bool number = kind == SQLITE_INTEGER || kind == SQLITE_FLOAT;
    // The field type is tried first. Each break falls through to the storage-class switch, so a
    // date column holding a number comes back as a number, and a long column holding text comes
    // back as text.
    switch (type.type) {
    case dbBoolean:
        if (number)
            return QVariant(sqlite3_column_double(st, col) != 0.0);
        break;
    case dbInteger:
    case dbLong:
        if (kind == SQLITE_INTEGER)
            return QVariant(int(sqlite3_column_int64(st, col)));
        break;
    case dbSingle:
        // As the double of the float's shortest decimal form, so that a
        // single written as 45.3 reads and prints as 45.3.
        if (number)
            return QVariant(floatAsDouble(float(sqlite3_column_double(st, col))));
        break;
    case dbDouble:
        if (number)
            return QVariant(sqlite3_column_double(st, col));
        break;
    case dbDate:
        if (kind == SQLITE_TEXT)
            return readDate(reinterpret_cast<const char*>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col));
        break;
    case dbText:
    case dbMemo:
        // Text and memo fields always come back as text, even when the column holds a number.
        return text();
    default:
        break;
    }
    switch (kind) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, col);
        // An integer that fits in int is returned as int, otherwise as qlonglong.
        if (n >= INT_MIN && n <= INT_MAX)
            return QVariant(int(n));
        return QVariant(qlonglong(n));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        // The blob bytes are copied into a QByteArray.
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
    default:
        return text();
    }
}

QVariant toStorage(const ColumnType& t, const QVariant& v, const QString& field)
{
    // Null or invalid values are stored as null for every type, with no check.
    if (!v.isValid() || v.isNull())
        return QVariant();
    double d = 0;
    switch (t.type) {
    case dbBoolean: {
        // The English and French words are matched ignoring case and surrounding spaces: " Oui "
        // gives -1. Any other text goes to numberOf, so "1" gives -1 and "abc" is a type mismatch.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            if (s == QLatin1String("true") || s == QLatin1String("vrai") || s == QLatin1String("yes")
                || s == QLatin1String("oui"))
                return -1;
            if (s == QLatin1String("false") || s == QLatin1String("faux") || s == QLatin1String("no")
                || s == QLatin1String("non"))
                return 0;
        }
        if (!numberOf(v, &d))
            fail(ErrTypeMismatch, field);
        return d != 0.0 ? -1 : 0;
    }
    case dbInteger:
    case dbLong: {
        // NaN is reported as a type mismatch, not as an overflow.
        if (!numberOf(v, &d) || std::isnan(d))
            fail(ErrTypeMismatch, field);
        const double r = std::nearbyint(d); // banker's rounding, as the original engine
        // nearbyint rounds ties to even under the default rounding mode: 2.5 gives 2, while
        // 32767.5 gives 32768 and overflows a dbInteger.
        const double lo = t.type == dbInteger ? -32768.0 : -2147483648.0;
        const double hi = t.type == dbInteger ? 32767.0 : 2147483647.0;
        if (r < lo || r > hi)
            fail(ErrNumericOverflow, field);
        // The value is returned as a qlonglong for both integer types.
        return qlonglong(r);
    }
    case dbSingle:
        if (!numberOf(v, &d) || std::isnan(d))
            fail(ErrTypeMismatch, field);
        // A magnitude above FLT_MAX overflows, and so does infinity.
        if (std::fabs(d) > double(FLT_MAX))
            fail(ErrNumericOverflow, field);
        // The value is stored at float precision in its short form: 1.23456789 is stored as
        // 1.2345679.
        return floatAsDouble(float(d));
    case dbDouble:
        if (!numberOf(v, &d) || std::isnan(d))
            fail(ErrTypeMismatch, field);
        // Infinities are accepted for doubles.
        return d;
    case dbDate: {
        if (v.typeId() == QMetaType::QDate)
            return storedDate(v.toDate());
        if (v.typeId() == QMetaType::QDateTime)
            return storedDate(v.toDateTime());
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            // Text dates go through parseDateText: "05/03/2024" is stored as "2024-03-05
            // 00:00:00".
            const QDateTime dt = parseDateText(v.toString(), &ok);
            if (!ok)
                fail(ErrTypeMismatch, field);
            return storedDate(dt);
        }
        if (isNumeric(v)) {
            // Day number of the original engine: days since 30/12/1899.
            const double days = v.toDouble();
            // The whole part counts days and the fraction is turned into seconds: 1.5 gives
            // 1899-12-31 12:00:00. For -0.25, floor gives -1 and the fraction 0.75 gives 64800
            // seconds, so 1899-12-29 18:00:00.
            const qint64 whole = qint64(std::floor(days));
            const qint64 secs = qint64(std::llround((days - double(whole)) * 86400.0));
            return storedDate(QDateTime(QDate(1899, 12, 30).addDays(whole), QTime(0, 0)).addSecs(secs));
        }
        // Any other kind, bool and QTime included, is a type mismatch.
        fail(ErrTypeMismatch, field);
    }
    case dbText: {
        const QString s = textOf(v);
        // The size is counted in code points. A code point takes one or two UTF-16 units, so only
        // texts longer in UTF-16 than the size need counting. With a size of 5, "ab😀cd" is 6 units
        // but 5 code points, so it is accepted.
        if (t.size > 0 && s.size() > t.size && s.toUcs4().size() > t.size)
            fail(ErrFieldTooSmall, field);
        return s;
    }
    case dbMemo:
        // A memo has no length limit.
        return textOf(v);
    default:
        // A value for an unknown type is returned unchanged.
        return v;
    }
}

} // namespace vako::dao::detail
