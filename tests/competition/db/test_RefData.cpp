// Birth years, age and weight categories, belts and fight times of a
// competition.
#include "RefDataFixture.h"

#include "competition/db/ReferenceData.h"

using namespace vako;
using namespace vako::test;

namespace {

// The weight-category message reuses this one and adds its own advice, which differs from the
// age-category advice.
const QString kCataExiste = QStringLiteral("La catégorie que vous voulez créer existe déjà !");
const QString kCatpExiste = kCataExiste
    + QStringLiteral("\nChoisissez un autre poids ou vérifiez qu'il n'existe pas déjà une catégorie en '+...'");

// Builds an expected row from UTF-8 literals, so accented names compare correctly.
TextRow ligne(std::initializer_list<const char*> textes)
{
    TextRow r;
    for (const char* t : textes)
        r << QString::fromUtf8(t);
    return r;
}

// Inserts a year row as it could stand in an older file.
void annee(Class6& c6, int a, bool etMoins, int cata)
{
    auto rs = c6.db().openRecordset(QStringLiteral("SELECT * FROM Annees"));
    const qint16 id = c6.ID_Nouvelle_Annee();
    rs->addNew();
    rs->setValue(QStringLiteral("A_ID"), id);
    rs->setValue(QStringLiteral("A_Annee"), a);
    rs->setValue(QStringLiteral("A_EtMoins"), etMoins);
    rs->setValue(QStringLiteral("A_Cata"), cata);
    rs->update();
}

// Searches the listed years by the year in column 2 and returns the id in column 1. It returns -1
// when the year is absent.
int idAnnee(Class6& c6, int a)
{
    for (const TextRow& r : c6.Liste_Annees())
        if (col(r, 2).toInt() == a)
            return col(r, 1).toInt();
    return -1;
}

} // namespace

TEST_F(RefDataTest, YearSeriesReplacesEveryYear)
{
    // The 1950 row exists only so the test can show that the series removes every earlier year.
    annee(c6, 1950, false, 3);
    ASSERT_TRUE(c6.Enregistre_annee_serie(2010, 1990));
    const TextRows years = c6.Liste_Annees();
    // The series runs from 2010 down to 1990 inclusive, which is 21 rows, listed newest first.
    ASSERT_EQ(years.size(), 21);
    EXPECT_EQ(c6.Nb_Annees, 21);
    EXPECT_EQ(col(years.first(), 2), "2010");
    EXPECT_EQ(col(years.last(), 2), "1990");
    for (const TextRow& y : years) {
        // Every year starts at -1 in column 3. In column 4 only the oldest year, 1990, is -1; the
        // others are 0.
        EXPECT_EQ(col(y, 3), "-1");
        EXPECT_EQ(col(y, 4), col(y, 2) == "1990" ? "-1" : "0");
    }
    EXPECT_EQ(idAnnee(c6, 1950), -1);
}

TEST_F(RefDataTest, CategoryOfABirthYear)
{
    const int seniors = cata("seniors");
    const int minimes = cata("minimes");
    ASSERT_TRUE(c6.Enregistre_annee_serie(2005, 1985));
    // 1985 is the oldest year of the series, so earlier years such as 1979 also fall into Seniors.
    ASSERT_TRUE(c6.Modifie_Annee_Cata(idAnnee(c6, 1985), seniors));
    ASSERT_TRUE(c6.Modifie_Annee_Cata(idAnnee(c6, 1993), minimes));

    const TextRow inconnue = ligne({"-1", "Inconnue", "IC", "IC"});
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(1979), ligne({"1", "Seniors", "Seniors", "Seniors"}));
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(1985), ligne({"1", "Seniors", "Seniors", "Seniors"}));
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(1993), ligne({"2", "Minimes", "Minimes", "Minimes"}));
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(1994), inconnue);   // a year without category
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(2008), inconnue);   // no such year
    // -1 gives "Non trouvée" with empty names, which differs from an unknown year.
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(-1), ligne({"-1", "Non trouvée", "", ""}));

    // The and-earlier year left without category: older judokas are unknown.
    ASSERT_TRUE(c6.Modifie_Annee_Cata(idAnnee(c6, 1985), seniors));
    EXPECT_EQ(c6.Cherche_Cata_fct_Annee(1950), inconnue);
}

