// Parameters window: it shows the stored parameters and "OK" saves them.
#include "app/ProgramFolders.h"
#include "competition/pools/Class10.h"
#include "competition/pools/gui/Form103.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>

namespace vako::test {
namespace {

using gui::Form103;

// Finds the widgets of Form103 by their object names, so the tests drive the window's controls
// directly.
class Parametres103 : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(ProgramFolders::program()); }
    template <class W>
    static W* w(Form103& f, const char* nom)
    {
        // A missing widget records a failure that names it, without stopping the test.
        W* widget = f.findChild<W*>(QString::fromLatin1(nom));
        EXPECT_NE(widget, nullptr) << nom;
        return widget;
    }
    static QString choix(Form103& f, const char* liste)
    {
        // Gives the text of the first selected item, or an empty string when nothing is selected,
        // which is how a stored value that matches no row shows up.
        const auto items = w<QListWidget>(f, liste)->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
};

TEST_F(Parametres103, AfterResetShowsTheDefaults)
{
    // Non-default values are saved first, so passing means the reset really replaced them rather
    // than the defaults already being there.
    Class10::Typ_Compet_Sauv(3);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(6);
    Class10::Nb_Max_Poules_ds_Tab_sauv(3);
    Class10::Judokas_ds_ordre_rnd_Sauv(false);
    Class10::Confirm_Nb_Param_Poules_Sauv(false);
    Class10::Poules_Ajust_Sauv(true);
    Class10::Repech_Seulm_Prem_Sauv(true);
    Class10::Def_Pts_Fct_Class(8, 7, 6, 5, 4, 3, 2);

    Class10::ResetRegistreCompetition();

    Form103 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Paramètres de création des Poules"));
    EXPECT_TRUE(w<QRadioButton>(f, "TypeAmicale")->isChecked());
    EXPECT_FALSE(w<QRadioButton>(f, "TypeGrandPrix")->isChecked());
    EXPECT_EQ(choix(f, "ListeJudokasParPoule"), QStringLiteral("4"));
    EXPECT_EQ(choix(f, "ListePoulesParTableau"), QStringLiteral("1"));
    EXPECT_TRUE(w<QCheckBox>(f, "OrdreAleatoire")->isChecked());
    EXPECT_TRUE(w<QCheckBox>(f, "Confirmer")->isChecked());
    EXPECT_FALSE(w<QCheckBox>(f, "PoulesAjust")->isChecked());
    EXPECT_FALSE(w<QCheckBox>(f, "RepechSeulmPrem")->isChecked());
    // The reset also replaces the point table, so the 8…2 saved above must come back as 1, 4, 3,
    // 2, 1, 0, 0.
    EXPECT_EQ(Class10::Output_Pts_Fct_Class(), (std::array<qint16, 7>{1, 4, 3, 2, 1, 0, 0}));
}

TEST_F(Parametres103, OkSavesEveryControl)
{
    Form103 f;
    w<QRadioButton>(f, "TypeGrandPrix")->setChecked(true);
    w<QCheckBox>(f, "PoulesAjust")->setChecked(true);
    w<QCheckBox>(f, "RepechSeulmPrem")->setChecked(true);
    w<QCheckBox>(f, "OrdreAleatoire")->setChecked(false);
    w<QCheckBox>(f, "Confirmer")->setChecked(false);
    // Rows count from 0; the trailing comments give the text that row shows.
    w<QListWidget>(f, "ListeJudokasParPoule")->setCurrentRow(3);   // 5
    w<QListWidget>(f, "ListePoulesParTableau")->setCurrentRow(1);  // 2
    // ok() is called directly rather than through a button; it must both accept the dialog and
    // save each control.
    f.ok();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The Grand Prix button is saved as type 3.
    EXPECT_EQ(Class10::Typ_Compet(), 3);
    EXPECT_TRUE(Class10::Poules_Ajust());
    EXPECT_TRUE(Class10::Repech_Seulm_Prem());
    EXPECT_FALSE(Class10::Judokas_ds_ordre_Rnd());
    EXPECT_FALSE(Class10::Confirm_Nb_Param_Poules());
    EXPECT_EQ(Class10::Nb_Max_Judokas_ds_Poule(), 5);
    EXPECT_EQ(Class10::Nb_Max_Poules_ds_Tab(), 2);
}

TEST_F(Parametres103, UnknownStoredValuesSelectNothingAndAreKept)
{
    // 7 and 0 match no radio button and no list row.
    Class10::Typ_Compet_Sauv(7);
    Class10::Nb_Max_Poules_ds_Tab_sauv(0);
    Form103 f;
    EXPECT_FALSE(w<QRadioButton>(f, "TypeAmicale")->isChecked());
    EXPECT_FALSE(w<QRadioButton>(f, "TypeOfficielle")->isChecked());
    EXPECT_FALSE(w<QRadioButton>(f, "TypeGrandPrix")->isChecked());
    EXPECT_TRUE(choix(f, "ListePoulesParTableau").isEmpty());
    // Saving with nothing selected leaves the stored values as they were, instead of replacing
    // them with defaults.
    f.ok();
    EXPECT_EQ(Class10::Typ_Compet(), 7);
    EXPECT_EQ(Class10::Nb_Max_Poules_ds_Tab(), 0);
}

} // namespace
} // namespace vako::test
