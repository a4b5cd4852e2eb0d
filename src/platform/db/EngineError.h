#pragma once
// French texts of the engine errors and the mapping of SQLite failures to
// the numbers of DaoError.h.

#include "platform/db/DaoError.h"
#include "platform/db/Sqlite.h"

#include <QString>

namespace vako::dao::detail {

// The French text of an error; `arg` names the object concerned when given.
QString errorText(int number, const QString& arg = QString());

[[noreturn]] void fail(int number, const QString& arg = QString());

// Throws the DaoError matching the failure `rc` of `db`. `readOnly` tells a
// refused write on a read-only open (3027) from a file that cannot be
// written (3050); `sql` is quoted in syntax errors.
[[noreturn]] void failSqlite(sqlite3* db, int rc, bool readOnly, const QString& sql = QString());

} // namespace vako::dao::detail
