// Files kept open for a session write through a log: a commit flushes the
// disk once, whatever it holds; a file closed is an ordinary file again (a
// read-only open or a copy needs nothing beside it); a log left by a program
// that died holds pages the file does not have yet, and the next open takes
// them back; a crash at any write of the close that copies the log into the
// file loses nothing.
#include "EngineTestSupport.h"
#include "support/CrashVfs.h"
#include "support/SyncCountVfs.h"

#include <QDir>
#include <QFile>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

struct Case {
    const char* name;
    QString password;
};

class WriteAheadLog : public ::testing::TestWithParam<Case> {
protected:
    QString connect() const
    {
        return GetParam().password.isEmpty() ? dbLangGeneral : dbLangGeneral + ";pwd=" + GetParam().password;
    }
    std::unique_ptr<Database> create(Workspace& ws, const QString& path)
    {
        auto db = ws.createDatabase(path, connect());
        db->createTable("Judokas", {field("J_ID", dbInteger), field("J_nom", dbText, 20)});
        return db;
    }
};

qint64 lastRowCount(Database& db)
{
    auto rs = db.openRecordset("SELECT * FROM Judokas");
    if (!rs->eof())
        rs->moveLast();
    return rs->recordCount();
}

TEST_P(WriteAheadLog, ACommitFlushesTheDiskOnce)
{
    SyncCountVfs syncs;
    Workspace ws(JournalMode::WriteAheadLog);
    auto db = create(ws, rootFile("essai.cmp"));

    syncs.reset();
    db->execute("INSERT INTO Judokas VALUES (1, 'DUPONT')");
    EXPECT_EQ(syncs.syncs(), 1);

    syncs.reset();
    {
        Transaction tr(*db);
        for (int i = 2; i <= 400; ++i)
            db->execute("INSERT INTO Judokas VALUES (?, ?)", {i, QString("NOM%1").arg(i)});
        tr.commit();
    }
    EXPECT_EQ(syncs.syncs(), 1);
    EXPECT_EQ(lastRowCount(*db), 400);
}

TEST_P(WriteAheadLog, AClosedFileIsAnOrdinaryFile)
{
    // A read-only open of a file left in log mode would need a log and its
    // index beside it, and would leave them there.
    const QString folder = rootFile("disquette");
    QDir().mkpath(folder);
    const QString path = folder + "/essai.cmp";
    {
        Workspace ws(JournalMode::WriteAheadLog);
        auto db = create(ws, path);
        db->execute("INSERT INTO Judokas VALUES (1, 'DUPONT')");
        EXPECT_TRUE(QFile::exists(path + "-wal"));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"essai.cmp"});
    {
        auto db = Workspace::defaultWorkspace().openDatabase(path, false, true, connect());
        EXPECT_EQ(lastRowCount(*db), 1);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"essai.cmp"});
}

TEST_P(WriteAheadLog, ALogLeftByAProgramThatDiedIsTakenBack)
{
    // The file and its log as a program killed while the file was open
    // leaves them: the log holds pages the file does not reach yet.
    const QString path = rootFile("essai.cmp");
    const QString copy = rootFile("reprise.cmp");
    Workspace ws(JournalMode::WriteAheadLog);
    auto db = create(ws, path);
    {
        Transaction tr(*db);
        for (int i = 1; i <= 2000; ++i)
            db->execute("INSERT INTO Judokas VALUES (?, ?)", {i, QString("NOMDEJUDOKA%1").arg(i)});
        tr.commit();
    }
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
    ASSERT_GT(QFileInfo(copy + "-wal").size(), QFileInfo(copy).size());
    db.reset();

    auto reopened = Workspace::defaultWorkspace().openDatabase(copy, false, false, connect());
    EXPECT_EQ(lastRowCount(*reopened), 2000);
    EXPECT_TRUE(reopened->checkIntegrity());
    reopened.reset();
    EXPECT_FALSE(QFile::exists(copy + "-wal"));
}

TEST_P(WriteAheadLog, ACrashWhileClosingLosesNothing)
{
    const QString source = rootFile("modele.cmp");
    {
        Workspace ws(JournalMode::WriteAheadLog);
        create(ws, source);
    }
    const QString path = rootFile("essai.cmp");
    CrashVfs vfs;
    // Opens a fresh copy, commits 300 rows, closes it with `allowed` writes
    // let through; returns the writes the close asked for.
    auto run = [&](long allowed) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        EXPECT_TRUE(QFile::copy(source, path));
        Workspace ws(JournalMode::WriteAheadLog);
        auto db = ws.openDatabase(path, false, false, connect());
        Transaction tr(*db);
        for (int i = 1; i <= 300; ++i)
            db->execute("INSERT INTO Judokas VALUES (?, ?)", {i, QString("NOMDEJUDOKA%1").arg(i)});
        tr.commit();
        vfs.arm(allowed);
        db->close();
        const long asked = vfs.operations();
        vfs.disarm();
        return asked;
    };
    const long total = run(-1);
    ASSERT_GT(total, 3);
    for (long k = 0; k < total; ++k) {
        SCOPED_TRACE(k);
        run(k);
        auto db = Workspace::defaultWorkspace().openDatabase(path, false, false, connect());
        EXPECT_EQ(lastRowCount(*db), 300);
        EXPECT_TRUE(db->checkIntegrity());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WriteAheadLog,
                         ::testing::Values(Case{"Plain", QString()}, Case{"Encrypted", QStringLiteral("judo")}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
