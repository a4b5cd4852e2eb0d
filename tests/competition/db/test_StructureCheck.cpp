// The structure check on the club kind: per-field reports and the
// Separable property.
#include "common/Class11.h"
#include "common/Def_Champ.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

// A new file checked as kind "club" gets both tables. The count of 62 and the names at positions
// 27, 44 and last pin the Judokas layout. Presences opens with a counter field. No notice is
// expected because no existing field had to change.
TEST(StructureCheck, EmptyClubFileGetsBothTablesWithTheirProperty)
{
    TestServices ts;
    auto db = dao::Workspace::defaultWorkspace().createDatabase(testRoot() + "/club.vak", dao::dbLangGeneral);
    // VERIF_DB returns true even though the file started with no tables; the kind is given in
    // lower case here.
    EXPECT_TRUE(Class11(ts.services).VERIF_DB(*db, "club"));
    EXPECT_EQ(db->tableNames(), (QStringList{"Judokas", "Presences"}));
    const dao::TableInfo judokas = db->table("Judokas");
    ASSERT_EQ(judokas.fields.size(), 62);
    EXPECT_EQ(judokas.fields.last().name, "e_mail");
    EXPECT_EQ(judokas.fields[27].name, "Bl");
    EXPECT_EQ(judokas.fields[44].name, "Bltst");
    EXPECT_TRUE(db->table("Presences").fields.first().counter);
    EXPECT_EQ(db->property("Separable", "Judokas"), QVariant(true));
    EXPECT_EQ(db->property("Separable", "Presences"), QVariant(false));
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
}

// Judokas starts with only two fields, and poids is text holding 'moyen', a value that cannot take
// the field's proper type.
TEST(StructureCheck, ClubFieldThatCannotChangeTypeIsReportedAndTheCheckGoesOn)
{
    TestServices ts;
    auto db = dao::Workspace::defaultWorkspace().createDatabase(testRoot() + "/club.vak", dao::dbLangGeneral);
    db->createTable("Judokas", {{"nom_judoka", dao::dbText, 20}, {"poids", dao::dbText, 10}});
    db->execute("INSERT INTO Judokas VALUES ('DUPONT', 'moyen')");
    db->createProperty("Separable", dao::dbBoolean, false, "Judokas");

    // The kind "CLUB" is upper case, so it matches the same definition as "club" in the test
    // above.
    EXPECT_TRUE(Class11(ts.services).VERIF_DB(*db, "CLUB"));
    ASSERT_EQ(ts.dialogs.notices().size(), 1);
    // The single notice names the field between # and the table between brackets, and the check
    // still completes the table, creates Presences and turns Separable from false to true.
    EXPECT_TRUE(ts.dialogs.notices().first().endsWith("lors de la vérification du champ #poids# de la table [Judokas]"));
    EXPECT_EQ(db->table("Judokas").fields.size(), 62);
    EXPECT_TRUE(db->hasTable("Presences"));
    EXPECT_EQ(db->property("Separable", "Judokas"), QVariant(true));
    auto rs = db->openRecordset("SELECT * FROM Judokas");
    // The value that could not be converted is still readable afterwards, so the refused field
    // keeps its data.
    EXPECT_EQ(rs->value("poids").toString(), "moyen");
}

// Def_Champ takes a kind, a table and a position, and compares kind and table without regard to
// case. Position 1 of competition Judokas is J_ID and position 11 is J_present, marked dernier.
// Position 12 and an unknown kind give a result that tests false.
TEST(StructureCheck, FieldTableAnswersByPositionWithoutRegardToCase)
{
    const auto first = Def_Champ("competition", "JUDOKAS", 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nom, "J_ID");
    EXPECT_FALSE(first->dernier);
    const auto last = Def_Champ("COMPETITION", "judokas", 11);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nom, "J_present");
    EXPECT_TRUE(last->dernier);
    EXPECT_FALSE(Def_Champ("COMPETITION", "Judokas", 12));
    EXPECT_FALSE(Def_Champ("AUTRE", "Judokas", 1));
    // The club kind reaches its own tables: position 4 of Presences is Pres_Etat.
    EXPECT_EQ(Def_Champ("club", "Presences", 4)->nom, "Pres_Etat");
}
