#pragma once
// Reading and writing the program's text files: a file is read as UTF-8 when
// it is valid UTF-8, else as Windows-1252 (files written on Windows), or as
// UTF-16 when it starts with a UTF-16 byte order mark; it is written as UTF-8
// without a byte order mark, atomically (a temporary file renamed over the
// old one), so that a failed write never leaves a damaged file behind.
//
// Only regular files of a bounded size are read: a FIFO, a device or a link
// to one would block the program or never end.

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace vako {

// What identifies one state of a file on disk: a rewrite changes the inode
// (a file renamed over) or the modification time and size (a file written
// in place).
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;   // since the epoch

    bool operator==(const FileStamp&) const = default;
};

// Why a file gave no text.
enum class TextFileFault {
    None,
    Missing,      // no such file
    NotRegular,   // a folder, a FIFO, a device (or a link to one)
    TooLarge,     // more bytes than the caller accepts
    Unreadable,   // no permission, read error
    NotText,      // a UTF-16 byte order mark over bytes that are not UTF-16
};

struct TextFileContent {
    TextFileFault fault = TextFileFault::None;
    QString text;
    FileStamp stamp;   // of the file read
    bool ok() const { return fault == TextFileFault::None; }
};

// The text of raw file bytes, every leading byte order mark dropped: UTF-16
// after a UTF-16 mark, else UTF-8 when valid, else Windows-1252. Nothing when
// bytes marked as UTF-16 are not UTF-16.
std::optional<QString> decodeText(const QByteArray& bytes);

// The stamp of the file the path leads to; nothing when it does not exist or
// cannot be examined.
std::optional<FileStamp> fileStamp(const QString& path);

// The decoded text of a regular file of at most `maxBytes` bytes. The path is
// examined before it is opened and the file never blocks the read (a FIFO is
// refused without waiting for a writer).
TextFileContent readTextFile(const QString& path, qint64 maxBytes);

// Replaces the file with the text in UTF-8. False when the file cannot be
// written; the old file is then left as it was.
bool writeTextFile(const QString& path, const QString& text);

} // namespace vako
