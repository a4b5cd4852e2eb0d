// The window "Nouvelle poule" driven as a user would: candidates of a
// weight, a table and pools built by hand, a pool shown, the lists emptied
// by a change of sex or age category, and "Création Auto." printing every
// table made after one printer choice.
#include "TableWindowsFixture.h"

#include "../../ListeOuverte.h"

#include "competition/pools/gui/Form19.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vako::test {
namespace {

using gui::Form19;

class Form19Test : public TableWindows {
protected:
    void SetUp() override
    {
        TableWindows::SetUp();
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER"};
        for (int j = 1; j <= noms.size(); ++j)
            judoka(j, noms[j - 1], 1 + j % 2, 28);
        judoka(7, QStringLiteral("FAURE"), 1, 33);
        judoka(8, QStringLiteral("ROUX"), 1, 30, true);
        ts.dialogs.clear();
        f = std::make_unique<Form19>(mdi.Classe6, mdi.Session.Poules, mdi.Session.Poules_Form);
        ASSERT_TRUE(showActive(*f));
    }

    // Benjamins, then the weight line of that text.
    void choisitPoids(const QString& poids)
    {
        choisitCategorie(f->cboCata, QStringLiteral("Benjamins"));
        const int i = ligne(f->lstCatp, poids);
        ASSERT_GE(i, 0);
        clickLine(f->lstCatp, i);
    }
    int ligneJudoka(int id)
    {
        for (int i = 0; i < f->lstJudokas->count(); ++i)
            if (gui::idLigne(f->lstJudokas->item(i)) == id)
                return i;
        return -1;
    }

    std::unique_ptr<Form19> f;
};

TEST_F(Form19Test, ManualBuildMainPath)
{
    EXPECT_EQ(f->windowTitle(), "Nouvelle poule");
    EXPECT_EQ(comboTexts(f->cboCata), QStringList{"Benjamins"});
    choisitCategorie(f->cboCata, QStringLiteral("Benjamins"));
    EXPECT_EQ(lines(f->lstCatp), (QStringList{"-30 Kg", "-34 Kg", "Toutes Cat."}));
    for (QPushButton* b : {f->cmdNouveauTableau, f->cmdNouvellePoule, f->Command1})
        EXPECT_FALSE(b->isEnabled());

    clickLine(f->lstCatp, 0);
    EXPECT_EQ(f->fraJudokas->title(), "Judokas Trouvés : 6");
    EXPECT_EQ(lines(f->lstJudokas).mid(0, 3),
              (QStringList{QString(), " >>> -30Kg <<<", "  --  DOJO DU LAC  --"}));
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(f->cmdNouveauTableau->isEnabled());
    EXPECT_EQ(f->lblTableau->text(), "-");

    // A click on the list enables "Nouveau Tableau".
    clickLine(f->lstJudokas, ligneJudoka(1));
    ASSERT_TRUE(f->cmdNouveauTableau->isEnabled());
    ts.dialogs << Answer::yes();
    f->cmdNouveauTableau->click();
    EXPECT_EQ(f->lblTableau->text(), "1");
    ASSERT_TRUE(f->cmdNouvellePoule->isEnabled());
    f->cmdNouvellePoule->click();
    EXPECT_EQ(f->lblPoule->text(), "1");
    EXPECT_EQ(f->lblJudoka->text(), "0");
    EXPECT_EQ(lines(f->lstPoules), QStringList{"Poule n° 1, 0 Judoka(s)"});

    // Placed by double click: his line leaves the list.
    doubleClic(f->lstJudokas, ligneJudoka(1));
    doubleClic(f->lstJudokas, ligneJudoka(3));
    EXPECT_EQ(ligneJudoka(1), -1);
    EXPECT_EQ(ligneJudoka(3), -1);
    EXPECT_EQ(f->lblJudoka->text(), "2");
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(lines(f->lstPoules), QStringList{"Poule n° 1, 2 Judoka(s)"});
    EXPECT_TRUE(ts.dialogs.notices().isEmpty()) << ts.dialogs.notices().join('|').toStdString();

    // A click on a pool shows it while the current pool has judokas.
    clickLine(f->lstPoules, 0);
    EXPECT_TRUE(mdi.vuePoules()->isVisible());
    EXPECT_FALSE(vue().saisieClassement());
    mdi.vuePoules()->close();
    showActive(*f);

    // A heading line places nobody.
    doubleClic(f->lstJudokas, 1);
    EXPECT_EQ(f->lblJudoka->text(), "2");
}

TEST_F(Form19Test, SecondTableWithoutJudokaIsRefused)
{
    choisitPoids(QStringLiteral("-30 Kg"));
    clickLine(f->lstJudokas, ligneJudoka(2));
    ts.dialogs << Answer::yes();
    f->cmdNouveauTableau->click();
    ts.dialogs.clear();
    f->cmdNouveauTableau->click();
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{"Aucun judoka d'enregistré dans le tableau !\nImpossible de créer un nouveau tableau."});
    EXPECT_EQ(compte("Tableaux"), 1);
}

