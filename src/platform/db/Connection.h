#pragma once
// One open SQLCipher handle with what the layer keeps about it. Shared by a
// Database and its record sets, so that a closed database invalidates them.

#include "platform/db/Sqlite.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace vako::dao::detail {

// Something that reads rows through statements it keeps stepping (a record
// set). Before the connection writes, it is parked: its statements are reset
// so that they hold no lock and see no half-written row; before the
// connection closes, they are finalized.
class RowReader {
public:
    virtual void park(bool finalize) = 0;
protected:
    ~RowReader() = default;
};

// Prepared statements kept for reuse, by SQL text.
class StatementCache {
public:
    ~StatementCache() { clear(); }
    // A statement of that text, reset and unbound, or nullptr.
    sqlite3_stmt* take(const QString& sql);
    // Gives a statement back (resets it and clears its values).
    void give(const QString& sql, sqlite3_stmt* st);
    void clear();
private:
    QHash<QString, sqlite3_stmt*> m_free;
};

struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
    // Commits go to a write-ahead log while the file is open (shared and
    // writable opens only); see Workspace's JournalMode.
    bool writeAheadLog = false;
};

class Connection {
public:
    ~Connection();

    // The handle; throws ErrDatabaseClosed once closed.
    sqlite3* db() const;
    bool isOpen() const { return m_db != nullptr; }

    // Opens `path` (must exist) with `password` (empty: plain file).
    void open(const QString& path, const QString& password, OpenOptions options);
    // Rolls back what is pending and closes the handle. A file this handle
    // kept in write-ahead-log mode goes back to the rollback journal when no
    // other handle holds it.
    void close();

    QString path() const { return m_path; }
    QString password() const { return m_password; }
    bool encrypted() const { return m_encrypted; }
    OpenOptions options() const { return m_options; }

    // Changes whenever something is written through this handle: record sets
    // use it to know that their cached searches are stale.
    quint64 stamp() const;
    void touch() { ++m_generation; }

    // Statements kept for reuse while the handle is open.
    mutable StatementCache statements;

    void addReader(RowReader* r) const { m_readers.push_back(r); }
    void removeReader(RowReader* r) const;
    // Parks every reader before a write (see RowReader).
    void parkReaders() const;

    // Transaction nesting (outermost BEGIN, inner levels are savepoints).
    int transDepth = 0;
    // Fails when a transaction is open here but the engine has already given
    // it up after a failure (disk full...): whatever the caller would write
    // next would land in the file at once, outside the transaction it meant.
    void requireLiveTransaction() const;

    // Stored table and field names by their case-folded form, for the schema
    // version they were read at.
    QHash<QString, QString> storedNames;
    int storedNamesVersion = -1;

    // The one file this handle may attach just now (see AttachPermit).
    QString attachablePath;

    // Statements of the program's dialect already translated (text, kind),
    // for the schema version they were translated at.
    QHash<QString, QPair<QString, int>> translated;
    int translatedVersion = -1;

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_password;
    bool m_encrypted = false;
    OpenOptions m_options;
    quint64 m_generation = 0;
    mutable std::vector<RowReader*> m_readers;
};

} // namespace vako::dao::detail
