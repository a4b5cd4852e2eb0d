// Class6: regions, départements, districts and clubs of the competition,
// with their duplicate rules and the rule that keeps a row referred to from
// being deleted.
#include "competition/db/Class6.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace vako {

using dao::DaoError;

namespace {

// A département's name and number and the id of its region. Region is -1 when no region is known,
// which is also what a default-constructed value holds, so a row with no region and an id missing
// from the map both give -1.
struct Departement {
    QString nom, num;
    int region = -1;
};
// A district's name and the id of its département. The département is -1 when unknown, the same
// way as for Departement::region.
struct District {
    QString nom;
    int departement = -1;
};

// The places of every club, read once for a whole list.
struct Places {
    // Region names as stored. They are upper-cased only on the way out, through region().
    QHash<int, QString> regions;            // R_ID -> R_Nom
    QHash<int, Departement> departements;   // D_ID -> name, number, region
    QHash<int, District> districts;         // DI_ID -> name, département

    // Reads all three tables in full with three queries. Each list method builds its own Places,
    // so every call sees the current rows but pays for three whole-table scans. An id stored twice
    // keeps the last row read, because QHash::insert replaces.
    explicit Places(dao::Database& db)
    {
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Regions")); !rs->eof(); rs->moveNext())
            regions.insert(fieldInt(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")));
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Departements")); !rs->eof();
             rs->moveNext())
            departements.insert(fieldInt(*rs, QStringLiteral("D_ID")),
                                {fieldText(*rs, QStringLiteral("D_Nom")), fieldText(*rs, QStringLiteral("D_Num")),
                                 fieldInt(*rs, QStringLiteral("D_Region"), -1)});
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Districts")); !rs->eof(); rs->moveNext())
            districts.insert(fieldInt(*rs, QStringLiteral("DI_ID")),
                             {fieldText(*rs, QStringLiteral("DI_Nom")),
                              fieldInt(*rs, QStringLiteral("DI_Departement"), -1)});
    }
    // Gives an empty string for an id not in the map, including -1, because QHash::value returns a
    // default QString. List columns are therefore blank rather than missing.
    QString region(int id) const { return regions.value(id).toUpper(); }
};

// Counts the rows of `table` whose `field` holds `id`.
int countRefs(dao::Database& db, const QString& table, const QString& field, int id)
{
    // Only `id` is bound as a parameter. `table` and `field` are spliced into the SQL text, so
    // they must be names written in this file. The result is whatever count the recordset reports.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, field), {id});
    return rs->recordCount();
}

bool deleteRow(dao::Database& db, const QString& table, const QString& field, int id)
{
    // Gives true only when at least one row was deleted, so an id that does not exist gives false
    // without any message.
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, field), {id}) > 0;
}

} // namespace

// ---- Lists and lookups -------------------------------------------------------

TextRows Class6::Liste_Regions()
{
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions ORDER BY R_Nom")); !rs->eof();
         rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")).toUpper()};
    // The last list built sets Nb_Regions. No other method in this file reads it.
    Nb_Regions = rows.size();
    return rows;
}

TextRows Class6::Liste_Departements()
{
    // Built once per list so that each club's region name costs a hash lookup instead of a query.
    // Row columns: D_ID, name, number, region id, region name. A département with no region shows
    // "-1" and an empty region name.
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements ORDER BY D_Nom")); !rs->eof();
         rs->moveNext()) {
        const int region = fieldInt(*rs, QStringLiteral("D_Region"), -1);
        rows << TextRow{fieldText(*rs, QStringLiteral("D_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("D_Nom"))),
                        fieldText(*rs, QStringLiteral("D_Num")).toUpper(), QString::number(region),
                        places.region(region)};
    }
    Nb_Departements = rows.size();
    return rows;
}

// Writes the same Nb_Departements counter as Liste_Departements, so the counter holds the size of
// whichever list was built last, filtered or not.
TextRows Class6::Liste_Departements_fct_region(int id_region)
{
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_Region = ? ORDER BY D_Nom"),
                                      {id_region});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("D_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("D_Nom"))),
                        fieldText(*rs, QStringLiteral("D_Num")).toUpper()};
    Nb_Departements = rows.size();
    return rows;
}

