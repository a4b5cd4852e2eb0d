// The judoka entry window Form15, driven headless.
#include "../../ListeOuverte.h"
#include "../EntriesFixture.h"
#include "support/gui/Driving.h"

#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/JudokaFiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Each test opens a new Form15 on a copy of the template competition and makes it the active
// window, so focus changes fire their checks as they would for a user.
struct Form15Test : EntriesTest {
    void SetUp() override
    {
        EntriesTest::SetUp();
        w = std::make_unique<Form15>(c6);
        // f points into the window. TearDown destroys the window, so f must not be used after it.
        f = w->fiche;
        showActive(*w);
        // Clearing after the window is shown means only the messages raised by the test itself are
        // counted.
        ts.dialogs.clear();
    }
    void TearDown() override { w.reset(); }
    std::unique_ptr<Form15> w;
    JudokaFiche* f = nullptr;
};

} // namespace

TEST_F(Form15Test, OpensEmptyWithItsListsAndTheNextNumber)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Nouveau judoka"));
    // No judoka exists yet, so the next number is 1.
    EXPECT_EQ(w->lblNumero->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->optMasculin->isChecked());
    // Male is checked, so the categories show their male names, and no category is chosen.
    EXPECT_EQ(comboTexts(f->cboCata), (QStringList{"Benjamins", "Minimes", "Poussins"}));
    EXPECT_EQ(f->cboCata->currentIndex(), -1);
    EXPECT_FALSE(f->txtPoids->isEnabled());
    // Present clubs only.
    EXPECT_EQ(comboTexts(f->cboClub), (QStringList{"Dojo Cherbourg", "Judo Club Vannes"}));
    EXPECT_EQ(f->cboCeinture->count(), 18);
}

TEST_F(Form15Test, LicenceFillsSexAndAgeCategoryAndMovesToTheWeight)
{
    focus(f->txtLicence);
    // A licence has 16 characters. The first letter gives the sex (F here) and characters 6 to 9
    // give the year, here 2014, which is Benjamin in the reference data.
    type(f->txtLicence, QStringLiteral("F0503201412345AB"));
    enter(f->txtLicence);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(f->optFeminin->isChecked());
    EXPECT_EQ(comboTexts(f->cboCata), (QStringList{"Benjamines", "Minimes", "Poussines"}));
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Benjamines"));
    // After a licence is accepted, focus skips to the weight, since sex and category are already
    // filled.
    EXPECT_EQ(QApplication::focusWidget(), f->txtPoids);
    // The weight categories of the girls of that category.
    ASSERT_EQ(f->lstCatp->count(), 3);
    EXPECT_EQ(f->lstCatp->item(0)->text(), QStringLiteral("-32 Kg"));
    EXPECT_EQ(f->lstCatp->item(2)->text(), QStringLiteral("+36 Kg"));
}

