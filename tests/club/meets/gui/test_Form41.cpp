// The meet window Form41, driven headless.
#include "../MeetsFixture.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/meets/gui/Form41.h"
#include "platform/print/RecordingPrinter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "club/members/gui/ChampDate.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Before any test body runs, the window is built over an empty club database and shown with
// showActive, which the hasFocus checks below rely on.
struct Form41Test : MeetsTest {
    void SetUp() override
    {
        MeetsTest::SetUp();
        club.Nom_Club = "Judo Club Cherbourg";
        // The club name is set before construction because the window receives the identity at
        // that point.
        w = std::make_unique<Form41>(ts, [] { return openClubDatabase(); }, club);
        showActive(*w);
    }
    // Resets the window in TearDown so it is gone before the base fixture's members.
    void TearDown() override { w.reset(); }

    // "Nouvelle", then a meet typed through the window and saved.
    void saisit(const QString& nom)
    {
        // The name is typed in lower case, and Enter is expected to move focus on to the address
        // box. Choosing optAutre makes txtAutre's text, Tournoi, the stored type.
        w->mnuNouvelle->trigger();
        type(w->cboNom->lineEdit(), nom);
        enter(w->cboNom->lineEdit());
        EXPECT_TRUE(w->txtAdresse->hasFocus());
        type(w->txtAdresse, "Gymnase Chantereyne");
        w->dtpDate->setDate(QDate(2027, 8, 14));
        w->dtpReponse->setDate(QDate(2027, 8, 1));
        type(w->txtHoraires[1], "9h00");
        type(w->txtHoraires[8], "14h00");
        w->optAutre->setChecked(true);
        type(w->txtAutre, "Tournoi");
        w->cmdEnregistrer->click();
    }

    ClubIdentity club;
    std::unique_ptr<Form41> w;
};

} // namespace

TEST_F(Form41Test, OpensWithFramesHiddenAndOnlyInvitationMenu)
{
    EXPECT_EQ(w->windowTitle(), "Fiche d'inscription à une rencontre");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Feuille d'invitation à une compétition");
    EXPECT_FALSE(w->fraCompetition->isVisible());
    EXPECT_FALSE(w->cmdEnregistrer->isVisible());
    EXPECT_TRUE(w->mnuNouvelle->isEnabled());
    EXPECT_FALSE(w->mnuSupprimer->isEnabled());
    EXPECT_FALSE(w->mnuImprimerInvitation->isEnabled());
    EXPECT_EQ(w->dtpDate->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w->dtpDate->displayFormat(), "dddd dd MMMM yyyy");
    EXPECT_EQ(w->txtAdresse->maxLength(), 40);
    EXPECT_EQ(w->txtAutre->maxLength(), 20);
    // menuTree marks disabled actions with (off), so before any meet is loaded only Nouvelle and
    // Modifier can be used.
    EXPECT_EQ(menuTree(w->menuBar()),
              (QStringList{"Invitation", "Invitation/Nouvelle", "Invitation/Modifier", "Invitation/Supprimer (off)",
                           "Imprimer", "Imprimer/L'invitation (off)", "Imprimer/L'affiche (off)",
                           "Imprimer/liste d'invitations (off)"}));
}

TEST_F(Form41Test, NewMeetSavedThenLoadedByTypingItsName)
{
    saisit("cherbourg");
    // "cherbourg" was typed, and both the message and the combo show it upper-cased.
    EXPECT_EQ(ts.dialogs.lastMessage(), "La compétition de CHERBOURG du 14/08/2027 a été enregistrée");
    EXPECT_TRUE(w->mnuImprimerInvitation->isEnabled());
    EXPECT_EQ(comboTexts(w->cboNom), QStringList{"CHERBOURG"});

    // A second save edits the same meet.
    w->cmdEnregistrer->click();
    // The second save updates the same record instead of inserting another one, so the count stays
    // at 1.
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 1);

    w->mnuNouvelle->trigger();
    EXPECT_EQ(w->txtAdresse->text(), "");
    EXPECT_FALSE(w->mnuSupprimer->isEnabled());
    // Typing a saved meet's name, in any letter case, loads every box of that meet and turns
    // Supprimer on. Slots left empty, such as index 0, come back empty.
    type(w->cboNom->lineEdit(), "Cherbourg");
    EXPECT_EQ(w->txtAdresse->text(), "Gymnase Chantereyne");
    EXPECT_TRUE(w->optAutre->isChecked());
    EXPECT_EQ(w->txtAutre->text(), "Tournoi");
    EXPECT_EQ(w->txtHoraires[1]->text(), "9h00");
    EXPECT_EQ(w->txtHoraires[0]->text(), "");
    EXPECT_EQ(w->dtpDate->date(), QDate(2027, 8, 14));
    EXPECT_TRUE(w->mnuSupprimer->isEnabled());
    // The date in words puts two spaces between its parts and writes the month without its accent.
    EXPECT_EQ(w->dateCompLettres, "Samedi  14 Aout  2027");
    EXPECT_EQ(w->dateRepLettres, "Dimanche  1 Aout  2027");

    // One more letter: a new meet, the boxes kept as typed.
    type(w->cboNom->lineEdit(), "X");
    EXPECT_EQ(w->txtAdresse->text(), "Gymnase Chantereyne");
    EXPECT_FALSE(w->mnuSupprimer->isEnabled());
}

