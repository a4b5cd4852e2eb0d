#include "platform/db/Connection.h"

#include "platform/db/Authorizer.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/FileValidation.h"
#include "platform/db/SqlFunctions.h"

#include <QFile>
#include <QFileInfo>

namespace vako::dao::detail {

namespace {

// Key derivation rounds of every encrypted file of the program.
constexpr int kKdfIter = 256000;

int run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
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
    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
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
    if (encrypted) {
        const QByteArray key = password.toUtf8();
        sqlite3_key(db, key.constData(), key.size());
        run(db, QByteArray("PRAGMA kdf_iter = ").append(QByteArray::number(kKdfIter)).constData());
    }
    sqlite3_busy_timeout(db, 1000);
    run(db, "PRAGMA temp_store = MEMORY");
    if (options.exclusive)
        run(db, "PRAGMA locking_mode = EXCLUSIVE");

    // A wrong key is only noticed at the first read.
    rc = run(db, "SELECT count(*) FROM sqlite_master");
    if (rc != SQLITE_OK) {
        const int primary = sqlite3_extended_errcode(db) & 0xff;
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
    // A file shorter than its pages is damaged.
    {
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
        run(db, "PRAGMA journal_mode = DELETE");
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

void Connection::close()
{
    if (!m_db)
        return;
    if (transDepth > 0 || !sqlite3_get_autocommit(m_db))
        run(m_db, "ROLLBACK");
    transDepth = 0;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    ++m_generation;
    if (m_options.exclusive)
        removeColdJournal(m_path);
}

} // namespace vako::dao::detail
