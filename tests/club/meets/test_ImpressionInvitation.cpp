// The invitation sheet and the poster on the recording printer, and once to
// a PDF.
#include "MeetsFixture.h"

#include "app/ClubIdentity.h"
#include "club/meets/ImpressionInvitation.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FreshRoot.h"
#include "support/PrintoutCheck.h"

#include <QFile>

using namespace vako;
using namespace vako::test;

namespace {

// Each test gets a club named "Judo Club Cherbourg" with a plain red 30 by 20 logo, and the stock
// meet of MeetsTest numbered 7. impression is declared after ts and club, so both exist before it
// is constructed, and the constructor body then fills club in place.
struct PrintTest : ::testing::Test {
    PrintTest()
    {
        club.Nom_Club = "Judo Club Cherbourg";
        club.Logo_Club = QImage(30, 20, QImage::Format_RGB32);
        club.Logo_Club.fill(Qt::red);
        // The meet number is what the footer prints after "Ref :", so the footer check below
        // expects "Ref : 7".
        r = MeetsTest::rencontre("CHERBOURG 2027");
        r.ninv = 7;
    }

    // One blank sheet, the poster declined.
    std::shared_ptr<RecordingPrinter> feuille(const LigneInvitation& l = LigneInvitation::vierge())
    {
        // The two answers are consumed in order: the printer dialog takes the recording printer,
        // then the poster question gets no. Only the sheet is drawn, and Imprimer must still
        // report success.
        auto p = std::make_shared<RecordingPrinter>();
        ts.dialogs << Answer::printerChosen(p) << Answer::no();
        EXPECT_TRUE(impression.Imprimer(r, l));
        return p;
    }

    // Positions are compared exactly, so any change to the layout constants shows here; the text
    // is streamed so a failure names the call. ASSERT_TRUE in a void helper only leaves the
    // helper, and the test carries on after a missing text.
    static void enMm(const PrintCall* c, double x, double y)
    {
        ASSERT_TRUE(c);
        EXPECT_DOUBLE_EQ(c->x, x) << c->text.toStdString();
        EXPECT_DOUBLE_EQ(c->y, y) << c->text.toStdString();
    }

    TestServices ts;
    ClubIdentity club;
    ImpressionInvitation impression{ts, club};
    Rencontre r;
};

} // namespace

