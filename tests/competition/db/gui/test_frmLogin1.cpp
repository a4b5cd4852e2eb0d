// The password change dialog frmLogin1.
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include "competition/db/gui/frmLogin1.h"
#include "platform/gui/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

TEST(frmLogin1, DifferentNewPasswordsKeepTheDialogOpen)
{
    TestServices ts;
    frmLogin1 d(ts.dialogs);
    // The text set before show() only proves that showing the dialog empties the old-password box.
    d.txtOld->setText("reste d'avant");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Changer de mot de passe");
    EXPECT_TRUE(d.txtOld->text().isEmpty());   // emptied when shown
    for (QLineEdit* t : {d.txtOld, d.txtNew, d.txtConfirm})
        EXPECT_EQ(t->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.cmdOK->isDefault());

    d.txtOld->setText("ancien");
    d.txtNew->setText("un");
    d.txtConfirm->setText("deux");
    // "un" and "deux" differ, so the click raises one message with no icon and leaves
    // LoginSucceeded false and the dialog on screen.
    d.cmdOK->click();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Les 2 mots de passe sont différents !"});
    EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::None);
    EXPECT_TRUE(d.isVisible());
    // Only the two new-password boxes are emptied; the old password stays as typed.
    EXPECT_TRUE(d.txtNew->text().isEmpty());
    EXPECT_TRUE(d.txtConfirm->text().isEmpty());
    // Focus goes back to the first new-password box, so the user can retype both.
    EXPECT_EQ(d.focusWidget(), d.txtNew);
    EXPECT_FALSE(d.LoginSucceeded);

    d.txtNew->setText("nouveau");
    d.txtConfirm->setText("nouveau");
    // Matching entries are accepted: both passwords are copied into oldmp and newmp, and the
    // dialog hides.
    d.cmdOK->click();
    EXPECT_TRUE(d.LoginSucceeded);
    EXPECT_EQ(d.oldmp, "ancien");
    EXPECT_EQ(d.newmp, "nouveau");
    EXPECT_FALSE(d.isVisible());
}

TEST(frmLogin1, CancelAndEmptyNewPassword)
{
    TestServices ts;
    frmLogin1 d(ts.dialogs);
    d.show();
    d.cmdCancel->click();
    EXPECT_FALSE(d.LoginSucceeded);
    EXPECT_FALSE(d.isVisible());

    // An empty new password is allowed: it removes the protection.
    d.show();
    // The same object is shown again after the cancel. Only the old password is typed, so the two
    // empty new-password boxes match and the click is accepted without a message.
    d.txtOld->setText("secret");
    d.cmdOK->click();
    EXPECT_TRUE(d.LoginSucceeded);
    EXPECT_EQ(d.newmp, "");
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST(frmLogin1, ProgramDialogAnswersWhatWasTyped)
{
    // Reached through the Qt dialogs, which hand themselves to the window
    // for its messages.
    QtDialogs dialogs;
    // The watchdog answers the modal windows in the order they were queued: the dialog, then the
    // mismatch message box, then the dialog again.
    ModalWatchdog watch;
    ModalWatchdog::Box refusal;
    watch.expect(ModalWatchdog::onDialog<frmLogin1>([](frmLogin1* d) {
        d->txtOld->setText("a");
        d->txtNew->setText("b");
        d->txtConfirm->setText("c");
        d->cmdOK->click();
    }));
    // refusal receives the text of the message box, so the test can check it once changePassword
    // has returned.
    watch.expect(ModalWatchdog::clickMessage(QMessageBox::Ok, &refusal));
    watch.expect(ModalWatchdog::onDialog<frmLogin1>([](frmLogin1* d) {
        d->txtNew->setText("b");
        d->txtConfirm->setText("b");
        d->cmdOK->click();
    }));
    // In the second pass the old password is not retyped. The result keeps "a" because a mismatch
    // clears only the new-password boxes.
    const PasswordChange r = dialogs.changePassword();
    EXPECT_EQ(refusal.text, "Les 2 mots de passe sont différents !");
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.oldPassword, "a");
    EXPECT_EQ(r.newPassword, "b");

    // A cancelled dialog gives a result that is not accepted.
    watch.expect(ModalWatchdog::onDialog<frmLogin1>([](frmLogin1* d) { d->cmdCancel->click(); }));
    EXPECT_FALSE(dialogs.changePassword().accepted);
}
