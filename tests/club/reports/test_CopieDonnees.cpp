// The copy of members, directory clubs and families to the clipboard: the
// exact tab-separated text for the boxes ticked, the family dues, values
// that would break the columns or be read as formulas, and failures that
// leave the clipboard alone.
#include "CopieFixture.h"

#include "club/reports/CopieDonnees.h"
#include "club/reports/TableCopiee.h"
#include "platform/db/DaoError.h"

#include <QDate>

using namespace vako;
using namespace vako::test;

// texteCentimes writes whole cents with a comma as decimal mark, no trailing zeros and no
// thousands separator: 5550 gives "55,5", 7 gives "0,07", -25 gives "-0,25".
TEST(TexteCentimes, AmountsWithoutFloatingPointNoise)
{
    const struct {
        qint64 centimes;
        const char* texte;
    } cas[] = {
        {0, "0"}, {30, "0,3"}, {30000, "300"}, {5550, "55,5"}, {1234525, "12345,25"}, {-25, "-0,25"},
        {-18000, "-180"}, {100000000, "1000000"}, {7, "0,07"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texteCentimes(c.centimes), QString::fromUtf8(c.texte)) << c.centimes;
    // centimes rounds to the nearest cent, so 0.1 + 0.2, just above 0.3 as a double, gives 30; a
    // Null counts as 0.
    EXPECT_EQ(centimes(QVariant(0.1 + 0.2)), 30);
    EXPECT_EQ(centimes(QVariant(55.5)), 5550);
    EXPECT_EQ(centimes(QVariant()), 0);
}

TEST_F(CopieTest, NameAndFirstNameOnlyByDefault)
{
    // BBB is added first, yet the copy lists AAA first: members come sorted by name.
    judoka("BBB", "deux");
    judoka("AAA", "un");
    auto db = openClubDatabase();
    // Default columns are name and first name only; the heading line has "Judokas" in its first
    // cell, the data lines an empty one.
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, ColonnesJudokas{}),
              ligneCopiee("Judokas", {"Nom", "Prénom"}) + ligneCopiee("", {"AAA", "un"}) + ligneCopiee("", {"BBB", "deux"}));
}

TEST_F(CopieTest, MemberInfoWithFamilyAndCourseLookups)
{
    // Family 2 and course 2 exist in the seeded database: they show as "DURAND anne" and
    // "Adultes".
    judoka("AAA", "un",
           {{"n_licence_judoka", "L1"}, {"date_de_naissance_du_judoka", QDate(2010, 3, 5)},
            {"adresse_judoka", "3 rue des Lilas"}, {"adresse_judoka_cp", "50100"}, {"adresse_judoka_ville", "CHERBOURG"},
            {"ntel", "0233000000"}, {"e_mail", "aaa@club.fr"}, {"nfamille", 2}, {"club", "JUDO CLUB"},
            {"n_licence_club", "05500123"}, {"ncours", 2}, {"certificat_médica", true}});
    // A family and a course that do not exist: empty cells, the copy goes on.
    judoka("BBB", "deux", {{"nfamille", 9}, {"ncours", 7}, {"certificat_médica", false}});
    ColonnesJudokas k;
    // Every information column is ticked; the certificate comes out as "Vrai" or "Faux" and dates
    // as day/month/year.
    k.licence = k.naissance = k.adresse = k.telephone = k.email = k.famille = true;
    k.club = k.licenceClub = k.cours = k.certificat = true;
    auto db = openClubDatabase();
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, k),
              ligneCopiee("Judokas", {"Nom", "Prénom", "N°licence", "Date de naissance", "Adresse", "N° téléphone", "e-mail",
                                "Famille", "Club", "N° de licence du club", "Cours", "Certificat médical"})
                  + ligneCopiee("", {"AAA", "un", "L1", "05/03/2010", "3 rue des Lilas , 50100 CHERBOURG", "0233000000",
                               "aaa@club.fr", "DURAND anne", "JUDO CLUB", "05500123", "Adultes", "Vrai"})
                  + ligneCopiee("", {"BBB", "deux", "", "", " ,  ", "", "", "", "", "", "", "Faux"}));

    // The address in four data: address, second line, postcode, town.
    ColonnesJudokas quatre;
    quatre.adresse = true;
    quatre.formatAdresse = FormatAdresse::PlusieursDonnees;
    // The address in four cells; empty parts give empty cells.
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, quatre),
              ligneCopiee("Judokas", {"Nom", "Prénom", "Adresse 1", "Adresse 2", "Adresse code postal", "Adresse ville"})
                  + ligneCopiee("", {"AAA", "un", "3 rue des Lilas", "", "50100", "CHERBOURG"})
                  + ligneCopiee("", {"BBB", "deux", "", "", "", ""}));
}

