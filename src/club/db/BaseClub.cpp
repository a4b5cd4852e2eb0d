/*
 * Opens the club database in three ways: through Class3's full check and upgrade, as a bare open
 * with the remembered password, or around a piece of work whose engine error is shown and turned
 * into false.
 */
#include "club/db/BaseClub.h"

#include "app/ProgramFolders.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/EngineErrors.h"
#include "platform/db/Workspace.h"

namespace vako {

bool Ouvre_BDD(Services& services, bool avecCategories)
{
    Class3 c3(services);
    if (!c3.ouvre_vako())
        return false;
    // When avecCategories is false, the categories file is never opened.
    return !avecCategories || c3.open_db_cat();
}

std::unique_ptr<dao::Database> ouvreBaseClub(Dialogs& ui)
{
    const QString f = ProgramFolders::clubDatabase();
    const QString motDePasse = InfoCLUB::Mot_De_Passe(ui, f);
    try {
        return dao::Workspace::defaultWorkspace().openDatabase(f, false, false, QStringLiteral(";pwd=") + motDePasse);
    } catch (const dao::DaoError& e) {
        // Only a wrong-password error clears the remembered password; the caught error is rethrown
        // either way.
        if (e.number() == dao::ErrWrongPassword)
            InfoCLUB::Oublier();
        throw;
    }
}

bool avecBaseClub(Dialogs& ui, const std::function<void(dao::Database&)>& travail)
{
    try {
        std::unique_ptr<dao::Database> db = ouvreBaseClub(ui);
        travail(*db);
        db->close();
        return true;
    } catch (const dao::DaoError& e) {
        reportEngineError(ui, e);
        return false;
    }
}

} // namespace vako
