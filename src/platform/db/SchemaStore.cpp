/*
 * Manages the table schema of the SQLite file: creating, altering and dropping tables and fields,
 * and keeping per-table triggers that abort any insert or update whose value does not fit its
 * field's type. Changing a type, dropping a field or adding a counter rebuilds the table through a
 * scratch table, keeping each row's rowid and the counter's next value, then reinstalls the
 * triggers. Every change runs inside a Savepoint that rolls back when destroyed unless release()
 * ran, so a failure midway leaves the file as it was. Two bookkeeping tables hold per-owner
 * properties and the order in which tables were created, which userTables sorts by.
 */
#include "platform/db/SchemaStore.h"

#include "platform/db/EngineError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Statement.h"
#include "platform/db/ValueCodec.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace vako::dao::detail {

// Both names start with "MSys", so isEngineTable treats them as engine tables and userTables and
// findTable never return them.
const QString kPropertiesTable = QStringLiteral("MSysVakoProperties");
const QString kObjectsTable = QStringLiteral("MSysVakoObjects");

namespace {

// The scratch table used by rebuild; it too starts with "MSys", and any copy left in the file is
// dropped before each rebuild.
const QString kRebuildTable = QStringLiteral("MSysVakoRebuild");

// Names match when Qt's case-insensitive comparison or their case-folded forms agree, so "Nom" and
// "NOM" count as the same table or field.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || a.toCaseFolded() == b.toCaseFolded();
}

// Engine tables are included; the order is that of the sqlite_master rows.
QStringList allTables(const Connection& c)
{
    QStringList names;
    Statement st(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    while (st.step())
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return names;
}

// The name is compared with plain =, so its case must match exactly; callers pass only the fixed
// engine table names.
bool hasEngineTable(const Connection& c, const QString& name)
{
    return scalar(c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {name})
               .toInt() > 0;
}

// Builds the abort expression a trigger raises, with the message "vako<number> <field>";
// apostrophes in the field name are doubled so the SQL literal stays well formed, e.g. l'an
// becomes l''an.
QString raise(int number, const QString& field)
{
    QString f = field;
    f.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("RAISE(ABORT, 'vako%1 %2')").arg(number).arg(f);
}

// The WHEN clauses that refuse a value outside the field's type.
QString checksOf(const FieldDef& f)
{
    const QString n = QStringLiteral("NEW.") + quoteName(f.name);
    auto when = [&](const QString& cond, int number) {
        return QStringLiteral(" WHEN %1 THEN %2").arg(cond, raise(number, f.name));
    };
    // CASE stops at the first WHEN that holds, so the order of the clauses decides the error: for
    // a 16-bit integer, 40000 reports ErrNumericOverflow, while 2.5 passes the range test and then
    // fails the type test with ErrTypeMismatch.
    switch (f.type) {
    case dbBoolean:
        return when(QStringLiteral("%1 IS NOT NULL AND (typeof(%1) NOT IN ('integer','real') OR %1 NOT IN (-1, 0))")
                        .arg(n), ErrTypeMismatch);
    case dbInteger:
    case dbLong: {
        // A counter gets no clauses; a table whose fields produce none gets no triggers at all,
        // since checkTriggers then returns an empty hash.
        if (f.counter)
            return {};
        const QString lo = f.type == dbInteger ? QStringLiteral("-32768") : QStringLiteral("-2147483648");
        const QString hi = f.type == dbInteger ? QStringLiteral("32767") : QStringLiteral("2147483647");
        return when(QStringLiteral("typeof(%1) IN ('integer','real') AND (%1 < %2 OR %1 > %3)").arg(n, lo, hi),
                    ErrNumericOverflow)
               + when(QStringLiteral("typeof(%1) NOT IN ('integer','null')").arg(n), ErrTypeMismatch);
    }
    // The type test comes first so abs() is only reached for numbers; abs of Null is Null and
    // raises nothing. 3.4028234663852886e38 is the largest finite single, so 1e39 reports
    // ErrNumericOverflow.
    case dbSingle:
        return when(QStringLiteral("typeof(%1) NOT IN ('integer','real','null')").arg(n), ErrTypeMismatch)
               + when(QStringLiteral("abs(%1) > 3.4028234663852886e38").arg(n), ErrNumericOverflow);
    case dbDouble:
        return when(QStringLiteral("typeof(%1) NOT IN ('integer','real','null')").arg(n), ErrTypeMismatch);
    // GLOB checks only the shape of the text, digit by digit, so a value such as a month of 19
    // still passes.
    case dbDate:
        return when(QStringLiteral("%1 IS NOT NULL AND (typeof(%1) <> 'text' OR %1 NOT GLOB "
                                   "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]')")
                        .arg(n), ErrTypeMismatch);
    // length() counts characters, so with size 10 an 11-character text aborts with
    // ErrFieldTooSmall.
    case dbText:
        return when(QStringLiteral("typeof(%1) = 'blob'").arg(n), ErrTypeMismatch)
               + when(QStringLiteral("length(%1) > %2").arg(n).arg(f.size), ErrFieldTooSmall);
    case dbMemo:
        return when(QStringLiteral("typeof(%1) = 'blob'").arg(n), ErrTypeMismatch);
    default:
        return {};
    }
}

// Every statement that creates or drops a schema object names the schema
// "main": while another file is attached (a table copy, a password change),
// an unqualified name would be looked up in that file too and the statement
// would change it.
const QString kCreateTrigger = QStringLiteral("CREATE TRIGGER ");

void installChecks(Connection& c, const QString& table)
{
    // Both triggers are dropped even when the table now needs none, so no trigger built for an
    // older field list outlives it.
    exec(c, QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteName(QStringLiteral("vako_ins_") + table)));
    exec(c, QStringLiteral("DROP TRIGGER IF EXISTS main.%1").arg(quoteName(QStringLiteral("vako_upd_") + table)));
    const QHash<QString, QString> triggers = checkTriggers(c, table);
    // The engine stores the text without the schema name, so the stored
    // text still reads as checkTriggers gives it.
    for (const QString& sql : triggers)
        exec(c, kCreateTrigger + QStringLiteral("main.") + sql.mid(kCreateTrigger.size()));
}

