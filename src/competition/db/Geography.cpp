/*
 * Reads and writes the region, département, district and club records of the open competition
 * file. List methods walk a recordset and turn each record into a TextRow of texts, with names
 * re-cased and regions in capitals, and each stores its row count in the matching Nb_ counter.
 * Lists that show names from other tables first build a Places cache, so no row needs its own
 * query. Changes check for a clashing name before writing; engine errors are reported through the
 * dialogs service and give false. Deletions refuse while rows elsewhere still point at the record.
 */
#include "competition/db/Geography.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "common/NameCase.h"
#include "competition/db/RecordNumbers.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace vako {

using dao::DaoError;

namespace {

// region is -1 when D_Region is Null. A default entry, which QHash::value returns for an unknown
// D_ID, also has region -1 and an empty name and number.
struct Departement {
    QString nom, num;
    int region = -1;
};
// The same rule applies: departement is -1 for a Null DI_Departement and in the default entry of
// an unknown DI_ID.
struct District {
    QString nom;
    int departement = -1;
};

// The places of every club, read once for a whole list.
struct Places {
    // The maps are filled by the constructor, and the object lives for one call only. A list
    // therefore shows the tables as they stood when it started.
    QHash<int, QString> regions;          // R_ID -> R_Nom
    QHash<int, Departement> departements; // D_ID -> name, number, region
    QHash<int, District> districts;       // DI_ID -> name, département

    // Three whole-table scans, one per level. A Null ID reads as 0, which is fieldInt's default,
    // and a Null parent reads as -1. If an ID repeats, the last row read wins, because
    // QHash::insert replaces the entry.
    explicit Places(dao::Database& db)
    {
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Regions")); !rs->eof(); rs->moveNext())
            regions.insert(fieldInt(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")));
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Departements")); !rs->eof(); rs->moveNext())
            departements.insert(fieldInt(*rs, QStringLiteral("D_ID")),
                                {fieldText(*rs, QStringLiteral("D_Nom")), fieldText(*rs, QStringLiteral("D_Num")),
                                 fieldInt(*rs, QStringLiteral("D_Region"), -1)});
        for (auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Districts")); !rs->eof(); rs->moveNext())
            districts.insert(
                fieldInt(*rs, QStringLiteral("DI_ID")),
                {fieldText(*rs, QStringLiteral("DI_Nom")), fieldInt(*rs, QStringLiteral("DI_Departement"), -1)});
    }
    // An unknown id or -1 yields the empty text, because QHash::value returns a default QString. A
    // known name comes back in capitals, as Liste_Regions shows it.
    QString region(int id) const { return regions.value(id).toUpper(); }
};

// Counts the rows of `table` whose `field` holds `id`.
int countRefs(dao::Database& db, const QString& table, const QString& field, int id)
{
    // Only id is bound. table and field are pasted into the SQL text, and every caller in this
    // file passes literal names. The result is whatever recordCount reports for the matching rows.
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, field), {id});
    return rs->recordCount();
}

bool deleteRow(dao::Database& db, const QString& table, const QString& field, int id)
{
    // True only when execute reports at least one deleted row, so an id that is already gone gives
    // false.
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, field), {id}) > 0;
}

} // namespace

// ---- Lists and lookups -------------------------------------------------------

TextRows Geography::Liste_Regions()
{
    // Each row holds the ID text and the name in capitals, in name order. Nb_Regions takes the row
    // count, 0 for an empty table.
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions ORDER BY R_Nom")); !rs->eof();
         rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")).toUpper()};
    Nb_Regions = rows.size();
    return rows;
}

TextRows Geography::Liste_Departements()
{
    // Places is read first so each département can carry its region's name. Example: a Null
    // D_Region gives region -1, so the fourth text is "-1" and the fifth is empty.
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements ORDER BY D_Nom")); !rs->eof();
         rs->moveNext()) {
        const int region = fieldInt(*rs, QStringLiteral("D_Region"), -1);
        rows << TextRow{fieldText(*rs, QStringLiteral("D_ID")), nameCase(fieldText(*rs, QStringLiteral("D_Nom"))),
                        fieldText(*rs, QStringLiteral("D_Num")).toUpper(), QString::number(region),
                        places.region(region)};
    }
    Nb_Departements = rows.size();
    return rows;
}