TEST_F(Form15Test, LicenceMessages)
{
    struct Case {
        QString licence, message;
    };
    // "M05032014" has 9 characters, 7 short of 16. A leading X breaks the syntax. The year 2030
    // matches no Annees row.
    const Case cases[] = {
        {QStringLiteral("M05032014"), QStringLiteral("Vérifiez le numéro de licence, il manque 7 lettre(s)")},
        {QStringLiteral("X0503201412345AB"), QStringLiteral("Vérifiez le numéro de licence, sa syntaxe n'est pas correcte")},
        {QStringLiteral("M0503203012345AB"), QStringLiteral("Cette année ne correspond à aucune catégorie d'age.")},
    };
    for (const Case& c : cases) {
        ts.dialogs.clear();
        focus(f->txtLicence);
        // setText is enough, because the check runs when focus leaves the box for txtNom.
        f->txtLicence->setText(c.licence);
        focus(f->txtNom);
        EXPECT_EQ(ts.dialogs.messages(), QStringList{c.message}) << c.licence.toStdString();
    }
    // An empty box becomes "#Inconnue#", which is then left alone.
    ts.dialogs.clear();
    focus(f->txtLicence);
    f->txtLicence->clear();
    focus(f->txtNom);
    // The box shows "#Inconnue#", while the stored form in Cherche_Judoka further down is
    // "#INCONNUE#".
    EXPECT_EQ(f->txtLicence->text(), QStringLiteral("#Inconnue#"));
    focus(f->txtLicence);
    // Leaving the box again with "#Inconnue#" in it raises no new message.
    focus(f->txtNom);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(Form15Test, WeightBoxFindsTheWeightCategory)
{
    // Without an age category the focus goes back to the categories.
    focus(f->txtPoids);   // disabled: nothing happens
    // The box is forced enabled to reach the branch with no category, which sends focus back to
    // cboCata.
    f->txtPoids->setEnabled(true);
    focus(f->txtPoids);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez d'abord choisir une catégorie d'age"));
    EXPECT_EQ(QApplication::focusWidget(), f->cboCata);

    ts.dialogs.clear();
    // Choosing a category is what enables the weight box.
    f->cboCata->setCurrentIndex(0);   // Benjamins
    EXPECT_TRUE(f->txtPoids->isEnabled());
    focus(f->txtPoids);
    // 34.5 is above 34 and not above 38, so it gets Benjamins -38 (catp 3). The point typed is
    // shown back as a comma.
    type(f->txtPoids, QStringLiteral("34.5"));
    enter(f->txtPoids);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    EXPECT_EQ(f->txtPoids->text(), QStringLiteral("34,5"));   // the user's separator
    EXPECT_EQ(f->catpChoisie(), 3);
    EXPECT_EQ(f->lblCatp->text(), QStringLiteral("-38 Kg"));
    EXPECT_EQ(QApplication::focusWidget(), f->cboClub);

    // Entering the box empties it; leaving it empty is refused.
    focus(f->txtPoids);
    EXPECT_TRUE(f->txtPoids->text().isEmpty());
    focus(f->cboClub);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Vous devez impérativement saisir un poids. '0' si le poids n'est pas connu"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtPoids);

    // Only digits and separators.
    ts.dialogs.clear();
    // The "a" is refused as soon as it is typed, with one message, and the box is emptied.
    type(f->txtPoids, QStringLiteral("3a"));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{QStringLiteral("Le poids n'est pas valide.")});
    EXPECT_TRUE(f->txtPoids->text().isEmpty());
}

TEST_F(Form15Test, NoWeightCategoryForTheWeight)
{
    // Poussins have only -25 and no + category, so 30 finds no weight category and catpChoisie
    // stays -1.
    f->cboCata->setCurrentIndex(2);   // Poussins: -25 only
    focus(f->txtPoids);
    type(f->txtPoids, QStringLiteral("30"));
    focus(f->cboClub);
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Aucun poids ne correspond"));
    EXPECT_EQ(f->catpChoisie(), -1);
}

