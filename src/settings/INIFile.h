#pragma once
// The settings file: lines "key=value" separated by CR LF, no sections.
// Keys compare without regard to case; the value is the text between the
// first "=" of the line and the next one. Every operation takes the path of
// the file (callers pass ProgramFolders::settingsFile()).

#include <QString>
#include <QStringList>

namespace vako {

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