TextRows Class6::Liste_Districts_fct_Departement(int id_depart)
{
    TextRows rows;
    for (auto rs = db().openRecordset(
             QStringLiteral("SELECT * FROM Districts WHERE DI_Departement = ? ORDER BY DI_Nom"), {id_depart});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("DI_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("DI_Nom")))};
    Nb_Districts = rows.size();
    return rows;
}

// Lists every club of the district, present or not, so Nb_Clubs here counts absent clubs too.
// Columns: C_ID, name, short name, licence, responsible person, presence flag.
TextRows Class6::Liste_Clubs_fct_District(int id)
{
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_District = ? ORDER BY C_Nom"),
                                      {id});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")),         MAJ_prenom(fieldText(*rs, QStringLiteral("C_Nom"))),
                        MAJ_prenom(fieldText(*rs, QStringLiteral("C_Nomc"))), fieldText(*rs, QStringLiteral("C_Num_licence")),
                        fieldText(*rs, QStringLiteral("C_Nom_resp")),    fieldFlag(*rs, QStringLiteral("C_Present"))};
    Nb_Clubs = rows.size();
    return rows;
}

TextRows Class6::Liste_Clubs()
{
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_Nom")); !rs->eof();
         rs->moveNext()) {
        // Absent clubs are left out, so Nb_Clubs after this call counts present clubs only.
        if (!rs->value(QStringLiteral("C_Present")).toBool())
            continue;
        // An unknown C_Depart gives a default Departement whose region is -1, so the region column
        // is empty. An unknown district gives an empty district name.
        const Departement dep = places.departements.value(fieldInt(*rs, QStringLiteral("C_Depart"), -1));
        const District dis = places.districts.value(fieldInt(*rs, QStringLiteral("C_District"), -1));
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("C_Nom"))),
                        places.region(dep.region), MAJ_prenom(dep.nom), MAJ_prenom(dis.nom),
                        fieldText(*rs, QStringLiteral("C_Num_licence"))};
    }
    Nb_Clubs = rows.size();
    return rows;
}

// Lists all clubs in C_ID order, absent ones included, with 12 columns. It adds the département
// and district ids as text and the region id and name, which are found through the club's
// département, not its district.
TextRows Class6::Cherche_Club_Tous()
{
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_ID")); !rs->eof();
         rs->moveNext()) {
        const int idDep = fieldInt(*rs, QStringLiteral("C_Depart"), -1);
        const int idDis = fieldInt(*rs, QStringLiteral("C_District"), -1);
        const Departement dep = places.departements.value(idDep);
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")),
                        MAJ_prenom(fieldText(*rs, QStringLiteral("C_Nom"))),
                        fieldText(*rs, QStringLiteral("C_Nomc")).toLower(),
                        fieldText(*rs, QStringLiteral("C_Nom_resp")),
                        QString::number(idDep),
                        MAJ_prenom(dep.nom),
                        QString::number(idDis),
                        MAJ_prenom(places.districts.value(idDis).nom),
                        QString::number(dep.region),
                        places.region(dep.region),
                        fieldText(*rs, QStringLiteral("C_Num_licence")),
                        fieldFlag(*rs, QStringLiteral("C_Present"))};
    }
    Nb_Clubs_Tous = rows.size();
    // Records that the full list has been read. Nothing in this file sets the flag back to false.
    Clubs_Tous_Charges = true;
    return rows;
}

