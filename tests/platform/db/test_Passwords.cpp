// Creating, opening and re-keying database files.
#include "EngineTestSupport.h"

#include <QDir>
#include <QFile>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Reads the whole file as it lies on disk, so tests can look for clear text or for the SQLite
// header without going through the engine.
QByteArray rawBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

bool plainHeader(const QString& path)
{
    // The length 16 keeps the trailing NUL of the SQLite magic string; without it the literal
    // would stop after 15 bytes. An encrypted file does not begin with this header.
    return rawBytes(path).startsWith(QByteArray("SQLite format 3\0", 16));
}

void addMember(Database& db)
{
    db.createTable("Judokas", {field("nom_judoka", dbText, 20), field("Number", dbInteger)});
    // The name is distinctive enough to be searched for in the raw bytes, which shows whether rows
    // are stored in clear.
    db.execute("INSERT INTO Judokas VALUES ('DARTAGNANESQUE', 1)");
}

int members(Database& db)
{
    return db.openRecordset("SELECT * FROM Judokas WHERE nom_judoka = 'DARTAGNANESQUE'")->recordCount();
}

std::unique_ptr<Database> openWith(const QString& path, const QString& password, bool exclusive = false)
{
    // A null password sends an empty connect text, while an empty one still sends ";pwd=". The
    // tests use both forms to check that neither opens an encrypted file.
    return Workspace::defaultWorkspace().openDatabase(path, exclusive, false,
                                                      password.isNull() ? QString() : ";pwd=" + password);
}

TEST(PasswordTest, PlainFileIsAnOrdinarySqliteFile)
{
    const QString path = rootFile("plain.vak");
    {
        auto db = newDatabase("plain.vak");
        addMember(*db);
    }
    EXPECT_TRUE(plainHeader(path));
    EXPECT_TRUE(rawBytes(path).contains("DARTAGNANESQUE"));
    auto db = openWith(path, QString());
    EXPECT_EQ(members(*db), 1);
    // A password given for a file that has none is not needed.
    auto again = openWith(path, "quelconque");
    EXPECT_EQ(members(*again), 1);
}

TEST(PasswordTest, ProtectedFileNeedsItsPassword)
{
    const QString path = rootFile("club.vak");
    {
        // The password holds a quote and a semicolon. The refusal of "s3cr'et" below shows that
        // the semicolon is not read as the end of the password.
        auto db = newDatabase("club.vak", "s3cr'et;x");
        addMember(*db);
    }
    EXPECT_FALSE(plainHeader(path));
    EXPECT_FALSE(rawBytes(path).contains("DARTAGNANESQUE"));
    EXPECT_EQ(errorOf([&] { openWith(path, QString()); }), ErrWrongPassword);
    EXPECT_EQ(errorOf([&] { openWith(path, ""); }), ErrWrongPassword);
    EXPECT_EQ(errorOf([&] { openWith(path, "s3cr'et"); }), ErrWrongPassword);
    auto db = openWith(path, "s3cr'et;x");
    EXPECT_EQ(members(*db), 1);
}

TEST(PasswordTest, ConnectTextCarriesThePassword)
{
    EXPECT_EQ(Workspace::passwordOf(dbLangGeneral + ";pwd=abc"), "abc");
    // Everything after the first ";pwd=" is the password, so a second ";pwd=" stays part of it.
    EXPECT_EQ(Workspace::passwordOf(";pwd=a;pwd=b"), "a;pwd=b");
    EXPECT_EQ(Workspace::passwordOf(dbLangGeneral), "");
    EXPECT_EQ(Workspace::passwordOf(""), "");
}

TEST(PasswordTest, ChangingAddingAndRemovingThePassword)
{
    const QString path = rootFile("compet.cmp");
    auto db = newDatabase("compet.cmp");
    addMember(*db);
    // Set before re-keying, so the checks after each re-key show that the id is carried into the
    // new file.
    db->setApplicationId(0x56414b4f);

    // An empty old password means the file is plain; this call encrypts it.
    db->newPassword("", "un");
    EXPECT_FALSE(plainHeader(path));
    EXPECT_FALSE(rawBytes(path).contains("DARTAGNANESQUE"));
    EXPECT_EQ(members(*db), 1); // the handle follows the new file
    EXPECT_EQ(db->applicationId(), 0x56414b4f);

    // A wrong old password is refused, and the file keeps "un", as the next call shows.
    EXPECT_EQ(errorOf([&] { db->newPassword("faux", "deux"); }), ErrWrongPassword);
    db->newPassword("un", "deux");
    db->close();
    EXPECT_EQ(errorOf([&] { openWith(path, "un"); }), ErrWrongPassword);
    db = openWith(path, "deux", true);
    // An empty new password takes encryption off, which the header check after closing confirms.
    db->newPassword("deux", "");
    db->close();
    EXPECT_TRUE(plainHeader(path));
    db = openWith(path, QString());
    EXPECT_EQ(members(*db), 1);
    EXPECT_EQ(db->applicationId(), 0x56414b4f);
    db->close();
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(testRoot()).entryList(QDir::Files | QDir::Hidden), QStringList({"compet.cmp"}));
}

TEST(PasswordTest, EmptyOrTruncatedFilesAreNotDatabases)
{
    const QString empty = rootFile("vide.cmp");
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(errorOf([&] { openWith(empty, QString()); }), ErrNotADatabase);
    EXPECT_EQ(errorOf([&] { openWith(empty, "pwd"); }), ErrNotADatabase);

    for (const QString& password : {QString(), QString("pwd")}) {
        // QString() is empty too, so the first pass builds the plain file.
        const QString name = password.isEmpty() ? "plain.cmp" : "crypt.cmp";
        {
            auto db = newDatabase(name, password);
            db->createTable("T", {field("t", dbMemo)});
            // Fifty rows of 500 characters make the file larger than the 8192 bytes asserted
            // below, so each cut removes stored data.
            for (int i = 0; i < 50; ++i)
                db->execute("INSERT INTO T VALUES (?)", {QString(500, QChar('a' + i % 26))});
        }
        const QString path = rootFile(name);
        QFile f(path);
        const qint64 size = f.size();
        ASSERT_GT(size, 8192);
        // Cuts to half the size rounded down to a whole 1024 bytes. For example, 40000 bytes gives
        // 19456. The second cut lands off that boundary, at 20100, and both cuts must be refused.
        f.resize(size / 2 / 1024 * 1024);
        EXPECT_EQ(errorOf([&] { openWith(path, password); }), ErrNotADatabase) << name.toStdString();
        f.resize(size / 2 + 100);
        EXPECT_EQ(errorOf([&] { openWith(path, password); }), ErrNotADatabase) << name.toStdString();
    }
}

TEST(PasswordTest, MissingFileAndExistingFile)
{
    EXPECT_EQ(errorOf([&] { openWith(rootFile("absent.cmp"), QString()); }), ErrFileNotFound);
    newDatabase("la.cmp");
    EXPECT_EQ(errorOf([&] { newDatabase("la.cmp"); }), ErrDatabaseExists);
    EXPECT_EQ(errorOf([&] { newDatabase("sous/dossier.cmp"); }), ErrInvalidPath);
}

} // namespace