TEST_F(CopieTest, TariffPricesAndPayments)
{
    // The designation is found whatever its case, apostrophe included.
    judoka("AAA", "un",
           {{"Des_tarifs", "l'été"}, {"P_licence", true}, {"P_1tri", true}, {"P_2tri", false}, {"P_3tri", false},
            {"P_div", false}, {"P_env", true}});
    // An unknown tariff and a tariff with no payments set.
    judoka("BBB", "deux", {{"Des_tarifs", "Inconnu"}});
    judoka("CCC", "trois", {{"Des_tarifs", "Enfant"}});
    const QStringList titres{"Nom", "Prénom", "Tarif", "Licence", "1er trimestre", "2nd trimestre", "3ème trimestre",
                             "Divers", "Nombre d'enveloppes à fournir", "Licence rélglée", "1er trimestre réglé",
                             "2nd trimestre réglé", "3ème trimestre réglé", "Divers réglé", "Enveloppes fournies"};
    ColonnesJudokas k;
    k.tarifNom = k.tarifPrix = k.reglement = true;
    auto db = openClubDatabase();
    // L'ÉTÉ gives 40, 40, 40, 30, 0 and 3 envelopes; payments set show "Vrai" or "Faux" and
    // payments never set show empty cells, as for CCC.
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, k),
              ligneCopiee("Judokas", titres)
                  + ligneCopiee("", {"AAA", "un", "l'été", "40", "40", "40", "30", "0", "3", "Vrai", "Vrai", "Faux", "Faux",
                               "Faux", "Vrai"})
                  // An unknown tariff: six empty price cells.
                  + ligneCopiee("", QStringList{"BBB", "deux", "Inconnu"} + QStringList(12, QString()))
                  + ligneCopiee("", QStringList{"CCC", "trois", "Enfant", "40", "55,5", "50", "45", "10", "4"} + QStringList(6, QString())));

    // Euros add " €" to each amount but never to the envelope count.
    k.tarifEuros = true;
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, k),
              ligneCopiee("Judokas", titres)
                  + ligneCopiee("", {"AAA", "un", "l'été", "40 €", "40 €", "40 €", "30 €", "0 €", "3", "Vrai", "Vrai", "Faux",
                               "Faux", "Faux", "Vrai"})
                  + ligneCopiee("", QStringList{"BBB", "deux", "Inconnu"} + QStringList(12, QString()))
                  + ligneCopiee("", QStringList{"CCC", "trois", "Enfant", "40 €", "55,5 €", "50 €", "45 €", "10 €", "4"}
                                  + QStringList(6, QString())));
}

TEST_F(CopieTest, CompetitionColumnsAndBeltDates)
{
    judoka("AAA", "un",
           {{"poids", 45}, {"ceinture", "Jaune"}, {"demande_résultats", true}, {"Bl", QDate(2015, 9, 1)},
            {"Bltst", true}, {"BJ", QDate(2016, 9, 1)}, {"BJtst", false}, {"Jtst", true}});
    ColonnesJudokas k;
    // The first name column is taken away.
    k.prenom = false;
    // Each belt date cell follows its obtained flag: Bl obtained with a date gives the date, BJ
    // not obtained gives "-", Jtst obtained without a date gives "".
    k.poids = k.ceinture = k.demandeResultats = k.datesCeintures = true;
    auto db = openClubDatabase();
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, k),
              ligneCopiee("Judokas", {"Nom", "Poids", "Ceinture", "Demande des résultats", "Blanche", "Blanche-Jaune", "Jaune",
                                "Jaune-Orange", "Orange", "Orange-Verte", "Verte", "Verte-Bleue", "Bleue", "Marron",
                                "Noire 1 Dan", "Noire 2 Dan", "Noire 3 Dan", "Noire 4 Dan", "Noire 5 Dan", "Noire 6 Dan",
                                "Noire 7 Dan"})
                  // A belt not obtained gives "-", one obtained without a date an empty cell.
                  + ligneCopiee("", QStringList{"AAA", "45", "Jaune", "Vrai", "01/09/2015", "-", ""} + QStringList(14, QStringLiteral("-"))));
}

