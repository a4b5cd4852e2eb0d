/*
 * Any table not in the Def_Tables list for COMPETITION rejects the file, with names compared
 * without regard to case. A file with no table passes. Otherwise at least one of Judokas, Clubs or
 * Ceintures must be present.
 */
#include "competition/db/CompetitionFileCheck.h"

#include "common/Def_Champ.h"

namespace vako {

bool tablesOfACompetition(const dao::Database& base)
{
    const QStringList known = Def_Tables(QStringLiteral("COMPETITION"));
    const QStringList tables = base.tableNames();
    for (const QString& table : tables)
        if (!known.contains(table, Qt::CaseInsensitive))
            return false;
    if (tables.isEmpty())
        return true;
    for (const char* core : {"Judokas", "Clubs", "Ceintures"})
        if (tables.contains(QLatin1String(core), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace vako
