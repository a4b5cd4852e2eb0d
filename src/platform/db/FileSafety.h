#pragma once
// File-level checks and safe replacement of database files: recognising a
// plain or encrypted file before opening it, flushing a file and its folder,
// and the journals that must not stand beside a file being replaced.

#include "platform/files/AtomicFile.h"

#include <QString>

namespace vako::dao::detail {

enum class FileKind { Plain, Encrypted };

// Kind of an existing database file. Throws ErrFileNotFound when missing,
// ErrNotADatabase when empty, truncated or not a database file.
FileKind inspectDatabaseFile(const QString& path);

// True when the file starts with the header of a plain SQLite file.
bool hasPlainHeader(const QString& path);

// True when the file can be written and its folder can take a journal.
bool canWriteBeside(const QString& path);
bool folderWritable(const QString& folder);

using vako::syncFile;
using vako::syncFolder;

// True when a rollback journal or a write-ahead log stands beside `path`.
bool hasJournal(const QString& path);
// Removes a journal left beside `path` that holds nothing to replay (the
// exclusive locking mode keeps an emptied journal instead of deleting it).
void removeColdJournal(const QString& path);

// Removes a file and whatever journal stands beside it.
void removeWithJournals(const QString& path);

} // namespace vako::dao::detail