// Refuses, with ErrInvalidArgument, a blank name, a leading space, more than 64 characters, a
// control character, or any of . ! [ ] ` and the double quote.
void validateName(const QString& name)
{
    static const QString forbidden = QStringLiteral(".![]`\"");
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char(' ')) || name.size() > 64)
        fail(ErrInvalidArgument, QStringLiteral("nom '%1'").arg(name));
    for (QChar ch : name)
        if (forbidden.contains(ch) || ch.unicode() < 32)
            fail(ErrInvalidArgument, QStringLiteral("nom '%1'").arg(name));
}

// Text fields need a size from 1 to 255; the size of any other type is not checked. Only a 32-bit
// integer field may be a counter.
void validateField(const FieldDef& f)
{
    validateName(f.name);
    switch (f.type) {
    case dbBoolean: case dbInteger: case dbLong: case dbSingle: case dbDouble: case dbDate: case dbMemo:
        break;
    case dbText:
        if (f.size < 1 || f.size > 255)
            fail(ErrInvalidArgument, QStringLiteral("taille %1 du champ '%2'").arg(f.size).arg(f.name));
        break;
    default:
        fail(ErrInvalidArgument, QStringLiteral("type %1 du champ '%2'").arg(f.type).arg(f.name));
    }
    if (f.counter && f.type != dbLong)
        fail(ErrInvalidArgument, QStringLiteral("compteur '%1'").arg(f.name));
}

