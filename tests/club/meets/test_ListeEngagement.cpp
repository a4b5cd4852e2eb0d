// The entry list of a meet: members, entries, weights, categories.
#include "MeetsFixture.h"

#include "club/meets/ListeEngagement.h"

using namespace vako;
using namespace vako::test;

namespace {

// Each test starts with the categories loaded, one meet saved as number 1, five members, and the
// list opened on that meet. Member 2 has an apostrophe in its licence, member 3 a null belt and
// weight and a lower-case licence, and member 5 no birth date.
struct EngagementTest : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        categories();
        Invitations inv = invitations();
        inv.Liste_Invitations();
        inv.Enregistre_Invitation(rencontre("Cherbourg"));
        membre(1, "DUPONT", "léa", "F03042015DUPON01", QDate(2015, 4, 3));
        membre(2, "D'ALMEIDA", "tom", "M05052016D'ALM01", QDate(2016, 5, 5), "Blanche", 30, false);
        membre(3, "PETIT", "anna", "f02022001PETIT01", QDate(1990, 2, 2), QVariant(), QVariant());
        membre(4, "VIEUX", "jean", "M01011950VIEUX01", QDate(1950, 1, 1));
        membre(5, "NULLE", "date", "M00000000NULLE01", QVariant());
        // Clearing before selecting the meet leaves each test with only its own messages.
        ts.dialogs.clear();
        l.Choisit_Competition(1, "CHERBOURG");
    }

    // Returns the display text of each entry line of the current meet.
    QStringList engages()
    {
        QStringList out;
        const auto lignes = l.Charge_Engages();
        for (const EntreeListe& e : lignes.value())
            out << e.texte;
        return out;
    }

    // Each call of the factory opens a new connection to the club database.
    ListeEngagement l{ts, [] { return openClubDatabase(); }};
};

} // namespace

TEST_F(EngagementTest, MeetsAndMembersLines)
{
    auto meets = l.Ouvre_Liste();
    ASSERT_TRUE(meets);
    ASSERT_EQ(meets->size(), 1);
    // A meet line is its name, followed by ", Ref :" and its number.
    EXPECT_EQ(meets->at(0).texte, "CHERBOURG, Ref : 1");
    auto membres = l.Charge_Judokas();
    ASSERT_TRUE(membres);
    // Members are listed by name, so D'ALMEIDA, with its apostrophe, comes before DUPONT; each
    // line keeps the member number as id.
    EXPECT_EQ(membres->at(0).texte, "D'ALMEIDA tom, M05052016D'ALM01");
    EXPECT_EQ(membres->at(0).id, 2);
    EXPECT_TRUE(engages().isEmpty());
    ASSERT_TRUE(l.Ajoute_Engage(4, "80", ""));
    auto listes = l.Charge_Listes();
    ASSERT_TRUE(listes);
    // The member list still holds all five after member 4 is entered.
    EXPECT_EQ(listes->judokas.size(), 5);
    EXPECT_EQ(listes->judokas.at(0).texte, "D'ALMEIDA tom, M05052016D'ALM01");
    ASSERT_EQ(listes->engages.size(), 1);
    EXPECT_EQ(listes->engages.at(0).texte, "VIEUX jean, M01011950VIEUX01");
    EXPECT_EQ(listes->engages.at(0).id, 4);
}

TEST_F(EngagementTest, WeightChecks)
{
    // Each refused weight leaves member 1's stored 40. Decimals, units, blanks and out-of-range
    // numbers share one message, zero has its own, an empty weight is refused silently, and "063"
    // is read as 63.
    const struct { const char* poids; bool ajoute; const char* message; int stocke; } cas[] = {
        {"63.3", false, "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63", 40},
        {"63Kg", false, "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63", 40},
        {" ", false, "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63", 40},
        {"70000", false, "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63", 40},
        {"0", false, "Le poids n'est pas valide. La valeur 0 est incorrecte", 40},
        {"", false, "", 40},
        {"063", true, "", 63},
    };
    for (const auto& c : cas) {
        ts.dialogs.clear();
        EXPECT_EQ(l.Ajoute_Engage(1, c.poids, "Jaune"), c.ajoute) << c.poids;
        const QStringList attendus = *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(ts.dialogs.messages(), attendus) << c.poids;
        // compte returns the first value of the query, here the stored weight.
        EXPECT_EQ(compte("SELECT poids FROM Judokas WHERE Number = 1"), c.stocke) << c.poids;
    }
    // Only the last case adds, so one entry remains.
    EXPECT_EQ(engages(), QStringList{"DUPONT léa, F03042015DUPON01"});
    // Without a member nothing happens.
    EXPECT_FALSE(l.Ajoute_Engage(-1, "40", "Jaune"));
}

