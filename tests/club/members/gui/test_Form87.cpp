// The families window Form87, driven headless.
#include "../MembersFixture.h"
#include "support/gui/Driving.h"

#include "app/ClubIdentity.h"
#include "club/members/gui/Form29.h"
#include "club/members/gui/Form87.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Fixture for the families window. Each test gets a new Form87 over the fixture's club database.
// It is built only after the base SetUp has prepared that database, and it is destroyed in
// TearDown.
struct Form87Test : MembersTest {
    void SetUp() override
    {
        MembersTest::SetUp();
        // The window receives a factory rather than an open database, so it can open its own
        // connection whenever it needs one.
        w = std::make_unique<Form87>(ts, [] { return openClubDatabase(); }, club);
        // The window is shown and activated so that visibility checks and focus-out handling
        // behave as they do for a user.
        showActive(*w);
    }
    // Resetting here destroys the window before the base fixture tears down, so the window never
    // outlives the test's database.
    void TearDown() override { w.reset(); }

    // Setting the index alone does not emit activated, and activated is the signal the window
    // reacts to. Both steps are needed to imitate a user's pick.
    void choisit(int index)
    {
        w->cboRecherche->setCurrentIndex(index);
        emit w->cboRecherche->activated(index);
    }

    // Starts a new family and fills every box with values that pass the family checks. The name is
    // typed key by key, while the other boxes are set directly.
    void saisit(const QString& nom, const QString& prenom)
    {
        w->mnuNouvelle->trigger();
        type(w->txtNom, nom);
        w->txtPrenom->setText(prenom);
        w->txtAdresse->setText("1 place Napoléon");
        w->txtCodePostal->setText("50100");
        w->txtVille->setText("Cherbourg");
        // All three phones get "0", the value the family checks accept for an absent number.
        for (QLineEdit* e : {w->txtTel, w->txtTelPortable, w->txtTelBureau})
            e->setText("0");
    }

    ClubIdentity club;
    std::unique_ptr<Form87> w;
};

} // namespace

// menuTree joins nested menu titles with "/", so "Famille/Nouvelle" is the Nouvelle item under the
// Famille menu.
TEST_F(Form87Test, OpensWithItsMenuAndTabs)
{
    EXPECT_EQ(w->windowTitle(), "Liste des Familles");
    EXPECT_EQ(ts.dialogs.statuses().last(), "Liste des familles ...");
    EXPECT_EQ(menuTree(w->menuBar()),
              (QStringList{"Famille", "Famille/Voir fiche", "Famille/Nouvelle", "Famille/Supprimer"}));
    EXPECT_EQ(w->SSTab1->tabText(0), "Coordonnées");
    EXPECT_EQ(w->SSTab1->tabText(1), "Liste des licenciés");
    EXPECT_EQ(w->lstMembres->toolTip(), "Double clic pour aller à la fiche");
    EXPECT_EQ(w->fraRecherche->title(), "Rechercher une famille");
}

// Emptying Familles restarts the numbering. The first family saved gets 0 and the second gets 1.
// Names are stored in capitals, which is why the queries look for 'LEROY' and 'PETIT'.
TEST_F(Form87Test, NewFamiliesAreNumberedFromZero)
{
    openClubDatabase()->execute("DELETE FROM Familles");
    for (const char* nom : {"leroy", "petit"}) {
        saisit(nom, "Marc");
        w->cmdEnregistrer->click();
        EXPECT_EQ(ts.dialogs.lastMessage(), "Famille enregistrée");
    }
    EXPECT_EQ(compte("SELECT Nfami FROM Familles WHERE nom_fam = 'LEROY'"), 0);
    EXPECT_EQ(compte("SELECT Nfami FROM Familles WHERE nom_fam = 'PETIT'"), 1);
    // After a save the window reports mode 1.
    EXPECT_EQ(w->mode(), 1);
    // "Nom" holds what nom_fam stores.
    EXPECT_EQ(w->txtNom->maxLength(), 15);
}

// The fixture data holds two identical "MARTIN paul" entries, so the window must go by the number
// kept with each entry, not by its text. Index 2 opens family 3 at "8 rue Victor Hugo", and index
// 1 opens family 1 at "3 rue des Lilas".
TEST_F(Form87Test, IdenticalEntriesEachOpenTheirFamily)
{
    // In view mode the search frame shows and the tabs stay hidden.
    w->mnuVoirFiche->trigger();
    EXPECT_TRUE(w->fraRecherche->isVisible());
    EXPECT_FALSE(w->SSTab1->isVisible());
    EXPECT_EQ(comboTexts(w->cboRecherche),
              (QStringList{"DURAND anne 0233000000", "MARTIN paul 0233000000", "MARTIN paul 0233000000"}));
    choisit(2);
    EXPECT_EQ(w->txtAdresse->text(), "8 rue Victor Hugo");
    EXPECT_EQ(w->numeroFamille(), 3);
    // In view mode the save button is visible and the erase button is not. Delete mode below is
    // the reverse.
    EXPECT_TRUE(w->cmdEnregistrer->isVisible());
    EXPECT_FALSE(w->cmdEffacer->isVisible());
    // Triggering the menu again starts a fresh search in the same window.
    w->mnuVoirFiche->trigger();
    choisit(1);
    EXPECT_EQ(w->txtAdresse->text(), "3 rue des Lilas");
    EXPECT_EQ(w->numeroFamille(), 1);
}

