/*
 * Builds the club database at the program folders' club path through Class3 with test services,
 * and throws if creation fails. Opens it again through the default workspace by appending the
 * password as a ';pwd=' connection option.
 */
#include "support/ClubFixture.h"

#include "app/ProgramFolders.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "platform/db/Workspace.h"
#include "support/ScriptedDialogs.h"

namespace vako::test {

QString createClubDatabase(const QString& password, bool remember)
{
    ProgramFolders::create();
    const QString path = ProgramFolders::clubDatabase();
    TestServices services;
    Class3 c3(services);
    if (!c3.Cree_Base(path, password))
        throw std::runtime_error("the club database could not be created");
    if (remember)
        InfoCLUB::Retenir(password);
    return path;
}

std::unique_ptr<dao::Database> openClubDatabase(const QString& password)
{
    return dao::Workspace::defaultWorkspace().openDatabase(ProgramFolders::clubDatabase(), false, false,
                                                           QStringLiteral(";pwd=") + password);
}

} // namespace vako::test
