/*
 * Reads every table once, in TAB_ID order, and keeps those that pass all three filters of
 * ChoixFeuilles. An empty set or an unset sex lets every table through on that point. With no
 * categories chosen and no sex, every table comes back.
 */
#include "competition/pools/ToutesLesFeuilles.h"

#include "common/FieldText.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace vako {

// Each row is tested filter by filter, and the first filter that fails skips the row. Example:
// with categoriesAge {3} and sexe false, a table of age 3 with TAB_Sexe true is left out.
QList<qint16> tableauxAImprimer(dao::Database& db, const ChoixFeuilles& choix)
{
    QList<qint16> tableaux;
    auto rs = db.openRecordset(QStringLiteral("SELECT TAB_ID, TAB_Cata, TAB_Sexe, TAB_Catp FROM Tableaux ORDER BY TAB_ID"));
    for (; !rs->eof(); rs->moveNext()) {
        if (!choix.categoriesAge.isEmpty() && !choix.categoriesAge.contains(fieldInt(*rs, QStringLiteral("TAB_Cata"))))
            continue;
        // TAB_Sexe is read as a bool and must equal the chosen sex exactly.
        if (choix.sexe && rs->value(QStringLiteral("TAB_Sexe")).toBool() != *choix.sexe)
            continue;
        if (!choix.categoriesPoids.isEmpty()
            && !choix.categoriesPoids.contains(fieldInt(*rs, QStringLiteral("TAB_Catp"))))
            continue;
        tableaux << qint16(fieldInt(*rs, QStringLiteral("TAB_ID")));
    }
    return tableaux;
}

} // namespace vako
