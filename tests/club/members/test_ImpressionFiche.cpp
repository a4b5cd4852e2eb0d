// The printed member sheet on the recording printer, and once to a PDF.
#include "MembersFixture.h"

#include "app/ClubIdentity.h"
#include "club/members/ImpressionFiche.h"
#include "club/members/PageClub.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FreshRoot.h"
#include "support/PrintoutCheck.h"

#include <QFile>

using namespace vako;
using namespace vako::test;

namespace {

// Tests the printed member sheet by running ImpressionFiche against a RecordingPrinter, which
// keeps every text, line and picture call with its coordinates, font and page. SetUp stores a club
// identity and one member with a phone number, two belts obtained with their dates and a weight,
// then clears the dialogs, so each test sees only the messages of its own print. imprime() queues
// the answer to the tariffs question and then the printer to choose; it returns the recorder,
// whose calls the tests match against the expected layout. Further tests cover a missing family,
// course or tariff, a cancelled printer, page breaks by PageClub, a real PDF and long texts that
// must not overlap.
struct SheetTest : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        club.Nom_Club = "Judo Club Cherbourg";
        club.Logo_Club = QImage(8, 8, QImage::Format_RGB32);
        club.Logo_Club.fill(Qt::red);
        FicheJudoka f = valide();
        f.naissance = QDate(2010, 3, 5);
        f.ntel = "0233445566";
        f.P_1tri = true;
        f.ceintureObtenue[0] = true;
        f.ceintureDate[0] = QDate(2016, 6, 20);
        f.ceintureObtenue[2] = true;
        f.ceintureDate[2] = QDate(2019, 6, 21);
        f.poids = "38";
        numero = ajoute(f);
        ts.dialogs.clear();
    }

    // Prints the member with the scripted answers; the recording printer.
    std::shared_ptr<RecordingPrinter> imprime(bool tarifs)
    {
        auto printer = std::make_shared<RecordingPrinter>();
        ts.dialogs << (tarifs ? Answer::yes() : Answer::no()) << Answer::printerChosen(printer);
        // The database opener is passed as a function, so the sheet reads the member from what was
        // saved.
        EXPECT_TRUE(ImpressionFiche::imprime(ts, club, [] { return openClubDatabase(); }, numero));
        return printer;
    }

    ClubIdentity club;
    int numero = -1;
};

} // namespace

