#pragma once
// The steps of a checked replacement, for the layer's own writers (password
// change, creation).

#include "platform/db/CheckedWrite.h"
#include "platform/db/Connection.h"

#include <functional>

namespace vako::dao::detail {

// The name of the new file written beside `target`.
QString besideName(const QString& target, const QString& purpose);

// Creates the empty file at `tmp` with the permissions `target` should keep.
void createBeside(const QString& tmp, const QString& target);

// Checks a written file; throws ErrEngine when it is not whole or not what
// was expected.
void verifyNewFile(const QString& tmp, const QString& password, const ExpectedContent& expected);

// What `c` holds: its application id and the rows of every table.
ExpectedContent contentOf(const Connection& c);

// Flushes `tmp` and renames it over `target` (nothing may hold `target`
// open), then flushes the folder. Refuses (ErrCannotLock) while a journal
// stands beside either file. `tmp` is removed on failure.
void putInPlace(const QString& tmp, const QString& target);

// Makes the empty file at `tmp` a database of the engine (keyed when a
// password is given, holding the engine's own tables).
void initialiseNewFile(const QString& tmp, const QString& password);

// Moves a journal left beside a file about to be created out of the way,
// under its name followed by the date; throws ErrStaleJournal naming it.
void setAsideStaleJournal(const QString& path);

} // namespace vako::dao::detail
