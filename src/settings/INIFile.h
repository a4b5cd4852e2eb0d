#pragma once
// The settings file: lines "key=value" separated by CR LF, no sections.
// Keys compare without regard to case; the value is the text after the first
// "=" of the line. Every operation takes the path of the file (callers pass
// ProgramFolders::settingsFile()).
//
// The parsed file is kept in memory and read again only when the file
// changed on disk, so that reading many keys costs one read of the file.
// Only a regular file of at most MaxSettingsFileBytes is read: anything else
// reads as holding no key and is never written over.

#include <QString>
#include <QStringList>

namespace vako {

inline constexpr qint64 MaxSettingsFileBytes = 64 * 1024 * 1024;

// Value of the first line whose key matches; empty text when the file does
// not exist, cannot be read, or holds no such key.
QString Lire_INI(const QString& key, const QString& path);

// Replaces the value of every line holding the key (each keeps its key as
// stored), or appends "key=value"; rewrites the whole file. False when the
// file cannot be read or written (it is then left as it was), or when the key
// or value would break the line format (a line break, or "=" in the key).
bool Ecrire_INI(const QString& key, const QString& value, const QString& path);

// Removes every line whose key contains the text, without regard to case,
// and rewrites the file (a missing file is created empty). False on failure.
bool Supprimer_INI(const QString& text, const QString& path);

// The keys of the file as stored, in order; empty when the file does not
// exist or cannot be read.
QStringList iniKeys(const QString& path);

} // namespace vako
