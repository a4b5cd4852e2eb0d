/*
 * Keeps the personalisation file that says which club fields a personalised backup holds, and uses
 * it to strip a backup and to copy the settings to the floppy folder. Ouvre_Perso opens the file,
 * or builds it whole through writeDatabaseFile with Verif_Perso and Cree_Proprietes_Perso. It then
 * realigns the file's tables with the club database and reads and checks its properties.
 * Modif_DB_Sauv and Copie_Perso_Disquette open it without closing, use the returned base, then
 * reset it and close the file themselves on success and on failure. Creer_Sauvegarde_Perso checks
 * Parametré before Create_Sauv offers the floppy copy and the backup.
 */
#include "club/backup/Class5.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/backup/CopieTables.h"
#include "club/backup/NomSauvegarde.h"
#include "club/backup/ParametresPerso.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "common/EngineErrors.h"
#include "platform/db/CheckedWrite.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "settings/INIFile.h"

#include <QDir>
#include <QFileInfo>

namespace vako {

namespace {

// Title of the message boxes and of the user-name prompt in this file.
const QString kVakoExe = QStringLiteral("VAKO.EXE");

// Quotes a name for the SQL text built here, so abc becomes [abc].
QString crochets(const QString& nom)
{
    return QLatin1Char('[') + nom + QLatin1Char(']');
}

// Reads a property, or `defaut` when it is missing or unreadable.
QVariant litPropriete(const dao::Database& db, const QString& nom, const QVariant& defaut)
{
    // Only dao::DaoError turns into the default; any other exception passes out to the caller.
    try {
        return db.property(nom);
    } catch (const dao::DaoError&) {
        return defaut;
    }
}

// Writes `valeur` into the property `nom`, creating it with `type` when missing.
void ecritPropriete(dao::Database& db, const QString& nom, int type, const QVariant& valeur)
{
    // Updated in place when present and created otherwise, so callers need not know whether the
    // backup already carries the property.
    if (db.hasProperty(nom))
        db.setProperty(nom, valeur);
    else
        db.createProperty(nom, type, valeur);
}

bool vrai(const QVariant& v)
{
    // An invalid or Null variant counts as false, so a missing property or a Null cell of the
    // settings row reads as not kept; otherwise QVariant::toBool decides.
    return v.isValid() && !v.isNull() && v.toBool();
}

// Brings one table of the personalisation file in line with the club table.
void alignTable(dao::Database& club, dao::Database& perso, const QString& table)
{
    // The club table's field list is the reference; the settings table mirrors it with one boolean
    // per field, whatever type the club field has.
    const dao::TableInfo source = club.table(table);
    if (!perso.hasTable(table)) {
        QList<dao::FieldDef> champs;
        for (const dao::FieldDef& f : source.fields)
            champs << dao::FieldDef{f.name, dao::dbBoolean, 0, false};
        perso.createTable(table, champs);
        // hasProperty is asked first, so a club table without Separable gives false for Separ
        // instead of reading a missing property.
        const bool separable = club.hasProperty(QStringLiteral("Separable"), table)
                                   && vrai(club.property(QStringLiteral("Separable"), table));
        perso.createProperty(QStringLiteral("Separ"), dao::dbBoolean, separable, table);
    } else {
        // Names are compared in lower case, so a club field differing only by case counts as
        // present and is not appended a second time.
        QStringList presents;
        for (const dao::FieldDef& f : perso.table(table).fields)
            presents << f.name.toLower();
        for (const dao::FieldDef& f : source.fields) {
            if (presents.contains(f.name.toLower()))
                continue;
            perso.appendField(table, dao::FieldDef{f.name, dao::dbBoolean, 0, false});
            // A field the club gained is not kept until the user chooses it.
            perso.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(crochets(table), crochets(f.name)), {false});
        }
    }
    // The settings live in a single row that champsGardes reads; a table with no row gets one
    // here, with every field false.
    auto rs = perso.openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(crochets(table)));
    const qint64 lignes = rs->value(QStringLiteral("n")).toLongLong();
    rs.reset();
    if (lignes == 0) {
        const dao::TableInfo cible = perso.table(table);
        QStringList noms;
        QStringList marques;
        QVariantList valeurs;
        // Each field adds one bracketed name, one marker and one false value, so the three lists
        // stay the same length: fields a, b, c give ([a],[b],[c]) VALUES (?,?,?) with three false
        // values.
        for (const dao::FieldDef& f : cible.fields) {
            noms << crochets(f.name);
            marques << QStringLiteral("?");
            valeurs << false;
        }
        perso.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(crochets(table), noms.join(QLatin1Char(',')), marques.join(QLatin1Char(','))),
                      valeurs);
    }
}

