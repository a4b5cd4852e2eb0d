// Password change: the file is exported into a new file keyed with the new
// password (or plain), checked, flushed and renamed over the old one.
#include "platform/db/Authorizer.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/Statement.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vako::dao::detail {

namespace {

constexpr int kKdfIter = 256000;

void run(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Opens the copy with its key and checks that it is whole.
void verifyCopy(const QString& tmp, const QString& password, int tables)
{
    Connection probe;
    probe.open(tmp, password, OpenOptions{false, true});
    const QString check = scalar(probe, QStringLiteral("PRAGMA quick_check")).toString();
    const int copied = scalar(probe, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    probe.close();
    if (check != QLatin1String("ok") || copied != tables)
        fail(ErrEngine, QStringLiteral("la copie du fichier est incomplète."));
}

} // namespace

void changePassword(Connection& c, const QString& oldPassword, const QString& newPassword)
{
    sqlite3* db = c.db();
    if (c.options().readOnly)
        fail(ErrReadOnly);
    if (c.transDepth > 0 || !sqlite3_get_autocommit(db))
        fail(ErrInvalidOperation, QStringLiteral("Une transaction est en cours."));
    if (oldPassword != c.password())
        fail(ErrWrongPassword);

    const QString path = c.path();
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    const QString tmp = folder + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".vako-rekey");
    removeWithJournals(tmp);

    const int appId = scalar(c, QStringLiteral("PRAGMA application_id")).toInt();
    const int userVersion = scalar(c, QStringLiteral("PRAGMA user_version")).toInt();
    const int tables = scalar(c, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    try {
        // The handle may not create files: the copy starts as an empty file.
        {
            QFile empty(tmp);
            if (!empty.open(QIODevice::WriteOnly))
                fail(ErrCannotLock, tmp);
        }
        AttachPermit permit(c, tmp);
        exec(c, QStringLiteral("ATTACH DATABASE ? AS vako_new KEY ?"), {tmp, newPassword.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(newPassword.toUtf8())});
        try {
            if (!newPassword.isEmpty())
                exec(c, QStringLiteral("PRAGMA vako_new.kdf_iter = %1").arg(kKdfIter));
            exec(c, QStringLiteral("PRAGMA vako_new.locking_mode = NORMAL"));
            exec(c, QStringLiteral("PRAGMA vako_new.journal_mode = DELETE"));
            scalar(c, QStringLiteral("SELECT sqlcipher_export('vako_new')"));
            exec(c, QStringLiteral("PRAGMA vako_new.application_id = %1").arg(appId));
            exec(c, QStringLiteral("PRAGMA vako_new.user_version = %1").arg(userVersion));
        } catch (...) {
            run(db, "DETACH DATABASE vako_new");
            throw;
        }
        exec(c, QStringLiteral("DETACH DATABASE vako_new"));
        removeColdJournal(tmp);
        if (newPassword.isEmpty() != hasPlainHeader(tmp))
            fail(ErrEngine, QStringLiteral("la copie du fichier n'a pas la forme attendue."));
        verifyCopy(tmp, newPassword, tables);
        syncFile(tmp);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }

    const OpenOptions options = c.options();
    const QString oldKey = c.password();
    c.close();
    if (hasJournal(path) || hasJournal(tmp)) {
        // A journal would be replayed into the wrong file after the rename.
        removeWithJournals(tmp);
        c.open(path, oldKey, options);
        fail(ErrCannotLock, path);
    }
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        removeWithJournals(tmp);
        c.open(path, oldKey, options);
        fail(ErrCannotLock, path);
    }
    syncFolder(folder);
    c.open(path, newPassword, options);
}

} // namespace vako::dao::detail
