/*
 * Creates and opens database files and keeps track of their connections. Each Database handed out
 * wraps a shared Connection. Weak pointers to it go into the workspace's own list, which close()
 * walks, and into one list for the whole process, which closeFile() and isHeldOpen() search by
 * file path. A new file is built under a temporary name beside its target, renamed into place once
 * complete, and then opened through openDatabase.
 */
#include "platform/db/Workspace.h"

#include "platform/db/CheckedWriteImpl.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/KeyCache.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <vector>

namespace vako::dao {

using namespace detail;

namespace {

// Every connection of the process, whatever workspace opened it.
std::vector<std::weak_ptr<Connection>>& allConnections()
{
    // The pointers are weak, so the list never keeps a connection alive; expired entries are
    // pruned only in wrap().
    static std::vector<std::weak_ptr<Connection>> list;
    return list;
}

void dropExpired(std::vector<std::weak_ptr<Connection>>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

QString samePathKey(const QString& path)
{
    // The canonical path resolves links and ".." so that two spellings of one file compare equal.
    // It is empty for a file that does not exist, in which case the absolute path is used.
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

template <class F>
void forEachOpenOn(const QString& path, F f)
{
    const QString key = samePathKey(path);
    // Only live connections that are still open count; closed ones left in the list are skipped.
    for (const auto& w : allConnections())
        if (auto c = w.lock())
            if (c->isOpen() && samePathKey(c->path()) == key)
                f(*c);
}

} // namespace

bool detail::isHeldOpen(const QString& path)
{
    bool held = false;
    forEachOpenOn(path, [&](Connection&) { held = true; });
    return held;
}

Workspace::Workspace(JournalMode journal) : m_journal(journal) {}
Workspace::~Workspace() = default;

std::unique_ptr<Database> Workspace::wrap(std::shared_ptr<Connection> conn)
{
    // Both lists are pruned of expired entries before the new connection is added.
    dropExpired(m_connections);
    dropExpired(allConnections());
    m_connections.push_back(conn);
    allConnections().push_back(conn);
    auto impl = std::make_unique<Database::Impl>();
    impl->conn = std::move(conn);
    return std::make_unique<Database>(std::move(impl));
}

Workspace& Workspace::defaultWorkspace()
{
    static Workspace ws;
    return ws;
}

QString Workspace::passwordOf(const QString& connect)
{
    static const QString key = QStringLiteral(";pwd=");
    // Everything after the first ";pwd=" is the password, semicolons included: "fr;PWD=a;b" gives
    // "a;b". A text with no password gives the empty text, meaning none.
    int at = connect.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return connect.mid(at + key.size());
    if (connect.startsWith(QStringLiteral("pwd="), Qt::CaseInsensitive))
        return connect.mid(4);
    return QString();
}

std::unique_ptr<Database> Workspace::createDatabase(const QString& path, const QString& connect, int options)
{
    Q_UNUSED(options); // a password always encrypts the file
    const QString password = passwordOf(connect);
    const QFileInfo fi(path);
    // isSymLink() also catches a dangling link, for which exists() is false.
    if (fi.exists() || fi.isSymLink())
        fail(ErrDatabaseExists, path);
    const QString folder = fi.absolutePath();
    if (!QFileInfo(folder).isDir())
        fail(ErrInvalidPath, folder);
    if (!folderWritable(folder))
        fail(ErrCannotLock, path);

    setAsideStaleJournal(path);

    // Built beside its final name and renamed into place once complete.
    const QString tmp = besideName(fi.absoluteFilePath(), QStringLiteral("vako-new"));
    // A temporary file left over from an earlier attempt is removed first.
    removeWithJournals(tmp);
    try {
        createBeside(tmp, path);
        initialiseNewFile(tmp, password);
        // The new file must have a plain header exactly when it has no password.
        if (password.isEmpty() != hasPlainHeader(tmp))
            fail(ErrEngine, QStringLiteral("le fichier créé n'a pas la forme attendue."));
        // Checked again after building, in case a file appeared at the path meanwhile; the catch
        // below then removes the temporary file.
        if (QFileInfo::exists(path))
            fail(ErrDatabaseExists, path);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }
    putInPlace(tmp, fi.absoluteFilePath());
    // The file is opened again with the normal checks, its password passed back in connect form.
    return openDatabase(path, false, false, password.isEmpty() ? QString() : QStringLiteral(";pwd=") + password);
}

std::unique_ptr<Database> Workspace::openDatabase(const QString& path, bool exclusive, bool readOnly,
                                                  const QString& connect)
{
    const FileKind kind = inspectDatabaseFile(path);
    QString password = passwordOf(connect);
    // The file's own kind decides whether a password is needed.
    if (kind == FileKind::Plain)
        password.clear(); // a file without password opens whatever the text says
    else if (password.isEmpty())
        fail(ErrWrongPassword);
    // Writable opens must pass canWriteBeside() first; read-only opens skip that check.
    if (!readOnly && !canWriteBeside(path))
        fail(ErrCannotLock, path);
    auto conn = std::make_shared<Connection>();
    // The absolute path is kept, which samePathKey() later compares. The write-ahead log is asked
    // for only when this workspace was built with it.
    conn->open(QFileInfo(path).absoluteFilePath(), password,
               OpenOptions{exclusive, readOnly, m_journal == JournalMode::WriteAheadLog});
    return wrap(std::move(conn));
}

void Workspace::close()
{
    for (const auto& w : m_connections)
        if (auto c = w.lock())
            c->close();
    // Only this workspace's list is cleared; the process-wide list drops its expired entries at
    // the next wrap().
    m_connections.clear();
}

void Workspace::closeFile(const QString& path)
{
    // Reaches connections opened through any workspace.
    forEachOpenOn(path, [](Connection& c) { c.close(); });
}

void Workspace::forgetPassword(const QString& password)
{
    forgetKeys(password);
}

} // namespace vako::dao
