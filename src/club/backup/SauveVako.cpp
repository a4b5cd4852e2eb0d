/*
 * Backs up the club database into a separate file. It first checks that the club file exists and
 * gets its password. Then it runs the Class3 verification steps on the club file in one
 * transaction. Next it gets the backup's password, either from the existing backup or as a new
 * one. Finally it writes the copyable tables and the properties through writeDatabaseFile, which
 * checks them against contenuAttendu. A DaoError from any step is shown with the contexte of the
 * stage reached, and the remembered passwords are forgotten.
 */
#include "club/backup/SauveVako.h"

#include "app/ClubIdentity.h"
#include "club/backup/Class5.h"
#include "club/backup/CopieTables.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/Def_Champ.h"
#include "platform/db/CheckedWrite.h"
#include "platform/db/Workspace.h"

#include <QFileInfo>
#include <optional>

namespace vako {

bool Sauve_Vako(Services& services, const QString& sauvegarde, const QString& club, int type)
{
    Dialogs& ui = services.dialogs;
    const QString nomClub = ClubIdentity::current().Nom_Club;
    const QString repos = QStringLiteral("VAKO.EXE, %1").arg(nomClub);
    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification du mot de passe.").arg(club));
    if (!existe(club)) {
        ui.inform(QStringLiteral("La base de donnée %1 n'existe pas").arg(club));
        ui.status(repos);
        return false;
    }
    const QString motDePasseClub = InfoCLUB::Mot_De_Passe(ui, club);
    if (motDePasseClub.isEmpty()) {
        ui.status(repos);
        return false;
    }

    // contexte follows the stage reached: a failure while opening the club file is reported as a
    // password error, and any later failure as a general error.
    QString contexte = QStringLiteral("Erreur de mot de passe");
    QString motDePasse;
    try {
        Class3 c3(services);
        c3.Nombd = club;
        c3.BDClub = dao::Workspace::defaultWorkspace().openDatabase(club, false, false, connexion(motDePasseClub));
        contexte = QStringLiteral("Erreur survenue.");
        dao::Database& base = *c3.BDClub;

        ui.status(QStringLiteral("Mise à jour de la base de données %1.").arg(club));
        {
            dao::Transaction transaction(base);
            c3.Succes = true;
            // The steps run in this order. Succes is set true before the first one, and any step
            // that leaves it false throws, so the transaction is never committed.
            for (void (Class3::*etape)() : {&Class3::verif_judokas, &Class3::verif_club, &Class3::verif_tarifs,
                                            &Class3::verif_famille, &Class3::Verif_cours,
                                            &Class3::list_engage_compet, &Class3::Invit_comp}) {
                (c3.*etape)();
                if (!c3.Succes)
                    throw dao::DaoError(dao::ErrEngine,
                                        QStringLiteral("la mise à jour de la base de données du club a échoué."));
            }
            transaction.commit();
        }

        ui.status(QStringLiteral("Ouverture ou création de la sauvegarde."));
        ui.status(QStringLiteral("Ouverture de la base de données %1, vérifie si le fichier est protégé par un mot "
                                 "de passe.")
                      .arg(sauvegarde));
        // An existing backup is opened only to get and check its password, so the replacement
        // keeps the same password.
        if (existe(sauvegarde)) {
            // The file is only read: its password is kept for the new backup.
            auto existante = ouvreProtege(ui, sauvegarde, motDePasse, contexte);
            // A null result means the user gave no password, and the backup stops without an error
            // box.
            if (!existante) {
                ui.status(repos);
                return false;
            }
            existante->close();
        } else {
            ui.status(QStringLiteral("Sauvegarde des données..."));
            // A cancelled password dialog gives an empty password.
            motDePasse = ui.registerPassword(QStringLiteral("Mot de passe de %1").arg(sauvegarde)).value_or(QString());
        }

        const QStringList tables = tablesCopiables(base);
        ui.status(QStringLiteral("Copie des données"));
        dao::writeDatabaseFile(
            sauvegarde, motDePasse,
            [&](dao::Database& copie) {
                // The backup's application id differs from the one a restore writes for the club
                // file.
                copie.setApplicationId(BackupApplicationId);
                copieTables(ui, base, copie, tables);
                ui.status(QStringLiteral("Enregistrement des paramètres"));
                ecritProprietes(copie, services.clock.today(), type, nomClub);
                // A personalised backup also names its settings; it is
                // written only with them.
                if (type == SauvegardePersonnalisee)
                    Modif_DB_Sauv(services, copie);
            },
            contenuAttendu(base, tables, BackupApplicationId));
        // The club database is closed only after the backup has been written and checked.
        base.close();
    } catch (const dao::DaoError& e) {
        // After an error, the backup password typed for this run is forgotten along with the club
        // password.
        if (!motDePasse.isEmpty())
            dao::Workspace::forgetPassword(motDePasse);
        boiteErreur(ui, contexte, e);
        InfoCLUB::Oublier();
        ui.status(repos);
        return false;
    }

    ui.inform(QStringLiteral("Sauvegarde achevée."));
    ui.status(QStringLiteral("VAKO.EXE, %1. Sauvegarde achevée.").arg(nomClub));
    // After success, the backup password is forgotten unless it is the same as the club password,
    // which stays remembered.
    if (!motDePasse.isEmpty() && motDePasse != motDePasseClub)
        dao::Workspace::forgetPassword(motDePasse);
    return true;
}

} // namespace vako