TextRows Geography::Liste_Departements_fct_region(int id_region)
{
    // Three texts per row, without the region columns of Liste_Departements. Both lists write
    // Nb_Departements, so it holds the count of whichever list ran last.
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_Region = ? ORDER BY D_Nom"),
                                      {id_region});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("D_ID")), nameCase(fieldText(*rs, QStringLiteral("D_Nom"))),
                        fieldText(*rs, QStringLiteral("D_Num")).toUpper()};
    Nb_Departements = rows.size();
    return rows;
}

TextRows Geography::Liste_Districts_fct_Departement(int id_depart)
{
    // Returns only the districts of one département, as ID and re-cased name. Nb_Districts takes
    // the count.
    TextRows rows;
    for (auto rs = db().openRecordset(
             QStringLiteral("SELECT * FROM Districts WHERE DI_Departement = ? ORDER BY DI_Nom"), {id_depart});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("DI_ID")), nameCase(fieldText(*rs, QStringLiteral("DI_Nom")))};
    Nb_Districts = rows.size();
    return rows;
}

TextRows Geography::Liste_Clubs_fct_District(int id)
{
    // Returns every club of the district, present or not, with its presence as "-1" or "0" in the
    // sixth text. The short name, licence and manager name are passed as stored.
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_District = ? ORDER BY C_Nom"), {id});
         !rs->eof(); rs->moveNext())
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")),
                        nameCase(fieldText(*rs, QStringLiteral("C_Nom"))),
                        fieldText(*rs, QStringLiteral("C_Nomc")),
                        fieldText(*rs, QStringLiteral("C_Num_licence")),
                        fieldText(*rs, QStringLiteral("C_Nom_resp")),
                        fieldFlag(*rs, QStringLiteral("C_Present"))};
    Nb_Clubs = rows.size();
    return rows;
}

TextRows Geography::Liste_Clubs()
{
    // The club's département is taken from the club's own C_Depart, and the region from that
    // département, not through the club's district.
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_Nom")); !rs->eof();
         rs->moveNext()) {
        // Absent clubs are skipped, and a Null C_Present reads as false. Nb_Clubs therefore counts
        // present clubs only.
        if (!rs->value(QStringLiteral("C_Present")).toBool())
            continue;
        // A Null or unknown C_Depart or C_District gives a default entry, so the region,
        // département and district texts of that row come out empty.
        const Departement dep = places.departements.value(fieldInt(*rs, QStringLiteral("C_Depart"), -1));
        const District dis = places.districts.value(fieldInt(*rs, QStringLiteral("C_District"), -1));
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")),
                        nameCase(fieldText(*rs, QStringLiteral("C_Nom"))),
                        places.region(dep.region),
                        nameCase(dep.nom),
                        nameCase(dis.nom),
                        fieldText(*rs, QStringLiteral("C_Num_licence"))};
    }
    Nb_Clubs = rows.size();
    return rows;
}

TextRows Geography::Cherche_Club_Tous()
{
    // Returns every club, present or not, in C_ID order, with twelve texts per row. The ids of the
    // département, district and region sit beside their names, and a Null or unknown id shows as
    // "-1".
    const Places places(db());
    TextRows rows;
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_ID")); !rs->eof();
         rs->moveNext()) {
        const int idDep = fieldInt(*rs, QStringLiteral("C_Depart"), -1);
        const int idDis = fieldInt(*rs, QStringLiteral("C_District"), -1);
        const Departement dep = places.departements.value(idDep);
        rows << TextRow{fieldText(*rs, QStringLiteral("C_ID")),
                        nameCase(fieldText(*rs, QStringLiteral("C_Nom"))),
                        fieldText(*rs, QStringLiteral("C_Nomc")),
                        fieldText(*rs, QStringLiteral("C_Nom_resp")),
                        QString::number(idDep),
                        nameCase(dep.nom),
                        QString::number(idDis),
                        nameCase(places.districts.value(idDis).nom),
                        QString::number(dep.region),
                        places.region(dep.region),
                        fieldText(*rs, QStringLiteral("C_Num_licence")),
                        fieldFlag(*rs, QStringLiteral("C_Present"))};
    }
    // Both values are set only after the whole table has been read. If the scan throws, they keep
    // their previous values.
    Nb_Clubs_Tous = rows.size();
    Clubs_Tous_Charges = true;
    return rows;
}