TEST_F(Form15Test, PresenceRefusedAtWeightZero)
{
    f->cboCata->setCurrentIndex(0);
    focus(f->txtPoids);
    // Weight 0 means the weight is unknown, so ticking present is refused and the box is unticked
    // again.
    type(f->txtPoids, QStringLiteral("0"));
    focus(f->cboClub);
    f->chkPresent->click();
    EXPECT_EQ(ts.dialogs.lastMessage(),
              QStringLiteral("Impossible de valider la présence du judoka. Le poids doit être différent de 0"));
    EXPECT_FALSE(f->chkPresent->isChecked());

    focus(f->txtPoids);
    // Entering the box empties it, so 31 replaces the 0, and presence is then accepted.
    type(f->txtPoids, QStringLiteral("31"));
    focus(f->cboClub);
    ts.dialogs.clear();
    f->chkPresent->click();
    EXPECT_TRUE(f->chkPresent->isChecked());
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(Form15Test, EnterMovesAlongTheFieldsAndCasesTheNames)
{
    focus(f->txtNom);
    // Enter checks the field and moves focus in a fixed order. The surname is upper-cased, and the
    // first name is capitalised part by part across the hyphen.
    type(f->txtNom, QStringLiteral("dupont"));
    enter(f->txtNom);
    EXPECT_EQ(f->txtNom->text(), QStringLiteral("DUPONT"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtPrenom);
    type(f->txtPrenom, QStringLiteral("JEAN-PIERRE"));
    enter(f->txtPrenom);
    EXPECT_EQ(f->txtPrenom->text(), QStringLiteral("Jean-Pierre"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtLicence);
    enter(f->txtLicence);
    EXPECT_EQ(QApplication::focusWidget(), f->optMasculin);
    enter(f->optMasculin);
    EXPECT_EQ(QApplication::focusWidget(), f->cboCata);
    f->cboCata->setCurrentIndex(0);
    enter(f->cboCata);
    EXPECT_EQ(QApplication::focusWidget(), f->txtPoids);
    type(f->txtPoids, QStringLiteral("30"));
    enter(f->txtPoids);
    EXPECT_EQ(QApplication::focusWidget(), f->cboClub);
    enter(f->cboClub);
    EXPECT_EQ(QApplication::focusWidget(), f->cboCeinture);
    enter(f->cboCeinture);
    EXPECT_EQ(QApplication::focusWidget(), f->chkPresent);
    enter(f->chkPresent);
    // Enter on the last field, present, moves focus to the save button.
    EXPECT_EQ(QApplication::focusWidget(), w->cmdEnregistrer);
}

TEST_F(Form15Test, SaveChecksInOrderThenStoresAndEmptiesForTheNext)
{
    // Each save stops at the first invalid field, in the order surname, first name, licence, age
    // category, weight category, club, belt. The test corrects one field at a time to reach each
    // message.
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le nom du judoka n'est pas valide."));
    f->txtNom->setText(QStringLiteral("DUPONT"));
    // The "!" makes the first name invalid.
    f->txtPrenom->setText(QStringLiteral("Jean!"));
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le prénom du judoka n'est pas valide."));
    f->txtPrenom->setText(QStringLiteral("Jean"));
    f->txtLicence->setText(QStringLiteral("M05;"));
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le numéro de licence du judoka n'est pas valide."));
    f->txtLicence->clear();
    // Saving also turns an empty licence into "#Inconnue#", which then passes, so the next refusal
    // is the age category.
    w->Enregistrer_Click();
    EXPECT_EQ(f->txtLicence->text(), QStringLiteral("#Inconnue#"));
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("La catégorie d'age du judoka n'est pas valide."));
    f->cboCata->setCurrentIndex(0);
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("La catégorie de poids du judoka n'est pas valide."));
    focus(f->txtPoids);
    // The weight category is found when focus leaves the box, so the weight is typed and then
    // focus moves to the club.
    type(f->txtPoids, QStringLiteral("33"));
    focus(f->cboClub);
    f->cboClub->setCurrentIndex(-1);
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Le club du judoka n'est pas valide."));
    // In the sorted list, index 1 is club 1. The district shows as "Vannes" although it was stored
    // as "VANNES"; the department and region keep their stored case.
    f->cboClub->setCurrentIndex(1);   // Judo Club Vannes
    EXPECT_EQ(f->txtDistrict->text(), QStringLiteral("Vannes"));
    EXPECT_EQ(f->txtDepartement->text(), QStringLiteral("Morbihan"));
    EXPECT_EQ(f->txtRegion->text(), QStringLiteral("BRETAGNE"));
    w->Enregistrer_Click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("La ceinture du judoka n'est pas valide."));
    // Every refusal so far used the exclamation icon, and nothing was stored.
    for (const Shown& s : ts.dialogs.shown())
        EXPECT_EQ(s.icon, MsgIcon::Exclamation);
    EXPECT_EQ(judokaCount(), 0);

    f->cboCeinture->setCurrentIndex(3);   // Jaune
    f->chkPresent->click();
    ts.dialogs.clear();
    w->Enregistrer_Click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    // The licence is stored upper-cased as "#INCONNUE#" under number 1.
    EXPECT_EQ(c6.Cherche_Judoka(1), (TextRow{"1", "DUPONT", "Jean", "#INCONNUE#", "1", "0", "33", "2", "1", "3", "-1"}));
    // Emptied for the next judoka, same club, next number, focus on the surname.
    EXPECT_TRUE(f->txtNom->text().isEmpty());
    EXPECT_EQ(f->cboCata->currentIndex(), -1);
    EXPECT_FALSE(f->chkPresent->isChecked());
    EXPECT_EQ(f->cboClub->currentText(), QStringLiteral("Judo Club Vannes"));
    // After the save the form is emptied but keeps the club, and the number moves to 2.
    EXPECT_EQ(w->lblNumero->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtNom);
}