TEST_F(CopieTest, ValuesNeverBreakTheColumnsNorBecomeFormulas)
{
    // A tab, a line break, and values starting with "=", "+" or "@".
    judoka("DU\tPONT", "=1+1",
           {{"adresse_judoka", "1 rue\r\nHaute"}, {"ntel", "+33 612345678"}, {"e_mail", "@moi"}, {"poids", -3}});
    ColonnesJudokas k;
    k.adresse = k.telephone = k.email = k.poids = true;
    auto db = openClubDatabase();
    // The tab becomes a space and "\r\n" two spaces; "+33…" and "@moi" get an apostrophe but "-3",
    // a number, is left alone.
    EXPECT_EQ(CopieDonnees::texteJudokas(*db, k),
              ligneCopiee("Judokas", {"Nom", "Prénom", "Adresse", "N° téléphone", "e-mail", "Poids"})
                  + ligneCopiee("", {"DU PONT", "'=1+1", "1 rue  Haute ,  ", "'+33 612345678", "'@moi", "-3"}));
}

TEST_F(CopieTest, FamilyDuesInCents)
{
    // MARTIN: two members of 150 each, 80 and 40 paid, 3 envelopes missing.
    judoka("A", "a", {{"nfamille", 1}, {"Des_tarifs", "L'ÉTÉ"}, {"P_licence", true}, {"P_1tri", true}, {"P_env", true}});
    // "l'été" finds the same tariff as "L'ÉTÉ" whatever its case.
    judoka("B", "b", {{"nfamille", 1}, {"Des_tarifs", "l'été"}, {"P_licence", true}, {"P_env", false}});
    // DURAND: 0,1 + 0,2 owed; a member of an unknown tariff adds nothing.
    judoka("C", "c", {{"nfamille", 2}, {"Des_tarifs", "Mini"}});
    judoka("D", "d", {{"nfamille", 2}, {"Des_tarifs", "Inconnu"}, {"P_licence", true}});
    // Without a family: counted nowhere. PETIT has no member.
    judoka("E", "e", {{"Des_tarifs", "Enfant"}});
    const QStringList titres{"Nom", "Total €", "Total réglé €", "Reste €", "Total enveloppes", "Manque enveloppes"};
    ColonnesFamilles k;
    k.nom = k.cotisations = true;
    auto db = openClubDatabase();
    // Families come sorted by name; DURAND owes only the Mini tariff, with 1 envelope missing, and
    // D's licence paid at an unknown tariff counts nothing. MARTIN: 2 x 150 = 300, 40 + 40 + 40 =
    // 120 paid, 180 left, 6 envelopes of which 3 provided.
    EXPECT_EQ(CopieDonnees::texteFamilles(*db, k),
              ligneCopiee("", titres) + ligneCopiee("", {"DURAND", "0,3", "0", "0,3", "1", "1"})
                  + ligneCopiee("", {"MARTIN", "300", "120", "180", "6", "3"}) + ligneCopiee("", {"PETIT", "0", "0", "0", "0", "0"}));
    // Euros go on the three money columns only, never on the envelope counts.
    k.cotisationsEuros = true;
    EXPECT_EQ(CopieDonnees::texteFamilles(*db, k),
              ligneCopiee("", titres) + ligneCopiee("", {"DURAND", "0,3 €", "0 €", "0,3 €", "1", "1"})
                  + ligneCopiee("", {"MARTIN", "300 €", "120 €", "180 €", "6", "3"})
                  + ligneCopiee("", {"PETIT", "0 €", "0 €", "0 €", "0", "0"}));
}

