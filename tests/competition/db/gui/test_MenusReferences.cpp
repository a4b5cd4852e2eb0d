// The competition window's menu items that open the reference-data, club
// and password windows.
#include "support/CompetitionFixture.h"
#include "support/gui/ModalWatchdog.h"

#include "app/gui/MDIForm1.h"
#include "competition/db/gui/Form101.h"
#include "competition/db/gui/Form2.h"
#include "competition/db/gui/Form98.h"
#include "competition/db/gui/Form99.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

TEST(MenusReferences, EachItemOpensItsWindow)
{
    TestServices ts;
    MDIForm1 mdi(ts.services);
    openNewCompetition(mdi.Classe6, ts.dialogs);
    ts.dialogs.clear();
    ASSERT_TRUE(mdi.mnuCategoriesAnnees->isEnabled());

    // "&Gestion des clubs": one child window, brought forward when asked again.
    mdi.mnuClubsGestion->trigger();
    mdi.mnuClubsGestion->trigger();
    ASSERT_EQ(mdi.mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(qobject_cast<Form2*>(mdi.mdiArea->subWindowList().first()->widget()));

    ModalWatchdog watch;
    QStringList titres;
    auto note = [&titres](QDialog* d) {
        titres << d->windowTitle();
        d->reject();
    };
    watch.expect(ModalWatchdog::onDialog<Form98>(note));
    mdi.mnuCategoriesAnnees->trigger();
    watch.expect(ModalWatchdog::onDialog<Form99>(note));
    mdi.mnuCategoriesAge->trigger();
    watch.expect(ModalWatchdog::onDialog<Form101>(note));
    mdi.mnuCategoriesPoids->trigger();
    EXPECT_EQ(titres, (QStringList{"Années", "Catégories d'âge", "Catégories de poids"}));

    // "Changer le mot de passe" asks frmLogin1; "Annuler" changes nothing.
    ts.dialogs << Answer::passwordChangeCancelled();
    mdi.mnuChangerMotDePasse->trigger();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_TRUE(mdi.Classe6.isOpen());
    mdi.Fermer_Fin_Programme();
}
