/*
 * These tests drive the competition window, MDIForm1, through its menu actions and check the menu
 * tree, the open competition in Classe6, the caption and the child windows of the MDI area.
 * Scripted answers are queued in services.dialogs before the action that asks for them, and they
 * are used in the order the window asks. Each test gets a new fixture, and the window is shown in
 * SetUp. Tests that count subwindows first call settle, so that frames closed with deferred
 * deletion are really gone.
 */
#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using vako::test::Answer;
using vako::test::ModalWatchdog;
using vako::test::TestServices;

namespace {

// services and watchdog are declared before window, so the window is built after the services it
// takes and is destroyed before them.
struct MDIForm1Fixture : ::testing::Test {
    TestServices services;
    ModalWatchdog watchdog;
    MDIForm1 window{services};
    QString path;

    void SetUp() override
    {
        window.show();
        // The competition file does not exist beforehand: the first opening creates it, as
        // OpenCloseCycle checks.
        path = test::testRoot() + "/essai.cmp";
    }
    // Flattens the menu bar into "menu/item" paths. Judging by the expected lists, a disabled
    // entry ends in " (off)".
    QStringList tree() { return test::menuTree(window.menuBar()); }
    // "&Ouvrir/Créer" of a new file, without password.
    void openCompetition()
    {
        // The file dialog answers with path, and the No that follows declines the password for the
        // new file.
        services.dialogs << Answer::file(path) << Answer::no();
        window.mnuOuvrirCreer->trigger();
    }
};

} // namespace

TEST_F(MDIForm1Fixture, StartsClosedWithTheCompetitionMenusDisabled)
{
    EXPECT_EQ(window.windowTitle(), "Compétition");
    // EXPECT_EQ on QStringList compares element by element, so the order of the menus is checked
    // too. A disabled menu is marked only on its title: "&Judokas (off)" is followed by
    // "&Judokas/&Nouveau" with no mark.
    const QStringList expected = {
        "&Fichier", "&Fichier/&Ouvrir/Créer", "&Fichier/&Fermer", "&Fichier/Changer le mot de passe (off)",
        "&Fichier/&Quitter",
        "&Judokas (off)", "&Judokas/&Nouveau", "&Judokas/&Importer", "&Judokas/&Modifier",
        "&Judokas/&Supprimer", "&Judokas/Valider présence", "&Judokas/Liste",
        "&Judokas/Liste/D'une catégorie d'âge, par Clubs", "&Judokas/Liste/D'une catégorie d'âge, par Poids",
        "&Judokas/Liste/Par Club", "&Judokas/Résultats (off)",
        "&Tableaux (off)", "&Tableaux/Nouveau", "&Tableaux/Gestion", "&Tableaux/Imprimer toutes les feuilles", "&Tableaux/Paramètres",
        "&Clubs (off)", "&Clubs/&Gestion des clubs", "&Clubs/&Scores",
        "&Catégories (off)", "&Catégories/&Années", "&Catégories/Catégories d'&age", "&Catégories/&Poids",
        "&Outils", "&Outils/Raz base de registres", "&Outils/Supprimer tous les sportifs (off)",
        "&Outils/Supprimer toutes les poules (off)",
    };
    EXPECT_EQ(tree(), expected);
}

TEST_F(MDIForm1Fixture, ActiveMenusSwitchesExactlyTheSevenEntries)
{
    // Comparing position by position relies on Active_menus changing only enabled states, so both
    // trees keep the same length and order. For example, "&Judokas (off)" becoming "&Judokas"
    // records "&Judokas".
    const QStringList closed = tree();
    window.Active_menus(true);
    QStringList open = tree();
    QStringList changed;
    for (int i = 0; i < closed.size(); ++i)
        if (closed[i] != open[i])
            changed << open[i];
    EXPECT_EQ(changed, (QStringList{"&Fichier/Changer le mot de passe", "&Judokas", "&Tableaux", "&Clubs",
                                    "&Catégories", "&Outils/Supprimer tous les sportifs",
                                    "&Outils/Supprimer toutes les poules"}));
    // Résultats stays disabled even with every competition menu switched on.
    EXPECT_FALSE(window.mnuResultats->isEnabled());
    window.Active_menus(false);
    // Switching back gives exactly the starting tree, so no entry is left enabled.
    EXPECT_EQ(tree(), closed);
}

