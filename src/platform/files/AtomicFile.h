#pragma once
// Writing a whole file so that a failure never leaves a damaged one behind:
// the bytes go to a new file beside the target, which is flushed and renamed
// over it, then the folder is flushed. A replaced file keeps its permissions;
// a new file is readable by its owner only (0600).

#include <QByteArray>
#include <QString>

namespace vako {

// Replaces (or creates) `path` with `bytes`. False when anything fails; the
// old file is then left as it was and nothing is left beside it.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Permissions of the program's new files.
constexpr unsigned kNewFileMode = 0600;

// The permission bits a file written at `path` should get: those of the file
// there, or kNewFileMode when there is none.
unsigned modeForReplacing(const QString& path);

// Creates `path` empty with exactly `mode` (whatever the umask). False when
// it exists already or cannot be created.
bool createEmptyFile(const QString& path, unsigned mode);

// Flushes a file, or a folder's entries, to the disk. False on failure.
bool syncFile(const QString& path);
bool syncFolder(const QString& folder);

} // namespace vako
