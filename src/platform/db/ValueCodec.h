#pragma once
// How the engine's field types live in SQLite: the declared column type
// that keeps type and size in the file, the stored form of each value
// (yes/no as -1/0, dates as "yyyy-MM-dd HH:mm:ss" text, singles rounded to
// float precision) and the conversion of values read back.

#include "platform/db/FieldType.h"
#include "platform/db/Sqlite.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vako::dao::detail {

struct ColumnType {
    int type = 0;          // FieldType code, 0 when unknown (expression)
    int size = 0;          // characters of a text field
    bool counter = false;
};

// Column type text of a CREATE TABLE: "TEXT(20)", "SMALLINT", "BIT"...
QString declaredType(const FieldDef& f);
// Reads back a declared type (also accepts the original dialect's names).
ColumnType parseDeclaredType(const QString& decl, bool primaryKey = false);
// Byte size the structure operations report for a non-text type.
int byteSize(int type);

// The stored text of a date.
QString storedDate(const QDateTime& dt);
QString storedDate(const QDate& d);
// Date of a stored text: QDate when there is no time part, else QDateTime.
QVariant readDate(const QString& stored);
QVariant readDate(const char* utf8, qsizetype size);
// The date of `text` in the first of `formats` that reads it (a date alone
// at midnight), or an invalid QDateTime. A year read by `shortYearFormat`
// (two digits) before 1930 is taken a century later.
QDateTime parseDateWithFormats(const QString& text, const QStringList& formats, QLatin1String shortYearFormat);
// A date typed or read as text: "yyyy-MM-dd[ HH:mm:ss]" or "dd/MM/yyyy[ HH:mm[:ss]]".
QDateTime parseDateText(const QString& text, bool* ok);

// A float as the double of its shortest decimal form (45.3f -> 45.3).
double floatAsDouble(float f);

// Binds a program value to a statement parameter (bool as -1/0, dates as
// stored text, other values by their kind).
void bindValue(sqlite3_stmt* st, int index, const QVariant& v);

// Reads a column as the program sees it for the given type.
QVariant readColumn(sqlite3_stmt* st, int col, const ColumnType& type);

// Converts a value assigned to a field into its stored form, or throws
// ErrFieldTooSmall / ErrNumericOverflow / ErrTypeMismatch naming `field`.
QVariant toStorage(const ColumnType& type, const QVariant& v, const QString& field);

} // namespace vako::dao::detail
