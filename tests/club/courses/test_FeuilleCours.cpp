/*
 * Checks the printed attendance sheet of a course. Each test stores one Benjamins course, puts
 * members in it, prints it through FeuilleCours::imprime and reads back the calls the recording
 * printer received: their text, position, font and page. Covered are page breaks every twelve
 * members, the head and column layout, belt abbreviations, an empty course, a missing course, PDF
 * output, a printer failure and long names. The printer read is the last one the scripted dialogs
 * made, so only the latest print is checked.
 */
#include "CoursesFixture.h"

#include "club/courses/FeuilleCours.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/PrintoutCheck.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vako;
using namespace vako::test;

namespace {

// A pointer into the printer's own list of calls, valid while it lives
// (page 0: any page).
const PrintCall* texte(const RecordingPrinter& p, const QString& t, int page = 0)
{
    for (const PrintCall& c : p.calls())
        if (c.kind == PrintCallKind::Text && (page == 0 || c.page == page) && c.text == t)
            return &c;
    return nullptr;
}

} // namespace

struct FeuilleTest : CoursesTest {
    // The course is the first saved in the database, so it is course 1. Names NOM00, NOM01 and so
    // on make name order the same as the order of addition.
    void cours(int membres)
    {
        auto g = gestion();
        g.nouveau();
        ASSERT_TRUE(g.enregistre(saisie("Judo enfants")));
        for (int i = 0; i < membres; ++i)
            membre(QStringLiteral("NOM%1").arg(i, 2, 10, QLatin1Char('0')), 2014, 1);
    }
    bool imprime() { return FeuilleCours::imprime(ts, club, [] { return openClubDatabase(); }, 1); }
    // The cast expects the last printer made to be a RecordingPrinter. The PDF tests set up their
    // own printer and never call this.
    RecordingPrinter& imprimante() { return static_cast<RecordingPrinter&>(*ts.dialogs.printers().last()); }
};

TEST_F(FeuilleTest, PagesHoldTwelveMembers)
{
    struct Cas { int membres; int pages; };
    for (const Cas c : {Cas{12, 1}, Cas{13, 2}, Cas{25, 3}}) {
        // SetUp runs again for each case, so each case prints a course holding only its own
        // members. Printers build up in the dialogs, which is why the last one is read.
        SetUp();
        cours(c.membres);
        ASSERT_TRUE(imprime());
        const RecordingPrinter& p = imprimante();
        EXPECT_EQ(p.page(), c.pages) << c.membres;
        const PrintCall* total = texte(p, QStringLiteral("Total de %1 judokas.").arg(c.membres), c.pages);
        ASSERT_TRUE(total) << c.membres;
        // These are the members on the last page. For 25 members over 3 pages, 25 - 24 = 1, so the
        // total line sits at 400 + 2 * 90 + 50 = 630.
        const int derniers = c.membres - (c.pages - 1) * 12;
        EXPECT_DOUBLE_EQ(total->y, 400 + (derniers + 1) * 90 + 50);
        EXPECT_DOUBLE_EQ(total->x, 350);
        for (int page = 1; page <= c.pages; ++page) {
            EXPECT_TRUE(texte(p, QStringLiteral("Page : %1").arg(page), page)) << page;
            EXPECT_TRUE(texte(p, "Nom", page)) << page;
        }
    }
}

TEST_F(FeuilleTest, HeadColumnsCellsAndBelts)
{
    cours(0);
    membre("ZOE", 2014, 1, QString(), QStringLiteral("Blanche-Jaune"));
    membre("ALI", 2013, 1, QString(), QStringLiteral("Noire 3 Dan"));
    membre("MAX", 2013, 1, QString(), QStringLiteral("Ceinture ?"));
    ASSERT_TRUE(imprime());
    const RecordingPrinter& p = imprimante();
    EXPECT_EQ(p.orientation(), PrinterOrientation::Landscape);
    const PrintCall* clubNom = texte(p, "JUDO CLUB CHERBOURG");
    ASSERT_TRUE(clubNom);
    EXPECT_DOUBLE_EQ(clubNom->x, 400);
    EXPECT_DOUBLE_EQ(clubNom->y, 100);
    EXPECT_TRUE(clubNom->font.bold);
    const PrintCall* designation = texte(p, "JUDO ENFANTS");
    ASSERT_TRUE(designation);
    EXPECT_DOUBLE_EQ(designation->y, 200);
    const PrintCall* ceint = texte(p, "Ceint.");
    ASSERT_TRUE(ceint);
    EXPECT_TRUE(ceint->font.italic);
    // Nom is centred in the first cell, 270 wide. The belt heading is centred in a 135-wide cell
    // that comes after four cells of 270.
    EXPECT_NEAR((ceint->x + ceint->x2) / 2, FeuilleCours::Gauche + 4 * 270 + 135 / 2.0, 1);
    const PrintCall* nom = texte(p, "Nom");
    ASSERT_TRUE(nom);
    EXPECT_NEAR((nom->x + nom->x2) / 2, FeuilleCours::Gauche + 135, 1);
    // Head row and three members: 4 + 1 + 19 boxes each.
    const auto boites = p.callsOfKind(PrintCallKind::Line);
    int boxes = 0;
    for (const PrintCall& b : boites)
        boxes += b.mode == BoxMode::Box;
    // Four rows of 24 boxes give 96.
    EXPECT_EQ(boxes, 4 * 24);
    EXPECT_EQ(FeuilleCours::CellulesGrille, 19);
    EXPECT_EQ(FeuilleCours::LignesParPage, 12);
    // Members by name: ALI, MAX, ZOE.
    const PrintCall* ali = texte(p, "ALI");
    const PrintCall* zoe = texte(p, "ZOE");
    ASSERT_TRUE(ali && zoe);
    EXPECT_LT(ali->y, zoe->y);
    // Noire 3 Dan prints as N3, Blanche-Jaune as B-J, and the unknown "Ceinture ?" as ---.
    EXPECT_TRUE(texte(p, "N3"));
    EXPECT_TRUE(texte(p, "B-J"));
    EXPECT_TRUE(texte(p, "---"));
    EXPECT_TRUE(texte(p, "Feuille de cours éditée avec VAKO.EXE par JUDO CLUB CHERBOURG le 12/12/2026"));
    // This is the 1 May birth date that membre() gives ALI and MAX.
    EXPECT_TRUE(texte(p, "01/05/2013"));
}

