// The pool view window "Visualisation Tableaux" driven as a user would: the
// pool drawn on screen, the rank boxes typed and saved, refused ranks, a
// locked file while saving, closing on focus loss and with the competition.
#include "app/ProgramFolders.h"
#include "app/gui/MDIForm1.h"
#include "competition/pools/Class9.h"
#include "competition/pools/gui/tstimpr.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"
#include "support/gui/Driving.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace vako::test {
namespace {

using gui::tstimpr;

// Builds the refusal text for a 1-based line; messages are compared verbatim, so the wording and
// punctuation must match what the view shows.
QString invalide(int ligne)
{
    return QStringLiteral("Un ou plusieurs classements ne sont pas valides : ligne %1.").arg(ligne);
}

// Real MDI window over a newly created competition file holding one category, one weight category,
// one club, six judokas and one table; each test adds its own pools to that table.
class VueEcran : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(ProgramFolders::program());
        // openNewCompetition answers the creation dialogs through ts.dialogs and returns the file
        // path, kept so tests can reopen the file or open it from a second connection.
        chemin = openNewCompetition(mdi.Classe6, ts.dialogs);
        ASSERT_TRUE(mdi.Classe6.isOpen());
        // This category row and the weight category row after it are the ones every judoka below
        // points to through J_cata = 1.
        db().execute(QStringLiteral("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
                                    "VALUES (1, 'Benjamins', 'Benjamins', 'Benjamines', -1, -1)"));
        db().execute(QStringLiteral("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) "
                                    "VALUES (1, '34', 1, 0, -1)"));
        // Club 1 is the club of every judoka inserted below (J_club = 1).
        db().execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                    "C_Num_licence, C_Pts, C_Present) VALUES (1, 'JUDO CLUB DE LA VALLEE', 'JCV', "
                                    "' ', -1, -1, 'INCONNUE', 0, -1)"));
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEFEBVRE", "MOREAU", "GARNIER"};
        for (int j = 1; j <= noms.size(); ++j)
            db().execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, "
                                        "J_club, J_sexe, J_cata, J_catp, J_present) "
                                        "VALUES (?, ?, 'Jean', 3, 30, '#INCONNUE#', 1, 0, 1, -1, -1)"),
                         {j, noms[j - 1]});
        // Table 1 must exist before poule() adds pools to it; clearing the dialogs afterwards
        // keeps setup messages out of each test's checks.
        ASSERT_TRUE(mdi.Classe6.Enregistre_Tableau(1, false, 1));
        ts.dialogs.clear();
    }
    // Ranks a test left typed are dropped without the question.
    void TearDown() override
    {
        // Typed ranks are dropped first; otherwise the close below would ask about unsaved ranks
        // with no scripted answer queued.
        poulesForm().Oublie_Saisie();
        vue()->close();
    }

    dao::Database& db() { return mdi.Classe6.db(); }
    // The view is fetched through mdi on every use, and the same window is reused across
    // Visualise_Poule calls.
    tstimpr* vue() { return mdi.vuePoules(); }
    Class9& poulesForm() { return *mdi.Session.Poules_Form; }

    // A pool of the first n judokas; their membership rows are 1..n.
    int poule(int n)
    {
        const int id = mdi.Classe6.ID_Nouveau_STableau(false);
        EXPECT_TRUE(mdi.Classe6.Enregistre_STableau(1, 6));
        for (int j = 1; j <= n; ++j)
            EXPECT_TRUE(mdi.Classe6.Enregistre_Judoka_ds_STableau(id, j, j));
        return id;
    }
    QStringList rangs(int n)
    {
        QStringList out;
        for (int id = 1; id <= n; ++id)
            out << mdi.Classe6.Cherche_Judokas_ds_STab_ID(id).value(4);
        return out;
    }
    QStringList boites()
    {
        QStringList out;
        for (const QLineEdit* b : vue()->Text1)
            out << b->text();
        return out;
    }
    void saisit(const QStringList& textes)
    {
        for (int i = 0; i < textes.size(); ++i) {
            QLineEdit* b = vue()->Text1.at(i);
            // Selecting and deleting before typing replaces any earlier text instead of appending
            // to it.
            b->selectAll();
            QTest::keyClick(b, Qt::Key_Delete);
            type(b, textes[i]);
        }
    }
    // A mouse click on the button runs the view's own validation and dialogs, as a user's save
    // would.
    void enregistre() { QTest::mouseClick(vue()->enregistrerClassement, Qt::LeftButton); }

    TestServices ts;
    gui::MDIForm1 mdi{ts.services};
    QString chemin;
};

