#include "platform/db/Workspace.h"

#include "platform/db/DatabaseImpl.h"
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

std::vector<std::weak_ptr<Connection>>& openConnections()
{
    static std::vector<std::weak_ptr<Connection>> list;
    return list;
}

std::unique_ptr<Database> wrap(std::shared_ptr<Connection> conn)
{
    registerConnection(conn);
    auto impl = std::make_unique<Database::Impl>();
    impl->conn = std::move(conn);
    return std::make_unique<Database>(std::move(impl));
}

// Creates the file at `tmp`: keyed when a password is given, holding the
// engine's own tables so that it is a complete, non-empty database.
void writeNewFile(const QString& tmp, const QString& password)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(tmp).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        fail(ErrCannotLock, tmp);
    }
    sqlite3_close(db);
    Connection c;
    c.open(tmp, password, OpenOptions{});
    Savepoint sp(c);
    ensureEngineTables(c);
    sp.release();
    c.close();
}

} // namespace

void detail::registerConnection(const std::shared_ptr<Connection>& conn)
{
    auto& list = openConnections();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    list.push_back(conn);
}

Workspace& Workspace::defaultWorkspace()
{
    static Workspace ws;
    return ws;
}

QString Workspace::passwordOf(const QString& connect)
{
    static const QString key = QStringLiteral(";pwd=");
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
    if (fi.exists() || fi.isSymLink())
        fail(ErrDatabaseExists, path);
    const QString folder = fi.absolutePath();
    if (!QFileInfo(folder).isDir())
        fail(ErrInvalidPath, folder);
    if (!folderWritable(folder))
        fail(ErrCannotLock, path);

    // Built beside its final name and renamed into place once complete.
    const QString tmp = folder + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".vako-new");
    removeWithJournals(tmp);
    try {
        writeNewFile(tmp, password);
        if (password.isEmpty() != hasPlainHeader(tmp))
            fail(ErrEngine, QStringLiteral("le fichier créé n'a pas la forme attendue."));
        syncFile(tmp);
        if (QFileInfo::exists(path))
            fail(ErrDatabaseExists, path);
        if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0)
            fail(ErrCannotLock, path);
        syncFolder(folder);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }
    return openDatabase(path, false, false, password.isEmpty() ? QString() : QStringLiteral(";pwd=") + password);
}

std::unique_ptr<Database> Workspace::openDatabase(const QString& path, bool exclusive, bool readOnly,
                                                  const QString& connect)
{
    const FileKind kind = inspectDatabaseFile(path);
    QString password = passwordOf(connect);
    if (kind == FileKind::Plain)
        password.clear(); // a file without password opens whatever the text says
    else if (password.isEmpty())
        fail(ErrWrongPassword);
    if (!readOnly && !canWriteBeside(path))
        fail(ErrCannotLock, path);
    auto conn = std::make_shared<Connection>();
    conn->open(QFileInfo(path).absoluteFilePath(), password, OpenOptions{exclusive, readOnly});
    return wrap(std::move(conn));
}

void Workspace::close()
{
    for (const auto& w : openConnections())
        if (auto c = w.lock())
            c->close();
    openConnections().clear();
}

} // namespace vako::dao
