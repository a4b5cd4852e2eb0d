// The batch printout window Form35, driven headless.
#include "../ReportsFixture.h"
#include "support/gui/Driving.h"

#include "club/reports/gui/Form35.h"
#include "platform/print/RecordingPrinter.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

void doubleClickLine(QListWidget* list, int row)
{
    // visualItemRect gives the row's rectangle in viewport coordinates, so its centre can go
    // straight to mouse events sent to the viewport, where a list view takes its mouse input.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    // A single click first makes the row current, as a user's first press would, before the double
    // click that moves it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Three members are added out of name order, born in 2011, 2010 and 2010, so the tests can see the
// sorting by name and a search by year that keeps two of them.
struct Form35Test : ReportsTest {
    void SetUp() override
    {
        ReportsTest::SetUp();
        membre("CCC", "trois", "L3", QDate(2011, 2, 2));
        membre("AAA", "un", "L1", QDate(2010, 1, 1));
        membre("BBB", "deux", "L2", QDate(2010, 5, 5));
        // The window reads the club database through the fixture's opener and gets the club
        // identity; showActive makes it shown and active so clicks and focus behave as on screen.
        w = std::make_unique<Form35>(ts, ouvre(), club);
        showActive(*w);
    }
    // The window is destroyed before the fixture's own teardown runs.
    void TearDown() override { w.reset(); }

    std::unique_ptr<Form35> w;
};

} // namespace

TEST_F(Form35Test, OpensWithEveryMember)
{
    EXPECT_EQ(w->windowTitle(), "Impression de la liste des judokas du club");
    EXPECT_EQ(w->Frame1->title(), "Liste des judokas");
    EXPECT_EQ(w->Frame2->title(), "Liste des judokas à imprimer");
    EXPECT_EQ(w->txtAnnee->maxLength(), 4);
    // Each line reads "NAME firstname, licence", sorted by name whatever the order of creation.
    EXPECT_EQ(lines(w->List1), (QStringList{"AAA un, L1", "BBB deux, L2", "CCC trois, L3"}));
    EXPECT_EQ(w->List2->count(), 0);
}

TEST_F(Form35Test, SearchByYearTitlesTheFrame)
{
    // Each case gives the typed year, the lines expected in the member list and the frame title,
    // whose number counts those lines.
    const struct {
        const char* annee;
        QStringList lignes;
        const char* titre;
    } cas[] = {
        {"2010", {"AAA un, L1", "BBB deux, L2"}, "Liste des Judokas (2)"},
        {"1990", {}, "Liste des Judokas (0)"},
        {"20x", {}, "Liste des Judokas (0)"},
        {"", {"AAA un, L1", "BBB deux, L2", "CCC trois, L3"}, "Liste des Judokas (3)"},
    };
    // The box is cleared before each case so the years never add up; "20x" finds nobody rather
    // than failing, and an empty year lists every member.
    for (const auto& c : cas) {
        w->txtAnnee->clear();
        type(w->txtAnnee, c.annee);
        w->cmdRechercher->click();
        EXPECT_EQ(lines(w->List1), c.lignes) << c.annee;
        EXPECT_EQ(w->Frame1->title(), c.titre) << c.annee;
    }
}

TEST_F(Form35Test, DoubleClicksMoveMembersAcrossOnce)
{
    // Row 1 is BBB; the double click moves it from the member list to the print list.
    doubleClickLine(w->List1, 1);
    EXPECT_EQ(lines(w->List1), (QStringList{"AAA un, L1", "CCC trois, L3"}));
    EXPECT_EQ(lines(w->List2), QStringList{"BBB deux, L2"});
    // After a new search the chosen member shows again; choosing him again
    // only takes him out of the member list.
    w->cmdRechercher->click();
    // The search brought BBB back at row 1; this second double click removes him from the member
    // list again but does not add a second BBB to the print list.
    doubleClickLine(w->List1, 1);
    EXPECT_EQ(lines(w->List2), QStringList{"BBB deux, L2"});
    EXPECT_EQ(lines(w->List1), (QStringList{"AAA un, L1", "CCC trois, L3"}));
    // A double click in the print list sends the member back to the end of the member list, not to
    // his place by name.
    doubleClickLine(w->List2, 0);
    EXPECT_EQ(lines(w->List1), (QStringList{"AAA un, L1", "CCC trois, L3", "BBB deux, L2"}));
    EXPECT_EQ(w->List2->count(), 0);
}

TEST_F(Form35Test, AddAllThenPrintEachMemberOnHisOwnPage)
{
    // CCC, at row 2, is chosen first so he heads the print list.
    doubleClickLine(w->List1, 2);
    w->cmdRechercher->click();
    // The search shows all three again, CCC included; "add all" appends AAA and BBB after CCC
    // without a second CCC, and leaves the member list empty but still shown.
    w->cmdAjouterTous->click();
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_TRUE(w->List1->isVisible());
    EXPECT_EQ(lines(w->List2), (QStringList{"CCC trois, L3", "AAA un, L1", "BBB deux, L2"}));

    // The print asks a question answered here with no; printing still goes ahead, as the single
    // ended printer shows.
    ts.dialogs << Answer::no();
    w->cmdImprimer->click();
    ASSERT_EQ(ts.dialogs.printers().size(), 1);
    auto p = std::dynamic_pointer_cast<RecordingPrinter>(ts.dialogs.printers().first());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->ended());
    // One page per chosen member: three members, three pages, numbered from 1.
    ASSERT_EQ(p->pageCount(), 3);
    // The order of the sheets is the members' order, not the order chosen.
    EXPECT_TRUE(p->texts(1).contains("AAA"));
    EXPECT_TRUE(p->texts(3).contains("CCC"));
}

TEST_F(Form35Test, PrintWithNobodyChosenSendsNothing)
{
    // Even with a yes queued, an empty print list asks for no printer at all and the window stays
    // open.
    ts.dialogs << Answer::yes();
    w->cmdImprimer->click();
    EXPECT_TRUE(ts.dialogs.printers().isEmpty());
    EXPECT_TRUE(w->isVisible());
    // "Fin" hides the window.
    w->cmdFin->click();
    EXPECT_FALSE(w->isVisible());
}