// Needs at least one field, no two names equal under sameName (ErrFieldExists names the later one)
// and at most one counter.
void validateFields(const QList<FieldDef>& fields)
{
    if (fields.isEmpty())
        fail(ErrInvalidArgument, QStringLiteral("table sans champ"));
    int counters = 0;
    for (int i = 0; i < fields.size(); ++i) {
        validateField(fields[i]);
        counters += fields[i].counter ? 1 : 0;
        for (int k = 0; k < i; ++k)
            if (sameName(fields[k].name, fields[i].name))
                fail(ErrFieldExists, fields[i].name);
    }
    if (counters > 1)
        fail(ErrInvalidArgument, QStringLiteral("un seul compteur par table"));
}

// AUTOINCREMENT makes SQLite record the counter's highest value in sqlite_sequence, which rebuild
// reads back.
QString columnDefinition(const FieldDef& f)
{
    QString def = quoteName(f.name) + QLatin1Char(' ') + declaredType(f);
    if (f.type == dbText || f.type == dbMemo)
        def += QStringLiteral(" COLLATE VAKO");
    if (f.counter)
        def += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    return def;
}

QString createSql(const QString& table, const QList<FieldDef>& fields)
{
    QStringList defs;
    for (const FieldDef& f : fields)
        defs << columnDefinition(f);
    return QStringLiteral("CREATE TABLE main.%1 (%2)").arg(quoteName(table), defs.join(QStringLiteral(", ")));
}

// Returns the stored spelling of a case-insensitive match; engine tables are never found, so they
// cannot be changed or dropped through here.
QString requireTable(const Connection& c, const QString& table)
{
    const QString actual = findTable(c, table);
    if (actual.isEmpty())
        fail(ErrItemNotFound, table);
    return actual;
}

int indexOfField(const QList<FieldDef>& fields, const QString& name)
{
    for (int i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, name))
            return i;
    return -1;
}

// Deleting any earlier row of the name before inserting gives the table a fresh seq, so a
// re-created table moves to the end of userTables.
void registerTable(Connection& c, const QString& table)
{
    ensureEngineTables(c);
    exec(c, QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(kObjectsTable), {table});
    exec(c, QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(kObjectsTable), {table});
}

// Rebuilds `table` with `fields`; `sources[i]` is the old column that feeds
// field i (empty: Null). Rows keep their rowid; a counter keeps its next value.
void rebuild(Connection& c, const QString& table, const QList<FieldDef>& fields, const QStringList& sources)
{
    // Read before the old table is dropped, because SQLite deletes a dropped table's
    // sqlite_sequence row. sqlite_sequence exists only once some AUTOINCREMENT table has been
    // created.
    QVariant sequence;
    if (hasEngineTable(c, QStringLiteral("sqlite_sequence")))
        sequence = scalar(c, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table});

    exec(c, QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(quoteName(kRebuildTable)));
    exec(c, createSql(kRebuildTable, fields));
    QStringList into, from;
    bool rowidCarried = false;
    for (int i = 0; i < fields.size(); ++i) {
        // The counter is the new rowid: an existing counter copies its own column, and a new one
        // takes the old rowid, so a table with rowids 1, 2 and 5 gets counter values 1, 2 and 5.
        if (fields[i].counter) {
            into << quoteName(fields[i].name);
            from << (sources[i].isEmpty() ? QStringLiteral("rowid") : quoteName(sources[i]));
            rowidCarried = true;
        } else if (!sources[i].isEmpty()) {
            into << quoteName(fields[i].name);
            from << quoteName(sources[i]);
        }
    }
    // Without a counter the rowid is copied explicitly, because record sets over one table keep
    // their rows by rowid.
    if (!rowidCarried) {
        into << QStringLiteral("rowid");
        from << QStringLiteral("rowid");
    }
    // Fields without a source are left out of the copy and start Null. The triggers are not
    // installed on the scratch table yet, so copied values are not checked here.
    exec(c, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                .arg(quoteName(kRebuildTable), into.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")),
                     quoteName(table)));
    exec(c, QStringLiteral("DROP TABLE main.%1").arg(quoteName(table)));
    exec(c, QStringLiteral("ALTER TABLE main.%1 RENAME TO %2").arg(quoteName(kRebuildTable), quoteName(table)));
    // max() keeps the sequence from going back: with an old sequence of 10 and copied counters up
    // to 7, the next counter is still 11, not 8. When no row names the table, one is inserted.
    if (sequence.isValid() && std::any_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.counter; })) {
        if (exec(c, QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), {sequence, table}) == 0)
            exec(c, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {table, sequence});
    }
    // Dropping the old table dropped its triggers, so they are rebuilt from the new field list.
    installChecks(c, table);
}

} // namespace

