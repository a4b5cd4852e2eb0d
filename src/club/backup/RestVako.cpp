#include "club/backup/RestVako.h"

#include "app/ClubIdentity.h"
#include "club/backup/CopieTables.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/Def_Champ.h"
#include "common/EngineErrors.h"
#include "platform/db/CheckedWrite.h"
#include "platform/db/Workspace.h"

#include <QFileInfo>
#include <optional>

namespace vako {

namespace {

const QString kTitreDebut = QStringLiteral("Début de la restauration.");
const QString kDerniereQuestion = QStringLiteral(
    "Lancer la restauration maintenant ? Oui : la base de données du club est remplacée par la sauvegarde. "
    "Non : rien n'est changé.");

// The stop of a restore that did not begin: the status line back at rest.
struct Arret {};

// Opens the backup read-only (a write-protected medium restores), asking
// its password when it has one. Throws Arret when the user gave none.
std::unique_ptr<dao::Database> ouvreSauvegarde(Dialogs& ui, const QString& sauvegarde, QString& contexte,
                                               QString& motDePasse)
{
    auto db = ouvreProtege(ui, sauvegarde, motDePasse, contexte);
    if (!db)
        throw Arret{};
    if (!motDePasse.isEmpty())
        contexte = QStringLiteral("Disquette pleine ou protégée en écriture.");
    return db;
}

// True when the backup is a club backup of this club; else the reason is
// told.
bool verifieSauvegarde(Dialogs& ui, dao::Database& db, const QString& nomClub)
{
    for (const char* p : {"Sdate", "Stype", "Sorigine"})
        if (!db.hasProperty(QString::fromLatin1(p))) {
            ui.inform(QStringLiteral("Ce fichier n'est pas une sauvegarde des données du club."),
                      MsgIcon::Exclamation);
            return false;
        }
    ui.status(QStringLiteral("Vérification du type de sauvegarde."));
    const int type = db.property(QStringLiteral("Stype")).toInt();
    if (type != SauvegardeClub) {
        ui.inform(QStringLiteral("Cette sauvegarde ne convient pas au type de sauvegarde. Cette sauvegarde est une %1.")
                      .arg(Class3::Typ_sav(type)));
        return false;
    }
    if (db.property(QStringLiteral("Sorigine")).toString() != nomClub) {
        ui.status(QStringLiteral("Vérification de la provenance de la sauvegarde."));
        ui.inform(QStringLiteral("Cette sauvegarde n'est pas à votre club."));
        return false;
    }
    return true;
}

// The password of the new club database: the current file's, checked on it,
// or a new one when the file is missing, damaged or plain. Throws Arret
// when the user gave none.
QString motDePasseNouvelleBase(Dialogs& ui, const QString& club, QString& contexte)
{
    if (existe(club)) {
        QString reponse;
        std::unique_ptr<dao::Database> actuelle;
        try {
            // A typo would lock the club out of its restored file: the
            // answer is tried on the current file.
            actuelle = ouvreProtege(ui, club, reponse, contexte);
            if (!actuelle)
                throw Arret{};
            actuelle->close();
        } catch (const dao::DaoError& e) {
            // A damaged file counts as a missing one.
            if (e.number() != dao::ErrNotADatabase)
                throw;
        }
        if (!reponse.isEmpty())
            return reponse;
    }
    ui.status(QStringLiteral("Sauvegarde des données..."));
    ui.inform(QStringLiteral("Vous devez protéger la base de données avec un mot de passe."), MsgIcon::Information,
              QStringLiteral("Base de données"));
    for (;;) {
        const std::optional<QString> nouveau = ui.registerPassword(QStringLiteral("Mot de passe de %1").arg(club));
        if (!nouveau)
            throw Arret{};
        if (!nouveau->isEmpty())
            return *nouveau;
    }
}

} // namespace

bool Rest_Vako(Services& services, const QString& club, const QString& sauvegarde, const Progression& progression)
{
    Dialogs& ui = services.dialogs;
    const QString nomClub = ClubIdentity::current().Nom_Club;
    const QString repos = QStringLiteral("VAKO.EXE, %1").arg(nomClub);
    if (ui.message(QStringLiteral("Attention, cette action sera définitive. La base de données actuelle va être "
                                  "entièrement effacée et remplacée par celle de la sauvegarde. Voulez-vous continuer ?"),
                   MsgIcon::Critical, MsgButtons::YesNo, kTitreDebut)
        != MsgResult::Yes)
        return false;
    // Oui goes on, Non stops: the answer reads the same way as the first one.
    if (ui.message(kDerniereQuestion, MsgIcon::Critical, MsgButtons::YesNo, kTitreDebut) != MsgResult::Yes)
        return false;

    // Only the club's own file: an open competition stays open.
    dao::Workspace::closeFile(club);
    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification du mot de passe.").arg(sauvegarde));
    if (!existe(sauvegarde)) {
        ui.inform(QStringLiteral("La base de donnée %1 n'existe pas").arg(sauvegarde));
        ui.status(repos);
        return false;
    }

    // A journal beside the backup holds a write that was never finished:
    // the backup is not restored from a half-written state, and never
    // written by the restore to replay it.
    if (const QString journal = journalBeside(sauvegarde); !journal.isEmpty()) {
        ui.message(QStringLiteral("La sauvegarde %1 n'est pas restaurée : le journal %2 se trouve à côté d'elle, "
                                  "une écriture de ce fichier a été interrompue. Choisissez une autre sauvegarde.")
                       .arg(sauvegarde, journal),
                   MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("ERREUR !"));
        ui.status(repos);
        return false;
    }

    QString contexte = QStringLiteral("Erreur survenue.");
    QString motDePasseSauvegarde;
    QString motDePasse;
    // The passwords typed for this restore are not kept; the club password
    // is forgotten after an error and once the club file is replaced.
    const auto oublieSaisis = [&] {
        for (const QString* p : {&motDePasseSauvegarde, &motDePasse})
            if (!p->isEmpty())
                dao::Workspace::forgetPassword(*p);
    };
    const auto oublie = [&] {
        oublieSaisis();
        InfoCLUB::Oublier();
    };
    try {
        std::unique_ptr<dao::Database> source;
        try {
            source = ouvreSauvegarde(ui, sauvegarde, contexte, motDePasseSauvegarde);
        } catch (const dao::DaoError& e) {
            if (e.number() != dao::ErrCannotLock)
                throw;
            logEngineError(e, "Rest_Vako");
            ui.message(QStringLiteral("Votre disquette est protégée en écriture. Enlevez la protection et recommancez."),
                       MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("ERREUR !"));
            oublie();
            ui.status(repos);
            return false;
        }
        contexte = QStringLiteral("Erreur survenue.");
        if (!verifieSauvegarde(ui, *source, nomClub)) {
            ui.status(repos);
            oublieSaisis();
            return false;
        }
        const QStringList tables = tablesCopiables(*source);
        ui.status(QStringLiteral("Ouverture de la sauvegarde achevée."));

        ui.status(QStringLiteral("Ecriture %1, vérifie si le fichier est protégé par un mot de passe.").arg(club));
        motDePasse = motDePasseNouvelleBase(ui, club, contexte);

        ui.status(QStringLiteral("Efface l'ancienne base de données."));
        contexte = QStringLiteral(
            "Erreur survenue lors de la copie des données. Vérifiez que la disquette ne soit pas endomagée.");
        ui.status(QStringLiteral("Copie des données..."));
        if (progression.montre)
            progression.montre(int(tables.size()) + 1);
        const auto avance = [&] {
            if (progression.avance)
                progression.avance();
        };
        dao::writeDatabaseFile(
            club, motDePasse,
            [&](dao::Database& nouvelle) {
                nouvelle.setApplicationId(ClubApplicationId);
                copieTables(ui, *source, nouvelle, tables, avance);
                ui.status(QStringLiteral("Enregistrement des paramètres"));
                ecritProprietes(nouvelle, services.clock.today(), BaseCourante, nomClub);
            },
            contenuAttendu(*source, tables, ClubApplicationId));
        source->close();
        avance();
    } catch (const Arret&) {
        oublieSaisis();
        ui.status(repos);
        if (progression.cache)
            progression.cache();
        return false;
    } catch (const dao::DaoError& e) {
        boiteErreur(ui, contexte, e);
        oublie();
        ui.status(repos);
        if (progression.cache)
            progression.cache();
        return false;
    }

    ui.inform(QStringLiteral("Restauration achevée."));
    ui.status(QStringLiteral("VAKO.EXE, %1. Sauvegarde achevée.").arg(nomClub));
    oublie();
    if (progression.cache)
        progression.cache();
    return true;
}

} // namespace vako
