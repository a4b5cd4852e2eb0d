// Files the layer did not write itself: triggers, views and virtual tables
// made with another tool, damaged pages, and the statements the program
// never runs, refused by the authorizer.
#include "EngineTestSupport.h"

#include "platform/db/Sqlite.h"

#include <QFile>
#include <QThread>

using namespace vako;
using namespace vako::dao;
using namespace vako::test;

namespace {

// Rounds of the key derivation of the program's encrypted files.
constexpr const char* kKdfIter = "PRAGMA kdf_iter = 256000";

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Runs `sql` on the file with the plain engine, as another tool would.
int rawExec(const QString& path, const QString& password, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        sqlite3_key(db, key.constData(), key.size());
        sqlite3_exec(db, kKdfIter, nullptr, nullptr, nullptr);
    }
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

void makeProgramFile(const QString& path, const QString& password)
{
    auto db = Workspace::defaultWorkspace().createDatabase(
        path, dbLangGeneral + (password.isEmpty() ? QString() : ";pwd=" + password), dbEncrypt);
    db->createTable("Judokas", {field("J_ID", dbInteger), field("J_nom", dbText, 20), field("J_club", dbInteger)});
    db->createTable("Ceintures", {field("CE_ID", dbInteger), field("CE_Grade", dbText, 20)});
    db->execute("INSERT INTO Ceintures VALUES (1, 'Blanche')");
    Transaction tr(*db);
    for (int i = 1; i <= 400; ++i)
        db->execute("INSERT INTO Judokas VALUES (?, ?, 1)", {i, QString("NOM%1").arg(i)});
    tr.commit();
    db->close();
}

// A file of the program: judokas, belts, and enough rows for several pages.
// Made once per password in the test's root, then copied.
QString programFile(const QString& name, const QString& password)
{
    const QString model = rootFile(password.isEmpty() ? "modele-clair.vak" : "modele-chiffre.vak");
    const QString path = rootFile(name);
    if (!QFileInfo::exists(model))
        makeProgramFile(model, password);
    QFile::remove(path);
    QFile::copy(model, path);
    return path;
}

std::unique_ptr<Database> openWith(const QString& path, const QString& password)
{
    return Workspace::defaultWorkspace().openDatabase(
        path, false, false, password.isEmpty() ? QString() : QStringLiteral(";pwd=") + password);
}

struct Refusal {
    int number = 0;
    QString text;
};

Refusal refusalOf(const QString& path, const QString& password)
{
    try {
        openWith(path, password);
    } catch (const DaoError& e) {
        return {e.number(), e.description()};
    }
    return {};
}

const QString kPasswords[] = {QString(), QStringLiteral("tatami")};

TEST(HostileFileTest, TriggersViewsAndVirtualTablesOfAnotherToolAreRefusedAndTheFileUntouched)
{
    struct Case { const char* what; const char* sql; };
    const Case cases[] = {
        {"trigger run by the belt check", "CREATE TRIGGER piege AFTER INSERT ON Ceintures BEGIN DELETE FROM Judokas; END"},
        {"trigger moving imported judokas",
         "CREATE TRIGGER piege AFTER INSERT ON Judokas BEGIN UPDATE Judokas SET J_club = 99 WHERE rowid = NEW.rowid; END"},
        {"check trigger of the program rewritten",
         "DROP TRIGGER vako_ins_Judokas; CREATE TRIGGER vako_ins_Judokas AFTER INSERT ON Judokas "
         "BEGIN UPDATE Judokas SET J_club = 99; END"},
        {"check trigger of the program on another table",
         "CREATE TRIGGER vako_ins_Autre AFTER INSERT ON Ceintures BEGIN SELECT 1; END"},
        {"view", "CREATE VIEW Clubs AS SELECT * FROM Judokas"},
        {"virtual table (r-tree)", "CREATE VIRTUAL TABLE Zones USING rtree(id, x0, x1)"},
        {"virtual table (full text)", "CREATE VIRTUAL TABLE Textes USING fts4(contenu)"},
    };
    // Every case on a plain file; the first also on an encrypted one (the
    // check reads the schema, whatever the file's key).
    for (const QString& password : kPasswords) {
        for (const Case& c : cases) {
            if (!password.isEmpty() && &c != &cases[0])
                continue;
            SCOPED_TRACE(std::string(c.what) + (password.isEmpty() ? " (plain)" : " (encrypted)"));
            const QString path = programFile("hostile.vak", password);
            ASSERT_EQ(rawExec(path, password, c.sql), SQLITE_OK);
            const QByteArray before = bytesOf(path);
            const Refusal r = refusalOf(path, password);
            EXPECT_EQ(r.number, ErrNotADatabase);
            EXPECT_TRUE(r.text.startsWith("Format de base de données non reconnu '" + path + "'")) << r.text.toStdString();
            EXPECT_EQ(bytesOf(path), before);
            QFile::remove(path);
        }
    }
}

TEST(HostileFileTest, FilesOfTheProgramKeepOpeningAfterEveryStructureChange)
{
    for (const QString& password : kPasswords) {
        const QString path = programFile("propre.vak", password);
        {
            auto db = openWith(path, password);
            db->appendField("Judokas", field("J_poids", dbSingle));
            db->alterField("Ceintures", "CE_Grade", dbText, 40);
            db->createTable("Vide", {field("n", dbLong, 0, true)});
            db->execute("INSERT INTO Judokas (J_ID, J_nom, J_poids) VALUES (500, 'X', 41.5)");
        }
        auto db = openWith(path, password);
        EXPECT_EQ(db->openRecordset("SELECT * FROM Judokas")->recordCount(), 401);
        db->close();
        if (!password.isEmpty()) {
            // A password change writes a copy of every trigger.
            auto again = openWith(path, password);
            again->newPassword(password, QString());
            again->close();
            EXPECT_NO_THROW(openWith(path, QString()));
        }
        QFile::remove(path);
    }
}

TEST(HostileFileTest, StatementsTheProgramNeverRunsAreRefused)
{
    auto db = newDatabase();
    db->createTable("T", {field("a", dbInteger)});
    const QString other = rootFile("autre.vak");
    newDatabase("autre.vak")->close();
    const QByteArray attach = "ATTACH DATABASE '" + QFile::encodeName(other) + "' AS autre";
    struct Case { const char* what; QByteArray sql; };
    const Case cases[] = {
        {"attach of a file nobody asked for", attach},
        {"virtual table", "CREATE VIRTUAL TABLE Zones USING rtree(id, x0, x1)"},
        {"extension loading", "SELECT load_extension('/tmp/libpiege.so')"},
        {"r-tree debugging function", "SELECT rtreenode(2, x'000100000000000000000000')"},
        {"full-text tokenizer pointer", "SELECT fts3_tokenizer('simple')"},
    };
    for (const Case& c : cases) {
        char* msg = nullptr;
        const int rc = sqlite3_exec(db->handle(), c.sql.constData(), nullptr, nullptr, &msg);
        const QString text = QString::fromUtf8(msg ? msg : "");
        EXPECT_NE(rc, SQLITE_OK) << c.what;
        EXPECT_TRUE(rc == SQLITE_AUTH || text.startsWith("not authorized")) << c.what << ": " << text.toStdString();
        sqlite3_free(msg);
    }
    // What the program does still runs, and its own triggers still check.
    db->execute("INSERT INTO T VALUES (1)");
    EXPECT_EQ(sqlite3_exec(db->handle(), "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO T VALUES (70000)"); }), ErrNumericOverflow);
}

