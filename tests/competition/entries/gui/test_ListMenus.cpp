// The "&Judokas" menu items of the weigh-in and lists open their windows
// once, as child windows of the competition window; the presence
// validation opens the judoka window as another child and keeps the
// competition window's Valider_Presence flag.
#include "../ListsFixture.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/CadreCategorie.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Form27.h"
#include "competition/entries/gui/Form34.h"
#include "competition/entries/gui/Form39.h"
#include "competition/entries/gui/Form65.h"
#include "competition/entries/gui/ListeJudokas.h"
#include "support/gui/Driving.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Returns the last sub-window widget of type W and sets n to how many there are. One call both
// checks uniqueness and reaches the window.
template <class W>
W* seule(QMdiArea* area, int& n)
{
    W* trouvee = nullptr;
    n = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* w = qobject_cast<W*>(sub->widget())) {
            trouvee = w;
            ++n;
        }
    return trouvee;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(ListMenus, EachWindowOnceAndThePresenceFlag)
{
    TestServices ts;
    // Creates ProgramFolders::program() before the main window and its list windows are built.
    QDir().mkpath(ProgramFolders::program());
    MDIForm1 mdi(ts.services);
    ASSERT_TRUE(showActive(mdi));
    openTemplateCompetition(mdi.Classe6, ts.dialogs);
    // Judoka 1 is stored absent (J_present 0), so the presence list shows him.
    mdi.Classe6.db().execute(QStringLiteral("INSERT INTO Judokas (J_ID, J_nom, J_Prenom, J_ceinture, J_poids, J_licence, "
                                            "J_club, J_sexe, J_cata, J_catp, J_present) "
                                            "VALUES (1, 'MARTIN', 'Paul', 3, 29, '#INCONNUE#', 1, 0, 1, -1, 0)"));
    // Every item fires twice; each window must still exist once.
    for (int i = 0; i < 2; ++i) {
        mdi.mnuValiderPresence->trigger();
        mdi.mnuListeCataParClubs->trigger();
        mdi.mnuListeCataParPoids->trigger();
        mdi.mnuListeParClub->trigger();
    }
    int n = 0;
    Form65* presence = seule<Form65>(mdi.mdiArea, n);
    EXPECT_EQ(n, 1);
    seule<Form27>(mdi.mdiArea, n);
    EXPECT_EQ(n, 1);
    seule<Form34>(mdi.mdiArea, n);
    EXPECT_EQ(n, 1);
    seule<Form39>(mdi.mdiArea, n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();

    ASSERT_NE(presence, nullptr);
    const int i = presence->cadre->cboCata->findText(QStringLiteral("Benjamins"));
    presence->cadre->cboCata->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, so the signal is raised by hand to make the window
    // load its list.
    emit presence->cadre->cboCata->activated(i);
    // Two lines for one absent judoka: his club's header and his own line.
    ASSERT_EQ(presence->lstJudokas->count(), 2);
    EXPECT_FALSE(mdi.Valider_Presence);
    // valide(1) opens him in a Form17 child of the main window and raises its Valider_Presence
    // flag.
    presence->valide(1);
    Form17* f = seule<Form17>(mdi.mdiArea, n);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(f, presence->fenetrePresence.data());
    EXPECT_TRUE(mdi.Valider_Presence);
    // Saving validates him, closes the Form17 and lowers the flag. The reloaded list is empty,
    // since he is now present.
    f->cmdEnregistrer->click();
    settle();
    EXPECT_FALSE(mdi.Valider_Presence);
    EXPECT_EQ(presence->lstJudokas->count(), 0);
    seule<Form17>(mdi.mdiArea, n);
    EXPECT_EQ(n, 0);

    // The presence list closed while a judoka is being validated: his
    // window goes too and the flag falls.
    ASSERT_TRUE(mdi.Classe6.Modifie_Judoka(1, QStringLiteral("MARTIN"), QStringLiteral("Paul"), 3, 29,
                                           QStringLiteral("#INCONNUE#"), 1, false, 1, 1, false));
    presence->charge();
    presence->valide(1);
    EXPECT_TRUE(mdi.Valider_Presence);
    // Closing the list while its Form17 is open must take that window and the flag down with it.
    presence->close();
    settle();
    EXPECT_FALSE(mdi.Valider_Presence);
    seule<Form17>(mdi.mdiArea, n);
    EXPECT_EQ(n, 0);
    ts.dialogs.clear();

    // "&Fermer" closes them all.
    ts.dialogs << Answer::yes();
    // The queued yes answers "&Fermer"'s question; every child window closes.
    mdi.mnuFermer->trigger();
    settle();
    EXPECT_TRUE(mdi.mdiArea->subWindowList().isEmpty());
    mdi.Fermer_Fin_Programme();
}
