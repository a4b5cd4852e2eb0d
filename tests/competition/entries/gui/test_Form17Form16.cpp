// The change and delete windows Form17 and Form16, driven headless.
#include "../EntriesFixture.h"
#include "support/gui/Driving.h"

#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

struct ChangeWindows : EntriesTest {
    void SetUp() override
    {
        EntriesTest::SetUp();
        // ASSERT_TRUE in SetUp stops the test if this insert fails, so no test runs against an
        // empty table. The judoka stored here gets number 1. Later checks show 37.5 as "37,5",
        // club 2 as "Dojo Cherbourg" and the final false as an unticked present box.
        ASSERT_TRUE(c6.Enregistre_Judoka(QStringLiteral("DUPONT"), QStringLiteral("Jeanne"), 5, 37.5f,
                                         QStringLiteral("F0503201412345AB"), 2, true, 1, 7, false));
        // Drops any dialog recorded during setup, so each test's checks on ts.dialogs see only its
        // own messages.
        ts.dialogs.clear();
    }
    // Types a number in the box and leaves it, as a user would.
    void chercher(FicheAvecNumero& w, const QString& numero)
    {
        // Focus comes first because entering the number box empties the form.
        // Form17ShowsTheStoredJudoka checks that, so the form is blank before the new number is
        // read.
        focus(w.txtNumero);
        type(w.txtNumero, numero);
        // Leaving with Enter is the step after which the tests read the loaded judoka.
        enter(w.txtNumero);
    }
};

} // namespace

// Reads back each field of the judoka stored in SetUp. Then an unknown number must report "Judoka
// non trouvé !" and empty the number box.
TEST_F(ChangeWindows, Form17ShowsTheStoredJudoka)
{
    Form17 w(c6);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modifier judoka"));
    chercher(w, QStringLiteral("1"));
    // If a dialog did appear, its text is printed with the failure.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    JudokaFiche* f = w.fiche;
    EXPECT_EQ(f->txtNom->text(), QStringLiteral("DUPONT"));
    EXPECT_EQ(f->txtPrenom->text(), QStringLiteral("Jeanne"));
    EXPECT_EQ(f->txtLicence->text(), QStringLiteral("F0503201412345AB"));
    EXPECT_TRUE(f->optFeminin->isChecked());
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Benjamines"));
    // The weight is shown with a comma as decimal separator.
    EXPECT_EQ(f->txtPoids->text(), QStringLiteral("37,5"));
    // catpChoisie gives the value behind the weight category box, the 7 stored in SetUp.
    EXPECT_EQ(f->catpChoisie(), 7);
    EXPECT_EQ(f->cboClub->currentText(), QStringLiteral("Dojo Cherbourg"));
    EXPECT_EQ(f->cboCeinture->currentText(), QStringLiteral("Orange"));
    EXPECT_FALSE(f->chkPresent->isChecked());

    // Entering the number box empties the window.
    focus(w.txtNumero);
    // Focus alone, with nothing typed yet, already clears the fiche.
    EXPECT_TRUE(f->txtNom->text().isEmpty());
    type(w.txtNumero, QStringLiteral("9"));
    enter(w.txtNumero);
    // Only judoka 1 exists, so 9 is not found.
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Judoka non trouvé !"));
    EXPECT_TRUE(w.txtNumero->text().isEmpty());
}

// An empty licence is refused on save. "#Inconnue#" is accepted and stored upper-cased. A
// successful save empties the number box, and a non-numeric number is refused.
TEST_F(ChangeWindows, Form17SavesTheChange)
{
    Form17 w(c6);
    showActive(w);
    chercher(w, QStringLiteral("1"));
    w.fiche->txtPrenom->setText(QStringLiteral("Jeanne-Marie"));
    w.fiche->txtLicence->clear();
    w.Enregistrer_Click();
    // An empty licence is refused here.
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le numéro de licence du judoka n'est pas valide."));
    w.fiche->txtLicence->setText(QStringLiteral("#Inconnue#"));
    ts.dialogs.clear();
    w.Enregistrer_Click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    // Cherche_Judoka returns the row as text. As the assertions show, column 3 holds the first
    // name and column 4 the licence.
    const TextRow j = c6.Cherche_Judoka(1);
    EXPECT_EQ(col(j, 3), QStringLiteral("Jeanne-Marie"));
    EXPECT_EQ(col(j, 4), QStringLiteral("#INCONNUE#"));
    EXPECT_TRUE(w.txtNumero->text().isEmpty());

    // Set directly without Enter, so nothing is looked up; the save itself rejects "1a".
    w.txtNumero->setText(QStringLiteral("1a"));
    w.Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le numéro du judoka n'est pas valide."));
}

