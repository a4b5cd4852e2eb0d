/*
 * Checks the recording printer, which draws nothing but keeps every call as a PrintCall. Each call
 * holds its page, its position in user units and in millimetres, and its font, colour and pen. The
 * tests drive it through the Printer calls and read the record back by text, by kind or by page,
 * and through pageCount, page and pageOrientation. The parameterised Units cases fix how scale
 * modes and user scales map onto the A4 page, and the break cases fix how page breaks turn into
 * pages.
 */
#include "platform/print/RecordingPrinter.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace vako;

namespace {

// Advance of "Hello" in Arial: H 1479, e 1139, l 455, l 455, o 1139 units of a 2048 em.
constexpr double HelloEm = 4667.0 / 2048;

// Tolerance for values the printer computes from the same measures the test reads back, so they
// agree up to rounding.
constexpr double Eps = 1e-9;

// A4 portrait in millimetres.
struct MmPrinter : RecordingPrinter {
    // Scale mode 6 is millimetres, as the Units cases show: A4 portrait measures 210 by 297.
    MmPrinter() { setScaleMode(6); }
};

TEST(RecordingPrinter, KeepsTextsWithPositionFontAndPage)
{
    MmPrinter p;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(16);
    p.setFontBold(true);
    p.setForeColor(Qt::blue);
    p.setCurrentX(10);
    p.setCurrentY(15);
    p.print(QStringLiteral("Titre"));
    const double titleHeight = p.textHeight(QStringLiteral("Titre"));
    // A print that ends the line returns X to 0 and moves Y down by the text's height.
    EXPECT_NEAR(p.currentX(), 0, Eps);
    EXPECT_NEAR(p.currentY(), 15 + titleHeight, Eps);

    p.setFontSize(11);
    p.setFontBold(false);
    p.setCurrentX(20);
    // Passing false keeps the position on the line: X moves right by the label's width and Y
    // stays, so DUPONT follows on the same line.
    p.print(QStringLiteral("Nom : "), false);
    const double labelWidth = p.textWidth(QStringLiteral("Nom : "));
    EXPECT_NEAR(p.currentX(), 20 + labelWidth, Eps);
    p.print(QStringLiteral("DUPONT"));
    p.line(10, 40, 200, 40);
    p.line(10, 50, 60, 70, Qt::red, BoxMode::FilledBox);
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    EXPECT_NEAR(p.currentY(), 0, Eps);
    p.setCurrentY(30);
    p.print(QStringLiteral("Suite"));
    p.endDoc();
    // Printing after endDoc is not recorded; the last assertion checks this.
    p.print(QStringLiteral("après la fin"));

    EXPECT_TRUE(p.ended());
    EXPECT_FALSE(p.killed());
    EXPECT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.texts(1), (QStringList{"Titre", "Nom : ", "DUPONT"}));
    EXPECT_EQ(p.texts(2), QStringList{"Suite"});

    const PrintCall* title = p.findText(QStringLiteral("Titre"));
    ASSERT_NE(title, nullptr) << p.dump().toStdString();
    EXPECT_EQ(title->page, 1);
    EXPECT_DOUBLE_EQ(title->x, 10);
    EXPECT_DOUBLE_EQ(title->y, 15);
    // The recorded box runs from the position down by the measured height.
    EXPECT_NEAR(title->y2 - title->y, titleHeight, Eps);
    EXPECT_EQ(title->font.name, QStringLiteral("Arial"));
    EXPECT_EQ(title->font.size, 16);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, QColor(Qt::blue));

    const PrintCall* name = p.findText(QStringLiteral("DUPONT"));
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->x, 20 + labelWidth, Eps);
    EXPECT_NEAR(name->y, 15 + titleHeight, Eps);
    EXPECT_EQ(name->font.size, 11);
    EXPECT_FALSE(name->font.bold);
    EXPECT_EQ(name->color, QColor(Qt::blue)); // the colour stays until changed

    const QList<PrintCall> lines = p.callsOfKind(PrintCallKind::Line, 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].mode, BoxMode::Line);
    EXPECT_EQ(lines[1].mode, BoxMode::FilledBox);
    EXPECT_EQ(lines[1].color, QColor(Qt::red));
    // In millimetre mode the far corner is recorded in millimetres unchanged.
    EXPECT_DOUBLE_EQ(lines[1].x2Mm, 60);
    EXPECT_DOUBLE_EQ(lines[1].y2Mm, 70);
    EXPECT_EQ(p.findText(QStringLiteral("après la fin")), nullptr);
}

