#include "club/db/Class3.h"

#include "app/ClubIdentity.h"
#include "common/Class11.h"
#include "common/Def_Champ.h"
#include "common/EngineErrors.h"
#include "platform/db/CheckedWrite.h"

namespace vako {

namespace {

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
    if (m_enCreation)
        return *m_enCreation;
    if (!BDClub)
        throw dao::DaoError(dao::ErrDatabaseClosed, QStringLiteral("La base de données du club n'est pas ouverte."));
    return *BDClub;
}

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
        Succes = false;
    }
}

void Class3::verif_judokas()
{
    verifTable(ClubSchema::judokas());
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
        if (f.name.startsWith(QLatin1String("heur"), Qt::CaseInsensitive) && f.size != 255)
            return QStringLiteral("ALTER TABLE Invit_comp ALTER COLUMN %1 Text(255)").arg(f.name);
        return QString();
    });
}

void Class3::Cree_Proprietes()
{
    try {
        dao::Database& db = base();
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
    Succes = true;
    ui.status(m + QStringLiteral(" - initialisation"));
    Class11(m_services).VERIF_DB(base(), QStringLiteral("CLUB"));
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
    }
}

bool Class3::Cree_Base(const QString& path, const QString& password)
{
    const QString m = QStringLiteral("Mise à jour de la base de données %1.").arg(path);
    dao::ExpectedContent attendu;
    attendu.applicationId = ClubApplicationId;
    // A failed schema step leaves the file unfinished: it is dropped, silently.
    struct Incomplet {};
    try {
    dao::writeDatabaseFile(path, password, [&](dao::Database& db) {
        m_enCreation = &db;
        struct Fin {
            Class3* c;
            ~Fin() { c->m_enCreation = nullptr; }
        } fin{this};
        db.setApplicationId(ClubApplicationId);
        db.beginTrans();
        Mise_A_Jour(m);
        m_services.dialogs.status(m + QStringLiteral(" - configuration BDD"));
        Cree_Proprietes();
        if (!Succes) {
            db.rollback();
            throw Incomplet{};
        }
        db.commitTrans();
    }, attendu);
    } catch (const Incomplet&) {
        return false;
    }
    return true;
}

} // namespace vako
