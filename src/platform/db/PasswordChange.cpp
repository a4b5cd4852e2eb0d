// Password change: the file is exported into a new file keyed with the new
// password (or plain), which then replaces it through the checked steps of
// CheckedWriteImpl.h.
#include "platform/db/Authorizer.h"
#include "platform/db/CheckedWriteImpl.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/KeyCache.h"
#include "platform/db/Statement.h"

#include <QFileInfo>

namespace vako::dao::detail {

namespace {

// Copies everything of `c` into the empty file `tmp`, keyed for `newPassword`.
void exportInto(Connection& c, const QString& tmp, const QString& newPassword)
{
    const int appId = scalar(c, QStringLiteral("PRAGMA application_id")).toInt();
    const int userVersion = scalar(c, QStringLiteral("PRAGMA user_version")).toInt();
    // A fresh salt and its key, kept for the reopen that follows.
    QByteArray key = newPassword.isEmpty() ? QByteArray() : rawKeyForNewFile(newPassword);
    AttachPermit permit(c, tmp);
    try {
        exec(c, QStringLiteral("ATTACH DATABASE ? AS vako_new KEY ?"),
             {tmp, key.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(key)});
    } catch (...) {
        key.fill('\0');
        throw;
    }
    key.fill('\0');
    try {
        exec(c, QStringLiteral("PRAGMA vako_new.locking_mode = NORMAL"));
        exec(c, QStringLiteral("PRAGMA vako_new.journal_mode = DELETE"));
        scalar(c, QStringLiteral("SELECT sqlcipher_export('vako_new')"));
        exec(c, QStringLiteral("PRAGMA vako_new.application_id = %1").arg(appId));
        exec(c, QStringLiteral("PRAGMA vako_new.user_version = %1").arg(userVersion));
    } catch (...) {
        sqlite3_exec(c.db(), "DETACH DATABASE vako_new", nullptr, nullptr, nullptr);
        throw;
    }
    exec(c, QStringLiteral("DETACH DATABASE vako_new"));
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
    const QString tmp = besideName(path, QStringLiteral("vako-rekey"));
    removeWithJournals(tmp);
    const ExpectedContent expected = contentOf(c);
    try {
        // The new file keeps the permissions of the old one.
        createBeside(tmp, path);
        exportInto(c, tmp, newPassword);
        removeColdJournal(tmp);
        verifyNewFile(tmp, newPassword, expected);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }

    const OpenOptions options = c.options();
    const QString oldKey = c.password();
    c.close();
    try {
        putInPlace(tmp, path);
    } catch (...) {
        c.open(path, oldKey, options);
        throw;
    }
    c.open(path, newPassword, options);
}

} // namespace vako::dao::detail