// ZOLA is inserted with no first name, so its entry reads "ZOLA 0299" with no gap. It comes
// fourth, after the three fixture families. Choosing it fills the address and leaves the
// first-name box empty.
TEST_F(Form87Test, FamilyWithoutFirstNameCanBeChosen)
{
    openClubDatabase()->execute("INSERT INTO Familles (nom_fam, Nfami, tel_fam, adresse_fam) "
                                "VALUES ('ZOLA', 9, '0299', 'rue Haute')");
    w->mnuVoirFiche->trigger();
    ASSERT_EQ(w->cboRecherche->itemText(3), "ZOLA 0299");
    choisit(3);
    EXPECT_EQ(w->txtAdresse->text(), "rue Haute");
    EXPECT_EQ(w->txtPrenom->text(), "");
}

TEST_F(Form87Test, DoubleClickOpensTheMemberRecord)
{
    // The fixture's valid member belongs to the family chosen at index 1, so he is listed on its
    // second tab.
    const int n = ajoute(MembersTest::valide());
    w->mnuVoirFiche->trigger();
    choisit(1);
    w->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(lines(w->lstMembres), QStringList{"LI wei, N°licence : M05032010LI***01"});
    // The double-click opens a Form29 as a top-level window. The loop finds it among all top-level
    // widgets and keeps the last match.
    emit w->lstMembres->itemDoubleClicked(w->lstMembres->item(0));
    Form29* fiche = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form29*>(t))
            fiche = f;
    ASSERT_TRUE(fiche);
    EXPECT_EQ(fiche->numero(), n);
    EXPECT_EQ(fiche->txtNom->text(), "LI");
    // A record opened from a family is in modification mode, so its save-modifications button is
    // visible.
    EXPECT_TRUE(fiche->cmdEnregistrerModifs->isVisible());
    // Closing the record window keeps it from lingering into later tests.
    fiche->close();
}

// Leaving the first-name box runs the duplicate check. "martin Paul" matches family 1 whatever the
// case of the letters. Answering No empties the form and leaves mode() at 2.
TEST_F(Form87Test, DuplicateWarningOnLeavingFirstNameNoStartsAfresh)
{
    w->mnuNouvelle->trigger();
    type(w->txtNom, "martin");
    type(w->txtPrenom, "Paul");
    w->txtAdresse->setText("x");
    // The queued No is the answer given to the duplicate warning.
    ts.dialogs << Answer::no();
    leave(w->txtPrenom);
    EXPECT_TRUE(ts.dialogs.lastMessage().startsWith("La famille que vous désignez est déjà enregistré (3 rue des Lilas"));
    EXPECT_EQ(w->txtNom->text(), "");
    EXPECT_EQ(w->txtAdresse->text(), "");
    EXPECT_EQ(w->mode(), 2);
}

// Index 0 is DURAND anne, family 2. Saving updates that row in place: the town is stored in
// capitals and the row count stays at 3.
TEST_F(Form87Test, EditSavesInPlace)
{
    w->mnuVoirFiche->trigger();
    choisit(0);
    w->txtVille->setText("Valognes");
    w->cmdEnregistrer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "Famille enregistrée");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 2 AND adresse_fam_ville = 'VALOGNES'"), 1);
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles"), 3);
}

TEST_F(Form87Test, DeleteAsksTwiceThenReloads)
{
    w->mnuSupprimer->trigger();
    choisit(0);
    // The family is shown for deleting only: no going to its members.
    EXPECT_FALSE(w->SSTab1->tabBar()->isEnabled());
    EXPECT_TRUE(w->cmdEffacer->isVisible());
    EXPECT_FALSE(w->cmdEnregistrer->isVisible());
    // Two Yes answers are queued for the two confirmations that erasing asks.
    ts.dialogs << Answer::yes() << Answer::yes();
    w->cmdEffacer->click();
    EXPECT_EQ(ts.dialogs.lastMessage(), "La fiche de la famille a étée effacée.");
    EXPECT_EQ(compte("SELECT Count(*) FROM Familles WHERE Nfami = 2"), 0);
    // After the erase the search list reloads, dropping from three entries to two.
    EXPECT_EQ(w->cboRecherche->count(), 2);
}
