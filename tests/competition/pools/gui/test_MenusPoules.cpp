// The competition window's pool-parameter menu items.
#include "app/ProgramFolders.h"
#include "app/gui/MDIForm1.h"
#include "competition/pools/Class10.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

namespace vako::test {
namespace {

// Both menu items act on Class10's pool parameters in the settings file, so the program folder is
// created first for the reads and writes below.
TEST(MenusPoules, RazBaseDeRegistresAndParametres)
{
    QDir().mkpath(ProgramFolders::program());
    TestServices ts;
    gui::MDIForm1 window(ts.services);

    // Non-default values come first so the reset can be seen: type 3 and six judokas differ from
    // the defaults 1 and 4 that are checked after "Oui".
    Class10::Typ_Compet_Sauv(3);
    Class10::Nb_Max_Judokas_ds_Poule_sauv(6);
    Class10::Def_Pts_Fct_Class(9, 9, 9, 9, 9, 9, 9);
    // A question comes first; "Non" keeps every parameter.
    ts.dialogs << Answer::no();
    window.mnuRazBaseRegistres->trigger();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Remettre les paramètres des poules à leurs valeurs par défaut ?"});
    EXPECT_EQ(ts.dialogs.shown().first().buttons, MsgButtons::YesNo);
    EXPECT_EQ(Class10::Typ_Compet(), 3);
    EXPECT_EQ(Class10::Nb_Max_Judokas_ds_Poule(), 6);

    ts.dialogs.clear();
    ts.dialogs << Answer::yes();
    window.mnuRazBaseRegistres->trigger();
    EXPECT_EQ(Class10::Typ_Compet(), 1);
    EXPECT_EQ(Class10::Nb_Max_Judokas_ds_Poule(), 4);
    EXPECT_EQ(Class10::Output_Pts_Fct_Class(), (std::array<qint16, 7>{1, 4, 3, 2, 1, 0, 0}));
    // The question is the only dialog; the reset itself shows nothing more.
    EXPECT_EQ(ts.dialogs.shown().size(), 1);
    ts.dialogs.clear();

    // The answer is queued before the menu is triggered; the scripted dialogs record the kind of
    // window that was opened.
    ts.dialogs << Answer::poolParameters();
    window.mnuTableauxParametres->trigger();
    ASSERT_EQ(ts.dialogs.shown().size(), 1);
    EXPECT_EQ(ts.dialogs.shown().first().kind, QStringLiteral("poolParameters"));
}

} // namespace
} // namespace vako::test