TextRow Geography::Cherche_Region(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions WHERE R_ID = ?"), {id});
    // When the region is not found, this returns two empty texts, the width of a found row, so
    // col(..., 2) of it reads empty in departementTrouve.
    if (rs->eof())
        return {QString(), QString()};
    return {fieldText(*rs, QStringLiteral("R_ID")), fieldText(*rs, QStringLiteral("R_Nom")).toUpper()};
}

TextRow Geography::Cherche_Departement(int id)
{
    // D_Num and D_Region come back as stored, without the upper-casing that the lists apply. A
    // Null region reads as the empty text.
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_ID = ?"), {id});
    if (rs->eof())
        return {QString(), QString(), QString(), QString()};
    return {fieldText(*rs, QStringLiteral("D_ID")), nameCase(fieldText(*rs, QStringLiteral("D_Nom"))),
            fieldText(*rs, QStringLiteral("D_Num")), fieldText(*rs, QStringLiteral("D_Region"))};
}

TextRow Geography::Cherche_District(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_ID = ?"), {id});
    if (rs->eof())
        return {QString(), QString(), QString()};
    return {fieldText(*rs, QStringLiteral("DI_ID")), nameCase(fieldText(*rs, QStringLiteral("DI_Nom"))),
            fieldText(*rs, QStringLiteral("DI_Departement"))};
}

TextRow Geography::Cherche_Club(int id)
{
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
    // Eight empty texts, as many as a found club has.
    if (rs->eof())
        return TextRow(8);
    return {fieldText(*rs, QStringLiteral("C_ID")),
            nameCase(fieldText(*rs, QStringLiteral("C_Nom"))),
            fieldText(*rs, QStringLiteral("C_Nomc")),
            fieldText(*rs, QStringLiteral("C_Nom_resp")),
            fieldText(*rs, QStringLiteral("C_Depart")),
            fieldText(*rs, QStringLiteral("C_District")),
            fieldText(*rs, QStringLiteral("C_Num_licence")),
            fieldFlag(*rs, QStringLiteral("C_Present"))};
}

qint16 Geography::Count_Clubs()
{
    // Counts every club, absent ones included, and narrows the count to qint16.
    return qint16(db().openRecordset(QStringLiteral("SELECT * FROM Clubs"))->recordCount());
}

// ---- Duplicate searches -------------------------------------------------------

bool Geography::Cherche_Region_Existe(const QString& nom)
{
    // Names are compared in capitals over every region, including the one being renamed. "Alsace"
    // and "ALSACE" therefore count as the same name.
    const QString cherche = nom.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions")); !rs->eof(); rs->moveNext())
        if (fieldText(*rs, QStringLiteral("R_Nom")).toUpper() == cherche)
            return true;
    return false;
}

TextRow Geography::Cherche_Departement_Existe(const QString& nom, const QString& numero)
{
    // A match on either the name or the number counts as a clash, with both compared in capitals.
    // The first such département in D_ID order is returned, with its name and number as stored. An
    // empty row means there is no clash.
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

bool Geography::Cherche_District_Existe(const QString& nom, int id_depart)
{
    // The search is limited to one département, so the same district name may exist in another
    // one.
    const QString cherche = nom.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_Departement = ?"), {id_depart});
         !rs->eof(); rs->moveNext())
        if (fieldText(*rs, QStringLiteral("DI_Nom")).toUpper() == cherche)
            return true;
    return false;
}

