/*
 * Reads and writes the personalised-backup settings kept in the personal file that Ouvre_Perso
 * opens: for each copyable club table, which fields the backup keeps. Charge_Perso opens the
 * personal file and the club database. For each club table it sorts the club's fields into kept
 * and not kept, using the boolean columns of the first row of the same-named table in the personal
 * file. Deplace_Champ changes those lists in memory only. Sauv_Perso writes them back with one
 * UPDATE per table, plus file properties, inside one transaction.
 */
#include "club/backup/ParametresPerso.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/backup/Class5.h"
#include "club/backup/CopieTables.h"
#include "club/db/InfoCLUB.h"
#include "common/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

namespace vako {

namespace {

// The table name is bracketed, so names with spaces or accents still form a valid query.
QString selectTout(const QString& table)
{
    return QStringLiteral("SELECT * FROM [%1]").arg(table);
}

} // namespace

QString Titre_Perso(const QString& user, double nSav)
{
    // With arg(double), a whole settings number such as 3 prints as "3", not "3.0".
    return QStringLiteral("Personnalisation de la sauvegarde -%1- sauv. n°%2").arg(user).arg(nSav);
}

std::optional<ParametresPerso> ParaM(Services& services)
{
    // A failed open stops here with the warning. Charge_Perso then opens and checks the file again
    // on its own.
    if (!Ouvre_Perso(services, true).succes) {
        services.dialogs.message(QStringLiteral("Vous ne pouvez pas configurer la sauvegarde personnalisée du fait "
                                                "d'une erreur lors de l'ouverture du fichier personnel."),
                                 MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("VAKO - Erreur"));
        return std::nullopt;
    }
    return Charge_Perso(services);
}

std::optional<ParametresPerso> Charge_Perso(Services& services)
{
    Dialogs& ui = services.dialogs;
    const QString fichierClub = ProgramFolders::clubDatabase();
    const QString repos = QStringLiteral("VAKO.EXE, %1").arg(ClubIdentity::current().Nom_Club);
    ui.busy(true);
    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification du mot de passe.").arg(fichierClub));
    // Once this succeeds, both the success path and the error path reset etat.base before closing
    // the personal file by name.
    EtatPerso etat = Ouvre_Perso(services, false);
    if (!etat.succes) {
        ui.busy(false);
        ui.status(repos);
        return std::nullopt;
    }
    ParametresPerso p;
    p.User = etat.User;
    p.NSAV = etat.NSAV;
    try {
        const QString motDePasse = InfoCLUB::Mot_De_Passe(ui, fichierClub);
        // A missing password becomes a DaoError, so the catch below reports it and forgets the
        // password like any other engine error.
        if (motDePasse.isEmpty())
            throw dao::DaoError(dao::ErrWrongPassword, QStringLiteral("le mot de passe du club n'a pas été donné."));
        auto club = dao::Workspace::defaultWorkspace().openDatabase(fichierClub, false, true, connexion(motDePasse));
        ui.status(QStringLiteral("Initialisation de la page"));
        ui.status(QStringLiteral("Copie des données"));
        for (const QString& table : tablesCopiables(*club)) {
            ui.status(QStringLiteral("Lecture des données de : %1").arg(table));
            ChoixTable c;
            c.table = table;
            // A table without the Separable property counts as not separable.
            c.separable = club->hasProperty(QStringLiteral("Separable"), table)
                          && club->property(QStringLiteral("Separable"), table).toBool();
            auto rs = etat.base->openRecordset(selectTout(table));
            const QStringList champsPerso = rs->fieldNames();
            // When the personal table has no row, every field except Number is listed as not kept,
            // and tout is false.
            const bool ligne = !rs->eof();
            // Finds the club field among the personal table's columns without regard to case and
            // reads it in the first row. A field missing from the personal file counts as not
            // kept.
            auto vrai = [&](const QString& champ) {
                if (!ligne)
                    return false;
                for (const QString& f : champsPerso)
                    if (f.compare(champ, Qt::CaseInsensitive) == 0)
                        return rs->value(f).toBool();
                return false;
            };
            // The all-or-none choice is read from the second column of the personal table. A table
            // with a single column gives false.
            c.tout = ligne && champsPerso.size() > 1 && rs->value(champsPerso.at(1)).toBool();
            for (const dao::FieldDef& f : club->table(table).fields) {
                // Number is always listed as kept, whatever the personal file says; the comparison
                // is case-sensitive.
                if (f.name == ChampToujoursGarde || vrai(f.name))
                    c.enreg << f.name;
                else
                    c.dispo << f.name;
            }
            p.tables << c;
        }
        ui.status(QStringLiteral("Enregistrement des paramètres"));
        club->close();
    } catch (const dao::DaoError& e) {
        // The handle is released before closeFile, so the file is not closed while a Database
        // still points to it.
        etat.base.reset();
        dao::Workspace::closeFile(Fichier_Perso());
        ui.busy(false);
        reportEngineError(ui, e, QStringLiteral("Erreur de mot de passe"));
        InfoCLUB::Oublier();
        ui.status(repos);
        return std::nullopt;
    }
    etat.base.reset();
    dao::Workspace::closeFile(Fichier_Perso());
    ui.status(QStringLiteral("VAKO.EXE, %1. Chargement achevé.").arg(ClubIdentity::current().Nom_Club));
    ui.busy(false);
    return p;
}

void Deplace_Champ(ChoixTable& choix, const QString& champ)
{
    // A field found in dispo moves to the end of enreg; otherwise a field found in enreg, other
    // than Number, moves to the end of dispo. A field in neither list changes nothing.
    if (choix.dispo.removeOne(champ))
        choix.enreg << champ;
    else if (champ != ChampToujoursGarde && choix.enreg.removeOne(champ))
        choix.dispo << champ;
}

bool Sauv_Perso(Services& services, const QList<ChoixTable>& tables, const QString& user)
{
    EtatPerso etat = Ouvre_Perso(services, false);
    if (!etat.succes)
        return false;
    try {
        dao::Database& base = *etat.base;
        dao::Transaction transaction(base);
        for (const ChoixTable& c : tables) {
            // Tables that the personal file lacks are skipped without error.
            if (!base.hasTable(c.table))
                continue;
            QStringList affectations;
            QVariantList valeurs;
            // Every column of the personal table gets a value, including columns the club table
            // does not have.
            for (const dao::FieldDef& f : base.table(c.table).fields) {
                affectations << QStringLiteral("[%1] = ?").arg(f.name);
                bool garde = c.tout;
                // For a separable table, tout is ignored: a column is true only when enreg names
                // it, compared without regard to case.
                if (c.separable) {
                    garde = false;
                    for (const QString& e : c.enreg)
                        garde = garde || e.compare(f.name, Qt::CaseInsensitive) == 0;
                }
                valeurs << garde;
            }
            // The UPDATE has no WHERE clause, so every row of the table gets the same flags.
            base.execute(QStringLiteral("UPDATE [%1] SET %2").arg(c.table, affectations.join(QStringLiteral(", "))),
                         valeurs);
        }
        base.setProperty(QStringLiteral("Sdate"), services.clock.today());
        base.setProperty(QStringLiteral("User"), user);
        // Each save moves the settings number up by one from the value read at opening, for
        // example from 4 to 5.
        base.setProperty(QStringLiteral("N°SAV"), etat.NSAV + 1);
        base.setProperty(QStringLiteral("Parametré"), true);
        // Nothing above is committed when a DaoError is thrown before this line.
        transaction.commit();
    } catch (const dao::DaoError& e) {
        etat.base.reset();
        dao::Workspace::closeFile(Fichier_Perso());
        reportEngineError(services.dialogs, e,
                          QStringLiteral("Les paramètres de la sauvegarde personnalisée n'ont pu être enregistrés."));
        return false;
    }
    etat.base.reset();
    dao::Workspace::closeFile(Fichier_Perso());
    return true;
}

} // namespace vako
