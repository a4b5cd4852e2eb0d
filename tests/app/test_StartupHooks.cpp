/*
 * Tests the Init_Reg_As_File hook: the installed callback runs only while the settings file is
 * absent, and a call with no callback installed does nothing.
 */
#include "app/ProgramFolders.h"
#include "app/StartupHooks.h"
#include "settings/INIFile.h"
#include "support/FreshRoot.h"

#include <gtest/gtest.h>

using namespace vako;

TEST(StartupHooks, InitRegAsFileRunsOnlyWithoutSettingsFile)
{
    ProgramFolders::create();
    int runs = 0;
    StartupHooks::setInitRegAsFile([&] { ++runs; });

    StartupHooks::Init_Reg_As_File();
    EXPECT_EQ(runs, 1);

    ASSERT_TRUE(Ecrire_INI("CLUB_NOM_CLUB", "X", ProgramFolders::settingsFile()));
    StartupHooks::Init_Reg_As_File();
    EXPECT_EQ(runs, 1);

    StartupHooks::setInitRegAsFile(nullptr);
    StartupHooks::Init_Reg_As_File(); // nothing installed: nothing happens
}