// A name refused as too long is shortened: every other box stays, and the
// meet is saved with them.
TEST_F(Form41Test, ShorteningATooLongNameKeepsTheOtherBoxes)
{
    w->mnuNouvelle->trigger();
    type(w->cboNom->lineEdit(), "Tournoi de Cherbourg 27");
    type(w->txtAdresse, "Gymnase Chantereyne");
    w->dtpDate->setDate(QDate(2027, 8, 14));
    type(w->txtHoraires[1], "9h00");
    w->optAutre->setChecked(true);
    type(w->txtAutre, "Tournoi");
    w->chkPasseport->setChecked(true);
    w->cmdEnregistrer->click();
    // The 23 typed characters exceed the limit of 20. The refusal is only a message, and the other
    // boxes and the passport check stay as set.
    EXPECT_TRUE(ts.dialogs.lastMessage().contains("trop grand (23 pour un maximum de 20)"));

    // Three backspaces bring 23 characters down to 20, exactly the maximum.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->cboNom->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(w->cboNom->currentText(), "Tournoi de Cherbourg");
    EXPECT_EQ(w->txtAdresse->text(), "Gymnase Chantereyne");
    EXPECT_EQ(w->dtpDate->date(), QDate(2027, 8, 14));
    EXPECT_EQ(w->txtHoraires[1]->text(), "9h00");
    EXPECT_TRUE(w->optAutre->isChecked());
    EXPECT_EQ(w->txtAutre->text(), "Tournoi");
    EXPECT_TRUE(w->chkPasseport->isChecked());

    w->cmdEnregistrer->click();
    // Once shortened, the name is accepted and upper-cased like any other.
    EXPECT_EQ(ts.dialogs.lastMessage(), "La compétition de TOURNOI DE CHERBOURG du 14/08/2027 a été enregistrée");
    auto db = openClubDatabase();
    auto rs = db->openRecordset("SELECT Lieu, Type_inv, heur_Poussinette FROM Invit_comp");
    // ASSERT is used because the value reads below need a row.
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(0).toString(), "Gymnase Chantereyne");
    EXPECT_EQ(rs->value(1).toString(), "Tournoi");
}

// The meet's date is typed, year included, and shown in words once taken.
TEST_F(Form41Test, MeetDateTypedWithItsYear)
{
    w->mnuNouvelle->trigger();
    focus(w->dtpDate);
    // While focused, the picker shows the numeric form. After focus leaves, it shows the long form
    // set by displayFormat.
    EXPECT_EQ(w->dtpDate->text(), "12/12/2026");
    w->dtpDate->selectAll();
    // Day and month may be typed without leading zeros, and Tab commits the entry.
    type(w->dtpDate, "14/8/2027");
    QTest::keyClick(w->dtpDate, Qt::Key_Tab);
    EXPECT_EQ(w->dtpDate->date(), QDate(2027, 8, 14));
    EXPECT_EQ(w->dtpDate->text(), "samedi 14 août 2027");
    EXPECT_EQ(w->dateCompLettres, "Samedi  14 Aout  2027");

    focus(w->dtpReponse);
    w->dtpReponse->selectAll();
    // Eight digits with no separators are read as day, month and year. Enter commits them without
    // raising any message.
    type(w->dtpReponse, "01082027");
    enter(w->dtpReponse);
    EXPECT_EQ(w->dtpReponse->date(), QDate(2027, 8, 1));
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(Form41Test, EnterWalksThroughTheTimes)
{
    w->mnuNouvelle->trigger();
    // Enter moves focus from each time box to the next. From the last box, at index
    // NbCategoriesRencontre - 1, it goes to the optAmicale radio.
    for (int c = 0; c + 1 < NbCategoriesRencontre; ++c) {
        w->txtHoraires[c]->setFocus();
        enter(w->txtHoraires[c]);
        EXPECT_TRUE(w->txtHoraires[c + 1]->hasFocus()) << c;
    }
    enter(w->txtHoraires[NbCategoriesRencontre - 1]);
    EXPECT_TRUE(w->optAmicale->hasFocus());
}

TEST_F(Form41Test, DeleteHidesTheFrames)
{
    saisit("Valognes");
    // Two yes answers are queued ahead of the delete.
    ts.dialogs << Answer::yes() << Answer::yes();
    w->mnuSupprimer->trigger();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Fiche effacée");
    EXPECT_FALSE(w->fraCompetition->isVisible());
    EXPECT_FALSE(w->mnuSupprimer->isEnabled());
    EXPECT_FALSE(w->mnuImprimerInvitation->isEnabled());
    EXPECT_EQ(compte("SELECT COUNT(*) FROM Invit_comp"), 0);
}

TEST_F(Form41Test, PrintsTheBlankSheetOfTheScreen)
{
    saisit("Cherbourg");
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p) << Answer::no();
    // Emits the signal that a real opening of the Imprimer menu would send, before the invitation
    // action is triggered.
    emit w->mnuImprimer->aboutToShow();
    w->mnuImprimerInvitation->trigger();
    EXPECT_TRUE(p->ended());
    // The printed sheet carries the type typed in saisit and the category times as "name : time".
    EXPECT_TRUE(p->findText("Tournoi"));
    EXPECT_TRUE(p->findText("Poussinettes : 9h00"));
    // Ref : 1 matches the only meet saved in this test's fresh database.
    EXPECT_TRUE(p->findTextContaining("Ref : 1"));
}