TEST_F(CopieTest, FamilyNamesAddressesAndPhones)
{
    auto db = openClubDatabase();
    // A Null first name gives an empty cell.
    db->execute(QStringLiteral("UPDATE Familles SET prenom_fam = Null WHERE Nfami = 2"));
    ColonnesFamilles k;
    k.nom = k.prenom = k.adresse = k.telephone = true;
    const QStringList telephones{"0233000000", "0600000000", "-"};
    // The seeded second address line holds a single space, hence two spaces before ", " in the
    // joined address; every family has the same three numbers, the office one being "-".
    EXPECT_EQ(CopieDonnees::texteFamilles(*db, k),
              ligneCopiee("", {"Nom", "Prénom du chef de famille", "Adresse", "N° téléphone (fixe)",
                         "N° téléphone (portable)", "N° téléphone (bureau)"})
                  + ligneCopiee("", QStringList{"DURAND", "", "12 quai Caligny  , 50100 CHERBOURG"} + telephones)
                  + ligneCopiee("", QStringList{"MARTIN", "paul", "3 rue des Lilas  , 50100 CHERBOURG"} + telephones)
                  + ligneCopiee("", QStringList{"PETIT", "paul", "8 rue Victor Hugo  , 50100 TOURLAVILLE"} + telephones));
    k.formatAdresse = FormatAdresse::PlusieursDonnees;
    k.telephone = false;
    // In four cells the second line keeps its single space as it is stored.
    EXPECT_EQ(CopieDonnees::texteFamilles(*db, k),
              ligneCopiee("", {"Nom", "Prénom du chef de famille", "Adresse 1", "Adresse 2", "Adresse code postal",
                         "Adresse ville"})
                  + ligneCopiee("", {"DURAND", "", "12 quai Caligny", " ", "50100", "CHERBOURG"})
                  + ligneCopiee("", {"MARTIN", "paul", "3 rue des Lilas", " ", "50100", "CHERBOURG"})
                  + ligneCopiee("", {"PETIT", "paul", "8 rue Victor Hugo", " ", "50100", "TOURLAVILLE"}));
}

TEST_F(CopieTest, DirectoryClubs)
{
    // The fields: club name, president, address, second address line, postcode, town, telephone
    // and licence.
    club({"JUDO CLUB A", "DUPONT", "1 rue Haute", QVariant(), "75001", "PARIS", "0102030405", "07500001"});
    club({"AJ B", QVariant(), "2 place", "bis", "50100", "CHERBOURG", QVariant(), QVariant()});
    ColonnesClubs k;
    k.nom = k.president = k.adresse = k.telephone = k.licence = true;
    auto db = openClubDatabase();
    // Clubs sorted by name, AJ B first; Nulls give empty cells, and a Null second line leaves a
    // space before ", ".
    EXPECT_EQ(CopieDonnees::texteClubs(*db, k),
              ligneCopiee("", {"Nom du club", "Nom du président", "Adresse", "N° téléphone", "N° licence"})
                  + ligneCopiee("", {"AJ B", "", "2 place bis, 50100 CHERBOURG", "", ""})
                  + ligneCopiee("", {"JUDO CLUB A", "DUPONT", "1 rue Haute , 75001 PARIS", "0102030405", "07500001"}));
    ColonnesClubs quatre;
    quatre.adresse = true;
    quatre.formatAdresse = FormatAdresse::PlusieursDonnees;
    // Only the ticked columns come out: with only the address ticked there is no name column.
    EXPECT_EQ(CopieDonnees::texteClubs(*db, quatre),
              ligneCopiee("", {"Adresse 1", "Adresse 2", "Adresse code postal", "Adresse ville"})
                  + ligneCopiee("", {"2 place", "bis", "50100", "CHERBOURG"})
                  + ligneCopiee("", {"1 rue Haute", "", "75001", "PARIS"}));
}