TEST_F(EngagementTest, TwiceGivesTheMessageButUpdatesTheWeight)
{
    // The second call writes weight and belt before finding the member already entered, so it
    // returns false yet both are stored.
    ASSERT_TRUE(l.Ajoute_Engage(1, "40", "Jaune"));
    EXPECT_FALSE(l.Ajoute_Engage(1, "42", "Orange"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le judoka est déjà dans la liste");
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet"), 1);
    EXPECT_EQ(compte("SELECT poids FROM Judokas WHERE Number = 1"), 42);
    auto db = openClubDatabase();
    EXPECT_EQ(db->openRecordset("SELECT ceinture FROM Judokas WHERE Number = 1")->value(0).toString(), "Orange");
}

// A licence holding an apostrophe is bound, not pasted into the statement;
// the certificate question can stop everything.
TEST_F(EngagementTest, ApostropheLicenceAndCertificateQuestion)
{
    // Member 2's question, under the title "Attention !", gets no: the add returns false and the
    // weight stays 30.
    ts.dialogs << Answer::no();
    EXPECT_FALSE(l.Ajoute_Engage(2, "31", "Jaune"));
    EXPECT_EQ(ts.dialogs.shown().last().title, "Attention !");
    EXPECT_EQ(compte("SELECT poids FROM Judokas WHERE Number = 2"), 30);
    EXPECT_TRUE(engages().isEmpty());
    // Answering yes this time adds the member and stores the licence with its apostrophe as
    // written.
    ts.dialogs << Answer::yes();
    ASSERT_TRUE(l.Ajoute_Engage(2, "31", ""));
    EXPECT_EQ(engages(), QStringList{"D'ALMEIDA tom, M05052016D'ALM01"});
    // No belt chosen: the stored one stays.
    auto db = openClubDatabase();
    EXPECT_EQ(db->openRecordset("SELECT ceinture FROM Judokas WHERE Number = 2")->value(0).toString(), "Blanche");
    EXPECT_EQ(db->openRecordset("SELECT n_Jdk FROM list_engage_compet")->value(0).toString(), "M05052016D'ALM01");
    // Removal by member number empties the list again.
    ASSERT_TRUE(l.Supprime_Engage(2));
    EXPECT_TRUE(engages().isEmpty());
}

// Rows written with a trailing blank or in another case still match.
TEST_F(EngagementTest, StoredLicenceComparedWithoutCaseOrTrailingBlank)
{
    {
        auto db = openClubDatabase();
        // A row in lower case, with a trailing blank, holding member 1's licence.
        db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (1, 'f03042015dupon01 ')");
    }
    // The row shows as member 1, is taken as a duplicate, and is removed by Supprime_Engage.
    EXPECT_EQ(engages(), QStringList{"DUPONT léa, F03042015DUPON01"});
    EXPECT_FALSE(l.Ajoute_Engage(1, "40", "Jaune"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le judoka est déjà dans la liste");
    ASSERT_TRUE(l.Supprime_Engage(1));
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet"), 0);
}

TEST_F(EngagementTest, DetailsAndCategory)
{
    // Member 3's null weight and belt come back as empty strings; its year is 1990 and its licence
    // starts with a lower-case f.
    auto d = l.Choisit_Judoka(3);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->nom, "PETIT");
    EXPECT_EQ(d->annee, 1990);
    EXPECT_EQ(d->poids, "");
    EXPECT_EQ(d->ceinture, "");
    EXPECT_EQ(d->categorie, "Senior_F");  // older than every category, licence in small letters

    // Each line names a category and up to three birth years, with -1 for none.
    const QList<LigneAnnees> cats{{"Poussinet", 2019, 2020, -1}, {"Minime", 2013, 2014, -1},
                                  {"Junior", 2007, 2008, 2009}, {"Senior", 2006, -1, -1}};
    // A year found in a line gives that category, in its girls' or boys' form by the first letter
    // of the licence. 1970 still falls under Senior, while 2030 and -1 fall in none and give an
    // empty string.
    const struct { int annee; const char* licence; const char* categorie; } cas[] = {
        {2019, "F", "Poussinette"}, {2019, "M", "Poussinet"}, {2013, "M", "Minime_G"}, {2014, "F", "Minime_F"},
        {2008, "M", "Junior_G"},    {2006, "F", "Senior_F"},  {1970, "M", "Senior_G"}, {2030, "M", ""},
        {-1, "M", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ListeEngagement::categorie(cats, c.annee, c.licence), QString::fromUtf8(c.categorie)) << c.annee;
}

// Every entered adult is under the seniors; a member in no category is
// named.
TEST_F(EngagementTest, GroupedByCategory)
{
    // Members 1, 3, 4 and 5 are entered with weight 50; member 5 has no birth date.
    for (int n : {1, 3, 4, 5})
        ASSERT_TRUE(l.Ajoute_Engage(n, "50", ""));
    ts.dialogs.clear();
    const QList<CategorieEngages> cats = l.engagesParCategorie();
    QStringList vus;
    for (const CategorieEngages& c : cats)
        for (const Engage& e : c.engages)
            vus << c.categorie.groupe + ":" + e.nom;
    // Members 3 and 4 both fall under Senior, after DUPONT's Benjamin group.
    EXPECT_EQ(vus, (QStringList{"Benjamin:DUPONT", "Senior:PETIT", "Senior:VIEUX"}));
    // Member 5 is named in a single message and left out of the groups.
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"Ces judokas ne sont dans aucune catégorie d'âge et ne figurent pas dans la liste : NULLE date"});
}

TEST_F(EngagementTest, LockedDatabaseAddsNothing)
{
    auto verrou = openClubDatabase();
    verrou->beginTrans();
    // A second connection holds a write transaction open, so the add fails.
    verrou->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (9, 'X')");
    ts.dialogs.expectCritical();
    EXPECT_FALSE(l.Ajoute_Engage(1, "45", "Jaune"));
    verrou->rollback();
    // Neither the weight nor the entry row is written.
    EXPECT_EQ(compte("SELECT poids FROM Judokas WHERE Number = 1"), 40);
    EXPECT_EQ(compte("SELECT COUNT(*) FROM list_engage_compet"), 0);
}