// The fields of `table` the settings keep (names in lower case): those
// ticked in its row of the personalisation file.
QStringList champsGardes(dao::Database& perso, const QString& table)
{
    // A table absent from the settings or with no row gives no kept field, so videChampsNonGardes
    // then empties every field of that backup table except the counters and ChampToujoursGarde.
    QStringList gardes;
    if (!perso.hasTable(table))
        return gardes;
    auto rs = perso.openRecordset(QStringLiteral("SELECT * FROM %1").arg(crochets(table)));
    if (rs->eof())
        return gardes;
    // Only the first row is read; a field is kept when its cell is true, and a Null or false cell
    // leaves it out.
    for (const QString& f : rs->fieldNames())
        if (vrai(rs->value(f)))
            gardes << f.toLower();
    return gardes;
}

// A personalised backup holds no value of a field its settings do not
// keep: the field is emptied (Null) in every row. The key of each row
// ("Number", a counter) always stays, so a table with nothing kept keeps
// its rows' keys only.
void videChampsNonGardes(dao::Database& perso, dao::Database& sauvegarde)
{
    // The backup's own table list is walked, so a backup table missing from the settings is
    // handled like one with nothing ticked.
    for (const QString& table : sauvegarde.tableNames()) {
        const QStringList gardes = champsGardes(perso, table);
        QStringList vides;
        // Counter fields and ChampToujoursGarde are skipped. A table with a counter, Nom and Tel
        // where only Nom is ticked gives UPDATE [T] SET [Tel] = Null.
        for (const dao::FieldDef& f : sauvegarde.table(table).fields)
            if (!f.counter && f.name.compare(ChampToujoursGarde, Qt::CaseInsensitive) != 0
                && !gardes.contains(f.name.toLower()))
                vides << crochets(f.name) + QStringLiteral(" = Null");
        // A table keeping all its fields gets no statement; the UPDATE has no WHERE, so it changes
        // every row.
        if (!vides.isEmpty())
            sauvegarde.execute(
                QStringLiteral("UPDATE %1 SET %2").arg(crochets(table), vides.join(QStringLiteral(", "))));
    }
}

// The error box of Ouvre_Perso: the text of the step that failed.
void boitePerso(Dialogs& ui, const QString& texte)
{
    ui.message(texte, MsgIcon::Critical, MsgButtons::Ok, QStringLiteral("Erreur"));
}

} // namespace

QString Fichier_Perso()
{
    return ProgramFolders::path(QStringLiteral("program/club/perso.vak"));
}

QString Mot_De_Passe_Perso()
{
    // An absent key or an empty value falls back to the built-in password, so the file is never
    // used without one.
    const QString lu = Lire_INI(QString::fromLatin1(MotDePassePersoKey), ProgramFolders::settingsFile());
    return lu.isEmpty() ? QStringLiteral("p") : lu;
}

