#pragma once
// Texts of record fields as the list operations hand them to the windows:
// Null reads as the empty text, a yes/no field as "-1" (true) or "0" (false).

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace vako {

inline QString boolText(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// Null-safe text of a field (numbers written in digits).
inline QString fieldText(const dao::Recordset& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isNull() ? QString() : v.toString();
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
