// The windows of the "&Catégories" menu: years, age categories and weight
// categories, driven headless.
#include "../RefDataFixture.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include "competition/db/gui/Form100.h"
#include "competition/db/gui/Form101.h"
#include "competition/db/gui/Form102.h"
#include "competition/db/gui/Form98.h"
#include "competition/db/gui/Form99.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// -99 means the year is not listed, unlike -1, which a listed year has when it holds no category.
int cataOfYear(RefDataTest& t, int year)
{
    for (const TextRow& r : t.c6.Liste_Annees())
        if (col(r, 2).toInt() == year)
            return col(r, 3).toInt();
    return -99;
}

using RefDataWindows = RefDataTest;

} // namespace

TEST_F(RefDataWindows, Form98ShowsAndRedefinesTheYears)
{
    const int seniors = cata("Seniors");
    // The series 2001 to 2000 gives two years, and the last one is listed as "Et Avant".
    ASSERT_TRUE(c6.Enregistre_annee_serie(2001, 2000));
    // The last year gets Seniors through the id in its column 1.
    ASSERT_TRUE(c6.Modifie_Annee_Cata(col(c6.Liste_Annees().last(), 1).toInt(), seniors));
    Form98 w(c6);
    EXPECT_EQ(w.windowTitle(), "Années");
    EXPECT_EQ(lines(w.List1), (QStringList{"2001 : Inconnue", "2000 Et Avant : Seniors"}));

    const QString first = "Première année de la catégorie la plus petite (première année de poussinnet";
    // Yes to the warning, then "20a0" and "99999" are refused, "2010" becomes the first year and
    // "1990" the first year of the seniors.
    ts.dialogs << Answer::yes() << Answer::input("20a0") << Answer::input("99999") << Answer::input("2010")
               << Answer::input("1990");
    w.Command1->click();
    QStringList prompts;
    for (const Shown& s : ts.dialogs.shown())
        if (s.kind == "input") {
            prompts << s.text;
            EXPECT_EQ(s.title, "Définition des années");
        }
    // The first prompt is asked again after each refusal, three times in all.
    EXPECT_EQ(prompts, (QStringList{first, first, first, "Seiniors à partir de ?"}));
    EXPECT_EQ(ts.dialogs.shown().first().text, "Attention, les catégories d'age seront à redéfinir.\nContinuer ?");
    EXPECT_EQ(ts.dialogs.shown().first().icon, MsgIcon::Exclamation);
    EXPECT_EQ(ts.dialogs.messages().count("L'année n'est pas valide."), 2);
    // The years 2010 down to 1990 give 21 lines, each without a category, and the last reads "Et
    // Avant".
    ASSERT_EQ(w.List1->count(), 21);
    EXPECT_EQ(w.List1->item(0)->text(), "2010 : Inconnue");
    EXPECT_EQ(w.List1->item(20)->text(), "1990 Et Avant : Inconnue");

    // "No" changes nothing.
    ts.dialogs << Answer::no();
    w.Command1->click();
    EXPECT_EQ(w.List1->count(), 21);
}