QString Geography::Cherche_Club_Existe(const QString& nom, const QString& num_lice, int id_district, int id_club)
{
    // id_club is skipped so a club does not clash with itself. A name clash also needs the same
    // district, but a licence clash counts in any district. Example: "ac paris" typed for district
    // 4 clashes with a stored "AC Paris" of district 4, but not with one of district 5.
    const QString n = nom.toUpper();
    const QString lice = num_lice.toUpper();
    for (auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs ORDER BY C_Nom")); !rs->eof();
         rs->moveNext()) {
        if (fieldInt(*rs, QStringLiteral("C_ID")) == id_club)
            continue;
        const QString licence = fieldText(*rs, QStringLiteral("C_Num_licence")).toUpper();
        const bool memeNom = fieldText(*rs, QStringLiteral("C_Nom")).toUpper() == n
            && fieldInt(*rs, QStringLiteral("C_District"), -1) == id_district;
        // A stored licence of INCONNUE, in any case, never clashes, so several clubs may share it.
        const bool memeLicence = licence != QLatin1String("INCONNUE") && licence == lice;
        if (!memeNom && !memeLicence)
            continue;
        // Places is read only when a clash is found, so a search with no clash costs one query.
        // The text names the region, the département with its number, and the district of the
        // clashing club.
        const Places places(db());
        const Departement dep = places.departements.value(fieldInt(*rs, QStringLiteral("C_Depart"), -1));
        const District dis = places.districts.value(fieldInt(*rs, QStringLiteral("C_District"), -1));
        return QStringLiteral("Région : %1\nDépartement : %2 (%3)\nDistrict : %4")
            .arg(places.region(dep.region), nameCase(dep.nom), dep.num.toUpper(), nameCase(dis.nom));
    }
    return QString();
}

// ---- Changes ----------------------------------------------------------------

