// The window of the members without medical certificate, opened from the
// member record, driven headless.
#include "../MembersFixture.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/Form5.h"
#include "platform/print/RecordingPrinter.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

// The list opens as a child of the member record window, so findChild reaches it, and it must be
// modal.
TEST_F(MembersTest, Form5ListsFromTheMemberRecordAndPrints)
{
    ajoute(valide());   // no certificate
    ts.dialogs.clear();
    ClubIdentity club;
    club.Nom_Club = "Judo Club Cherbourg";
    Form29 fiche(ts, [] { return openClubDatabase(); }, club);
    showActive(fiche);
    fiche.mnuSansCertificat->trigger();
    Form5* liste = fiche.findChild<Form5*>();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->windowTitle(), "Liste des judokas sans certificat médical");
    EXPECT_TRUE(liste->isModal() || liste->windowModality() == Qt::ApplicationModal);
    // Each line joins name, first name and licence. The member added has no certificate, so it is
    // listed.
    EXPECT_EQ(lines(liste->List1), QStringList{"LI wei, N° licence : M05032010LI***01"});
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    liste->cmdImprimer->click();
    EXPECT_TRUE(p->findText("LI wei, N° licence : M05032010LI***01"));
    liste->close();
}

TEST_F(MembersTest, Form5EmptySaysSoAndStillOpens)
{
    // With no member, the constructor reports the empty result itself, and the list is left with
    // no lines.
    Form5 liste(ts, [] { return openClubDatabase(); }, ClubIdentity());
    EXPECT_EQ(ts.dialogs.lastMessage(), "Aucun judoka trouvé");
    EXPECT_EQ(liste.List1->count(), 0);
}