TEST_F(RefDataWindows, Form99ClickingAYearTwiceLeavesItWithoutCategory)
{
    cata("Benjamins");
    const int minimes = cata("Minimes");
    ASSERT_TRUE(c6.Enregistre_annee_serie(2012, 2010));
    Form99 w(c6);
    w.show();
    // Minimes, created second, is listed first.
    EXPECT_EQ(lines(w.List1), (QStringList{"Minimes", "Benjamins"}));

    w.List1->setCurrentRow(0);
    EXPECT_EQ(w.Text1->text(), "Minimes");
    EXPECT_EQ(lines(w.List2), (QStringList{"2012 : Inconnue", "2011 : Inconnue", "2010 Et Avant : Inconnue"}));
    EXPECT_EQ(w.List2->item(1)->checkState(), Qt::Unchecked);

    // Clicking a year of the chosen category toggles it: the first click gives the year to Minimes
    // and ticks it.
    clickLine(w.List2, 1);
    EXPECT_EQ(cataOfYear(*this, 2011), minimes);
    EXPECT_EQ(w.List2->item(1)->text(), "2011 : Minimes");
    EXPECT_EQ(w.List2->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(w.List2->currentRow(), 1);

    clickLine(w.List2, 1);
    // The second click leaves the year without a category, -1, and keeps the line current.
    EXPECT_EQ(cataOfYear(*this, 2011), -1);
    EXPECT_EQ(w.List2->item(1)->text(), "2011 : Inconnue");
    EXPECT_EQ(w.List2->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.List2->currentRow(), 1);

    // Another category shows its own ticks.
    clickLine(w.List2, 2);
    // 2010 now belongs to Minimes, so under Benjamins it shows unticked while its text still names
    // Minimes.
    w.List1->setCurrentRow(1);
    EXPECT_EQ(w.List2->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.List2->item(2)->text(), "2010 Et Avant : Minimes");
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    w.close();
}

TEST_F(RefDataWindows, Form99ChecksTheNamesBeforeSaving)
{
    cata("Cadets");
    Form99 w(c6);
    struct Case { QString nom, m, f; QString message; };
    const QList<Case> cases = {
        {"", "b", "c", "Le nouveau nom de la catégorie d'age n'est pas valide."},
        {"a", "b;", "c", "Le nouveau nom de la catégorie d'age des masculins n'est pas valide."},
        {"a", "b", "#c", "Le nouveau nom de la catégorie d'age des féminines n'est pas valide."},
        {"a", "b", "c", "Vous devez choisir une catégorie d'age"},
    };
    // Each bad box gives its own message; with every name valid and no category chosen, the save
    // asks for one, and every message shows the exclamation icon.
    for (const Case& k : cases) {
        ts.dialogs.clear();
        w.Text1->setText(k.nom);
        w.Text2->setText(k.m);
        w.Text3->setText(k.f);
        w.Command3->click();
        EXPECT_EQ(ts.dialogs.messages(), QStringList{k.message});
        EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
    }
    ts.dialogs.clear();
    w.Command2->click();
    // Deleting with no category chosen gives a message that, unlike the save one, ends with a
    // period.
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Vous devez choisir une catégorie d'age."});

    // Renaming the chosen category.
    w.List1->setCurrentRow(0);
    w.Text1->setText("juniors");
    ts.dialogs << Answer::yes();
    w.Command3->click();
    // The question names the old category; the new name is stored capitalised, "juniors" becoming
    // "Juniors".
    EXPECT_EQ(ts.dialogs.shown().last().text, "Voulez-vous modifier Cadets ?");
    EXPECT_EQ(lines(w.List1), QStringList{"Juniors"});
    EXPECT_EQ(w.List1->currentRow(), 0);

    ts.dialogs << Answer::yes();
    w.Command2->click();
    EXPECT_EQ(ts.dialogs.shown().last().text, "Voulez-vous supprimer Juniors ?");
    EXPECT_EQ(w.List1->count(), 0);
    // After the confirmed delete the table is empty.
    EXPECT_EQ(rows("Cata"), 0);
}

TEST_F(RefDataWindows, Form99NewCategoryThroughForm100)
{
    Form99 w(c6);
    ModalWatchdog watch;
    watch.expect(ModalWatchdog::onDialog<Form100>([](Form100* d) {
        EXPECT_EQ(d->windowTitle(), "Nouvelle catégorie d'age");
        // The dialog shows 1, the number of the first category.
        EXPECT_EQ(d->Text4->text(), "1");
        d->Text1->setText("poussins");
        d->Text2->setText("poussins");
        d->Text3->setText("poussines");
        d->Command1->click();
    }));
    w.Command1->click();
    EXPECT_EQ(lines(w.List1), QStringList{"Poussins"});
    // All three names are stored capitalised.
    EXPECT_EQ(c6.Cherche_Cata(1, true), (TextRow{"1", "Poussins", "Poussins", "Poussines", "Poussines"}));
}

TEST_F(RefDataWindows, Form100EmptyGirlsNameBecomesInconnueAndDuplicatesAreRefused)
{
    cata("Minimes");
    Form100 d(c6);
    ASSERT_TRUE(showActive(d));
    // "MINIMES" in capitals still counts as the stored "Minimes", so the save is refused and the
    // dialog stays open.
    d.Text1->setText("MINIMES");
    d.Text2->setText("Minimes");
    leave(d.Text3);   // the girls' name box, left empty
    // Leaving the empty girls' box fills it with INCONNUE.
    EXPECT_EQ(d.Text3->text(), "INCONNUE");
    d.Command1->click();
    EXPECT_EQ(ts.dialogs.messages(),
              (QStringList{"La catégorie que vous voulez créer existe déjà !\nChoisissez un autre nom.",
                           "Problème à l'enregistrement de la nouvelle catégorie d'age."}));
    EXPECT_TRUE(d.isVisible());
    d.close();
}

TEST_F(RefDataWindows, Form101ListsTheWeightsOfTheChosenAgeCategory)
{
    const int benjamins = cata("Benjamins");
    cata("Minimes");
    // sexe false puts a weight in the boys' list List1 and true in the girls' List2; moins chooses
    // between "-" and "+".
    catp(benjamins, false, 34, true);
    catp(benjamins, false, 30, true);
    catp(benjamins, false, 38, false);
    catp(benjamins, true, 40, true);
    Form101 w(c6);
    EXPECT_EQ(w.Combo1->count(), 2);
    EXPECT_EQ(w.Combo1->itemText(0), "Benjamins");
    // Both categories are listed, but none is chosen at first.
    EXPECT_EQ(w.Combo1->currentIndex(), -1);

    ts.dialogs.clear();
    w.Command1->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Vous devez choisir une catégorie d'age."});

    w.Combo1->setCurrentIndex(0);
    // The minus weights come in rising order and the "+" weight comes last.
    EXPECT_EQ(lines(w.List1), (QStringList{"-30 Kg", "-34 Kg", "+38 Kg"}));
    EXPECT_EQ(lines(w.List2), QStringList{"-40 Kg"});

    ts.dialogs.clear();
    w.Command2->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Vous devez choisir une catégorie de poids."});
    // Row 1 is -34 Kg.
    w.List1->setCurrentRow(1);
    ts.dialogs << Answer::yes();
    w.Command2->click();
    EXPECT_EQ(ts.dialogs.shown().last().text, "Voulez-vous supprimer -34 Kg ?");
    EXPECT_EQ(lines(w.List1), (QStringList{"-30 Kg", "+38 Kg"}));

    // "Ajouter" for the girls opens Form102 on the chosen age category.
    ModalWatchdog watch;
    // After a save the dialog empties its box and stays open for the next weight; reject() closes
    // it, and the girls' list is then reloaded.
    watch.expect(ModalWatchdog::onDialog<Form102>([](Form102* d) {
        EXPECT_EQ(d->Label1->text(), "Féminines");
        d->Text1->setText("-36");
        d->Command1->click();
        EXPECT_TRUE(d->isVisible());   // ready for the next one
        EXPECT_EQ(d->Text1->text(), "");
        d->reject();
    }));
    w.Command3->click();
    EXPECT_EQ(lines(w.List2), (QStringList{"-36 Kg", "-40 Kg"}));
}

TEST_F(RefDataWindows, Form102RefusesBadWeights)
{
    const int c = cata("Cadets");
    catp(c, false, 90, false);
    int reloads = 0;
    // The callback counts reloads and runs only after a weight is stored.
    Form102 d(c6, false, c, [&] { ++reloads; });
    EXPECT_EQ(d.windowTitle(), "Nouvelle catégorie de poids");
    EXPECT_EQ(d.Label1->text(), "Masculins");
    ts.dialogs.clear();
    // Every refused text gets the same message, empties the box, adds no row and runs no reload.
    for (const char* bad : {"64", "-6a4", "", "6-4", "- 64", "-64kg"}) {
        ts.dialogs.clear();
        d.Text1->setText(QString::fromUtf8(bad));
        d.Command1->click();
        EXPECT_EQ(ts.dialogs.messages(), QStringList{"Le poids n'est pas valide ex : -64 ; +36."}) << bad;
        EXPECT_EQ(d.Text1->text(), "") << bad;
    }
    EXPECT_EQ(rows("Catp"), 1);
    EXPECT_EQ(reloads, 0);

    ts.dialogs.clear();
    d.Text1->setText("-73");
    d.Command1->click();
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(reloads, 1);
    // Each row holds the id, the weight and -1 for a minus weight or 0 for a "+" weight; -73 comes
    // before +90.
    EXPECT_EQ(c6.Liste_Catp_fct_Cata(c, false), (TextRows{{"2", "73", "-1"}, {"1", "90", "0"}}));

    // A second over category: the duplicate message, then the dialog's own.
    d.Text1->setText("+100");
    d.Command1->click();
    EXPECT_EQ(ts.dialogs.messages().size(), 2);
    EXPECT_EQ(ts.dialogs.lastMessage(), "Problème à l'enregistrement.");
    // The refused save does not run the reload.
    EXPECT_EQ(reloads, 1);
}
