/*
 * Checks the start-up window Form1 built on a TestServices double and a ClubIdentity: folder
 * creation, the logo check and its message, the identity boxes read from and written to the
 * settings file, the timer that reveals "OK", the moving picture and the Enter key. Most tests
 * write a logo first with writeLogo, since without one Form1 shows a message that later checks of
 * services.dialogs would count. The slots Timer1_Timer, Image2_MouseMove and Command1_Click are
 * called directly rather than through events.
 */
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/gui/ClickableLabel.h"
#include "app/gui/Form1.h"
#include "app/gui/Form4.h"
#include "settings/INIFile.h"
#include "support/FreshRoot.h"
#include "support/ScriptedDialogs.h"
#include "support/gui/Driving.h"
#include "support/gui/ModalWatchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::gui;
using vako::test::ModalWatchdog;
using vako::test::TestServices;

namespace {

void writeLogo()
{
    // The program folder may not exist yet: here it is made before any Form1 is built.
    QDir().mkpath(ProgramFolders::program());
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    // Saved as BMP at the path Form1 looks for; 30×20 so LogoFileIsTakenWithoutMessage can check
    // the size loaded.
    ASSERT_TRUE(logo.save(ProgramFolders::logoFile(), "BMP"));
}

struct Form1Fixture : ::testing::Test {
    TestServices services;
    ClubIdentity identity;
    ModalWatchdog watchdog;
};

} // namespace

TEST_F(Form1Fixture, StartUpShowsVersionAndCreatesTheFolders)
{
    Form1 form(services, identity);
    EXPECT_EQ(form.lblVersion->text(), "Version 1.0.0");
    for (const QString& f : ProgramFolders::tree())
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
    EXPECT_FALSE(form.Command1->isVisible());
    EXPECT_EQ(form.Command1->text(), "OK");
    EXPECT_EQ(form.Command1->toolTip(), "C'est parti !");
    EXPECT_EQ(form.Label6->text(), "0");
    EXPECT_FALSE(identity.Logo_Programme.isNull());
}

TEST_F(Form1Fixture, MissingLogoIsToldOnceWithItsPath)
{
    Form1 form(services, identity);
    // With no logo written, building the window alone shows this one message.
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    const test::Shown& shown = services.dialogs.shown().first();
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    // The expected path is built from test::testRoot(), so it follows wherever the test root lies.
    EXPECT_EQ(shown.text,
              "Le logo du club 'logo.bmp' doit être copié dans le même répertoire que l'exécutable du "
              "logiciel(" + test::testRoot() + "/program). S'il n'existe pas, vous devez créer "
              "une image 'logo.bmp' qui contient le logo de votre club.");
    EXPECT_FALSE(identity.Logo_Club_Fichier);
    EXPECT_FALSE(identity.Logo_Club.isNull());  // the start-up window's own picture
}

TEST_F(Form1Fixture, LogoFileIsTakenWithoutMessage)
{
    writeLogo();
    Form1 form(services, identity);
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
    EXPECT_TRUE(identity.Logo_Club_Fichier);
    EXPECT_EQ(identity.Logo_Club.size(), QSize(30, 20));
}

TEST_F(Form1Fixture, IdentityBoxesShowTheSettings)
{
    writeLogo();
    {
        // A first window, built before any key is written, shows empty boxes; its scope ends
        // before the keys are written and a second window reads them.
        Form1 empty(services, identity);
        EXPECT_EQ(empty.Text1->text(), "");
        EXPECT_EQ(empty.Text3->text(), "");
        EXPECT_EQ(empty.Text4->text(), "");
    }
    const QString file = ProgramFolders::settingsFile();
    // Written with Ecrire_INI to the same settings file Form1 reads through ProgramFolders.
    ASSERT_TRUE(Ecrire_INI("CLUB_NOM_CLUB", "DOJO BRIVADOIS", file));
    ASSERT_TRUE(Ecrire_INI("CLUB_VILLE_CLUB", "Brioude", file));
    ASSERT_TRUE(Ecrire_INI("CLUB_LICENCE_FFJDA", "04430010", file));
    Form1 form(services, identity);
    EXPECT_EQ(form.Text1->text(), "DOJO BRIVADOIS");
    EXPECT_EQ(form.Text3->text(), "Brioude");
    EXPECT_EQ(form.Text4->text(), "04430010");
}

