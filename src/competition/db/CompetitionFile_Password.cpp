// CompetitionFile: change of the competition file's password (menu "Changer le mot
// de passe"). The password lives in the file alone.
#include "competition/db/CompetitionFile.h"

#include "common/EngineErrors.h"
#include "platform/db/Workspace.h"

namespace vako {

using dao::DaoError;

void CompetitionFile::Menu_Changer_Mot_De_Passe()
{
    const PasswordChange r = services().dialogs.changePassword();
    if (!r.accepted)
        return;
    // Re-keying takes seconds: hourglass and a word on the status line.
    BusyCursor busy(services().dialogs);
    services().dialogs.status(QStringLiteral("Changement du mot de passe de la compétition %1 en cours...").arg(Opened_comp));
    Compet_Base_chg_PWD(r.oldPassword, r.newPassword);
}

void CompetitionFile::Compet_Base_chg_PWD(const QString& old_pwd, const QString& new_pwd)
{
    dao::Workspace& ws = Compet_Wps ? *Compet_Wps : dao::Workspace::defaultWorkspace();
    const QString fichier = Opened_comp;
    const QString pwd = QStringLiteral(";pwd=");
    // Every step is tried even after a failure; the number of the last
    // failure is the one reported.
    int erreur = 0;
    auto ouvre = [&](bool exclusive, const QString& connect) {
        try {
            Compet_Base = ws.openDatabase(fichier, exclusive, false, connect);
        } catch (const DaoError& e) {
            logEngineError(e, "Compet_Base_chg_PWD");
            erreur = e.number();
        }
    };
    auto ferme = [&] {
        if (Compet_Base) {
            try {
                Compet_Base->close();
            } catch (const DaoError& e) {
                logEngineError(e, "Compet_Base_chg_PWD");
                erreur = e.number();
            }
            Compet_Base.reset();
        }
    };

    // The password the file carries, as far as it is known.
    QStringList enVigueur{QString(), old_pwd};

    ferme();
    ouvre(true, QString());
    if (Compet_Base)
        enVigueur = {QString()};
    if (erreur == dao::ErrWrongPassword) {
        erreur = 0;
        ouvre(true, pwd + old_pwd);
        if (erreur == dao::ErrWrongPassword) {
            Ferme_Base();
            services().dialogs.message(QStringLiteral("Erreur de mot de passe"), MsgIcon::Critical);
            return;
        }
        if (Compet_Base)
            enVigueur = {old_pwd};
    }

    if (Compet_Base) {
        try {
            Compet_Base->newPassword(old_pwd, new_pwd);
            enVigueur = {new_pwd};
        } catch (const DaoError& e) {
            logEngineError(e, "Compet_Base_chg_PWD");
            erreur = e.number();
        }
    }

    // Held shared again, with the password the file now carries: the new
    // one, or the one it kept when the change was refused.
    ferme();
    const int avant = erreur;
    for (const QString& p : enVigueur) {
        ouvre(false, pwd + p);
        if (Compet_Base) {
            erreur = avant;
            break;
        }
    }
    if (!Compet_Base)
        Ferme_Base();

    if (erreur != 0)
        services().dialogs.message(
            QStringLiteral("Le mot de passe n'a pas été redéfini. Erreur n°%1").arg(erreur), MsgIcon::Exclamation);
    else
        services().dialogs.message(QStringLiteral("Nouveau mot de passe redéfini"));
}

} // namespace vako