bool Geography::Enregistre_Region(const QString& nom)
{
    try {
        // The whole sequence of check, numbering and writing sits in one try. An engine error at
        // any step is reported once and gives false.
        if (Cherche_Region_Existe(nom)) {
            m_services.dialogs.message(QStringLiteral("La région que vous voulez créer existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        // The new R_ID comes from nextId on Regions.R_ID. The name is stored in capitals, as the
        // lists show it.
        const qint16 id = nextId(db(), QStringLiteral("Regions"), QStringLiteral("R_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions"));
        rs->addNew();
        rs->setValue(QStringLiteral("R_ID"), id);
        rs->setValue(QStringLiteral("R_Nom"), nom.toUpper());
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Modifie_Region(int id, const QString& nom)
{
    try {
        // A missing id returns false with no message, unlike a name clash.
        if (Cherche_Region_Existe(nom)) {
            m_services.dialogs.message(QStringLiteral("Le nom que vous voulez donner existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Regions WHERE R_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("R_Nom"), nom.toUpper());
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

namespace {
// Builds the clash message from a row of Cherche_Departement_Existe: its name, its number, and the
// name of the region whose id is its fourth text. An unknown region leaves that part empty.
QString departementTrouve(Geography& geo, const QString& debut, const TextRow& dep)
{
    return debut
        + QStringLiteral("\n%1, n° %2\nRégion : %3")
              .arg(col(dep, 2), col(dep, 3), col(geo.Cherche_Region(col(dep, 4).toInt()), 2));
}
} // namespace

bool Geography::Enregistre_Departement(const QString& nom, const QString& numero, int id_region)
{
    try {
        const TextRow trouve = Cherche_Departement_Existe(nom, numero);
        // A non-empty row means a département with the same name or number already exists. That
        // département is shown with its region, and nothing is written.
        if (!trouve.isEmpty()) {
            m_services.dialogs.message(
                departementTrouve(*this, QStringLiteral("Le département que vous voulez créer existe déjà :"), trouve),
                MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = nextId(db(), QStringLiteral("Departements"), QStringLiteral("D_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements"));
        rs->addNew();
        rs->setValue(QStringLiteral("D_ID"), id);
        // A new département's name is stored re-cased and its number in capitals, the forms the
        // lists show.
        rs->setValue(QStringLiteral("D_Nom"), nameCase(nom));
        rs->setValue(QStringLiteral("D_Num"), numero.toUpper());
        rs->setValue(QStringLiteral("D_Region"), id_region);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Modifie_Departement(int id, const QString& nom, const QString& numero)
{
    try {
        const TextRow trouve = Cherche_Departement_Existe(nom, numero);
        // A clash whose number equals the typed one is let through, so a département can be edited
        // while it keeps its number. Example: editing département 75 to a new name finds itself by
        // number 75, and the change is written.
        if (!trouve.isEmpty() && col(trouve, 3).toUpper() != numero.toUpper()) {
            m_services.dialogs.message(
                departementTrouve(*this, QStringLiteral("Le département que vous modifier existe déjà :"), trouve),
                MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Departements WHERE D_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        // Here the name is written in capitals and the number as typed. Liste_Departements
        // re-cases names and upper-cases numbers when it reads them, so its rows look the same
        // either way.
        rs->setValue(QStringLiteral("D_Nom"), nom.toUpper());
        rs->setValue(QStringLiteral("D_Num"), numero);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Enregistre_District(const QString& nom, int id_depart)
{
    try {
        // The same name in the same département is refused. A new district's name is stored in
        // capitals.
        if (Cherche_District_Existe(nom, id_depart)) {
            m_services.dialogs.message(
                QStringLiteral("Le district que vous voulez créer existe déjà dans ce département !"),
                MsgIcon::Exclamation);
            return false;
        }
        const qint16 id = nextId(db(), QStringLiteral("Districts"), QStringLiteral("DI_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts"));
        rs->addNew();
        rs->setValue(QStringLiteral("DI_ID"), id);
        rs->setValue(QStringLiteral("DI_Nom"), nom.toUpper());
        rs->setValue(QStringLiteral("DI_Departement"), id_depart);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Modifie_District(int id, const QString& nom, int id_depart)
{
    try {
        // id_depart only scopes the duplicate check. The record's DI_Departement is not changed,
        // and the new name is stored re-cased.
        if (Cherche_District_Existe(nom, id_depart)) {
            m_services.dialogs.message(QStringLiteral("Le nom que vous voulez donner existe déjà !"),
                                       MsgIcon::Exclamation);
            return false;
        }
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Districts WHERE DI_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("DI_Nom"), nameCase(nom));
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

// Writes the fields a club gets from its window; its département is the
// one of its district.
void Geography::ecritClub(dao::Recordset& rs, const QString& nom, const QString& nom_court, const QString& num_lice,
                          const QString& resp, bool present, int id_district)
{
    // The name is re-cased when written. The manager name and licence are stored as typed, and
    // duplicate checks compare the licence in capitals.
    rs.setValue(QStringLiteral("C_Nom"), nameCase(nom));
    // The short name is the club's own sign ("JLCR"): kept as typed.
    rs.setValue(QStringLiteral("C_Nomc"), nom_court);
    rs.setValue(QStringLiteral("C_Nom_resp"), resp);
    rs.setValue(QStringLiteral("C_Num_licence"), num_lice);
    rs.setValue(QStringLiteral("C_District"), id_district);
    // C_Depart is the third text of Cherche_District, its DI_Departement. An unknown district
    // gives an empty text, which toInt turns into 0.
    rs.setValue(QStringLiteral("C_Depart"), col(Cherche_District(id_district), 3).toInt());
    rs.setValue(QStringLiteral("C_Present"), present);
}

bool Geography::refuseClubExistant(const QString& places)
{
    // The empty text from Cherche_Club_Existe means no clash. Any other text is shown after the
    // fixed message, and the save is refused.
    if (places.isEmpty())
        return false;
    m_services.dialogs.message(QStringLiteral("Le club que vous voulez créer existe déjà :\n") + places,
                               MsgIcon::Exclamation);
    return true;
}

bool Geography::Enregistre_Club(const QString& nom, const QString& nom_court, const QString& num_lice,
                                const QString& resp, bool present, int id_district)
{
    try {
        // With -1, no club is skipped in the search.
        if (refuseClubExistant(Cherche_Club_Existe(nom, num_lice, id_district, -1)))
            return false;
        const qint16 id = nextId(db(), QStringLiteral("Clubs"), QStringLiteral("C_ID"));
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs"));
        rs->addNew();
        rs->setValue(QStringLiteral("C_ID"), id);
        ecritClub(*rs, nom, nom_court, num_lice, resp, present, id_district);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Modifie_Club(int id, const QString& nom, const QString& nom_court, const QString& num_lice,
                             const QString& resp, bool present, int id_district)
{
    try {
        // Passing the club's own id keeps it from matching itself, so saving it with an unchanged
        // name and licence succeeds.
        if (refuseClubExistant(Cherche_Club_Existe(nom, num_lice, id_district, id)))
            return false;
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        ecritClub(*rs, nom, nom_court, num_lice, resp, present, id_district);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Modifie_Club_Presence(int id, bool present)
{
    try {
        // Only C_Present changes, with no duplicate check, since the name, licence and district
        // stay as they are.
        auto rs = db().openRecordset(QStringLiteral("SELECT * FROM Clubs WHERE C_ID = ?"), {id});
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("C_Present"), present);
        rs->update();
        return true;
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

// ---- Deletions ----------------------------------------------------------------

// Deletes `table` row `id` unless `refs` rows of `refTable` still refer to
// it; the count is left in `count`.
bool Geography::supprimeSansDependance(int& count, const QString& refTable, const QString& refField,
                                       const QString& message, const QString& table, const QString& field, int id)
{
    try {
        // The count goes into the caller's counter first and stays there even when the deletion is
        // refused. Example: a region with 3 départements leaves 3 in Nb_Departements, and the
        // message reads "car 3 départements".
        count = countRefs(db(), refTable, refField, id);
        if (count != 0) {
            m_services.dialogs.message(message.arg(count), MsgIcon::Exclamation);
            return false;
        }
        // Reached only when no row depends on the record. Returns false when no row had the id.
        return deleteRow(db(), table, field, id);
    } catch (const DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return false;
    }
}

bool Geography::Supprime_Region(int id)
{
    // A refusal counts the region's départements into Nb_Departements, replacing the count from
    // the last département list.
    return supprimeSansDependance(
        Nb_Departements, QStringLiteral("Departements"), QStringLiteral("D_Region"),
        QStringLiteral("Impossible de supprimer la région car %1 départements sont enregistrés dans cette région"),
        QStringLiteral("Regions"), QStringLiteral("R_ID"), id);
}

bool Geography::Supprime_Departement(int id)
{
    // The districts of the département are counted into Nb_Districts.
    return supprimeSansDependance(
        Nb_Districts, QStringLiteral("Districts"), QStringLiteral("DI_Departement"),
        QStringLiteral("Impossible de supprimer le département car %1 districts sont enregistrés dans ce département"),
        QStringLiteral("Departements"), QStringLiteral("D_ID"), id);
}

bool Geography::Supprime_District(int id)
{
    // The clubs of the district, present or not, are counted into Nb_Clubs.
    return supprimeSansDependance(
        Nb_Clubs, QStringLiteral("Clubs"), QStringLiteral("C_District"),
        QStringLiteral("Impossible de supprimer le district car %1 clubs sont enregistrés dans ce district"),
        QStringLiteral("Districts"), QStringLiteral("DI_ID"), id);
}

// nb_judokas is the caller's counter, judokasCount() of CompetitionFile. Rows of Judokas whose
// J_club holds the id block the deletion.
bool Geography::Supprime_Club(int id, int& nb_judokas)
{
    return supprimeSansDependance(
        nb_judokas, QStringLiteral("Judokas"), QStringLiteral("J_club"),
        QStringLiteral("Impossible de supprimer le club car %1 judokas sont enregistrés dans ce club"),
        QStringLiteral("Clubs"), QStringLiteral("C_ID"), id);
}

} // namespace vako
