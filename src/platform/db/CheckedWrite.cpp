/*
 * Writes a replacement database file beside the target and swaps it in. The new file is created
 * with the target's permissions, keyed and given the engine tables, filled by the caller with
 * on-disk journaling off, checked against the expected content, flushed, and renamed over the
 * target. Any failure before the rename removes the new file with its journals and rethrows,
 * leaving the target untouched. Journals found beside a file about to be created are moved aside
 * under dated names, and the caller is told which ones moved.
 */
#include "platform/db/CheckedWrite.h"

#include "platform/db/CheckedWriteImpl.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/EngineError.h"
#include "platform/db/FileSafety.h"
#include "platform/db/KeyCache.h"
#include "platform/db/SchemaStore.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vako::dao {

namespace detail {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void incomplete()
{
    fail(ErrEngine, QStringLiteral("la copie du fichier est incomplète."));
}

} // namespace

QString besideName(const QString& target, const QString& purpose)
{
    const QFileInfo fi(target);
    // For /data/club.db with purpose vako-new this gives /data/.club.db.vako-new, a hidden name in
    // the same folder, so the final rename stays within one folder.
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".") + purpose;
}

void createBeside(const QString& tmp, const QString& target)
{
    // A failure to create the file is reported as ErrCannotLock, naming the new file.
    if (!createEmptyFile(tmp, modeForReplacing(target)))
        fail(ErrCannotLock, tmp);
}

ExpectedContent contentOf(const Connection& c)
{
    ExpectedContent content;
    content.applicationId = scalar(c, QStringLiteral("PRAGMA application_id")).toInt();
    // Counts every schema object, so verifyNewFile can compare the schema as well as the rows.
    content.schemaObjects = scalar(c, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt();
    QStringList tables;
    {
        // The statement's scope closes before the count queries run on the same connection.
        Statement st(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (st.step())
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    }
    for (const QString& t : tables)
        content.rowCounts.append({t, scalar(c, QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(t))).toLongLong()});
    return content;
}

void verifyNewFile(const QString& tmp, const QString& password, const ExpectedContent& expected)
{
    // An empty password must give a plain header and a non-empty one must not; any mismatch
    // rejects the copy.
    if (password.isEmpty() != hasPlainHeader(tmp))
        fail(ErrEngine, QStringLiteral("la copie du fichier n'a pas la forme attendue."));
    Connection probe;
    probe.open(tmp, password, OpenOptions{false, true});
    if (scalar(probe, QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
        incomplete();
    if (scalar(probe, QStringLiteral("PRAGMA application_id")).toInt() != expected.applicationId)
        incomplete();
    // A value of -1 skips the schema count; the row counts are still checked.
    if (expected.schemaObjects >= 0
        && scalar(probe, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() != expected.schemaObjects)
        incomplete();
    for (const auto& [table, rows] : expected.rowCounts) {
        // findAnyTable matches the name in any letter case. An empty result means the table is
        // missing, which fails the same way a wrong count does.
        const QString stored = findAnyTable(probe, table);
        if (stored.isEmpty()
            || scalar(probe, QStringLiteral("SELECT count(*) FROM %1").arg(quoteName(stored))).toLongLong() != rows)
            incomplete();
    }
    probe.close();
}

void putInPlace(const QString& tmp, const QString& target)
{
    try {
        removeColdJournal(tmp);
        if (!syncFile(tmp))
            fail(ErrEngine, QStringLiteral("le fichier n'a pas pu être écrit sur le disque."));
        // A journal would be replayed into the wrong file after the rename.
        if (hasJournal(target) || hasJournal(tmp))
            fail(ErrCannotLock, target);
        // A failed rename is reported as ErrCannotLock on the target, and the catch removes the
        // new file.
        if (std::rename(native(tmp).constData(), native(target).constData()) != 0)
            fail(ErrCannotLock, target);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }
    // This sits outside the try because, once renamed, the new file is the target and must not be
    // removed; the folder flush records the rename.
    syncFolder(QFileInfo(target).absolutePath());
}

void setAsideStaleJournal(const QString& path)
{
    QStringList moved;
    // The date has one-second precision, so two set-asides in the same second fall through to the
    // numbered names below.
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QString journal = path + suffix;
        const QFileInfo fi(journal);
        if (!fi.exists() && !fi.isSymLink())
            continue;
        QString aside = journal + QLatin1Char('.') + date;
        // Counts up from 2 past any name already taken, dangling links included: journal.<date>,
        // then journal.<date>-2, then -3.
        for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = journal + QLatin1Char('.') + date + QLatin1Char('-') + QString::number(n);
        if (std::rename(native(journal).constData(), native(aside).constData()) != 0)
            fail(ErrCannotLock, journal);
        moved << QFileInfo(aside).fileName();
    }
    // The folder is flushed so the moves are recorded, and then the throw tells the caller which
    // files were set aside.
    if (!moved.isEmpty()) {
        syncFolder(QFileInfo(path).absolutePath());
        fail(ErrStaleJournal, moved.join(QStringLiteral(", ")));
    }
}

void initialiseNewFile(const QString& tmp, const QString& password)
{
    Connection c;
    c.open(tmp, password, OpenOptions{});
    // The engine tables are created inside a savepoint that is released as one change; the
    // connection then closes, so the fill step opens the file afresh.
    Savepoint sp(c);
    ensureEngineTables(c);
    sp.release();
    c.close();
}

} // namespace detail

using namespace detail;

void writeDatabaseFile(const QString& target, const QString& password, const std::function<void(Database&)>& fill,
                       const ExpectedContent& expected)
{
    const QString full = QFileInfo(target).absoluteFilePath();
    // A file still held open by a connection cannot be replaced.
    if (isHeldOpen(full))
        fail(ErrCannotLock, target);
    if (!folderWritable(QFileInfo(full).absolutePath()))
        fail(ErrCannotLock, target);
    const QString tmp = besideName(full, QStringLiteral("vako-new"));
    // Clears any new file and journals left behind by an earlier failed run.
    removeWithJournals(tmp);
    // Replaced with the password that opened it: the new file takes the
    // salt whose key is kept, and derives no other.
    const SaltForNewFile salt(tmp, password.isEmpty() ? QByteArray() : keptSaltOf(full, password));
    try {
        createBeside(tmp, full);
        initialiseNewFile(tmp, password);
        {
            // This Database owns its own connection to the new file and closes it before the
            // checks run.
            auto impl = std::make_unique<Database::Impl>();
            impl->conn = std::make_shared<Connection>();
            impl->conn->open(tmp, password, OpenOptions{});
            // Nothing to recover in a file that is not in place yet: a crash
            // leaves it to be removed, and it is flushed once complete.
            exec(*impl->conn, QStringLiteral("PRAGMA synchronous = OFF"));
            exec(*impl->conn, QStringLiteral("PRAGMA journal_mode = MEMORY"));
            Database db(std::move(impl));
            // fill may throw; the catch below then removes the half-written file.
            fill(db);
            db.close();
        }
        // Any journal left beside the new file is cleared before the probe opens it.
        removeColdJournal(tmp);
        verifyNewFile(tmp, password, expected);
    } catch (...) {
        removeWithJournals(tmp);
        throw;
    }
    // This sits outside the try because putInPlace removes the new file itself when it fails.
    putInPlace(tmp, full);
}

} // namespace vako::dao
