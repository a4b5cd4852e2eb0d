// The member record window Form29, driven headless.
#include "../MembersFixture.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/db/FichierCategories.h"
#include "club/db/cLass1.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/ListeDeroulante.h"
#include "platform/print/RecordingPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include "club/members/gui/ChampDate.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// The window is built on the seeded database and on this ClubIdentity, whose name and licence go
// into new records. The window reads and writes this same object: tests change it after
// construction and see the effect, and the licence correction is expected to change it.
struct Form29Test : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        club.Nom_Club = "Judo Club Cherbourg";
        club.Licence_FFJDA = "05500123";
        w = std::make_unique<Form29>(ts, [] { return openClubDatabase(); }, club);
        showActive(*w);
    }
    // The window is destroyed here, while the services and club it was given still exist.
    void TearDown() override { w.reset(); }

    // Chooses line `row` of a drop-down list as the user does: the list is
    // opened (and so read again), then the line taken.
    static void choisit(QComboBox* c, int row)
    {
        // Opening and closing the popup lets the list read itself again. activated is emitted by
        // hand because setCurrentIndex alone does not emit it, and the window reacts to it.
        c->showPopup();
        c->hidePopup();
        c->setCurrentIndex(row);
        emit c->activated(row);
    }

    // Types a new member through the window, up to the save.
    void saisitNouveau()
    {
        // Nouveau first, so the boxes start empty and the club name and licence are taken from
        // club.
        w->mnuNouveau->trigger();
        focus(w->txtNom);
        // Leaving the name box upper-cases it, and the first name is lower-cased, so the later
        // checks expect LI and wei.
        type(w->txtNom, "li");
        leave(w->txtNom);
        type(w->txtPrenom, "Wei");
        leave(w->txtPrenom);
        w->dtpNaissance->setDate(QDate(2010, 3, 5));
        choisit(w->cboFamille, 2);   // the second "MARTIN paul"
        w->SSTab1->setCurrentIndex(1);
        choisit(w->cboTarif, 2);     // "Enfant", after "non défini" and "Adulte"
        w->SSTab1->setCurrentIndex(2);
        choisit(w->cboCours, 1);     // "Baby judo"
        w->SSTab1->setCurrentIndex(3);
        // Two answers wait for the questions asked when the licence box takes focus: yes, then the
        // input 01, which the proposed licence ends with.
        ts.dialogs << Answer::yes() << Answer::input("01");
        focus(w->txtLicence);
        w->SSTab1->setCurrentIndex(4);
        // Ticking belt 2 shows its date box and makes that belt the current one.
        w->chkCeinture[2]->click();
    }

    // Shows the search panel (leaving the record without saving) and opens
    // the member chosen on line `row` of `list` with Enter.
    void ouvre(QListWidget* list, int row)
    {
        // A changed record asks whether to save on leaving; No is queued to drop the changes.
        if (w->modifiee())
            ts.dialogs << Answer::no();
        w->mnuVoirFiche->trigger();
        ASSERT_TRUE(w->fraRecherche->isVisible());
        // The row is made current and clicked, then Enter opens the member.
        list->setCurrentRow(row);
        clickLine(list, row);
        enter(list);
    }

    ClubIdentity club;
    std::unique_ptr<Form29> w;
};

} // namespace