// Any change of sex or age category empties both lists and disables the
// creation buttons, so that no table is made with a weight nobody chose.
TEST_F(Form19Test, ChangeOfSexOrAgeCategoryEmptiesTheLists)
{
    struct Cas {
        const char* nom;
        std::function<void(Form19&)> change;
    };
    const QList<Cas> cas{
        {"Féminin", [](Form19& f) { f.optFeminin->click(); }},
        {"Masculin again", [](Form19& f) { f.optFeminin->click(); f.optMasculin->click(); }},
        {"age category chosen again", [](Form19& f) { choisitCategorie(f.cboCata, QStringLiteral("Benjamins")); }},
        {"judokas already placed", [](Form19& f) { f.chkDejaPlaces->click(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (f->optFeminin->isChecked())
            f->optMasculin->click();
        choisitPoids(QStringLiteral("-30 Kg"));
        clickLine(f->lstJudokas, ligneJudoka(2));
        ASSERT_TRUE(f->cmdNouveauTableau->isEnabled());
        c.change(*f);
        EXPECT_EQ(f->lstJudokas->count(), 0);
        EXPECT_EQ(f->lstPoules->count(), 0);
        for (QPushButton* b : {f->cmdNouveauTableau, f->cmdNouvellePoule, f->Command1})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(f->construction().candidatsCharges());
    }
    EXPECT_EQ(compte("Tableaux"), 0);
}

// The age category is chosen in the open list with the mouse, or with the
// arrows and Enter: its weights are listed.
TEST_F(Form19Test, AgeCategoryChosenInTheOpenList)
{
    exec("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
         "VALUES (2, 'Minimes', 'Minimes', 'Minimes', -1, -1)");
    exec("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) VALUES (3, '46', 2, 0, -1)");
    ASSERT_TRUE(choisitALaSouris(f->cboCata, QStringLiteral("Minimes")));
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Minimes"));
    EXPECT_EQ(lines(f->lstCatp), (QStringList{"-46 Kg", "Toutes Cat."}));
    ASSERT_TRUE(choisitAuClavier(f->cboCata, QStringLiteral("Benjamins")));
    EXPECT_EQ(f->cboCata->currentText(), QStringLiteral("Benjamins"));
    EXPECT_EQ(lines(f->lstCatp), (QStringList{"-30 Kg", "-34 Kg", "Toutes Cat."}));
}

// Each judoka placed by hand leaves the list and the count of the frame.
TEST_F(Form19Test, FoundCountFollowsManualPlacement)
{
    choisitPoids(QStringLiteral("-30 Kg"));
    EXPECT_EQ(f->fraJudokas->title(), "Judokas Trouvés : 6");
    clickLine(f->lstJudokas, ligneJudoka(1));
    ts.dialogs << Answer::yes();
    f->cmdNouveauTableau->click();
    f->cmdNouvellePoule->click();
    doubleClic(f->lstJudokas, ligneJudoka(1));
    EXPECT_EQ(f->fraJudokas->title(), "Judokas Trouvés : 5");
    doubleClic(f->lstJudokas, ligneJudoka(2));
    EXPECT_EQ(f->fraJudokas->title(), "Judokas Trouvés : 4");
}

// After an automatic creation the pools where clubs meet are reported with
// their table, and the report prints.
TEST_F(Form19Test, AutomaticCreationReportsTheClubsMet)
{
    // Five judokas of two clubs in pools of 4 at most: a club meets itself.
    Class10::Nb_Max_Poules_ds_Tab_sauv(2);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(4);
    exec("DELETE FROM Judokas WHERE J_ID = 6");
    choisitPoids(QStringLiteral("-30 Kg"));
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::no() << Answer::yes() << Answer::printerChosen(p);
    f->Command1->click();
    ASSERT_EQ(ts.dialogs.messages().size(), 2);
    const QString rapport = ts.dialogs.messages().at(1);
    EXPECT_TRUE(rapport.startsWith("Poules où les clubs n'ont pas pu être séparés :\nTableau n° 1, poule n° 1 : "))
        << rapport.toStdString();
    EXPECT_TRUE(rapport.endsWith("\n\nImprimer ce rapport ?"));
    EXPECT_EQ(ts.dialogs.shown().at(1).title, QStringLiteral("Rapport de la création automatique"));
    EXPECT_TRUE(p->ended());
    EXPECT_NE(p->findText("Rapport de la création automatique"), nullptr);
    EXPECT_NE(p->findText("Poules où les clubs n'ont pas pu être séparés :"), nullptr);
}

TEST_F(Form19Test, FemaleCategoriesByTheirFemaleName)
{
    f->optFeminin->click();
    EXPECT_EQ(comboTexts(f->cboCata), QStringList{"Benjamines"});
    EXPECT_EQ(f->lstCatp->count(), 0);
}

// "Création Auto." answered Yes: one printer choice, every table made in
// one document.
TEST_F(Form19Test, AutomaticCreationPrintsEveryTableAfterOnePrinterChoice)
{
    Class10::Nb_Max_Poules_ds_Tab_sauv(1);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(3);
    choisitPoids(QStringLiteral("-30 Kg"));
    auto p = std::make_shared<RecordingPrinter>();
    ts.dialogs << Answer::yes() << Answer::printerChosen(p) << Answer::no();
    f->Command1->click();
    EXPECT_EQ(compte("Tableaux"), 2);
    // Then the report of the clubs that meet, not printed.
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"Imprimer le ou les tableaux créés ?",
                           "Poules où les clubs n'ont pas pu être séparés :\n"
                           "Tableau n° 1, poule n° 1 : Dojo Du Lac (2 judokas)\n"
                           "Tableau n° 2, poule n° 2 : Judo Club De La Vallee (2 judokas)\n\nImprimer ce rapport ?"}));
    EXPECT_EQ(imprimantesChoisies(), 1);
    EXPECT_TRUE(p->ended());
    EXPECT_EQ(p->pageCount(), 2);
    for (const QString nom : {"MARTIN", "PETIT", "DURAND", "LEROY", "MOREAU", "GARNIER"})
        EXPECT_NE(p->findTextContaining(nom), nullptr) << nom.toStdString();
    EXPECT_EQ(f->lstJudokas->count(), 0);
    EXPECT_FALSE(f->Command1->isEnabled());
}

} // namespace
} // namespace vako::test