void Verif_Perso(Services& services, dao::Database& perso)
{
    Dialogs& ui = services.dialogs;
    ui.status(QStringLiteral("Vérification des données personnelles de la sauvegarde.%1.").arg(perso.name()));
    const QString fichierClub = ProgramFolders::clubDatabase();
    // An empty answer ends with ErrWrongPassword before the club file is opened; Ouvre_Perso
    // reports it with whatever context is current.
    const QString motDePasse = InfoCLUB::Mot_De_Passe(ui, fichierClub);
    if (motDePasse.isEmpty())
        throw dao::DaoError(dao::ErrWrongPassword, QStringLiteral("le mot de passe du club n'a pas été donné."));
    auto club = dao::Workspace::defaultWorkspace().openDatabase(fichierClub, false, true, connexion(motDePasse));
    const QStringList tables = tablesCopiables(*club);
    // commit is reached only after every table has been aligned, so a throw from alignTable leaves
    // the aligning uncommitted.
    dao::Transaction transaction(perso);
    for (const QString& table : tables) {
        ui.status(QStringLiteral("Mise à jour de la base : %1").arg(table));
        alignTable(*club, perso, table);
        ui.beep();
    }
    transaction.commit();
    club->close();
}

void Cree_Proprietes_Perso(Services& services, dao::Database& perso)
{
    // Ouvre_Perso later requires Stype to be Personnalisation and Sorigine to equal the current
    // club name. Parametré starts false, which Creer_Sauvegarde_Perso refuses.
    perso.createProperty(QStringLiteral("Sdate"), dao::dbDate, services.clock.today());
    perso.createProperty(QStringLiteral("Stype"), dao::dbInteger, int(Personnalisation));
    perso.createProperty(QStringLiteral("Sorigine"), dao::dbText, ClubIdentity::current().Nom_Club);
    const QString user = services.dialogs.input(QStringLiteral("Nom de l'utilisateur ?"), kVakoExe);
    perso.createProperty(QStringLiteral("User"), dao::dbText, user);
    perso.createProperty(QStringLiteral("N°SAV"), dao::dbSingle, 0.0);
    perso.createProperty(QStringLiteral("Parametré"), dao::dbBoolean, false);
}

EtatPerso Ouvre_Perso(Services& services, bool fermer)
{
    Dialogs& ui = services.dialogs;
    EtatPerso etat;
    const QString fichier = Fichier_Perso();
    // Any handle the workspace holds on the file is closed first, so both branches below start
    // from the file on disk.
    dao::Workspace::closeFile(fichier);
    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification des paramètres.").arg(fichier));
    const QString connecte = connexion(Mot_De_Passe_Perso());
    // contexte names the step for the error box. It holds the password message only while the file
    // is being opened, so a failure inside Verif_Perso shows the generic text.
    QString contexte = QStringLiteral("Erreur survenue.");
    try {
        if (existe(fichier)) {
            contexte = QStringLiteral("Erreur lors de l'ouverture du fichier de personnalisation. Ce fichier "
                                      "n'appartient pas à votre club ! (Erreur de mot de passe)");
            etat.base = dao::Workspace::defaultWorkspace().openDatabase(fichier, false, false, connecte);
            contexte = QStringLiteral("Erreur survenue.");
            ui.status(QStringLiteral("Lecture des paramètres."));
            Verif_Perso(services, *etat.base);
        } else {
            // Written beside its place and renamed once whole: a file
            // stopped half-way would be refused at every later opening.
            ui.status(QStringLiteral("Lecture des paramètres."));
            dao::writeDatabaseFile(
                fichier, Mot_De_Passe_Perso(),
                [&](dao::Database& nouveau) {
                    Verif_Perso(services, nouveau);
                    Cree_Proprietes_Perso(services, nouveau);
                },
                dao::ExpectedContent{});
            // The new file is reopened like an existing one, so both branches leave etat.base open
            // before the property checks.
            etat.base = dao::Workspace::defaultWorkspace().openDatabase(fichier, false, false, connecte);
        }
    } catch (const dao::DaoError& e) {
        // On any engine error the base is dropped and the file closed, so succes stays false with
        // no handle left open.
        etat.base.reset();
        dao::Workspace::closeFile(fichier);
        reportEngineError(ui, e, contexte);
        return etat;
    }

    dao::Database& base = *etat.base;
    // Missing properties take defaults: Stype 0 fails the type check below, and User, N°SAV and
    // Parametré become empty, 0 and false.
    const int type = litPropriete(base, QStringLiteral("Stype"), 0).toInt();
    const QString origine = litPropriete(base, QStringLiteral("Sorigine"), QString()).toString();
    etat.User = litPropriete(base, QStringLiteral("User"), QString()).toString();
    etat.NSAV = litPropriete(base, QStringLiteral("N°SAV"), 0.0).toDouble();
    etat.Parametre = vrai(litPropriete(base, QStringLiteral("Parametré"), false));

    ui.status(QStringLiteral("Vérification du type de fichier."));
    QString refus;
    // The type is checked before the origin, so at most one explanation is shown before the
    // critical box.
    if (type != Personnalisation) {
        ui.message(QStringLiteral("La base de données du club ne correspond pas au type de données attendues. "
                                  "Elle est du type : %1.")
                       .arg(Class3::Typ_sav(type)));
        refus = QStringLiteral("Erreur de type de données.");
    } else {
        ui.status(QStringLiteral("Vérification de la provenance de la base de données."));
        // Sorigine must match the current club name exactly.
        if (origine != ClubIdentity::current().Nom_Club) {
            ui.message(QStringLiteral("La base de données installée n'est pas à votre club."));
            refus = QStringLiteral("Erreur de provenance.");
        }
    }
    // A refused file is closed whatever fermer says, and Parametre is forced to false, while User
    // and NSAV keep the values read.
    if (!refus.isEmpty()) {
        boitePerso(ui, refus);
        etat.base.reset();
        dao::Workspace::closeFile(fichier);
        etat.Parametre = false;
        return etat;
    }
    ui.status(QStringLiteral("Fin de la Vérification"));
    // With fermer the caller only needs the check and the values read; etat.base is then null.
    if (fermer) {
        etat.base.reset();
        dao::Workspace::closeFile(fichier);
    }
    etat.succes = true;
    return etat;
}