TEST_F(VueEcran, WindowSizeCaptionAndPlaceNearTheBottomRightCorner)
{
    ASSERT_TRUE(vue());
    EXPECT_FALSE(vue()->isVisible());
    poulesForm().Visualise_Poule(poule(3), false);
    ASSERT_TRUE(vue()->isVisible());
    EXPECT_EQ(vue()->windowTitle(), QStringLiteral("Visualisation Tableaux"));
    const double dpi = vue()->logicalDpiX();
    // The size is set in twips and converted with the logical DPI at 1440 twips per inch; at 96
    // dpi, 10515 twips gives 701 px and 4680 gives 312 px.
    EXPECT_EQ(vue()->width(), qRound(10515 * dpi / 1440));
    EXPECT_EQ(vue()->height(), qRound(4680.0 * vue()->logicalDpiY() / 1440));
    const QRect ecran = vue()->screen()->availableGeometry();
    // A frame centre to the right of and below the screen centre puts the window in the lower
    // right quarter, and the right-edge check keeps it on the screen.
    EXPECT_GT(vue()->frameGeometry().center().x(), ecran.center().x());
    EXPECT_GT(vue()->frameGeometry().center().y(), ecran.center().y());
    EXPECT_LE(vue()->frameGeometry().right(), ecran.right());
    // The whole drawing area is the block.
    const QSizeF zone = vue()->zoneTwips();
    EXPECT_EQ(poulesForm().geometrie()->bloc(), QRectF(QPointF(0, 0), zone));
    EXPECT_TRUE(vue()->fermer->isVisible());
    // View mode (false) shows only the close button, creates no rank boxes and leaves
    // Ne_Pas_Fermer false, so focus loss may close the window.
    EXPECT_FALSE(vue()->enregistrerClassement->isVisible());
    EXPECT_TRUE(vue()->Text1.isEmpty());
    EXPECT_FALSE(vue()->Ne_Pas_Fermer);
}

TEST_F(VueEcran, PoolOfSixIsPaintedWithItsGreyCells)
{
    poulesForm().Visualise_Poule(poule(6), false);
    // Grabbing before the window is exposed would capture an unpainted area.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vue()));
    const QImage image = vue()->zone->grab().toImage();
    int gris = 0, noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey is matched exactly, but antialiased edges come in other shades, so lines and
            // text are counted by lightness below 64 instead.
            if (c == QColor(192, 192, 192))
                ++gris;
            else if (c.lightness() < 64)
                ++noirs;
        }
    // Sixty grey cells of a pool of six, and lines and texts in black.
    const auto& g = *poulesForm().geometrie();
    const double pxParTwip = vue()->logicalDpiX() / 1440.0;
    // A grey cell is one horizontal unit wide and two vertical units high in twips, scaled to
    // pixels, with 2 px taken off for its border lines.
    const double celluleGrise = (g.UM_Horz() * pxParTwip - 2) * (2 * g.UM_Vert() * pxParTwip - 2);
    // At least 80% of sixty full cells must be grey, which leaves room for rounding and for pixels
    // covered by lines.
    EXPECT_GT(gris, 60 * celluleGrise * 0.8);
    EXPECT_GT(noirs, 1000);
    EXPECT_EQ(poulesForm().dessin()->callsOfKind(PrintCallKind::Text).size(),
              1 + 3 + 15 + 3 + 6 + 6 * 5);   // label, titles, fights, results, numbers, member texts
}

TEST_F(VueEcran, RanksOneTwoAStoreTwoAndShowTheMessage)
{
    // Entry mode (true) sets Enregistre_Class and Ne_Pas_Fermer, creates one box per member line
    // and swaps the close button for the save button.
    poulesForm().Visualise_Poule(poule(3), true);
    ASSERT_TRUE(vue()->isVisible());
    EXPECT_TRUE(vue()->Enregistre_Class);
    EXPECT_TRUE(vue()->Ne_Pas_Fermer);
    EXPECT_EQ(vue()->NB_Lign, 3);
    EXPECT_FALSE(vue()->fermer->isVisible());
    EXPECT_TRUE(vue()->enregistrerClassement->isVisible());
    EXPECT_EQ(vue()->enregistrerClassement->text(), QStringLiteral("Enregistrer Classement"));
    EXPECT_EQ(vue()->enregistrerClassement->palette().color(QPalette::Button), QColor(0, 192, 0));
    ASSERT_EQ(vue()->Text1.size(), 3);
    EXPECT_EQ(boites(), (QStringList{"", "", ""}));
    // Each box covers the "Class" cell of its line.
    const double px = vue()->logicalDpiX() / 1440.0;
    for (int i = 1; i <= 3; ++i) {
        const QRectF cellule = poulesForm().geometrie()->resultat(i, PoolBlockGeometry::Class);
        const QRect boite = vue()->Text1.at(i - 1)->geometry();
        // Box geometry is in pixels and cell geometry in twips, so the cell is scaled by px; 1.5
        // px allows for rounding.
        EXPECT_NEAR(boite.center().x(), cellule.center().x() * px, 1.5);
        EXPECT_NEAR(boite.center().y(), cellule.center().y() * px, 1.5);
        EXPECT_NEAR(boite.width(), cellule.width() * px, 1.5);
    }

    saisit({"1", "2", "a"});
    enregistre();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{invalide(3)});
    EXPECT_EQ(rangs(3), (QStringList{"1", "2", ""}));
    EXPECT_TRUE(vue()->isVisible());
    EXPECT_EQ(boites(), (QStringList{"1", "2", "a"}));

    ts.dialogs.clear();
    saisit({"2", "1", "3"});
    // With all three ranks valid there is no dialog, every rank is stored and the view closes.
    enregistre();
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    EXPECT_EQ(rangs(3), (QStringList{"2", "1", "3"}));
    EXPECT_FALSE(vue()->isVisible());

    // Shown again, the boxes hold the stored ranks.
    poulesForm().Visualise_Poule(1, true);
    EXPECT_EQ(boites(), (QStringList{"2", "1", "3"}));
}

