/*
 * Stores typed user properties as rows (owner, name, type, value) of the table kPropertiesTable,
 * converting each value with toStorage on the way in and readColumn on the way back, both driven
 * by the type code saved with the row. A database without that table simply has no properties:
 * reads and lookups check for it first, and createProperty creates it inside the same savepoint as
 * its first insert.
 */
#include "platform/db/Properties.h"

#include "platform/db/EngineError.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"
#include "platform/db/ValueCodec.h"

namespace vako::dao::detail {

namespace {

// Checked first, since a query on the missing table would fail rather than find nothing.
bool hasStore(const Connection& c)
{
    return scalar(c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                  {kPropertiesTable}).toInt() > 0;
}

// The stored type of a property, or 0 when it does not exist.
int typeOf(const Connection& c, const QString& owner, const QString& name)
{
    if (!hasStore(c))
        return 0;
    return scalar(c, QStringLiteral("SELECT type FROM %1 WHERE owner = ? AND name = ?").arg(kPropertiesTable),
                  {owner, name}).toInt();
}

ColumnType propertyType(int type)
{
    ColumnType t;
    t.type = type;
    // Size 0 leaves property texts unlimited, even for dbText.
    t.size = 0; // texts of properties are not limited
    return t;
}

void requireWritable(const Connection& c)
{
    if (c.options().readOnly)
        fail(ErrReadOnly);
}

} // namespace

void createProperty(Connection& c, const QString& owner, const QString& name, int type, const QVariant& value)
{
    requireWritable(c);
    if (name.trimmed().isEmpty())
        fail(ErrInvalidArgument, QStringLiteral("nom de propriété vide"));
    // Only the eight FieldType codes are accepted; all are nonzero, so a type of 0 from typeOf
    // never names a real property.
    switch (type) {
    case dbBoolean: case dbInteger: case dbLong: case dbSingle: case dbDouble: case dbDate: case dbText: case dbMemo:
        break;
    default:
        fail(ErrInvalidArgument, QStringLiteral("type de propriété %1").arg(type));
    }
    if (typeOf(c, owner, name) != 0)
        fail(ErrPropertyExists, name);
    // Converted before anything is written, so a value that does not fit the type fails with no
    // change to the file.
    const QVariant stored = toStorage(propertyType(type), value, name);
    Savepoint sp(c);
    ensureEngineTables(c);
    exec(c, QStringLiteral("INSERT INTO %1 (owner, name, type, value) VALUES (?, ?, ?, ?)").arg(kPropertiesTable),
         {owner, name, type, stored});
    sp.release();
}

QVariant readProperty(const Connection& c, const QString& owner, const QString& name)
{
    if (!hasStore(c))
        fail(ErrPropertyNotFound);
    Statement st(c, QStringLiteral("SELECT type, value FROM %1 WHERE owner = ? AND name = ?").arg(kPropertiesTable));
    st.bind({owner, name});
    if (!st.step())
        fail(ErrPropertyNotFound);
    // The saved type code, not the column's own type, chooses how the value is decoded.
    return readColumn(st.get(), 1, propertyType(sqlite3_column_int(st.get(), 0)));
}

void writeProperty(Connection& c, const QString& owner, const QString& name, const QVariant& value)
{
    requireWritable(c);
    const int type = typeOf(c, owner, name);
    if (type == 0)
        fail(ErrPropertyNotFound);
    // The value is converted to the type the property was created with; the type itself never
    // changes.
    const QVariant stored = toStorage(propertyType(type), value, name);
    exec(c, QStringLiteral("UPDATE %1 SET value = ? WHERE owner = ? AND name = ?").arg(kPropertiesTable),
         {stored, owner, name});
    c.touch();
}

bool propertyExists(const Connection& c, const QString& owner, const QString& name)
{
    return typeOf(c, owner, name) != 0;
}

} // namespace vako::dao::detail
