// The page layer on the recording printer: printer choice and cancel, the
// check that a line fits, the footer (texts, places, page numbers) and the
// page break.
#include "app/ClubIdentity.h"
#include "app/pagekit/Class7.h"
#include "platform/print/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace vako::test {
namespace {

// Tolerance, in millimetres, for the floating-point coordinates the recording printer reports.
constexpr double Tol = 0.01;

// The club has a name and two logos of different colours, red for the club and blue for the
// program, so footer texts and pictures can be told apart in the recorded calls.
class PageKit : public ::testing::Test {
protected:
    PageKit()
    {
        club.Nom_Club = QStringLiteral("Judo Club d'Orléans");
        club.Logo_Club = QImage(40, 40, QImage::Format_RGB32);
        club.Logo_Club.fill(Qt::red);
        club.Logo_Programme = QImage(30, 30, QImage::Format_RGB32);
        club.Logo_Programme.fill(Qt::blue);
    }

    // A printer of the given portrait size chosen in the printer dialog.
    std::shared_ptr<RecordingPrinter> choisir(bool paysage, QSizeF portrait = QSizeF(210, 297))
    {
        // The printerChosen answer is queued before Dim_papier so that the printer dialog
        // Dim_papier opens receives this printer. The test keeps the shared pointer to inspect
        // what is drawn on it.
        auto printer = std::make_shared<RecordingPrinter>(portrait);
        ts.dialogs << Answer::printerChosen(printer);
        c7.Dim_papier(paysage);
        return printer;
    }

