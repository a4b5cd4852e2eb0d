// The tariffs window Form88, driven headless.
#include "../MembersFixture.h"
#include "support/gui/Driving.h"

#include "club/members/FichesTarifs.h"
#include "club/members/gui/Form88.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Fixture for the tariffs window. Each test gets a fresh window over the club database, and this
// window takes no club identity.
struct Form88Test : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        w = std::make_unique<Form88>(ts, [] { return openClubDatabase(); });
        showActive(*w);
    }
    void TearDown() override { w.reset(); }

    // Starts a new tariff and types a value into each price box. Each box is cleared first, so the
    // typed text replaces whatever the new form put there. With these values the total is 185: the
    // licence 25, three trimesters of 50 and the sundries 10. The envelopes and the coupon, pass
    // and reduction amounts do not count toward it.
    void saisit(const char* designation)
    {
        w->mnuNouveau->trigger();
        type(w->txtDesignation, designation);
        const std::pair<QLineEdit*, const char*> boites[] = {
            {w->txtLicence, "25"}, {w->txtUnTri, "50"}, {w->txtDeuxTri, "50"}, {w->txtTroisTri, "50"},
            {w->txtDivers, "10"}, {w->txtEnveloppes, "4"}, {w->txtPCoupSport, "10"}, {w->txtPPassSport, "0"},
            {w->txtPTarifAmen, "5"}};
        for (const auto& [boite, texte] : boites) {
            boite->clear();
            type(boite, texte);
        }
    }

    // Switches to modify mode and picks the designation the way a user would. If the designation
    // is missing, ASSERT_GE ends only this helper, and the test goes on with a recorded failure.
    void modifie(const QString& designation)
    {
        w->mnuModifier->trigger();
        const int i = w->cboDesignation->findText(designation);
        ASSERT_GE(i, 0);
        w->cboDesignation->setCurrentIndex(i);
        emit w->cboDesignation->activated(i);
    }

    std::unique_ptr<Form88> w;
};

} // namespace

// Both frames stay hidden until one of the tariff menus is used.
TEST_F(Form88Test, OpensWithItsMenus)
{
    EXPECT_EQ(w->windowTitle(), "Descriptif tarifs");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Liste des tarifs ...");
    EXPECT_EQ(menuTree(w->menuBar()),
              (QStringList{"&Quitter", "&Tarifs", "&Tarifs/Nouveau", "&Tarifs/Modifier", "&Tarifs/Supprimer",
                           "&Imprimer (off)", "&Imprimer/Imprimer ce tarif", "&Imprimer/Imprimer tous les tarifs"}));
    EXPECT_FALSE(w->fraTarifs->isVisible());
    EXPECT_FALSE(w->fraSupprimer->isVisible());
    EXPECT_EQ(w->fraSupprimer->title(), "Supprimer un cours");
}

// Ticking the coupon box zeroes the sundries, which gives 185 - 10 = 175. It also locks the
// sundries and coupon boxes. Unticking restores 10 and the total of 185.
TEST_F(Form88Test, LiveTotalWithCouponSport)
{
    saisit("jeunes");
    EXPECT_EQ(w->txtTotal->text(), "185");
    w->chkCoupSport->click();
    EXPECT_EQ(w->txtDivers->text(), "0");
    EXPECT_EQ(w->txtTotal->text(), "175");
    EXPECT_TRUE(w->txtDivers->isReadOnly());
    EXPECT_TRUE(w->txtPCoupSport->isReadOnly());
    w->chkCoupSport->click();
    EXPECT_EQ(w->txtDivers->text(), "10");
    EXPECT_EQ(w->txtTotal->text(), "185");
    EXPECT_FALSE(w->txtDivers->isReadOnly());
    // The letter O in "5O" makes the price unreadable, so the total shows a row of hashes instead
    // of a number.
    w->txtUnTri->setText("5O");
    EXPECT_EQ(w->txtTotal->text(), "###########");
}

// A reduction of 5 lowers each trimester from 50 to 45, giving a total of 25 + 3×45 + 10 = 170.
// Loading and saving twice must keep 45, not lower it to 40. This shows the stored price is the
// lowered one and that a reload does not subtract again.
TEST_F(Form88Test, TarifAmenageStoredLoweredAndStableOverReloads)
{
    saisit("jeunes");
    w->chkTarifAmen->click();
    EXPECT_EQ(w->txtUnTri->text(), "45");
    EXPECT_TRUE(w->txtUnTri->isReadOnly());
    w->cmdEnregistrer->click();
    // A successful save shows no message box.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    for (int i = 0; i < 2; ++i) {
        modifie("JEUNES");
        EXPECT_EQ(w->txtDesignation->text(), "JEUNES");
        EXPECT_EQ(w->txtUnTri->text(), "45");
        EXPECT_TRUE(w->chkTarifAmen->isChecked());
        EXPECT_TRUE(w->txtTroisTri->isReadOnly());
        EXPECT_EQ(w->txtTotal->text(), "170");
        w->cmdEnregistrer->click();
    }
    EXPECT_EQ(compte("SELECT un_tri FROM Tarifs WHERE Dés_tar = 'JEUNES'"), 45);
}

