#pragma once
// Runs one change statement (UPDATE or DELETE) for the database class
// operations that answer whether a row was changed.

#include "common/EngineErrors.h"
#include "platform/db/Database.h"
#include "platform/db/DaoError.h"

#include <QString>
#include <QVariantList>

namespace vako {

// True when the statement changed at least one row; an engine failure is
// reported and answered false.
inline bool changesRows(Dialogs& ui, dao::Database& db, const QString& sql, const QVariantList& params)
{
    try {
        return db.execute(sql, params) > 0;
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
}

} // namespace vako