    TestServices ts;
    ClubIdentity club;
    // c7 is declared after ts and club, so it is built after both; members are initialised in
    // declaration order.
    Class7 c7{ts.services, club};
};

TEST_F(PageKit, StartsWithTheListSizes)
{
    // These are the values before any printer is chosen: text size 11, title size 16, no
    // cancellation and no printer.
    EXPECT_EQ(c7.Taille_Text, 11);
    EXPECT_EQ(c7.Taille_Titre, 16);
    EXPECT_FALSE(c7.Annuler);
    EXPECT_EQ(c7.Imprimante(), nullptr);
}

TEST_F(PageKit, ChosenPrinterTakesOrientationAndMillimetres)
{
    for (bool paysage : {false, true}) {
        SCOPED_TRACE(paysage);
        auto printer = choisir(paysage);
        EXPECT_EQ(c7.Imprimante(), printer.get());
        EXPECT_FALSE(c7.Annuler);
        // Orientation_Page is 1 for portrait and 2 for landscape. The printer's scale is the paper
        // size with width and height swapped in landscape: 210×297 becomes 297×210.
        EXPECT_EQ(c7.Orientation_Page, paysage ? 2 : 1);
        EXPECT_EQ(printer->orientation(),
                  paysage ? PrinterOrientation::Landscape : PrinterOrientation::Portrait);
        EXPECT_EQ(printer->scaleMode(), 6);
        EXPECT_NEAR(printer->scaleWidth(), paysage ? 297 : 210, Tol);
        EXPECT_NEAR(printer->scaleHeight(), paysage ? 210 : 297, Tol);
    }
}

TEST_F(PageKit, LineFitsUntilItReachesTheFooterRule)
{
    // 290 mm page: the rule is at 283; a 5 mm line at 277 still fits.
    struct Cas { qint16 y; bool pause; };
    // Worked example on 290 mm paper: the footer rule is at 290 − 7 = 283. A 5 mm line at 277 ends
    // at 282 and fits. At 278 it ends at 283, which reaches the rule. That line forces a footer
    // and a new page, prints the given text, moves the cursor to the given (10, 15) and counts one
    // page.
    for (const Cas cas : {Cas{277, false}, Cas{278, true}}) {
        SCOPED_TRACE(cas.y);
        auto printer = choisir(false, QSizeF(210, 290));
        c7.X_actuel = 40;
        c7.Y_actuel = cas.y;
        c7.Verif_Place(5, 10, 15, QStringLiteral("Liste des judokas"));
        EXPECT_EQ(printer->page(), cas.pause ? 2 : 1);
        EXPECT_EQ(printer->findText(QStringLiteral("Liste des judokas")) != nullptr, cas.pause);
        EXPECT_EQ(c7.X_actuel, cas.pause ? 10 : 40);
        EXPECT_EQ(c7.Y_actuel, cas.pause ? 15 : cas.y);
        EXPECT_EQ(c7.Nb_Pages(), cas.pause ? 1 : 0);
    }
}

TEST_F(PageKit, FooterTextsLogoAndRuleInTheirPlaces)
{
    struct Cas { bool paysage; double w, h; };
    // The same 210×290 paper is used in both orientations, so landscape gives w = 290 and h = 210.
    // Every footer position is checked against w and h.
    for (const Cas cas : {Cas{false, 210, 290}, Cas{true, 290, 210}}) {
        SCOPED_TRACE(cas.paysage);
        auto printer = choisir(cas.paysage, QSizeF(210, 290));
        c7.X_actuel = 50;
        c7.Y_actuel = 100;
        c7.pied(QStringLiteral("Poule n°3"));

        const PrintCall* centre = printer->findText(
            QStringLiteral("Judo Club d'Orléans. Compétition du 12/12/2026. Edité avec VAKO.EXE"));
        ASSERT_NE(centre, nullptr) << printer->dump().toStdString();
        EXPECT_EQ(centre->font.name, QStringLiteral("Arial"));
        EXPECT_EQ(centre->font.size, 8);
        EXPECT_TRUE(centre->font.italic);
        EXPECT_FALSE(centre->font.bold);
        EXPECT_FALSE(centre->font.underline);
        EXPECT_EQ(centre->color, QColor(Qt::black));
        const double hauteurTexte = centre->y2Mm - centre->yMm;
        // The centre line is in 8-point italic Arial and centred on the page width. Its top lies
        // two text heights above the bottom edge: for a text height t it is at h − 2t.
        EXPECT_NEAR(centre->yMm, cas.h - 2 * hauteurTexte, Tol);
        EXPECT_NEAR((centre->xMm + centre->x2Mm) / 2, cas.w / 2, Tol);

        const PrintCall* page = printer->findText(QStringLiteral("Page : 1"));
        ASSERT_NE(page, nullptr);
        // The page number is right-aligned on the page edge, and the left text starts 15 mm in.
        // Both share the centre line's y.
        EXPECT_NEAR(page->x2Mm, cas.w, Tol);
        EXPECT_NEAR(page->yMm, centre->yMm, Tol);

        const PrintCall* gauche = printer->findText(QStringLiteral("Poule n°3"));
        ASSERT_NE(gauche, nullptr);
        EXPECT_NEAR(gauche->xMm, 15, Tol);
        EXPECT_NEAR(gauche->yMm, centre->yMm, Tol);

        // There is exactly one picture: the club logo in a 10 mm square at the bottom-left corner,
        // from (0, h−10) to (10, h).
        const QList<PrintCall> logos = printer->callsOfKind(PrintCallKind::Picture);
        ASSERT_EQ(logos.size(), 1);
        EXPECT_EQ(logos[0].picture, club.Logo_Club);
        EXPECT_NEAR(logos[0].xMm, 0, Tol);
        EXPECT_NEAR(logos[0].yMm, cas.h - 10, Tol);
        EXPECT_NEAR(logos[0].x2Mm, 10, Tol);
        EXPECT_NEAR(logos[0].y2Mm, cas.h, Tol);

        // There is exactly one line: the rule, horizontal at h − 7, from x = 10 to the right edge.
        const QList<PrintCall> traits = printer->callsOfKind(PrintCallKind::Line);
        ASSERT_EQ(traits.size(), 1);
        EXPECT_EQ(traits[0].mode, BoxMode::Line);
        EXPECT_EQ(traits[0].color, QColor(Qt::black));
        EXPECT_NEAR(traits[0].xMm, 10, Tol);
        EXPECT_NEAR(traits[0].x2Mm, cas.w, Tol);
        EXPECT_NEAR(traits[0].yMm, cas.h - 7, Tol);
        EXPECT_NEAR(traits[0].y2Mm, cas.h - 7, Tol);

        // pied ends the page. The next page starts with the cursor at (10, 15), the same place a
        // break from Verif_Place uses above.
        EXPECT_EQ(c7.X_actuel, 10);
        EXPECT_EQ(c7.Y_actuel, 15);
        EXPECT_EQ(printer->page(), 2);
    }
}

TEST_F(PageKit, FootersNumberThePagesFromTheLastPrinterChosen)
{
    // Each footer counts one page and sits on its own recorded page, numbered 1 to 3. Choosing
    // another printer restarts the count, so its first footer reads "Page : 1".
    auto premier = choisir(false);
    c7.pied(QString());
    c7.pied(QString());
    c7.pied(QString());
    EXPECT_EQ(c7.Nb_Pages(), 3);
    for (int n = 1; n <= 3; ++n) {
        const PrintCall* page = premier->findText(QStringLiteral("Page : %1").arg(n));
        ASSERT_NE(page, nullptr) << n;
        EXPECT_EQ(page->page, n);
    }

    auto second = choisir(true);
    c7.pied(QString());
    EXPECT_NE(second->findText(QStringLiteral("Page : 1")), nullptr) << second->dump().toStdString();
}

TEST_F(PageKit, CancelledDialogKeepsCounterAndOrientationAndDrawsNothing)
{
    // A cancelled dialog after a landscape choice sets Annuler but keeps the page count at 1 and
    // the landscape orientation, even though portrait was asked for.
    auto printer = choisir(true);
    c7.pied(QString());
    const qsizetype appels = printer->calls().size();

    ts.dialogs << Answer::printerCancelled();
    c7.Dim_papier(false);
    EXPECT_TRUE(c7.Annuler);
    EXPECT_EQ(c7.Nb_Pages(), 1);
    EXPECT_EQ(c7.Orientation_Page, 2);
    EXPECT_EQ(printer->orientation(), PrinterOrientation::Landscape);

    // With Annuler set, no call draws anything and Y_actuel stays at 250, although a 100 mm line
    // from 250 would otherwise overflow the page.
    c7.Y_actuel = 250;
    c7.pied(QStringLiteral("rien"));
    c7.Verif_Place(100, 10, 15, QStringLiteral("rien"));
    c7.Rectangle(10, 10, 20, 20, Qt::black, true);
    c7.LOGO_Club(0, 0, 10, 10);
    EXPECT_EQ(printer->calls().size(), appels);
    EXPECT_EQ(c7.Nb_Pages(), 1);
    EXPECT_EQ(c7.Y_actuel, 250);
}

TEST_F(PageKit, NextPrintoutOfASeriesGoesOnInTheSameDocument)
{
    // Suite_papier continues on the same printer without a dialog. It resets the page count to 0
    // and takes its orientation from its argument. After Fin_Document the printer holds three
    // pages: two landscape footers, then one portrait page.
    auto printer = choisir(true);
    c7.pied(QStringLiteral("Poule n°1"));
    c7.pied(QStringLiteral("Poule n°1"));
    // The next printout: portrait pages, numbered from 1 again, no dialog.
    c7.Suite_papier(false);
    EXPECT_EQ(c7.Nb_Pages(), 0);
    EXPECT_EQ(c7.Orientation_Page, 1);
    EXPECT_EQ(c7.Imprimante(), printer.get());
    c7.pied(QStringLiteral("Tableau n°2 (1 Page)"));
    c7.Fin_Document();
    EXPECT_TRUE(printer->ended());
    ASSERT_EQ(printer->pageCount(), 3);
    EXPECT_EQ(printer->pageOrientation(2), PrinterOrientation::Landscape);
    EXPECT_EQ(printer->pageOrientation(3), PrinterOrientation::Portrait);
    EXPECT_TRUE(printer->texts(3).contains(QStringLiteral("Page : 1")));
    // The last call on page 3 is the footer rule. It ends at 210, the portrait width, so the new
    // orientation applies to drawing.
    EXPECT_NEAR(printer->callsOnPage(3).last().x2, 210, Tol);   // the rule across the portrait page
}

TEST_F(PageKit, SeriesAfterACancelledDialogDrawsAndEndsNothing)
{
    // After a cancelled dialog, Suite_papier(true) does not change Orientation_Page from 1,
    // Fin_Document leaves the printer unended, and dessin() gives no surface.
    auto printer = choisir(false);
    ts.dialogs << Answer::printerCancelled();
    c7.Dim_papier(false);
    c7.Suite_papier(true);
    c7.Fin_Document();
    EXPECT_EQ(c7.Orientation_Page, 1);
    EXPECT_FALSE(printer->ended());
    EXPECT_EQ(c7.dessin(), nullptr);
}

TEST_F(PageKit, CancelledFirstDialogLeavesNothingToDrawOn)
{
    // Cancelled with no printer ever chosen: the orientation stays at its first value of 1,
    // formatting, footer and logo calls do nothing, Taille_Texte measures 0×0 and no page is
    // counted.
    ts.dialogs << Answer::printerCancelled();
    c7.Dim_papier(true);
    EXPECT_TRUE(c7.Annuler);
    EXPECT_EQ(c7.Orientation_Page, 1);
    c7.Format_Texte(QStringLiteral("Arial"), 11, true, false, false, Qt::black);
    c7.pied(QString());
    c7.Logo_Vako(0, 0, 10, 10);
    EXPECT_EQ(c7.Taille_Texte(QStringLiteral("texte")), QSizeF(0, 0));
    EXPECT_EQ(c7.Nb_Pages(), 0);
}

TEST_F(PageKit, FontBoxesAndLogos)
{
    auto printer = choisir(false);
    // The arguments are, in order, font name, size, bold, italic, underline and colour, as the
    // checks below show. Taille_Texte measures with the printer's font and also keeps the rounded
    // width and height in Texte_Width and Texte_Height.
    c7.Format_Texte(QStringLiteral("Times New Roman"), 16, true, false, true, Qt::blue);
    const QSizeF taille = c7.Taille_Texte(QStringLiteral("Tableau des poules"));
    EXPECT_EQ(c7.Texte_Width, qRound(taille.width()));
    EXPECT_EQ(c7.Texte_Height, qRound(taille.height()));
    EXPECT_NEAR(taille.width(), printer->textWidth(QStringLiteral("Tableau des poules")), Tol);
    EXPECT_EQ(printer->font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(printer->font().size, 16);
    EXPECT_TRUE(printer->font().bold);
    EXPECT_TRUE(printer->font().underline);
    EXPECT_FALSE(printer->font().italic);
    EXPECT_EQ(printer->foreColor(), QColor(Qt::blue));

    // Rectangle takes x, y, width, height, colour and fill: (10, 20, 30, 40) ends at (40, 60).
    // Fill true gives FilledBox, false gives a Box outline.
    c7.Rectangle(10, 20, 30, 40, Qt::red, false);
    c7.Rectangle(50, 60, 5, 6, Qt::gray, true);
    const QList<PrintCall> boites = printer->callsOfKind(PrintCallKind::Line);
    ASSERT_EQ(boites.size(), 2);
    EXPECT_EQ(boites[0].mode, BoxMode::Box);
    EXPECT_EQ(boites[0].color, QColor(Qt::red));
    EXPECT_NEAR(boites[0].x2Mm, 40, Tol);
    EXPECT_NEAR(boites[0].y2Mm, 60, Tol);
    EXPECT_EQ(boites[1].mode, BoxMode::FilledBox);
    EXPECT_NEAR(boites[1].x2Mm, 55, Tol);
    EXPECT_NEAR(boites[1].y2Mm, 66, Tol);

    // Both logo calls take x, y, width and height. Logo_Vako(100, 6, 30, 15) spans to (130, 21)
    // and draws the program logo, not the club's.
    c7.LOGO_Club(5, 6, 20, 20);
    c7.Logo_Vako(100, 6, 30, 15);
    const QList<PrintCall> logos = printer->callsOfKind(PrintCallKind::Picture);
    ASSERT_EQ(logos.size(), 2);
    EXPECT_EQ(logos[0].picture, club.Logo_Club);
    EXPECT_NEAR(logos[0].yMm, 6, Tol);
    EXPECT_EQ(logos[1].picture, club.Logo_Programme);
    EXPECT_NEAR(logos[1].xMm, 100, Tol);
    EXPECT_NEAR(logos[1].x2Mm, 130, Tol);
    EXPECT_NEAR(logos[1].y2Mm, 21, Tol);
}

} // namespace
} // namespace vako::test
