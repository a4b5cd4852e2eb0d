// The copy window Form91, driven headless: its tabs and boxes as it opens,
// the address frames, and copies made by ticking boxes and pressing
// "Copier" (the text lands on the scripted clipboard).
#include "../CopieFixture.h"
#include "support/gui/Driving.h"

#include "club/reports/gui/Form91.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// The texts of the boxes in the order findChildren gives them, compared with the expected order of
// each tab.
QStringList textes(const QList<QCheckBox*>& cases)
{
    QStringList l;
    for (const QCheckBox* c : cases)
        l << c->text();
    return l;
}

// CopieTest provides the seeded database, the judoka and club helpers and ligneCopiee; the window
// is built on its opener.
struct Form91Test : CopieTest {
    void SetUp() override
    {
        CopieTest::SetUp();
        w = std::make_unique<Form91>(ts, ouvre());
        showActive(*w);
    }
    void TearDown() override { w.reset(); }

    // The widget of tab i: 0 Clubs, 1 Judokas, 2 Familles, 3 Tarifs, 4 Cours.
    QWidget* onglet(int i) const { return w->SSTab1->widget(i); }

    std::unique_ptr<Form91> w;
};

} // namespace

TEST_F(Form91Test, OpensOnJudokasWithNameAndFirstNameTicked)
{
    EXPECT_EQ(w->windowTitle(), "Copier");
    QStringList onglets;
    for (int i = 0; i < w->SSTab1->count(); ++i)
        onglets << w->SSTab1->tabText(i);
    EXPECT_EQ(onglets, (QStringList{"Clubs", "Judokas", "Familles", "Tarifs", "Cours"}));
    // The window opens on the Judokas tab.
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);

    // For each tab: the texts of its boxes in order and how many push buttons it holds.
    const struct {
        int onglet;
        QStringList cases;
        int boutons;
    } cas[] = {
        {0, {"Nom du Club", "Nom du Président", "Adresse", "N° de téléphone", "N° de licence du cllub"}, 1},
        {1, {"Nom", "Prénom", "N° de licence", "Date de naissance", "Adresse", "N° de téléphone",
             "N° de téléphone portable", "e-mail", "Famille",
             "Club", "N° de licence du club", "Cours", "Certificat médical", "Tarif appliqué (Nmn)",
             "Tarif appliqué (Prix)", "€", "Règlement", "Poids", "Ceinture", "Demande des résultats",
             "Date des ceintures"}, 1},
        {2, {"Nom de la famille", "Prénom du chef de famille", "Adresse", "N° de téléphone", "Cotisations", "€"}, 1},
        {3, {"Désignation", "Prix licence", "1er Trimestre", "2nd Trimestre", "3eme Trimestre", "Nb Enveloppes",
             "Divers"}, 1},
        {4, {"Désignation", "Durée", "Catégories d'âge invitées au cours", "Horaires du cours"}, 1},
    };
    // On every tab only chkNom and chkPrenom start ticked, and each tab has exactly one button,
    // reading "Copier".
    for (const auto& c : cas) {
        const QList<QCheckBox*> cases = onglet(c.onglet)->findChildren<QCheckBox*>();
        EXPECT_EQ(textes(cases), c.cases) << c.onglet;
        for (const QCheckBox* b : cases)
            EXPECT_EQ(b->isChecked(), b == w->chkNom || b == w->chkPrenom) << b->text().toStdString();
        const QList<QPushButton*> boutons = onglet(c.onglet)->findChildren<QPushButton*>();
        EXPECT_EQ(boutons.size(), c.boutons) << c.onglet;
        for (const QPushButton* b : boutons)
            EXPECT_EQ(b->text(), "Copier");
    }
    EXPECT_EQ(w->fraInfosJudoka->title(), "Infos Judoka");
    EXPECT_EQ(w->fraInfoClub->title(), "Info Club");
    EXPECT_EQ(w->fraCompetition->title(), "Compétition");
}

