// The schema of a new club database: tables and fields in order, database
// and table properties.
#include "club/db/Class3.h"
#include "platform/db/FieldType.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// Used only to print the actual layout when a field count check fails.
QStringList fieldNames(const dao::TableInfo& info)
{
    QStringList names;
    for (const dao::FieldDef& f : info.fields)
        names << f.name;
    return names;
}

} // namespace

TEST(ClubSchema, NewDatabaseHoldsTheEightTablesInOrder)
{
    createClubDatabase();
    auto db = openClubDatabase();
    // The order of the list matters, not only the names: the tables must come back in exactly this
    // order.
    EXPECT_EQ(db->tableNames(),
              (QStringList{"Judokas", "Presences", "Clubs", "Tarifs", "Familles", "Cours", "list_engage_compet",
                           "Invit_comp"}));
    // The application id marks the file as a club database.
    EXPECT_EQ(db->applicationId(), ClubApplicationId);
}

// One expected field: count is the table's total number of fields, checked again in each case, and
// position is where the field must sit.
struct FieldCase {
    const char* table;
    int count;
    int position;      // 0-based
    const char* name;
    int type;
    int size;          // text only
};

// The cases sample the first and last fields of several tables (Judokas 61 of 62, Invit_comp 34 of
// 35) and fields on either side of type changes.
const FieldCase kFieldCases[] = {
    FieldCase{"Judokas", 62, 0, "nom_judoka", dao::dbText, 20},
    FieldCase{"Judokas", 62, 1, "prénom_judoka", dao::dbText, 20},
    FieldCase{"Judokas", 62, 4, "adresse_judoka", dao::dbText, 40},
    FieldCase{"Judokas", 62, 12, "n_licence_club", dao::dbText, 20},
    FieldCase{"Judokas", 62, 25, "Number", dao::dbInteger, 0},
    FieldCase{"Judokas", 62, 27, "Bl", dao::dbDate, 0},
    FieldCase{"Judokas", 62, 43, "N7", dao::dbDate, 0},
    FieldCase{"Judokas", 62, 44, "Bltst", dao::dbBoolean, 0},
    FieldCase{"Judokas", 62, 61, "e_mail", dao::dbText, 100},
    FieldCase{"Presences", 4, 0, "Pres_ID", dao::dbLong, 0},
    FieldCase{"Presences", 4, 3, "Pres_Etat", dao::dbText, 2},
    FieldCase{"Clubs", 8, 2, "adresse_du_président", dao::dbText, 41},
    FieldCase{"Clubs", 8, 7, "nlicence_du_club", dao::dbText, 8},
    FieldCase{"Tarifs", 13, 0, "Dés_tar", dao::dbText, 255},
    FieldCase{"Tarifs", 13, 2, "un_tri", dao::dbSingle, 0},
    FieldCase{"Tarifs", 13, 12, "P_Tarif_amen", dao::dbSingle, 0},
    FieldCase{"Familles", 10, 0, "nom_fam", dao::dbText, 15},
    FieldCase{"Familles", 10, 9, "tel_famb", dao::dbText, 14},
    FieldCase{"Cours", 31, 1, "n", dao::dbInteger, 0},
    FieldCase{"Cours", 31, 2, "Baby", dao::dbBoolean, 0},
    FieldCase{"Cours", 31, 9, "Senior", dao::dbBoolean, 0},
    FieldCase{"Cours", 31, 10, "Lundi", dao::dbBoolean, 0},
    FieldCase{"Cours", 31, 11, "heur_Lundi", dao::dbText, 5},
    FieldCase{"Cours", 31, 30, "durée_Dimanche", dao::dbText, 5},
    FieldCase{"list_engage_compet", 2, 1, "n_Jdk", dao::dbText, 30},
    FieldCase{"Invit_comp", 35, 2, "ninv", dao::dbInteger, 0},
    FieldCase{"Invit_comp", 35, 6, "Pass_ob", dao::dbBoolean, 0},
    FieldCase{"Invit_comp", 35, 7, "inv_Poussinet", dao::dbBoolean, 0},
    FieldCase{"Invit_comp", 35, 8, "heur_Poussinet", dao::dbText, 255},
    FieldCase{"Invit_comp", 35, 34, "heur_Senior_F", dao::dbText, 255},
};

TEST(ClubSchema, FieldsAtTheirPlaces)
{
    createClubDatabase();
    auto db = openClubDatabase();
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.name);
        const dao::TableInfo info = db->table(QString::fromUtf8(c.table));
        // ASSERT ends the case when the count differs, so at(position) never runs past the end of
        // a shorter table.
        ASSERT_EQ(info.fields.size(), c.count) << fieldNames(info).join(',').toStdString();
        const dao::FieldDef& f = info.fields.at(c.position);
        EXPECT_EQ(f.name, QString::fromUtf8(c.name));
        EXPECT_EQ(f.type, c.type);
        // Sizes are compared for text fields only; the other cases hold 0 as a placeholder.
        if (c.type == dao::dbText) {
            EXPECT_EQ(f.size, c.size);
        }
    }
}

TEST(ClubSchema, DatabasePropertiesOfANewFile)
{
    createClubDatabase();
    auto db = openClubDatabase();
    // Stype 2 is the type that TypeNames below maps to the current vako database.
    EXPECT_EQ(db->property("Stype").toInt(), 2);
    EXPECT_EQ(db->property("Sdate").toDate(), QDate(2026, 12, 12)); // the scripted clock's day
    // Sorigine exists on a new file even when no club name was set.
    EXPECT_TRUE(db->hasProperty("Sorigine"));
}

TEST(ClubSchema, SeparableOnJudokasOnlyAndPkey)
{
    createClubDatabase();
    auto db = openClubDatabase();
    // Separable is checked on every table and must be true on Judokas alone.
    for (const QString& table : db->tableNames())
        EXPECT_EQ(db->property("Separable", table).toBool(), table == QLatin1String("Judokas"))
            << table.toStdString();
    EXPECT_EQ(db->property("Pkey", "Judokas").toString(), QStringLiteral("Number"));
}

TEST(ClubSchema, TypeNames)
{
    // Codes 1 to 5 have their own names; 0 and 9, outside that range, both fall back to the
    // unknown type.
    const std::pair<int, const char*> cases[] = {
        {1, "Sauvegarde des données du club"},
        {2, "Base de donnée vako courante"},
        {3, "Fichier de personnalisation"},
        {4, "Sauvegarde personnalisée des données du club"},
        {5, "Sauvegarde personnalisée des données du club (Fichier échange des paramètres de sauvegarde)"},
        {0, "Fichier de type inconnu"},
        {9, "Fichier de type inconnu"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Class3::Typ_sav(code), QString::fromUtf8(name)) << code;
}