TextRow Class6::Cherche_Region(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions WHERE R_ID = ?"), {id});
    // A missing id gives two empty columns, so callers can still read column 2 for a name.
    // departementTrouve relies on this.
    if (rs->eof())
        return {QString(), QString()};
    return {fieldText(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")).toUpper()};
}

TextRow Class6::Cherche_Departement(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_ID = ?"), {id});
    if (rs->eof())
        return {QString(), QString(), QString(), QString()};
    // The number is returned as stored, not upper-cased as in the lists. D_Region is returned as
    // text, and callers convert it with toInt().
    return {fieldText(*rs, QStringLiteral("D_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("D_Nom"))),
            fieldText(*rs, QStringLiteral("D_Num")), fieldText(*rs, QStringLiteral("D_Region"))};
}

TextRow Class6::Cherche_District(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_ID = ?"), {id});
    if (rs->eof())
        return {QString(), QString(), QString()};
    // The third column, DI_Departement, is what ecritClub turns into the club's C_Depart.
    return {fieldText(*rs, QStringLiteral("DI_ID")), MAJ_prenom(fieldText(*rs, QStringLiteral("DI_Nom"))),
            fieldText(*rs, QStringLiteral("DI_Departement"))};
}

TextRow Class6::Cherche_Club(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
    // Eight empty columns, the same shape as a club that is found, so callers can index by
    // position without a size check.
    if (rs->eof())
        return TextRow(8);
    return {fieldText(*rs, QStringLiteral("C_ID")),         MAJ_prenom(fieldText(*rs, QStringLiteral("C_Nom"))),
            fieldText(*rs, QStringLiteral("C_Nomc")).toLower(), fieldText(*rs, QStringLiteral("C_Nom_resp")),
            fieldText(*rs, QStringLiteral("C_Depart")),     fieldText(*rs, QStringLiteral("C_District")),
            fieldText(*rs, QStringLiteral("C_Num_licence")), fieldFlag(*rs, QStringLiteral("C_Present"))};
}

qint16 Class6::Count_Clubs()
{
    // Counts every club, present or not, and narrows the count to qint16.
    return qint16(db().openRecordset(QStringLiteral("SELECT * FROM Clubs"))->recordCount());
}

// ---- Duplicate searches -------------------------------------------------------

bool Class6::Cherche_Region_Existe(const QString& nom)
{
    // The comparison ignores case because both sides are upper-cased. Every region is read and
    // compared in code, not in SQL, and the loop stops at the first match.
    const QString cherche = nom.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions")); !rs->eof(); rs->moveNext())
        if (fieldText(*rs, QStringLiteral("R_Nom")).toUpper() == cherche)
            return true;
    return false;
}

// A département clashes when either its name or its number matches, ignoring case. Example: with
// "Gironde"/"33" stored, a search for "Landes"/"33" matches on the number. The first match in D_ID
// order is returned with the stored spelling. No match gives an empty TextRow, which callers test
// with isEmpty().
TextRow Class6::Cherche_Departement_Existe(const QString& nom, const QString& numero)
{
    const QString n = nom.toUpper();
    const QString num = numero.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements ORDER BY D_ID")); !rs->eof();
         rs->moveNext())
        if (fieldText(*rs, QStringLiteral("D_Nom")).toUpper() == n
            || fieldText(*rs, QStringLiteral("D_Num")).toUpper() == num)
            return {fieldText(*rs, QStringLiteral("D_ID")), fieldText(*rs, QStringLiteral("D_Nom")),
                    fieldText(*rs, QStringLiteral("D_Num")), fieldText(*rs, QStringLiteral("D_Region"))};
    return {};
}

// Duplicates are checked only inside one département, so the same district name may exist in two
// départements.
bool Class6::Cherche_District_Existe(const QString& nom, int id_depart)
{
    const QString cherche = nom.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_Departement = ?"),
                                      {id_depart});
         !rs->eof(); rs->moveNext())
        if (fieldText(*rs, QStringLiteral("DI_Nom")).toUpper() == cherche)
            return true;
    return false;
}

// Two kinds of clash are found. The first is the same name in the same district. The second is the
// same licence number, unless the stored licence is "INCONNUE". The row whose C_ID equals id_club
// is skipped, so a club being edited does not clash with itself. The result describes where the
// first clashing club, in C_Nom order, is placed. An empty string means no clash.
QString Class6::Cherche_Club_Existe(const QString& nom, const QString& num_lice, int id_district, int id_club)
{
    const QString n = nom.toUpper();
    const QString lice = num_lice.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_Nom")); !rs->eof();
         rs->moveNext()) {
        if (fieldInt(*rs, QStringLiteral("C_ID")) == id_club)
            continue;
        const QString licence = fieldText(*rs, QStringLiteral("C_Num_licence")).toUpper();
        const bool memeNom = fieldText(*rs, QStringLiteral("C_Nom")).toUpper() == n
                             && fieldInt(*rs, QStringLiteral("C_District"), -1) == id_district;
        const bool memeLicence = licence != QLatin1String("INCONNUE") && licence == lice;
        if (!memeNom && !memeLicence)
            continue;
        // Places is built only after a clash is found, and the method returns at once, so the
        // three tables are read at most once per call.
        const Places places(db());
        const Departement dep = places.departements.value(fieldInt(*rs, QStringLiteral("C_Depart"), -1));
        const District dis = places.districts.value(fieldInt(*rs, QStringLiteral("C_District"), -1));
        return QStringLiteral("Région : %1\nDépartement : %2 (%3)\nDistrict : %4")
            .arg(places.region(dep.region), MAJ_prenom(dep.nom), dep.num.toUpper(), MAJ_prenom(dis.nom));
    }
    return QString();
}