TEST_F(PrintTest, SheetTextsAtTheirPlaces)
{
    auto p = feuille();
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 1);
    // After a single sheet outside a batch, the document is closed and the flag is back to true,
    // ready for the next Imprimer.
    EXPECT_TRUE(impression.nouveauDocument);
    // The poster question is the only message, asked once the sheet is done.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Imprimer une affiche récapitulative ?"});

    enMm(p->findText("Le Judo Club Cherbourg est invité à participer à"), 75, 15);
    enMm(p->findText("Une compétition amicale"), 75, 20);
    enMm(p->findText("Cette rencontre se déroulera le "), 75, 35);
    // The date is drawn as its own call, underlined in size 11, just after the sentence that ends
    // at x 134.
    const PrintCall* date = p->findText("Samedi  14 Aout  2027");
    enMm(date, 134, 35);
    EXPECT_TRUE(date->font.underline);
    EXPECT_EQ(date->font.size, 11);
    enMm(p->findText("à CHERBOURG 2027, Gymnase Chantereyne"), 75, 40);
    const PrintCall* horaires = p->findText("Horaires");
    enMm(horaires, 50, 70);
    EXPECT_TRUE(horaires->font.bold);
    // Only the Poussinettes and the Cadets are invited: one per line at x = 45.
    enMm(p->findText("Poussinettes : 9h00"), 45, 80);
    // Times go down in 5 mm steps from 80: Poussinettes at 80, Cadets at 85, with no empty row
    // kept for the categories that are not invited.
    enMm(p->findText("Cadets : 14h00"), 45, 85);
    // Uninvited categories are left off the sheet entirely, unlike the poster, which prints them
    // struck through.
    EXPECT_FALSE(p->findTextContaining("Poussinets"));
    // Without the passport flag, the bold passport notice is not drawn.
    EXPECT_FALSE(p->findTextContaining("OBLIGATOIRE"));
    enMm(p->findText("Le bas de cette feuille est à rendre pour le Dimanche  1 Aout  2027 dernier délai."), 15, 133);

    // Reply form: dotted blank texts and the licence label of the blank sheet.
    enMm(p->findText("Nom : " + QString(55, '.')), 10, 150);
    // Each label has its own number of dots, and the rows step by 7 mm from 150 to 185; any change
    // to a dot count breaks the exact text match.
    enMm(p->findText("Prénom : " + QString(50, '.')), 10, 157);
    enMm(p->findText("Ceinture : " + QString(49, '.')), 10, 164);
    enMm(p->findText("Poids : " + QString(54, '.')), 10, 171);
    enMm(p->findText("Date de naissance : " + QString(33, '.')), 10, 178);
    enMm(p->findText("Catégorie d'age : " + QString(37, '.')), 10, 185);
    EXPECT_EQ(p->findText("Nom : " + QString(55, '.'))->font.size, 12);
    // The second argument asks for a later occurrence of the same text: the date shown again on
    // the reply form at x 120, one row above the place.
    enMm(p->findText("Samedi  14 Aout  2027", 1), 120, 173);
    enMm(p->findText("à CHERBOURG 2027"), 120, 180);
    enMm(p->findText("Signature"), 50, 250);
    // The footnote only comes with a licence label, which the blank sheet lacks.
    EXPECT_FALSE(p->findTextContaining("Le numéro de licence figure"));

    // Logo and scissors, the dashed line.
    const auto images = p->callsOfKind(PrintCallKind::Picture);
    // Pictures are checked by drawing order: the logo from x 10 to 60, then one with its top at
    // 143, then one starting at x 6. Reordering the drawing breaks these indices.
    ASSERT_EQ(images.size(), 3);
    EXPECT_DOUBLE_EQ(images[0].x, 10);
    EXPECT_DOUBLE_EQ(images[0].x2, 60);
    EXPECT_DOUBLE_EQ(images[1].y, 143);
    EXPECT_DOUBLE_EQ(images[2].x, 6);
    const auto lignes = p->callsOfKind(PrintCallKind::Line);
    // The first line is the dashed cut line at y 145, 2 mm under the picture at 143; the second is
    // solid, and the last line of the page is the rule at 285 above the footer.
    ASSERT_GE(lignes.size(), 9);
    EXPECT_EQ(lignes[0].drawStyle, 1);
    EXPECT_DOUBLE_EQ(lignes[0].x, 12);
    EXPECT_DOUBLE_EQ(lignes[0].y, 145);
    EXPECT_EQ(lignes[1].drawStyle, 0);

    // Footer, centred, its bottom at 290.
    const PrintCall* pied = p->findText("Feuille éditée avec VAKO.EXE par Judo Club Cherbourg le 12/12/2026. Ref : 7");
    // The footer is built from the club name, the edition date and the meet number; on failure the
    // whole recording is dumped to show what was drawn instead.
    ASSERT_TRUE(pied) << p->dump().toStdString();
    EXPECT_NEAR(pied->y2, 290, 0.01);
    // Centring is checked as left plus right edge equal to the 210 page width; for example, a text
    // 100 wide would run from 55 to 155. NEAR absorbs rounding of measured text widths.
    EXPECT_NEAR(pied->x + pied->x2, 210, 0.01);
    EXPECT_EQ(pied->font.size, 7);
    EXPECT_DOUBLE_EQ(lignes.last().y, 285);
}

TEST_F(PrintTest, PairsShareALineWhenBothAreFilled)
{
    // The horaires are cleared so only the three filled categories are invited; an empty time
    // means not invited.
    r.horaires = {};
    r.horaires[4] = "10h";   // Benjamins
    r.horaires[5] = "10h30"; // Benjamines
    r.horaires[13] = "16h";  // Seniors F
    r.type = "Officielle";
    r.passeport = true;
    auto p = feuille();
    enMm(p->findText("Benjamins : 10h"), 45, 80);
    // Both categories of the pair are filled, so the girls' time shares row 80, in the right
    // column at x 115.
    enMm(p->findText("Benjamines : 10h30"), 115, 80);
    // Seniors F has an empty partner, so it starts a new row at 85 in the left column.
    enMm(p->findText("Seniors F : 16h"), 45, 85);
    // The type "Officielle" is printed in lower case after "Une compétition".
    enMm(p->findText("Une compétition officielle"), 75, 20);
    const PrintCall* passeport = p->findText("Le passeport est OBLIGATOIRE à cette rencontre.");
    enMm(passeport, 85, 52);
    EXPECT_TRUE(passeport->font.bold);
    EXPECT_TRUE(passeport->font.underline);
    // With the passport notice there is one picture more than the three of the blank sheet.
    EXPECT_EQ(p->callsOfKind(PrintCallKind::Picture).size(), 4);
}

