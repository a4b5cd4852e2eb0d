/*
 * Exercises a registry kept in a plain settings file, where a key is stored as one line
 * "<root>\<path>\=" and a value as "<root>\<path>\<name>=<value>", each ending in CRLF. The first
 * tests open, create, write and read keys through Ouvre_Cle, Cree_Cle, Ecrire_Valeur and
 * Lire_Valeur. The parameterised cases then check how the pool display flag is read back from
 * stored text, and the last tests check how saving it rewrites the file. Each test works on its
 * own file from freshSettingsFile, sometimes seeded with putBytes and checked byte for byte with
 * bytesOf.
 */
#include "settings/PoolDisplaySetting.h"
#include "settings/Registre.h"

#include "SettingsTestFile.h"

#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

const QString Competition = QStringLiteral("Software\\vako.exe\\Competition");
// The full name a value is stored under: root, key path and value name joined by backslashes, as
// it appears left of '=' in the file.
const QByteArray ValueKey = "HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\Visualise_poules_auto";

// A key that was never created gives a null handle; reads on it return an empty string, writes
// return RegInvalidHandle, and the settings file is never created.
TEST(Registre, MissingKeyOpensAsNullHandle)
{
    const QString path = freshSettingsFile();
    RegistryKey key = Ouvre_Cle(RegistryRoot::LocalMachine, Competition, path);
    EXPECT_FALSE(key);
    EXPECT_EQ(Lire_Valeur(key, QStringLiteral("Visualise_poules_auto")), QString());
    EXPECT_EQ(Ecrire_Valeur(key, QStringLiteral("Visualise_poules_auto"), QStringLiteral("True")),
              RegInvalidHandle);
    EXPECT_FALSE(bytesOf(path));
}

// Only the full key gets a line, appended after the existing content. Its parents still count as
// existing, and names match ignoring case. 'vako' does not match the segment 'vako.exe', the root
// must match, and creating the key again adds nothing.
TEST(Registre, CreatedKeyExistsWithItsParentsOnly)
{
    const QString path = freshSettingsFile();
    putBytes(path, "CLUB_NOM_CLUB=JC\r\n");
    ASSERT_EQ(Cree_Cle(RegistryRoot::LocalMachine, Competition, path), RegSuccess);
    EXPECT_TRUE(Existe_Cle(RegistryRoot::LocalMachine, Competition, path));
    EXPECT_TRUE(Existe_Cle(RegistryRoot::LocalMachine, QStringLiteral("software\\VAKO.EXE"), path));
    EXPECT_FALSE(Existe_Cle(RegistryRoot::LocalMachine, QStringLiteral("Software\\vako"), path));
    EXPECT_FALSE(Existe_Cle(RegistryRoot::CurrentUser, Competition, path));
    EXPECT_EQ(Cree_Cle(RegistryRoot::LocalMachine, Competition, path), RegSuccess);
    EXPECT_EQ(bytesOf(path), QByteArray("CLUB_NOM_CLUB=JC\r\n"
                                        "HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\=\r\n"));
}

// Value names match ignoring case, and stored text comes back trimmed. A value containing '=' is
// refused with RegInvalidParameter, and Ferme_Cle leaves the handle null.
TEST(Registre, ValueIsWrittenAndReadTrimmed)
{
    const QString path = freshSettingsFile();
    ASSERT_EQ(Cree_Cle(RegistryRoot::LocalMachine, Competition, path), RegSuccess);
    RegistryKey key = Ouvre_Cle(RegistryRoot::LocalMachine, Competition, path);
    ASSERT_TRUE(key);
    EXPECT_EQ(Ecrire_Valeur(key, QStringLiteral("Nom"), QStringLiteral("  deux mots  ")), RegSuccess);
    EXPECT_EQ(Lire_Valeur(key, QStringLiteral("NOM")), QStringLiteral("deux mots"));
    EXPECT_EQ(Lire_Valeur(key, QStringLiteral("Absente")), QString());
    EXPECT_EQ(Ecrire_Valeur(key, QStringLiteral("Nom"), QStringLiteral("a=b")), RegInvalidParameter);
    Ferme_Cle(key);
    EXPECT_FALSE(key);
}

TEST(Registre, KeyCannotBeCreatedInMissingFolder)
{
    // The '.d' folder does not exist, so the file cannot be written: creation reports
    // RegAccessDenied and leaves no key behind.
    const QString path = freshSettingsFile() + QStringLiteral(".d/settings.ini");
    EXPECT_EQ(Cree_Cle(RegistryRoot::LocalMachine, Competition, path), RegAccessDenied);
    EXPECT_FALSE(Existe_Cle(RegistryRoot::LocalMachine, Competition, path));
}

struct StoredCase {
    const char* name;
    std::optional<QByteArray> file;
    bool expected;
};

// Only False, faux and 0, after trimming and ignoring case, read as false. A missing file, a
// missing or empty value, unknown text or -1 all read as true.
const StoredCase StoredCases[] = {
    {"NoFile", std::nullopt, true},
    {"NoValue", QByteArray("CLUB_NOM_CLUB=JC\r\n"), true},
    {"EmptyValue", ValueKey + "=\r\n", true},
    {"NotABoolean", ValueKey + "=peut-etre\r\n", true},
    {"False", ValueKey + "=False\r\n", false},
    {"FalseWithBlanksAndOtherCase", "hkey_local_machine\\software\\VAKO.EXE\\competition\\visualise_poules_auto=  faux \r\n", false},
    {"Zero", ValueKey + "=0\r\n", false},
    {"True", ValueKey + "=True\r\n", true},
    {"MinusOne", ValueKey + "=-1\r\n", true},
};

class PoolDisplayRead : public ::testing::TestWithParam<StoredCase> {};

TEST_P(PoolDisplayRead, MissingOrEmptyReadsAsTrue)
{
    const QString path = freshSettingsFile();
    // A case without file content leaves no file at all.
    if (GetParam().file)
        putBytes(path, *GetParam().file);
    EXPECT_EQ(Visualise_poules_auto(path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Registre, PoolDisplayRead, ::testing::ValuesIn(StoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoolDisplaySetting, SavingCreatesKeyAndValue)
{
    const QString path = freshSettingsFile();
    // From an empty file, saving writes the key line first and then the value as the text False.
    Visualise_poules_auto_Sauv(false, path);
    EXPECT_FALSE(Visualise_poules_auto(path));
    EXPECT_EQ(bytesOf(path), QByteArray("HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\=\r\n")
                                 + ValueKey + "=False\r\n");
    Visualise_poules_auto_Sauv(true, path);
    EXPECT_TRUE(Visualise_poules_auto(path));
}

// The file is rewritten (which drops its empty lines) only when the value changes.
TEST(PoolDisplaySetting, WritesOnlyWhenDiffering)
{
    const QString path = freshSettingsFile();
    const QByteArray stored = "CLUB_NOM_CLUB=JC\r\n\r\n" + ValueKey + "=True\r\n";
    putBytes(path, stored);
    Visualise_poules_auto_Sauv(true, path);
    EXPECT_EQ(bytesOf(path), stored);
    Visualise_poules_auto_Sauv(false, path);
    EXPECT_EQ(bytesOf(path), "CLUB_NOM_CLUB=JC\r\n" + ValueKey + "=False\r\n");
}

} // namespace
