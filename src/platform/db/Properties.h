#pragma once
// User-defined properties of the database (owner "") and of its tables,
// kept in the engine's table MSysVakoProperties (owner, name, type, value):
// the value is stored in the form of its field type and read back typed.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

namespace vako::dao::detail {

void createProperty(Connection& c, const QString& owner, const QString& name, int type, const QVariant& value);
QVariant readProperty(const Connection& c, const QString& owner, const QString& name);
void writeProperty(Connection& c, const QString& owner, const QString& name, const QVariant& value);
bool propertyExists(const Connection& c, const QString& owner, const QString& name);

} // namespace vako::dao::detail
