#pragma once
// Runs one change statement (UPDATE or DELETE) for the database class
// operations that answer whether a row was changed.

#include "platform/db/Database.h"
#include "platform/db/DaoError.h"

#include <QString>
#include <QVariantList>

namespace vako {

// True when the statement changed at least one row; an engine failure is
// answered false.
inline bool changesRows(dao::Database& db, const QString& sql, const QVariantList& params)
{
    try {
        return db.execute(sql, params) > 0;
    } catch (const dao::DaoError&) {
        return false;
    }
}

} // namespace vako