TEST_F(SheetTest, PromptsThenDrawsFromTheDatabase)
{
    auto p = imprime(true);
    // The first message asks about tariffs; the second warns that only saved data is printed.
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Imprimer les tarifs ?", "Le logiciel va imprimer seulement les données enregistrées"}));
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 1);

    // Frame of the photo.
    const auto lines = p->callsOfKind(PrintCallKind::Line);
    // The first line call is the photo frame, a box from (150, 100) to (400, 400).
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].mode, BoxMode::Box);
    EXPECT_DOUBLE_EQ(lines[0].x, 150);
    EXPECT_DOUBLE_EQ(lines[0].y, 100);
    EXPECT_DOUBLE_EQ(lines[0].x2, 400);
    EXPECT_DOUBLE_EQ(lines[0].y2, 400);

    const PrintCall* nom = p->findText("LI");
    ASSERT_TRUE(nom) << p->dump().toStdString();
    EXPECT_DOUBLE_EQ(nom->x, 500);
    EXPECT_DOUBLE_EQ(nom->y, 100);
    EXPECT_TRUE(nom->font.bold);
    EXPECT_EQ(nom->font.size, 24);
    const PrintCall* ne = p->findText("né(e) le : 05/03/2010");
    ASSERT_TRUE(ne);
    // Right-aligned: the birth date ends at 2100, the same right edge that the footer rule
    // reaches.
    EXPECT_NEAR(ne->x2, 2100, 0.01);
    EXPECT_DOUBLE_EQ(ne->y, 100);
    const PrintCall* prenom = p->findText("wei");
    ASSERT_TRUE(prenom);
    // The first name goes one name height plus 75 below the surname's top.
    EXPECT_DOUBLE_EQ(prenom->y, 100 + (nom->y2 - nom->y) + 75);
    const PrintCall* licence = p->findText("Licence n° : M05032010LI***01");
    ASSERT_TRUE(licence);
    EXPECT_NEAR(licence->x2, 2100, 0.01);
    EXPECT_TRUE(licence->font.underline);

    const PrintCall* coord = p->findText("Coordonnées");
    ASSERT_TRUE(coord);
    EXPECT_DOUBLE_EQ(coord->x, 100);
    // The contact heading starts 100 below the bottom of the first name.
    EXPECT_DOUBLE_EQ(coord->y, prenom->y + (prenom->y2 - prenom->y) + 100);
    EXPECT_TRUE(coord->font.underline);
    EXPECT_EQ(coord->font.size, 14);
    const PrintCall* adresse = p->findText("3 rue des Lilas");
    ASSERT_TRUE(adresse);
    // Each contact line starts 50 below the bottom of the text above it.
    EXPECT_DOUBLE_EQ(adresse->y, coord->y2 + 50);
    EXPECT_TRUE(p->findText("50100 CHERBOURG"));
    EXPECT_TRUE(p->findText("Téléphone fixe : 0233445566, portable : -"));

    EXPECT_TRUE(p->findText("MARTIN paul"));
    // Unused parts of the address leave their spaces before the comma.
    EXPECT_TRUE(p->findText("3 rue des Lilas  , 50100 CHERBOURG"));
    EXPECT_TRUE(p->findText("Téléphone fixe : 0233000000, portable : 0600000000, bureau : -"));
    EXPECT_TRUE(p->findText("JUDO CLUB CHERBOURG, n°05500123"));
    EXPECT_TRUE(p->findText("Cours : Baby judo"));
    EXPECT_TRUE(p->findText("Tarifs : Enfant"));
    // The tariff table: labels, amounts and paid states.
    const PrintCall* lic = p->findText("Licence");
    const PrintCall* somme = p->findText("40 €");
    ASSERT_TRUE(lic && somme);
    EXPECT_DOUBLE_EQ(lic->x, 125);
    // The rows of the tariff table are 1.25 text heights apart, and the licence amount sits one
    // row below its label.
    const double rangee = 1.25 * (lic->y2 - lic->y);
    EXPECT_NEAR(somme->y, lic->y + rangee, 0.01);
    EXPECT_TRUE(p->findText("55,5 €"));
    EXPECT_TRUE(p->findText("4"));
    // The table holds six yes/no cells, and only one of them is OUI.
    EXPECT_EQ(p->texts().count("OUI"), 1);
    EXPECT_EQ(p->texts().count("NON"), 5);
    EXPECT_TRUE(p->findText("Certificat médical : Non remis à ce jour"));
    EXPECT_TRUE(p->findText("Poids : 38Kg"));
    EXPECT_TRUE(p->findText("Ceinture : Jaune"));
    EXPECT_TRUE(p->findText("Demande de résultats : NON"));

    // Belts block.
    const PrintCall* titre = p->findText("Ceintures");
    ASSERT_TRUE(titre);
    EXPECT_DOUBLE_EQ(titre->x, 800);
    EXPECT_DOUBLE_EQ(titre->y, 2100);
    const PrintCall* blanche = p->findText("Blanche : 20/06/2016");
    const PrintCall* jaune = p->findText("Jaune : 21/06/2019");
    const PrintCall* marron = p->findText("Marron : Non");
    const PrintCall* n7 = p->findText("Noir 7 Dan : Non");
    ASSERT_TRUE(blanche && jaune && marron && n7) << p->dump().toStdString();
    // The belts follow one another every 78 units, starting one text height below 2150.
    const double h = blanche->y2 - blanche->y;
    EXPECT_DOUBLE_EQ(blanche->x, 840);
    EXPECT_DOUBLE_EQ(blanche->y, 2150 + h);
    EXPECT_DOUBLE_EQ(jaune->y, 2150 + h + 2 * 78);
    // Marron starts a second column at x 1495, on the first row; Noir 7 Dan is seven rows down in
    // that column.
    EXPECT_DOUBLE_EQ(marron->x, 1495);
    EXPECT_DOUBLE_EQ(marron->y, 2150 + h);
    EXPECT_DOUBLE_EQ(n7->y, 2150 + h + 7 * 78);
    EXPECT_EQ(blanche->font.size, 11);

    // Footer.
    const PrintCall* pied = p->findText("Judo Club Cherbourg. Fiche judoka au 12/12/2026. Edité avec VAKO.EXE");
    ASSERT_TRUE(pied);
    EXPECT_EQ(pied->font.size, 7);
    // The footer ends at 2970 and is centred on 1050, half of 2100.
    EXPECT_NEAR(pied->y2, 2970, 0.01);
    EXPECT_NEAR((pied->x + pied->x2) / 2, 1050, 0.01);
    const auto pictures = p->callsOfKind(PrintCallKind::Picture);
    // Exactly one picture call is made, ending at x 2000.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_DOUBLE_EQ(pictures[0].x, 1700);
    EXPECT_DOUBLE_EQ(pictures[0].y, 500);
    EXPECT_DOUBLE_EQ(pictures[0].x2, 2000);
    // Looks for the footer rule, a full-width line at y 2870.
    bool regle = false;
    for (const PrintCall& l : lines)
        regle = regle || (l.mode == BoxMode::Line && l.y == 2870 && l.y2 == 2870 && l.x == 0 && l.x2 == 2100);
    EXPECT_TRUE(regle);
}

TEST_F(SheetTest, WithoutTariffsTheClubLineIsFollowedByTheCertificate)
{
    auto p = imprime(false);
    EXPECT_FALSE(p->findText("Tarifs : Enfant"));
    EXPECT_FALSE(p->findText("Licence"));
    const PrintCall* cours = p->findText("Cours : Baby judo");
    const PrintCall* certificat = p->findText("Certificat médical : Non remis à ce jour");
    ASSERT_TRUE(cours && certificat);
    EXPECT_DOUBLE_EQ(certificat->y, cours->y2 + 50);
}

