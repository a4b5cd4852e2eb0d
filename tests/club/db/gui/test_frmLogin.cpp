// The two password dialogs of the club database.
#include "club/db/gui/frmLogin.h"
#include "club/db/gui/frmLogin2.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace vako::gui;
using vako::test::ModalWatchdog;
using vako::test::ScriptedDialogs;

TEST(frmLogin, OkGivesTheTypedTextAndCancelTheEmptyText)
{
    ScriptedDialogs ui;
    {
        ModalWatchdog watchdog;
        frmLogin d;
        // The caption also shows in the status bar.
        d.setWindowTitle("Mot de passe de /x/club.vak");
        watchdog.expect([&](QWidget*) {
            EXPECT_EQ(d.txtPassword->echoMode(), QLineEdit::Password);
            EXPECT_EQ(d.StatusBar1->currentMessage(), "Mot de passe de /x/club.vak");
            vako::test::type(d.txtPassword, "Tatami");
            d.cmdOK->click();
        });
        d.exec();
        // OK returns the typed text.
        EXPECT_EQ(d.motDePasse(), "Tatami");
    }
    {
        ModalWatchdog watchdog;
        frmLogin d;
        watchdog.expect([&](QWidget*) {
            // Text typed before Cancel is not returned.
            vako::test::type(d.txtPassword, "Tatami");
            d.cmdCancel->click();
        });
        d.exec();
        EXPECT_EQ(d.motDePasse(), "");
    }
    EXPECT_TRUE(ui.shown().isEmpty());
}

TEST(frmLogin, BoxIsClearedEachTimeItIsShown)
{
    ModalWatchdog watchdog;
    frmLogin d;
    // Text left from an earlier use is cleared when the dialog is shown.
    d.txtPassword->setText("ancien");
    QString seen = "not shown";
    watchdog.expect([&](QWidget*) {
        seen = d.txtPassword->text();
        d.cmdCancel->click();
    });
    d.exec();
    EXPECT_EQ(seen, "");
    QList<QLabel*> labels = d.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first()->text(), "&Mot de passe:");
    // OK is the default button, so Enter confirms.
    EXPECT_TRUE(d.cmdOK->isDefault());
}

TEST(frmLogin2, MismatchAndEmptyAreRefusedThenTheGoodPasswordAccepted)
{
    ModalWatchdog watchdog;
    ScriptedDialogs ui;
    frmLogin2 d(ui);
    QStringList afterRefusal;
    watchdog.expect([&](QWidget*) {
        EXPECT_EQ(d.lblAvertissement->text(), "Cet enregistrement est définitif. La perte de ce mot de passe "
                                              "entrainera la perte de toutes les données.");
        // The two entries differ: both boxes are emptied, the focus goes back to the first one and
        // the dialog stays open.
        d.txtPassword->setText("judo");
        d.txtConfirm->setText("jud0");
        d.cmdOK->click();
        afterRefusal << d.txtPassword->text() + "|" + d.txtConfirm->text();
        EXPECT_TRUE(d.txtPassword->hasFocus());
        // Two empty entries are refused with the same notice.
        d.cmdOK->click(); // both empty
        EXPECT_TRUE(d.isVisible());
        d.txtPassword->setText("judo");
        d.txtConfirm->setText("judo");
        d.cmdOK->click();
    });
    d.exec();
    EXPECT_EQ(afterRefusal, QStringList{"|"});
    // One notice for each refusal.
    EXPECT_EQ(ui.notices(), QStringList(2, "Les 2 mots de passe sont différents ou mot de passe vide !"));
    ASSERT_TRUE(d.motDePasse().has_value());
    EXPECT_EQ(*d.motDePasse(), "judo");
}

TEST(frmLogin2, CancelGivesNoPassword)
{
    ModalWatchdog watchdog;
    ScriptedDialogs ui;
    frmLogin2 d(ui);
    watchdog.expect([&](QWidget*) {
        d.txtPassword->setText("judo");
        d.txtConfirm->setText("judo");
        d.cmdCancel->click();
    });
    d.exec();
    // Cancel gives no value even though both entries matched, and shows no message.
    EXPECT_FALSE(d.motDePasse().has_value());
    EXPECT_TRUE(ui.shown().isEmpty());
}
