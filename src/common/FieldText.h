#pragma once
// The one null-safe text of a database field: Null reads as the empty text,
// dates take the short date form and numbers the decimal separator of the
// user's locale (whole numbers are written in plain digits). The record-set
// forms are what the list operations hand to the windows; a yes/no field
// reads "-1" (true) or "0" (false).

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace vako {

QString Texte_Champ(const QVariant& field);

inline QString boolText(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

inline QString fieldText(const dao::Recordset& rs, const QString& field)
{
    return Texte_Champ(rs.value(field));
}

inline QString fieldFlag(const dao::Recordset& rs, const QString& field)
{
    return boolText(rs.value(field).toBool());
}

inline int fieldInt(const dao::Recordset& rs, const QString& field, int ifNull = 0)
{
    const QVariant v = rs.value(field);
    return v.isNull() ? ifNull : v.toInt();
}

} // namespace vako
