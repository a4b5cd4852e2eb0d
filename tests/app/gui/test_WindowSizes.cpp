// Every window of the program opens at a usable size: at least its size
// hint (never under its minimum size hint) as far as a 1280 x 800 screen
// allows, and inside that screen; the child windows of the competition
// window inside the competition window. Each window is built as the program
// builds it and shown the way the program shows it: top-level windows on
// their own, competition screens as child windows.
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/gui/ConfimSuppression.h"
#include "app/gui/Form1.h"
#include "app/gui/Form107.h"
#include "app/gui/Form13.h"
#include "app/gui/Form4.h"
#include "app/gui/InfosSysteme.h"
#include "app/gui/MDIForm1.h"
#include "app/gui/frmAbout.h"
#include "app/gui/inputpwd.h"
#include "club/backup/gui/Form25.h"
#include "club/backup/gui/Form30.h"
#include "club/backup/gui/Form93.h"
#include "club/courses/gui/Form106.h"
#include "club/courses/gui/Form26.h"
#include "club/db/CategoriesAge.h"
#include "club/db/gui/Form46.h"
#include "club/db/gui/frmLogin.h"
#include "club/db/gui/frmLogin2.h"
#include "club/meets/gui/Form41.h"
#include "club/meets/gui/Form42.h"
#include "club/meets/gui/Form43.h"
#include "club/members/gui/Form28.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/Form5.h"
#include "club/members/gui/Form87.h"
#include "club/members/gui/Form88.h"
#include "club/reports/gui/Form35.h"
#include "club/reports/gui/Form90.h"
#include "club/reports/gui/Form91.h"
#include "club/reports/gui/Form92.h"
#include "competition/db/gui/Form100.h"
#include "competition/db/gui/Form101.h"
#include "competition/db/gui/Form102.h"
#include "competition/db/gui/Form2.h"
#include "competition/db/gui/Form94.h"
#include "competition/db/gui/Form95.h"
#include "competition/db/gui/Form96.h"
#include "competition/db/gui/Form97.h"
#include "competition/db/gui/Form98.h"
#include "competition/db/gui/Form99.h"
#include "competition/db/gui/frmLogin1.h"
#include "competition/entries/gui/Form108.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Form27.h"
#include "competition/entries/gui/Form33.h"
#include "competition/entries/gui/Form34.h"
#include "competition/entries/gui/Form39.h"
#include "competition/entries/gui/Form65.h"
#include "competition/entries/gui/Importer_Judokas.h"
#include "competition/pools/gui/Form103.h"
#include "competition/pools/gui/Form104.h"
#include "competition/pools/gui/Form105.h"
#include "competition/pools/gui/Form19.h"
#include "competition/pools/gui/Form24.h"
#include "competition/pools/gui/tstimpr.h"
#include "competition/scoring/gui/Form22.h"
#include "competition/scoring/gui/Form23.h"
#include "platform/gui/WindowSize.h"
#include "support/ClubFixture.h"
#include "support/CompetitionFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// The screen room given to the windows: 1280 x 800 at the origin.
const QRect Screen(0, 0, 1280, 800);

// Sets up a club database with age groups and a competition window with a new open competition, so
// that both club windows and competition dialogs can be built.
struct Windows : ::testing::Test {
    TestServices ts;
    ClubIdentity club;
    std::unique_ptr<MDIForm1> mdi;

    void SetUp() override
    {
        // The room is set before any window is shown. TearDown resets it to an empty QRect so that
        // other tests are not limited by it.
        setScreenRoom(Screen);
        installWindowSizes();
        createClubDatabase();
        ASSERT_TRUE(CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2020)));
        // A long club name, passed to the windows that take the club identity.
        club.Nom_Club = QStringLiteral("JUDO CLUB DE CHERBOURG-EN-COTENTIN");
        mdi = std::make_unique<MDIForm1>(ts);
        mdi->show();
        QDir().mkpath(ProgramFolders::program());
        openNewCompetition(mdi->Classe6, ts.dialogs);
        ASSERT_TRUE(mdi->Classe6.isOpen());
        ts.dialogs.clear();
    }
    void TearDown() override
    {
        // The pool view and every child window are closed before the competition window is
        // destroyed, and the screen room is reset last.
        if (mdi->vuePoules())
            mdi->vuePoules()->close();
        mdi->mdiArea->closeAllSubWindows();
        mdi.reset();
        setScreenRoom(QRect());
    }

    // Each window gets a callable that opens the club database when it is called, rather than an
    // open database.
    static OuvreBaseClub ouvre()
    {
        return [] { return openClubDatabase(); };
    }
};