// Maps each trigger name to its CREATE statement, one after insert and one after update, sharing a
// body whose CASE aborts on the first failing check. The hash is empty when no field needs a
// check.
QHash<QString, QString> checkTriggers(const Connection& c, const QString& table)
{
    QString whens;
    for (const FieldDef& f : readFields(c, table))
        whens += checksOf(f);
    if (whens.isEmpty())
        return {};
    const QString ins = QStringLiteral("vako_ins_") + table;
    const QString upd = QStringLiteral("vako_upd_") + table;
    const QString body = QStringLiteral(" BEGIN SELECT CASE%1 END; END").arg(whens);
    return {{ins, QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2").arg(quoteName(ins), quoteName(table)) + body},
            {upd, QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE ON %2").arg(quoteName(upd), quoteName(table)) + body}};
}

// The static counter gives each savepoint its own name, so nested savepoints on one connection
// never collide.
Savepoint::Savepoint(Connection& c) : m_c(c)
{
    static int counter = 0;
    m_name = QStringLiteral("vako_sp%1").arg(++counter);
    exec(m_c, QStringLiteral("SAVEPOINT %1").arg(m_name));
}

// Runs when release() was never reached, typically while an error unwinds; sqlite3_exec is called
// directly and its result ignored, so the destructor cannot throw.
Savepoint::~Savepoint()
{
    if (m_done || !m_c.isOpen())
        return;
    sqlite3_exec(m_c.db(), QStringLiteral("ROLLBACK TO %1").arg(m_name).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(m_c.db(), QStringLiteral("RELEASE %1").arg(m_name).toUtf8().constData(), nullptr, nullptr, nullptr);
    m_c.touch();
}

// If RELEASE fails, m_done stays false and the destructor rolls the changes back.
void Savepoint::release()
{
    exec(m_c, QStringLiteral("RELEASE %1").arg(m_name));
    m_done = true;
    m_c.touch();
}

// The prefix test ignores case, so createTable also refuses a user name such as "msysData" or
// "SQLITE_x".
bool isEngineTable(const QString& name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive);
}

QStringList userTables(const Connection& c)
{
    QStringList tables;
    for (const QString& t : allTables(c))
        if (!isEngineTable(t))
            tables << t;
    if (!hasEngineTable(c, kObjectsTable))
        return tables;
    // Keys are case-folded so the lookup in the sort ignores the case in which each table was
    // registered.
    QHash<QString, qint64> order;
    Statement st(c, QStringLiteral("SELECT name, seq FROM %1").arg(kObjectsTable));
    while (st.step())
        order.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))).toCaseFolded(),
                     sqlite3_column_int64(st.get(), 1));
    // Tables the engine did not create itself come after, in file order.
    std::stable_sort(tables.begin(), tables.end(), [&](const QString& a, const QString& b) {
        return order.value(a.toCaseFolded(), LLONG_MAX) < order.value(b.toCaseFolded(), LLONG_MAX);
    });
    return tables;
}

// Gives the stored spelling of the first user table matching the name, or an empty string when
// none does.
QString findTable(const Connection& c, const QString& name)
{
    for (const QString& t : allTables(c))
        if (!isEngineTable(t) && sameName(t, name))
            return t;
    return {};
}

