// The member grid's texts: field names in table order, values as text.
#include "ReportsFixture.h"

#include "club/reports/TableauJudokas.h"

#include <QDate>

using namespace vako;
using namespace vako::test;

TEST(TexteCellule, ValuesAsTheGridShowsThem)
{
    // The default locale is saved and restored at the end so that later tests keep their own
    // formats.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const struct {
        QVariant valeur;
        const char* texte;
    } cas[] = {
        {QVariant(), "XXX"},
        {QVariant(true), "Vrai"},
        {QVariant(false), "Faux"},
        {QVariant(QDate(2010, 3, 5)), "05/03/2010"},
        {QVariant(45.3), "45,3"},
        {QVariant(12345), "12345"},
        {QVariant(QStringLiteral("D'Arc é")), "D'Arc é"},
        {QVariant(QString()), ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteCellule(c.valeur), QString::fromUtf8(c.texte)) << c.texte;
    QLocale::setDefault(avant);
}

struct TableauTest : ReportsTest {};

TEST_F(TableauTest, FieldNamesInTableOrderThenMembersByName)
{
    // ZED is inserted first yet comes out as row 0's successor, so the rows are sorted by name.
    // The columns follow the order of SELECT * on Judokas.
    membre("ZED", "un", "L1");
    membre("ABEL", "deux", "L2");
    TableauJudokas t;
    ASSERT_TRUE(litTableauJudokas(ts.dialogs, ouvre(), t));
    auto db = openClubDatabase();
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Judokas"));
    EXPECT_EQ(t.champs, rs->fieldNames());
    ASSERT_EQ(t.lignes.size(), 2);
    const int nom = int(t.champs.indexOf("nom_judoka"));
    const int email = int(t.champs.indexOf("e_mail"));
    ASSERT_GE(nom, 0);
    ASSERT_GE(email, 0);
    EXPECT_EQ(t.lignes[0][nom], "ABEL");
    EXPECT_EQ(t.lignes[1][nom], "ZED");
    // The e_mail field was never set, so it is null and shows "XXX".
    EXPECT_EQ(t.lignes[0][email], "XXX");
    for (const QStringList& ligne : t.lignes)
        EXPECT_EQ(ligne.size(), t.champs.size());
}

// A failing opener returns false and leaves the fields already in t as they were.
TEST_F(TableauTest, EngineErrorShownAndWhatWasReadKept)
{
    TableauJudokas t;
    t.champs = QStringList{"déjà"};
    ts.dialogs.expectCritical();
    const OuvreBaseClub casse = []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(3024, QStringLiteral("Fichier introuvable"));
    };
    EXPECT_FALSE(litTableauJudokas(ts.dialogs, casse, t));
    EXPECT_EQ(t.champs, QStringList{"déjà"});
    EXPECT_TRUE(ts.dialogs.lastMessage().contains("3024"));
}
