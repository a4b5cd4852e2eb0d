/*
 * Checks Lire_INI, Ecrire_INI and Supprimer_INI against real files at the test program's settings
 * path. A table of cases gives each one the bytes put on disk first (or none for no file), the
 * operation to run, its expected QVariant result and the exact bytes expected afterwards, and one
 * parameterised test runs them all. Standalone tests cover re-encoding, a byte order mark, a
 * folder in place of the file, a missing parent folder, and writes that fail on a read-only folder
 * or a full disk, where the old file must stay byte for byte.
 */
#include "settings/INIFile.h"

#include "SettingsTestFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace vako;
using namespace vako::test;

namespace {

// Plain club keys are interleaved with keys of two Poules groups, so deleting one group can be
// checked to leave the other group and the unrelated keys in their original order.
const QByteArray FullFile =
    "CLUB_NOM_CLUB=JUDO CLUB\r\n"
    "Poules\\Parametres_Creation\\Nb_Max_Poules_ds_Tab=1\r\n"
    "Poules\\Parametres_Creation\\Nb_Max_Judokas_ds_Poule=4\r\n"
    "CLUB_VILLE_CLUB=LYON\r\n"
    "Poules\\Parametres_Creation\\Confirm_Nb_Param_Poules=-1\r\n"
    "Poules\\Parametres_Creation\\Judokas_ds_ordre_rnd_Sauv=-1\r\n"
    "Poules\\Parametres_Creation\\Type_Comp=1\r\n"
    "Poules\\Parametres_Impression\\Poules_Ajust=0\r\n"
    "Poules\\Parametres_Impression\\Repech_Seulm_Prem=0\r\n"
    "CLUB_LICENCE_FFJDA=069123\r\n"
    "HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\Visualise_poules_auto=False\r\n";

// FullFile with its five Poules\Parametres_Creation lines removed and every other line kept in
// place; both group-delete cases expect exactly these bytes.
const QByteArray FullFileWithoutCreation =
    "CLUB_NOM_CLUB=JUDO CLUB\r\n"
    "CLUB_VILLE_CLUB=LYON\r\n"
    "Poules\\Parametres_Impression\\Poules_Ajust=0\r\n"
    "Poules\\Parametres_Impression\\Repech_Seulm_Prem=0\r\n"
    "CLUB_LICENCE_FFJDA=069123\r\n"
    "HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\Visualise_poules_auto=False\r\n";

// One row of the table; name becomes the gtest name of the instance, so it must be unique and hold
// only letters, digits and underscores.
struct IniCase {
    const char* name;
    std::optional<QByteArray> before;            // nothing: no file
    std::function<QVariant(const QString&)> run; // the operation, on the path
    // Compared with EXPECT_EQ to what run returns: read cases expect a QString, an empty QString()
    // when there is no value, while write and delete cases expect a bool.
    QVariant result;
    std::optional<QByteArray> after;             // nothing: still no file
};

QVariant read(const QString& path, const char* key) { return Lire_INI(QString::fromUtf8(key), path); }
QVariant write(const QString& path, const char* key, const char* value)
{
    return Ecrire_INI(QString::fromUtf8(key), QString::fromUtf8(value), path);
}
QVariant remove(const QString& path, const char* text) { return Supprimer_INI(QString::fromUtf8(text), path); }

// Keys match without regard to case; a read takes the first matching line, while a write rewrites
// every matching line, keeps the stored spelling of the key and appends an unknown key at the end.
// Reading K=a=b gives only a, yet writing K replaces all of a=b. A value holding a line break is
// refused and the file left as it was. Writes and deletes drop empty lines and end with one CRLF,
// so a delete on a missing file leaves a file holding only a CRLF. Delete looks at keys only:
// PoulesB=1 goes, A=Poules stays.
const IniCase IniCases[] = {
    {"ReadMissingFile", std::nullopt,
     [](const QString& p) { return read(p, "CLUB_NOM_CLUB"); }, QString(), std::nullopt},
    {"WriteMissingFileCreatesOneLine", std::nullopt,
     [](const QString& p) { return write(p, "CLUB_NOM_CLUB", "JUDO CLUB"); }, true,
     QByteArray("CLUB_NOM_CLUB=JUDO CLUB\r\n")},
    {"ReadIgnoresCase", QByteArray("Club_Nom_Club=JC\r\n"),
     [](const QString& p) { return read(p, "CLUB_NOM_CLUB"); }, QString("JC"), QByteArray("Club_Nom_Club=JC\r\n")},
    {"ReadFirstMatchWins", QByteArray("k=1\r\nK=2\r\n"),
     [](const QString& p) { return read(p, "K"); }, QString("1"), QByteArray("k=1\r\nK=2\r\n")},
    {"ReadMissingKey", QByteArray("A=1\r\n"),
     [](const QString& p) { return read(p, "B"); }, QString(), QByteArray("A=1\r\n")},
    {"ReadBetweenFirstAndSecondEquals", QByteArray("K=a=b\r\n"),
     [](const QString& p) { return read(p, "k"); }, QString("a"), QByteArray("K=a=b\r\n")},
    {"ReadLineWithoutEquals", QByteArray("K\r\n"),
     [](const QString& p) { return read(p, "K"); }, QString(), QByteArray("K\r\n")},
    {"ReadLinesEndedByLineFeedOnly", QByteArray("A=1\nB=2\n"),
     [](const QString& p) { return read(p, "B"); }, QString("2"), QByteArray("A=1\nB=2\n")},
    {"WriteSmallLettersKeepsStoredKeyAndOrder",
     QByteArray("CLUB_NOM_CLUB=A\r\nCLUB_VILLE_CLUB=PARIS\r\nCLUB_LICENCE_FFJDA=1\r\n"),
     [](const QString& p) { return write(p, "club_ville_club", "LYON"); }, true,
     QByteArray("CLUB_NOM_CLUB=A\r\nCLUB_VILLE_CLUB=LYON\r\nCLUB_LICENCE_FFJDA=1\r\n")},
    {"WriteRewritesEveryMatchingLine", QByteArray("A=1\r\nb=2\r\na=3\r\n"),
     [](const QString& p) { return write(p, "a", "9"); }, true, QByteArray("A=9\r\nb=2\r\na=9\r\n")},
    {"WriteAppendsNewKey", QByteArray("A=1\r\n"),
     [](const QString& p) { return write(p, "B", "2"); }, true, QByteArray("A=1\r\nB=2\r\n")},
    {"WriteReplacesWholeValueOfLineWithTwoEquals", QByteArray("K=a=b\r\n"),
     [](const QString& p) { return write(p, "K", "c"); }, true, QByteArray("K=c\r\n")},
    {"WriteDropsEmptyLines", QByteArray("A=1\r\n\r\n\r\nB=2\r\n"),
     [](const QString& p) { return write(p, "B", "3"); }, true, QByteArray("A=1\r\nB=3\r\n")},
    {"WriteEndsWithOneLineBreak", QByteArray("A=1"),
     [](const QString& p) { return write(p, "A", "2"); }, true, QByteArray("A=2\r\n")},
    {"WriteRefusesLineBreakInValue", QByteArray("A=1\r\n"),
     [](const QString& p) { return write(p, "A", "2\r\nB=3"); }, false, QByteArray("A=1\r\n")},
    {"DeleteDropsEmptyLines", QByteArray("A=1\r\n\r\nB=2\r\n"),
     [](const QString& p) { return remove(p, "zzz"); }, true, QByteArray("A=1\r\nB=2\r\n")},
    {"DeletePoolCreationKeysOnly", FullFile,
     [](const QString& p) { return remove(p, "Poules\\Parametres_Creation"); }, true, FullFileWithoutCreation},
    {"DeleteIgnoresCase", FullFile,
     [](const QString& p) { return remove(p, "poules\\PARAMETRES_creation"); }, true, FullFileWithoutCreation},
    {"DeleteLooksAtKeysOnly", QByteArray("A=Poules\r\nPoulesB=1\r\n"),
     [](const QString& p) { return remove(p, "Poules"); }, true, QByteArray("A=Poules\r\n")},
    {"DeleteMissingFileCreatesFileWithoutKey", std::nullopt,
     [](const QString& p) { return remove(p, "Poules"); }, true, QByteArray("\r\n")},
};

class IniTable : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniTable, ResultAndFile)
{
    const IniCase& c = GetParam();
    // Rows whose before is empty rely on no file being at this path when the test starts.
    const QString path = freshSettingsFile();
    if (c.before)
        putBytes(path, *c.before);
    EXPECT_EQ(c.run(path), c.result);
    // bytesOf gives std::nullopt when the file cannot be opened, so an empty after also checks
    // that the operation created no file.
    EXPECT_EQ(bytesOf(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(Settings, IniTable, ::testing::ValuesIn(IniCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line break left by a delete on a missing file holds no key, and the following write must not
// carry it over as an empty line: only A=1 remains.
TEST(INIFile, DeletedFileHoldsNoKey)
{
    const QString path = freshSettingsFile();
    ASSERT_TRUE(Supprimer_INI(QStringLiteral("X"), path));
    EXPECT_TRUE(iniKeys(path).isEmpty());
    ASSERT_TRUE(Ecrire_INI(QStringLiteral("A"), QStringLiteral("1"), path));
    EXPECT_EQ(bytesOf(path), QByteArray("A=1\r\n"));
}

// Bytes that are not valid UTF-8 are taken as Windows-1252; the first write stores the whole file
// as UTF-8, and the last read checks that those new bytes decode to the same text.
TEST(INIFile, WindowsFileIsReadAsWindows1252AndRewrittenAsUtf8)
{
    const QString path = freshSettingsFile();
    putBytes(path, "CLUB_NOM_CLUB=JUDO CLUB CH\xc2TEAU\r\nCLUB_VILLE_CLUB=S\xc8TE \x80\r\n");
    EXPECT_EQ(Lire_INI(QStringLiteral("CLUB_NOM_CLUB"), path), QStringLiteral("JUDO CLUB CHÂTEAU"));
    EXPECT_EQ(Lire_INI(QStringLiteral("CLUB_VILLE_CLUB"), path), QStringLiteral("SÈTE €"));

    ASSERT_TRUE(Ecrire_INI(QStringLiteral("CLUB_LICENCE_FFJDA"), QStringLiteral("069123"), path));
    EXPECT_EQ(bytesOf(path),
              QByteArray("CLUB_NOM_CLUB=JUDO CLUB CH\xc3\x82TEAU\r\nCLUB_VILLE_CLUB=S\xc3\x88TE \xe2\x82\xac\r\n"
                         "CLUB_LICENCE_FFJDA=069123\r\n"));
    EXPECT_EQ(Lire_INI(QStringLiteral("CLUB_VILLE_CLUB"), path), QStringLiteral("SÈTE €"));
}

// A leading UTF-8 byte order mark must not become part of the first key, so the lower-case key
// still matches.
TEST(INIFile, Utf8FileWithByteOrderMark)
{
    const QString path = freshSettingsFile();
    putBytes(path, "\xef\xbb\xbf" "CLUB_VILLE_CLUB=S\xc3\xa8te\r\n");
    EXPECT_EQ(Lire_INI(QStringLiteral("club_ville_club"), path), QStringLiteral("Sète"));
}

// A settings "file" that is a folder exists but cannot be read: reading
// gives empty text and nothing is written over it.
TEST(INIFile, UnreadableFile)
{
    const QString path = freshSettingsFile();
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(Lire_INI(QStringLiteral("A"), path), QString());
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("A"), QStringLiteral("1"), path));
    EXPECT_FALSE(Supprimer_INI(QStringLiteral("A"), path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The parent folder, the settings file name plus .d, is never made, so write and delete must fail
// rather than create it.
TEST(INIFile, MissingFolder)
{
    const QString path = freshSettingsFile() + QStringLiteral(".d/settings.ini");
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("A"), QStringLiteral("1"), path));
    EXPECT_FALSE(Supprimer_INI(QStringLiteral("A"), path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Every failed write leaves the old file as it was and no temporary file.
void expectFailedWritesKeepOldFile(const QString& path, const QByteArray& old)
{
    // One failing write replaces an existing key and one appends a new key; the 200-character
    // value makes the new contents larger than the old.
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("CLUB_NOM_CLUB"), QString(200, QLatin1Char('X')), path));
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("NOUVELLE_CLE"), QString(200, QLatin1Char('X')), path));
    EXPECT_EQ(bytesOf(path), old);
    // Listing hidden files too catches a leftover dot-file; the folder may hold no file but the
    // settings file itself.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

TEST(INIFile, ReadOnlyFolderKeepsOldFile)
{
    // The super-user ignores the folder's missing write permission, so the writes would succeed
    // and the check would mean nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into read-only folders";
    const QString path = freshSettingsFile();
    putBytes(path, FullFile);
    const QString folder = QFileInfo(path).path();
    // With the folder read-only, no file can be created in it, removed from it or renamed into it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    expectFailedWritesKeepOldFile(path, FullFile);
    EXPECT_FALSE(Supprimer_INI(QStringLiteral("Poules"), path));
    EXPECT_EQ(bytesOf(path), FullFile);
    // The checks above are EXPECTs that do not end the test, so this restore is reached and later
    // tests can write in the folder again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A full disk: files may not grow past a few bytes (works for the super-user too).
TEST(INIFile, FullDiskKeepsOldFile)
{
    const QString path = freshSettingsFile();
    putBytes(path, FullFile);
    FileSizeLimit full;
    // Stops the test unless full reports itself active, so the writes below never run without the
    // size limit.
    ASSERT_TRUE(full.active());
    expectFailedWritesKeepOldFile(path, FullFile);
}

} // namespace