TEST_F(MDIForm1Fixture, OpenCloseCycle)
{
    openCompetition();
    ASSERT_TRUE(window.Classe6.isOpen());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window.caption(), "Compétition - " + path);
    EXPECT_TRUE(window.mnuJudokas->menuAction()->isEnabled());
    EXPECT_TRUE(window.mnuSupprimerTousLesSportifs->isEnabled());

    // One competition at a time.
    window.mnuOuvrirCreer->trigger();
    // No answer was queued for the second trigger: an open competition makes the window refuse
    // with this message before any file dialog.
    EXPECT_EQ(services.dialogs.lastMessage(),
              "La base de données " + path + " est ouverte. Fermez cette base avant d'en ouvrir une autre !");

    // "&Fermer", answered No, then Yes.
    services.dialogs << Answer::no();
    window.mnuFermer->trigger();
    // The No refuses closing, so the competition stays open.
    EXPECT_TRUE(window.Classe6.isOpen());
    services.dialogs << Answer::yes();
    window.mnuFermer->trigger();
    EXPECT_FALSE(window.Classe6.isOpen());
    EXPECT_EQ(window.caption(), "Compétition");
    EXPECT_FALSE(window.mnuJudokas->menuAction()->isEnabled());
    EXPECT_FALSE(window.mnuChangerMotDePasse->isEnabled());

    // The same file opens again.
    services.dialogs << Answer::file(path);
    // Only the file name is queued on reopening, unlike openCompetition, which also queues a No.
    window.mnuOuvrirCreer->trigger();
    EXPECT_TRUE(window.Classe6.isOpen());
}

TEST_F(MDIForm1Fixture, QuitWithNothingOpenTellsItAndClosesTheWindow)
{
    window.mnuQuitter->trigger();
    // With nothing open, Quitter only informs and hides the window, without a question.
    EXPECT_EQ(services.dialogs.messages(), QStringList{"Aucune compétition d'ouverte"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MDIForm1Fixture, QuitKeepsTheWindowWhileTheCompetitionStaysOpen)
{
    openCompetition();
    services.dialogs << Answer::no();
    window.mnuQuitter->trigger();
    // The No refuses closing the competition, and quitting stops with it.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Classe6.isOpen());

    services.dialogs << Answer::yes();
    window.mnuQuitter->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Classe6.isOpen());

    // Shown again, it starts closed.
    window.show();
    // Showing the window again gives the closed caption and disabled menus.
    EXPECT_EQ(window.caption(), "Compétition");
    EXPECT_FALSE(window.mnuJudokas->menuAction()->isEnabled());
}

TEST_F(MDIForm1Fixture, ClosingTheWindowClosesTheCompetitionFirst)
{
    openCompetition();
    services.dialogs << Answer::no();
    // close() returns false when the competition refuses to close, and the window stays up.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());

    services.dialogs << Answer::yes();
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.Classe6.isOpen());
}

