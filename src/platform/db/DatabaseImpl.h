#pragma once
// Internal side of Database and Recordset: the shared connection, the
// record-set factory and the workspace's list of open connections.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <memory>

namespace vako::dao {

struct Database::Impl {
    std::shared_ptr<detail::Connection> conn;
};

namespace detail {

std::unique_ptr<Recordset> openRecordsetOn(const std::shared_ptr<Connection>& conn, const QString& translatedSql,
                                           const QVariantList& params);

// Changes the password by writing a re-keyed copy and renaming it over the file.
void changePassword(Connection& c, const QString& oldPassword, const QString& newPassword);

// Resolves names written with another case to their stored spelling.
NameResolver resolverOf(Connection& c);

// True when a connection of the process holds the file `path` open.
bool isHeldOpen(const QString& path);

} // namespace detail
} // namespace vako::dao
