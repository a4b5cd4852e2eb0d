#include "platform/db/Connection.h"

#include "platform/db/Authorizer.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/FileValidation.h"
#include "platform/db/KeyCache.h"
#include "platform/db/SqlFunctions.h"

#include <QFile>
#include <QFileInfo>

namespace vako::dao::detail {

namespace {

int run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

QByteArray journalMode(sqlite3* db)
{
    QByteArray mode;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return mode.toLower();
}

// Puts the file in the journal mode `mode` ("wal" or "delete") when it is
// in another one. The change needs the file to itself: when another handle
// holds it, the file keeps its mode at once rather than after a wait.
void setJournalMode(sqlite3* db, const QByteArray& mode)
{
    if (journalMode(db) == mode)
        return;
    sqlite3_busy_timeout(db, 0);
    run(db, ("PRAGMA journal_mode = " + mode).constData());
    sqlite3_busy_timeout(db, 1000);
}

// Starts the write-ahead log with a change that changes nothing. The first
// commit into a log writes its header and flushes it on its own; done here,
// the user's first action flushes the disk once, as every later one. The log
// is copied into the file when it reaches 10,000 pages (about 10 MB), rather
// than every 1,000: each copy costs two flushes, and the commit after it
// starts the log again.
void startLog(sqlite3* db)
{
    run(db, "PRAGMA wal_autocheckpoint = 10000");
    sqlite3_stmt* st = nullptr;
    qint64 version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    run(db, QByteArray("PRAGMA user_version = " + QByteArray::number(version)).constData());
}

} // namespace

Connection::~Connection()
{
    close();
}

sqlite3* Connection::db() const
{
    if (!m_db)
        fail(ErrDatabaseClosed);
    return m_db;
}

quint64 Connection::stamp() const
{
    return m_generation + (m_db ? quint64(sqlite3_total_changes(m_db)) : 0);
}

void Connection::open(const QString& path, const QString& password, OpenOptions options)
{
    close();
    sqlite3* db = nullptr;
    // URIs are taken so that a file can be attached read-only ("?mode=ro");
    // the paths opened here are absolute and never read as URIs.
    const int flags = (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    auto failWith = [&](int number) {
        sqlite3_close(db);
        fail(number, number == ErrCannotLock || number == ErrNotADatabase ? path : QString());
    };
    if (rc != SQLITE_OK) {
        const int code = rc;
        sqlite3_close(db);
        failSqlite(nullptr, code, options.readOnly);
    }
    sqlite3_extended_result_codes(db, 1);
    installAuthorizer(db, this);
    registerEngineFunctions(db);
    const bool encrypted = !password.isEmpty();
    // Keyed with the raw key kept for the run: the slow derivation runs once.
    const QByteArray salt = encrypted ? applyKey(db, path, password) : QByteArray();
    sqlite3_busy_timeout(db, 1000);
    run(db, "PRAGMA temp_store = MEMORY");
    // Room for a whole club file's pages, so that they are decrypted once.
    run(db, "PRAGMA cache_size = -16384");
    if (options.exclusive)
        run(db, "PRAGMA locking_mode = EXCLUSIVE");

    // A wrong key is only noticed at the first read.
    rc = run(db, "SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) {
        const int primary = sqlite3_extended_errcode(db) & 0xff;
        if (primary == SQLITE_NOTADB && encrypted)
            dropKey(password, salt);
        if (primary == SQLITE_NOTADB)
            failWith(encrypted ? ErrWrongPassword : ErrNotADatabase);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            failWith(ErrCannotLock);
        if (primary == SQLITE_CORRUPT)
            failWith(ErrNotADatabase);
        const int code = sqlite3_extended_errcode(db);
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        fail(code == SQLITE_CANTOPEN ? ErrCannotLock : ErrEngine, msg);
    }
    // A file shorter than its pages is damaged (unless a write-ahead log
    // beside it holds the pages not yet copied into it).
    if (!QFileInfo::exists(path + QStringLiteral("-wal"))) {
        sqlite3_stmt* st = nullptr;
        qint64 pages = 0, pageSize = 0;
        if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            pages = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (pages * pageSize > QFileInfo(path).size())
            failWith(ErrNotADatabase);
    }
    // Nothing is written into a file before it is known whole and free of
    // SQL the layer did not write.
    m_db = db;
    m_path = path;
    try {
        refuseForeignOrDamagedFile(*this);
    } catch (...) {
        m_db = nullptr;
        sqlite3_close(db);
        throw;
    }
    m_db = nullptr;
    run(db, "PRAGMA synchronous = FULL");
    if (!options.readOnly) {
        if (sqlite3_db_readonly(db, "main") == 1)
            failWith(ErrCannotLock);
        // The rollback journal, or for a file kept open for a session a
        // write-ahead log: one flush of the disk per commit instead of three.
        const bool log = options.writeAheadLog && !options.exclusive;
        setJournalMode(db, log ? "wal" : "delete");
        if (log && journalMode(db) == "wal")
            startLog(db);
    }
    if (options.exclusive && !options.readOnly) {
        // Takes the lock now and keeps it until the file is closed.
        rc = run(db, "BEGIN EXCLUSIVE");
        if (rc != SQLITE_OK)
            failWith(ErrCannotLock);
        run(db, "COMMIT");
    }
    m_db = db;
    m_path = path;
    m_password = password;
    m_encrypted = encrypted;
    m_options = options;
    transDepth = 0;
    ++m_generation;
}

void Connection::removeReader(RowReader* r) const
{
    std::erase(m_readers, r);
}

void Connection::parkReaders() const
{
    for (RowReader* r : m_readers)
        r->park(false);
}

sqlite3_stmt* StatementCache::take(const QString& sql)
{
    return m_free.take(sql);
}

void StatementCache::give(const QString& sql, sqlite3_stmt* st)
{
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // A handful of texts are run over and over; anything beyond is dropped.
    if (m_free.size() >= 64 || m_free.contains(sql)) {
        sqlite3_finalize(st);
        return;
    }
    m_free.insert(sql, st);
}

void StatementCache::clear()
{
    for (sqlite3_stmt* st : std::as_const(m_free))
        sqlite3_finalize(st);
    m_free.clear();
}

void Connection::close()
{
    if (!m_db)
        return;
    for (RowReader* r : m_readers)
        r->park(true);
    statements.clear();
    if (transDepth > 0 || !sqlite3_get_autocommit(m_db))
        run(m_db, "ROLLBACK");
    transDepth = 0;
    // A closed file is an ordinary one: a copy, a backup or a read-only open
    // never depends on a log beside it.
    if (m_options.writeAheadLog && !m_options.readOnly)
        setJournalMode(m_db, "delete");
    // It was found whole at its open, and only this program wrote it since.
    rememberWholeFile(*this);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    ++m_generation;
    if (m_options.exclusive)
        removeColdJournal(m_path);
}

void Connection::requireLiveTransaction() const
{
    if (transDepth > 0 && sqlite3_get_autocommit(db()))
        fail(ErrEngine, QStringLiteral("la transaction a été annulée après une erreur."));
}

} // namespace vako::dao::detail