TEST_F(CopieTest, EachCopyPutsItsTextOnTheClipboardThenTells)
{
    judoka("AAA", "un", {{"nfamille", 1}, {"Des_tarifs", "Adulte"}});
    club({"AJ B", "MARIE", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    ColonnesClubs clubs;
    clubs.nom = true;
    ColonnesFamilles familles;
    familles.nom = familles.cotisations = true;
    // Each case pairs a copy with the text it must put on the clipboard.
    const struct {
        std::function<bool()> copie;
        QString texte;
    } cas[] = {
        {[&] { return Copy_judokas(ts.dialogs, ouvre(), ColonnesJudokas{}); },
         ligneCopiee("Judokas", {"Nom", "Prénom"}) + ligneCopiee("", {"AAA", "un"})},
        {[&] { return Copie_Clubs(ts.dialogs, ouvre(), clubs); }, ligneCopiee("", {"Nom du club"}) + ligneCopiee("", {"AJ B"})},
        {[&] { return Copie_Familles(ts.dialogs, ouvre(), familles); },
         CopieDonnees::texteFamilles(*openClubDatabase(), familles)},
    };
    for (const auto& c : cas) {
        ts.dialogs.clear();
        // Each copy returns true, puts exactly one text on the clipboard, shows only the done
        // message with no icon and releases any busy indicator.
        EXPECT_TRUE(c.copie());
        EXPECT_EQ(ts.dialogs.clipboard(), QStringList{c.texte});
        ASSERT_EQ(ts.dialogs.shown().size(), 1);
        EXPECT_EQ(ts.dialogs.shown()[0].text, CopieDonnees::MessageFait);
        EXPECT_EQ(ts.dialogs.shown()[0].icon, MsgIcon::None);
        EXPECT_EQ(ts.dialogs.busyDepth(), 0);
    }
    // MARTIN has AAA at the tariff Adulte: 280 owed, nothing paid, all 4 envelopes missing.
    EXPECT_TRUE(ts.dialogs.clipboard().last().contains("\tMARTIN\t280\t0\t280\t4\t4\n"));
}

TEST_F(CopieTest, AFailureLeavesTheClipboardAsItWas)
{
    judoka("AAA", "un", {{"nfamille", 1}});
    // An opener that throws error 3024 before any database is open.
    const OuvreBaseClub introuvable = []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(3024, QStringLiteral("Fichier introuvable"));
    };
    // A table gone once the copy has begun.
    const auto sans = [](const char* table) {
        // The database opens, then the table is dropped, so the failure comes from the copy's own
        // query and not from the opening.
        return OuvreBaseClub([table] {
            auto db = openClubDatabase();
            if (db->hasTable(QString::fromLatin1(table)))
                db->dropTable(QString::fromLatin1(table));
            return db;
        });
    };
    ColonnesJudokas avecFamille;
    avecFamille.famille = true;
    ColonnesClubs clubs;
    clubs.nom = true;
    ColonnesFamilles cotisations;
    cotisations.cotisations = true;
    const QString judokas = QStringLiteral("La copie n'a pas pu s'effectuer correctement. Essayez de nouveau.\nErreur numéro ");
    const QString autres = QStringLiteral("Erruer survenue lors de la copie.\nErreur numéro ");
    // The member copy has its own message; the club and family copies share another. A failing
    // opening ends the message with 3024.
    const struct {
        std::function<bool()> copie;
        QString debut;
    } cas[] = {
        {[&] { return Copy_judokas(ts.dialogs, introuvable, ColonnesJudokas{}); }, judokas + "3024"},
        {[&] { return Copy_judokas(ts.dialogs, sans("Familles"), avecFamille); }, judokas},
        {[&] { return Copie_Clubs(ts.dialogs, introuvable, clubs); }, autres + "3024"},
        {[&] { return Copie_Familles(ts.dialogs, sans("Judokas"), cotisations); }, autres},
    };
    for (const auto& c : cas) {
        ts.dialogs.clear();
        // One critical message is announced for each case.
        ts.dialogs.expectCritical();
        // A failed copy returns false, leaves the clipboard empty, shows one critical message and
        // releases any busy indicator.
        EXPECT_FALSE(c.copie());
        EXPECT_TRUE(ts.dialogs.clipboard().isEmpty());
        ASSERT_EQ(ts.dialogs.shown().size(), 1);
        EXPECT_TRUE(ts.dialogs.shown()[0].text.startsWith(c.debut)) << ts.dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(ts.dialogs.shown()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(ts.dialogs.busyDepth(), 0);
    }
}