TEST_F(Form29Test, OpensEmptyWithItsMenus)
{
    EXPECT_EQ(w->windowTitle(), "Fiches individuelles des JUDOKAS");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Consultation des fiches individuelles des judokas");
    EXPECT_FALSE(w->SSTab1->isVisible());
    EXPECT_FALSE(w->fraRecherche->isVisible());
    EXPECT_FALSE(w->cmdEnregistrer->isVisible());
    // Menu entries are listed as paths, with (off) marking disabled ones. Supprimer and Imprimer
    // stay off until a record is loaded.
    EXPECT_EQ(menuTree(w->menuBar()),
              (QStringList{"&Judoka", "&Judoka/&Voir fiche", "&Judoka/&Nouveau", "&Judoka/&Supprimer (off)",
                           "&Judoka/&Imprimer cette fiche (off)", "&Outils",
                           "&Outils/Définir les catégories d'âge", "&Outils/Remise à zéro",
                           "&Outils/Remise à zéro/Certificats médicaux", "&Outils/Remise à zéro/Cotisations",
                           "&Outils/Remise à zéro/Cours", "&Outils/Remise à zéro/Demandes de résultats",
                           "&Outils/Liste des judokas sans certificat médical"}));
    QStringList onglets;
    for (int i = 0; i < w->SSTab1->count(); ++i)
        onglets << w->SSTab1->tabText(i);
    EXPECT_EQ(onglets, (QStringList{"Personnel", "Cotisation", "Club", "Compétition", "Ceintures"}));
    EXPECT_TRUE(w->cmdFamilles->isEnabled()); // opens the families window
    EXPECT_TRUE(w->cmdTarifs->isEnabled());   // opens the tariffs window
    EXPECT_TRUE(w->cmdCours->isEnabled());    // opens the courses window
    // The eighteen belt grades fill the combo before any record is loaded.
    EXPECT_EQ(w->cboCeinture->count(), 18);
}

TEST_F(Form29Test, NewMemberEndToEnd)
{
    saisitNouveau();
    // An unsaved new record shows the plain caption; the number appears in the title only after
    // the save.
    EXPECT_EQ(w->windowTitle(), Form29::Caption);
    EXPECT_TRUE(w->cmdEnregistrer->isVisible());
    EXPECT_FALSE(w->cmdEnregistrerModifs->isVisible());
    EXPECT_EQ(w->txtClub->text(), "Judo Club Cherbourg");
    EXPECT_EQ(w->txtLicenceClub->text(), "05500123");
    EXPECT_EQ(w->txtNom->text(), "LI");
    EXPECT_EQ(w->txtPrenom->text(), "wei");
    // The family copies its address and keeps its own number (a namesake).
    EXPECT_EQ(w->numeroFamille(), 3);
    // Street, town, postcode and phones all come from family 3.
    EXPECT_EQ(w->txtAdresse->text(), "8 rue Victor Hugo");
    EXPECT_EQ(w->txtVille->text(), "TOURLAVILLE");
    EXPECT_EQ(w->txtCodePostal->text(), "50100");
    EXPECT_EQ(w->txtTel->text(), "0233000000");
    EXPECT_EQ(w->txtPortable->text(), "0600000000");
    // The tariff shows its amounts.
    EXPECT_EQ(w->txtMontant[0]->text(), "40 €");
    EXPECT_EQ(w->txtMontant[1]->text(), "55,5 €");
    EXPECT_EQ(w->txtMontant[5]->text(), "4");
    // Coup_sport -1 ticks the box and Pass_sport 0 leaves it clear.
    EXPECT_TRUE(w->chkCouponSport->isChecked());
    EXPECT_FALSE(w->chkPassSport->isChecked());
    EXPECT_EQ(w->numeroCours(), 1);
    // The licence proposed, and the belt ticked today.
    EXPECT_EQ(w->txtLicence->text(), "M05032010LI***01");
    EXPECT_TRUE(w->dtpCeinture[2]->isVisibleTo(w.get()));
    // The belt date must equal what the window takes for today; the stored J field is checked
    // against the same date after the save.
    EXPECT_EQ(w->dtpCeinture[2]->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w->cboCeinture->currentText(), "Jaune");

    ts.dialogs.clear();
    // The save stores family 3, the chosen tariff and course, and the ticked belt: Jtst reads true
    // and J holds its date.
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"les modifications de LI wei ont étées enregistrées avec succès"});
    EXPECT_EQ(champ(1, "nfamille").toInt(), 3);
    EXPECT_EQ(champ(1, "Des_tarifs").toString(), "Enfant");
    EXPECT_EQ(champ(1, "ncours").toInt(), 1);
    EXPECT_TRUE(champ(1, "Jtst").toBool());
    EXPECT_EQ(champ(1, "J").toDate(), QDate(2026, 12, 12));
    EXPECT_EQ(champ(1, "ceinture").toString(), "Jaune");
    EXPECT_EQ(w->txtTel->text(), "0233000000");
    // The weight box shows 0 after the save, though nothing was typed there.
    EXPECT_EQ(w->txtPoids->text(), "0");

    // Now a stored record: a second save modifies it.
    EXPECT_EQ(w->windowTitle(), "Fiche individuelle JUDOKA #1");
    EXPECT_EQ(w->numero(), 1);
    EXPECT_FALSE(w->cmdEnregistrer->isVisible());
    EXPECT_TRUE(w->cmdEnregistrerModifs->isVisible());
    // modifiee() is false right after a save, so leaving asks no question.
    EXPECT_FALSE(w->modifiee());
    ts.dialogs.clear();
    w->cmdEnregistrerModifs->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"les modifications de LI wei ont étées enregistrées avec succès"});
    // Still one row: the second save updated the record instead of adding one.
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 1);

    // Found by each search list, loaded without any typing reaction.
    for (QListWidget* list : {w->lstNom, w->lstPrenom, w->lstLicence}) {
        ts.dialogs.clear();
        ouvre(list, 0);
        // Notices must stay empty: loading fills the boxes without running their typing reactions.
        EXPECT_EQ(ts.dialogs.notices(), QStringList()) << ts.dialogs.lastMessage().toStdString();
        EXPECT_EQ(w->windowTitle(), "Fiche individuelle JUDOKA #1");
        EXPECT_EQ(w->numero(), 1);
        EXPECT_TRUE(w->SSTab1->isVisible());
        EXPECT_FALSE(w->fraRecherche->isVisible());
        EXPECT_TRUE(w->cmdEnregistrerModifs->isVisible());
        EXPECT_TRUE(w->mnuImprimer->isEnabled());
        EXPECT_TRUE(w->mnuSupprimer->isEnabled());
        EXPECT_EQ(w->txtNom->text(), "LI");
        EXPECT_EQ(w->cboFamille->currentText(), "MARTIN paul");
        EXPECT_EQ(w->numeroFamille(), 3);
        EXPECT_EQ(w->cboCours->currentText(), "Baby judo");
        EXPECT_EQ(w->cboTarif->currentText(), "Enfant");
        EXPECT_EQ(w->txtMontant[0]->text(), "40 €");
        EXPECT_EQ(w->dtpCeinture[2]->date(), QDate(2026, 12, 12));
        EXPECT_TRUE(w->chkCeinture[2]->isChecked());
    }
    // Each list orders its text differently: name then first name, first name then name, or the
    // licence alone.
    EXPECT_EQ(w->lstNom->item(0)->text(), "LI wei");
    EXPECT_EQ(w->lstPrenom->item(0)->text(), "wei LI");
    EXPECT_EQ(w->lstLicence->item(0)->text(), "M05032010LI***01");
}

