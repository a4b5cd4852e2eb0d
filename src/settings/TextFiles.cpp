/*
 * Reads the program's text files with bounds and writes them by atomic replacement. readTextFile
 * examines the path with stat, opens it without blocking, checks the descriptor again with fstat,
 * reads at most one byte past the limit, then passes the bytes to decodeText. The FileStamp it
 * keeps comes from the opened descriptor, so a caller comparing it with a later fileStamp compares
 * against the file actually read.
 */
#include "settings/TextFiles.h"

#include "platform/files/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vako {

namespace {

const QByteArray Utf8Bom("\xef\xbb\xbf");
const QByteArray Utf16LeBom("\xff\xfe");
const QByteArray Utf16BeBom("\xfe\xff");
constexpr char16_t Bom = u'\xfeff';

void dropLeadingBoms(QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QChar(Bom))
        ++n;
    text.remove(0, n);
}

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    // Seconds and nanoseconds become one count: tv_sec 10 and tv_nsec 5 give 10000000005.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

TextFileFault faultOfErrno(int error)
{
    // ENOTDIR counts as missing too: a path through a plain file, like "a.txt/b", cannot exist.
    return error == ENOENT || error == ENOTDIR ? TextFileFault::Missing : TextFileFault::Unreadable;
}

// Closes a descriptor when the read ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<QString> decodeText(const QByteArray& raw)
{
    QByteArrayView bytes(raw);
    // A loop, so a UTF-8 mark repeated several times is dropped entirely.
    while (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());

    QString text;
    if (bytes.startsWith(Utf16LeBom) || bytes.startsWith(Utf16BeBom)) {
        QStringDecoder utf16(bytes.startsWith(Utf16LeBom) ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = utf16.decode(bytes);
        // An odd byte count cannot be whole UTF-16 code units, so it is refused even when the
        // decoder reports no error.
        if (utf16.hasError() || bytes.size() % 2 != 0)
            return std::nullopt;
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            // When Windows-1252 is not available to QStringDecoder, Latin-1 still decodes each
            // byte as one character, so this branch always yields text.
            QStringDecoder ansi("Windows-1252");
            text = ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
        }
    }
    dropLeadingBoms(text);
    return text;
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

TextFileContent readTextFile(const QString& path, qint64 maxBytes)
{
    TextFileContent r;
    const QByteArray native = QFile::encodeName(path);

    // Examined before opening: opening a device may itself act.
    struct stat st;
    // stat follows links, so a link to a FIFO is seen as the FIFO and refused before any open.
    if (::stat(native.constData(), &st) != 0) {
        r.fault = faultOfErrno(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.fault = TextFileFault::NotRegular;
        return r;
    }
    // Non-blocking: should the path have become a FIFO since, opening
    // does not wait for a writer; fstat then refuses it.
    Descriptor file{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        r.fault = faultOfErrno(errno);
        return r;
    }
    // Checked again on the descriptor: the path may have been replaced between stat and open, and
    // the stamp must describe the file read.
    if (::fstat(file.fd, &st) != 0) {
        r.fault = TextFileFault::Unreadable;
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.fault = TextFileFault::NotRegular;
        return r;
    }
    if (st.st_size > maxBytes) {
        r.fault = TextFileFault::TooLarge;
        return r;
    }
    r.stamp = stampOf(st);

    // Reads until the end, one byte past the limit at most: a file that
    // grows while it is read stays bounded.
    QByteArray bytes;
    // One byte more than the reported size, so growth past the stat size fills the buffer and is
    // noticed.
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) {
                r.fault = TextFileFault::TooLarge;
                return r;
            }
            // Grows to twice plus 4096, capped at maxBytes + 1: with st_size 100 and maxBytes
            // 1000, 101 bytes filled give min(1001, 4298) = 1001.
            bytes.resize(qMin<qint64>(maxBytes + 1, qint64(got) * 2 + 4096));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.fault = TextFileFault::Unreadable;
            return r;
        }
        if (n == 0)
            break;
        got += n;
    }
    // The loop can stop at end of file with got equal to maxBytes + 1, which the check inside the
    // loop does not see.
    if (got > maxBytes) {
        r.fault = TextFileFault::TooLarge;
        return r;
    }
    bytes.truncate(got);

    std::optional<QString> text = decodeText(bytes);
    if (!text) {
        r.fault = TextFileFault::NotText;
        return r;
    }
    r.text = std::move(*text);
    return r;
}

bool writeTextFile(const QString& path, const QString& text)
{
    return writeFileAtomically(path, text.toUtf8());
}

} // namespace vako