TEST_F(Form1Fixture, OkAppearsAfterSeventeenTicksAndTheTimerStops)
{
    writeLogo();
    Form1 form(services, identity);
    form.show();
    ASSERT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 200);

    // Sixteen ticks keep "OK" hidden while Label6 counts them; the seventeenth shows it and stops
    // the timer.
    for (int tick = 1; tick <= 16; ++tick) {
        form.Timer1_Timer();
        EXPECT_FALSE(form.Command1->isVisible()) << "tick " << tick;
        EXPECT_EQ(form.Label6->text().toInt(), tick);
        if (tick == 1) {
            // The first tick changes the interval from the initial 200 ms to 70 ms.
            EXPECT_EQ(form.Timer1->interval(), 70);
        }
    }
    EXPECT_TRUE(form.Timer1->isActive());
    form.Timer1_Timer();
    EXPECT_TRUE(form.Command1->isVisible());
    EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(Form1Fixture, PictureMovesDuringTheFirstFifteenTicksInsideTheWindow)
{
    writeLogo();
    Form1 form(services, identity);
    form.show();
    // positions[0] is the place before any tick, so positions[t] is the place after tick t.
    QList<QPoint> positions{form.Image2->pos()};
    for (int tick = 1; tick <= 17; ++tick) {
        form.Timer1_Timer();
        positions << form.Image2->pos();
        EXPECT_TRUE(form.rect().contains(form.Image2->geometry())) << "tick " << tick;
    }
    int moves = 0;
    for (int i = 1; i < positions.size(); ++i)
        moves += positions[i] != positions[i - 1];
    // At most 15 of the 17 steps can move, since ticks 16 and 17 leave the picture where tick 15
    // put it; 13 allows two random repeats.
    EXPECT_GE(moves, 13);  // a random place may, rarely, be the same twice
    EXPECT_EQ(positions[16], positions[15]);
    EXPECT_EQ(positions[17], positions[15]);
}

TEST_F(Form1Fixture, ProgramLogoOpensTheMakersPage)
{
    writeLogo();
    Form1 form(services, identity);
    // The signal is emitted directly; the URL Form1 asks to open is read back from
    // services.dialogs.urls(), and only its scheme is checked.
    emit form.Image3->clicked();
    ASSERT_EQ(services.dialogs.urls().size(), 1);
    EXPECT_TRUE(services.dialogs.urls().first().startsWith("https://"));
}

TEST_F(Form1Fixture, OkWritesTheThreeKeysAndOpensTheClubWindow)
{
    writeLogo();
    Form1 form(services, identity);
    form.show();
    form.Text1->setText("JUDO CLUB DE LYON");
    form.Text3->setText("Lyon");
    form.Text4->setText("06690001");
    // Called while "OK" is still hidden: the slot does its work without any timer tick.
    form.Command1_Click();

    const QString file = ProgramFolders::settingsFile();
    EXPECT_EQ(Lire_INI("CLUB_NOM_CLUB", file), "JUDO CLUB DE LYON");
    EXPECT_EQ(Lire_INI("CLUB_VILLE_CLUB", file), "Lyon");
    EXPECT_EQ(Lire_INI("CLUB_LICENCE_FFJDA", file), "06690001");
    EXPECT_EQ(identity.Nom_Club, "JUDO CLUB DE LYON");
    EXPECT_EQ(identity.Ville_Club, "Lyon");
    EXPECT_EQ(identity.Licence_FFJDA, "06690001");

    EXPECT_FALSE(form.isVisible());
    // form4() gives the club window Form1 opened; the test deletes it itself at the end.
    QPointer<Form4> club = form.form4();
    ASSERT_TRUE(club);
    EXPECT_TRUE(club->isVisible());
    EXPECT_EQ(club->windowTitle(), "VAKO.EXE");
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
    delete club.data();
}

