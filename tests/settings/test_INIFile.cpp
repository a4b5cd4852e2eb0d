/*
 * Checks Lire_INI, Ecrire_INI, Supprimer_INI and iniKeys on real files at the test program's
 * settings path. A table puts given bytes on disk (or none), runs one operation and compares its
 * QVariant result and the exact bytes left afterwards. Further tables cover paths that are no
 * ordinary settings file (a FIFO, a link to /dev/zero, an oversize file) and changes made behind
 * the program's back after it has read the file and kept it in memory. Standalone tests cover
 * encodings, failed writes that must leave the old file byte for byte, and a write that must start
 * from the file on disk.
 */
#include "settings/INIFile.h"

#include "SettingsTestFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vako;
using namespace vako::test;

namespace {

// Plain club keys are interleaved with keys of two Poules groups, so deleting one group can be
// checked to leave the rest in order.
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

// FullFile with its five Poules\Parametres_Creation lines removed; both group-delete cases expect
// exactly these bytes.
const QByteArray FullFileWithoutCreation =
    "CLUB_NOM_CLUB=JUDO CLUB\r\n"
    "CLUB_VILLE_CLUB=LYON\r\n"
    "Poules\\Parametres_Impression\\Poules_Ajust=0\r\n"
    "Poules\\Parametres_Impression\\Repech_Seulm_Prem=0\r\n"
    "CLUB_LICENCE_FFJDA=069123\r\n"
    "HKEY_LOCAL_MACHINE\\Software\\vako.exe\\Competition\\Visualise_poules_auto=False\r\n";

// One row of the table; name becomes the gtest instance name, so it must be unique and hold only
// letters, digits and underscores.
struct IniCase {
    const char* name;
    std::optional<QByteArray> before;            // nothing: no file
    std::function<QVariant(const QString&)> run; // the operation, on the path
    QVariant result;
    std::optional<QByteArray> after;             // nothing: still no file
};

QVariant read(const QString& path, const char* key) { return Lire_INI(QString::fromUtf8(key), path); }
QVariant write(const QString& path, const char* key, const char* value)
{
    return Ecrire_INI(QString::fromUtf8(key), QString::fromUtf8(value), path);
}
QVariant remove(const QString& path, const char* text) { return Supprimer_INI(QString::fromUtf8(text), path); }

// Keys match without regard to case; a read takes the first matching line and everything after its
// first equals sign, while a write rewrites every matching line, keeping the stored key, or
// appends an unknown key. Any number of leading UTF-8 byte order marks are skipped and never
// written back, even after empty lines, and a UTF-16 file with its mark is read too. Writes and
// deletes drop empty lines and end with one CRLF; delete looks at keys only.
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
    {"ReadEverythingAfterTheFirstEquals", QByteArray("K=a=b\r\n"),
     [](const QString& p) { return read(p, "k"); }, QString("a=b"), QByteArray("K=a=b\r\n")},
    {"WriteValueHoldingEqualsReadsBackWhole", QByteArray("CLUB_NOM_CLUB=A\r\n"),
     [](const QString& p) {
         // The write's own result is not checked; the read afterwards, with a lower-case key, must
         // bring the value back with its equals sign whole.
         write(p, "CLUB_NOM_CLUB", "Judo=Club");
         return read(p, "club_nom_club");
     },
     QString("Judo=Club"), QByteArray("CLUB_NOM_CLUB=Judo=Club\r\n")},
    {"ReadDropsEveryLeadingByteOrderMark", QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "A=1\r\nB=2\r\n"),
     [](const QString& p) { return read(p, "A"); }, QString("1"),
     QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "A=1\r\nB=2\r\n")},
    {"WriteAfterTwoByteOrderMarksKeepsTheOtherKeyAndWritesNoMark",
     QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "A=1\r\nB=2\r\n"),
     [](const QString& p) { return write(p, "A", "3"); }, true, QByteArray("A=3\r\nB=2\r\n")},
    {"ByteOrderMarkAfterEmptyLinesIsNoPartOfTheKey", QByteArray("\n\r\xef\xbb\xbf" "A=1\r\nB=2\r\n"),
     [](const QString& p) {
         // The write drops the leading empty lines and the mark, and the read of a shows the first
         // key still matched.
         write(p, "B", "3");
         return read(p, "a");
     },
     QString("1"), QByteArray("A=1\r\nB=3\r\n")},
    {"KeyGivenWithAByteOrderMark", QByteArray("A=1\r\n"),
     [](const QString& p) {
         // The key is given with a leading U+FEFF both times; the file must end up with the stored
         // key A and no mark.
         Ecrire_INI(QStringLiteral("\xfeff" "a"), QStringLiteral("2"), p);
         return Lire_INI(QStringLiteral("\xfeff" "A"), p);
     },
     QString("2"), QByteArray("A=2\r\n")},
    {"ByteOrderMarksBeforeWindows1252Text", QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "A=S\xc8TE\r\n"),
     [](const QString& p) { return write(p, "B", "2"); }, true, QByteArray("A=S\xc3\x88TE\r\nB=2\r\n")},
    {"Utf16WithByteOrderMark", QByteArray("\xff\xfe" "A\0=\0\xe8\0\r\0\n\0", 12),
     [](const QString& p) { return read(p, "A"); }, QString("è"), QByteArray("\xff\xfe" "A\0=\0\xe8\0\r\0\n\0", 12)},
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
    // that no file was created.
    EXPECT_EQ(bytesOf(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(Settings, IniTable, ::testing::ValuesIn(IniCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line break left by a delete on a missing file holds no key and must not survive the next
// write as an empty line.
TEST(INIFile, DeletedFileHoldsNoKey)
{
    const QString path = freshSettingsFile();
    ASSERT_TRUE(Supprimer_INI(QStringLiteral("X"), path));
    EXPECT_TRUE(iniKeys(path).isEmpty());
    ASSERT_TRUE(Ecrire_INI(QStringLiteral("A"), QStringLiteral("1"), path));
    EXPECT_EQ(bytesOf(path), QByteArray("A=1\r\n"));
}

// Bytes that are not valid UTF-8 are taken as Windows-1252; the write stores the whole file as
// UTF-8, and the last read checks those new bytes decode to the same text.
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
    // One failing write replaces an existing key, one appends a new key; the 200-character value
    // makes the new contents larger than the old.
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("CLUB_NOM_CLUB"), QString(200, QLatin1Char('X')), path));
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("NOUVELLE_CLE"), QString(200, QLatin1Char('X')), path));
    EXPECT_EQ(bytesOf(path), old);
    // Listing hidden files too catches a leftover dot-file; no file but the settings file may
    // remain.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

