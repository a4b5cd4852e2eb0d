/*
 * These tests check that programIcon gives a non-empty icon with a 32 x 32 size and paint in its
 * middle, and that after installProgramIcon the start-up window, the club window and a plain
 * dialog show the same pixels. Icons are compared as rendered 32 x 32 ARGB32 images, so equality
 * means equal pixels.
 */
#include "app/ClubIdentity.h"
#include "app/gui/Form1.h"
#include "app/gui/Form4.h"
#include "app/gui/Pictures.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/ModalWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;

namespace {

QImage iconImage(const QIcon& icon)
{
    // Rendering at one size and converting to one format lets two icons be compared with QImage's
    // == operator.
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct ProgramIconFixture : ::testing::Test {
    test::TestServices services;
    ClubIdentity identity;
    test::ModalWatchdog watchdog;
    // Resets the application icon so that later tests start from Qt's default again.
    ~ProgramIconFixture() override { QApplication::setWindowIcon(QIcon()); }
};

} // namespace

TEST_F(ProgramIconFixture, IconIsDrawnFromTheProgramLogo)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage drawn = iconImage(icon);
    EXPECT_NE(drawn.pixelColor(16, 16).alpha(), 0);  // something is painted in the middle
}

TEST_F(ProgramIconFixture, EveryWindowCarriesTheProgramIconOnceInstalled)
{
    const QImage logo = iconImage(programIcon());
    EXPECT_NE(iconImage(QDialog().windowIcon()), logo);  // Qt's default before

    installProgramIcon();
    Form1 start(services, identity);
    Form4 club(services);
    QDialog dialog;
    // Each window is built after installProgramIcon and sets no icon itself, so the installed icon
    // must reach all three.
    for (QWidget* w : {static_cast<QWidget*>(&start), static_cast<QWidget*>(&club), static_cast<QWidget*>(&dialog)})
        EXPECT_EQ(iconImage(w->windowIcon()), logo) << w->metaObject()->className();
}
