// Copy of a whole table from another database file of the program: the
// source file is attached with its own key and its rows copied by one
// INSERT ... SELECT into a table created with the same fields.
#include "platform/db/Database.h"

#include "platform/db/Authorizer.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/KeyCache.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Statement.h"

#include <QUrl>

namespace vako::dao {

using namespace detail;

namespace {

const QString kSource = QStringLiteral("vako_source");

// The source file as a URI the engine opens read-only.
QString readOnlyUri(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
}

bool sourceHas(const Connection& c, const QString& table)
{
    return scalar(c, QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(kSource),
                  {table})
               .toInt()
           > 0;
}

} // namespace

void Database::copyTableFrom(Database& source, const QString& table)
{
    Connection& c = *d->conn;
    Connection& from = *source.d->conn;
    c.db();
    if (c.options().readOnly)
        fail(ErrReadOnly);
    if (c.transDepth > 0 || !sqlite3_get_autocommit(c.db()))
        fail(ErrInvalidOperation, QStringLiteral("Une transaction est en cours."));
    const QString name = findTable(from, table);
    if (name.isEmpty())
        fail(ErrItemNotFound, table);
    if (!findAnyTable(c, name).isEmpty())
        fail(ErrTableExists, name);
    const QList<FieldDef> fields = readFields(from, name);

    // The source's key is the one kept since it was opened: no derivation.
    QByteArray key = from.encrypted() ? rawKey(from.password(), saltOf(from.path())) : QByteArray();
    AttachPermit permit(c, from.path());
    try {
        // Read-only: the copy never writes its source (a backup on a
        // write-protected medium copies; a journal beside it is never
        // replayed into it).
        exec(c, QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(kSource),
             {readOnlyUri(from.path()), key.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(key)});
    } catch (...) {
        key.fill('\0');
        throw;
    }
    key.fill('\0');
    try {
        Savepoint sp(c);
        detail::createTable(c, name, fields);
        QStringList columns;
        bool counter = false;
        for (const FieldDef& f : fields) {
            columns << quoteName(f.name);
            counter = counter || f.counter;
        }
        // Rows keep their rowid (a counter is the rowid itself).
        if (!counter)
            columns.prepend(QStringLiteral("rowid"));
        const QString list = columns.join(QStringLiteral(", "));
        exec(c, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 ORDER BY rowid")
                    .arg(quoteName(name), list, kSource));
        // The counter goes on from where it stood, even past deleted rows.
        if (counter && sourceHas(c, QStringLiteral("sqlite_sequence"))) {
            const QVariant next = scalar(c, QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ?").arg(kSource),
                                         {name});
            if (next.isValid() && !next.isNull()
                && exec(c, QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                        {next, name}) == 0)
                exec(c, QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"), {name, next});
        }
        if (sourceHas(c, kPropertiesTable)) {
            ensureEngineTables(c);
            exec(c, QStringLiteral("INSERT INTO main.%1 (owner, name, type, value) "
                                   "SELECT owner, name, type, value FROM %2.%1 WHERE owner = ?")
                        .arg(kPropertiesTable, kSource),
                 {name});
        }
        sp.release();
    } catch (...) {
        sqlite3_exec(c.db(), QStringLiteral("DETACH DATABASE %1").arg(kSource).toUtf8().constData(), nullptr, nullptr,
                     nullptr);
        c.touch();
        throw;
    }
    exec(c, QStringLiteral("DETACH DATABASE %1").arg(kSource));
    c.touch();
}

} // namespace vako::dao