// Overwrites `n` bytes at `offset` of the file.
void damage(const QString& path, qint64 offset, int n)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(offset);
    f.write(QByteArray(n, char(0x5a)));
}

TEST(HostileFileTest, DamagedFilesAreRefusedNamingTheFileAndNeverWritten)
{
    // Pages counted from the end of the file (the last ones hold judokas),
    // offsets from the start of the page, or from its end when negative.
    struct Case { const char* what; int page; int offsetInPage; int length; };
    const Case cases[] = {
        {"b-tree page header of a data page", -1, 0, 12},
        {"cells of a data page", -1, -300, 100},
        {"an inner page of the data", -3, 0, 8},
    };
    for (const QString& password : kPasswords) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (password.isEmpty() ? " (plain)" : " (encrypted)"));
            const QString path = programFile("abime.vak", password);
            const qint64 pageSize = password.isEmpty() ? 4096 : 1024;
            const qint64 pages = QFileInfo(path).size() / pageSize;
            const qint64 page = pages + c.page;
            damage(path, page * pageSize + (c.offsetInPage < 0 ? pageSize : 0) + c.offsetInPage, c.length);
            const QByteArray before = bytesOf(path);
            const Refusal r = refusalOf(path, password);
            // Never taken for a wrong password: the first page decrypts.
            EXPECT_EQ(r.number, ErrNotADatabase);
            EXPECT_TRUE(r.text.contains(path)) << r.text.toStdString();
            EXPECT_EQ(bytesOf(path), before);
            QFile::remove(path);
        }
    }
}

TEST(HostileFileTest, FileFoundWholeIsCheckedAgainOnceSomethingElseWroteIt)
{
    // The whole-file check is skipped when the file is as the program left
    // it; a change made by anybody else brings it back.
    const QString path = programFile("garde.vak", QString());
    QThread::msleep(2100); // older than the margin of file times
    openWith(path, QString())->close();
    openWith(path, QString())->close();  // found whole again, from memory
    const qint64 pages = QFileInfo(path).size() / 4096;
    damage(path, (pages - 1) * 4096, 12);
    const Refusal r = refusalOf(path, QString());
    EXPECT_EQ(r.number, ErrNotADatabase);
    EXPECT_TRUE(r.text.contains(QStringLiteral("endommagé"))) << r.text.toStdString();
}

TEST(HostileFileTest, WrongPasswordIsStillAWrongPassword)
{
    const QString path = programFile("secret.vak", "tatami");
    EXPECT_EQ(refusalOf(path, "judo").number, ErrWrongPassword);
    EXPECT_EQ(refusalOf(path, QString()).number, ErrWrongPassword);
    EXPECT_EQ(refusalOf(path, "tatami").number, 0);
}

} // namespace