TEST_F(Form91Test, AddressFramesFollowTheirAdresseBox)
{
    // Each Adresse box is paired with the address frame it governs.
    const struct {
        QCheckBox* adresse;
        CadreAdresse cadre;
    } cas[] = {{w->chkAdresseClub, w->fraAdresseClub}, {w->chkAdresse, w->fraAdresse},
               {w->chkAdresseFamille, w->fraAdresseFamille}};
    // Each frame starts disabled with "En une seule donnée" chosen; two clicks on its box enable
    // it and disable it again.
    for (const auto& c : cas) {
        EXPECT_EQ(c.cadre.cadre->title(), "Adresse");
        EXPECT_EQ(c.cadre.optUneSeuleDonnee->text(), "En une seule donnée");
        EXPECT_EQ(c.cadre.optPlusieursDonnees->text(), "En plusieurs données");
        EXPECT_TRUE(c.cadre.optUneSeuleDonnee->isChecked());
        EXPECT_FALSE(c.cadre.cadre->isEnabled());
        c.adresse->click();
        EXPECT_TRUE(c.cadre.cadre->isEnabled());
        c.adresse->click();
        EXPECT_FALSE(c.cadre.cadre->isEnabled());
    }
}

TEST_F(Form91Test, MembersCopiedWithTheBoxesTicked)
{
    // The name holds a tab and the first name starts with "=", both values that could break a
    // spreadsheet paste.
    judoka("DU\tPONT", "=1+1", {{"adresse_judoka", "1 rue Haute"}, {"adresse_judoka_cp", "50100"},
                               {"adresse_judoka_ville", "CHERBOURG"}, {"Bltst", false}});
    judoka("AAA", "un", {{"Des_tarifs", "Inconnu"}, {"Bl", QDate(2015, 9, 1)}, {"Bltst", true}});
    // The first copy uses the default boxes: members sorted by name, the tab turned into a space,
    // and "=1+1" given a leading apostrophe so it is read as text.
    w->cmdCopierJudokas->click();
    EXPECT_EQ(ts.dialogs.clipboard().value(0),
              ligneCopiee("Judokas", {"Nom", "Prénom"}) + ligneCopiee("", {"AAA", "un"}) + ligneCopiee("", {"DU PONT", "'=1+1"}));
    // After a good copy the done message is the only message shown.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{CopieDonnees::MessageFait});

    // chkPrenom starts ticked, so this click removes the first name column.
    w->chkPrenom->click();
    w->chkAdresse->click();
    // "En plusieurs données" splits the address into four columns: two lines, postcode, town.
    w->fraAdresse.optPlusieursDonnees->click();
    w->chkTarifPrix->click();
    w->chkTarifEuros->click();
    w->chkDatesCeintures->click();
    w->cmdCopierJudokas->click();
    // Sixteen "-" cells for the belts after the white one, which neither member obtained.
    const QStringList tirets(16, QStringLiteral("-"));
    // With the price boxes ticked the six price columns follow the address; AAA's tariff "Inconnu"
    // and DU PONT's missing one leave them empty even with euros ticked. AAA's white belt is
    // obtained with a date, DU PONT's is not, hence "-".
    EXPECT_EQ(ts.dialogs.clipboard().value(1),
              ligneCopiee("Judokas", QStringList{"Nom", "Adresse 1", "Adresse 2", "Adresse code postal", "Adresse ville",
                                           "Licence", "1er trimestre", "2nd trimestre", "3ème trimestre", "Divers",
                                           "Nombre d'enveloppes à fournir", "Blanche", "Blanche-Jaune", "Jaune",
                                           "Jaune-Orange", "Orange", "Orange-Verte", "Verte", "Verte-Bleue", "Bleue",
                                           "Marron", "Noire 1 Dan", "Noire 2 Dan", "Noire 3 Dan", "Noire 4 Dan",
                                           "Noire 5 Dan", "Noire 6 Dan", "Noire 7 Dan"})
                  + ligneCopiee("", QStringList{"AAA", "", "", "", "", "", "", "", "", "", "", "01/09/2015"} + tirets)
                  + ligneCopiee("", QStringList{"DU PONT", "1 rue Haute", "", "50100", "CHERBOURG", "", "", "", "", "", "",
                                          "-"} + tirets));
}