// Unlike findTable, engine tables count too.
QString findAnyTable(const Connection& c, const QString& name)
{
    for (const QString& t : allTables(c))
        if (sameName(t, name))
            return t;
    return {};
}

// table_info columns 1, 2 and 5 hold the name, the declared type and the primary-key position. A
// declaration that parses to no type reads as memo, and only text takes its size from the
// declaration.
QList<FieldDef> readFields(const Connection& c, const QString& table)
{
    QList<FieldDef> fields;
    Statement st(c, QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)));
    while (st.step()) {
        FieldDef f;
        f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
        const QString decl = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 2)));
        const ColumnType t = parseDeclaredType(decl, sqlite3_column_int(st.get(), 5) > 0);
        f.type = t.type ? t.type : dbMemo;
        f.size = t.type == dbText ? t.size : byteSize(f.type);
        f.counter = t.counter;
        fields << f;
    }
    return fields;
}

// Everything is checked before the savepoint opens; the create, the triggers and the registration
// then commit or roll back together.
void createTable(Connection& c, const QString& table, const QList<FieldDef>& fields)
{
    validateName(table);
    if (isEngineTable(table))
        fail(ErrInvalidArgument, QStringLiteral("nom '%1'").arg(table));
    if (!findAnyTable(c, table).isEmpty())
        fail(ErrTableExists, table);
    validateFields(fields);
    Savepoint sp(c);
    exec(c, createSql(table, fields));
    installChecks(c, table);
    registerTable(c, table);
    sp.release();
}

// A counter must be the table's primary key, which SQLite's ADD COLUMN cannot add, so only that
// case rebuilds the table; a plain field is appended in place and the triggers are rebuilt to
// cover it.
void appendField(Connection& c, const QString& table, const FieldDef& field)
{
    const QString actual = requireTable(c, table);
    validateField(field);
    QList<FieldDef> fields = readFields(c, actual);
    if (indexOfField(fields, field.name) >= 0)
        fail(ErrFieldExists, field.name);
    Savepoint sp(c);
    if (field.counter) {
        if (std::any_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.counter; }))
            fail(ErrInvalidArgument, QStringLiteral("un seul compteur par table"));
        QStringList sources;
        for (const FieldDef& f : fields)
            sources << f.name;
        fields << field;
        sources << QString();
        rebuild(c, actual, fields, sources);
    } else {
        exec(c, QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2").arg(quoteName(actual), columnDefinition(field)));
        installChecks(c, actual);
    }
    sp.release();
}

// The rebuild copies the stored values unchecked and installs triggers for the new type; the
// UPDATE that follows fires the update trigger on every row, so any value that no longer fits
// aborts it. E.g. text 50 changed to text 10 with a 12-character value gives ErrFieldTooSmall,
// reported as ErrCannotChangeType, and the savepoint undoes the rebuild.
void alterField(Connection& c, const QString& table, const QString& field, int type, int size)
{
    const QString actual = requireTable(c, table);
    QList<FieldDef> fields = readFields(c, actual);
    const int at = indexOfField(fields, field);
    if (at < 0)
        fail(ErrItemNotFound, field);
    FieldDef changed = fields[at];
    changed.type = type;
    changed.size = type == dbText ? size : 0;
    if (type != dbLong)
        changed.counter = false;
    validateField(changed);
    QStringList sources;
    for (const FieldDef& f : fields)
        sources << f.name;
    fields[at] = changed;
    Savepoint sp(c);
    rebuild(c, actual, fields, sources);
    // Every stored value must fit the new type.
    try {
        exec(c, QStringLiteral("UPDATE %1 SET %2 = %2").arg(quoteName(actual), quoteName(changed.name)));
    } catch (const DaoError& e) {
        if (e.number() == ErrFieldTooSmall || e.number() == ErrNumericOverflow || e.number() == ErrTypeMismatch)
            fail(ErrCannotChangeType, QStringLiteral("Le champ '%1' contient des valeurs qui ne conviennent pas au nouveau type.")
                                          .arg(changed.name));
        throw;
    }
    sp.release();
}