TEST_F(PrintTest, NamedSheetsOfABatchShareOneDocument)
{
    // Inside a batch only the printer answer is queued: no poster question may be asked, which the
    // empty message list at the end checks.
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    impression.Implist = true;
    LigneInvitation l{"DUPONT", "Léa", "", "................... Kg", "Jaune", "03/04/2015", "F03042015DUPON01",
                      "N° de Licence* : "};
    // The first named sheet opens the document; the second reuses it and adds a page instead of
    // asking for a printer again.
    ASSERT_TRUE(impression.Imprimer(r, l));
    l.nom = "MARTIN";
    ASSERT_TRUE(impression.Imprimer(r, l));
    impression.feuilleBlanche();
    // finLot ends the recording document and resets both batch flags, so the next Imprimer starts
    // a new document.
    ASSERT_TRUE(impression.finLot());
    EXPECT_FALSE(impression.Implist);
    EXPECT_TRUE(impression.nouveauDocument);
    EXPECT_TRUE(p->ended());
    // The last break of the blank sheets adds no page.
    EXPECT_EQ(p->pageCount(), 3);
    // DUPONT is on page 1, MARTIN on page 2 and the blank sheet on page 3.
    EXPECT_TRUE(p->findText("Nom : DUPONT"));
    EXPECT_EQ(p->findText("Nom : MARTIN")->page, 2);
    // With a licence label, the licence row takes y 185, where the blank sheet prints its age
    // category row.
    enMm(p->findText("N° de Licence* : F03042015DUPON01"), 10, 185);
    enMm(p->findTextContaining("* Le numéro de licence figure sur la carte de licence"), 10, 270);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

// A cancelled printer dialog prints nothing and asks nothing more.
TEST_F(PrintTest, CancelledDialogPrintsNothing)
{
    ts.dialogs << Answer::printerCancelled();
    // Imprimer returns false and leaves nouveauDocument set, so a later call still opens a fresh
    // document.
    EXPECT_FALSE(impression.Imprimer(r, LigneInvitation::vierge()));
    EXPECT_TRUE(impression.nouveauDocument);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(PrintTest, PosterStrikesTheUninvitedCategories)
{
    auto p = std::make_shared<RecordingPrinter>();
    // The printer set up beforehand receives the poster, and setUpPrinter consumes this answer.
    // The sheet goes to a separate recording printer that the test does not inspect.
    ts.dialogs << Answer::printerSetUp([p] { return p; });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    // The second answer, yes, is to the poster question, asked after the sheet.
    ts.dialogs << Answer::printerChosen(std::make_shared<RecordingPrinter>()) << Answer::yes();
    r.passeport = true;
    ASSERT_TRUE(impression.Imprimer(r, LigneInvitation::vierge()));
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 1);

    // Logo at both top corners, its smaller side 400.
    const auto images = p->callsOfKind(PrintCallKind::Picture);
    ASSERT_EQ(images.size(), 2);
    EXPECT_DOUBLE_EQ(images[0].x, 0);
    // The 30 by 20 logo is scaled so its smaller side is 400, which makes the other side 30 × 400
    // / 20 = 600; the second copy ends at the 2100 right edge.
    EXPECT_DOUBLE_EQ(images[0].y2 - images[0].y, 400);
    EXPECT_DOUBLE_EQ(images[0].x2 - images[0].x, 600);
    EXPECT_DOUBLE_EQ(images[1].x2, 2100);

    const PrintCall* type = p->findText("Compétition amicale");
    ASSERT_TRUE(type) << p->dump().toStdString();
    EXPECT_EQ(type->font.size, 26);
    // The top of the type line sits at its own height plus 100, and left plus right equals 2100,
    // so it is centred.
    EXPECT_NEAR(type->y, type->y2 - type->y + 100, 0.01);
    EXPECT_NEAR(type->x + type->x2, 2100, 0.01);
    EXPECT_TRUE(p->findText("à CHERBOURG 2027"));
    EXPECT_TRUE(p->findText("GYMNASE CHANTEREYNE"));
    EXPECT_TRUE(p->findText("le SAMEDI  14 AOUT  2027"));

    const PrintCall* invite = p->findText("Poussinettes : 9h00");
    ASSERT_TRUE(invite);
    EXPECT_FALSE(invite->font.strikethru);
    // The invited girls' entry is centred at 3150 / 2 = 1575, three quarters across; the struck
    // boys' entry is centred at 525, one quarter across, on the same row.
    EXPECT_NEAR(invite->x + invite->x2, 1050 + 2100, 0.01);
    const PrintCall* barre = p->findText("Poussinets :");
    ASSERT_TRUE(barre);
    EXPECT_TRUE(barre->font.strikethru);
    EXPECT_NEAR(barre->x + barre->x2, 1050, 0.01);
    EXPECT_DOUBLE_EQ(barre->y, invite->y);
    EXPECT_TRUE(p->findText("Cadets : 14h00"));
    // Every other uninvited category appears with its label only, struck through, while the
    // invited Cadets keep their time.
    for (const char* t : {"Poussins :", "Poussines :", "Benjamins :", "Benjamines :", "Minimes G :", "Minimes F :",
                          "Cadettes :", "Juniors G :", "Juniors F :", "Seniors G :", "Seniors F :"}) {
        const PrintCall* c = p->findText(QString::fromUtf8(t));
        ASSERT_TRUE(c) << t;
        EXPECT_TRUE(c->font.strikethru) << t;
    }
    const PrintCall* reponse = p->findText("Réponse à donner avant le Dimanche  1 Aout  2027");
    ASSERT_TRUE(reponse);
    EXPECT_FALSE(reponse->font.strikethru);
    const PrintCall* passeport = p->findText("Le passeport est OBLIGATOIRE");
    ASSERT_TRUE(passeport);
    EXPECT_TRUE(passeport->font.bold);
    // On the poster, the passport notice comes below the reply deadline.
    EXPECT_GT(passeport->y, reponse->y);
    const PrintCall* pied = p->findTextContaining("Feuille éditée avec VAKO.EXE");
    ASSERT_TRUE(pied);
    // The footer bottom at 2900 and the last rule at 2850 are the sheet's 290 and 285 times ten.
    EXPECT_NEAR(pied->y2, 2900, 0.01);
    EXPECT_DOUBLE_EQ(p->callsOfKind(PrintCallKind::Line).last().y, 2850);
}

TEST_F(PrintTest, SheetAndPosterToPdf)
{
    const QString feuillePdf = testRoot() + "/invitation.pdf";
    const QString affichePdf = testRoot() + "/affiche.pdf";
    // Both documents go to PDF files under the test root: the poster through the set-up printer,
    // the sheet through the chosen one.
    ts.dialogs << Answer::printerSetUp([affichePdf] { return std::make_shared<PdfPrinter>(affichePdf); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(feuillePdf)) << Answer::yes();
    r.passeport = true;
    ASSERT_TRUE(impression.Imprimer(r, LigneInvitation::vierge()));
    for (const QString& path : {feuillePdf, affichePdf}) {
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << path.toStdString();
        // Only the file header and a size over 1000 bytes are checked, not the content.
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
        EXPECT_GT(pdf.size(), 1000);
    }
}

// Long times, names and places: every text of the sheet and of the poster
// stays in its place, none over its neighbour, nothing beyond the paper
// (the boys' time once ran into the girls': "combatsPoussines").
TEST_F(PrintTest, LongTextsStayInTheirPlaces)
{
    // Every text is made long at once: club name, town, place, type, the time of every category
    // and each field of the named sheet.
    club.Nom_Club = "JUDO CLUB DE CHERBOURG-EN-COTENTIN ET DE LA HAGUE";
    r.ville = LongName30;
    r.lieu = "Complexe sportif Jean Moulin, salle des arts martiaux";
    r.type = "Tournoi interdépartemental des jeunes judokas";
    r.passeport = true;
    for (int c = 0; c < NbCategoriesRencontre; ++c)
        r.horaires[c] = "9h00 pesée, 10h00 début des combats";
    LigneInvitation l;
    l.nom = CompoundSurname;
    l.prenom = "Marie-Charlotte-Élisabeth-Alexandrine";
    l.ceinture = "Orange-Verte";
    l.poids = "................... Kg";
    l.naissance = "01/05/2014";
    l.licence = "F01052014FONTAIN";
    l.etiquetteLicence = "N° de Licence* : ";

    auto affiche = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerSetUp([affiche] { return affiche; });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    auto feuille = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(feuille) << Answer::yes();
    ASSERT_TRUE(impression.Imprimer(r, l));
    ASSERT_TRUE(affiche->ended());
    // layoutFaults returns what it finds wrong in a recording; an empty list passes, and the dump
    // is printed on failure.
    EXPECT_EQ(layoutFaults(*feuille), QStringList()) << feuille->dump().toStdString();
    EXPECT_EQ(layoutFaults(*affiche), QStringList()) << affiche->dump().toStdString();
    // The boys' time ends before the girls' column; the girls' starts there.
    const PrintCall* garcons = feuille->findTextContaining("Poussinets :");
    // findTextContaining is needed because the long time follows the label in the same text.
    const PrintCall* filles = feuille->findTextContaining("Poussinettes :");
    ASSERT_TRUE(garcons && filles);
    // The boys' text must stop short of 115, where the girls' column starts, and the girls' text
    // must end by 205, 5 short of the 210 width.
    EXPECT_LT(garcons->x2, 115);
    EXPECT_DOUBLE_EQ(filles->x, 115);
    EXPECT_LE(filles->x2, 205);
}
