// The club score windows driven headless: Form23 opened from "&Clubs" ›
// "&Scores", its printout, and the points by rank in Form22.
#include "../../entries/ListsFixture.h"

#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"
#include "competition/scoring/gui/Form22.h"
#include "competition/scoring/gui/Form23.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

struct ScoreWindows : ListsTest {
    void SetUp() override
    {
        ListsTest::SetUp();
        // Rank points 4, 3, 2, 1, 0, 0 and 1 for taking part. Club 1: 5 + 3 + 1 (judoka 3 has no
        // rank) = 9. Club 2: judoka 4 ranked 2 gives 1 + 3 = 4.
        Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 1);
        judoka(1, QStringLiteral("A"), QStringLiteral("Jean"), 1, 30, true);
        judoka(2, QStringLiteral("B"), QStringLiteral("Jean"), 1, 30, true);
        judoka(3, QStringLiteral("C"), QStringLiteral("Jean"), 1, 30, true);
        judoka(4, QStringLiteral("D"), QStringLiteral("Jean"), 2, 30, true);
        tableau(1, 1, false, 1);
        poule(1, 1, 4);
        membre(1, 1, 1, 1);
        membre(2, 1, 2, 3);
        membre(3, 1, 3);
        membre(4, 1, 4, 2);
    }
};

// The stored points read back presence first, then ranks 1 to 6: the values SetUp defines.
std::array<qint16, 7> parDefaut() { return {1, 4, 3, 2, 1, 0, 0}; }

} // namespace

TEST_F(ScoreWindows, Form23ListsPrintsAndDefinesPoints)
{
    // Answers the modal Form22 that cmdDefinir opens, so the test is not blocked.
    ModalWatchdog watchdog;
    Form23 w(c6);
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Points des clubs"));
    EXPECT_EQ(lines(w.lstClubs), (QStringList{"1e : Judo Club Vannes avec 9 Point(s)", "2e : Dojo Cherbourg avec 4 Point(s)"}));
    // Each item carries its club id in Qt::UserRole.
    EXPECT_EQ(w.lstClubs->item(1)->data(Qt::UserRole).toInt(), 2);

    // New points: the list stays as it was until printed.
    watchdog.expect(ModalWatchdog::onDialog<Form22>([](Form22* d) {
        d->txtPresence->setText(QStringLiteral("10"));
        d->cmdOK->click();
    }));
    w.cmdDefinir->click();
    // Index 0 of the stored points is the presence value.
    EXPECT_EQ(Class10::Output_Pts_Fct_Class()[0], 10);
    EXPECT_EQ(lines(w.lstClubs).first(), QStringLiteral("1e : Judo Club Vannes avec 9 Point(s)"));

    auto p = imprimante();
    // Printing recomputes with presence 10: club 1 gets 14 + 12 + 10 = 36, club 2 gets 13.
    w.cmdImprimer->click();
    EXPECT_EQ(lines(w.lstClubs), (QStringList{"1e : Judo Club Vannes avec 36 Point(s)", "2e : Dojo Cherbourg avec 13 Point(s)"}));
    ASSERT_TRUE(p->ended());
    EXPECT_NE(p->findText(QStringLiteral("Scores des clubs")), nullptr);
    EXPECT_NE(p->findText(QStringLiteral("avec 36 point(s)")), nullptr);
}

// The longest club names are shown whole in the window of the competition
// window.
TEST(ScoreMenu, LinesAreShownWhole)
{
    TestServices ts;
    QDir().mkpath(ProgramFolders::program());
    MDIForm1 mdi(ts.services);
    mdi.resize(1000, 700);
    mdi.show();
    openTemplateCompetition(mdi.Classe6, ts.dialogs);
    // 30 characters, the longest a club name can be.
    mdi.Classe6.db().execute(QStringLiteral("UPDATE Clubs SET C_Nom = 'JUDO CLUB INTERCOMMUNAL MAWWW'"));
    mdi.mnuClubsScores->trigger();
    Form23* w = nullptr;
    for (QMdiSubWindow* sub : mdi.mdiArea->subWindowList())
        if (auto* f = qobject_cast<Form23*>(sub->widget()))
            w = f;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_GT(w->lstClubs->count(), 0);
    for (int i = 0; i < w->lstClubs->count(); ++i) {
        const QListWidgetItem* item = w->lstClubs->item(i);
        SCOPED_TRACE(item->text().toStdString());
        // Each line's left edge plus its text width must fit in the list's viewport.
        EXPECT_LE(w->lstClubs->visualItemRect(item).left() + w->lstClubs->fontMetrics().horizontalAdvance(item->text()),
                  w->lstClubs->viewport()->width());
    }
    mdi.Fermer_Fin_Programme();
}

TEST_F(ScoreWindows, Form22RefusesWhatIsNotAWholeNumber)
{
    for (const char* mauvais : {"-1", "1,5", " 3", "", "99999"}) {
        SCOPED_TRACE(mauvais);
        ts.dialogs.clear();
        Form22 d(ts.dialogs);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Points en fct du classement"));
        // Every new Form22 starts from the stored points, so each loop's refusal must have left
        // them unchanged.
        EXPECT_EQ(d.txtRang[0]->text(), QStringLiteral("4"));
        EXPECT_EQ(d.txtPresence->text(), QStringLiteral("1"));
        d.txtRang[2]->setText(QString::fromUtf8(mauvais));
        // A valid change in another box shows that a single bad box refuses them all, the valid 7
        // included.
        d.txtRang[0]->setText(QStringLiteral("7"));
        d.OK_Click();
        EXPECT_EQ(ts.dialogs.messages(), QStringList{"Une ou des valeurs ne sont pas valides (entiers positifs seulement)"});
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Class10::Output_Pts_Fct_Class(), parDefaut());
    }
    Form22 d(ts.dialogs);
    for (int i = 0; i < 6; ++i)
        d.txtRang[i]->setText(QString::number(10 - i));
    d.txtPresence->setText(QStringLiteral("0"));
    ts.dialogs.clear();
    d.OK_Click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Six ranks of 10 down to 5 with presence 0 are accepted and read back presence first.
    EXPECT_EQ(Class10::Output_Pts_Fct_Class(), (std::array<qint16, 7>{0, 10, 9, 8, 7, 6, 5}));
}

TEST(ScoreMenu, OpensTheScoresOnce)
{
    TestServices ts;
    QDir().mkpath(ProgramFolders::program());
    MDIForm1 mdi(ts.services);
    openTemplateCompetition(mdi.Classe6, ts.dialogs);
    mdi.mnuClubsScores->trigger();
    // The second trigger opens no second Form23.
    mdi.mnuClubsScores->trigger();
    int n = 0;
    for (QMdiSubWindow* sub : mdi.mdiArea->subWindowList())
        n += qobject_cast<Form23*>(sub->widget()) ? 1 : 0;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(mdi.Classe6.Nb_Clubs, 2);
    mdi.Fermer_Fin_Programme();
}
