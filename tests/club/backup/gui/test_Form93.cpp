// Form93, the settings of the personalised backup, driven headless: tables,
// fields moved by double click, "Tout", "Enregistrer" and "Rechercher".
#include "../SauvegardeFixture.h"
#include "club/backup/Class5.h"
#include "club/backup/ParametresPerso.h"
#include "club/backup/gui/Form93.h"
#include "support/gui/Driving.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

// Fixture whose helpers drive the field lists with real mouse events and find a table of the
// wanted kind in the form's current settings.
class Form93Test : public SauvegardeFixture {
protected:
    // Fails the test unless exactly one item carries the text. It scrolls that item into view and
    // clicks at the centre of its rectangle. A failed ASSERT here only leaves the helper, so the
    // caller's next checks still run.
    void doubleClique(QListWidget* list, const QString& texte)
    {
        const auto items = list->findItems(texte, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texte.toStdString();
        list->scrollToItem(items.first());
        const QPoint centre = list->visualItemRect(items.first()).center();
        // A double click follows the press of its first click.
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // Returns the index of the first table whose separable flag matches, and -1 when there is
    // none. A separable table also needs more than one available field. Example: tables [A not
    // separable, B separable with 1 field, C separable with 3] give ligne(false)=0 and
    // ligne(true)=2.
    int ligne(const Form93& form, bool separable)
    {
        for (int i = 0; i < form.parametres().tables.size(); ++i) {
            const ChoixTable& c = form.parametres().tables.at(i);
            if (c.separable == separable && (!separable || c.dispo.size() > 1))
                return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(Form93Test, ChoicesAreSavedAndReadAgain)
{
    // ParaM takes the user name from an input dialog. The window title then shows "Marc" and
    // backup number 0.
    ts.dialogs << Answer::input("Marc");
    auto p = ParaM(ts);
    ASSERT_TRUE(p);
    Form93 form(ts, *p);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Personnalisation de la sauvegarde -Marc- sauv. n°0");
    EXPECT_EQ(form.Text1->text(), "Marc");
    EXPECT_EQ(lines(form.List1).size(), p->tables.size());

    // Selecting a separable table shows its available and saved field lists, ticks Separable
    // without letting it be changed, and hides Tout.
    const int separable = ligne(form, true);
    ASSERT_GE(separable, 0);
    clickLine(form.List1, separable);
    const QString table = p->tables.at(separable).table;
    EXPECT_EQ(form.Frame2->title(), table);
    EXPECT_TRUE(form.Separable->isChecked());
    EXPECT_FALSE(form.Separable->isEnabled());
    EXPECT_TRUE(form.Dispo->isVisible());
    EXPECT_FALSE(form.Tout->isVisible());
    // The line shows the field name (with the member record's label when
    // it has one); the choice is made on the name.
    const QString affiche = lines(form.Dispo).last();
    // The field name is kept in the item's UserRole, while the text may add the member record's
    // label after it.
    const QString champ = form.Dispo->item(form.Dispo->count() - 1)->data(Qt::UserRole).toString();
    EXPECT_TRUE(affiche.startsWith(champ)) << affiche.toStdString();
    doubleClique(form.Dispo, affiche);
    EXPECT_EQ(lines(form.Enreg).last(), affiche);
    EXPECT_FALSE(lines(form.Dispo).contains(affiche));
    // Number, when it is among the saved fields, is not removed by a double click.
    if (lines(form.Enreg).contains("Number")) {
        doubleClique(form.Enreg, "Number");
        EXPECT_TRUE(lines(form.Enreg).contains("Number"));
    }

    // A table that is not separable shows only the Tout button, which takes the whole table.
    const int entiere = ligne(form, false);
    ASSERT_GE(entiere, 0);
    clickLine(form.List1, entiere);
    EXPECT_TRUE(form.Tout->isVisible());
    EXPECT_FALSE(form.Dispo->isVisible());
    EXPECT_EQ(form.Tout->text(), "Ajouter tous les champs de " + p->tables.at(entiere).table);
    form.Tout->click();

    // Saving under a new name raises the backup number: it is read back as 1.
    form.Text1->setText("Marc D.");
    form.Command1->click();
    EXPECT_EQ(form.List1->currentRow(), entiere); // the chosen table stays chosen
    EXPECT_EQ(ts.dialogs.statuses().last(), "Paramètres de la sauvegarde personnalisée enregistrés.");
    ts.dialogs.expectNothingLeft();

    // Reads the settings back from the file, not from the form, so the test proves that the
    // choices were written.
    const auto relu = ParaM(ts);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->NSAV, 1);
    EXPECT_EQ(relu->User, "Marc D.");
    EXPECT_TRUE(relu->tables.at(separable).enreg.contains(champ));
    EXPECT_TRUE(relu->tables.at(entiere).tout);

    // "Rechercher" reads the file again.
    form.Command2->click();
    // After Rechercher reloads the file, selecting the separable table again shows the field that
    // was moved earlier.
    clickLine(form.List1, separable);
    EXPECT_TRUE(lines(form.Enreg).contains(affiche));
}

// The members' fields show the member record's labels beside their names.
TEST_F(Form93Test, MemberFieldsShowTheRecordLabels)
{
    ts.dialogs << Answer::input("Marc");
    auto p = ParaM(ts);
    ASSERT_TRUE(p);
    Form93 form(ts, *p);
    form.show();
    int judokas = -1;
    for (int i = 0; i < p->tables.size(); ++i)
        if (p->tables.at(i).table == "Judokas")
            judokas = i;
    ASSERT_GE(judokas, 0);
    clickLine(form.List1, judokas);
    const QStringList dispo = lines(form.Dispo);
    for (const char* ligne : {"P_1tri (Payé : 1er trimestre)", "Bl (Ceinture Blanche : date)",
                              "Bltst (Ceinture Blanche : obtenue)", "e_mail (E-Mail)", "nom_judoka (Nom)"})
        EXPECT_TRUE(dispo.contains(QString::fromUtf8(ligne))) << ligne;
    // A double click on a labelled line records only the bare field name in the settings.
    doubleClique(form.Dispo, "P_1tri (Payé : 1er trimestre)");
    EXPECT_TRUE(form.parametres().tables.at(judokas).enreg.contains("P_1tri"));
    EXPECT_EQ(lines(form.Enreg).last(), "P_1tri (Payé : 1er trimestre)");
}