TEST_F(Form29Test, TypingReactions)
{
    // The stored member gives the namesake check below something to match.
    ajoute(valide());
    w->mnuNouveau->trigger();
    ts.dialogs.clear();
    // Postcode of four digits: warned when left.
    type(w->txtCodePostal, "5010");
    leave(w->txtCodePostal);
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le code postal n'est pas valide."});
    type(w->txtVille, "valognes");
    leave(w->txtVille);
    EXPECT_EQ(w->txtVille->text(), "VALOGNES");

    // A namesake: No starts a fresh new record.
    ts.dialogs.clear();
    // Same name and first name as the stored member, typed in other cases. The match ignores case
    // and the question quotes the stored licence. No empties the whole record, town included.
    type(w->txtNom, "li");
    leave(w->txtNom);
    type(w->txtPrenom, "WEI");
    ts.dialogs << Answer::no();
    leave(w->txtPrenom);
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"Le judoka que vous désignez est déjà enregistré (n° licence :M05032010LI***01). Voulez-vous continuer ?"});
    EXPECT_EQ(w->txtNom->text(), "");
    EXPECT_EQ(w->txtVille->text(), "");

    // Licence questions cancelled: the box stays empty.
    ts.dialogs << Answer::yes() << Answer::input("");
    w->SSTab1->setCurrentIndex(3);
    focus(w->txtLicence);
    EXPECT_EQ(w->txtLicence->text(), "");

    // Unticking a belt hides its date.
    w->SSTab1->setCurrentIndex(4);
    // The first click ticks the belt and shows its date; the second unticks it and hides the date.
    w->chkCeinture[0]->click();
    EXPECT_TRUE(w->dtpCeinture[0]->isVisibleTo(w.get()));
    EXPECT_EQ(w->cboCeinture->currentText(), "Blanche");
    w->chkCeinture[0]->click();
    EXPECT_FALSE(w->dtpCeinture[0]->isVisibleTo(w.get()));

    // A typed family that is no family's.
    w->SSTab1->setCurrentIndex(0);
    choisit(w->cboFamille, 0);
    EXPECT_EQ(w->numeroFamille(), 2);
    // Text in the editable combo that matches no family gives -1 rather than the number chosen
    // before.
    w->cboFamille->setEditText("INCONNUE");
    EXPECT_EQ(w->numeroFamille(), -1);
}