// ---- Changes ----------------------------------------------------------------

bool Class6::Enregistre_Region(const QString& nom)
{
    try {
        // Region names are stored upper-cased, matching the upper-cased comparison in
        // Cherche_Region_Existe.
        if (Cherche_Region_Existe(nom)) {
            services().dialogs.message(QStringLiteral("La région que vous voulez créer existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = ID_Nouvelle_Region();
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions"));
        rs->addNew();
        rs->setValue(QStringLiteral("R_ID"), id);
        rs->setValue(QStringLiteral("R_Nom"), nom.toUpper());
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

bool Class6::Modifie_Region(int id, const QString& nom)
{
    try {
        // The search also covers the region's own row, so a new name equal to its current name, in
        // any case, is refused as a duplicate.
        if (Cherche_Region_Existe(nom)) {
            services().dialogs.message(QStringLiteral("Le nom que vous voulez donner existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions WHERE R_ID = ?"), {id});
        // An unknown id returns false without any message.
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("R_Nom"), nom.toUpper());
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

namespace {
// Builds the clash message from the found row: columns 2 and 3 are the name and number, and column
// 4 is the region id used to look up the region name. An unknown region leaves the last line
// blank.
QString departementTrouve(Class6& c6, const QString& debut, const TextRow& dep)
{
    return debut + QStringLiteral("\n%1, n° %2\nRégion : %3")
                       .arg(col(dep, 2), col(dep, 3), col(c6.Cherche_Region(col(dep, 4).toInt()), 2));
}
} // namespace

bool Class6::Enregistre_Departement(const QString& nom, const QString& numero, int id_region)
{
    try {
        const TextRow trouve = Cherche_Departement_Existe(nom, numero);
        if (!trouve.isEmpty()) {
            services().dialogs.message(
                departementTrouve(*this, QStringLiteral("Le département que vous voulez créer existe déjà :"), trouve),
                MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = ID_Nouveau_Departement();
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements"));
        rs->addNew();
        rs->setValue(QStringLiteral("D_ID"), id);
        // At creation the name goes through MAJ_prenom and the number is upper-cased.
        rs->setValue(QStringLiteral("D_Nom"), MAJ_prenom(nom));
        rs->setValue(QStringLiteral("D_Num"), numero.toUpper());
        rs->setValue(QStringLiteral("D_Region"), id_region);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

bool Class6::Modifie_Departement(int id, const QString& nom, const QString& numero)
{
    try {
        const TextRow trouve = Cherche_Departement_Existe(nom, numero);
        // A match is refused only when its stored number differs from the new number, ignoring
        // case. Editing "Gironde"/"33" without changing anything finds its own row, whose number
        // is also "33", so the edit passes. Only the first match in D_ID order is weighed.
        if (!trouve.isEmpty() && col(trouve, 3).toUpper() != numero.toUpper()) {
            services().dialogs.message(
                departementTrouve(*this, QStringLiteral("Le département que vous modifier existe déjà :"), trouve),
                MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        // When editing, the name is upper-cased and the number is stored as typed. The région is
        // left unchanged.
        rs->setValue(QStringLiteral("D_Nom"), nom.toUpper());
        rs->setValue(QStringLiteral("D_Num"), numero);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

bool Class6::Enregistre_District(const QString& nom, int id_depart)
{
    try {
        if (Cherche_District_Existe(nom, id_depart)) {
            services().dialogs.message(
                QStringLiteral("Le district que vous voulez créer existe déjà dans ce département !"),
                MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = ID_Nouveau_District();
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts"));
        rs->addNew();
        rs->setValue(QStringLiteral("DI_ID"), id);
        // At creation the district name is upper-cased. Modifie_District stores it through
        // MAJ_prenom instead.
        rs->setValue(QStringLiteral("DI_Nom"), nom.toUpper());
        rs->setValue(QStringLiteral("DI_Departement"), id_depart);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

bool Class6::Modifie_District(int id, const QString& nom, int id_depart)
{
    try {
        // id_depart only limits the duplicate search. The district's DI_Departement is not
        // rewritten, so a district cannot be moved here.
        if (Cherche_District_Existe(nom, id_depart)) {
            services().dialogs.message(QStringLiteral("Le nom que vous voulez donner existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("DI_Nom"), MAJ_prenom(nom));
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

namespace {
// Writes the fields a club gets from its window; its département is the
// one of its district.
void ecritClub(dao::Recordset& rs, Class6& c6, const QString& nom, const QString& nom_court,
               const QString& num_lice, const QString& resp, bool present, int id_district)
{
    rs.setValue(QStringLiteral("C_Nom"), c6.MAJ_prenom(nom));
    rs.setValue(QStringLiteral("C_Nomc"), c6.MAJ_prenom(nom_court));
    rs.setValue(QStringLiteral("C_Nom_resp"), resp);
    rs.setValue(QStringLiteral("C_Num_licence"), num_lice);
    rs.setValue(QStringLiteral("C_District"), id_district);
    // The club's département is taken from its district's third column. An unknown district gives
    // an empty string, and toInt() turns that into 0.
    rs.setValue(QStringLiteral("C_Depart"), col(c6.Cherche_District(id_district), 3).toInt());
    rs.setValue(QStringLiteral("C_Present"), present);
}

// Returns true, after showing the places of the clashing club, when the search found one. An empty
// description lets the save go on.
bool refuseClubExistant(Class6& c6, const QString& places)
{
    if (places.isEmpty())
        return false;
    c6.services().dialogs.message(QStringLiteral("Le club que vous voulez créer existe déjà :\n") + places,
                                  MsgIcon::Exclamation);
    return true;
}
} // namespace

// The first parameter is ignored, and the new id comes from ID_Nouveau_Club. Passing -1 as id_club
// means the duplicate search skips no club unless one has C_ID -1.
bool Class6::Enregistre_Club(int, const QString& nom, const QString& nom_court, const QString& num_lice,
                             const QString& resp, bool present, int id_district)
{
    try {
        if (refuseClubExistant(*this, Cherche_Club_Existe(nom, num_lice, id_district, -1)))
            return false;
        const qint16 id = ID_Nouveau_Club();
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs"));
        rs->addNew();
        rs->setValue(QStringLiteral("C_ID"), id);
        ecritClub(*rs, *this, nom, nom_court, num_lice, resp, present, id_district);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

bool Class6::Modifie_Club(int id, const QString& nom, const QString& nom_court, const QString& num_lice,
                          const QString& resp, bool present, int id_district)
{
    try {
        // The club's own id is passed so that saving it unchanged is not taken for a duplicate of
        // itself.
        if (refuseClubExistant(*this, Cherche_Club_Existe(nom, num_lice, id_district, id)))
            return false;
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        ecritClub(*rs, *this, nom, nom_court, num_lice, resp, present, id_district);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

// Changes only C_Present, with no duplicate check, so ticking presence never triggers the club
// duplicate messages.
bool Class6::Modifie_Club_Presence(int id, bool present)
{
    try {
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("C_Present"), present);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(services().dialogs, e);
        return false;
    }
}

// ---- Deletions ----------------------------------------------------------------

namespace {
// Deletes `table` row `id` unless `refs` rows of `refTable` still refer to
// it; the count is left in `count`.
bool supprimeSansDependance(Class6& c6, int& count, const QString& refTable, const QString& refField,
                            const QString& message, const QString& table, const QString& field, int id)
{
    // The count goes into the caller's counter in every case, including 0 when the row is then
    // deleted. The message gets the count through %1. The method returns false when rows still
    // refer to the id, when no row was deleted, or on an engine error.
    try {
        count = countRefs(c6.db(), refTable, refField, id);
        if (count != 0) {
            c6.services().dialogs.message(message.arg(count), MsgIcon::Exclamation);
            return false;
        }
        return deleteRow(c6.db(), table, field, id);
    } catch (const DaoError& e) {
        reportEngineError(c6.services().dialogs, e);
        return false;
    }
}
} // namespace

bool Class6::Supprime_Region(int id)
{
    // A region cannot be deleted while any département has D_Region equal to its id.
    // Nb_Departements is overwritten with that count.
    return supprimeSansDependance(
        *this, Nb_Departements, QStringLiteral("Departements"), QStringLiteral("D_Region"),
        QStringLiteral("Impossible de supprimer la région car %1 départements sont enregistrés dans cette région"),
        QStringLiteral("Regions"), QStringLiteral("R_ID"), id);
}

bool Class6::Supprime_Departement(int id)
{
    // A département cannot be deleted while a district refers to it. Clubs that point at it
    // through C_Depart are not counted.
    return supprimeSansDependance(
        *this, Nb_Districts, QStringLiteral("Districts"), QStringLiteral("DI_Departement"),
        QStringLiteral("Impossible de supprimer le département car %1 districts sont enregistrés dans ce département"),
        QStringLiteral("Departements"), QStringLiteral("D_ID"), id);
}

bool Class6::Supprime_District(int id)
{
    // A district cannot be deleted while any club has C_District equal to its id, whether or not
    // that club is present. The count is left in Nb_Clubs.
    return supprimeSansDependance(
        *this, Nb_Clubs, QStringLiteral("Clubs"), QStringLiteral("C_District"),
        QStringLiteral("Impossible de supprimer le district car %1 clubs sont enregistrés dans ce district"),
        QStringLiteral("Districts"), QStringLiteral("DI_ID"), id);
}

bool Class6::Supprime_Club(int id)
{
    // A club cannot be deleted while any judoka has J_club equal to its id. The count is left in
    // Nb_Judokas.
    return supprimeSansDependance(
        *this, Nb_Judokas, QStringLiteral("Judokas"), QStringLiteral("J_club"),
        QStringLiteral("Impossible de supprimer le club car %1 judokas sont enregistrés dans ce club"),
        QStringLiteral("Clubs"), QStringLiteral("C_ID"), id);
}

} // namespace vako
