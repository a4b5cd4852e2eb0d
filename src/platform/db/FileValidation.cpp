#include "platform/db/FileValidation.h"

#include "platform/db/Connection.h"
#include "platform/db/EngineError.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/Statement.h"

#include <QDateTime>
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

// What tells a file changed on disk since the program last closed it.
struct FileIdentity {
    quint64 device = 0, inode = 0;
    qint64 size = -1, mtimeNs = 0, ctimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

QMutex g_wholeMutex;
QHash<QString, FileIdentity> g_wholeFiles;

bool knownWhole(const QString& path)
{
    const FileIdentity now = identityOf(path);
    QMutexLocker lock(&g_wholeMutex);
    const auto it = g_wholeFiles.constFind(path);
    return now.size >= 0 && it != g_wholeFiles.constEnd() && *it == now;
}

bool isWhole(const Connection& c)
{
    if (knownWhole(c.path()))
        return true;
    try {
        return scalar(c, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const DaoError&) {
        return false;
    }
}

} // namespace

void rememberWholeFile(const QString& path)
{
    // A journal beside the file means a write was not finished.
    if (QFile::exists(path + QStringLiteral("-journal")) || QFile::exists(path + QStringLiteral("-wal")))
        return;
    const FileIdentity id = identityOf(path);
    QMutexLocker lock(&g_wholeMutex);
    g_wholeFiles.remove(path);
    // File times move by clock ticks of a few milliseconds: another program
    // writing just after this one could leave the same times. A file written
    // in the last two seconds is checked again at its next open.
    const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    if (id.size < 0 || nowNs - id.mtimeNs < 2000000000LL || nowNs - id.ctimeNs < 2000000000LL)
        return;
    g_wholeFiles.insert(path, id);
}

void refuseForeignOrDamagedFile(const Connection& c)
{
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
