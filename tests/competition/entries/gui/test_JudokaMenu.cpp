// The "&Judokas" menu of the competition window opens each judoka window
// once, and closing the competition closes the entry window.
#include "../EntriesFixture.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Importer_Judokas.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

template <class W>
int count(QMdiArea* area)
{
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
        n += qobject_cast<W*>(sub->widget()) ? 1 : 0;
    return n;
}

} // namespace

TEST(JudokaMenu, EachWindowOpensOnceAndTheEntryWindowClosesWithTheCompetition)
{
    TestServices ts;
    MDIForm1 mdi(ts.services);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(mdi.Form15Window);
    EXPECT_EQ(count<Form15>(mdi.mdiArea), 0);
    mdi.Fermer_Fin_Programme();
}
