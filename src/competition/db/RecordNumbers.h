#pragma once
// Record numbers of the competition tables: the highest identifier plus 1,
// 1 for an empty table; past 32767 none is left (the engine's error).

#include "platform/db/Database.h"

#include <QString>

namespace vako {

qint16 nextId(dao::Database& db, const QString& table, const QString& field);

} // namespace vako
