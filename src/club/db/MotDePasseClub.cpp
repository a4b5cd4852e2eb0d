/*
 * Changes the club database password. The dialog gives the old and the new password, and the file
 * is opened with the old one and re-keyed. Only after the close succeeds does InfoCLUB remember
 * the new password. A wrong old password gets its own message, other engine errors go to the error
 * box, and cancelling returns false without touching the file.
 */
#include "club/db/MotDePasseClub.h"

#include "app/ProgramFolders.h"
#include "club/db/InfoCLUB.h"
#include "common/EngineErrors.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/Services.h"

namespace vako {

bool changeMotDePasseClub(Services& services)
{
    Dialogs& ui = services.dialogs;
    const PasswordChange r = ui.changePassword();
    if (!r.accepted)
        return false;
    try {
        // Re-keying takes seconds: hourglass and a word on the status line.
        BusyCursor sablier(ui);
        ui.status(QStringLiteral("Changement du mot de passe de la base du club en cours..."));
        auto db = dao::Workspace::defaultWorkspace().openDatabase(ProgramFolders::clubDatabase(), true, false,
                                                                  QStringLiteral(";pwd=") + r.oldPassword);
        db->newPassword(r.oldPassword, r.newPassword);
        db->close();
    } catch (const dao::DaoError& e) {
        // On this path and the next the remembered password is left as it was.
        if (e.number() == dao::ErrWrongPassword) {
            ui.message(QStringLiteral("Erreur de mot de passe"), MsgIcon::Critical);
            return false;
        }
        reportEngineError(ui, e, QStringLiteral("Le mot de passe n'a pas été redéfini."));
        return false;
    }
    // Every later open of the club database passes the new password.
    InfoCLUB::Retenir(r.newPassword);
    // Clears the progress text before the confirmation box.
    ui.status(QString());
    ui.message(QStringLiteral("Nouveau mot de passe redéfini"));
    return true;
}

} // namespace vako
