// Replacing database files: the checked write leaves the target untouched
// when any step fails, files keep their permissions (0600 when new), and a
// journal left by an earlier file is moved aside, never deleted.
#include "EngineTestSupport.h"
#include "platform/db/CheckedWrite.h"
#include "platform/files/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// A file that cannot be opened reads as empty instead of failing here.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only the permission bits are kept; 07777 drops the file type bits of st_mode. If stat fails, st
// stays zeroed and the mode reads 0.
unsigned modeOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return unsigned(st.st_mode & 07777);
}

// Hidden files are listed too and sorted by name, so the expected lists catch any journal or
// temporary file left beside the target.
QStringList filesInRoot()
{
    return QDir(testRoot()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every club file carries this application id, and ExpectedContent checks it. OtherApplication
// expects kAppId + 1 to force a mismatch.
constexpr int kAppId = 0x56414B4F;

// A closed club file holding `rows` members.
QString clubFile(const QString& password, int rows = 50)
{
    auto db = newDatabase("club.vak", password);
    db->setApplicationId(kAppId);
    db->createTable("Judokas", {field("Number", dbLong, 0, true), field("nom_judoka", dbText, 30)});
    // All rows go in under one transaction.
    Transaction tr(*db);
    for (int i = 0; i < rows; ++i)
        db->execute("INSERT INTO Judokas (nom_judoka) VALUES (?)", {QString("MEMBRE%1").arg(i)});
    tr.commit();
    return rootFile("club.vak");
}

// Writes a copy of the club file over it, with `rows` members.
void rewrite(const QString& path, const QString& password, int rows, const ExpectedContent& expected)
{
    // writeDatabaseFile fills a new database through the callback and checks it against expected.
    // The failure cases show that when the fill throws or the content differs, the target keeps
    // its bytes.
    writeDatabaseFile(path, password, [&](Database& fresh) {
        fresh.setApplicationId(kAppId);
        fresh.createTable("Judokas", {field("Number", dbLong, 0, true), field("nom_judoka", dbText, 30)});
        Transaction tr(fresh);
        for (int i = 0; i < rows; ++i)
            fresh.execute("INSERT INTO Judokas (nom_judoka) VALUES (?)", {QString("NOUVEAU%1").arg(i)});
        tr.commit();
    }, expected);
}

// The table is named in lower case although it is created as Judokas; the success test shows the
// check accepts that.
ExpectedContent members(int rows) { return ExpectedContent{kAppId, {{"judokas", rows}}}; }

TEST(CheckedWriteTest, ReplacesTheFileWhenTheNewOneIsWhole)
{
    const QString path = clubFile("judo");
    // 80 rows against an expectation of 80 pass the check. The file is replaced, no other file is
    // left, and the id is kept.
    rewrite(path, "judo", 80, members(80));
    EXPECT_EQ(filesInRoot(), QStringList({"club.vak"}));
    auto db = Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=judo");
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas WHERE nom_judoka = 'NOUVEAU79'")->recordCount(), 1);
    EXPECT_EQ(db->applicationId(), kAppId);
}

struct FailedStep {
    const char* name;
    std::function<void(const QString& path)> run;
};

class CheckedWriteFailureTest : public ::testing::TestWithParam<FailedStep> {};

TEST_P(CheckedWriteFailureTest, TargetIsLeftAsItWas)
{
    const QString path = clubFile("judo");
    const QByteArray before = bytesOf(path);
    // Any nonzero error counts here; each step fails in its own way.
    EXPECT_NE(errorOf([&] { GetParam().run(path); }), 0);
    EXPECT_EQ(bytesOf(path), before);
    const QStringList left = filesInRoot();
    // A journal beside the target is allowed, because the JournalBesideTheTarget step creates one
    // itself before writing.
    EXPECT_TRUE(left == QStringList({"club.vak"}) || left == QStringList({"club.vak", "club.vak-journal"}))
        << left.join(' ').toStdString();
    auto db = Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=judo");
    // The original 50 rows still open with the original password.
    EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas")->recordCount(), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CheckedWriteFailureTest,
    ::testing::Values(
        FailedStep{"FillFails", [](const QString& p) {
                       writeDatabaseFile(p, "judo", [](Database& d) { d.execute("INSERT INTO Absente VALUES (1)"); },
                                         members(0));
                   }},
        FailedStep{"DiskFullWhileFilling", [](const QString& p) {
                       // The limit holds only while this lambda runs. 8 * 1024 = 8192 bytes is far
                       // too small for 2000 rows, so the write fails part way through the fill.
                       FileSizeLimit limit(8 * 1024);
                       rewrite(p, "judo", 2000, members(2000));
                   }},
        FailedStep{"DiskFullAtOnce", [](const QString& p) {
                       // A limit of 0 stops the very first write.
                       FileSizeLimit limit(0);
                       rewrite(p, "judo", 10, members(10));
                   }},
        FailedStep{"RowsMissing", [](const QString& p) { rewrite(p, "judo", 79, members(80)); }},
        FailedStep{"TableMissing", [](const QString& p) {
                       // Familles is expected but never created.
                       rewrite(p, "judo", 5, ExpectedContent{kAppId, {{"judokas", 5}, {"Familles", 0}}});
                   }},
        FailedStep{"OtherApplication", [](const QString& p) {
                       rewrite(p, "judo", 5, ExpectedContent{kAppId + 1, {{"judokas", 5}}});
                   }},
        FailedStep{"TargetHeldOpen", [](const QString& p) {
                       // db stays alive until the lambda returns, so the target is held open
                       // during the rewrite.
                       auto db = Workspace::defaultWorkspace().openDatabase(p, false, false, ";pwd=judo");
                       rewrite(p, "judo", 5, members(5));
                   }},
        FailedStep{"JournalBesideTheTarget", [](const QString& p) {
                       QFile j(p + "-journal");
                       j.open(QIODevice::WriteOnly);
                       j.close();
                       rewrite(p, "judo", 5, members(5));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A password change on a disk that fills up at any point keeps the old file.
class PasswordChangeFullDiskTest : public ::testing::TestWithParam<int> {};

// Either outcome is accepted. On failure the error must be a full disk, the bytes unchanged and
// the old password still working. On success the new password must open all 300 rows.
TEST_P(PasswordChangeFullDiskTest, OldFileStaysOrTheNewOneIsWhole)
{
    const QString path = clubFile("ancien", 300);
    const QByteArray before = bytesOf(path);
    auto db = Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=ancien");
    int error = 0;
    {
        // The limits run from 0 to 1 << 30 = 1073741824 bytes, so the write is cut off at
        // different points, or not at all.
        FileSizeLimit limit{rlim_t(GetParam())};
        error = errorOf([&] { db->newPassword("ancien", "nouveau"); });
    }
    // The handle is released before the files are listed and the file is reopened.
    db.reset();
    EXPECT_EQ(filesInRoot(), QStringList({"club.vak"}));
    const QString works = error == 0 ? "nouveau" : "ancien";
    if (error != 0) {
        EXPECT_EQ(error, ErrDiskFull);
        EXPECT_EQ(bytesOf(path), before);
    }
    auto again = Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=" + works);
    EXPECT_EQ(again->openRecordset("SELECT * FROM Judokas")->recordCount(), 300);
}

INSTANTIATE_TEST_SUITE_P(Limits, PasswordChangeFullDiskTest,
                         ::testing::Values(0, 1024, 4096, 16 * 1024, 64 * 1024, 1 << 30));

TEST(FileModeTest, NewFilesAreTheOwnersOnly)
{
    clubFile("judo");
    // The encrypted club file, a plain database and the atomic writer each create their file as
    // 0600.
    EXPECT_EQ(modeOf(rootFile("club.vak")), 0600u);
    newDatabase("plain.vak");
    EXPECT_EQ(modeOf(rootFile("plain.vak")), 0600u);
    ASSERT_TRUE(writeFileAtomically(rootFile("liste.txt"), "texte"));
    EXPECT_EQ(modeOf(rootFile("liste.txt")), 0600u);
}

struct ModeCase {
    unsigned mode;
    QString from, to;
};

class ReplacedFileModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ReplacedFileModeTest, PasswordChangeKeepsTheMode)
{
    const QString path = clubFile(GetParam().from);
    // Some modes set here, 0640 and 0644, are wider than the 0600 default for new files, so a
    // replaced file that fell back to the default would fail. The cases also move to and from an
    // empty password.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), GetParam().mode), 0);
    auto db = Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=" + GetParam().from);
    db->newPassword(GetParam().from, GetParam().to);
    EXPECT_EQ(modeOf(path), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplacedFileModeTest,
                         ::testing::Values(ModeCase{0600, "judo", ""}, ModeCase{0600, "", "judo"},
                                           ModeCase{0640, "judo", "karate"}, ModeCase{0644, "judo", ""}));

TEST(FileModeTest, AtomicWriterKeepsTheModeOfTheFileItReplaces)
{
    const QString path = rootFile("settings.ini");
    // The first write creates the file; the chmod then widens it, and the second write must keep
    // 0640 while replacing the content.
    ASSERT_TRUE(writeFileAtomically(path, "A=1"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, "A=2"));
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(bytesOf(path), QByteArray("A=2"));
}

TEST(AtomicWriterTest, FullDiskLeavesTheOldFile)
{
    const QString path = rootFile("settings.ini");
    ASSERT_TRUE(writeFileAtomically(path, "ancien"));
    {
        // 16 bytes leaves room for "ancien" but not for 1000 bytes. The write fails, the old
        // content stays, and no temporary file is left.
        FileSizeLimit limit(16);
        EXPECT_FALSE(writeFileAtomically(path, QByteArray(1000, 'x')));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("ancien"));
    EXPECT_EQ(filesInRoot(), QStringList({"settings.ini"}));
}

TEST(StaleJournalTest, JournalOfAnEarlierFileIsMovedAsideAndReported)
{
    const QString path = rootFile("essai.cmp");
    // A journal left by an earlier file of that name, which a new file must
    // never replay.
    {
        // The old file is closed at the end of this block, then copied as the journal and removed.
        // Only a journal holding real database bytes is left behind.
        auto old = newDatabase("essai.cmp");
        old->createTable("T", {field("n", dbInteger)});
    }
    QFile::copy(path, path + "-journal");
    const QByteArray journal = bytesOf(path + "-journal");
    QFile::remove(path);

    QString message;
    // The create must throw ErrStaleJournal; if it returns instead, ADD_FAILURE records that.
    try {
        Workspace::defaultWorkspace().createDatabase(path, dbLangGeneral);
        ADD_FAILURE() << "created beside a journal";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.number(), ErrStaleJournal);
        message = e.description();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    // Exactly one file whose name begins with "essai.cmp-journal." must hold the journal's bytes,
    // and the error message names it.
    const QStringList aside = QDir(testRoot()).entryList({"essai.cmp-journal.*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(rootFile(aside.first())), journal);
    EXPECT_TRUE(message.contains(aside.first())) << message.toStdString();

    // Trying again creates a sound file.
    auto db = Workspace::defaultWorkspace().createDatabase(path, dbLangGeneral);
    // With the journal moved aside, the second create succeeds, and the integrity check passes on
    // the new file.
    db->createTable("T", {field("n", dbInteger)});
    EXPECT_TRUE(db->checkIntegrity());
}

} // namespace
