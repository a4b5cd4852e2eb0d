// Test main for the windows: a headless QApplication, the French locale, a
// fresh program root per test, the program's own dialogs, and a watchdog that
// closes any modal window nobody answers (failing the test) rather than
// hanging the run.
#include "app/gui/ProgramDialogs.h"
#include "support/FreshRoot.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vako::test::ensureRuntimeDir();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vako::test::installTestEnvironment();
    // The program's own dialogs, as the program installs them at start-up.
    vako::gui::installProgramDialogs();
    vako::test::watchEveryTest();
    return RUN_ALL_TESTS();
}
