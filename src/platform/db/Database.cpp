/*
 * Implements Database by passing each call to the shared Connection in d->conn and to the layer's
 * detail functions for structure, properties and statements. Writing calls first check that the
 * handle is open and writable. Afterwards they call touch(), so that record sets sharing the
 * connection treat their cached searches as stale. SQL texts reach SQLite only after translation,
 * which is cached per connection and emptied whenever the schema version changes. Transactions are
 * counted in transDepth: the outermost level is BEGIN/COMMIT, and each inner level is a savepoint
 * named after its depth.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/Properties.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Statement.h"

namespace vako::dao {

using namespace detail;

namespace {

void requireWritable(const Connection& c)
{
    // db() runs first, so a closed handle fails with ErrDatabaseClosed before the read-only test;
    // a closed database never reports ErrReadOnly.
    c.db();
    if (c.options().readOnly)
        fail(ErrReadOnly);
}

// Maps a table name to the owner key that properties use. Empty stays empty (the database itself);
// otherwise it becomes the stored spelling from findTable, so names differing only in case address
// the same properties. An unknown table throws ErrItemNotFound.
QString ownerOf(const Connection& c, const QString& table)
{
    if (table.isEmpty())
        return QString();
    const QString actual = findTable(c, table);
    if (actual.isEmpty())
        fail(ErrItemNotFound, table);
    return actual;
}

} // namespace

NameResolver detail::resolverOf(Connection& c)
{
    // The lambda holds the connection by reference, so the resolver must not outlive c.
    return [&c](const QString& name) { return storedName(c, name); };
}

namespace {

// The SQLite text of a statement, translated once per text and schema.
TranslatedSql translated(Connection& c, const QString& sql)
{
    // A schema change empties the cache before lookup, because each translation resolved names
    // against the stored spelling of the version it was made at.
    const int version = schemaVersion(c);
    if (version != c.translatedVersion) {
        c.translated.clear();
        c.translatedVersion = version;
    }
    const auto it = c.translated.constFind(sql);
    if (it != c.translated.constEnd())
        return TranslatedSql{it->first, StatementKind(it->second)};
    TranslatedSql t = translateStatement(sql, resolverOf(c));
    // The cache stops growing at 256 texts; a text beyond that is translated again on every call,
    // but still returned.
    if (c.translated.size() < 256)
        c.translated.insert(sql, {t.sql, int(t.kind)});
    return t;
}

} // namespace

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Database::~Database()
{
    // Either d or its connection may be null here. Closing rolls back pending work, and record
    // sets sharing this connection then find it closed.
    if (d && d->conn)
        d->conn->close();
}

QString Database::name() const { return d->conn->path(); }
bool Database::isOpen() const { return d->conn && d->conn->isOpen(); }
bool Database::isReadOnly() const { return d->conn->options().readOnly; }
void Database::close() { d->conn->close(); }

sqlite3* Database::handle() const { return d->conn->db(); }

void Database::newPassword(const QString& oldPassword, const QString& newPassword)
{
    changePassword(*d->conn, oldPassword, newPassword);
}

// Structure statements are recognised before any translation and sent to the structure methods,
// which check writability and call touch() themselves. DROP COLUMN has no such method, so its
// checks are done inline here.
int Database::execute(const QString& sql, const QVariantList& params)
{
    Connection& c = *d->conn;
    c.db();
    const DdlCommand ddl = parseDdl(sql);
    if (ddl.kind != DdlCommand::None) {
        if (!params.isEmpty())
            fail(ErrInvalidArgument, QStringLiteral("paramètres dans une instruction de structure"));
        switch (ddl.kind) {
        case DdlCommand::CreateTable: createTable(ddl.table, ddl.fields); break;
        case DdlCommand::DropTable: dropTable(ddl.table); break;
        // ADD COLUMN uses the first parsed field. ALTER COLUMN applies the type and size of the
        // first parsed field to the field named in ddl.field.
        case DdlCommand::AddColumn: appendField(ddl.table, ddl.fields.first()); break;
        case DdlCommand::AlterColumn:
            alterField(ddl.table, ddl.field, ddl.fields.first().type, ddl.fields.first().size);
            break;
        case DdlCommand::DropColumn:
            requireWritable(c);
            dropField(c, ddl.table, ddl.field);
            c.touch();
            break;
        case DdlCommand::None: break;
        }
        return 0;
    }
    // The translated kind decides the path: Select is refused, every kind other than Other needs a
    // writable file, and only Write returns the changed count. For example, a write changing 3
    // rows returns 3, while any other kind returns 0.
    const TranslatedSql t = translated(c, sql);
    if (t.kind == StatementKind::Select)
        fail(ErrSelectInExecute);
    if (t.kind != StatementKind::Other)
        requireWritable(c);
    const int changed = exec(c, t.sql, params, true);
    c.touch();
    return t.kind == StatementKind::Write ? changed : 0;
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, const QVariantList& params)
{
    d->conn->db();
    const TranslatedSql t = translated(*d->conn, sql);
    if (t.kind != StatementKind::Select)
        fail(ErrInvalidOperation, QStringLiteral("Un jeu d'enregistrements s'ouvre sur une requête Sélection."));
    // The set receives the shared connection itself, so closing this database also invalidates the
    // set.
    return openRecordsetOn(d->conn, t.sql, params);
}

QStringList Database::tableNames() const { return userTables(*d->conn); }
// Reads the whole table list again on each call.
int Database::tableCount() const { return int(userTables(*d->conn).size()); }
bool Database::hasTable(const QString& table) const { return !findTable(*d->conn, table).isEmpty(); }

TableInfo Database::table(const QString& table) const
{
    TableInfo info;
    info.name = findTable(*d->conn, table);
    if (info.name.isEmpty())
        fail(ErrItemNotFound, table);
    info.attributes = 0;
    info.fields = readFields(*d->conn, info.name);
    return info;
}

void Database::createTable(const QString& table, const QList<FieldDef>& fields)
{
    requireWritable(*d->conn);
    detail::createTable(*d->conn, table, fields);
    d->conn->touch();
}

bool Database::restoreCheckTriggers(const QString& table)
{
    requireWritable(*d->conn);
    // touch() is called only when triggers were actually installed, so a file that already had
    // them all leaves cached searches valid.
    const bool restored = detail::installMissingChecks(*d->conn, table);
    if (restored)
        d->conn->touch();
    return restored;
}

void Database::appendField(const QString& table, const FieldDef& field)
{
    requireWritable(*d->conn);
    detail::appendField(*d->conn, table, field);
    d->conn->touch();
}

void Database::alterField(const QString& table, const QString& field, int type, int size)
{
    requireWritable(*d->conn);
    detail::alterField(*d->conn, table, field, type, size);
    d->conn->touch();
}

void Database::dropTable(const QString& table)
{
    requireWritable(*d->conn);
    detail::dropTable(*d->conn, table);
    d->conn->touch();
}

void Database::createProperty(const QString& name, int type, const QVariant& value, const QString& table)
{
    detail::createProperty(*d->conn, ownerOf(*d->conn, table), name, type, value);
}

QVariant Database::property(const QString& name, const QString& table) const
{
    return readProperty(*d->conn, ownerOf(*d->conn, table), name);
}

void Database::setProperty(const QString& name, const QVariant& value, const QString& table)
{
    writeProperty(*d->conn, ownerOf(*d->conn, table), name, value);
}

bool Database::hasProperty(const QString& name, const QString& table) const
{
    return propertyExists(*d->conn, ownerOf(*d->conn, table), name);
}

bool Database::checkIntegrity() const
{
    // Any answer other than exactly "ok" gives false; when the file is damaged, the engine lists
    // problems instead.
    return scalar(*d->conn, QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

int Database::applicationId() const
{
    return scalar(*d->conn, QStringLiteral("PRAGMA application_id")).toInt();
}

void Database::setApplicationId(int id)
{
    requireWritable(*d->conn);
    // The id is formatted into the text rather than bound. Being an int, it can only contribute
    // digits and a sign.
    exec(*d->conn, QStringLiteral("PRAGMA application_id = %1").arg(id));
}

void Database::beginTrans()
{
    Connection& c = *d->conn;
    // Depth 0 issues BEGIN, and depth n issues savepoint vako_trans<n>. Three nested calls give
    // BEGIN, vako_trans1 and vako_trans2, leaving transDepth at 3. The count rises only after exec
    // succeeds, so a failed BEGIN leaves no level to end.
    if (c.transDepth == 0)
        exec(c, QStringLiteral("BEGIN"));
    else
        exec(c, QStringLiteral("SAVEPOINT vako_trans%1").arg(c.transDepth));
    ++c.transDepth;
}

void Database::commitTrans()
{
    Connection& c = *d->conn;
    c.db();
    if (c.transDepth == 0)
        fail(ErrNoTransaction);
    // A failed commit leaves the level open: the caller ends it with
    // rollback(), as after any other failure inside a transaction.
    c.requireLiveTransaction();
    if (c.transDepth > 1) {
        // Releases the savepoint that the matching beginTrans created: at depth 3, RELEASE
        // vako_trans2, after which the depth becomes 2.
        exec(c, QStringLiteral("RELEASE vako_trans%1").arg(c.transDepth - 1));
        --c.transDepth;
        return;
    }
    // When COMMIT fails, the explicit ROLLBACK (its result ignored) ends whatever the engine still
    // holds, and touch() marks searches stale. transDepth stays 1, so the caller's rollback()
    // finds autocommit on and only ends the level.
    try {
        exec(c, QStringLiteral("COMMIT"));
    } catch (const DaoError&) {
        sqlite3_exec(c.db(), "ROLLBACK", nullptr, nullptr, nullptr);
        c.touch();
        throw;
    }
    c.transDepth = 0;
}

void Database::rollback()
{
    Connection& c = *d->conn;
    c.db();
    if (c.transDepth == 0)
        fail(ErrNoTransaction);
    // The count drops first, so the savepoint name matches its level. At depth 2, vako_trans1 is
    // rolled back to and released; at depth 1, the whole transaction is rolled back.
    --c.transDepth;
    // Autocommit on means the engine has already ended the transaction, so a ROLLBACK here would
    // only fail.
    if (sqlite3_get_autocommit(c.db())) {
        // Already undone by the engine: only the level is ended.
    } else if (c.transDepth > 0) {
        exec(c, QStringLiteral("ROLLBACK TO vako_trans%1").arg(c.transDepth));
        // ROLLBACK TO leaves the savepoint open, so RELEASE is needed to drop it as well.
        exec(c, QStringLiteral("RELEASE vako_trans%1").arg(c.transDepth));
    } else {
        exec(c, QStringLiteral("ROLLBACK"));
    }
    // Rows may have reverted in every branch, so cached searches are marked stale unconditionally.
    c.touch();
}

} // namespace vako::dao
