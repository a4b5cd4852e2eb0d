// The age-category window.
#include "app/ProgramFolders.h"
#include "club/db/CategoriesAge.h"
#include "club/db/gui/Form46.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using vako::test::ModalWatchdog;
using vako::test::ScriptedDialogs;

namespace {

QStringList boxTexts(const Form46& w)
{
    QStringList t;
    for (QLineEdit* b : w.Text1)
        t << b->text();
    return t;
}

} // namespace

TEST(Form46, LabelsAndBoxes)
{
    ProgramFolders::create();
    ScriptedDialogs ui;
    Form46 w(ui);
    EXPECT_EQ(w.windowTitle(), "Catégories d'age");
    QStringList labels;
    for (QLabel* l : w.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Bebjamins 2"));
    EXPECT_TRUE(labels.contains("Juniors 3 "));
    EXPECT_TRUE(labels.contains("Seniors à partir de"));
    // One label for each of the 17 boxes.
    EXPECT_EQ(labels.size(), 17);
    EXPECT_FALSE(w.Text1[0]->isReadOnly());
    // Box 0 takes the year, at most four characters; every other box is filled by the window.
    EXPECT_EQ(w.Text1[0]->maxLength(), 4);
    for (int i = 1; i < 17; ++i)
        EXPECT_TRUE(w.Text1[i]->isReadOnly()) << i;
    EXPECT_EQ(w.cmdOK->text(), "OK");
    EXPECT_EQ(w.cmdAnnuler->text(), "Annuler");
}

TEST(Form46, TypingBaby1FillsTheOtherBoxesAndOkSavesThem)
{
    ProgramFolders::create();
    ScriptedDialogs ui;
    {
        ModalWatchdog watchdog;
        Form46 w(ui);
        QStringList filled;
        bool focusMoved = false;
        // Runs once the modal dialog is open, so typing and clicks reach a live window.
        watchdog.expect([&](QWidget*) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            vako::test::focus(w.Text1[0]);
            vako::test::type(w.Text1[0], "2020");
            focusMoved = !w.Text1[0]->hasFocus(); // four characters: the focus moves on
            filled = boxTexts(w);
            w.cmdOK->click();
        });
        EXPECT_EQ(w.exec(), QDialog::Accepted);
        EXPECT_TRUE(focusMoved);
        // Typing the year filled every box with what calcule gives for it.
        EXPECT_EQ(filled, CategoriesAge::calcule(2020));
        // OK exports the values, with no message to the user.
        EXPECT_TRUE(QFileInfo::exists(CategoriesAge::cheminExport()));
        EXPECT_TRUE(ui.shown().isEmpty());
    }
    // Loaded back, and emptied when Baby 1 gets the focus.
    ModalWatchdog watchdog;
    Form46 again(ui);
    // A new window loads the saved values.
    EXPECT_EQ(boxTexts(again), CategoriesAge::calcule(2020));
    QStringList emptied;
    watchdog.expect([&](QWidget*) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&again));
        // Giving the focus to box 0 empties all 17 boxes.
        vako::test::focus(again.Text1[0]);
        emptied = boxTexts(again);
        again.cmdAnnuler->click();
    });
    EXPECT_EQ(again.exec(), QDialog::Rejected);
    EXPECT_EQ(emptied, QStringList(17));
}

TEST(Form46, YearWithALetterIsRefusedAndTheBoxEmptied)
{
    ProgramFolders::create();
    ScriptedDialogs ui;
    ModalWatchdog watchdog;
    Form46 w(ui);
    QString after = "not seen";
    watchdog.expect([&](QWidget*) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        vako::test::focus(w.Text1[0]);
        // Leaving the box runs the year check: a notice is shown and the box is emptied.
        vako::test::type(w.Text1[0], "20a");
        vako::test::leave(w.Text1[0]);
        after = w.Text1[0]->text();
        // Annuler does not check the box again and writes nothing.
        w.cmdAnnuler->click();
    });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_EQ(ui.notices(), QStringList{"L'année n'est pas valide : 4 chiffres."});
    EXPECT_EQ(after, "");
    // No export file exists after the cancel.
    EXPECT_FALSE(QFileInfo::exists(CategoriesAge::cheminExport()));
}
