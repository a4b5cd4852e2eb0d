// Keys of encrypted files derived once per run: reopening keys the file with
// the kept key, a wrong or changed password never opens with it, and a
// forgotten password's keys are dropped.
#include "EngineTestSupport.h"
#include "platform/db/KeyCache.h"
#include "platform/db/Sqlite.h"

#include <QDir>
#include <QFile>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

std::unique_ptr<Database> openWith(const QString& path, const QString& password)
{
    return Workspace::defaultWorkspace().openDatabase(path, false, false, ";pwd=" + password);
}

QStringList names(Database& db)
{
    QStringList out;
    auto rs = db.openRecordset("SELECT * FROM Judokas ORDER BY Number");
    for (; !rs->eof(); rs->moveNext())
        out << rs->value("nom_judoka").toString();
    return out;
}

// An encrypted file holding three members, closed.
QString clubFile(const QString& name, const QString& password)
{
    auto db = newDatabase(name, password);
    db->createTable("Judokas", {field("nom_judoka", dbText, 20), field("Number", dbInteger)});
    db->execute("INSERT INTO Judokas VALUES ('MARTIN', 1), ('DURAND', 2), ('PETIT', 3)");
    return rootFile(name);
}

const QStringList kMembers = {"MARTIN", "DURAND", "PETIT"};

TEST(KeptKeyTest, ReopeningUsesTheKeptKeyAndReadsTheSameData)
{
    const int before = detail::keyDerivations();
    const QString path = clubFile("club.vak", "judo");
    // Creating the file derives its key once; every later open keeps it.
    EXPECT_EQ(detail::keyDerivations(), before + 1);
    for (int i = 0; i < 3; ++i) {
        auto db = openWith(path, "judo");
        EXPECT_EQ(names(*db), kMembers);
    }
    EXPECT_EQ(detail::keyDerivations(), before + 1);
}

TEST(KeptKeyTest, WrongPasswordIsStillRefusedOnceAKeyIsKept)
{
    const QString path = clubFile("club.vak", "judo");
    openWith(path, "judo");
    EXPECT_EQ(errorOf([&] { openWith(path, "jud0"); }), ErrWrongPassword);
    EXPECT_EQ(errorOf([&] { openWith(path, "Judo"); }), ErrWrongPassword);
    EXPECT_EQ(errorOf([&] { Workspace::defaultWorkspace().openDatabase(path); }), ErrWrongPassword);
    EXPECT_EQ(names(*openWith(path, "judo")), kMembers);
}

TEST(KeptKeyTest, AfterAPasswordChangeTheOldKeyNeverOpensTheFile)
{
    const QString path = clubFile("club.vak", "ancien");
    {
        auto db = openWith(path, "ancien");
        const int before = detail::keyDerivations();
        db->newPassword("ancien", "nouveau");
        // The new file has a salt of its own: its key is derived again.
        EXPECT_EQ(detail::keyDerivations(), before + 1);
        EXPECT_EQ(names(*db), kMembers);
    }
    EXPECT_EQ(errorOf([&] { openWith(path, "ancien"); }), ErrWrongPassword);
    EXPECT_EQ(names(*openWith(path, "nouveau")), kMembers);
    // Back to the old password: a new salt again, never the old key.
    {
        auto db = openWith(path, "nouveau");
        db->newPassword("nouveau", "ancien");
    }
    EXPECT_EQ(errorOf([&] { openWith(path, "nouveau"); }), ErrWrongPassword);
    EXPECT_EQ(names(*openWith(path, "ancien")), kMembers);
}

TEST(KeptKeyTest, ForgettingAPasswordDropsItsKeysOnly)
{
    const QString club = clubFile("club.vak", "judo");
    const QString other = clubFile("autre.vak", "karate");
    openWith(club, "judo");
    openWith(other, "karate");
    const int before = detail::keyDerivations();
    Workspace::forgetPassword("judo");
    // Derived again from the file's own salt: the same key SQLCipher derives.
    EXPECT_EQ(names(*openWith(club, "judo")), kMembers);
    EXPECT_EQ(detail::keyDerivations(), before + 1);
    EXPECT_EQ(names(*openWith(other, "karate")), kMembers);
    EXPECT_EQ(detail::keyDerivations(), before + 1);
}

TEST(KeptKeyTest, TheKeyIsNeverWrittenBesideTheFile)
{
    const QString path = clubFile("club.vak", "judo");
    auto db = openWith(path, "judo");
    db->execute("INSERT INTO Judokas VALUES ('BERNARD', 4)");
    const QByteArray hexKey = detail::rawKey("judo", detail::saltOf(path)).mid(2, 64);
    for (const QString& name : QDir(testRoot()).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(testRoot() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains(hexKey)) << name.toStdString();
        EXPECT_FALSE(bytes.contains(QByteArray::fromHex(hexKey))) << name.toStdString();
        EXPECT_FALSE(bytes.contains("judo")) << name.toStdString();
    }
}

// Files keyed by SQLCipher from the passphrase (the files of earlier runs)
// and files keyed with a kept key are the same files.
TEST(KeptKeyTest, KeysAreThoseSqlCipherDerivesFromThePassphrase)
{
    const QString older = rootFile("ancien.cmp");
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(older).constData(), &h), SQLITE_OK);
        sqlite3_key(h, "judo", 4);
        sqlite3_exec(h, "PRAGMA kdf_iter = 256000", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE Judokas (nom_judoka TEXT(20), Number SMALLINT);"
                                  "INSERT INTO Judokas VALUES ('MARTIN', 1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    EXPECT_EQ(names(*openWith(older, "judo")), QStringList({"MARTIN"}));

    const QString newer = clubFile("club.vak", "judo");
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(newer).constData(), &h), SQLITE_OK);
    sqlite3_key(h, "judo", 4);
    sqlite3_exec(h, "PRAGMA kdf_iter = 256000", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(h, "SELECT count(*) FROM Judokas", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
}

} // namespace
