#include "platform/db/Authorizer.h"

#include "platform/db/Connection.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace vako::dao::detail {

namespace {

// Functions no statement of the program calls, and that read or run what a
// file or a text hands them.
bool forbiddenFunction(const char* name)
{
    static const char* const names[] = {"load_extension", "fts3_tokenizer", "rtreenode", "rtreedepth"};
    if (!name)
        return false;
    for (const char* n : names)
        if (sqlite3_stricmp(name, n) == 0)
            return true;
    return false;
}

// The layer's own check triggers ("vako_ins_<table>", "vako_upd_<table>")
// only read the new row and raise.
bool ownTrigger(const char* name)
{
    return sqlite3_strnicmp(name, "vako_ins_", 9) == 0 || sqlite3_strnicmp(name, "vako_upd_", 9) == 0;
}

bool attachAllowed(const Connection* c, const char* file)
{
    // A private temporary database, no file of anybody (VACUUM uses one).
    if (file && !*file)
        return true;
    if (!c || c->attachablePath.isEmpty())
        return false;
    // A file given as a bound value is not known when the statement is
    // prepared: the permit stands for it.
    if (!file)
        return true;
    const QString asked = QFileInfo(QFile::decodeName(file)).absoluteFilePath();
    return asked == QFileInfo(c->attachablePath).absoluteFilePath();
}

int authorize(void* user, int action, const char* a1, const char* a2, const char*, const char* inner)
{
    const auto* c = static_cast<const Connection*>(user);
    if (inner && !ownTrigger(inner))
        return SQLITE_DENY;
    switch (action) {
    case SQLITE_ATTACH:
        return attachAllowed(c, a1) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        return SQLITE_DENY;
    case SQLITE_FUNCTION:
        return forbiddenFunction(a2) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

} // namespace

void installAuthorizer(sqlite3* db, const Connection* c)
{
    sqlite3_set_authorizer(db, &authorize, const_cast<Connection*>(c));
}

AttachPermit::AttachPermit(Connection& c, const QString& path) : m_c(c)
{
    m_c.attachablePath = path;
}

AttachPermit::~AttachPermit()
{
    m_c.attachablePath.clear();
}

} // namespace vako::dao::detail
