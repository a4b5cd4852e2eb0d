/*
 * Tests ClubIdentity. It reads and writes the club name, town and licence number as three keys of
 * the program's INI settings file. It also loads the club logo from the logo file, with the
 * picture it is given as the fallback. Tests that touch files first call ProgramFolders::create()
 * so the folders under the test root exist.
 */
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "settings/INIFile.h"
#include "support/FreshRoot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace vako;

namespace {
// 8×8 red picture. Its size differs from the 20×10 logo file, so Logo_Club's size shows which
// picture was loaded.
QImage builtInPicture()
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}
} // namespace

TEST(ClubIdentity, NoSettingsFileGivesEmptyTexts)
{
    ClubIdentity id;
    // The name is filled beforehand to show that read() clears fields when there is no settings
    // file, rather than leaving them as they were.
    id.Nom_Club = "ancien";
    id.read();
    EXPECT_EQ(id.Nom_Club, "");
    EXPECT_EQ(id.Ville_Club, "");
    EXPECT_EQ(id.Licence_FFJDA, "");
}

TEST(ClubIdentity, WriteCreatesTheThreeKeysAndReadGetsThemBack)
{
    ProgramFolders::create();
    ClubIdentity id;
    ASSERT_TRUE(id.write("JUDO CLUB DE BRIOUDE", "Brioude", "04430010"));

    const QString file = ProgramFolders::settingsFile();
    // The three keys are upper-case names with the CLUB_ prefix.
    EXPECT_EQ(Lire_INI("CLUB_NOM_CLUB", file), "JUDO CLUB DE BRIOUDE");
    EXPECT_EQ(Lire_INI("CLUB_VILLE_CLUB", file), "Brioude");
    EXPECT_EQ(Lire_INI("CLUB_LICENCE_FFJDA", file), "04430010");

    id.read();
    EXPECT_EQ(id.Nom_Club, "JUDO CLUB DE BRIOUDE");
    EXPECT_EQ(id.Ville_Club, "Brioude");
    EXPECT_EQ(id.Licence_FFJDA, "04430010");
}

TEST(ClubIdentity, WriteKeepsOtherKeysOfTheFile)
{
    ProgramFolders::create();
    const QString file = ProgramFolders::settingsFile();
    // An unrelated key with backslashes in its name and a lower-case club key are written
    // beforehand. After write(), the unrelated key keeps its value and the club name reads back as
    // the new one.
    ASSERT_TRUE(Ecrire_INI("Poules\\Parametres_Creation\\Type_Comp", "1", file));
    ASSERT_TRUE(Ecrire_INI("club_nom_club", "ANCIEN", file));

    ASSERT_TRUE(ClubIdentity().write("NOUVEAU", "Lyon", "1"));
    EXPECT_EQ(Lire_INI("Poules\\Parametres_Creation\\Type_Comp", file), "1");
    EXPECT_EQ(Lire_INI("CLUB_NOM_CLUB", file), "NOUVEAU");
}

TEST(ClubIdentity, WriteFailureIsReported)
{
    // A folder where the settings file should be cannot be written.
    ProgramFolders::create();
    // A folder stands at the settings file path, so write() cannot write the file and must return
    // false.
    ASSERT_TRUE(QDir().mkdir(ProgramFolders::settingsFile()));
    EXPECT_FALSE(ClubIdentity().write("A", "B", "C"));
}

TEST(ClubIdentity, LogoFileBecomesTheClubLogo)
{
    ProgramFolders::create();
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(ProgramFolders::logoFile(), "BMP"));

    ClubIdentity id;
    // A file that decodes makes loadClubLogo return true and set Logo_Club_Fichier. The 20×10 size
    // shows the file was used, not the fallback.
    EXPECT_TRUE(id.loadClubLogo(builtInPicture()));
    EXPECT_TRUE(id.Logo_Club_Fichier);
    EXPECT_EQ(id.Logo_Club.size(), QSize(20, 10));
}

TEST(ClubIdentity, MissingOrUnreadableLogoGivesTheBuiltInPicture)
{
    ProgramFolders::create();
    ClubIdentity id;
    EXPECT_FALSE(id.loadClubLogo(builtInPicture()));
    EXPECT_EQ(id.Logo_Club.size(), QSize(8, 8));

    // Bytes that are not an image are treated like a missing file: the load returns false, the
    // flag is cleared and the fallback is used.
    QFile bad(ProgramFolders::logoFile());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    EXPECT_FALSE(id.loadClubLogo(builtInPicture()));
    EXPECT_FALSE(id.Logo_Club_Fichier);
    EXPECT_EQ(id.Logo_Club.size(), QSize(8, 8));
}
