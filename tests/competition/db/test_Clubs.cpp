// Regions, départements, districts and clubs of a competition: lists,
// duplicate rules, presence and the deletions refused while in use.
#include "RefDataFixture.h"

#include "competition/db/Geography.h"

using namespace vako;
using namespace vako::test;

namespace {

// Builds one expected row from UTF-8 literals, so accented text compares equal to what the lookups
// return.
TextRow ligne(std::initializer_list<const char*> textes)
{
    TextRow r;
    for (const char* t : textes)
        r << QString::fromUtf8(t);
    return r;
}

// One region, one département and two districts. The expected rows in the tests rely on their ids
// coming out as 1, 1, 1 and 2.
struct ClubsTest : RefDataTest {
    int bretagne = -1, morbihan = -1, vannes = -1, lorient = -1;
    void SetUp() override
    {
        RefDataTest::SetUp();
        bretagne = region("Bretagne");
        morbihan = departement("morbihan", "56", bretagne);
        vannes = district("Vannes", morbihan);
        lorient = district("lorient", morbihan);
        // Messages raised during setup are dropped, so each test sees only the dialogs raised by
        // its own calls.
        ts.dialogs.clear();
    }
};

} // namespace

// Each level stores names in its own case. Regions go fully to capitals, and département and
// district names get each word capitalised, including after an apostrophe or hyphen
// ("l'isle-jourdain" becomes "L'Isle-Jourdain"). Département numbers go to capitals ("2a" becomes
// "2A").
TEST_F(ClubsTest, PlacesAreStoredAndListed)
{
    const int occitanie = region("occitanie");
    const int gers = departement("GERS", "32", occitanie);
    district("l'isle-jourdain", gers);
    const int corse = departement("Corse du sud", "2a", occitanie);

    EXPECT_EQ(valeur("Regions", "R_ID", occitanie, "R_Nom").toString(), "OCCITANIE");
    EXPECT_EQ(valeur("Departements", "D_ID", gers, "D_Nom").toString(), "Gers");
    EXPECT_EQ(valeur("Departements", "D_ID", corse, "D_Num").toString(), "2A");
    EXPECT_EQ(valeur("Districts", "DI_ID", vannes, "DI_Nom").toString(), "VANNES");

    // Regions are listed by name, and the list sets Nb_Regions.
    EXPECT_EQ(c6.Liste_Regions(), (TextRows{ligne({"1", "BRETAGNE"}), ligne({"2", "OCCITANIE"})}));
    EXPECT_EQ(c6.Nb_Regions, 2);
    // Départements from every region are sorted by name. Each row holds the id, name, number,
    // region id and region name.
    EXPECT_EQ(c6.Liste_Departements(),
              (TextRows{ligne({"3", "Corse Du Sud", "2A", "2", "OCCITANIE"}), ligne({"2", "Gers", "32", "2", "OCCITANIE"}),
                        ligne({"1", "Morbihan", "56", "1", "BRETAGNE"})}));
    EXPECT_EQ(c6.Nb_Departements, 3);
    EXPECT_EQ(c6.Liste_Departements_fct_region(occitanie),
              (TextRows{ligne({"3", "Corse Du Sud", "2A"}), ligne({"2", "Gers", "32"})}));
    // Each list overwrites Nb_Departements. The filtered list for Occitanie leaves 2 where the
    // full list had left 3.
    EXPECT_EQ(c6.Nb_Departements, 2);
    EXPECT_EQ(c6.Liste_Districts_fct_Departement(morbihan),
              (TextRows{ligne({"2", "Lorient"}), ligne({"1", "Vannes"})}));
    EXPECT_EQ(c6.Liste_Districts_fct_Departement(gers), TextRows{ligne({"3", "L'Isle-Jourdain"})});
    // Nb_Districts likewise counts only the last list, here the single district of Gers.
    EXPECT_EQ(c6.Nb_Districts, 1);

    EXPECT_EQ(c6.Cherche_Region(bretagne), ligne({"1", "BRETAGNE"}));
    EXPECT_EQ(c6.Cherche_Departement(morbihan), ligne({"1", "Morbihan", "56", "1"}));
    EXPECT_EQ(c6.Cherche_District(lorient), ligne({"2", "Lorient", "1"}));
    // An unknown id gives an empty row as wide as the lookup's normal result: 2 columns for a
    // region, 4 for a département, 3 for a district and 8 for a club. No message is shown.
    EXPECT_EQ(c6.Cherche_Region(99), TextRow(2));
    EXPECT_EQ(c6.Cherche_Departement(99), TextRow(4));
    EXPECT_EQ(c6.Cherche_District(99), TextRow(3));
    EXPECT_EQ(c6.Cherche_Club(99), TextRow(8));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(ClubsTest, PlaceDuplicatesAreRefused)
{
    // Duplicate checks ignore case: "BRETAGNE" and "bretagne" both clash with the stored region.
    EXPECT_FALSE(c6.Enregistre_Region("BRETAGNE"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "La région que vous voulez créer existe déjà !");
    EXPECT_FALSE(c6.Modifie_Region(bretagne, "bretagne"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le nom que vous voulez donner existe déjà !");

    // The clashing département's name, number and region follow each refusal, so the user sees
    // which one is in the way.
    const QString dejaLa = "\nMorbihan, n° 56\nRégion : BRETAGNE";
    EXPECT_FALSE(c6.Enregistre_Departement("MORBIHAN", "57", bretagne));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le département que vous voulez créer existe déjà :" + dejaLa);
    // A département also clashes on its number. "Finistère" with 56 is refused because Morbihan
    // already holds 56.
    EXPECT_FALSE(c6.Enregistre_Departement("Finistère", "56", bretagne));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le département que vous voulez créer existe déjà :" + dejaLa);
    const int finistere = departement("Finistère", "29", bretagne);
    // A change clashes when another row has the name. Keeping the département's own number 29
    // under a new name is accepted, because the check skips the row itself.
    EXPECT_FALSE(c6.Modifie_Departement(finistere, "Morbihan", "29"));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le département que vous modifier existe déjà :" + dejaLa);
    ts.dialogs.clear();
    // Its own number with a new name: accepted, stored in capitals.
    EXPECT_TRUE(c6.Modifie_Departement(finistere, "Penn-ar-Bed", "29"));
    EXPECT_EQ(valeur("Departements", "D_ID", finistere, "D_Nom").toString(), "PENN-AR-BED");

    EXPECT_FALSE(c6.Enregistre_District("VANNES", morbihan));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le district que vous voulez créer existe déjà dans ce département !");
    EXPECT_FALSE(c6.Modifie_District(lorient, "vannes", morbihan));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le nom que vous voulez donner existe déjà !");
    ts.dialogs.clear();
    // District names only need to be unique within one département. A second "Vannes" in Finistère
    // is accepted, and lorient can be renamed inside Morbihan.
    district("Vannes", finistere);   // same name in another département
    EXPECT_TRUE(c6.Modifie_District(lorient, "an oriant", morbihan));
    EXPECT_EQ(valeur("Districts", "DI_ID", lorient, "DI_Nom").toString(), "An Oriant");
    // An unknown district id returns false without a message.
    EXPECT_FALSE(c6.Modifie_District(99, "Nulle Part", morbihan));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(ClubsTest, ClubDuplicateRules)
{
    const int jcv = club("judo club vannes", vannes, "05560001");
    club("Dojo Lorientais", lorient);
    ts.dialogs.clear();
    const QString dejaLa = "Le club que vous voulez créer existe déjà :\n"
                           "Région : BRETAGNE\nDépartement : Morbihan (56)\nDistrict : Vannes";

    // Same name in the same district, or a federation number already used.
    EXPECT_FALSE(c6.Enregistre_Club(0, "JUDO CLUB VANNES", "JCV", "INCONNUE", "X", true, vannes));
    EXPECT_EQ(ts.dialogs.lastMessage(), dejaLa);
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    // "Autre Club" in Lorient is refused only because the number 05560001 is in use. The message
    // describes the club that holds it, in Vannes.
    EXPECT_FALSE(c6.Enregistre_Club(0, "Autre Club", "AC", "05560001", "X", true, lorient));
    EXPECT_EQ(ts.dialogs.lastMessage(), dejaLa);
    EXPECT_EQ(c6.Count_Clubs(), 2);
    ts.dialogs.clear();

    // Same name elsewhere, and "INCONNUE" twice, are accepted.
    club("Judo Club Vannes", lorient);
    // "INCONNUE" is exempt from the number check, so several clubs may carry it. That brings the
    // count to 5.
    club("Sans Numero", vannes);
    club("Sans Numero Bis", vannes);
    EXPECT_EQ(c6.Count_Clubs(), 5);
    // A club keeps its own name and number when changed.
    EXPECT_TRUE(c6.Modifie_Club(jcv, "Judo Club Vannes", "jcv", "05560001", "M. Le Goff", false, vannes));
    EXPECT_EQ(c6.Cherche_Club(jcv),
              ligne({"1", "Judo Club Vannes", "jcv", "M. Le Goff", "1", "1", "05560001", "0"}));
    // Renaming to the name of a club that already sits in the lorient district is refused.
    EXPECT_FALSE(c6.Modifie_Club(jcv, "Dojo Lorientais", "DL", "INCONNUE", "X", true, lorient));
    EXPECT_FALSE(c6.Modifie_Club(99, "Introuvable", "I", "INCONNUE", "X", true, lorient));
}

// The short name is the club's own sign: stored and given back as typed
// by every lookup, on the screens and on the sheets.
TEST_F(ClubsTest, ShortNameKeptAsTyped)
{
    const int id = c6.ID_Nouveau_Club();
    ASSERT_TRUE(c6.Enregistre_Club(0, "Judo Loisirs Club de Rennes", "JLCR", "INCONNUE", "X", true, vannes));
    // Column 3 is the short name. It comes back exactly as typed, while the full name has its
    // words capitalised.
    EXPECT_EQ(col(c6.Cherche_Club(id), 3), "JLCR");
    EXPECT_EQ(col(c6.Liste_Clubs_fct_District(vannes).first(), 3), "JLCR");
    EXPECT_EQ(col(c6.Cherche_Club_Tous().first(), 3), "JLCR");
    ASSERT_TRUE(c6.Modifie_Club(id, "Judo Loisirs Club de Rennes", "JlCR2", "INCONNUE", "X", true, vannes));
    EXPECT_EQ(col(c6.Cherche_Club(id), 3), "JlCR2");
}

TEST_F(ClubsTest, NamesWithAQuoteAreStoredAndFound)
{
    const int occitanie = region("Occitanie");
    const int gers = departement("Gers", "32", occitanie);
    const int isle = district("L'Isle-Jourdain", gers);
    const int id = club("judo club l'isle-jourdain", isle);
    // The name is capitalised after the apostrophe, while the short name and the manager keep
    // their case. Presence true shows as "-1".
    ASSERT_TRUE(c6.Modifie_Club(id, "judo club l'isle-jourdain", "l'isle", "INCONNUE", "d'Artagnan", true, isle));
    EXPECT_EQ(c6.Cherche_Club(id),
              ligne({"1", "Judo Club L'Isle-Jourdain", "l'isle", "d'Artagnan", "2", "3", "INCONNUE", "-1"}));
    // A name with a quote is still matched without regard to case, so both duplicates are refused.
    EXPECT_FALSE(c6.Enregistre_District("l'isle-jourdain", gers));
    EXPECT_FALSE(c6.Enregistre_Club(0, "Judo Club L'Isle-Jourdain", "x", "INCONNUE", "y", true, isle));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le club que vous voulez créer existe déjà :\n"
                                        "Région : OCCITANIE\nDépartement : Gers (32)\nDistrict : L'Isle-Jourdain");
    // Quotes are data, never statement text.
    EXPECT_TRUE(c6.Enregistre_Region("occitanie' OR '1'='1"));
    // The whole text, quotes and OR clause included, becomes one region name. It adds exactly one
    // row, 3 in all with Bretagne and Occitanie.
    EXPECT_EQ(col(c6.Liste_Regions().last(), 2), "OCCITANIE' OR '1'='1");
    EXPECT_EQ(rows("Regions"), 3);
}

TEST_F(ClubsTest, ClubListsAndPresence)
{
    const int b = club("beta judo", vannes, "05560002", true);
    const int a = club("alpha dojo", lorient, "INCONNUE", false);
    const int c = club("Gamma Club", vannes, "INCONNUE", true);

    // Only present clubs are listed, so "alpha dojo", created absent, is left out and Nb_Clubs is
    // 2.
    EXPECT_EQ(c6.Liste_Clubs(), (TextRows{ligne({"1", "Beta Judo", "BRETAGNE", "Morbihan", "Vannes", "05560002"}),
                                          ligne({"3", "Gamma Club", "BRETAGNE", "Morbihan", "Vannes", "INCONNUE"})}));
    EXPECT_EQ(c6.Nb_Clubs, 2);
    // The third column holds "beta jud", the first eight characters of the name as typed,
    // uncapitalised, next to the number, the manager and presence "-1".
    EXPECT_EQ(c6.Liste_Clubs_fct_District(vannes),
              (TextRows{ligne({"1", "Beta Judo", "beta jud", "05560002", "Resp", "-1"}),
                        ligne({"3", "Gamma Club", "Gamma Cl", "INCONNUE", "Resp", "-1"})}));
    EXPECT_EQ(c6.Nb_Clubs, 2);

    // Cherche_Club_Tous returns every club, present or not. It sets Nb_Clubs_Tous and the loaded
    // flag. Rows come in id order, so index 1 is Alpha Dojo, id 2.
    const TextRows tous = c6.Cherche_Club_Tous();
    ASSERT_EQ(tous.size(), 3);
    EXPECT_EQ(c6.Nb_Clubs_Tous, 3);
    EXPECT_TRUE(c6.Clubs_Tous_Charges);
    // The row carries the département, district and region ids with their names, then the number
    // and presence "0".
    EXPECT_EQ(tous.at(1), ligne({"2", "Alpha Dojo", "alpha do", "Resp", "1", "Morbihan", "2", "Lorient", "1",
                                 "BRETAGNE", "INCONNUE", "0"}));
    // The club's département is always its district's.
    EXPECT_EQ(valeur("Clubs", "C_ID", a, "C_Depart").toInt(), morbihan);

    // Unticking a club takes it out of the clubs offered for the judokas.
    EXPECT_TRUE(c6.Modifie_Club_Presence(b, false));
    EXPECT_EQ(c6.Liste_Clubs(), TextRows{ligne({"3", "Gamma Club", "BRETAGNE", "Morbihan", "Vannes", "INCONNUE"})});
    EXPECT_TRUE(c6.Modifie_Club_Presence(a, true));
    EXPECT_EQ(c6.Liste_Clubs().size(), 2);
    // An unknown club id returns false.
    EXPECT_FALSE(c6.Modifie_Club_Presence(99, true));
    EXPECT_EQ(c, 3);
}

TEST_F(ClubsTest, DeletionsAreRefusedWhileSomethingRefersToTheRow)
{
    const int finistere = departement("Finistère", "29", bretagne);
    const int brest = district("Brest", finistere);
    const int c1 = club("Un", vannes), c2 = club("Deux", vannes), c3 = club("Trois", vannes);
    const int avecJudokas = club("Quatre", brest);
    judoka(avecJudokas);
    judoka(avecJudokas);
    ts.dialogs.clear();

    // Each case pairs a deletion with its refusal text and with the counter the refusal must leave
    // at the number of dependants found.
    struct Case { std::function<bool()> supprime; QString message; int* compte; int n; };
    // Bretagne holds Morbihan and Finistère, Morbihan holds Vannes and lorient, Vannes holds three
    // clubs, and Quatre holds two judokas.
    const QList<Case> cases = {
        {[&] { return c6.Supprime_Region(bretagne); },
         "Impossible de supprimer la région car 2 départements sont enregistrés dans cette région", &c6.Nb_Departements, 2},
        {[&] { return c6.Supprime_Departement(morbihan); },
         "Impossible de supprimer le département car 2 districts sont enregistrés dans ce département", &c6.Nb_Districts, 2},
        {[&] { return c6.Supprime_District(vannes); },
         "Impossible de supprimer le district car 3 clubs sont enregistrés dans ce district", &c6.Nb_Clubs, 3},
        {[&] { return c6.Supprime_Club(avecJudokas); },
         "Impossible de supprimer le club car 2 judokas sont enregistrés dans ce club", &c6.Nb_Judokas, 2},
    };
    for (const Case& k : cases) {
        ts.dialogs.clear();
        EXPECT_FALSE(k.supprime());
        EXPECT_EQ(ts.dialogs.messages(), QStringList{k.message});
        EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(*k.compte, k.n);
    }
    // Every refusal left its rows in place: 1 region, 2 départements, 3 districts (Vannes,
    // lorient, Brest) and 4 clubs.
    EXPECT_EQ(rows("Regions") + rows("Departements") + rows("Districts") + rows("Clubs"), 1 + 2 + 3 + 4);

    // Emptied from the bottom up, everything goes; a missing row gives False.
    ts.dialogs.clear();
    for (int id : {c1, c2, c3})
        EXPECT_TRUE(c6.Supprime_Club(id));
    EXPECT_TRUE(c6.Supprime_District(vannes));
    EXPECT_TRUE(c6.Supprime_District(lorient));
    EXPECT_TRUE(c6.Supprime_Departement(morbihan));
    // Deleting the same département a second time finds no row and returns false, with no message.
    EXPECT_FALSE(c6.Supprime_Departement(morbihan));
    // The district counter no longer holds the 2 left by the refusal, because Morbihan had no
    // districts left.
    EXPECT_EQ(c6.Nb_Districts, 0);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(ClubsTest, Class6ForwardsToGeographyAndSharesItsCounts)
{
    // Class6 hands out its Geography. A region added through it appears in c6's list, and the
    // counters and the all-clubs flag read the same through either object.
    Geography& geo = c6.geography();
    ASSERT_TRUE(geo.Enregistre_Region("normandie"));
    EXPECT_EQ(c6.Liste_Regions().size(), 2);
    EXPECT_EQ(geo.Nb_Regions, 2);
    geo.Liste_Districts_fct_Departement(morbihan);
    EXPECT_EQ(c6.Nb_Districts, 2);
    c6.Cherche_Club_Tous();
    EXPECT_TRUE(geo.Clubs_Tous_Charges);
}