TEST_F(Form29Test, CompetitionTabShowsTheAgeCategory)
{
    // chercheCategorie is replaceable. Only 2010 gets a category here, so the later year leaves
    // the box empty and draws the warning.
    w->chercheCategorie = [](int annee) { return annee == 2010 ? QStringLiteral("Minimes") : QString(); };
    w->mnuNouveau->trigger();
    w->dtpNaissance->setDate(QDate(2010, 3, 5));
    ts.dialogs.clear();
    // Showing the competition tab looks up the category from the birth year.
    w->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w->txtCategorie->text(), "Minimes");
    // Switching away first makes the return to tab 3 a real tab change, so the lookup runs again.
    w->SSTab1->setCurrentIndex(0);
    w->dtpNaissance->setDate(QDate(2030, 1, 1));
    w->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w->txtCategorie->text(), "");
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Catégorie non trouvée, vérifiez l'année de naissance du judoka"});
}

TEST_F(Form29Test, ModifyDeleteAndPrint)
{
    const int n = ajoute(valide());
    ouvre(w->lstNom, 0);
    ASSERT_EQ(w->numero(), n);
    w->txtPoids->setText("42");
    ts.dialogs.clear();
    w->cmdEnregistrerModifs->click();
    EXPECT_EQ(champ(n, "poids").toInt(), 42);

    auto printer = std::make_shared<RecordingPrinter>();
    // No answers the first question the print menu asks, then the printer is chosen. The printed
    // record must carry the saved weight with its unit.
    ts.dialogs << Answer::no() << Answer::printerChosen(printer);
    w->mnuImprimer->trigger();
    EXPECT_TRUE(printer->ended());
    EXPECT_TRUE(printer->findText("Poids : 42Kg"));

    // Supprimer puts the window in mode 3: tabs locked, printing off and Effacer shown.
    w->mnuSupprimer->trigger();
    EXPECT_EQ(w->mode(), 3);
    EXPECT_TRUE(w->cmdEffacer->isVisible());
    EXPECT_FALSE(w->SSTab1->isEnabled());
    EXPECT_FALSE(w->mnuImprimer->isEnabled());
    ts.dialogs.clear();
    // Two confirmations are needed before the record is erased.
    ts.dialogs << Answer::yes() << Answer::yes();
    w->cmdEffacer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Fiche effacée");
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 0);
    // After erasing, the window goes back to its empty state with the plain caption.
    EXPECT_FALSE(w->SSTab1->isVisible());
    EXPECT_FALSE(w->cmdEffacer->isVisible());
    EXPECT_FALSE(w->mnuSupprimer->isEnabled());
    EXPECT_EQ(w->windowTitle(), Form29::Caption);
}

