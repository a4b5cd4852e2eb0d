// The window "Modification des tableaux" driven as a user would: tables,
// pools and members listed, the automatic view on and off, a judoka added
// through "Ajouter à partir de ..." (and refused when already there),
// removals and deletions with what they reload, ranks, printing; and the
// judoka's tables window opening a pool and this window reduced to it.
#include "TableWindowsFixture.h"

#include "../../ListeOuverte.h"

#include "app/gui/FenetresPoules.h"
#include "competition/entries/gui/Form108.h"
#include "competition/entries/gui/ListeJudokas.h"
#include "competition/pools/gui/Form104.h"
#include "competition/pools/gui/Form24.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace vako::test {
namespace {

using gui::Form24;

class Form24Test : public TableWindows {
protected:
    void SetUp() override
    {
        TableWindows::SetUp();
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER"};
        for (int j = 1; j <= noms.size(); ++j)
            judoka(j, noms[j - 1], 1 + j % 2, 28);
        t1 = tableau({{1, 2}, {3, 4, 5}});
        t2 = tableau({{6}});
        GestionTableaux::Visualisation_Auto_Sauv(false);
        ts.dialogs.clear();
    }
    void ouvre()
    {
        f = std::make_unique<Form24>(mdi.Classe6, mdi.Session.Poules, mdi.Session.Poules_Form);
        ASSERT_TRUE(showActive(*f));
        choisitCategorie(f->cboCata, QStringLiteral("Benjamins"));
    }

    int t1 = 0, t2 = 0;
    std::unique_ptr<Form24> f;
};

TEST_F(Form24Test, ListsAndTheAutomaticViewOff)
{
    ouvre();
    EXPECT_EQ(f->windowTitle(), "Modification des tableaux");
    EXPECT_FALSE(f->chkVisuAuto->isChecked());
    EXPECT_EQ(lines(f->lstTableaux), (QStringList{"1 : Benjamins, -30Kg", "2 : Benjamins, -30Kg"}));
    clickLine(f->lstTableaux, 0);
    EXPECT_EQ(lines(f->lstPoules), (QStringList{"Poule n° 1, 2 Judoka(s)", "Poule n° 2, 3 Judoka(s)"}));
    // The first pool is chosen and its members listed; the view stays closed.
    EXPECT_EQ(f->pouleChoisie(), 1);
    EXPECT_EQ(lines(f->lstMembres), (QStringList{"1 : MARTIN Jean Judo Club De La Vallee", "2 : PETIT Jean Dojo Du Lac"}));
    clickLine(f->lstPoules, 1);
    EXPECT_EQ(f->membreChoisi(), -1);
    EXPECT_EQ(f->lstMembres->count(), 3);
    EXPECT_FALSE(mdi.vuePoules()->isVisible());

    // A double click shows it in any case.
    doubleClic(f->lstPoules, 1);
    EXPECT_TRUE(mdi.vuePoules()->isVisible());
    EXPECT_FALSE(vue().saisieClassement());
    mdi.vuePoules()->close();

    // Ticked: kept in the registry, and choosing a pool shows it.
    f->chkVisuAuto->click();
    EXPECT_TRUE(GestionTableaux::Visualisation_Auto());
    clickLine(f->lstPoules, 0);
    EXPECT_TRUE(mdi.vuePoules()->isVisible());

    // The sex empties the lists.
    f->optFeminin->click();
    EXPECT_EQ(f->lstTableaux->count(), 0);
    EXPECT_EQ(f->lstPoules->count(), 0);
    EXPECT_EQ(comboTexts(f->cboCata), QStringList{"Benjamines"});
}

// "Ajouter Judoka" through "Ajouter à partir de ...": a member already in
// the pool is refused and the list stays; another is added last.
TEST_F(Form24Test, AddThroughTheChoiceWindow)
{
    ouvre();
    clickLine(f->lstTableaux, 0);
    ModalWatchdog watchdog;
    ts.dialogs << Answer::input(QStringLiteral("2"));
    watchdog.expect(ModalWatchdog::onDialog<gui::Form104>([](gui::Form104* d) { d->cmdNumero->click(); }));
    f->cmdAjouter->click();
    EXPECT_EQ(ts.dialogs.notices(), QStringList{"Le judoka pas été enregistré dans la poule car il y est déjà !"});
    EXPECT_EQ(f->lstMembres->count(), 2);

    ts.dialogs.clear();
    ts.dialogs << Answer::input(QStringLiteral("6"));
    watchdog.expect(ModalWatchdog::onDialog<gui::Form104>([](gui::Form104* d) { d->cmdNumero->click(); }));
    f->cmdAjouter->click();
    EXPECT_TRUE(ts.dialogs.notices().isEmpty());
    EXPECT_EQ(lines(f->lstPoules).first(), "Poule n° 1, 3 Judoka(s)");
    EXPECT_EQ(f->pouleChoisie(), 1);
    EXPECT_EQ(lines(f->lstMembres).last(), "6 : GARNIER Jean Dojo Du Lac");

    // The window closed without a choice adds nobody.
    watchdog.expect(ModalWatchdog::onDialog<gui::Form104>([](gui::Form104* d) { d->cmdAnnuler->click(); }));
    f->cmdAjouter->click();
    EXPECT_EQ(f->lstMembres->count(), 3);
}

TEST_F(Form24Test, RemovalsReloadWhatChanged)
{
    ouvre();
    clickLine(f->lstTableaux, 0);
    // Last member of one pool of several: the pools reload, the first chosen.
    clickLine(f->lstMembres, 0);
    ts.dialogs << Answer::yes();
    f->cmdSupprimerJudoka->click();
    EXPECT_EQ(f->lstMembres->count(), 1);
    clickLine(f->lstMembres, 0);
    ts.dialogs << Answer::yes();
    f->cmdSupprimerJudoka->click();
    EXPECT_EQ(lines(f->lstPoules), QStringList{"Poule n° 2, 3 Judoka(s)"});
    EXPECT_EQ(f->pouleChoisie(), 2);
    EXPECT_EQ(f->lstMembres->count(), 3);

    // The only pool of table 2 removed with its table.
    clickLine(f->lstTableaux, 1);
    ts.dialogs << Answer::yes();
    f->cmdSupprimerPoule->click();
    EXPECT_EQ(lines(f->lstTableaux), QStringList{"1 : Benjamins, -30Kg"});
    EXPECT_EQ(f->lstPoules->count(), 0);
    EXPECT_EQ(compte("Tableaux"), 1);

    // The table.
    clickLine(f->lstTableaux, 0);
    ts.dialogs << Answer::yes();
    f->cmdSupprimerTableau->click();
    EXPECT_EQ(f->lstTableaux->count(), 0);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 0);
    EXPECT_EQ(compte("SousTableaux"), 0);
}