// Lets the closed windows and their frames go.
static void settle()
{
    // Several rounds, because handling posted events and deletions in one round can post more of
    // them.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MDIForm1Fixture, FermePagesClosesEveryChildWindow)
{
    // Called on an empty MDI area, Ferme_pages must do nothing and must not fail.
    window.Ferme_pages();  // none open: nothing happens
    QPointer<QWidget> entry = new QWidget;
    // The judoka entry slot is filled by hand with a bare widget, so Ferme_pages is tested both on
    // that slot and on the untracked child added next.
    window.Form15Window = entry;
    // showChild wraps the widget in a QMdiSubWindow and returns that frame.
    QMdiSubWindow* sub = window.showChild(entry);
    ASSERT_EQ(window.mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(sub->widget(), entry.data());

    QPointer<QWidget> other = new QWidget;
    window.showChild(other);
    window.Ferme_pages();
    settle();
    // The QPointers turn null only once the widgets are deleted, so these checks prove the widgets
    // were deleted and not just hidden.
    EXPECT_FALSE(entry);
    EXPECT_FALSE(other);
    EXPECT_TRUE(window.mdiArea->subWindowList().isEmpty());
}

// "Fin" closes the window with its frame: no empty frame is left behind,
// however often the window is opened and ended.
TEST_F(MDIForm1Fixture, FinLeavesNoEmptyFrame)
{
    openCompetition();
    // Three rounds: a frame left behind by one Fin would make the count of 1 fail in the next
    // round.
    for (int i = 0; i < 3; ++i) {
        window.mnuJudokasNouveau->trigger();
        auto* entry = qobject_cast<Form15*>(window.Form15Window.data());
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(window.mdiArea->subWindowList().size(), 1);
        entry->cmdFin->click();
        settle();
        EXPECT_TRUE(window.mdiArea->subWindowList().isEmpty()) << "after Fin number " << i + 1;
    }
}

TEST_F(MDIForm1Fixture, ClosingTheCompetitionClosesTheJudokaEntryWindow)
{
    openCompetition();
    QPointer<QWidget> entry = new QWidget;
    window.Form15Window = entry;
    window.showChild(entry);
    services.dialogs << Answer::yes();
    window.mnuFermer->trigger();
    // One flush of deferred deletions is enough to delete the entry widget that the close
    // scheduled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(entry);
}

// "&Fermer" closes every competition window, whatever it is; the next
// competition starts with none open.
TEST_F(MDIForm1Fixture, ClosingTheCompetitionClosesEveryCompetitionWindow)
{
    openCompetition();
    window.mnuJudokasNouveau->trigger();
    window.mnuJudokasModifier->trigger();
    window.mnuJudokasSupprimer->trigger();
    window.mnuJudokasImporter->trigger();
    // Each of the four Judokas items opens its own child window, so four frames must exist before
    // closing.
    ASSERT_EQ(window.mdiArea->subWindowList().size(), 4);
    services.dialogs << Answer::yes();
    window.mnuFermer->trigger();
    settle();
    EXPECT_TRUE(window.mdiArea->subWindowList().isEmpty());

    // Another competition opens with no stale window.
    path = test::testRoot() + "/autre.cmp";
    openCompetition();
    ASSERT_TRUE(window.Classe6.isOpen());
    settle();
    EXPECT_TRUE(window.mdiArea->subWindowList().isEmpty());
}

TEST_F(MDIForm1Fixture, RunModalOpensOverTheWindow)
{
    QDialog dialog;
    // The callback runs while runModal waits. Accepting ends the dialog, and runModal then returns
    // QDialog::Accepted.
    watchdog.expect([&](QWidget* w) {
        EXPECT_EQ(w, &dialog);
        EXPECT_EQ(dialog.parentWidget(), &window);
        dialog.accept();
    });
    EXPECT_EQ(window.runModal(dialog), QDialog::Accepted);
}

TEST_F(MDIForm1Fixture, BulkDeletionsAskForConfirmation)
{
    openCompetition();
    // deletion(false) refuses the pool deletion and deletion(true) accepts the member deletion.
    // Only the accepted one gives the final message, but both confirmation dialogs are recorded
    // with kind "confirmDeletion".
    services.dialogs << Answer::deletion(false);
    window.mnuSupprimerToutesLesPoules->trigger();
    services.dialogs << Answer::deletion(true);
    window.mnuSupprimerTousLesSportifs->trigger();
    EXPECT_EQ(services.dialogs.lastMessage(), "Judokas et Tableaux supprimés");
    QStringList titles;
    for (const test::Shown& s : services.dialogs.shown())
        if (s.kind == "confirmDeletion")
            titles << s.title;
    EXPECT_EQ(titles, (QStringList{"Confirmation de suppression de toutes les poules",
                                   "Confirmation de suppression de tous les sportifs"}));
}

// The items of "&Tableaux" open their window once: a second choice brings
// it forward.
TEST_F(MDIForm1Fixture, TableauxItemsOpenTheirWindowOnce)
{
    openCompetition();
    for (QAction* a : {window.mnuTableauxNouveau, window.mnuTableauxGestion}) {
        services.dialogs.clear();
        a->trigger();
        // The second trigger must show no dialog at all, not even a message that the window is
        // already open.
        a->trigger();
        EXPECT_TRUE(services.dialogs.shown().isEmpty()) << a->text().toStdString();
    }
    QStringList titres;
    for (QMdiSubWindow* sub : window.mdiArea->subWindowList())
        titres << sub->widget()->windowTitle();
    // Only two frames exist after four triggers, and they appear in the order the items were
    // chosen.
    EXPECT_EQ(titres, (QStringList{"Nouvelle poule", "Modification des tableaux"}));
}
