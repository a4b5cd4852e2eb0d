// The "&Judokas" menu of the competition window opens each judoka window
// once, and closing the competition closes the entry window.
#include "../EntriesFixture.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Importer_Judokas.h"
#include "competition/entries/gui/JudokaFiche.h"
#include "support/gui/Driving.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Counts the sub-windows whose widget is a W; qobject_cast yields null for every other type.
template <class W>
int count(QMdiArea* area)
{
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
        n += qobject_cast<W*>(sub->widget()) ? 1 : 0;
    return n;
}

// Lets the closed windows and their frames go.
void settle()
{
    // Several rounds, so that deletions posted while one round is handled are run by the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// An organiser's evening: a competition whose file name has capitals, a
// judoka entered, "Fin", "&Fermer", another competition: no stale window and
// no empty frame at any point.
TEST(JudokaMenu, OpenEnterEndCloseAndOpenAnotherLeavesNoStaleWindow)
{
    // Each test builds its own services and main window; there is no fixture.
    TestServices ts;
    MDIForm1 mdi(ts.services);
    ASSERT_TRUE(showActive(mdi));
    // The file name has capitals, an accent and ".CMP". The dialog answer below is lower-case
    // without extension, and Opened_comp must still equal this exact path.
    const QString path = testRoot() + QStringLiteral("/Coupe Régionale.CMP");
    ASSERT_TRUE(QFile::copy(competitionTemplate(), path));
    // Makes the copied template writable by its owner, so the competition can be saved into.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/coupe régionale"));
    mdi.mnuOuvrirCreer->trigger();
    ASSERT_EQ(mdi.Classe6.Opened_comp, path);

    mdi.mnuJudokasNouveau->trigger();
    auto* entry = qobject_cast<Form15*>(mdi.Form15Window.data());
    ASSERT_NE(entry, nullptr);
    JudokaFiche* f = entry->fiche;
    f->txtNom->setText(QStringLiteral("DUPONT"));
    f->txtPrenom->setText(QStringLiteral("Jean"));
    f->txtLicence->setText(QStringLiteral("#Inconnue#"));
    f->cboCata->setCurrentIndex(0);
    // Focus, then typing, as a user would fill the weight.
    focus(f->txtPoids);
    type(f->txtPoids, QStringLiteral("33"));
    focus(f->cboClub);
    f->cboClub->setCurrentIndex(1);
    f->cboCeinture->setCurrentIndex(3);
    ts.dialogs.clear();
    // Enregistrer_Click is called directly; the empty message list shows the save went through.
    entry->Enregistrer_Click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(col(mdi.Classe6.Cherche_Judoka(1), 2), QStringLiteral("DUPONT"));

    // "Fin" closes the entry window. After settle, neither it nor an empty frame is left in the
    // area.
    entry->cmdFin->click();
    settle();
    EXPECT_TRUE(mdi.mdiArea->subWindowList().isEmpty());

    // Two windows are open when "&Fermer" runs. The queued yes answers its question, and all
    // sub-windows must be gone.
    mdi.mnuJudokasModifier->trigger();
    mdi.mnuJudokasImporter->trigger();
    ts.dialogs << Answer::yes();
    mdi.mnuFermer->trigger();
    settle();
    EXPECT_TRUE(mdi.mdiArea->subWindowList().isEmpty());

    // "autre" is opened with ".cmp" appended. The no answers the one further question asked during
    // that open.
    ts.dialogs << Answer::file(testRoot() + QStringLiteral("/autre")) << Answer::no();
    mdi.mnuOuvrirCreer->trigger();
    EXPECT_EQ(mdi.Classe6.Opened_comp, testRoot() + QStringLiteral("/autre.cmp"));
    settle();
    EXPECT_TRUE(mdi.mdiArea->subWindowList().isEmpty());
    mdi.Fermer_Fin_Programme();
}

// Each judoka menu item fires twice, yet each window type exists once. Ferme_pages then closes the
// entry window.
TEST(JudokaMenu, EachWindowOpensOnceAndTheEntryWindowClosesWithTheCompetition)
{
    TestServices ts;
    MDIForm1 mdi(ts.services);
    // Opens a competition from the template without driving the menu and file dialog.
    openTemplateCompetition(mdi.Classe6, ts.dialogs);
    ASSERT_TRUE(mdi.Classe6.isOpen());
    for (int i = 0; i < 2; ++i) {
        mdi.mnuJudokasNouveau->trigger();
        mdi.mnuJudokasImporter->trigger();
        mdi.mnuJudokasModifier->trigger();
        mdi.mnuJudokasSupprimer->trigger();
    }
    EXPECT_EQ(count<Form15>(mdi.mdiArea), 1);
    EXPECT_EQ(count<Importer_Judokas>(mdi.mdiArea), 1);
    EXPECT_EQ(count<Form17>(mdi.mdiArea), 1);
    EXPECT_EQ(count<Form16>(mdi.mdiArea), 1);
    ASSERT_TRUE(mdi.Form15Window);

    mdi.Ferme_pages();
    // Form15Window is a guarded pointer. It turns null only once the deferred delete of the window
    // has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(mdi.Form15Window);
    EXPECT_EQ(count<Form15>(mdi.mdiArea), 0);
    mdi.Fermer_Fin_Programme();
}

// "OK" beside the number of "Supprimer judoka", clicked with the mouse in
// the competition window, shows the judoka of the number typed.
TEST(JudokaMenu, SupprimerOkShowsTheJudoka)
{
    TestServices ts;
    MDIForm1 mdi(ts.services);
    ASSERT_TRUE(showActive(mdi));
    openTemplateCompetition(mdi.Classe6, ts.dialogs);
    // The judoka is stored straight through Classe6, so the delete window has something to show.
    ASSERT_TRUE(mdi.Classe6.Enregistre_Judoka(QStringLiteral("DUPONT"), QStringLiteral("Jeanne"), 5, 37.5f,
                                              QStringLiteral("#Inconnue#"), 1, true, 1, -1, false));
    ts.dialogs.clear();
    mdi.mnuJudokasSupprimer->trigger();
    Form16* w = nullptr;
    for (QMdiSubWindow* sub : mdi.mdiArea->subWindowList())
        if (auto* f = qobject_cast<Form16*>(sub->widget()))
            w = f;
    ASSERT_NE(w, nullptr);
    // Real mouse clicks need the window mapped on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->txtNumero, Qt::LeftButton);
    type(w->txtNumero, QStringLiteral("1"));
    // The mouse click on OK takes focus out of the number box first. The test checks that this
    // does not empty the box before the lookup.
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.messages().join('|').toStdString();
    EXPECT_EQ(w->fiche->txtNom->text(), QStringLiteral("DUPONT"));
    // The typed number is kept once the judoka is shown.
    EXPECT_EQ(w->txtNumero->text(), QStringLiteral("1"));
    mdi.Fermer_Fin_Programme();
}