// The mobile telephone has its own column.
TEST_F(Form91Test, MobilePhoneColumn)
{
    // The fixed and the mobile numbers come out in two separate columns.
    judoka("LI", "wei", {{"ntel", "0233000000"}, {"ntelp", "0600000000"}});
    w->chkTelephone->click();
    w->chkPortable->click();
    w->cmdCopierJudokas->click();
    EXPECT_EQ(ts.dialogs.clipboard().value(0),
              ligneCopiee("Judokas", {"Nom", "Prénom", "N° téléphone", "N° téléphone portable"})
                  + ligneCopiee("", {"LI", "wei", "0233000000", "0600000000"}));
}

// The tabs "Tarifs" and "Cours" copy their tables with the boxes ticked.
TEST_F(Form91Test, TariffsAndCoursesCopied)
{
    w->SSTab1->setCurrentIndex(3);
    // Boxes 0, 1, 2 and 5 of the tab: Désignation, Prix licence, 1er Trimestre and Nb Enveloppes;
    // amounts keep a comma as decimal mark, as "55,5" and "0,1".
    for (int i : {0, 1, 2, 5})
        w->chkTarifs[i]->click();
    w->cmdCopierTarifs->click();
    EXPECT_EQ(ts.dialogs.clipboard().value(0),
              ligneCopiee("", {"Désignation", "Prix licence", "1er Trimestre", "Nb Enveloppes"})
                  + ligneCopiee("", {"Adulte", "40", "80", "4"}) + ligneCopiee("", {"Enfant", "40", "55,5", "4"})
                  + ligneCopiee("", {"L'ÉTÉ", "40", "40", "3"}) + ligneCopiee("", {"Mini", "0", "0,1", "1"}));
    EXPECT_EQ(ts.dialogs.lastMessage(), CopieDonnees::MessageFait);

    // The seeded course 1 gets two age groups and two days with their times and durations, so each
    // cell has more than one part to join.
    openClubDatabase()->execute("UPDATE cours SET Baby = -1, Poussin = -1, Lundi = -1, heur_Lundi = '18h00', "
                                "[durée_Lundi] = '1h30', Mercredi = -1, heur_Mercredi = '17h30', "
                                "[durée_Mercredi] = '1h' WHERE n = 1");
    w->SSTab1->setCurrentIndex(4);
    // Every box of the Cours tab is ticked.
    for (QCheckBox* c : w->chkCoursTab)
        c->click();
    w->cmdCopierCours->click();
    // The course with nothing set, "Adultes", gives empty cells; the ticked days of "Baby judo"
    // are joined as "Day value" parts separated by ", ".
    EXPECT_EQ(ts.dialogs.clipboard().value(1),
              ligneCopiee("", {"Désignation", "Durée", "Catégories d'âge invitées au cours", "Horaires du cours"})
                  + ligneCopiee("", {"Adultes", "", "", ""})
                  + ligneCopiee("", {"Baby judo", "Lundi 1h30, Mercredi 1h", "Baby, Poussin",
                                     "Lundi 18h00, Mercredi 17h30"}));
}

