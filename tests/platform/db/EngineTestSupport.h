#pragma once
// Helpers shared by the engine tests: file paths in the test's root, a
// fresh database, and the error number a call throws.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/FreshRoot.h"

#include <functional>
#include <gtest/gtest.h>

namespace vako::test {

inline QString rootFile(const QString& name)
{
    return testRoot() + QLatin1Char('/') + name;
}

inline std::unique_ptr<dao::Database> newDatabase(const QString& name = QStringLiteral("essai.vak"),
                                                  const QString& password = QString())
{
    QString connect = dao::dbLangGeneral;
    if (!password.isEmpty())
        connect += QStringLiteral(";pwd=") + password;
    return dao::Workspace::defaultWorkspace().createDatabase(rootFile(name), connect, dao::dbEncrypt);
}

// The DaoError number thrown by `f`, 0 when it throws nothing.
inline int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const dao::DaoError& e) {
        return e.number();
    }
    return 0;
}

inline dao::FieldDef field(const QString& name, int type, int size = 0, bool counter = false)
{
    dao::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.counter = counter;
    return f;
}

} // namespace vako::test
