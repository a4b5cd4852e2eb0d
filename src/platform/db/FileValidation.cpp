#include "platform/db/FileValidation.h"

#include "platform/db/Connection.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

namespace vako::dao::detail {

namespace {

QString textAt(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

// Every trigger must be one of the layer's check triggers, word for word as
// the layer would write it for its table; views and virtual tables the
// layer never makes.
bool holdsForeignObjects(const Connection& c)
{
    QHash<QString, QHash<QString, QString>> expected;
    Statement st(c, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"));
    while (st.step()) {
        const QString type = textAt(st.get(), 0);
        const QString sql = textAt(st.get(), 3);
        if (type == QLatin1String("view"))
            return true;
        if (type == QLatin1String("table") && sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return true;
        if (type == QLatin1String("trigger")) {
            const QString table = textAt(st.get(), 2);
            if (!expected.contains(table))
                expected.insert(table, checkTriggers(c, table));
            if (expected.value(table).value(textAt(st.get(), 1)) != sql)
                return true;
        }
    }
    return false;
}

// What tells that a file changed on disk since the program last closed it.
// File times move by clock ticks of a few milliseconds, so another program
// writing just after this one could leave the same times and size: the
// first page tells it too, since every commit of a rollback journal rewrites
// it (the change counter of a plain file; the page encrypted again with a
// fresh random IV in an encrypted one).
struct FileIdentity {
    quint64 device = 0, inode = 0;
    qint64 size = -1, mtimeNs = 0, ctimeNs = 0;
    QByteArray firstPage;
    bool operator==(const FileIdentity&) const = default;
};

constexpr int kFirstPage = 1024; // the smallest page, SQLCipher's

// Read through the handle's own file: closing another descriptor of the file
// would drop the locks every handle of the process holds on it.
QByteArray firstPageOf(sqlite3* db)
{
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return {};
    sqlite3_int64 size = 0;
    if (f->pMethods->xFileSize(f, &size) != SQLITE_OK)
        return {};
    QByteArray page(int(qMin<sqlite3_int64>(size, kFirstPage)), '\0');
    if (!page.isEmpty() && f->pMethods->xRead(f, page.data(), int(page.size()), 0) != SQLITE_OK)
        return {};
    return page;
}

FileIdentity identityOf(const Connection& c)
{
    struct stat st {};
    if (::stat(QFile::encodeName(c.path()).constData(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec, firstPageOf(c.db())};
}

QMutex g_soundMutex;
QHash<QString, FileIdentity> g_soundFiles;

// True when the file is as the program left it after it had found it whole
// and free of foreign objects: the checks proved it then.
bool knownSound(const Connection& c)
{
    // A journal or log beside the file holds changes its identity misses.
    if (hasJournal(c.path()))
        return false;
    const FileIdentity now = identityOf(c);
    QMutexLocker lock(&g_soundMutex);
    const auto it = g_soundFiles.constFind(c.path());
    return now.size >= 0 && it != g_soundFiles.constEnd() && *it == now;
}

bool isWhole(const Connection& c)
{
    try {
        return scalar(c, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const DaoError&) {
        return false;
    }
}

} // namespace

void rememberWholeFile(const Connection& c)
{
    const QString path = c.path();
    QMutexLocker lock(&g_soundMutex);
    g_soundFiles.remove(path);
    // A journal beside the file means a write was not finished.
    if (hasJournal(path))
        return;
    const FileIdentity id = identityOf(c);
    if (id.size >= 0)
        g_soundFiles.insert(path, id);
}

void refuseForeignOrDamagedFile(const Connection& c)
{
    // Nothing changed since the program closed the file it had checked.
    if (knownSound(c))
        return;
    bool foreign = false;
    try {
        foreign = holdsForeignObjects(c);
    } catch (const DaoError&) {
        foreign = false; // an unreadable schema is a damage, told below
    }
    if (foreign)
        throw DaoError(ErrNotADatabase,
                       QStringLiteral("Format de base de données non reconnu '%1' : le fichier contient des "
                                      "déclencheurs, des vues ou des tables virtuelles que le programme n'a pas créés.")
                           .arg(c.path()));
    if (!isWhole(c))
        throw DaoError(ErrNotADatabase,
                       QStringLiteral("Le fichier '%1' est endommagé : il ne peut pas être ouvert.").arg(c.path()));
}

} // namespace vako::dao::detail