TEST(RecordingPrinter, TextWithLineBreaksPrintsLineByLine)
{
    MmPrinter p;
    p.setCurrentX(30);
    p.setCurrentY(40);
    // The \r\n splits the text, and each line is recorded on its own. The second line starts at
    // the left edge one line lower, and X ends after the last line's width.
    p.print(QStringLiteral("un\r\ndeux"), false);
    const double h = p.textHeight(QStringLiteral("un"));
    EXPECT_NEAR(p.textHeight(QStringLiteral("un\r\ndeux")), 2 * h, Eps);
    const PrintCall* second = p.findText(QStringLiteral("deux"));
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(p.findText(QStringLiteral("un"))->x, 30);
    EXPECT_NEAR(second->x, 0, Eps);
    EXPECT_NEAR(second->y, 40 + h, Eps);
    EXPECT_NEAR(p.currentX(), p.textWidth(QStringLiteral("deux")), Eps);
}

// One unit system: the orientation, a scale mode or a user scale given by its four edges, the
// extent expected, and a point with the millimetres it must land on.
struct UnitCase {
    const char* name;
    PrinterOrientation orientation;
    int mode;                   // scale mode, or -1 for the user scale below
    double left, top, right, bottom;
    double width, height;       // expected scaleWidth / scaleHeight
    double x, y, xMm, yMm;      // a point and where it lands
};

// Worked cases: 1440 twips make an inch, so (1440, 720) lands at (25.4, 12.7) mm. A user scale of
// 0..100 across 210 by 297 mm puts (50, 50) at (105, 148.5) mm. Edges of -10 and -20 shift the
// origin, so (0, 0) lands at (10, 20) mm.
const UnitCase UnitCases[] = {
    {"MillimetresPortrait", PrinterOrientation::Portrait, 6, 0, 0, 0, 0, 210, 297, 20, 30, 20, 30},
    {"MillimetresLandscape", PrinterOrientation::Landscape, 6, 0, 0, 0, 0, 297, 210, 20, 30, 20, 30},
    {"Centimetres", PrinterOrientation::Portrait, 7, 0, 0, 0, 0, 21, 29.7, 2, 3, 20, 30},
    {"Inches", PrinterOrientation::Portrait, 5, 0, 0, 0, 0, 210 / 25.4, 297 / 25.4, 1, 2, 25.4, 50.8},
    {"Twips", PrinterOrientation::Portrait, 1, 0, 0, 0, 0, 210 / 25.4 * 1440, 297 / 25.4 * 1440, 1440, 720, 25.4, 12.7},
    {"Points", PrinterOrientation::Portrait, 2, 0, 0, 0, 0, 210 / 25.4 * 72, 297 / 25.4 * 72, 72, 36, 25.4, 12.7},
    {"TenthsOfMillimetre", PrinterOrientation::Portrait, -1, 0, 0, 2100, 2970, 2100, 2970, 100, 2700, 10, 270},
    {"TenthsLandscape", PrinterOrientation::Landscape, -1, 0, 0, 2970, 2100, 2970, 2100, 100, 2000, 10, 200},
    {"ShiftedOrigin", PrinterOrientation::Portrait, -1, -10, -20, 200, 277, 210, 297, 0, 0, 10, 20},
    {"StretchedUserUnits", PrinterOrientation::Portrait, -1, 0, 0, 100, 100, 100, 100, 50, 50, 105, 148.5},
};

class Units : public ::testing::TestWithParam<UnitCase> {};

TEST_P(Units, ExtentAndPosition)
{
    const UnitCase& c = GetParam();
    RecordingPrinter p;
    p.setOrientation(c.orientation);
    // A negative mode in the table selects the user scale instead of a scale mode.
    if (c.mode >= 0)
        p.setScaleMode(c.mode);
    else
        p.scale(c.left, c.top, c.right, c.bottom);
    EXPECT_NEAR(p.scaleWidth(), c.width, 1e-6);
    EXPECT_NEAR(p.scaleHeight(), c.height, 1e-6);
    // A zero-length line records one call at that point and moves the current position onto it.
    p.line(c.x, c.y, c.x, c.y);
    ASSERT_EQ(p.calls().size(), 1);
    EXPECT_NEAR(p.calls()[0].xMm, c.xMm, 1e-9);
    EXPECT_NEAR(p.calls()[0].yMm, c.yMm, 1e-9);
    EXPECT_NEAR(p.currentX(), c.x, 1e-9);
    EXPECT_NEAR(p.currentY(), c.y, 1e-9);
}

