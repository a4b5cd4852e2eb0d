/*
 * Low-level POSIX helpers for the files the program writes: whole-file replacement through a
 * hidden sibling file, exclusive creation with an exact mode, and fsync of a file or a folder.
 * writeFileAtomically takes the mode from modeForReplacing, writes and flushes the sibling,
 * renames it over the target, then flushes the folder so that the rename itself reaches the disk.
 */
#include "platform/files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vako {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Writes everything to `fd`, retrying short writes.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure, so a device that stops taking bytes cannot
        // loop forever.
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

unsigned modeForReplacing(const QString& path)
{
    struct stat st {};
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file type,
    // e.g. a regular file with st_mode 0100644 gives 0644.
    if (::stat(native(path).constData(), &st) == 0)
        return unsigned(st.st_mode & 07777);
    return kNewFileMode;
}

bool createEmptyFile(const QString& path, unsigned mode)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    // The umask may have taken bits away.
    const bool ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(native(path).constData());
    return ok;
}

bool syncFile(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isFile())
        return false;
    const QString folder = fi.absolutePath();
    // The sibling sits in the target's own folder so the rename never crosses file systems, e.g.
    // /d/a.cmp is written through /d/.a.cmp.vako-new.
    const QString tmp = folder + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".vako-new");
    const unsigned mode = modeForReplacing(path);
    ::unlink(native(tmp).constData());
    const int fd = ::open(native(tmp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close runs even after an earlier failure so the descriptor is always released, and its own
    // failure also fails the write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(native(tmp).constData(), native(path).constData()) == 0;
    if (!ok) {
        ::unlink(native(tmp).constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace vako