TEST(INIFile, ReadOnlyFolderKeepsOldFile)
{
    // The super-user ignores the folder's missing write permission, so the writes would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into read-only folders";
    const QString path = freshSettingsFile();
    putBytes(path, FullFile);
    const QString folder = QFileInfo(path).path();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    expectFailedWritesKeepOldFile(path, FullFile);
    EXPECT_FALSE(Supprimer_INI(QStringLiteral("Poules"), path));
    EXPECT_EQ(bytesOf(path), FullFile);
    // The checks above are EXPECTs that do not end the test, so this restore is reached and later
    // tests can write in the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A full disk: files may not grow past a few bytes (works for the super-user too).
TEST(INIFile, FullDiskKeepsOldFile)
{
    const QString path = freshSettingsFile();
    putBytes(path, FullFile);
    FileSizeLimit full;
    ASSERT_TRUE(full.active());
    expectFailedWritesKeepOldFile(path, FullFile);
}

// ---- Files that are not settings files --------------------------------------------

struct SpecialFileCase {
    // make turns the settings path into the special file; unchanged checks afterwards that it is
    // still there as that kind of file.
    const char* name;
    std::function<void(const QString&)> make;
    // QFileInfo follows a link for isFile and size but reports isSymLink for the link itself, so
    // the link case checks the link and its target.
    std::function<bool(const QFileInfo&)> unchanged;
};

const SpecialFileCase SpecialFileCases[] = {
    // Reading a FIFO would wait for a writer: start-up would hang.
    {"Fifo", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
     [](const QFileInfo& f) { return !f.isFile() && f.exists() && !f.isSymLink(); }},
    {"LinkToDevZero", [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
     [](const QFileInfo& f) { return f.isSymLink() && f.symLinkTarget() == QStringLiteral("/dev/zero"); }},
    {"LargerThanAnySettingsFile",
     [](const QString& p) {
         // Resizing a new file to one byte past MaxSettingsFileBytes gives the smallest size that
         // must be refused, without writing the bytes one by one.
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_TRUE(f.resize(MaxSettingsFileBytes + 1));
     },
     [](const QFileInfo& f) { return f.isFile() && f.size() == MaxSettingsFileBytes + 1; }},
};

class SpecialFile : public ::testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialFile, ReadsAsNoKeyAndIsNeverWrittenOver)
{
    const QString path = freshSettingsFile();
    GetParam().make(path);
    EXPECT_EQ(Lire_INI(QStringLiteral("CLUB_NOM_CLUB"), path), QString());
    EXPECT_TRUE(iniKeys(path).isEmpty());
    // The write and delete must fail, and unchanged then shows the special file was not replaced
    // by an ordinary one.
    EXPECT_FALSE(Ecrire_INI(QStringLiteral("CLUB_NOM_CLUB"), QStringLiteral("X"), path));
    EXPECT_FALSE(Supprimer_INI(QStringLiteral("Poules"), path));
    EXPECT_TRUE(GetParam().unchanged(QFileInfo(path)));
}

INSTANTIATE_TEST_SUITE_P(Settings, SpecialFile, ::testing::ValuesIn(SpecialFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The file kept in memory -----------------------------------------------------------

// Gives the file a modification time long past, as a file the program
// finds at start-up.
void agePastTheClockTick(const QString& path, const QDateTime& when)
{
    // setFileTime acts on an open file; opening ReadWrite does not truncate, so contents and size
    // stay as they are.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

struct ChangeCase {
    const char* name;
    std::function<void(const QString&)> change;   // done behind the program's back
    QString seen;                                 // the value read after it
};

// Computed once, one day before the tests run; a file stamped with it differs in time from any
// file written during the test.
const QDateTime LongAgo = QDateTime::currentDateTime().addDays(-1);

// Every change that leaves a file keeps it ten bytes long, the size read before, so size alone
// never shows the change.
const ChangeCase ChangeCases[] = {
    // Same size, rewritten in place at once: the clock may not have ticked.
    {"RewrittenInPlaceAtOnce", [](const QString& p) { putBytes(p, "A=2\r\nB=1\r\n"); }, QStringLiteral("2")},
    {"RenamedOver",
     [](const QString& p) {
         // The replacement gets the same size and the same old time as the file read, so only its
         // being another file can show the change.
         putBytes(p + QStringLiteral(".new"), "A=3\r\nB=1\r\n");
         agePastTheClockTick(p + QStringLiteral(".new"), LongAgo);
         // The old file is removed first because QFile::rename does not overwrite an existing
         // file.
         QFile::remove(p);
         QFile::rename(p + QStringLiteral(".new"), p);
     },
     QStringLiteral("3")},
    {"Removed", [](const QString& p) { QFile::remove(p); }, QString()},
    {"WrittenByTheProgram", [](const QString& p) { Ecrire_INI(QStringLiteral("a"), QStringLiteral("4"), p); },
     QStringLiteral("4")},
    // The same size and time as the file read: taken as unchanged, the
    // value read before stands (the file is not read again).
    {"SameStampKeptInMemory",
     [](const QString& p) {
         // Rewritten, then aged back to LongAgo, the file matches the stored size and time, so the
         // next read keeps the value held in memory, 1.
         putBytes(p, "A=5\r\nB=1\r\n");
         agePastTheClockTick(p, LongAgo);
     },
     QStringLiteral("1")},
};

class ChangedOnDisk : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedOnDisk, IsReadAgain)
{
    const QString path = freshSettingsFile();
    putBytes(path, "A=1\r\nB=1\r\n");
    // Aging the file first means a rewrite at the current time, even within the same clock tick as
    // the read, carries a different time.
    agePastTheClockTick(path, LongAgo);
    // This read puts the file's contents in memory; ASSERT stops the test if even the first read
    // fails.
    ASSERT_EQ(Lire_INI(QStringLiteral("A"), path), QStringLiteral("1"));
    GetParam().change(path);
    EXPECT_EQ(Lire_INI(QStringLiteral("A"), path), GetParam().seen);
    // B reads 1 while the file exists and nothing once it is removed, so a removal must also clear
    // what memory held of the other keys.
    EXPECT_EQ(Lire_INI(QStringLiteral("B"), path), QFile::exists(path) ? QStringLiteral("1") : QString());
}

INSTANTIATE_TEST_SUITE_P(Settings, ChangedOnDisk, ::testing::ValuesIn(ChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A write keeps the other keys as they are on disk, even when another
// program changed the file since the last read.
TEST(INIFile, WriteStartsFromTheFileOnDisk)
{
    const QString path = freshSettingsFile();
    putBytes(path, "A=1\r\n");
    ASSERT_EQ(Lire_INI(QStringLiteral("A"), path), QStringLiteral("1"));
    // Another writer adds C after the program's read, so C exists only on disk.
    putBytes(path, "A=1\r\nC=7\r\n");
    ASSERT_TRUE(Ecrire_INI(QStringLiteral("B"), QStringLiteral("2"), path));
    // B is appended after C, so the write started from the bytes on disk and not from the contents
    // read before.
    EXPECT_EQ(bytesOf(path), QByteArray("A=1\r\nC=7\r\nB=2\r\n"));
    EXPECT_EQ(Lire_INI(QStringLiteral("C"), path), QStringLiteral("7"));
}

} // namespace