// Cents typed with a comma or a point are kept to the cent (fr_FR.UTF-8
// too); the licence, kept in whole euros, refuses cents rather than rounding
// them; the save is confirmed on the status line.
TEST_F(Form88Test, LicenceInWholeEurosShownBackWithAComma)
{
    // The licence "25,50" has cents, so the whole save is refused and no row is written, even
    // though the trimester prices are valid.
    saisit("jeunes");
    w->txtLicence->setText("25,50");
    w->txtUnTri->setText("75,50");
    w->txtDeuxTri->setText("70.25");
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(),
              "Le prix de la licence n'est pas valide. La licence s'enregistre en euros entiers.");
    EXPECT_EQ(compte("SELECT Count(*) FROM Tarifs WHERE Dés_tar = 'JEUNES'"), 0);

    w->txtLicence->setText("26");
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.statuses().last(), "Tarif JEUNES enregistré.");
    // On reload the prices come back with a comma and no trailing zero: "75,50" becomes "75,5".
    // The total is 26 + 75,5 + 70,25 + 50 + 10 = 231,75.
    modifie("JEUNES");
    EXPECT_EQ(w->txtLicence->text(), "26");
    EXPECT_EQ(w->txtUnTri->text(), "75,5");
    EXPECT_EQ(w->txtDeuxTri->text(), "70,25");
    EXPECT_EQ(w->txtTotal->text(), "231,75");
}

// The designation is checked when its box is left. "enfant" matches the stored "Enfant" whatever
// the case, so the duplicate message shows and the box is emptied.
TEST_F(Form88Test, DesignationInCapitalsAndDuplicateRefused)
{
    w->mnuNouveau->trigger();
    focus(w->txtDesignation);
    type(w->txtDesignation, "enfant");
    leave(w->txtDesignation);
    EXPECT_EQ(ts.dialogs.lastMessage(), FichesTarifs::MessageDoublon);
    EXPECT_EQ(w->txtDesignation->text(), "");
    // An accepted designation is put in capitals, accents included.
    w->txtDesignation->setText("l'été");
    leave(w->txtDesignation);
    EXPECT_EQ(w->txtDesignation->text(), "L'ÉTÉ");
}

// A price is checked when its box is left. A bad value keeps the focus in the box until it is
// corrected.
TEST_F(Form88Test, BadPriceOnLeavingTheBox)
{
    saisit("x");
    // Two commas make the price unreadable, while a single point is accepted as the decimal
    // separator.
    w->txtUnTri->setText("10,3,5");
    leave(w->txtUnTri);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Ce prix n'est pas valide (ex prix valide : 10,35).");
    EXPECT_TRUE(w->txtUnTri->hasFocus());
    w->txtUnTri->setText("10.35");
    leave(w->txtUnTri);
    EXPECT_FALSE(w->txtUnTri->hasFocus());
    // A licence with cents gets its own message, because the licence is kept in whole euros.
    w->txtLicence->setText("10.5");
    leave(w->txtLicence);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Ce prix n'est pas valide : la licence s'enregistre en euros entiers (ex : 25).");
    EXPECT_TRUE(w->txtLicence->hasFocus());
}

// An unreadable reduction amount unticks the box again and leaves the trimesters at 50.
TEST_F(Form88Test, UnreadableAmountUnticks)
{
    saisit("x");
    w->txtPTarifAmen->setText("5x");
    w->chkTarifAmen->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Utiliser une , et non pas un .");
    EXPECT_FALSE(w->chkTarifAmen->isChecked());
    EXPECT_EQ(w->txtUnTri->text(), "50");
    // A point is a decimal separator as well.
    w->txtPTarifAmen->setText("5.5");
    w->chkTarifAmen->click();
    EXPECT_TRUE(w->chkTarifAmen->isChecked());
    // 50 - 5,5 = 44,5, shown with a comma.
    EXPECT_EQ(w->txtUnTri->text(), "44,5");
}

// Deleting a tariff also resets the tariff of the members who hold it.
TEST_F(Form88Test, DeleteResetsItsMembers)
{
    const int n = ajoute(MembersTest::valide());
    // The messages from adding the member are cleared so later checks see only the delete.
    ts.dialogs.clear();
    w->mnuSupprimer->trigger();
    EXPECT_EQ(lines(w->lstSupprimer), (QStringList{"Adulte", "Enfant"}));
    // Row 1 is "Enfant". The single OK answers its confirmation.
    w->lstSupprimer->setCurrentRow(1);
    ts.dialogs << Answer::ok();
    w->cmdSupprimer->click();
    // The member's tariff becomes "Non défini", and the list reloads without the deleted row.
    EXPECT_EQ(champ(n, "Des_tarifs").toString(), "Non défini");
    EXPECT_EQ(lines(w->lstSupprimer), QStringList{"Adulte"});
}
