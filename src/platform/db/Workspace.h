#pragma once
// The engine's default workspace: creates and opens database files.

#include "platform/db/Database.h"

#include <QString>
#include <memory>
#include <vector>

namespace vako::dao {

namespace detail {
class Connection;
}

// How the files a workspace opens for writing keep a commit safe.
enum class JournalMode {
    // A rollback journal: the file alone is the database, at any time. A
    // commit flushes the disk three times.
    Rollback,
    // For files kept open through a session (a competition): while the file
    // is open, commits go to a write-ahead log beside it, one flush of the
    // disk each. The file goes back to the rollback journal when its last
    // connection closes, so that a closed file is an ordinary one for copies,
    // backups and read-only opens. Exclusive and read-only opens keep the
    // rollback journal.
    WriteAheadLog,
};

class Workspace {
public:
    // A workspace of its own: close() closes only the databases opened
    // through it, never those of another workspace.
    explicit Workspace(JournalMode journal = JournalMode::Rollback);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The process-wide default workspace.
    static Workspace& defaultWorkspace();

    // Creates a new database file. `connect` is the locale text, optionally
    // followed by ";pwd=" and the password; a file with a password is always
    // encrypted, a file without one is a plain SQLite file. The file must not
    // exist (ErrDatabaseExists); its folder must exist (ErrInvalidPath) and
    // take new files (ErrCannotLock). A journal left there by an earlier file
    // of that name is moved aside under its name and the date, never deleted,
    // and nothing is created (ErrStaleJournal: the message names it).
    // The file is readable by its owner only.
    std::unique_ptr<Database> createDatabase(const QString& path, const QString& connect,
                                             int options = dbEncrypt);

    // Opens an existing file. `connect` is empty or ";pwd=" and the password.
    // Throws ErrWrongPassword (3031) when the password is missing or wrong,
    // ErrCannotLock (3050) when the file cannot be locked or written,
    // ErrNotADatabase (3343) for an empty, truncated or foreign file,
    // ErrFileNotFound (3024) when it does not exist. A file without password
    // opens whatever password the text gives.
    std::unique_ptr<Database> openDatabase(const QString& path, bool exclusive = false,
                                           bool readOnly = false, const QString& connect = QString());

    // Closes every database still open through this workspace.
    void close();

    // Closes every connection of the process to the file `path`, whatever
    // workspace opened it (a file about to be replaced).
    static void closeFile(const QString& path);

    // Drops the keys derived from `password` and kept for the run: the next
    // open with it derives its key again.
    static void forgetPassword(const QString& password);

    // The password carried by a connect text (the text after ";pwd=").
    static QString passwordOf(const QString& connect);

private:
    std::unique_ptr<Database> wrap(std::shared_ptr<detail::Connection> conn);
    std::vector<std::weak_ptr<detail::Connection>> m_connections;
    JournalMode m_journal;
};

} // namespace vako::dao