TEST_F(Form1Fixture, SettingsThatCannotBeWrittenAreToldAndKeptForTheRun)
{
    writeLogo();
    // A folder at the settings file's path makes readTextFile report it as not a regular file, so
    // Ecrire_INI returns false for each key.
    ASSERT_TRUE(QDir().mkpath(ProgramFolders::settingsFile()));  // a folder in the way
    Form1 form(services, identity);
    form.Text1->setText("JUDO CLUB DE LYON");
    form.Text3->setText("Lyon");
    form.Text4->setText("06690001");
    form.Command1_Click();

    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(services.dialogs.shown().first().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(services.dialogs.lastMessage().startsWith("Les informations du club n'ont pas pu être enregistrées"));
    // The typed values still reach ClubIdentity and the club window opens, so the run goes on
    // without saved settings.
    EXPECT_EQ(identity.Nom_Club, "JUDO CLUB DE LYON");
    EXPECT_EQ(identity.Ville_Club, "Lyon");
    QPointer<Form4> club = form.form4();
    ASSERT_TRUE(club);
    EXPECT_TRUE(club->isVisible());
    delete club.data();
}

TEST_F(Form1Fixture, PictureNeverCoversATextBoxNorOk)
{
    writeLogo();
    Form1 form(services, identity);
    form.show();
    // 300 random moves, each checked against the window's bounds and against the three text boxes
    // and "OK".
    for (int move = 0; move < 300; ++move) {
        form.Image2_MouseMove();
        const QRect picture = form.Image2->geometry();
        ASSERT_TRUE(form.rect().contains(picture)) << "move " << move;
        for (const QWidget* w : {static_cast<QWidget*>(form.Text1), static_cast<QWidget*>(form.Text3),
                                 static_cast<QWidget*>(form.Text4), static_cast<QWidget*>(form.Command1)})
            ASSERT_FALSE(picture.intersects(w->geometry())) << "move " << move << " over " << w->objectName().toStdString();
    }
}

// Enter presses "OK" once it is shown, from a text box or from the button.
TEST_F(Form1Fixture, EnterPressesOkOnceShown)
{
    writeLogo();
    for (const char* focused : {"Text1", "Text3", "Text4", "Command1"}) {
        SCOPED_TRACE(focused);
        Form1 form(services, identity);
        ASSERT_TRUE(test::showActive(form));
        // Found by object name, so these names must match those of Form1's widgets.
        QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(focused));
        ASSERT_TRUE(control);
        QSignalSpy clicks(form.Command1, &QPushButton::clicked);

        test::focus(form.Text1);
        test::enter(form.Text1);  // "OK" not shown yet: nothing happens
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_FALSE(form.form4());

        // Seventeen ticks, as in the timer test, bring "OK" into view.
        for (int tick = 0; tick < 17; ++tick)
            form.Timer1_Timer();
        ASSERT_TRUE(form.Command1->isVisible());
        test::focus(control);
        test::enter(control);
        // One click, whichever control had the focus: the button itself or any of the three boxes.
        EXPECT_EQ(clicks.count(), 1);
        QPointer<Form4> club = form.form4();
        ASSERT_TRUE(club);
        EXPECT_FALSE(form.isVisible());
        delete club.data();
    }
}

// A number longer than the member records take is refused where it is
// typed, with the member record's rule; nothing is written, the box keeps
// the focus, and a number of 8 characters then goes through.
TEST_F(Form1Fixture, ClubNumberLongerThanTheMembersTakeIsRefusedWhereTyped)
{
    writeLogo();
    Form1 form(services, identity);
    form.show();
    form.activateWindow();
    // The window is made active so that Text4->hasFocus() can be checked after the refusal.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Text1->setText("JUDO CLUB DE PAU");
    form.Text3->setText("Pau");
    // Ten characters where the member records take 8, counted in the message as "10 caractères
    // pour un maximum de 8".
    form.Text4->setText("0559012345");
    form.Command1_Click();
    EXPECT_EQ(services.dialogs.lastMessage(),
              "Le n° de licence FFJDA du club compte 10 caractères pour un maximum de 8. Les fiches des judokas le "
              "reprennent : corrigez-le.");
    EXPECT_EQ(services.dialogs.shown().last().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(form.form4());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Text4->hasFocus());
    // Lire_INI gives empty text: the refused number was not written.
    EXPECT_EQ(Lire_INI("CLUB_LICENCE_FFJDA", ProgramFolders::settingsFile()), "");

    // Exactly 8 characters, the maximum, goes through.
    form.Text4->setText("05590123");
    form.Command1_Click();
    EXPECT_EQ(identity.Licence_FFJDA, "05590123");
    QPointer<Form4> club = form.form4();
    ASSERT_TRUE(club);
    delete club.data();
}
