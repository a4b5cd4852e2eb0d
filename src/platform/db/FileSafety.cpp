#include "platform/db/FileSafety.h"

#include "platform/db/EngineError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vako::dao::detail {

namespace {

const char kPlainHeader[] = "SQLite format 3"; // followed by a 0 byte
// Every file the engine writes is a whole number of pages; SQLCipher pages
// are 1024 bytes.
constexpr qint64 kCipherPage = 1024;

QByteArray head(const QString& path, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(n);
}

quint32 be32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
           | quint32(quint8(b[at + 3]));
}

bool isJournalEmpty(const QString& journal)
{
    // A journal is replayed only when its header starts with the journal
    // magic number; an emptied (zeroed or empty) one is cold.
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const QByteArray h = head(journal, 8);
    return h.size() < 8 || std::memcmp(h.constData(), magic, 8) != 0;
}

} // namespace

bool hasPlainHeader(const QString& path)
{
    const QByteArray h = head(path, 16);
    return h.size() == 16 && std::memcmp(h.constData(), kPlainHeader, 16) == 0;
}

FileKind inspectDatabaseFile(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        fail(ErrFileNotFound, path);
    if (!fi.isFile())
        fail(ErrNotADatabase, path);
    const qint64 size = fi.size();
    if (size < 512)
        fail(ErrNotADatabase, path);
    const QByteArray h = head(path, 100);
    if (h.size() == 100 && std::memcmp(h.constData(), kPlainHeader, 16) == 0) {
        quint32 pageSize = (quint32(quint8(h[16])) << 8) | quint32(quint8(h[17]));
        if (pageSize == 1)
            pageSize = 65536;
        if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0)
            fail(ErrNotADatabase, path);
        // The page count of the header is valid when its "valid for" number
        // equals the change counter. A journal beside the file may hold the
        // pages of a write a crash cut short: the engine puts them back when
        // it opens the file, and the open checks the count again afterwards.
        const quint32 pages = be32(h, 28);
        if (!hasJournal(path) && pages != 0 && be32(h, 92) == be32(h, 24) && qint64(pages) * pageSize > size)
            fail(ErrNotADatabase, path);
        return FileKind::Plain;
    }
    if (size % kCipherPage != 0)
        fail(ErrNotADatabase, path);
    return FileKind::Encrypted;
}

bool folderWritable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool canWriteBeside(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0
           && folderWritable(QFileInfo(path).absolutePath());
}

bool hasJournal(const QString& path)
{
    return QFileInfo::exists(path + QStringLiteral("-journal")) || QFileInfo::exists(path + QStringLiteral("-wal"));
}

void removeColdJournal(const QString& path)
{
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && isJournalEmpty(journal))
        QFile::remove(journal);
}

void removeWithJournals(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

} // namespace vako::dao::detail