TEST_F(Form15Test, RefusedJudokaAsksWhetherToEmptyTheWindow)
{
    // The stored judoka holds the licence that the form is about to use, so saving is refused as a
    // duplicate.
    add(QStringLiteral("DUPONT"), QStringLiteral("Jean"), QStringLiteral("M0503201412345AB"));
    f->txtNom->setText(QStringLiteral("MARTIN"));
    f->txtPrenom->setText(QStringLiteral("Paul"));
    f->txtLicence->setText(QStringLiteral("M0503201412345AB"));
    f->cboCata->setCurrentIndex(0);
    focus(f->txtPoids);
    type(f->txtPoids, QStringLiteral("33"));
    focus(f->cboClub);
    f->cboClub->setCurrentIndex(0);
    f->cboCeinture->setCurrentIndex(1);
    ts.dialogs.clear();
    // The queued No answers the second question, which asks whether to empty the window, so the
    // typed data stays.
    ts.dialogs << Answer::no();
    w->Enregistrer_Click();
    const QStringList m = ts.dialogs.messages();
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("Le judoka que vous désignez est déjà enregistré (numéro")));
    EXPECT_EQ(m[1], QStringLiteral("Le judoka n'a pas été enregistré !\nEffacer les données ?"));
    EXPECT_EQ(f->txtNom->text(), QStringLiteral("MARTIN"));   // kept on No
    EXPECT_EQ(judokaCount(), 1);
}

TEST_F(Form15Test, QuestionButtonFindsTheCategoryOfAYear)
{
    // Each click asks for a year through the input dialog "Année ?".
    ts.dialogs << Answer::input(QStringLiteral("2012"));
    f->cmdAnnee->click();
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Minimes"));
    ts.dialogs << Answer::input(QStringLiteral("1990"));
    f->cmdAnnee->click();
    // 1990 also gives Minimes, because the 2012 row is marked "and earlier" (A_EtMoins).
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Minimes"));   // 2012 and earlier
    ts.dialogs << Answer::input(QStringLiteral("2030"));
    f->cmdAnnee->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), QStringLiteral("Cette année ne correspond à aucune catégorie d'age."));
    ts.dialogs << Answer::input(QStringLiteral("deux mille"));
    f->cmdAnnee->click();
    // Only the 2030 year raised a message; "deux mille" adds none, and cboCata keeps Minimes.
    EXPECT_EQ(ts.dialogs.messages().size(), 1);
    const Shown& ask = ts.dialogs.shown().first();
    EXPECT_EQ(ask.text, QStringLiteral("Année ?"));
    EXPECT_EQ(ask.title, QStringLiteral("Recherche de la catégorie"));
}

// After "?" the weight comes next, as after a licence.
TEST_F(Form15Test, QuestionButtonMovesToTheWeight)
{
    focus(f->txtNom);
    ts.dialogs << Answer::input(QStringLiteral("2012"));
    // A real mouse click through QTest moves focus as a user's click would, which is needed to see
    // focus land on the weight.
    QTest::mouseClick(f->cmdAnnee, Qt::LeftButton);
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Minimes"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtPoids);
}

// Every box of the window takes a choice made in its open list, with the
// mouse or with the arrows and Enter.
TEST_F(Form15Test, BoxesTakeTheChoiceOfTheirOpenList)
{
    ASSERT_TRUE(choisitALaSouris(f->cboCata, QStringLiteral("Minimes")));
    // The chosen category is taken from the open list and enables the weight, just as choosing it
    // through setCurrentIndex does.
    EXPECT_EQ(f->cataChoisie(), 2);
    EXPECT_TRUE(f->txtPoids->isEnabled());
    ASSERT_TRUE(choisitAuClavier(f->cboCata, QStringLiteral("Benjamins")));
    EXPECT_EQ(f->cataChoisie(), 1);
    ASSERT_TRUE(choisitALaSouris(f->cboClub, QStringLiteral("Judo Club Vannes")));
    EXPECT_EQ(f->cboClub->currentText(), QStringLiteral("Judo Club Vannes"));
    // Choosing a club fills the region box.
    EXPECT_FALSE(f->txtRegion->text().isEmpty());
    ASSERT_TRUE(choisitAuClavier(f->cboClub, QStringLiteral("Dojo Cherbourg")));
    EXPECT_EQ(f->cboClub->currentText(), QStringLiteral("Dojo Cherbourg"));
    ASSERT_TRUE(choisitALaSouris(f->cboCeinture, QStringLiteral("Orange")));
    EXPECT_EQ(f->cboCeinture->currentText(), QStringLiteral("Orange"));
    ASSERT_TRUE(choisitAuClavier(f->cboCeinture, QStringLiteral("Jaune")));
    EXPECT_EQ(f->cboCeinture->currentText(), QStringLiteral("Jaune"));
}