TEST_F(VueEcran, BadRanksAreRefusedAndTheWindowKeepsTheTexts)
{
    poulesForm().Visualise_Poule(poule(2), true);
    for (const QString& mauvais : {QString(), QStringLiteral(" 1"), QStringLiteral("-1"), QStringLiteral("1,5"),
                                   QStringLiteral("99999")}) {
        SCOPED_TRACE(mauvais.toStdString());
        ts.dialogs.clear();
        saisit({"2", mauvais});
        enregistre();
        EXPECT_EQ(ts.dialogs.messages(), QStringList{invalide(2)});
        EXPECT_EQ(rangs(2), (QStringList{"2", ""}));
        EXPECT_TRUE(vue()->isVisible());
        EXPECT_EQ(boites(), (QStringList{"2", mauvais}));
    }
}

// Two judokas ranked first are saved only once the tie is confirmed; a rank
// beyond the pool's size is refused naming its line, and nothing is saved.
TEST_F(VueEcran, TiesAreConfirmedAndRanksBeyondThePoolRefused)
{
    poulesForm().Visualise_Poule(poule(3), true);
    saisit({"1", "1", "3"});
    ts.dialogs << Answer::no();
    enregistre();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Deux judokas ont le rang 1 : confirmer ?"});
    EXPECT_EQ(rangs(3), (QStringList{"", "", ""}));
    EXPECT_TRUE(vue()->isVisible());

    ts.dialogs.clear();
    saisit({"1", "2", "6"});
    enregistre();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le classement de la ligne 3 doit être compris entre 1 et 3."});
    EXPECT_EQ(rangs(3), (QStringList{"", "", ""}));

    ts.dialogs.clear();
    saisit({"1", "1", "3"});
    ts.dialogs << Answer::yes();
    // The same tied entry confirmed with "Oui" stores all three ranks and closes the window.
    enregistre();
    EXPECT_EQ(rangs(3), (QStringList{"1", "1", "3"}));
    EXPECT_FALSE(vue()->isVisible());
}

// Ranks typed and not saved are not lost without a word: closing the view,
// showing another pool or closing the competition asks, and the answer
// decides (Annuler keeps the entry with its texts).
TEST_F(VueEcran, UnsavedRanksAskBeforeTheyAreLeft)
{
    const QString question = QStringLiteral("Enregistrer les classements de cette poule ?");
    const int p1 = poule(2);
    const int p2 = poule(3);

    // Closing the window: Annuler keeps it, Non drops the ranks.
    poulesForm().Visualise_Poule(p1, true);
    saisit({"2", "1"});
    ts.dialogs << Answer::cancel();
    // close() runs the view's close handling, which asks first; Annuler refuses the close.
    vue()->close();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{question});
    // Three buttons here, unlike the Yes/No of the tie question.
    EXPECT_EQ(ts.dialogs.shown().last().buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(vue()->isVisible());
    EXPECT_EQ(boites(), (QStringList{"2", "1"}));
    ts.dialogs.clear();
    ts.dialogs << Answer::no();
    vue()->close();
    EXPECT_FALSE(vue()->isVisible());
    EXPECT_EQ(rangs(2), (QStringList{"", ""}));

    // Another pool shown: Oui saves the ranks first.
    ts.dialogs.clear();
    poulesForm().Visualise_Poule(p1, true);
    saisit({"2", "1"});
    ts.dialogs << Answer::yes();
    // Showing p2 while p1 has typed ranks asks first; "Oui" saves p1's ranks, then the view is
    // rebuilt with p2's three boxes.
    poulesForm().Visualise_Poule(p2, true);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{question});
    // p1 was created first, so its membership rows are 1 and 2 and rangs(2) reads them.
    EXPECT_EQ(rangs(2), (QStringList{"2", "1"}));
    EXPECT_EQ(vue()->Text1.size(), 3);

    // Nothing typed: nothing asked.
    ts.dialogs.clear();
    // p1's boxes now hold its stored ranks, which does not count as typed, so no question is
    // asked.
    poulesForm().Visualise_Poule(p1, true);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());

    // The competition closed: Annuler keeps it open, Oui saves.
    saisit({"1", "2"});
    // ClosingTheCompetitionClosesTheView shows that one answer is enough when nothing is typed, so
    // the second answer here is for the typed ranks, and Annuler there stops the whole close.
    ts.dialogs << Answer::yes() << Answer::cancel();
    mdi.mnuFermer->trigger();
    EXPECT_TRUE(mdi.Classe6.isOpen());
    EXPECT_TRUE(vue()->isVisible());
    ts.dialogs << Answer::yes() << Answer::yes();
    mdi.mnuFermer->trigger();
    EXPECT_FALSE(mdi.Classe6.isOpen());
    EXPECT_FALSE(vue()->isVisible());
    // Reopening the file proves the ranks were written to disk before the competition closed.
    mdi.Classe6.opendb_compet(chemin);
    ASSERT_TRUE(mdi.Classe6.isOpen());
    EXPECT_EQ(rangs(2), (QStringList{"1", "2"}));
}

