#pragma once
// Reading and writing the program's text files: a file is read as UTF-8 when
// it is valid UTF-8, else as Windows-1252 (files written on Windows); it is
// written as UTF-8, atomically (a temporary file renamed over the old one),
// so that a failed write never leaves a damaged file behind.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vako {

// The text of raw file bytes: UTF-8 when valid (a leading byte order mark is
// dropped), else Windows-1252.
QString decodeText(const QByteArray& bytes);

// The decoded text of a file; nothing when the file cannot be opened or read.
std::optional<QString> readTextFile(const QString& path);

// Replaces the file with the text in UTF-8. False when the file cannot be
// written; the old file is then left as it was.
bool writeTextFile(const QString& path, const QString& text);

} // namespace vako
