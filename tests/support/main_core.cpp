// Test main for the logic: a headless QGuiApplication (fonts and pictures
// need one), the French locale and a fresh program root per test.
#include "support/FreshRoot.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vako::test::ensureRuntimeDir();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    vako::test::installTestEnvironment();
    return RUN_ALL_TESTS();
}
