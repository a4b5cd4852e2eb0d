// Properties of the database and of its tables.
#include "EngineTestSupport.h"

#include <QDate>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Properties are written to an encrypted file, then read after reopening it with the same
// password.
TEST(PropertiesTest, KeepTheirTypeAndSurviveReopening)
{
    {
        auto db = newDatabase("club.vak", "motdepasse");
        db->createTable("Judokas", {field("Number", dbInteger)});
        db->createProperty("Sdate", dbDate, QDate(2024, 9, 1));
        db->createProperty("Stype", dbInteger, 2);
        db->createProperty("Sorigine", dbText, QString("JUDO CLUB D'AVIGNON"));
        db->createProperty("Separable", dbBoolean, true, "Judokas");
        // The table is named "judokas" here and "JUDOKAS" below, although it was created as
        // "Judokas": table names are matched without regard to case.
        db->createProperty("Pkey", dbText, QString("Number"), "judokas");
    }
    auto db = Workspace::defaultWorkspace().openDatabase(rootFile("club.vak"), false, false, ";pwd=motdepasse");
    EXPECT_EQ(db->property("Sdate"), QVariant(QDate(2024, 9, 1)));
    // Property names are also matched without regard to case, and the stored integer type comes
    // back as Int.
    EXPECT_EQ(db->property("STYPE").typeId(), QMetaType::Int);
    EXPECT_EQ(db->property("Stype").toInt(), 2);
    EXPECT_EQ(db->property("Sorigine").toString(), "JUDO CLUB D'AVIGNON");
    EXPECT_EQ(db->property("Separable", "JUDOKAS").typeId(), QMetaType::Bool);
    EXPECT_TRUE(db->property("Separable", "Judokas").toBool());
    EXPECT_EQ(db->property("Pkey", "Judokas").toString(), "Number");
    // Table and database properties are separate.
    EXPECT_FALSE(db->hasProperty("Separable"));
    EXPECT_TRUE(db->hasProperty("separable", "Judokas"));
}

TEST(PropertiesTest, MissingOrDuplicatePropertiesAreReported)
{
    auto db = newDatabase();
    db->createTable("Clubs", {field("x", dbInteger)});
    // Setting does not create a missing property; both calls give the same error.
    EXPECT_EQ(errorOf([&] { db->property("Stype"); }), ErrPropertyNotFound);
    EXPECT_EQ(errorOf([&] { db->setProperty("Stype", 2); }), ErrPropertyNotFound);
    // The error is caught so its text can be read. The DaoError(0, "") result is only reached if
    // nothing was thrown, and then the text check fails.
    const DaoError e = [&] {
        try {
            db->property("Sdate");
        } catch (const DaoError& err) {
            return err;
        }
        return DaoError(0, "");
    }();
    EXPECT_EQ(e.description(), "Propriété introuvable.");
    db->createProperty("Stype", dbInteger, 2);
    // The duplicate check ignores case: "stype" clashes with "Stype".
    EXPECT_EQ(errorOf([&] { db->createProperty("stype", dbInteger, 3); }), ErrPropertyExists);
    EXPECT_EQ(errorOf([&] { db->createProperty("Separable", dbBoolean, true, "Absente"); }), ErrItemNotFound);
    // 40000 is outside what the dbInteger type accepts here, so the value is refused rather than
    // stored.
    EXPECT_EQ(errorOf([&] { db->createProperty("Big", dbInteger, 40000); }), ErrNumericOverflow);
    // Clubs exists but has no such table property.
    EXPECT_EQ(errorOf([&] { db->property("Separable", "Clubs"); }), ErrPropertyNotFound);
}

TEST(PropertiesTest, WritingConvertsToTheStoredType)
{
    auto db = newDatabase();
    db->createTable("Clubs", {field("x", dbInteger)});
    db->createProperty("Separable", dbBoolean, false, "Clubs");
    db->createProperty("Stype", dbInteger, 2);
    // -1 is stored as true and the text "5" as the integer 5, each converted to the type given at
    // creation.
    db->setProperty("Separable", -1, "Clubs");
    db->setProperty("Stype", QString("5"));
    EXPECT_EQ(db->property("Separable", "Clubs"), QVariant(true));
    EXPECT_EQ(db->property("Stype"), QVariant(5));
    EXPECT_EQ(errorOf([&] { db->setProperty("Stype", QString("cinq")); }), ErrTypeMismatch);
    // Dropping a table drops its properties.
    db->dropTable("Clubs");
    // The table is created again under the same name to show that its old property did not come
    // back.
    db->createTable("Clubs", {field("x", dbInteger)});
    EXPECT_FALSE(db->hasProperty("Separable", "Clubs"));
}

} // namespace