// Each instance is named after its case, so a failure shows which unit system broke.
INSTANTIATE_TEST_SUITE_P(RecordingPrinter, Units, ::testing::ValuesIn(UnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingPrinter, TextMeasureFollowsUnits)
{
    MmPrinter p;
    p.setFontSize(11);
    const double wMm = p.textWidth(QStringLiteral("Compétition"));
    const double hMm = p.textHeight(QStringLiteral("Compétition"));
    // A user scale of 2100 by 2970 over A4 makes one unit a tenth of a millimetre, so the same
    // text measures ten times as much; in centimetres it measures a tenth.
    p.scale(0, 0, 2100, 2970);
    EXPECT_NEAR(p.textWidth(QStringLiteral("Compétition")), 10 * wMm, 1e-9);
    EXPECT_NEAR(p.textHeight(QStringLiteral("Compétition")), 10 * hMm, 1e-9);
    p.setScaleMode(7);
    EXPECT_NEAR(p.textWidth(QStringLiteral("Compétition")), wMm / 10, 1e-9);
}

// "Arial" is Liberation Sans, which has Arial's widths.
TEST(RecordingPrinter, ArialMetrics)
{
    // If the default font resolved to another family, the Arial widths checked below would not
    // hold.
    EXPECT_EQ(QFontInfo(toQFont(PrintFont{})).family(), QStringLiteral("Liberation Sans"));
    MmPrinter p;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    EXPECT_NEAR(p.textWidth(QStringLiteral("Hello")), HelloEm * 10 / 72 * 25.4, 1e-6);
    // Widths grow in proportion to the size (the fitting of texts relies on it).
    const double w10 = p.textWidth(QStringLiteral("Judo Club de Villeurbanne"));
    p.setFontSize(50);
    const double w50 = p.textWidth(QStringLiteral("Judo Club de Villeurbanne"));
    // Going from 10 to 50 points must multiply the width by exactly 5.
    EXPECT_NEAR(w50 / w10, 5, 1e-9);
}

TEST(RecordingPrinter, SmallerPrintablePage)
{
    // A printable page of 200 by 290 mm; landscape swaps the two sides.
    RecordingPrinter p(QSizeF(200, 290));
    p.setScaleMode(6);
    EXPECT_DOUBLE_EQ(p.scaleHeight(), 290);
    p.setOrientation(PrinterOrientation::Landscape);
    EXPECT_DOUBLE_EQ(p.scaleWidth(), 290);
    EXPECT_DOUBLE_EQ(p.scaleHeight(), 200);
}

TEST(RecordingPrinter, CirclePictureAndPen)
{
    MmPrinter p;
    p.setDrawStyle(2);
    p.setDrawWidth(3);
    p.circle(50, 60, 5, Qt::green);
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    p.paintPicture(logo, 0, 280, 10, 10);
    ASSERT_EQ(p.calls().size(), 2);
    const PrintCall& circle = p.calls()[0];
    EXPECT_EQ(circle.kind, PrintCallKind::Circle);
    EXPECT_DOUBLE_EQ(circle.radiusMm, 5);
    EXPECT_EQ(circle.drawStyle, 2);
    EXPECT_EQ(circle.drawWidth, 3);
    const PrintCall& picture = p.calls()[1];
    EXPECT_EQ(picture.kind, PrintCallKind::Picture);
    // The picture is 10 mm high from 280, so its bottom lands at 290 mm.
    EXPECT_DOUBLE_EQ(picture.y2Mm, 290);
    EXPECT_EQ(picture.picture.pixelColor(5, 5), QColor(Qt::red));
}

TEST(RecordingPrinter, KilledDocumentKeepsNothingMore)
{
    MmPrinter p;
    p.print(QStringLiteral("avant"));
    p.killDoc();
    // After killDoc, further prints, breaks and endDoc are ignored: killed stays true, ended stays
    // false, and only the page drawn before counts.
    p.print(QStringLiteral("après"));
    p.newPage();
    p.endDoc();
    EXPECT_TRUE(p.killed());
    EXPECT_FALSE(p.ended());
    EXPECT_EQ(p.texts(), QStringList{"avant"});
    EXPECT_EQ(p.pageCount(), 1);
}

TEST(RecordingPrinter, NothingDrawnHasNoPage)
{
    RecordingPrinter p;
    // With nothing drawn no page exists, though the current page number already reads 1.
    EXPECT_EQ(p.pageCount(), 0);
    EXPECT_EQ(p.page(), 1);
}

// Page breaks: a trailing break adds no page; a blank page between two drawn
// ones stays. Each case: the steps ("t" prints a text, "n" breaks the page)
// and the pages the document has.
struct BreakCase {
    const char* steps;
    int pages;
};

class RecordingPrinterBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(RecordingPrinterBreaks, CountsDrawnPagesOnly)
{
    const BreakCase c = GetParam();
    MmPrinter p;
    // Any letter other than 't' breaks the page.
    for (const char* s = c.steps; *s; ++s) {
        if (*s == 't')
            p.print(QStringLiteral("Ligne"));
        else
            p.newPage();
    }
    p.endDoc();
    EXPECT_EQ(p.pageCount(), c.pages) << c.steps;
    // Breaks that count are one fewer than the pages, and none when there is no page.
    EXPECT_EQ(p.newPageCount(), c.pages > 0 ? c.pages - 1 : 0) << c.steps;
}

// A leading break before any text still leaves a blank first page ("nt" gives 2), and a blank page
// between texts stays ("tnnt" gives 3). Breaks with nothing after them add none ("tnn" gives 1,
// "n" gives 0).
INSTANTIATE_TEST_SUITE_P(Steps, RecordingPrinterBreaks,
                         ::testing::Values(BreakCase{"", 0}, BreakCase{"n", 0}, BreakCase{"t", 1},
                                           BreakCase{"tn", 1}, BreakCase{"tnn", 1}, BreakCase{"tnt", 2},
                                           BreakCase{"tntn", 2}, BreakCase{"tnnt", 3}, BreakCase{"nt", 2}));

TEST(RecordingPrinter, PageNumberFollowsTheBreakAtOnce)
{
    // The footer of a new page reads its number before anything is drawn on it.
    MmPrinter p;
    p.print(QStringLiteral("Page 1"));
    p.newPage();
    // The number moves to 2 at the break itself, before anything is drawn on the new page.
    EXPECT_EQ(p.page(), 2);
    p.print(QStringLiteral("Page : %1").arg(p.page()));
    EXPECT_EQ(p.findText(QStringLiteral("Page : 2"))->page, 2);
}

TEST(RecordingPrinter, OrientationChangesAtAPageBreak)
{
    MmPrinter p;
    p.print(QStringLiteral("Liste"));
    p.newPage();
    // An orientation set right after a break applies to the new page, whose width becomes 297 mm.
    p.setOrientation(PrinterOrientation::Landscape);
    EXPECT_NEAR(p.scaleWidth(), 297, Eps);
    p.print(QStringLiteral("Tableau"));
    p.newPage();
    p.setOrientation(PrinterOrientation::Portrait);
    p.print(QStringLiteral("Fin"));
    p.newPage();
    p.setOrientation(PrinterOrientation::Landscape); // nothing follows: no page
    p.endDoc();
    ASSERT_EQ(p.pageCount(), 3);
    EXPECT_EQ(p.pageOrientation(1), PrinterOrientation::Portrait);
    EXPECT_EQ(p.pageOrientation(2), PrinterOrientation::Landscape);
    EXPECT_EQ(p.pageOrientation(3), PrinterOrientation::Portrait);
}

TEST(RecordingPrinter, RotatedTextIsRecordedWithItsAngle)
{
    MmPrinter p;
    p.setFontSize(8);
    p.setCurrentX(170);
    p.setCurrentY(60);
    p.printRotated(QStringLiteral("Certificat médical"), 90);
    EXPECT_NEAR(p.currentX(), 170, Eps); // the position does not move
    EXPECT_NEAR(p.currentY(), 60, Eps);
    p.print(QStringLiteral("à plat"));

    const PrintCall* turned = p.findText(QStringLiteral("Certificat médical"));
    ASSERT_NE(turned, nullptr) << p.dump().toStdString();
    EXPECT_EQ(turned->angle, 90);
    EXPECT_NEAR(turned->x, 170, Eps);
    EXPECT_NEAR(turned->y, 60, Eps);
    // The rotated text keeps its unturned box: x2 - x is the text's width along its own line.
    EXPECT_NEAR(turned->x2 - turned->x, p.textWidth(QStringLiteral("Certificat médical")), Eps);
    EXPECT_EQ(p.findText(QStringLiteral("à plat"))->angle, 0);
    // dump writes the angle and the colour before the quoted text.
    EXPECT_TRUE(p.dump().contains(QStringLiteral("angle=90 #000000 'Certificat médical'")));
}

} // namespace
