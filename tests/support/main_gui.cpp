// Test main for the windows: a headless QApplication, the French locale and
// a fresh program root per test.
#include "app/gui/ProgramDialogs.h"
#include "support/FreshRoot.h"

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
    return RUN_ALL_TESTS();
}
