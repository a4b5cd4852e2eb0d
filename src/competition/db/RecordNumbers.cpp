#include "competition/db/RecordNumbers.h"

#include "platform/db/DaoError.h"
#include "platform/db/Recordset.h"

namespace vako {

qint16 nextId(dao::Database& db, const QString& table, const QString& field)
{
    // Names come from the program itself, never from the user.
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX(%1) AS m FROM %2").arg(field, table));
    const QVariant highest = rs->value(0);
    rs->close();
    if (highest.isNull())
        return 1;
    // Record numbers are 16-bit: past the highest one there is none left,
    // and wrapping round would hand out a number twice.
    if (highest.toInt() >= 32767)
        throw dao::DaoError(dao::ErrNumericOverflow,
                            QStringLiteral("Plus aucun numéro disponible dans la table %1.").arg(table));
    return qint16(highest.toInt() + 1);
}

} // namespace vako
