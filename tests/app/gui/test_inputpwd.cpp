/*
 * Tests the masked password dialog inputpwd. It covers its controls and captions, acceptance by
 * Enter or OK, and the refusal of an empty password or one with a forbidden character, with a
 * notice raised through the dialogs object it is given. It also covers the "-0" left in pwd when
 * the dialog is cancelled, escaped or closed. Interactive tests queue callbacks on a
 * ModalWatchdog, one per modal window that appears, in order. Each callback drives the widgets
 * while exec() is blocked, then ends the modal loop. ScriptedDialogs records the notices so they
 * can be checked after exec() returns. The last test goes through QtDialogs::askPassword, which
 * turns the dialog's answer into an optional string.
 */
#include "app/gui/inputpwd.h"
#include "platform/gui/QtDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vako::gui;
using vako::MsgIcon;
using vako::test::ModalWatchdog;
using vako::test::ScriptedDialogs;

// Checks the set-up without opening the dialog: the entry masks its text, the two buttons carry
// their French captions, and setLabel writes straight into Label1.
TEST(inputpwd, MaskedEntryWithOkAndCancel)
{
    ScriptedDialogs ui;
    inputpwd d(ui);
    EXPECT_EQ(d.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Command1->text(), "OK");
    EXPECT_EQ(d.Command2->text(), "Annuler");
    d.setLabel("Confirmez");
    EXPECT_EQ(d.Label1->text(), "Confirmez");
}

TEST(inputpwd, EnterPressesOk)
{
    ModalWatchdog watchdog;
    ScriptedDialogs ui;
    inputpwd d(ui);
    // Enter in the entry acts as the OK button, so exec() returns Accepted and pwd holds the typed
    // text.
    watchdog.expect([&](QWidget*) {
        d.Text1->setText("Tatami42");
        vako::test::enter(d.Text1);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.pwd, "Tatami42");
}

TEST(inputpwd, EmptyPasswordIsRefused)
{
    ModalWatchdog watchdog;
    ScriptedDialogs ui;
    inputpwd d(ui);
    // The first click, with an empty entry, must leave the dialog open and raise a notice. The
    // second click, with "judo", accepts. Since the notice list holds a single entry, the second
    // click raised none.
    watchdog.expect([&](QWidget*) {
        d.Command1->click();
        EXPECT_TRUE(d.isVisible());  // still open
        d.Text1->setText("judo");
        d.Command1->click();
    });
    d.exec();
    ASSERT_EQ(ui.notices(), QStringList{"Mot de passe vide non autorisé"});
    // The empty-password notice uses the Information icon, while the forbidden-character notice
    // below uses Exclamation.
    EXPECT_EQ(ui.shown().first().icon, MsgIcon::Information);
    EXPECT_EQ(d.pwd, "judo");
}

TEST(inputpwd, ForbiddenCharactersClearTheEntry)
{
    // Each character gets a fresh watchdog, dialog and notice recorder, so the notices of one
    // round cannot leak into the next.
    for (const QString c : {"?", ",", ".", ";", "!", "#", "/", "\\"}) {
        ModalWatchdog watchdog;
        ScriptedDialogs ui;
        inputpwd d(ui);
        QString afterRefusal = "not seen";
        // The entry is read right after the refused OK, which shows that the refusal itself
        // empties it. Cancel then closes the dialog so that exec() returns.
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("ab" + c + "cd");
            d.Command1->click();
            afterRefusal = d.Text1->text();
            d.Command2->click();
        });
        d.exec();
        EXPECT_EQ(ui.notices(), QStringList{"Le mot de passe contient des carractères interdits"}) << c.toStdString();
        EXPECT_EQ(ui.shown().first().icon, MsgIcon::Exclamation);
        EXPECT_EQ(afterRefusal, "") << c.toStdString();
        // "-0" after Cancel shows that a refused password such as "ab?cd" is never stored in pwd.
        EXPECT_EQ(d.pwd, "-0");
    }
}

TEST(inputpwd, AllowedCharacters)
{
    // Hyphen, underscore, accented letters, @, $, %, *, parentheses, space and colon all pass.
    // hasForbiddenCharacter is static, so no dialog is built.
    for (const QString p : {"abc", "A-b_c", "é@$%*()", "12 34", "x:y"})
        EXPECT_FALSE(inputpwd::hasForbiddenCharacter(p)) << p.toStdString();
}

// All three ways out give "-0" even with text typed. The notice recorder is shared, and only the
// Cancel case also checks the Rejected result.
TEST(inputpwd, CancelEscapeAndCloseAnswerMinusZero)
{
    ModalWatchdog watchdog;
    ScriptedDialogs ui;
    {
        inputpwd d(ui);
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("typed");
            d.Command2->click();
        });
        EXPECT_EQ(d.exec(), QDialog::Rejected);
        EXPECT_EQ(d.pwd, "-0");
    }
    {
        inputpwd d(ui);
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("typed");
            QTest::keyClick(d.Text1, Qt::Key_Escape);
        });
        d.exec();
        EXPECT_EQ(d.pwd, "-0");
    }
    {
        inputpwd d(ui);
        watchdog.expect([&](QWidget*) { d.close(); });
        d.exec();
        EXPECT_EQ(d.pwd, "-0");
    }
}

TEST(inputpwd, AskedThroughTheDialogsWithTitleAndLabel)
{
    ModalWatchdog watchdog;
    // onDialog<inputpwd> hands the callback the modal window as an inputpwd. The title and label
    // come from the two arguments of askPassword.
    watchdog.expect(ModalWatchdog::onDialog<inputpwd>([](inputpwd* d) {
        EXPECT_EQ(d->windowTitle(), "Définition du mot de passe");
        EXPECT_EQ(d->Label1->text(), "Confirmez");
        d->Text1->setText("secret");
        d->Command1->click();
    }));
    watchdog.expect(ModalWatchdog::onDialog<inputpwd>([](inputpwd* d) {
        d->Text1->setText("tapé");
        d->Command2->click();
    }));
    // A refusal is shown by the dialogs that asked.
    ModalWatchdog::Box refusal;
    // The empty OK raises a message box as a second modal window over the still-open password
    // dialog. clickMessage answers it with Ok and stores its text and icon in refusal. The next
    // callback then closes that same password dialog.
    watchdog.expect(ModalWatchdog::onDialog<inputpwd>([](inputpwd* d) { d->Command1->click(); }));
    watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::Ok, &refusal));
    watchdog.expect(ModalWatchdog::onDialog<inputpwd>([](inputpwd* d) { d->close(); }));

    vako::QtDialogs dialogs;
    // askPassword gives the text on OK and nullopt on Cancel or close, so the "-0" of pwd never
    // reaches the caller.
    EXPECT_EQ(dialogs.askPassword("Définition du mot de passe", "Confirmez"), std::optional<QString>("secret"));
    EXPECT_EQ(dialogs.askPassword("Mot de passe", "Mot de passe"), std::nullopt);
    EXPECT_EQ(dialogs.askPassword("Mot de passe", "Mot de passe"), std::nullopt);
    EXPECT_EQ(refusal.text, "Mot de passe vide non autorisé");
    EXPECT_EQ(refusal.icon, QMessageBox::Information);
}
