#pragma once
// The engine runs only the SQL it writes itself. The authorizer installed on
// every handle refuses what the program never does: attaching a file it was
// not told about, virtual tables, loading extensions and the engine's
// debugging functions, and any statement run from a trigger or view that is
// not one of the layer's own check triggers.

#include "platform/db/Sqlite.h"

#include <QString>

namespace vako::dao::detail {

class Connection;

// Installs the authorizer on `db`; `c` says which file may be attached.
void installAuthorizer(sqlite3* db, const Connection* c);

// Allows the connection to attach the file `path` while the object lives
// (the copy of a password change, a bulk copy).
class AttachPermit {
public:
    AttachPermit(Connection& c, const QString& path);
    ~AttachPermit();
    AttachPermit(const AttachPermit&) = delete;
    AttachPermit& operator=(const AttachPermit&) = delete;
private:
    Connection& m_c;
};

} // namespace vako::dao::detail