TEST_F(RefDataTest, AYearWithoutCategoryLetsTheNextMatchingYearAnswer)
{
    const int veterans = cata("Vétérans");
    annee(c6, 1970, true, -1);
    annee(c6, 1975, true, veterans);
    // 1960 and 1970 both get Vétérans: the 1970 row has no category, so it is passed over. 1976
    // matches no and-earlier row.
    EXPECT_EQ(col(c6.Cherche_Cata_fct_Annee(1960), 1).toInt(), veterans);
    EXPECT_EQ(col(c6.Cherche_Cata_fct_Annee(1970), 1).toInt(), veterans);
    EXPECT_EQ(col(c6.Cherche_Cata_fct_Annee(1976), 2), "Inconnue");
}

TEST_F(RefDataTest, ClickingTheCategoryOfAYearTogglesIt)
{
    const int a = cata("Cadets"), b = cata("Juniors");
    // A series of just two years, 2000 and 1999.
    ASSERT_TRUE(c6.Enregistre_annee_serie(2000, 1999));
    const int y = idAnnee(c6, 2000);
    const auto cataDe = [&] { return valeur("Annees", "A_ID", y, "A_Cata").toInt(); };
    EXPECT_TRUE(c6.Modifie_Annee_Cata(y, a));
    EXPECT_EQ(cataDe(), a);
    EXPECT_TRUE(c6.Modifie_Annee_Cata(y, b));   // a year belongs to one category
    EXPECT_EQ(cataDe(), b);
    // The same category a second time clears it to -1.
    EXPECT_TRUE(c6.Modifie_Annee_Cata(y, b));
    EXPECT_EQ(cataDe(), -1);
    // An unknown year id fails and shows no message.
    EXPECT_FALSE(c6.Modifie_Annee_Cata(999, a));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(RefDataTest, AgeCategoriesNamesOrdersAndLookups)
{
    // An id of 0 creates a category. Names come back capitalised: "benjamins" becomes "Benjamins".
    ASSERT_TRUE(c6.Enregistre_Cata(0, "benjamins", "BENJAMINS", "benjamines", 4, 5));
    cata("minimes");
    cata("Cadets");
    // Liste_Cata orders the names from Z to A (Minimes, Cadets, Benjamins). Charge_Cata below
    // orders them from A to Z.
    const TextRows desc = c6.Liste_Cata();
    ASSERT_EQ(desc.size(), 3);
    EXPECT_EQ(c6.Nb_Cata, 3);
    EXPECT_EQ(desc.at(0), ligne({"2", "Minimes", "Minimes", "Minimes", "-1", "-1"}));
    EXPECT_EQ(desc.at(2), ligne({"1", "Benjamins", "Benjamins", "Benjamines", "4", "5"}));
    const TextRows asc = c6.Charge_Cata();
    EXPECT_EQ(asc.first(), ligne({"1", "Benjamins", "Benjamins", "Benjamines"}));
    EXPECT_EQ(col(asc.last(), 2), "Minimes");

    // The flag chooses which name fills the fifth column: true gives the girls' name, false the
    // boys' name.
    EXPECT_EQ(c6.Cherche_Cata(1, true), ligne({"1", "Benjamins", "Benjamins", "Benjamines", "Benjamines"}));
    EXPECT_EQ(c6.Cherche_Cata(1, false), ligne({"1", "Benjamins", "Benjamins", "Benjamines", "Benjamins"}));
    // An unknown id gives "Inconnue", while -1 gives "Non trouvée".
    EXPECT_EQ(c6.Cherche_Cata(99, false), ligne({"-1", "Inconnue", "IC", "IC", "IC"}));
    EXPECT_EQ(c6.Cherche_Cata(-1, false), ligne({"-1", "Non trouvée", "", "", ""}));
}

TEST_F(RefDataTest, AgeCategoryNamesAreUnique)
{
    const int id = cata("Poussins");
    const int autre = cata("Mini-Poussins");
    // Duplicates are found regardless of case: "POUSSINS" matches "Poussins", so no third row is
    // added.
    EXPECT_FALSE(c6.Enregistre_Cata(0, "POUSSINS", "a", "b", -1, -1));
    EXPECT_EQ(ts.dialogs.lastMessage(), kCataExiste + "\nChoisissez un autre nom.");
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(rows("Cata"), 2);

    ts.dialogs.clear();
    // Renaming a category to another's name is refused, with a message of its own.
    EXPECT_FALSE(c6.Modifie_Cata(autre, "poussins", "x", "y", -1, -1));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le nom que vous voulez donner existe déjà !");
    // Its own name is not a duplicate; times of -1 stay as they were.
    ts.dialogs.clear();
    // The names are capitalised word by word: "poussins g" becomes "Poussins G".
    ASSERT_TRUE(c6.Modifie_Cata(id, "POUSSINS", "poussins g", "poussines", 7, -1));
    EXPECT_EQ(c6.Liste_Cata().first(), ligne({"1", "Poussins", "Poussins G", "Poussines", "7", "-1"}));
    // An unknown id fails silently.
    EXPECT_FALSE(c6.Modifie_Cata(99, "Autre", "a", "b", -1, -1));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    // A second deletion of the same id fails.
    EXPECT_TRUE(c6.Supprime_Cata(id));
    EXPECT_FALSE(c6.Supprime_Cata(id));
}

TEST_F(RefDataTest, WeightCategoryOfAWeightAtItsBoundaries)
{
    // The boys have -30, -34, -38 and +38; the girls have -40.
    const int c = cata("Benjamins");
    catp(c, false, 34, true);
    catp(c, false, 38, false);
    catp(c, false, 30, true);
    catp(c, false, 38, true);
    const int ff = catp(c, true, 40, true);

    struct Case { double poids; int limite; int moins; };
    // An up-to category includes its limit: 30 gives -30, and 30.1 gives -34. Above 38 the +38
    // category answers. An up-to row has a CP_Moins of -1 and an over row has 0.
    for (const Case& k : {Case{29.5, 30, -1}, Case{30, 30, -1}, Case{30.1, 34, -1}, Case{38, 38, -1},
                          Case{38.5, 38, 0}, Case{120, 38, 0}}) {
        const Class6::CatpTrouvee t = c6.Trouve_Catp(c, false, k.poids);
        EXPECT_EQ(t.CP_Poids, k.limite) << k.poids;
        EXPECT_EQ(t.CP_Moins, k.moins) << k.poids;
        EXPECT_EQ(col(c6.Cherche_Catp(t.CP_ID), 6), (k.moins ? "-" : "+") + QString::number(k.limite) + "Kg");
    }
    // Girls have only -40: heavier girls have no category.
    EXPECT_EQ(c6.Trouve_Catp(c, true, 40).CP_ID, ff);
    EXPECT_EQ(c6.Trouve_Catp(c, true, 41).CP_ID, -1);
    // Minimes has no weight categories. The result is id -1 with a weight of 0 and a CP_Moins of
    // 0.
    const Class6::CatpTrouvee none = c6.Trouve_Catp(cata("Minimes"), false, 50);
    EXPECT_EQ(none.CP_ID, -1);
    EXPECT_EQ(none.CP_Poids, 0);
    EXPECT_EQ(none.CP_Moins, 0);
}

TEST_F(RefDataTest, WeightOrdersAreNumericWithUpToBeforeOver)
{
    // Ids 1 to 5 follow the insert order.
    const int c = cata("Seniors");
    catp(c, false, 100, false);
    catp(c, false, 9, true);
    catp(c, false, 100, true);
    catp(c, false, 81, true);
    catp(c, true, 52, true);
    // The order is numeric, so 9 and 81 come before 100. The -100 row (id 3) comes before the +100
    // row (id 1). The girls' 52 is not listed.
    const TextRows attendu{ligne({"2", "9", "-1"}), ligne({"4", "81", "-1"}), ligne({"3", "100", "-1"}),
                           ligne({"1", "100", "0"})};
    EXPECT_EQ(c6.Liste_Catp_fct_Cata(c, false), attendu);
    EXPECT_EQ(c6.Nb_Catp, 4);
    EXPECT_EQ(c6.Charge_catP(c, false), attendu);
    EXPECT_EQ(c6.Count_CatpP(c, false), 4);
    EXPECT_EQ(c6.Count_CatpP(c, true), 1);
    EXPECT_EQ(c6.Count_CatpP(c + 1, true), 0);

    // An id of -2 stands for all categories, with the label "Toutes catégories". An unknown id
    // gives an empty row.
    EXPECT_EQ(c6.Cherche_Catp(5), ligne({"5", "52", "1", "-1", "-1", "-52Kg"}));
    EXPECT_EQ(c6.Cherche_Catp(1), ligne({"1", "100", "1", "0", "0", "+100Kg"}));
    EXPECT_EQ(c6.Cherche_Catp(-2), ligne({"-2", "0", "-1", "-1", "-1", "Toutes catégories"}));
    EXPECT_TRUE(c6.Cherche_Catp(77).isEmpty());
}

TEST_F(RefDataTest, WeightCategoryDuplicateRule)
{
    // Minimes already has a +40 and a -30.
    const int c = cata("Minimes");
    const int autre = cata("Cadets");
    catp(c, false, 40, false);
    catp(c, false, 30, true);
    ts.dialogs.clear();

    struct Case { int poids; bool moins; bool sexe; int cata; QStringList messages; };
    // Since a +40 exists, any over category is refused. A -45 also exceeds the +40 limit, so it
    // shows two messages.
    const QList<Case> refus = {
        {38, false, false, c, {kCatpExiste}},   // one over category
        {40, false, false, c, {kCatpExiste}},
        {30, true, false, c, {kCatpExiste}},    // the same category again
        {45, true, false, c,
         {"Le poids en '-...' ne peux pas être plus grand que 40 !", kCatpExiste}},
    };
    for (const Case& k : refus) {
        EXPECT_FALSE(c6.Enregistre_Catp(0, k.poids, k.moins, k.sexe, k.cata)) << k.poids;
        EXPECT_EQ(ts.dialogs.messages(), k.messages) << k.poids;
        for (const Shown& s : ts.dialogs.shown())
            EXPECT_EQ(s.icon, MsgIcon::Exclamation);
        ts.dialogs.clear();
    }
    EXPECT_EQ(rows("Catp"), 2);

    // These are accepted: -40 equals the over category's weight, and the other cases use another
    // sex or another age category.
    const QList<Case> acceptes = {
        {40, true, false, c, {}},        // up to the over category's weight
        {30, true, true, c, {}},         // the other sex
        {38, false, false, autre, {}},   // another age category
    };
    for (const Case& k : acceptes)
        EXPECT_TRUE(c6.Enregistre_Catp(0, k.poids, k.moins, k.sexe, k.cata)) << k.poids;
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    // The rule itself, for a change of an existing row: its own number is no duplicate.
    EXPECT_FALSE(c6.Cherche_Catp_Existe(2, 30, true, false, c));
    EXPECT_TRUE(c6.Cherche_Catp_Existe(-1, 30, true, false, c));

    EXPECT_TRUE(c6.Supprime_Catp(2));
    EXPECT_FALSE(c6.Supprime_Catp(2));
}

TEST_F(RefDataTest, BeltsAndFightTimes)
{
    // The template provides 18 belts. Id 0 is "Inconnue", with "?" as its short text.
    const TextRows belts = c6.Charge_Ceintures();
    ASSERT_EQ(belts.size(), 18);
    EXPECT_EQ(c6.Nb_ceintures, 18);
    EXPECT_EQ(belts.first(), ligne({"0", "Inconnue", "0", "0", "?"}));
    EXPECT_EQ(belts.at(10), ligne({"10", "Marron", "10", "10", "M"}));
    EXPECT_EQ(c6.Cherche_Ceinture_Texte(4), "Jaune-Orange");
    EXPECT_EQ(c6.Cherche_Ceinture_Texte(11), "Noire 1ere Dan");
    EXPECT_EQ(c6.Cherche_Ceinture_Texte_Court(4), "Jo");
    EXPECT_EQ(c6.Cherche_Ceinture_Texte_Court(2), "Bj");
    // An unknown belt id gives empty texts, not an error.
    EXPECT_EQ(c6.Cherche_Ceinture_Texte(40), "");
    EXPECT_EQ(c6.Cherche_Ceinture_Texte_Court(40), "");

    // A missing time row gives six empty fields.
    EXPECT_EQ(c6.Cherche_Temps(1), TextRow(6));
    auto rs = c6.db().openRecordset("SELECT * FROM Temps");
    rs->addNew();
    rs->setValue("T_ID", 1);
    rs->setValue("T_Combat", "3 min");
    rs->setValue("T_Ippon", "25 s");
    rs->update();
    rs->close();
    // The columns that were not set read back as empty text.
    EXPECT_EQ(c6.Cherche_Temps(1), ligne({"1", "3 min", "25 s", "", "", ""}));
}

TEST_F(RefDataTest, Class6ForwardsToReferenceDataAndSharesItsCounts)
{
    // Class6 and ReferenceData share their counts: a category made through ReferenceData is seen
    // through c6.
    ReferenceData& ref = c6.referenceData();
    ASSERT_TRUE(ref.Enregistre_Cata("minimes", "minimes", "minimes", -1, -1));
    EXPECT_EQ(c6.Liste_Cata().size(), 1);
    EXPECT_EQ(ref.Nb_Cata, 1);
    // The next free id minus one is taken as the id just created.
    EXPECT_EQ(col(ref.Cherche_Cata(c6.ID_Nouvelle_Cata() - 1, true), 2), "Minimes");
    ref.Charge_Ceintures();
    EXPECT_EQ(c6.Nb_ceintures, ref.Nb_ceintures);
    EXPECT_GT(c6.Nb_ceintures, 0);
}
