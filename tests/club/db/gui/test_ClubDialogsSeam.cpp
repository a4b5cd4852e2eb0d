// The club database's dialogs reached through the Qt dialogs, as the
// program installs them.
#include "app/ProgramFolders.h"
#include "club/db/CategoriesAge.h"
#include "club/db/gui/Form46.h"
#include "club/db/gui/frmLogin.h"
#include "club/db/gui/frmLogin2.h"
#include "platform/gui/QtDialogs.h"
#include "support/gui/ModalWatchdog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vako;
using vako::test::ModalWatchdog;

TEST(ClubDialogsSeam, ConnexionWithItsCaption)
{
    ModalWatchdog watchdog;
    QString title;
    // The first dialog records its caption, types a password and confirms; the second one cancels.
    watchdog.expect(ModalWatchdog::onDialog<gui::frmLogin>([&](gui::frmLogin* d) {
        title = d->windowTitle();
        d->txtPassword->setText("Tatami");
        d->cmdOK->click();
    }));
    watchdog.expect(ModalWatchdog::onDialog<gui::frmLogin>([](gui::frmLogin* d) { d->cmdCancel->click(); }));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.login("Mot de passe de /x/club.vak"), "Tatami");
    EXPECT_EQ(title, "Mot de passe de /x/club.vak");
    // A cancelled login gives an empty string.
    EXPECT_EQ(dialogs.login("Mot de passe de /x/club.vak"), "");
}

TEST(ClubDialogsSeam, RegistrationGivesThePasswordOrNothing)
{
    ModalWatchdog watchdog;
    // Confirmation matches here, so the dialog accepts at once.
    watchdog.expect(ModalWatchdog::onDialog<gui::frmLogin2>([](gui::frmLogin2* d) {
        d->txtPassword->setText("judo");
        d->txtConfirm->setText("judo");
        d->cmdOK->click();
    }));
    watchdog.expect(ModalWatchdog::onDialog<gui::frmLogin2>([](gui::frmLogin2* d) { d->cmdCancel->click(); }));
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.registerPassword("Mot de passe de /x/club.vak"), std::optional<QString>("judo"));
    // A cancelled registration gives no value at all, not an empty password.
    EXPECT_EQ(dialogs.registerPassword("Mot de passe de /x/club.vak"), std::nullopt);
}

TEST(ClubDialogsSeam, AgeCategoriesWindow)
{
    // Creates the program folders where the categories are exported.
    ProgramFolders::create();
    ModalWatchdog watchdog;
    watchdog.expect(ModalWatchdog::onDialog<gui::Form46>([](gui::Form46* d) {
        // Only box 0 is editable by the user; the test fills the others itself with the values
        // calcule gives for that year.
        d->Text1[0]->setText("2020");
        for (int i = 1; i < 17; ++i)
            d->Text1[i]->setText(CategoriesAge::calcule(2020).at(i));
        d->cmdOK->click();
    }));
    QtDialogs dialogs;
    dialogs.ageCategories();
    // Confirming the window writes the export file.
    EXPECT_TRUE(QFileInfo::exists(CategoriesAge::cheminExport()));
}
