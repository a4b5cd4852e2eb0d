#include "app/gui/inputpwd.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace vako::gui;
using vako::test::ModalWatchdog;

TEST(inputpwd, MaskedEntryWithOkAndCancel)
{
    inputpwd d;
    EXPECT_EQ(d.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Command1->text(), "OK");
    EXPECT_EQ(d.Command2->text(), "Annuler");
    d.setLabel("Confirmez");
    EXPECT_EQ(d.Label1->text(), "Confirmez");
}

TEST(inputpwd, EnterPressesOk)
{
    ModalWatchdog watchdog;
    inputpwd d;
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
    ModalWatchdog::Box box;
    inputpwd d;
    watchdog.expect([&](QWidget*) { d.Command1->click(); });
    watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::Ok, &box));
    watchdog.expect([&](QWidget* w) {
        EXPECT_EQ(w, &d);  // still open
        d.Text1->setText("judo");
        d.Command1->click();
    });
    d.exec();
    EXPECT_EQ(box.text, "Mot de passe vide non autorisé");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(d.pwd, "judo");
}

TEST(inputpwd, ForbiddenCharactersClearTheEntry)
{
    for (const QString c : {"?", ",", ".", ";", "!", "#", "/", "\\"}) {
        ModalWatchdog watchdog;
        ModalWatchdog::Box box;
        inputpwd d;
        QString afterRefusal = "not seen";
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("ab" + c + "cd");
            d.Command1->click();
        });
        watchdog.expect(ModalWatchdog::clickMessage(QMessageBox::Ok, &box));
        watchdog.expect([&](QWidget*) {
            afterRefusal = d.Text1->text();
            d.Command2->click();
        });
        d.exec();
        EXPECT_EQ(box.text, "Le mot de passe contient des carractères interdits") << c.toStdString();
        EXPECT_EQ(afterRefusal, "") << c.toStdString();
        EXPECT_EQ(d.pwd, "-0");
    }
}

TEST(inputpwd, AllowedCharacters)
{
    for (const QString p : {"abc", "A-b_c", "é@$%*()", "12 34", "x:y"})
        EXPECT_FALSE(inputpwd::hasForbiddenCharacter(p)) << p.toStdString();
}

TEST(inputpwd, CancelEscapeAndCloseAnswerMinusZero)
{
    ModalWatchdog watchdog;
    {
        inputpwd d;
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("typed");
            d.Command2->click();
        });
        EXPECT_EQ(d.exec(), QDialog::Rejected);
        EXPECT_EQ(d.pwd, "-0");
    }
    {
        inputpwd d;
        watchdog.expect([&](QWidget*) {
            d.Text1->setText("typed");
            QTest::keyClick(d.Text1, Qt::Key_Escape);
        });
        d.exec();
        EXPECT_EQ(d.pwd, "-0");
    }
    {
        inputpwd d;
        watchdog.expect([&](QWidget*) { d.close(); });
        d.exec();
        EXPECT_EQ(d.pwd, "-0");
    }
}

TEST(inputpwd, RunTakesTitleAndLabel)
{
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<inputpwd>([](inputpwd* d) {
        EXPECT_EQ(d->windowTitle(), "Mot de passe");
        EXPECT_EQ(d->Label1->text(), "Mot de passe");
        d->Text1->setText("secret");
        d->Command1->click();
    }));
    EXPECT_EQ(inputpwd::run(nullptr, {{"title", "Mot de passe"}, {"label", "Mot de passe"}}).toString(),
              "secret");
}