// The judoka's own club is offered and kept even when it is not ticked
// present: saving him unchanged leaves him in his club.
TEST_F(ChangeWindows, Form17KeepsTheClubOfTheJudokaWhenItIsNotPresent)
{
    // Club 2 is the judoka's club. Marking it absent tests that the window still offers it for
    // this judoka.
    c6.db().execute(QStringLiteral("UPDATE Clubs SET C_Present = ? WHERE C_ID = 2"), {false});
    Form17 w(c6);
    showActive(w);
    chercher(w, QStringLiteral("1"));
    EXPECT_EQ(w.fiche->cboClub->currentText(), QStringLiteral("Dojo Cherbourg"));
    w.Enregistrer_Click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    // Column 5 still holds club id 2 after the unchanged save.
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 5), QStringLiteral("2"));
    // The next judoka shown no longer brings it along.
    EXPECT_EQ(w.fiche->cboClub->findText(QStringLiteral("Dojo Cherbourg")), -1);
}

// A judoka whose club was deleted is not moved to another one: saving says
// the club is not valid and changes nothing.
TEST_F(ChangeWindows, Form17RefusesToSaveAJudokaWhoseClubWasDeleted)
{
    // With the club row gone the club box has no line for the judoka, so clubChoisi returns -1.
    c6.db().execute(QStringLiteral("DELETE FROM Clubs WHERE C_ID = 2"));
    Form17 w(c6);
    showActive(w);
    chercher(w, QStringLiteral("1"));
    EXPECT_EQ(w.fiche->clubChoisi(), -1);
    w.Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le club du judoka n'est pas valide."));
    // Column 5 is unchanged, so the refused save wrote nothing.
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 5), QStringLiteral("2"));
}

// In presence mode the present box is ticked on load. If the organiser unticks it, saving asks a
// question. A yes stores presence, calls the reload callback once and leaves the mode.
TEST_F(ChangeWindows, Form17PresenceModeAsksWhenPresenceWasForgotten)
{
    Form17 w(c6);
    showActive(w);
    int reloads = 0;
    // The callback counts how often the window asks its owner to reload.
    w.setModePresence([&] { ++reloads; });
    chercher(w, QStringLiteral("1"));
    EXPECT_TRUE(w.fiche->chkPresent->isChecked());   // ticked by the mode
    w.fiche->chkPresent->click();                     // the organiser unticks it
    // The answer is queued before the click; the stubbed dialog takes it when the question
    // appears.
    ts.dialogs << Answer::yes();
    w.Enregistrer_Click();
    const Shown& q = ts.dialogs.shown().last();
    EXPECT_EQ(q.title, QStringLiteral("Présence du judoka"));
    EXPECT_EQ(q.text, QStringLiteral("Attention, vous n'avez pas valider la présence du judoka !\nLe judoka est-il présent ?"));
    // A true presence reads back as "-1" in column 11.
    EXPECT_EQ(col(c6.Cherche_Judoka(1), 11), QStringLiteral("-1"));
    EXPECT_EQ(reloads, 1);
    // The mode lasts for one save only.
    EXPECT_FALSE(w.modePresence());
}

// Deleting asks for confirmation. It is refused while the judoka is listed in a sub-table, and
// succeeds once that link is gone, emptying the window.
TEST_F(ChangeWindows, Form16DeletesUnlessInAPool)
{
    Form16 w(c6);
    showActive(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Supprimer judoka"));
    EXPECT_FALSE(w.fiche->cboCata->isEnabled());
    chercher(w, QStringLiteral("1"));
    EXPECT_EQ(w.fiche->txtNom->text(), QStringLiteral("DUPONT"));

    // Links judoka 1 into sub-table 4, the number quoted in the refusal message.
    c6.db().execute(QStringLiteral("INSERT INTO Judoka_ds_Stab (JTAB_ID, JTAB_Stableau, JTAB_Indice, JTAB_Judoka) "
                                   "VALUES (1, 4, 1, 1)"));
    ts.dialogs << Answer::yes();
    w.Supprimer_Click();
    QStringList m = ts.dialogs.messages();
    // Three dialogs in order: the confirmation, the sub-table notice and the not-deleted notice.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0], QStringLiteral("Voulez-vous effacer le judoka désigné ?"));
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("Le judoka est inscrit dans le sous-tableau 4.")));
    EXPECT_EQ(m[2], QStringLiteral("Le judoka n'a pas été supprimé !"));
    EXPECT_EQ(judokaCount(), 1);

    c6.db().execute(QStringLiteral("DELETE FROM Judoka_ds_Stab"));
    ts.dialogs.clear();
    // A fresh yes is needed because the first one was used by the refused attempt.
    ts.dialogs << Answer::yes();
    w.Supprimer_Click();
    EXPECT_EQ(judokaCount(), 0);
    EXPECT_TRUE(w.txtNumero->text().isEmpty());
    EXPECT_TRUE(w.fiche->txtNom->text().isEmpty());
}