// Typed work is never dropped without a question: leaving a record with
// unsaved changes asks "Enregistrer les modifications ?" (Oui / Non /
// Annuler); an unchanged or saved record leaves without one.
TEST_F(Form29Test, LeavingARecordWithChangesAsksOuiNonAnnuler)
{
    w->mnuNouveau->trigger();
    ts.dialogs.clear();
    // Nothing was typed in the first new record, so the second Nouveau asks nothing.
    w->mnuNouveau->trigger();          // nothing typed: no question
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    type(w->txtNom, "martin");
    EXPECT_TRUE(w->modifiee());
    // Annuler stops the search panel from opening and leaves the typed name in place.
    ts.dialogs << Answer::cancel();
    w->mnuVoirFiche->trigger();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Enregistrer les modifications ?"});
    EXPECT_EQ(ts.dialogs.shown().last().buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(w->SSTab1->isVisible());
    EXPECT_FALSE(w->fraRecherche->isVisible());
    EXPECT_EQ(w->txtNom->text(), "martin");

    // Oui runs the save; refused, the record stays on screen.
    ts.dialogs.clear();
    // Oui tries the save. It is refused for the empty address, so Nouveau does not happen.
    ts.dialogs << Answer::yes();
    w->mnuNouveau->trigger();
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"Enregistrer les modifications ?",
                                                  "L'adresse n'est pas valide."}));
    EXPECT_EQ(w->txtNom->text(), "martin");

    // Non: the typing is given up.
    ts.dialogs.clear();
    // Non opens the search panel; mode() then reads 1.
    ts.dialogs << Answer::no();
    w->mnuVoirFiche->trigger();
    EXPECT_TRUE(w->fraRecherche->isVisible());
    EXPECT_EQ(w->mode(), 1);
}

TEST_F(Form29Test, ClosingWithChangesAsksAndAnnulerKeepsTheWindow)
{
    w->mnuNouveau->trigger();
    type(w->txtPrenom, "paul");
    ts.dialogs << Answer::cancel();
    // close() returns false after Annuler and true after Non; both times the same question is
    // asked.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtPrenom->text(), "paul");
    ts.dialogs << Answer::no();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"Enregistrer les modifications ?", "Enregistrer les modifications ?"}));
}

// After a save, "Nouveau" leaves without a question and the saved member
// is modified, never refused, by a second save.
TEST_F(Form29Test, SavedRecordLeavesWithoutQuestionAndSavesAgain)
{
    saisitNouveau();
    ts.dialogs.clear();
    w->cmdEnregistrer->click();
    ASSERT_EQ(w->numero(), 1);
    // Changing the weight after the save makes the record modified again. Oui saves it as an
    // update, so the count stays at one.
    w->txtPoids->setText("38");
    ts.dialogs << Answer::yes();
    w->mnuNouveau->trigger();
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"les modifications de LI wei ont étées enregistrées avec succès",
                                                  "Enregistrer les modifications ?",
                                                  "les modifications de LI wei ont étées enregistrées avec succès"}));
    EXPECT_EQ(champ(1, "poids").toInt(), 38);
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas"), 1);
    // mode() reads 2 after Nouveau, against 1 with the search panel and 3 for a deletion in the
    // other tests.
    EXPECT_EQ(w->mode(), 2);
    ts.dialogs.clear();
    // The new record has no changes, so the search panel opens without a question.
    w->mnuVoirFiche->trigger();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