TEST_F(Form91Test, FamilyDuesWithAndWithoutEuros)
{
    // Both members belong to family 1 at the tariff L'ÉTÉ; A paid his licence, first term and
    // envelopes, B only his licence.
    judoka("A", "a", {{"nfamille", 1}, {"Des_tarifs", "L'ÉTÉ"}, {"P_licence", true}, {"P_1tri", true}, {"P_env", true}});
    judoka("B", "b", {{"nfamille", 1}, {"Des_tarifs", "L'ÉTÉ"}, {"P_licence", true}});
    w->SSTab1->setCurrentIndex(2);
    w->chkNomFamille->click();
    w->chkCotisations->click();
    // The same families are copied twice, without then with euros, and the clipboard keeps both
    // texts in order.
    w->cmdCopierFamilles->click();
    w->chkCotisationsEuros->click();
    w->cmdCopierFamilles->click();
    // For MARTIN: two members at 40 + 40 + 40 + 30 + 0 = 150 each owe 300; 40 + 40 + 40 = 120 paid
    // leaves 180; 3 envelopes each make 6, of which A provided 3, so 3 are missing.
    const QStringList titres{"Nom", "Total €", "Total réglé €", "Reste €", "Total enveloppes", "Manque enveloppes"};
    EXPECT_EQ(ts.dialogs.clipboard(),
              (QStringList{ligneCopiee("", titres) + ligneCopiee("", {"DURAND", "0", "0", "0", "0", "0"})
                               + ligneCopiee("", {"MARTIN", "300", "120", "180", "6", "3"})
                               + ligneCopiee("", {"PETIT", "0", "0", "0", "0", "0"}),
                           ligneCopiee("", titres) + ligneCopiee("", {"DURAND", "0 €", "0 €", "0 €", "0", "0"})
                               + ligneCopiee("", {"MARTIN", "300 €", "120 €", "180 €", "6", "3"})
                               + ligneCopiee("", {"PETIT", "0 €", "0 €", "0 €", "0", "0"})}));
}

TEST_F(Form91Test, DirectoryClubsCopied)
{
    // The fields: club name, president, address, second address line, postcode, town, telephone
    // and licence.
    club({"AJ B", "=MARIE", "2 place", "bis", "50100", "CHERBOURG", QVariant(), "05500001"});
    w->SSTab1->setCurrentIndex(0);
    w->chkNomClub->click();
    w->chkPresident->click();
    w->chkAdresseClub->click();
    // The president "=MARIE" gets a leading apostrophe, and the address joins its parts as "2
    // place bis, 50100 CHERBOURG".
    w->chkLicenceClubs->click();
    w->cmdCopierClubs->click();
    EXPECT_EQ(ts.dialogs.clipboard(),
              QStringList{ligneCopiee("", {"Nom du club", "Nom du président", "Adresse", "N° licence"})
                          + ligneCopiee("", {"AJ B", "'=MARIE", "2 place bis, 50100 CHERBOURG", "05500001"})});
}

TEST_F(Form91Test, AnUnreadableDatabaseLeavesTheClipboardAlone)
{
    // The window is rebuilt on an opener that throws error 3024 every time it is called.
    w = std::make_unique<Form91>(ts, []() -> std::unique_ptr<dao::Database> {
        throw dao::DaoError(3024, QStringLiteral("Fichier introuvable"));
    });
    // Three critical messages are announced, one for each copy below.
    ts.dialogs.expectCritical(3);
    w->cmdCopierJudokas->click();
    w->cmdCopierClubs->click();
    w->cmdCopierFamilles->click();
    // No copy reached the clipboard.
    EXPECT_TRUE(ts.dialogs.clipboard().isEmpty());
    const QStringList m = ts.dialogs.messages();
    ASSERT_EQ(m.size(), 3);
    // The member copy has its own message; the club and family copies share another, each ending
    // with the error number.
    EXPECT_TRUE(m[0].startsWith("La copie n'a pas pu s'effectuer correctement. Essayez de nouveau.\nErreur numéro 3024"));
    EXPECT_TRUE(m[1].startsWith("Erruer survenue lors de la copie.\nErreur numéro 3024"));
    EXPECT_TRUE(m[2].startsWith("Erruer survenue lors de la copie.\nErreur numéro 3024"));
}