TEST_F(SheetTest, NoFamilyAndNoTariff)
{
    auto db = openClubDatabase();
    // Family 99 and course -1 match nothing, so the sheet prints placeholders.
    db->execute("UPDATE Judokas SET nfamille = 99, Des_tarifs = 'Non défini', ncours = -1");
    // The connection is closed before the print opens its own.
    db.reset();
    auto p = imprime(true);
    EXPECT_TRUE(p->findText("Non définie"));
    EXPECT_TRUE(p->findText("Cours : "));
    EXPECT_TRUE(p->findText("Tarifs : Non défini"));
    EXPECT_FALSE(p->findText("40 €"));
    // The six yes/no cells are still printed when the tariff is undefined.
    EXPECT_EQ(p->texts().count("OUI") + p->texts().count("NON"), 6);
    // A designation that no tariff has any more: blank amounts too.
    openClubDatabase()->execute("UPDATE Judokas SET Des_tarifs = 'Ancien tarif'");
    p = imprime(true);
    EXPECT_TRUE(p->findText("Tarifs : Ancien tarif"));
    // A designation with no tariff record leaves no amount in euros anywhere.
    EXPECT_FALSE(p->findTextContaining("€"));
}

TEST_F(SheetTest, MemberGoneOrPrinterCancelled)
{
    // Cancelling the printer choice ends the print with false after the two usual messages.
    ts.dialogs << Answer::yes() << Answer::printerCancelled();
    EXPECT_FALSE(ImpressionFiche::imprime(ts, club, [] { return openClubDatabase(); }, numero));
    EXPECT_EQ(ts.dialogs.messages().size(), 2);

    ts.dialogs.clear();
    ts.dialogs << Answer::yes();
    // No member has the next number, so the sheet stops with the not-found message.
    EXPECT_FALSE(ImpressionFiche::imprime(ts, club, [] { return openClubDatabase(); }, numero + 1));
    EXPECT_EQ(ts.dialogs.lastMessage(), "Judoka non trouvé");
}

TEST_F(SheetTest, PageCheckEndsThePageWithTheFooter)
{
    auto printer = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(printer);
    PageClub page(ts, club, "Pied");
    ASSERT_TRUE(page.choisitImprimante());
    page.police(12);
    int lignes = 0;
    while (printer->page() == 1) {
        // verifPage is called before each line: a line that would start below 2600 first prints
        // the footer and moves on to a new page at y 100.
        page.verifPage();
        page.texte(100, page.y, QString::number(++lignes));
        page.y += 100;
    }
    // Lines at 100, 200, ... 2600 on the first page; the 27th goes on at 100.
    EXPECT_EQ(lignes, 27);
    const PrintCall* derniere = printer->findText("26");
    ASSERT_TRUE(derniere);
    EXPECT_EQ(derniere->page, 1);
    const PrintCall* suite = printer->findText("27");
    EXPECT_EQ(suite->page, 2);
    EXPECT_DOUBLE_EQ(suite->y, 100);
    ASSERT_TRUE(printer->findText("Pied"));
    EXPECT_EQ(printer->findText("Pied")->page, 1);
    // fin() prints the footer on the last page as well, which makes a second "Pied".
    page.fin();
    EXPECT_EQ(printer->findText("Pied", 1)->page, 2);
    EXPECT_EQ(printer->pageCount(), 2);
}

TEST_F(SheetTest, ToPdf)
{
    const QString path = testRoot() + "/fiche.pdf";
    ts.dialogs << Answer::yes() << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
    EXPECT_TRUE(ImpressionFiche::imprime(ts, club, [] { return openClubDatabase(); }, numero));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The file must start with the PDF header and hold more than the empty skeleton.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}

// Long names and addresses, every belt obtained: the surname and first name
// end before the texts at their right, the belts frame stays on the paper,
// no text runs over another.
TEST_F(SheetTest, LongNamesAndTheBeltsFrameStayOnThePage)
{
    FicheJudoka f = valide();
    f.nom = LongSurname;
    f.prenom = "marie-charlotte";
    f.licence = "F05032010ABCD*01";
    f.adresse = "Résidence des Hauts de Quincampoix";
    f.ville = CompoundSurname;
    for (int i = 0; i < NbCeinturesObtenues; ++i) {
        f.ceintureObtenue[i] = true;
        f.ceintureDate[i] = QDate(2016, 6, 20);
    }
    numero = ajoute(f);
    ts.dialogs.clear();
    // The layout is checked both with and without the tariff table.
    for (bool tarifs : {true, false}) {
        auto p = imprime(tarifs);
        EXPECT_EQ(layoutFaults(*p), QStringList()) << p->dump().toStdString();
        ts.dialogs.clear();
    }
}
