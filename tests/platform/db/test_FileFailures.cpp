// Files that cannot be written or locked, a full disk, and what is left
// beside a database file.
#include "EngineTestSupport.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

QStringList filesInRoot()
{
    return QDir(testRoot()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(FileFailureTest, CreatingInAFolderThatCannotBeWrittenIsALockError)
{
    if (geteuid() == 0) {
        // Permissions do not stop the superuser: a system folder does.
        EXPECT_EQ(errorOf([] { Workspace::defaultWorkspace().createDatabase("/proc/essai.cmp", dbLangGeneral); }),
                  ErrCannotLock);
        return;
    }
    const QString folder = rootFile("disquette");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(errorOf([&] { Workspace::defaultWorkspace().createDatabase(folder + "/essai.cmp", dbLangGeneral); }),
              ErrCannotLock);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(FileFailureTest, ReadOnlyFileOpenedForWritingIsALockError)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    newDatabase()->close();
    const QString path = rootFile("essai.vak");
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(errorOf([&] { Workspace::defaultWorkspace().openDatabase(path); }), ErrCannotLock);
    auto ro = Workspace::defaultWorkspace().openDatabase(path, false, true);
    EXPECT_EQ(ro->tableCount(), 0);
}

TEST(FileFailureTest, ExclusiveOpenLocksOthersOutAndLeavesNoJournal)
{
    {
        auto db = newDatabase();
        db->createTable("T", {field("a", dbInteger)});
    }
    const QString path = rootFile("essai.vak");
    auto owner = Workspace::defaultWorkspace().openDatabase(path, true);
    owner->execute("INSERT INTO T VALUES (1)");
    EXPECT_EQ(errorOf([&] { Workspace::defaultWorkspace().openDatabase(path); }), ErrCannotLock);
    owner->close();
    EXPECT_EQ(filesInRoot(), QStringList({"essai.vak"}));
    auto shared = Workspace::defaultWorkspace().openDatabase(path);
    auto other = Workspace::defaultWorkspace().openDatabase(path);
    EXPECT_EQ(other->openRecordset("SELECT * FROM T")->recordCount(), 1);
}

TEST(FileFailureTest, FullDiskIsReportedAndTheDataStaysWhole)
{
    auto db = newDatabase("plein.vak");
    db->createTable("T", {field("m", dbMemo)});
    db->execute("INSERT INTO T VALUES ('avant')");
    const QString path = rootFile("plein.vak");
    int error = 0;
    {
        FileSizeLimit limit(rlim_t(QFileInfo(path).size() + 32 * 1024));
        error = errorOf([&] {
            Transaction tr(*db);
            for (int i = 0; i < 100; ++i)
                db->execute("INSERT INTO T VALUES (?)", {QString(4000, QChar('x'))});
            tr.commit();
        });
    }
    EXPECT_EQ(error, ErrDiskFull);
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 1);
    db->execute("INSERT INTO T VALUES ('après')");
    db->close();
    auto again = Workspace::defaultWorkspace().openDatabase(path);
    EXPECT_EQ(again->openRecordset("SELECT * FROM T")->recordCount(), 2);
}

TEST(FileFailureTest, PasswordChangeOnAFullDiskKeepsTheOldFile)
{
    auto db = newDatabase("club.vak", "ancien");
    db->createTable("T", {field("m", dbMemo)});
    for (int i = 0; i < 20; ++i)
        db->execute("INSERT INTO T VALUES (?)", {QString(2000, QChar('a' + i))});
    const QString path = rootFile("club.vak");
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    int error = 0;
    {
        FileSizeLimit limit(rlim_t(before.size() / 2));
        error = errorOf([&] { db->newPassword("ancien", ""); });
    }
    EXPECT_EQ(error, ErrDiskFull);
    EXPECT_EQ(filesInRoot(), QStringList({"club.vak"}));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
    // Still open with the old password, and still usable.
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 20);
    db->close();
    EXPECT_EQ(errorOf([&] { Workspace::defaultWorkspace().openDatabase(path); }), ErrWrongPassword);
}

TEST(FileFailureTest, AFailedCommitLeavesItsLevelForTheRollback)
{
    auto db = newDatabase("plein.vak");
    db->createTable("T", {field("m", dbMemo)});
    const QString path = rootFile("plein.vak");
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "outermost");
        int error = 0;
        {
            FileSizeLimit limit(QFileInfo(path).size());
            db->beginTrans();
            if (nested)
                db->beginTrans();
            for (int i = 0; i < 20; ++i)
                db->execute("INSERT INTO T VALUES (?)", {QString(4000, QChar('x'))});
            if (nested)
                db->commitTrans(); // an inner level writes nothing yet
            error = errorOf([&] { db->commitTrans(); });
        }
        EXPECT_EQ(error, ErrDiskFull);
        // The caller ends the failed transaction as after any failure.
        EXPECT_EQ(errorOf([&] { db->rollback(); }), 0);
        EXPECT_EQ(errorOf([&] { db->rollback(); }), ErrNoTransaction);
        EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 0);
        Transaction tr(*db);
        db->execute("INSERT INTO T VALUES ('après')");
        tr.commit();
        EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 1);
        db->execute("DELETE FROM T");
    }
}

// A write that fails mid-transaction (the disk fills while the page cache
// spills) makes the engine give the whole transaction up. Nothing written
// after that may escape into the file one statement at a time: every write
// is refused until the caller ends the level, and the rollback leaves the
// table as it was before the transaction.
TEST(FileFailureTest, WritesAfterTheEngineGaveTheTransactionUpAreRefused)
{
    auto db = newDatabase("plein2.vak");
    db->createTable("T", {field("m", dbMemo)});
    db->execute("INSERT INTO T VALUES ('avant')");
    const QString path = rootFile("plein2.vak");
    db->beginTrans();
    int error = 0;
    {
        FileSizeLimit limit(QFileInfo(path).size());
        for (int i = 0; i < 8000 && error == 0; ++i) // past the 16 MB page cache
            error = errorOf([&] { db->execute("INSERT INTO T VALUES (?)", {QString(4000, QChar('x'))}); });
    }
    ASSERT_EQ(error, ErrDiskFull);
    // The disk has room again: a write still inside the failed transaction
    // must not reach the file.
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO T VALUES ('perdu')"); }), ErrEngine);
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 1); // reading stays possible
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), ErrEngine);
    EXPECT_EQ(errorOf([&] { db->rollback(); }), 0);
    auto rs = db->openRecordset("SELECT * FROM T");
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value("m").toString(), "avant");
    // The next transaction works as usual.
    Transaction tr(*db);
    db->execute("INSERT INTO T VALUES ('après')");
    tr.commit();
    EXPECT_EQ(db->openRecordset("SELECT * FROM T")->recordCount(), 2);
}

} // namespace