TEST(FeuilleCours, BeltAbbreviations)
{
    // Each colour maps to its initial, two-colour belts join their initials with a dash, black
    // belts take N and the dan digit, and anything else, empty included, gives ---.
    const std::pair<const char*, const char*> cas[] = {
        {"Blanche", "Bl"}, {"Blanche-Jaune", "B-J"}, {"Jaune", "J"},   {"Jaune-Orange", "J-O"},
        {"Orange", "O"},   {"Orange-Verte", "O-V"},  {"Verte", "V"},   {"Verte-Bleue", "V-B"},
        {"Bleue", "B"},    {"Marron", "M"},          {"Noire 1 Dan", "N1"}, {"Noire 7 Dan", "N7"},
        {"Inconnue", "---"}, {"", "---"}};
    for (const auto& [ceinture, court] : cas)
        EXPECT_EQ(FeuilleCours::abreviationCeinture(QString::fromUtf8(ceinture)), QString::fromUtf8(court)) << ceinture;
}

TEST_F(FeuilleTest, ACourseWithoutMembersPrintsNothing)
{
    cours(0);
    EXPECT_FALSE(imprime());
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Aucun judoka dans ce cours"});
    EXPECT_TRUE(ts.dialogs.printers().isEmpty());
}

TEST_F(FeuilleTest, NoCourseChosenIsRefused)
{
    auto g = gestion();
    // A null course is refused with a message before anything is printed.
    EXPECT_FALSE(g.imprime(nullptr));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Il n'y a pas de cours de selectionné"});
}

TEST_F(FeuilleTest, TheSheetGoesToAPdfFile)
{
    cours(13);
    QTemporaryDir dir;
    const QString path = dir.filePath("cours.pdf");
    ts.dialogs << Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ASSERT_TRUE(imprime());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Pages are counted by /Type /Page followed by whitespace, so /Type /Pages does not count.
    // Thirteen members need two pages.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

TEST_F(FeuilleTest, APrinterErrorAbandonsTheDocumentAndSaysSo)
{
    cours(3);
    QTemporaryDir dir;
    // Writing into a folder that does not exist makes the printer fail. The sheet is then
    // abandoned with the general error message, and no file is left behind.
    const QString path = dir.filePath("absent/cours.pdf"); // a folder that does not exist
    ts.dialogs << Answer::printerSetUp([path] { return std::make_shared<PdfPrinter>(path); });
    ASSERT_TRUE(ts.dialogs.setUpPrinter());
    ts.dialogs.expectCritical();
    EXPECT_FALSE(imprime());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Une erreur s'est produite. Essayez de nouveau");
    EXPECT_FALSE(QFile::exists(path));
}

// Long surnames stay in their cells, and the table with its attendance
// grid stays on the paper.
TEST_F(FeuilleTest, LongNamesStayInTheirCellsAndTheGridOnThePage)
{
    cours(0);
    membre(LongSurname, 2014, 1);
    membre(CompoundSurname, 2013, 1, QString(), QStringLiteral("Noire 3 Dan"));
    membre("LI", 2013, 1);
    ASSERT_TRUE(imprime());
    const RecordingPrinter& p = imprimante();
    // The list of layout faults must be empty. On failure the printer's dump of every call is
    // shown.
    EXPECT_EQ(layoutFaults(p), QStringList()) << p.dump().toStdString();
    // The short name is printed as it is, the long ones fitted to their cell.
    EXPECT_TRUE(texte(p, "LI"));
    for (const PrintCall& c : p.callsOfKind(PrintCallKind::Text)) {
        // Each text starting with WMWM or DE LA must fit the cell's width less a margin on each
        // side, with 0.01 of slack for rounding.
        if (c.text.startsWith("WMWM") || c.text.startsWith("DE LA")) {
            EXPECT_LE(c.x2 - c.x, FeuilleCours::Cellule - 2 * FeuilleCours::MargeCellule + 0.01) << c.text.toStdString();
        }
    }
}