TEST_F(VueEcran, LockedFileShowsTheEngineMessageAndKeepsTheWindow)
{
    poulesForm().Visualise_Poule(poule(2), true);
    saisit({"1", "2"});
    {
        // Another program writes in the file and holds its lock.
        auto autre = dao::Workspace::defaultWorkspace().openDatabase(chemin);
        // An open transaction holding a write on a second connection keeps the file locked, so the
        // save fails; expectCritical lets the scripted dialogs accept the error box.
        autre->beginTrans();
        autre->execute(QStringLiteral("UPDATE Clubs SET C_Pts = 1"));
        ts.dialogs.expectCritical();
        enregistre();
        // The rollback frees the lock without changing Clubs, and leaving the block drops the
        // second connection.
        autre->rollback();
    }
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith(QStringLiteral("Erreur n°3050")))
        << ts.dialogs.messages().first().toStdString();
    EXPECT_EQ(rangs(2), (QStringList{"", ""}));
    EXPECT_TRUE(vue()->isVisible());
    EXPECT_EQ(boites(), (QStringList{"1", "2"}));

    // Once the file is free again the same texts are saved.
    ts.dialogs.clear();
    // The texts left in the boxes are saved as they stand, with no retyping.
    enregistre();
    EXPECT_EQ(rangs(2), (QStringList{"1", "2"}));
    EXPECT_FALSE(vue()->isVisible());
}

TEST_F(VueEcran, ViewClosesOnFocusLossAndIsReused)
{
    // A second top-level widget that takes activation away from the view.
    QWidget autre;
    autre.setWindowTitle(QStringLiteral("autre"));
    const int p = poule(2);
    poulesForm().Visualise_Poule(p, false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(vue()));
    tstimpr* premiere = vue();
    ASSERT_TRUE(showActive(autre));
    // Closing on focus loss goes through event handling, so it is waited for rather than checked
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vue()->isVisible(); }));

    // The next pool goes into the same window, which "fermer" closes.
    poulesForm().Visualise_Poule(p, false);
    // Same pointer: the view was hidden, not destroyed, and is reused.
    EXPECT_EQ(vue(), premiere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(vue()));
    QTest::mouseClick(vue()->fermer, Qt::LeftButton);
    EXPECT_FALSE(vue()->isVisible());
    autre.close();
}

TEST_F(VueEcran, RankEntryStaysOpenWhenItLosesTheFocus)
{
    QWidget autre;
    poulesForm().Visualise_Poule(poule(2), true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(vue()));
    ASSERT_TRUE(showActive(autre));
    // The expected outcome is that nothing happens, so a fixed 50 ms wait lets pending activation
    // events run before the check.
    QTest::qWait(50);
    EXPECT_TRUE(vue()->isVisible());
    autre.close();
}

TEST_F(VueEcran, ClosingTheCompetitionClosesTheView)
{
    poulesForm().Visualise_Poule(poule(2), true);
    ASSERT_TRUE(vue()->isVisible());
    ts.dialogs << Answer::yes();
    mdi.mnuFermer->trigger();
    EXPECT_FALSE(mdi.Classe6.isOpen());
    EXPECT_FALSE(vue()->isVisible());
    // Closing the competition also clears the pool form's state: no lines and no rank cases
    // remain.
    EXPECT_EQ(poulesForm().NB_Lign, 0);
    EXPECT_TRUE(poulesForm().casesClassement().isEmpty());
}

} // namespace
} // namespace vako::test