void Modif_DB_Sauv(Services& services, dao::Database& sauvegarde)
{
    Dialogs& ui = services.dialogs;
    ui.status(QStringLiteral("Ouverture du fichier perso."));
    // Opened with fermer false, so the base stays open for videChampsNonGardes.
    EtatPerso etat = Ouvre_Perso(services, false);
    if (!etat.succes)
        throw dao::DaoError(dao::ErrEngine,
                            QStringLiteral("le fichier de personnalisation %1 n'a pu être lu.").arg(Fichier_Perso()));
    // The settings file is closed before the error is rethrown, and the properties are written
    // only after the fields were emptied.
    try {
        videChampsNonGardes(*etat.base, sauvegarde);
    } catch (...) {
        etat.base.reset();
        dao::Workspace::closeFile(Fichier_Perso());
        throw;
    }
    etat.base.reset();
    dao::Workspace::closeFile(Fichier_Perso());
    ui.status(QStringLiteral("Enregistrement des paramètres."));
    // The backup may or may not already carry these properties, hence ecritPropriete rather than
    // createProperty.
    ecritPropriete(sauvegarde, QStringLiteral("User"), dao::dbText, etat.User);
    ecritPropriete(sauvegarde, QStringLiteral("N°SAV"), dao::dbSingle, etat.NSAV);
    ecritPropriete(sauvegarde, QStringLiteral("Parametré"), dao::dbBoolean, etat.Parametre);
}

QString Fichier_Perso_Disquette()
{
    return ProgramFolders::floppy() + QStringLiteral("/Paramètres sauvegarde perso.vak");
}

