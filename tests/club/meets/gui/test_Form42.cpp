// The batch window Form42, driven headless from Form41.
#include "../MeetsFixture.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/meets/gui/Form41.h"
#include "club/meets/gui/Form42.h"
#include "platform/print/RecordingPrinter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Sets up three members and one meet whose only times are at indexes 4 and 5. Form42 is built over
// the Form41 that still has that meet open.
struct Form42Test : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        categories();
        // Born in 2015, 2016 and 2001. Only the first two are expected as candidates, since
        // Benjamin covers 2015 to 2016 and the meet has times for that group only.
        membre(1, "DUPONT", "léa", "F03042015DUPON01", QDate(2015, 4, 3));
        membre(2, "MARTIN", "tom", "M05052016MARTI01", QDate(2016, 5, 5));
        membre(3, "PETIT", "anna", "F02022001PETIT01", QDate(2001, 2, 2));
        club.Nom_Club = "Judo Club Cherbourg";
        f41 = std::make_unique<Form41>(ts, [] { return openClubDatabase(); }, club);
        showActive(*f41);
        f41->mnuNouvelle->trigger();
        type(f41->cboNom->lineEdit(), "Cherbourg");
        type(f41->txtHoraires[4], "10h");   // Benjamins
        type(f41->txtHoraires[5], "10h30"); // Benjamines
        f41->cmdEnregistrer->click();
        // Clears the dialog log so that later message checks see only Form42's output.
        ts.dialogs.clear();
        w = std::make_unique<Form42>(ts, [] { return openClubDatabase(); }, *f41);
        w->show();
    }
    // Form42 is reset before the Form41 it was given by reference.
    void TearDown() override
    {
        w.reset();
        f41.reset();
    }

    ClubIdentity club;
    std::unique_ptr<Form41> f41;
    std::unique_ptr<Form42> w;
};

} // namespace

TEST_F(Form42Test, MovesLinesAndPrintsTheChosen)
{
    EXPECT_EQ(w->windowTitle(), "Imprimer les feuilles d'invitation à une rencontre à partir d'une liste");
    EXPECT_TRUE(w->chkSeparer->isChecked());
    // Each line is "NOM prénom (year), n° licence : licence", and each line stores the member
    // number under Qt::UserRole.
    EXPECT_EQ(lines(w->lstCandidats), (QStringList{"DUPONT léa (2015), n° licence : F03042015DUPON01",
                                                   "MARTIN tom (2016), n° licence : M05052016MARTI01"}));
    EXPECT_EQ(w->lblCandidats->text(), "[2 judoka(s)]");
    EXPECT_EQ(w->lstCandidats->item(1)->data(Qt::UserRole).toInt(), 2);

    // Clicking Ajouter with no line selected only shows a message.
    w->cmdAjouter->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "La ligne du judoka doit être sur-lignée en bleu.");
    w->lstCandidats->setCurrentRow(1);
    w->cmdAjouter->click();
    EXPECT_EQ(lines(w->lstChoisis), QStringList{"MARTIN tom (2016), n° licence : M05052016MARTI01"});
    EXPECT_EQ(w->lblChoisis->text(), "[1 judoka(s)]");
    EXPECT_EQ(w->lblCandidats->text(), "[1 judoka(s)]");
    w->lstChoisis->setCurrentRow(0);
    // A double-click on a chosen line sends it back to the candidates. processEvents runs before
    // the count is read.
    emit w->lstChoisis->itemDoubleClicked(w->lstChoisis->item(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lstChoisis->count(), 0);
    w->cmdAjouterTous->click();
    EXPECT_EQ(w->lstChoisis->count(), 2);

    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    // chkSeparer is checked by default, so printing two chosen members gives two pages.
    w->cmdImprimer->click();
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 2);
    EXPECT_TRUE(p->findText("Nom : DUPONT"));
    EXPECT_TRUE(p->findTextContaining("Ref : 1"));

    // Initialiser empties the chosen list and restores both candidates.
    w->cmdInitialiser->click();
    EXPECT_EQ(w->lstChoisis->count(), 0);
    EXPECT_EQ(w->lstCandidats->count(), 2);
}
