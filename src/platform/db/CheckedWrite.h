#pragma once
// Replacing a database file as one step: a new file is written beside the
// target, checked (integrity, application id, row counts), flushed, renamed
// over the target, and the folder flushed. Whatever fails before the rename
// leaves the target as it was and removes the new file. Never renames while
// a journal stands beside either file (it would be replayed into the wrong
// one). The new file keeps the target's permissions (0600 when there is no
// target).

#include "platform/db/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace vako::dao {

// What the new file must hold before it takes the target's place.
struct ExpectedContent {
    int applicationId = 0;
    // Tables (any letter case) and the number of rows each must hold.
    QList<QPair<QString, qint64>> rowCounts;
    // Tables, indexes and triggers of the file; -1: not checked.
    int schemaObjects = -1;
};

// Writes a new database file in place of `target` (which no connection may
// hold open): `fill` gets the new file, open, keyed with `password` (plain
// when empty) and holding no table yet. Throws DaoError: the failure of
// `fill`, ErrDiskFull, ErrEngine when the check fails, ErrCannotLock when the
// file cannot be replaced.
void writeDatabaseFile(const QString& target, const QString& password, const std::function<void(Database&)>& fill,
                       const ExpectedContent& expected);

} // namespace vako::dao
