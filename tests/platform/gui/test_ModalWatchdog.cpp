#include "support/gui/ModalWatchdog.h"

#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using vako::test::ModalWatchdog;

TEST(ModalWatchdog, ClosesAndRecordsAModalWindowNobodyExpected)
{
    ModalWatchdog watchdog(false);
    const auto answer = QMessageBox::question(nullptr, "Titre", "Continuer ?");
    EXPECT_EQ(answer, QMessageBox::No);  // closed as by Escape
    EXPECT_EQ(watchdog.unexpected(), QStringList{"Titre: Continuer ?"});

    QDialog dialog;
    dialog.setWindowTitle("Fenêtre");
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(watchdog.unexpected().size(), 2);
}

TEST(ModalWatchdog, AWindowStillOpenAfterItsHandlerGoesToTheNextOne)
{
    ModalWatchdog watchdog;
    int calls = 0;
    watchdog.expect([&](QWidget*) { ++calls; });  // leaves the dialog open
    watchdog.expect([&](QWidget* w) { ++calls; static_cast<QDialog*>(w)->accept(); });
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(calls, 2);
}

// The test main watches every test: a stray modal window in a test that
// made no watchdog of its own is closed, and fails the test.
TEST(ModalWatchdog, EveryTestIsWatched)
{
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    EXPECT_NONFATAL_FAILURE(answer = QMessageBox::question(nullptr, "Titre", "Égaré ?"),
                            "unexpected modal window closed: Titre: Égaré ?");
    EXPECT_EQ(answer, QMessageBox::No);
}
