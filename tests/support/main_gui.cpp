// Test main for the windows: a headless QApplication, the French locale and
// a fresh program root per test.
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
    return RUN_ALL_TESTS();
}