TEST_F(Form24Test, PointsPrintAndPurge)
{
    ouvre();
    // Without a selection the buttons do nothing; "Imprimer" says why.
    for (QPushButton* b : {f->cmdAjouter, f->cmdSupprimerJudoka, f->cmdSupprimerPoule, f->cmdSupprimerTableau,
                           f->cmdPoints})
        b->click();
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    f->cmdImprimer->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Choisissez d'abord le tableau à imprimer."});
    EXPECT_EQ(imprimantesChoisies(), 0);
    ts.dialogs.clear();

    clickLine(f->lstTableaux, 0);
    clickLine(f->lstPoules, 1);
    f->cmdPoints->click();
    EXPECT_TRUE(mdi.vuePoules()->isVisible());
    EXPECT_TRUE(vue().saisieClassement());
    EXPECT_EQ(mdi.vuePoules()->Text1.size(), 3);
    mdi.vuePoules()->close();

    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::printerChosen(p);
    f->cmdImprimer->click();
    EXPECT_TRUE(p->ended());
    EXPECT_NE(p->findTextContaining("MOREAU"), nullptr);

    // "Purger" deletes the table without pools and shows what is left, on
    // the table and pool chosen.
    mdi.Classe6.Enregistre_Tableau(1, false, 1);
    f->cmdPurger->click();
    EXPECT_EQ(compte("Tableaux"), 2);
    EXPECT_EQ(lines(f->lstTableaux), (QStringList{"1 : Benjamins, -30Kg", "2 : Benjamins, -30Kg"}));
    EXPECT_EQ(f->tableauChoisi(), 1);
    EXPECT_EQ(f->pouleChoisie(), 2);
    EXPECT_EQ(f->lstMembres->count(), 3);
}