bool Copie_Perso_Disquette(Services& services)
{
    Dialogs& ui = services.dialogs;
    const QString dossier = ProgramFolders::floppy();
    if (!QFileInfo(dossier).isDir()) {
        // Only the floppy folder of the program's own tree is made here.
        if (!qEnvironmentVariableIsEmpty("VAKO_FLOPPY") || !QDir().mkpath(dossier)) {
            // Reached when VAKO_FLOPPY is set and the folder is missing, or when mkpath fails; the
            // settings file is then not opened.
            ui.message(QStringLiteral("Le dossier de la disquette %1 n'existe pas.").arg(dossier),
                       MsgIcon::Exclamation, MsgButtons::Ok, kVakoExe);
            return false;
        }
    }
    ui.status(QStringLiteral("Copie du fichier."));
    EtatPerso etat = Ouvre_Perso(services, false);
    if (!etat.succes)
        return false;
    try {
        dao::Database& perso = *etat.base;
        // tablesCopiables checks every name before anything is written. contenuAttendu takes the
        // row counts from the open settings file with application id 0, and writeDatabaseFile
        // compares the new copy with them.
        const QStringList tables = tablesCopiables(perso);
        dao::writeDatabaseFile(
            Fichier_Perso_Disquette(), Mot_De_Passe_Perso(),
            [&](dao::Database& copie) {
                for (const QString& table : tables)
                    copie.copyTableFrom(perso, table);
                ui.status(QStringLiteral("Enregistrement des paramètres."));
                // The copy gets its own date, type and club through ecritProprietes, followed by
                // the three settings values that Ouvre_Perso read.
                ecritProprietes(copie, services.clock.today(), EchangeParametres, ClubIdentity::current().Nom_Club);
                copie.createProperty(QStringLiteral("User"), dao::dbText, etat.User);
                copie.createProperty(QStringLiteral("N°SAV"), dao::dbSingle, etat.NSAV);
                copie.createProperty(QStringLiteral("Parametré"), dao::dbBoolean, etat.Parametre);
            },
            contenuAttendu(perso, tables, 0));
    } catch (const dao::DaoError& e) {
        // On an engine error, as on success below, the settings file is closed before returning;
        // the error is shown with its context and gives false.
        etat.base.reset();
        dao::Workspace::closeFile(Fichier_Perso());
        reportEngineError(ui, e, QStringLiteral("La copie des paramètres sur la disquette a échoué."));
        return false;
    }
    etat.base.reset();
    dao::Workspace::closeFile(Fichier_Perso());
    return true;
}

void Create_Sauv(Services& services)
{
    Dialogs& ui = services.dialogs;
    // The two questions are independent: declining the floppy copy still leads on to the backup
    // question.
    if (ui.message(QStringLiteral("Voulez-vous créer une disquette 'Personnalisée' ? (Cette disquette sera "
                                  "demandée à toute personne qui voudra lire votre sauvegarde personnalisée."),
                   MsgIcon::Information, MsgButtons::YesNo, kVakoExe)
        == MsgResult::Yes) {
        // The earlier copy is replaced only once the new one is whole.
        if (!existe(Fichier_Perso_Disquette())
            || ui.message(QStringLiteral("Un fichier personnalisé existe déjà sur cette diquette, Effacer le "
                                         "fichier ?"),
                          MsgIcon::None, MsgButtons::YesNo, kVakoExe)
                   == MsgResult::Yes)
            Copie_Perso_Disquette(services);
    }
    if (ui.message(QStringLiteral("Voulez-vous créer une sauvegarde ?"), MsgIcon::Information, MsgButtons::YesNo,
                   kVakoExe)
        != MsgResult::Yes)
        return;
    QString nom;
    // A false return from Input_Nom_Sauv ends here without a backup.
    if (!Input_Nom_Sauv(ui, nom))
        return;
    Sauve_Vako(services, nom, ProgramFolders::clubDatabase(), SauvegardePersonnalisee);
}

void Creer_Sauvegarde_Perso(Services& services)
{
    // Opened with fermer true: only the check and Parametre are needed, so the file is closed
    // before any dialog.
    const EtatPerso etat = Ouvre_Perso(services, true);
    if (!etat.succes)
        return;
    if (!etat.Parametre) {
        services.dialogs.message(
            QStringLiteral("Base de données personnalisée non parametrée. Impossible de lancer la commande"),
            MsgIcon::Critical, MsgButtons::Ok, kVakoExe);
        return;
    }
    Create_Sauv(services);
}

} // namespace vako
