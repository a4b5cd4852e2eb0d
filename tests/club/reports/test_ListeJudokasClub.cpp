// The member lines, the year filter and the two lists of the batch printout.
#include "ReportsFixture.h"

#include "club/reports/ListeJudokasClub.h"

using namespace vako;
using namespace vako::test;

namespace {

struct ListeTest : ReportsTest {
    void SetUp() override
    {
        ReportsTest::SetUp();
        // The members are added out of sorted order so that the ordering is really tested. The two
        // MARTIN rows differ only by first name. The birth dates put two members in 2010, one of
        // them on its last day, and one in 2012.
        membre("MARTIN", "zoé", "L3", QDate(2012, 1, 9));
        membre("D'ARC", "jeanne", "L1", QDate(2010, 6, 1));
        membre("MARTIN", "adèle", "L2", QDate(2010, 12, 31));
    }

    QStringList charge(const QString& annee)
    {
        QStringList lignes;
        EXPECT_TRUE(Charge_Liste_Club(ts.dialogs, ouvre(), annee, lignes));
        return lignes;
    }
};

} // namespace

TEST_F(ListeTest, LinesInNameThenFirstNameOrder)
{
    EXPECT_EQ(charge(""), (QStringList{"D'ARC jeanne, L1", "MARTIN adèle, L2", "MARTIN zoé, L3"}));
}

// A year matches only as the whole text of the birth year. "201" is a prefix of 2010 yet selects
// nobody. Non-digit years return an empty list and still report success, since charge expects
// true.
TEST_F(ListeTest, YearComparedAsText)
{
    const struct {
        const char* annee;
        QStringList attendu;
    } cas[] = {
        {"2010", {"D'ARC jeanne, L1", "MARTIN adèle, L2"}},
        {"2012", {"MARTIN zoé, L3"}},
        {"1999", {}},
        {"201", {}},
        {"20a0", {}},
        {"abcd", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(charge(c.annee), c.attendu) << c.annee;
}

TEST_F(ListeTest, MemberWithoutBirthDateOrLicenceNeverMatchesAYear)
{
    auto db = openClubDatabase();
    // Only the names are filled, so the row has no birth date and no licence.
    db->execute(QStringLiteral("INSERT INTO Judokas (nom_judoka, prénom_judoka) VALUES ('SANS', 'date')"));
    // The handle is released before charge opens its own.
    db.reset();
    EXPECT_FALSE(charge("").filter("SANS").isEmpty());
    // The missing licence leaves the line ending in ", ".
    EXPECT_EQ(charge("").filter("SANS").first(), "SANS date, ");
    EXPECT_TRUE(charge("2010").filter("SANS").isEmpty());
}

// The opener throws DaoError 3024, so the load returns false and leaves the caller's list
// untouched. The critical message shown carries the engine's code.
TEST_F(ListeTest, EngineErrorShownAndWhatWasReadKept)
{
    QStringList lignes{"déjà là"};
    ts.dialogs.expectCritical();
    const OuvreBaseClub casse = []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(3024, QStringLiteral("Fichier introuvable"));
    };
    EXPECT_FALSE(Charge_Liste_Club(ts.dialogs, casse, "", lignes));
    EXPECT_EQ(lignes, QStringList{"déjà là"});
    EXPECT_TRUE(ts.dialogs.lastMessage().contains("3024"));
}

// choisit(i) moves row i from membres to choisis. setMembres drops lines that are already chosen,
// and rend(i) appends the line back at the end of membres.
TEST(ChoixJudokas, DoubleClicksAndAddAll)
{
    ChoixJudokas c;
    c.setMembres({"A a, 1", "B b, 2", "C c, 3"});
    c.choisit(1);
    EXPECT_EQ(c.membres(), (QStringList{"A a, 1", "C c, 3"}));
    EXPECT_EQ(c.choisis(), QStringList{"B b, 2"});

    // Reloaded after a search: a chosen line shows again and is not doubled.
    c.setMembres({"A a, 1", "B b, 2", "C c, 3"});
    c.choisit(1);
    EXPECT_EQ(c.membres(), (QStringList{"A a, 1", "C c, 3"}));
    EXPECT_EQ(c.choisis(), QStringList{"B b, 2"});

    c.rend(0);
    EXPECT_EQ(c.membres(), (QStringList{"A a, 1", "C c, 3", "B b, 2"}));
    EXPECT_TRUE(c.choisis().isEmpty());

    c.choisit(0);
    c.setMembres({"A a, 1", "B b, 2"});
    c.ajouteTous();
    EXPECT_TRUE(c.membres().isEmpty());
    EXPECT_EQ(c.choisis(), (QStringList{"A a, 1", "B b, 2"}));
    EXPECT_EQ(c.ensembleChoisis().size(), 2);

    // Indices 5 and -1 point at no row, so neither list changes.
    c.choisit(5);  // nothing there
    c.rend(-1);
    EXPECT_EQ(c.choisis().size(), 2);
}