// Dates are typed as people type them; an impossible one is refused, the
// box keeps the focus and the text, the date is not changed.
TEST_F(Form29Test, DatesTypedAsPeopleTypeThem)
{
    w->mnuNouveau->trigger();
    // Three ways of typing the same day: with slashes, as eight digits, and with a one-digit month
    // and two-digit year. Each is shown back in words.
    for (const char* texte : {"29/02/2012", "29022012", "29/2/12"}) {
        SCOPED_TRACE(texte);
        focus(w->dtpNaissance);
        w->dtpNaissance->selectAll();
        type(w->dtpNaissance, QString::fromUtf8(texte));
        // Tab leaves the box, and the typed text is read then.
        QTest::keyClick(w->dtpNaissance, Qt::Key_Tab);
        EXPECT_EQ(w->dtpNaissance->date(), QDate(2012, 2, 29));
        EXPECT_EQ(w->dtpNaissance->text(), "29 février 2012");
        // Reset so that the next case has to change the date again.
        w->dtpNaissance->setDate(QDate(2010, 3, 5));
    }
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());

    focus(w->dtpNaissance);
    w->dtpNaissance->selectAll();
    type(w->dtpNaissance, "31/04/2011");
    QTest::keyClick(w->dtpNaissance, Qt::Key_Tab);
    // qWait processes pending events before the warning is checked.
    QTest::qWait(20);
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"« 31/04/2011 » n'est pas une date valide. Tapez le jour, le mois et l'année, par exemple "
                          "29/02/2012 ou 29022012."});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(w->dtpNaissance->hasFocus());
    EXPECT_EQ(w->dtpNaissance->text(), "31/04/2011");
    EXPECT_EQ(w->dtpNaissance->date(), QDate(2010, 3, 5));

    // A belt date the same way, with Enter.
    w->SSTab1->setCurrentIndex(4);
    w->chkCeinture[2]->click();
    focus(w->dtpCeinture[2]);
    w->dtpCeinture[2]->selectAll();
    type(w->dtpCeinture[2], "21062019");
    // Enter accepts a belt date as Tab accepts the birth date.
    enter(w->dtpCeinture[2]);
    EXPECT_EQ(w->dtpCeinture[2]->date(), QDate(2019, 6, 21));
}

// The club's number of the start-up, too long, leaves the box empty; the
// save says where it comes from and opens the place to correct it, which
// keeps the corrected number for the run and the settings.
TEST_F(Form29Test, ClubNumberSaysWhereItComesFromAndIsCorrectedThere)
{
    // Ten characters is more than the club licence holds, so the box stays empty and the save is
    // refused.
    club.Licence_FFJDA = "0559012345";
    saisitNouveau();
    EXPECT_EQ(w->txtLicenceClub->text(), "");
    ts.dialogs.clear();
    w->cmdEnregistrer->click();
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("Le n° du club n'est pas valide.\nLe n° de licence du club vient du "
                                                    "« Numéro licenceFFJDA » de la fenêtre de démarrage"));
    // The refusal switches to tab 2 and gives focus to the button that corrects the number.
    EXPECT_EQ(w->SSTab1->currentIndex(), 2);
    EXPECT_TRUE(w->cmdLicenceClub->hasFocus());

    // A ten-character answer is refused with its length. An eight-character answer fills the box
    // and is written back to club, and a freshly read ClubIdentity sees it too.
    ts.dialogs << Answer::input("0559012345");
    w->cmdLicenceClub->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Le n° de licence FFJDA du club compte 10 caractères pour un maximum de 8.");
    EXPECT_EQ(w->txtLicenceClub->text(), "");
    ts.dialogs << Answer::input("05590123");
    w->cmdLicenceClub->click();
    EXPECT_EQ(w->txtLicenceClub->text(), "05590123");
    EXPECT_EQ(club.Licence_FFJDA, "05590123");
    ClubIdentity relue;
    relue.read();
    EXPECT_EQ(relue.Licence_FFJDA, "05590123");

    ts.dialogs.clear();
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"les modifications de LI wei ont étées enregistrées avec succès"});
    EXPECT_EQ(champ(1, "n_licence_club").toString(), "05590123");
}

// "12, rue de l'Église" is a French address.
TEST_F(Form29Test, AddressWithACommaIsSaved)
{
    // A comma inside the address must be neither refused nor split.
    saisitNouveau();
    w->SSTab1->setCurrentIndex(0);
    w->txtAdresse->setText("12, rue de l'Église");
    ts.dialogs.clear();
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"les modifications de LI wei ont étées enregistrées avec succès"});
    EXPECT_EQ(champ(1, "adresse_judoka").toString(), "12, rue de l'Église");
}

TEST_F(Form29Test, ResetFromTheMenu)
{
    FicheJudoka f = valide();
    // The member starts with a certificate so the reset has something to clear; two yes answers
    // confirm it.
    f.certificat = true;
    const int n = ajoute(f);
    ts.dialogs << Answer::yes() << Answer::yes();
    w->mnuRazCertificats->trigger();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Remise à zéro achevée");
    EXPECT_FALSE(champ(n, "certificat_médica").toBool());
}

