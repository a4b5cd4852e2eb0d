/*
 * Brings the club database into service: ouvre_vako either opens the existing file with the
 * remembered password or creates a new one under a new password, then checks its Stype property.
 * Mise_A_Jour runs a fixed list of table checks, each adding missing tables and fields through
 * verifTable, and stops at the first one that clears Succes. The steps reach the file through
 * base(), which points at the file being built during Cree_Base and at BDClub otherwise. Every
 * failure ends in Echec, which forgets the password and drops the connection.
 */
#include "club/db/Class3.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/db/FichierCategories.h"
#include "club/db/InfoCLUB.h"
#include "common/Class11.h"
#include "common/Def_Champ.h"
#include "common/EngineErrors.h"
#include "platform/db/CheckedWrite.h"
#include "platform/db/EngineError.h"
#include "platform/db/Workspace.h"

#include <QDir>
#include <QFileInfo>

namespace vako {

namespace {

// Field names match without regard to case, so "dés_tar" finds a field stored as "Dés_tar"; the
// result is null when no field matches.
const dao::FieldDef* chercheChamp(const dao::TableInfo& info, const QString& nom)
{
    for (const dao::FieldDef& f : info.fields)
        if (f.name.compare(nom, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace

Class3::~Class3() = default;

dao::Database& Class3::base()
{
    // While Cree_Base fills a new file, m_enCreation points at it and takes precedence over
    // BDClub.
    if (m_enCreation)
        return *m_enCreation;
    if (!BDClub)
        throw dao::DaoError(dao::ErrDatabaseClosed, QStringLiteral("La base de données du club n'est pas ouverte."));
    return *BDClub;
}

// Any code not in this list gives the unknown-type label.
QString Class3::Typ_sav(int code)
{
    switch (code) {
    case SauvegardeClub: return QStringLiteral("Sauvegarde des données du club");
    case BaseCourante: return QStringLiteral("Base de donnée vako courante");
    case Personnalisation: return QStringLiteral("Fichier de personnalisation");
    case SauvegardePersonnalisee: return QStringLiteral("Sauvegarde personnalisée des données du club");
    case EchangeParametres:
        return QStringLiteral(
            "Sauvegarde personnalisée des données du club (Fichier échange des paramètres de sauvegarde)");
    default: return QStringLiteral("Fichier de type inconnu");
    }
}

void Class3::verifTable(const ClubTable& table, const Elargissement& elargissement)
{
    try {
        dao::Database& db = base();
        // A missing table is created with every field at its default size; tailleAjout applies
        // only to fields appended to a table that already exists.
        if (!db.hasTable(table.nom)) {
            // A new table gets its fields at once, with the sizes of a new table.
            QList<dao::FieldDef> fields;
            for (const ChampDef& champ : table.champs)
                fields << champ.fieldDef();
            db.createTable(table.nom, fields);
        }
        dao::TableInfo info = db.table(table.nom);
        Class11::Assure_Propriete(db, info.name, QStringLiteral("Separable"), dao::dbBoolean, table.separable);
        for (const ChampDef& champ : table.champs) {
            const dao::FieldDef* existant = chercheChamp(info, champ.nom);
            if (!existant) {
                dao::FieldDef f = champ.fieldDef();
                f.size = table.tailleAjout.value(champ.nom, f.size);
                db.appendField(info.name, f);
                // The table description is read again after each change, so later lookups see the
                // field just added or altered.
                info = db.table(table.nom);
            } else if (elargissement) {
                const QString sql = elargissement(*existant);
                if (!sql.isEmpty()) {
                    db.execute(sql);
                    info = db.table(table.nom);
                }
            }
        }
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Class3");
        // The error is logged, not shown; Succes false makes Mise_A_Jour stop before the next
        // step.
        Succes = false;
    }
}

void Class3::verif_judokas()
{
    verifTable(ClubSchema::judokas());
    // The Pkey property is set only when the table step succeeded.
    if (!Succes)
        return;
    try {
        Class11::Assure_Propriete(base(), QStringLiteral("Judokas"), QStringLiteral("Pkey"), dao::dbText,
                                  QStringLiteral("Number"));
    } catch (const dao::DaoError& e) {
        logEngineError(e, "verif_judokas");
        Succes = false;
    }
}

void Class3::verif_club() { verifTable(ClubSchema::clubs()); }

void Class3::verif_tarifs()
{
    verifTable(ClubSchema::tarifs(), [](const dao::FieldDef& f) {
        // Widens Dés_tar only when it is a text field under 255: a size of 50 becomes Text(255),
        // and a size of 255 is left alone.
        if (f.name.compare(QStringLiteral("Dés_tar"), Qt::CaseInsensitive) == 0 && f.type == dao::dbText
            && f.size < 255)
            return QStringLiteral("ALTER TABLE [Tarifs] ALTER COLUMN [%1] Text(255)").arg(f.name);
        return QString();
    });
}

void Class3::verif_famille() { verifTable(ClubSchema::familles()); }

void Class3::Verif_cours() { verifTable(ClubSchema::cours()); }

void Class3::list_engage_compet() { verifTable(ClubSchema::listEngageCompet()); }

void Class3::Invit_comp()
{
    verifTable(ClubSchema::invitComp(), [](const dao::FieldDef& f) {
        // Every field whose name starts with "heur", in any case, is set to Text(255) when its
        // size differs, whether it is smaller or larger.
        if (f.name.startsWith(QLatin1String("heur"), Qt::CaseInsensitive) && f.size != 255)
            return QStringLiteral("ALTER TABLE Invit_comp ALTER COLUMN %1 Text(255)").arg(f.name);
        return QString();
    });
}

void Class3::Cree_Proprietes()
{
    try {
        dao::Database& db = base();
        // Stamps the file as a current base with today's date, type BaseCourante and the club's
        // name as origin; Verifie_Type later accepts only this type.
        db.createProperty(QStringLiteral("Sdate"), dao::dbDate, m_services.clock.today());
        db.createProperty(QStringLiteral("Stype"), dao::dbInteger, int(BaseCourante));
        db.createProperty(QStringLiteral("Sorigine"), dao::dbText, ClubIdentity::current().Nom_Club);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Cree_Proprietes");
        Succes = false;
    }
}

void Class3::Mise_A_Jour(const QString& m)
{
    Dialogs& ui = m_services.dialogs;
    ui.status(m);
    // Succes is reset here, so a failure from an earlier call does not carry into this upgrade.
    Succes = true;
    ui.status(m + QStringLiteral(" - initialisation"));
    // The upgrade is one transaction, given up whole at its first failure:
    // after an engine failure (a full disk) the engine may have undone the
    // transaction already, and a later step would write outside it.
    // A new file is built under a name of its own: the window names the
    // club database.
    if (!Class11(m_services).VERIF_DB(base(), QStringLiteral("CLUB"), Nombd)) {
        Succes = false;
        return;
    }
    // The steps run in this order, and each one labels the status line with its suffix.
    const struct {
        const char* libelle;
        void (Class3::*etape)();
    } etapes[] = {
        {" - judokas", &Class3::verif_judokas},
        {" - clubs", &Class3::verif_club},
        {" - tarifs", &Class3::verif_tarifs},
        {" - familles", &Class3::verif_famille},
        {" - cours", &Class3::Verif_cours},
        {" - listes d'engagement", &Class3::list_engage_compet},
        {" - Initations", &Class3::Invit_comp},
    };
    for (const auto& etape : etapes) {
        ui.status(m + QString::fromUtf8(etape.libelle));
        (this->*etape.etape)();
        if (!Succes)
            return;
    }
    // Range checks are put back only after all seven steps have succeeded.
    Remet_Controles();
}

void Class3::Remet_Controles()
{
    // A backup of an older version dropped the range checks of the club
    // database it copied: they are put back, so that a value too long or
    // out of range is refused again.
    try {
        dao::Database& db = base();
        for (const QString& table : ClubSchema::tables())
            if (db.hasTable(table))
                db.restoreCheckTriggers(table);
    } catch (const dao::DaoError& e) {
        logEngineError(e, "Remet_Controles");
        Succes = false;
    }
}

bool Class3::Cree_Base(const QString& path, const QString& password)
{
    Nombd = path;
    const QString m = QStringLiteral("Mise à jour de la base de données %1.").arg(path);
    dao::ExpectedContent attendu;
    attendu.applicationId = ClubApplicationId;
    // A failed schema step leaves the file unfinished: it is dropped, silently.
    struct Incomplet {};
    // Runs inside writeDatabaseFile on the new file; throwing Incomplet makes Cree_Base answer
    // false.
    const auto remplir = [&](dao::Database& db) {
        m_enCreation = &db;
        // The guard clears m_enCreation on every exit, including an exception, so base() falls
        // back to BDClub afterwards.
        struct Fin {
            Class3* c;
            ~Fin() { c->m_enCreation = nullptr; }
        } fin{this};
        db.setApplicationId(ClubApplicationId);
        dao::Transaction transaction(db);
        Mise_A_Jour(m);
        m_services.dialogs.status(m + QStringLiteral(" - configuration BDD"));
        Cree_Proprietes();
        // Mise_A_Jour and Cree_Proprietes report failure only through Succes, so it is checked
        // once, after both have run.
        if (!Succes)
            throw Incomplet{};
        transaction.commit();
    };
    try {
        dao::writeDatabaseFile(path, password, remplir, attendu);
    } catch (const Incomplet&) {
        return false;
    }
    return true;
}

// ---- Opening ---------------------------------------------------------------

bool Class3::ouvre_vako()
{
    Dialogs& ui = m_services.dialogs;
    const QString f = ProgramFolders::clubDatabase();
    Nombd = f;
    BDClub.reset();
    Succes = false;

    ui.status(QStringLiteral("Ouverture de la base de données %1, vérification du mot de passe.").arg(f));
    QString contexte = QStringLiteral("Erreur à l'ouverture du fichier %1. ").arg(f);
    try {
        const QFileInfo fi(f);
        // A symbolic link counts as an existing file even when its target is missing, so it is
        // opened rather than created.
        const bool ok = (fi.exists() || fi.isSymLink()) ? Ouvre_Existante(contexte) : Cree_Nouvelle_Base(contexte);
        if (!ok)
            return Echec();
        // Once the file is checked and upgraded, the connection is closed again; the answer rests
        // on Succes.
        BDClub.reset();
        return Succes ? true : Echec();
    } catch (const dao::DaoError& e) {
        // contexte names the stage reached when the error was thrown, because each step sets it
        // before its risky call.
        reportEngineError(ui, e, contexte);
        return Echec();
    }
}

bool Class3::Echec()
{
    // The password is forgotten on every failure, so the next attempt does not reuse it.
    InfoCLUB::Oublier();
    BDClub.reset();
    return false;
}

bool Class3::Verifie_Type()
{
    Dialogs& ui = m_services.dialogs;
    const QString f = Nombd;
    ui.status(QStringLiteral("Vérification du type de fichier de %1").arg(f));
    // Each of the three properties is read before any write; only Stype decides the answer.
    base().property(QStringLiteral("Sdate"));
    const int type = base().property(QStringLiteral("Stype")).toInt();
    base().property(QStringLiteral("Sorigine"));
    if (type == BaseCourante)
        return true;
    ui.inform(QStringLiteral("La base de données du club ne correspond pas au type de données attendues. "
                             "Elle est du type : %1.").arg(Typ_sav(type)),
              MsgIcon::Exclamation);
    return false;
}

bool Class3::Ouvre_Existante(QString& contexte)
{
    Dialogs& ui = m_services.dialogs;
    const QString f = Nombd;
    const QString motDePasse = InfoCLUB::Mot_De_Passe(ui, f);
    contexte = QStringLiteral("Erreur lors de la création de l'objet base de données %1.").arg(f);
    ui.status(QStringLiteral("Création de l'objet base de données avec le fichier %1 avec mot de passe").arg(f));
    BDClub = dao::Workspace::defaultWorkspace().openDatabase(f, false, false, QStringLiteral(";pwd=") + motDePasse);

    // A backup, a personalisation file or a file without the properties is
    // refused before anything is written to it.
    const QString contexteOuverture = contexte;
    contexte = QStringLiteral("Erreur lors de la vérification du type de fichier de %1").arg(f);
    // The type check gets its own context, and the opening context is then restored for the
    // upgrade.
    if (!Verifie_Type())
        return false;
    contexte = contexteOuverture;

    // The whole upgrade or nothing; a current file gets no write at all.
    dao::Transaction transaction(*BDClub);
    // An application id of 0 is replaced by the club's; any other id is left as it is.
    if (BDClub->applicationId() == 0)
        BDClub->setApplicationId(ClubApplicationId);
    Mise_A_Jour(QStringLiteral("Mise à jour de la base de données %1.").arg(f));
    if (!Succes)
        return false;
    // Nothing is committed when an upgrade step failed.
    transaction.commit();
    return true;
}

bool Class3::Cree_Nouvelle_Base(QString& contexte)
{
    Dialogs& ui = m_services.dialogs;
    const QString f = Nombd;
    const QString dossier = QFileInfo(f).absolutePath();
    // Without its folder the file cannot be created: no password is asked for.
    if (!QFileInfo(dossier).isDir())
        throw dao::DaoError(dao::ErrInvalidPath, dao::detail::errorText(dao::ErrInvalidPath, QDir::toNativeSeparators(dossier)));

    const std::optional<QString> motDePasse = ui.registerPassword(QStringLiteral("Mot de passe de %1").arg(f));
    // A cancelled or empty password ends creation without a file; ouvre_vako then takes the
    // failure path through Echec.
    if (!motDePasse || motDePasse->isEmpty())
        return false;
    // The password is remembered before the file exists; if creation fails, Echec forgets it
    // again.
    InfoCLUB::Retenir(*motDePasse);

    contexte = QStringLiteral("Erreur lors de la création de l'objet base de données %1. ").arg(f);
    ui.status(QStringLiteral("Création de l'objet base de données avec le fichier %1").arg(f));
    if (!Cree_Base(f, *motDePasse))
        return false;

    contexte = QStringLiteral("Erreur lors de la vérification du type de fichier de %1").arg(f);
    // The new file is reopened with the same password, and its type is checked as an existing
    // file's would be.
    BDClub = dao::Workspace::defaultWorkspace().openDatabase(f, false, false, QStringLiteral(";pwd=") + *motDePasse);
    return Verifie_Type();
}

bool Class3::open_db_cat(bool* fenetreMontree)
{
    return FichierCategories(m_services.dialogs).open_db_cat(fenetreMontree);
}

} // namespace vako