// The age category is chosen in the open list with the mouse, or with the
// arrows and Enter: its tables are listed.
TEST_F(Form24Test, AgeCategoryChosenInTheOpenList)
{
    exec("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
         "VALUES (2, 'Minimes', 'Minimes', 'Minimes', -1, -1)");
    f = std::make_unique<Form24>(mdi.Classe6, mdi.Session.Poules, mdi.Session.Poules_Form);
    ASSERT_TRUE(showActive(*f));
    ASSERT_TRUE(choisitALaSouris(f->cboCata, QStringLiteral("Benjamins")));
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Benjamins"));
    EXPECT_EQ(f->lstTableaux->count(), 2);
    ASSERT_TRUE(choisitAuClavier(f->cboCata, QStringLiteral("Minimes")));
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Minimes"));
    EXPECT_EQ(f->lstTableaux->count(), 0);
    ASSERT_TRUE(choisitAuClavier(f->cboCata, QStringLiteral("Benjamins")));
    EXPECT_EQ(f->lstTableaux->count(), 2);
}

// A judoka of another weight added makes the table one of all weights: its
// line says so at once, the table and pool staying chosen.
TEST_F(Form24Test, TableLineRelabelledAtOnce)
{
    judoka(7, QStringLiteral("FAURE"), 1, 33);
    ouvre();
    clickLine(f->lstTableaux, 0);
    ModalWatchdog watchdog;
    ts.dialogs << Answer::input(QStringLiteral("7"));
    watchdog.expect(ModalWatchdog::onDialog<gui::Form104>([](gui::Form104* d) { d->cmdNumero->click(); }));
    f->cmdAjouter->click();
    EXPECT_TRUE(ts.dialogs.notices().isEmpty()) << ts.dialogs.notices().join('|').toStdString();
    EXPECT_EQ(lines(f->lstTableaux), (QStringList{"1 : Benjamins, Toutes catégories", "2 : Benjamins, -30Kg"}));
    EXPECT_EQ(f->tableauChoisi(), 1);
    EXPECT_EQ(f->pouleChoisie(), 1);
    EXPECT_EQ(lines(f->lstMembres).last(), "7 ; -34Kg : FAURE Jean Dojo Du Lac");
}

// A judoka already in another pool of the table would fight and score twice:
// he is refused, with the pool he is in.
TEST_F(Form24Test, AJudokaIsInOnePoolOfATable)
{
    ouvre();
    clickLine(f->lstTableaux, 0);
    ModalWatchdog watchdog;
    ts.dialogs << Answer::input(QStringLiteral("3"));
    watchdog.expect(ModalWatchdog::onDialog<gui::Form104>([](gui::Form104* d) { d->cmdNumero->click(); }));
    f->cmdAjouter->click();
    EXPECT_EQ(ts.dialogs.notices(),
              QStringList{"Le judoka n'a pas été enregistré dans la poule : il est déjà dans la poule n° 2 de ce "
                          "tableau.\nRetirez-le de cette poule avant de le placer dans une autre."});
    EXPECT_EQ(f->lstMembres->count(), 2);
    EXPECT_EQ(compte("Judoka_ds_Stab"), 6);
}

// The judoka's tables: a double click shows the pool; "Modifier" opens this
// window reduced to the table, the pool and the judoka.
TEST_F(Form24Test, JudokasTablesOpenThePoolAndTheReducedWindow)
{
    gui::Form108 tableaux(mdi.Classe6);
    tableaux.ID_Judoka = 4;
    tableaux.Form_Load();
    ASSERT_EQ(tableaux.lstTableaux->count(), 1);
    EXPECT_TRUE(tableaux.cmdModifier->isEnabled());
    doubleClic(tableaux.lstTableaux, 0);
    EXPECT_TRUE(mdi.vuePoules()->isVisible());
    mdi.vuePoules()->close();

    tableaux.lstTableaux->setCurrentRow(0);
    tableaux.cmdModifier->click();
    ASSERT_EQ(mdi.mdiArea->subWindowList().size(), 1);
    auto* g = qobject_cast<Form24*>(mdi.mdiArea->subWindowList().first()->widget());
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->fraRecherche->isEnabled());
    EXPECT_EQ(lines(g->lstTableaux), QStringList{"1 : Benjamins, -30Kg"});
    EXPECT_EQ(g->tableauChoisi(), 1);
    EXPECT_EQ(g->pouleChoisie(), 2);
    EXPECT_EQ(g->membreChoisi(), 4);

    // "Gestion" brings it forward with every table again.
    gui::ouvreGestionTableaux(mdi);
    EXPECT_EQ(mdi.mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(g->fraRecherche->isEnabled());
    EXPECT_EQ(g->lstTableaux->count(), 0);
}

} // namespace
} // namespace vako::test