// The size a window must have at least: its hints, as far as the room allows.
QSize wanted(const QWidget& w, const QSize& room)
{
    // If the size hint is invalid, the minimum size hint is used instead.
    const QSize hint = w.sizeHint().isValid() ? w.sizeHint() : w.minimumSizeHint();
    // The hint is raised to the minimum, then capped by the room. For example, hint 900 x 600 with
    // minimum 400 x 300 gives 900 x 600, while hint 1500 x 900 gives 1280 x 800.
    return hint.expandedTo(w.minimumSizeHint()).boundedTo(room);
}

// Run on a real display (-platform xcb, with a window manager) and with
// VAKO_SCREENSHOTS naming a folder, each window is also photographed there
// as it shows on the screen, for a person to look at.
void photograph(const std::string& name)
{
    const QString folder = qEnvironmentVariable("VAKO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(400);   // the window manager frames and draws it
    // grabWindow(0) grabs the whole screen, so the picture also shows the frame and where the
    // window sits.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}

void expectUsable(const QWidget& w, const QRect& room, const std::string& name)
{
    photograph(name);
    const QSize least = wanted(w, room.size());
    EXPECT_GE(w.width(), least.width()) << name << ": " << w.width() << "x" << w.height() << ", hint "
                                        << w.sizeHint().width() << "x" << w.sizeHint().height();
    EXPECT_GE(w.height(), least.height()) << name << ": " << w.width() << "x" << w.height() << ", hint "
                                          << w.sizeHint().width() << "x" << w.sizeHint().height();
    // geometry() excludes the window frame, so only the client area must lie inside the room.
    const QRect at = w.geometry();
    EXPECT_TRUE(room.contains(at)) << name << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
                                   << at.height();
}

// A top-level window, built and shown on its own.
struct TopLevel {
    const char* name;
    // Builds a new window for each test run. The entry does not own it.
    std::function<QWidget*(Windows&)> build;
};

// A screen of the competition window, shown as its child window.
struct Child {
    // The same fields as TopLevel, as a separate type so that the two lists cannot be mixed.
    const char* name;
    std::function<QWidget*(Windows&)> build;
};

} // namespace

TEST_F(Windows, EveryTopLevelWindowOpensAtItsSizeInsideTheScreen)
{
    // The competition dialogs get the competition window as their parent but must still be
    // top-level windows, as isWindow checks.
    const QList<TopLevel> windows{
        {"Form1", [](Windows& t) { return new Form1(t.ts); }},
        {"Form4", [](Windows& t) { return new Form4(t.ts); }},
        {"Form13", [](Windows&) { return new Form13; }},
        {"Form107", [](Windows&) { return new Form107(QStringLiteral("Vérification de la structure")); }},
        {"ConfimSuppression", [](Windows&) { return new ConfimSuppression; }},
        {"InfosSysteme", [](Windows&) { return new InfosSysteme; }},
        {"frmAbout", [](Windows& t) { return new frmAbout(t.club); }},
        {"inputpwd", [](Windows& t) { return new inputpwd(t.ts.dialogs); }},
        {"frmLogin", [](Windows&) { return new frmLogin; }},
        {"frmLogin2", [](Windows& t) { return new frmLogin2(t.ts.dialogs); }},
        {"Form46", [](Windows& t) { return new Form46(t.ts.dialogs); }},
        {"Form25", [](Windows& t) { return new Form25(t.ts); }},
        {"Form30", [](Windows& t) { return new Form30(t.ts); }},
        {"Form93", [](Windows& t) { return new Form93(t.ts, ParametresPerso{}); }},
        {"Form26", [](Windows& t) { return new Form26(t.ts, ouvre(), t.club); }},
        {"Form106", [](Windows& t) { return new Form106(t.ts, ouvre()); }},
        {"Form41", [](Windows& t) { return new Form41(t.ts, ouvre(), t.club); }},
        {"Form43", [](Windows& t) { return new Form43(t.ts, ouvre(), t.club); }},
        {"Form28", [](Windows& t) { return new Form28(t.ts, ouvre()); }},
        {"Form29", [](Windows& t) { return new Form29(t.ts, ouvre(), t.club); }},
        {"Form5", [](Windows& t) { return new Form5(t.ts, ouvre(), t.club); }},
        {"Form87", [](Windows& t) { return new Form87(t.ts, ouvre(), t.club); }},
        {"Form88", [](Windows& t) { return new Form88(t.ts, ouvre()); }},
        {"Form35", [](Windows& t) { return new Form35(t.ts, ouvre(), t.club); }},
        {"Form90", [](Windows& t) { return new Form90(t.ts, ouvre()); }},
        {"Form91", [](Windows& t) { return new Form91(t.ts, ouvre()); }},
        {"Form92", [](Windows& t) { return new Form92(t.ts, ouvre(), t.club); }},
        // The competition window's dialogs, over it.
        {"frmLogin1", [](Windows& t) { return new frmLogin1(t.ts.dialogs, t.mdi.get()); }},
        {"Form98", [](Windows& t) { return new Form98(t.mdi->Classe6, t.mdi.get()); }},
        {"Form99", [](Windows& t) { return new Form99(t.mdi->Classe6, t.mdi.get()); }},
        {"Form100", [](Windows& t) { return new Form100(t.mdi->Classe6, t.mdi.get()); }},
        {"Form101", [](Windows& t) { return new Form101(t.mdi->Classe6, t.mdi.get()); }},
        {"Form102", [](Windows& t) { return new Form102(t.mdi->Classe6, false, 1, [] {}, t.mdi.get()); }},
        {"Form94", [](Windows& t) { return new Form94(t.mdi->Classe6, t.mdi.get()); }},
        {"Form95", [](Windows& t) { return new Form95(t.mdi->Classe6, 1, t.mdi.get()); }},
        {"Form96", [](Windows& t) { return new Form96(t.mdi->Classe6, 1, t.mdi.get()); }},
        {"Form97", [](Windows& t) { return new Form97(t.mdi->Classe6, 1, t.mdi.get()); }},
        {"Form103", [](Windows& t) { return new Form103(t.mdi.get()); }},
        {"Form104", [](Windows& t) { return new Form104(t.mdi->Classe6, t.mdi.get()); }},
        {"Form105", [](Windows& t) { return new Form105(QStringLiteral("Benjamins -30 kg"), 9, t.mdi.get()); }},
        {"Form22", [](Windows& t) { return new Form22(t.ts.dialogs, t.mdi.get()); }},
        {"Form33", [](Windows& t) { return new Form33(t.mdi->Classe6, t.mdi.get()); }},
    };
    for (const TopLevel& entry : windows) {
        QPointer<QWidget> w = entry.build(*this);
        // Deleted when closed, and the QPointer turns null if a window closes itself while it is
        // being shown.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Shown without blocking the test: the size does not depend on it.
        w->setWindowModality(Qt::NonModal);
        w->show();
        QCoreApplication::processEvents();
        // A window that closed itself during show is skipped rather than measured.
        if (w) {
            ASSERT_TRUE(w->isWindow()) << entry.name;
            expectUsable(*w, Screen, entry.name);
            w->close();
        }
        // Lets the close take effect before the next window is built.
        QCoreApplication::processEvents();
    }
    // Form42 is opened from the meet window only.
    auto invitations = std::make_unique<Form41>(ts, ouvre(), club);
    invitations->show();
    // Form42 is given the open meet window. It is declared after invitations, so it is destroyed
    // first.
    Form42 liste(ts, ouvre(), *invitations);
    liste.show();
    expectUsable(liste, Screen, "Form42");
}

TEST_F(Windows, EveryCompetitionScreenOpensAtItsSizeInsideTheCompetitionWindow)
{
    MDIForm1& m = *mdi;
    const QList<Child> screens{
        {"Form15", [](Windows& t) { return new Form15(t.mdi->Classe6); }},
        {"Importer_Judokas", [](Windows& t) { return new Importer_Judokas(t.mdi->Classe6); }},
        {"Form16", [](Windows& t) { return new Form16(t.mdi->Classe6); }},
        {"Form17", [](Windows& t) { return new Form17(t.mdi->Classe6); }},
        {"Form65", [](Windows& t) { return new Form65(t.mdi->Classe6); }},
        {"Form27", [](Windows& t) { return new Form27(t.mdi->Classe6); }},
        {"Form34", [](Windows& t) { return new Form34(t.mdi->Classe6); }},
        {"Form39", [](Windows& t) { return new Form39(t.mdi->Classe6); }},
        {"Form108", [](Windows& t) { return new Form108(t.mdi->Classe6); }},
        {"Form19",
         [](Windows& t) { return new Form19(t.mdi->Classe6, t.mdi->Session.Poules, t.mdi->Session.Poules_Form); }},
        {"Form24",
         [](Windows& t) { return new Form24(t.mdi->Classe6, t.mdi->Session.Poules, t.mdi->Session.Poules_Form); }},
        {"Form2", [](Windows& t) { return new Form2(t.mdi->Classe6); }},
        {"Form23", [](Windows& t) { return new Form23(t.mdi->Classe6); }},
    };
    for (const Child& entry : screens) {
        QPointer<QMdiSubWindow> sub = m.showChild(entry.build(*this));
        QCoreApplication::processEvents();
        ASSERT_TRUE(sub) << entry.name;
        // The room is the viewport rectangle of the MDI area, which is the coordinate system of
        // the subwindow geometry.
        expectUsable(*sub, m.mdiArea->viewport()->rect(), entry.name);
        sub->close();
        QCoreApplication::processEvents();
    }
    // The competition window itself, and its pool view.
    expectUsable(m, Screen, "MDIForm1");
    if (tstimpr* vue = m.vuePoules()) {
        vue->show();
        // The pool view may be missing. If it is a window of its own it is checked against the
        // screen, otherwise against the MDI area.
        expectUsable(*vue, vue->isWindow() ? Screen : m.mdiArea->viewport()->rect(), "tstimpr");
    }
}

// A window that asks for less than its controls need, placed off the
// screen, is grown to its size hint and put back inside the screen.
TEST_F(Windows, ASmallWindowOffTheScreenIsGrownAndPutBack)
{
    auto fenetre = std::make_unique<Form28>(ts, ouvre());
    fenetre->resize(200, 100);
    // At 1200, -40 a 200-pixel width reaches 1400, beyond the 1280 edge, and the top is above the
    // screen, so showing it must move it back inside.
    fenetre->move(1200, -40);
    fenetre->show();
    expectUsable(*fenetre, Screen, "Form28 placed off the screen");
    // A width over 200 shows the window was grown, not only moved.
    EXPECT_GT(fenetre->width(), 200);
}

// The member record and the meet window open with their form hidden; when
// "Nouveau" shows it, the window grows to show it whole.
TEST_F(Windows, AWindowGrowsWhenItsFormAppears)
{
    auto fiches = std::make_unique<Form29>(ts, ouvre(), club);
    fiches->show();
    fiches->mnuNouveau->trigger();
    // Lets the form that Nouveau revealed resize the window before it is measured.
    QCoreApplication::processEvents();
    expectUsable(*fiches, Screen, "Form29 after Nouveau");

    auto rencontres = std::make_unique<Form41>(ts, ouvre(), club);
    rencontres->show();
    rencontres->mnuNouvelle->trigger();
    QCoreApplication::processEvents();
    expectUsable(*rencontres, Screen, "Form41 after Nouvelle");
}