// The last field cannot go, since a table needs one; removing a counter makes rebuild copy the
// rowid explicitly.
void dropField(Connection& c, const QString& table, const QString& field)
{
    const QString actual = requireTable(c, table);
    QList<FieldDef> fields = readFields(c, actual);
    const int at = indexOfField(fields, field);
    if (at < 0)
        fail(ErrItemNotFound, field);
    if (fields.size() == 1)
        fail(ErrInvalidOperation, QStringLiteral("Une table garde au moins un champ."));
    fields.removeAt(at);
    QStringList sources;
    for (const FieldDef& f : fields)
        sources << f.name;
    Savepoint sp(c);
    rebuild(c, actual, fields, sources);
    sp.release();
}

// The bookkeeping rows for the table are removed only when those tables exist, since they are
// created lazily.
void dropTable(Connection& c, const QString& table)
{
    const QString actual = requireTable(c, table);
    Savepoint sp(c);
    exec(c, QStringLiteral("DROP TABLE main.%1").arg(quoteName(actual)));
    if (hasEngineTable(c, kObjectsTable))
        exec(c, QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(kObjectsTable), {actual});
    if (hasEngineTable(c, kPropertiesTable))
        exec(c, QStringLiteral("DELETE FROM %1 WHERE owner = ?").arg(kPropertiesTable), {actual});
    sp.release();
}

// Reinstalls both triggers when either expected one is missing from main and returns true; it
// returns false when nothing was missing or the table needs no checks.
bool installMissingChecks(Connection& c, const QString& table)
{
    const QString actual = requireTable(c, table);
    const QHash<QString, QString> expected = checkTriggers(c, actual);
    bool missing = false;
    for (auto it = expected.cbegin(); it != expected.cend() && !missing; ++it)
        missing = scalar(c, QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'trigger' AND name = ?"),
                         {it.key()})
                      .toInt()
                  == 0;
    if (!missing)
        return false;
    Savepoint sp(c);
    installChecks(c, actual);
    sp.release();
    return true;
}

int schemaVersion(const Connection& c)
{
    return scalar(c, QStringLiteral("PRAGMA schema_version"), {}, true).toInt();
}

// Maps case-folded table and field names to their stored spelling, rebuilding the cache only when
// the schema version has changed. A table name replaces any field entry of the same folded name,
// while among fields the first one found keeps its spelling. An unknown name gives an empty
// string.
QString storedName(Connection& c, const QString& name)
{
    const int version = schemaVersion(c);
    if (version != c.storedNamesVersion) {
        c.storedNames.clear();
        for (const QString& t : allTables(c)) {
            if (isEngineTable(t))
                continue;
            c.storedNames.insert(t.toCaseFolded(), t);
            for (const FieldDef& f : readFields(c, t))
                if (!c.storedNames.contains(f.name.toCaseFolded()))
                    c.storedNames.insert(f.name.toCaseFolded(), f.name);
        }
        c.storedNamesVersion = version;
    }
    return c.storedNames.value(name.toCaseFolded());
}

// Creates the bookkeeping tables on first use; seq is an INTEGER PRIMARY KEY, so each registration
// gets a higher number than the existing ones.
void ensureEngineTables(Connection& c)
{
    if (!hasEngineTable(c, kPropertiesTable))
        exec(c, QStringLiteral("CREATE TABLE main.%1 (owner TEXT NOT NULL COLLATE VAKO, name TEXT NOT NULL COLLATE VAKO, "
                               "type INTEGER NOT NULL, value)").arg(kPropertiesTable));
    if (!hasEngineTable(c, kObjectsTable))
        exec(c, QStringLiteral("CREATE TABLE main.%1 (seq INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE VAKO)")
                    .arg(kObjectsTable));
}

} // namespace vako::dao::detail