TEST_F(Form29Test, ClubLicenceLongerThanEightIsNotTaken)
{
    // Nine characters is already past eight. The value is set after construction and is read when
    // Nouveau runs.
    club.Licence_FFJDA = "123456789";
    w->mnuNouveau->trigger();
    EXPECT_EQ(w->txtLicenceClub->text(), "");
}

TEST_F(Form29Test, ChoosingInOneSearchListClearsTheOthers)
{
    ajoute(valide());
    FicheJudoka b = valide();
    b.nom = "ABEL";
    b.prenom = "zoe";
    b.licence = "F01012000ABEL*02";
    const int nb = ajoute(b);
    w->mnuVoirFiche->trigger();
    clickLine(w->lstNom, 1);          // "LI wei"
    clickLine(w->lstLicence, 0);      // "F01012000ABEL*02"
    // Choosing in the licence list clears both the current row and the selection of the name list,
    // so Enter opens the licence choice only.
    EXPECT_EQ(w->lstNom->currentItem(), nullptr);
    EXPECT_TRUE(w->lstNom->selectedItems().isEmpty());
    enter(w->lstLicence);
    EXPECT_EQ(w->numero(), nb);

    // Annuler hides the panel (the record loaded was not changed).
    w->mnuVoirFiche->trigger();
    w->cmdAnnuler->click();
    EXPECT_FALSE(w->fraRecherche->isVisible());
}

TEST_F(Form29Test, AgeCategoriesOpenFromTheToolsMenu)
{
    // The queued answer stands for the categories dialog; only its display is checked.
    ts.dialogs << Answer::ageCategories();
    w->mnuCategories->trigger();
    EXPECT_EQ(ts.dialogs.shown().last().kind, "ageCategories");
}

TEST_F(Form29Test, AgeCategoryComesFromTheCategoriesFile)
{
    {
        auto db = FichierCategories(ts.dialogs).ouvre();
        db->execute("INSERT INTO [Années] ([Catégorie_années], [Année1], [Année2], [Année3]) VALUES ('Minime', 2010, 2011, -1)");
    }
    // A fresh window takes the categories file, not a replacement.
    w = std::make_unique<Form29>(ts, [] { return openClubDatabase(); }, club);
    showActive(*w);
    w->mnuNouveau->trigger();
    w->dtpNaissance->setDate(QDate(2011, 3, 5));
    w->SSTab1->setCurrentIndex(3);
    QString attendu;
    // The expected text comes from cLass1::Cherche_cat for the same year, so the test holds
    // whatever the category is named.
    cLass1(ts.dialogs).Cherche_cat(2011, attendu);
    EXPECT_FALSE(attendu.isEmpty());
    EXPECT_EQ(w->txtCategorie->text(), attendu);
}

TEST_F(Form29Test, LoadingRunsNoReactionAndKeepsNamesakesApart)
{
    FicheJudoka f = valide();
    f.codePostal = "5010";               // would draw the warning if typed
    f.ceintureObtenue[2] = true;
    f.ceintureDate[2] = QDate(2019, 6, 21);
    f.ceinture = "Orange";
    // Belt 2 is stored as obtained, with its own date, and Orange as the current belt; loading
    // must show them as stored.
    ajoute(f);
    FicheJudoka g = valide();
    g.licence = "M01012000LI***02";     // a namesake
    g.ncours = 2;
    const int ng = ajoute(g);
    ts.dialogs.clear();
    ouvre(w->lstNom, 0);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(w->txtCodePostal->text(), "5010");
    EXPECT_EQ(w->dtpCeinture[2]->date(), QDate(2019, 6, 21));
    EXPECT_EQ(w->cboCeinture->currentText(), "Orange");
    EXPECT_EQ(w->txtCategorie->text(), "");
    // The second line of the same text opens the second member.
    ouvre(w->lstNom, 1);
    EXPECT_EQ(w->numero(), ng);
    // The second member's course shows, so the second line opened the other namesake and not the
    // first one again.
    EXPECT_EQ(w->cboCours->currentText(), "Adultes");
    EXPECT_EQ(w->numeroCours(), 2);
}
