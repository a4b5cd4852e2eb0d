// Competition files that are damaged, of another program or carrying SQL of
// another tool, and a full disk during the structure check: the user is told
// what is wrong and nothing is written into the file.
#include "competition/session/Class6.h"
#include "common/Def_Champ.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/CompetitionFixture.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

// Reads the whole file so a refused open can be compared byte for byte. A file that cannot be
// opened gives an empty array.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Writes `bytes` over the existing content at `offset`, leaving the rest of the file as it was.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(offset);
    f.write(bytes);
}

// Runs `sql` on a plain file with the engine alone, as another tool would.
void rawExec(const QString& path, const char* sql)
{
    // The open mode creates the file when it is absent, which the foreign-file cases need. A
    // failing statement fails the test and shows the engine's message.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

// The Class6 gets the recording window so tests can check that a refused open leaves the menus
// disabled.
struct HostileCompetitionTest : ::testing::Test {
    TestServices ts;
    RecordingCompetitionWindow window;
    Class6 c6{ts.services, &window};

    // A closed competition of 300 judokas, with a password when one is given.
    QString competition(const QString& name, const QString& password = QString())
    {
        // A "no" declines password protection. A "yes" is followed by the password twice, once to
        // give it and once to confirm it. The 300 judokas are written in one transaction so the
        // file spans many pages, and damage near its end lands in judoka data.
        const QString path = testRoot() + QLatin1Char('/') + name;
        if (password.isEmpty())
            ts.dialogs << Answer::no();
        else
            ts.dialogs << Answer::yes() << Answer::password(password) << Answer::password(password);
        c6.opendb_compet(path);
        dao::Transaction tr(c6.db());
        for (int i = 1; i <= 300; ++i)
            c6.db().execute("INSERT INTO Judokas (J_ID, J_nom, J_club) VALUES (?, ?, 1)", {i, QString("NOM%1").arg(i)});
        tr.commit();
        c6.Ferme_Base();
        ts.dialogs.clear();
        return path;
    }

    // Opens `path` with the program's own open; returns its one message, a
    // critical one (an engine error) unless told otherwise.
    QString refusal(const QString& path, const QString& password = QString(), bool critical = true)
    {
        // Any earlier dialogs are dropped first, so the one notice counted below is the one this
        // open produced.
        ts.dialogs.clear();
        if (critical)
            ts.dialogs.expectCritical();
        if (!password.isEmpty())
            ts.dialogs << Answer::password(password);
        // The bytes read before the open are compared with the bytes after it, so a refused open
        // must leave the file untouched.
        const QByteArray before = bytesOf(path);
        c6.opendb_compet(path);
        EXPECT_FALSE(c6.isOpen());
        EXPECT_TRUE(c6.Opened_comp.isEmpty());
        EXPECT_FALSE(window.menusEnabled);
        EXPECT_EQ(bytesOf(path), before) << "the refused file was written";
        EXPECT_EQ(ts.dialogs.notices().size(), 1) << ts.dialogs.notices().join(" | ").toStdString();
        return ts.dialogs.lastMessage();
    }
};

TEST_F(HostileCompetitionTest, DamagedEncryptedFileOpenedWithTheRightPasswordIsNotAPasswordError)
{
    const QString path = competition("secret.cmp", "judo");
    // A page of judokas, near the end of the file (pages of 1024 bytes).
    overwrite(path, QFileInfo(path).size() - 1024 + 40, QByteArray(64, 'Z'));
    // With the right password the damage itself is reported with the engine's number. With a wrong
    // password only a password error is shown, with no number and with a trailing space.
    EXPECT_EQ(refusal(path, "judo"),
              "Erreur n°3343 : Le fichier '" + path + "' est endommagé : il ne peut pas être ouvert.");
    EXPECT_EQ(refusal(path, "karate"), "Erreur de mot de passe. ");
}

TEST_F(HostileCompetitionTest, DamagedPlainFilesShowTheEngineMessage)
{
    struct Case { const char* what; std::function<void(const QString&)> harm; QString text; };
    // Each case builds a fresh 300-judoka file and harms it one way. The expected message is the
    // engine's number followed by the case text with the path filled in.
    const QList<Case> cases = {
        {"empty file", [](const QString& p) { QFile::resize(p, 0); }, "Format de base de données non reconnu '%1'."},
        {"truncated file", [](const QString& p) { QFile::resize(p, QFileInfo(p).size() / 2 / 4096 * 4096); },
         "Format de base de données non reconnu '%1'."},
        {"damaged page of judokas",
         [](const QString& p) { overwrite(p, QFileInfo(p).size() - 4096, QByteArray(16, 'Z')); },
         "Le fichier '%1' est endommagé : il ne peut pas être ouvert."},
        {"trigger of another tool",
         [](const QString& p) { rawExec(p, "CREATE TRIGGER t AFTER INSERT ON Ceintures BEGIN DELETE FROM Judokas; END"); },
         "Format de base de données non reconnu '%1' : le fichier contient des déclencheurs, des vues ou des tables "
         "virtuelles que le programme n'a pas créés."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = competition("abime.cmp");
        c.harm(path);
        EXPECT_EQ(refusal(path).toStdString(), ("Erreur n°3343 : " + c.text.arg(path)).toStdString());
        // The file is removed so the next case's competition() starts again from nothing at the
        // same name.
        QFile::remove(path);
    }
}

TEST_F(HostileCompetitionTest, PlainFilesOfAnotherProgramAreNotCompetitions)
{
    struct Case { const char* what; const char* sql; };
    // These files are valid databases with no competition structure. They are refused with a
    // warning, not an engine error, which is why `critical` is false below.
    const Case cases[] = {
        {"tables of another program", "CREATE TABLE Clients (id INTEGER, nom TEXT); CREATE TABLE Factures (n INTEGER)"},
        {"a competition table beside foreign ones", "CREATE TABLE Judokas (J_ID SMALLINT); CREATE TABLE Clients (id INTEGER)"},
        {"competition tables without the core ones", "CREATE TABLE Regions (R_ID SMALLINT); CREATE TABLE Temps (T_ID SMALLINT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = testRoot() + "/autre.cmp";
        rawExec(path, c.sql);
        EXPECT_EQ(refusal(path, QString(), false), "Ce fichier n'est pas une compétition.");
        EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
        QFile::remove(path);
    }

    // Club files and backups are not competitions either.
    const QString club = testRoot() + "/club.cmp";
    {
        // A database marked with the club application id is made with the program's own layer. The
        // block closes it before the open is tried.
        auto db = dao::Workspace::defaultWorkspace().createDatabase(club, dao::dbLangGeneral);
        db->setApplicationId(ClubApplicationId);
    }
    EXPECT_EQ(refusal(club, QString(), false), "Ce fichier n'est pas une compétition.");
}

TEST_F(HostileCompetitionTest, OlderCompetitionMadeElsewhereIsStillUpgraded)
{
    // An older file: a lower-case `judokas` table, a Clubs table, one row and no application id.
    const QString path = testRoot() + "/ancienne.cmp";
    rawExec(path, "CREATE TABLE judokas (J_ID SMALLINT, J_nom TEXT(20)); CREATE TABLE Clubs (C_ID SMALLINT);"
                  "INSERT INTO judokas VALUES (1, 'MARTIN')");
    // The open upgrades this file instead of refusing it. It must show no notice, set the
    // competition id, bring the file to 16 tables and keep the existing judoka readable under the
    // table name "Judokas".
    c6.opendb_compet(path);
    ASSERT_TRUE(c6.isOpen());
    EXPECT_TRUE(ts.dialogs.notices().isEmpty()) << ts.dialogs.notices().join(" | ").toStdString();
    EXPECT_EQ(c6.db().applicationId(), CompetitionApplicationId);
    EXPECT_EQ(c6.db().tableCount(), 16);
    EXPECT_EQ(c6.db().openRecordset("SELECT * FROM Judokas")->value("J_nom").toString(), "MARTIN");
}

TEST_F(HostileCompetitionTest, FullDiskDuringTheStructureCheckIsReportedAndLeavesTheFileAsItWas)
{
    // A competition that lacks every table but its core ones, packed so that
    // the missing tables can only be added by growing the file.
    const QString model = competition("modele.cmp");
    {
        auto db = dao::Workspace::defaultWorkspace().openDatabase(model);
        // Every competition table except the three core ones is dropped. VACUUM then removes the
        // freed pages, so the file has no spare room inside it.
        for (const QString& table : Def_Tables("COMPETITION"))
            if (table != "Judokas" && table != "Clubs" && table != "Ceintures")
                db->dropTable(table);
        ASSERT_EQ(sqlite3_exec(db->handle(), "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const QString path = testRoot() + "/plein.cmp";
    int refused = 0;
    // Extra room allowed beyond the file's size: 0, 1, 8 and 64 pages of 4096 bytes. Some of these
    // sizes may let the check finish.
    for (qint64 room : {0, 4096, 8 * 4096, 64 * 4096}) {
        SCOPED_TRACE(room);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(model, path));
        const QByteArray before = bytesOf(path);
        ts.dialogs.clear();
        {
            // Example: a 16384-byte model with 4096 bytes of room may grow only to 20480 bytes.
            FileSizeLimit full(rlim_t(before.size() + room));
            ASSERT_TRUE(full.active());
            EXPECT_NO_THROW(c6.opendb_compet(path));
        }
        // Whether or not the check was refused, the competition stays open and must be closed
        // before the file is compared.
        EXPECT_TRUE(c6.isOpen());
        const QStringList notices = ts.dialogs.notices();
        c6.Ferme_Base();
        // No notice means this amount of room was enough for the check, so there is nothing more
        // to check.
        if (notices.isEmpty())
            continue;
        ++refused;
        EXPECT_EQ(notices, QStringList{"Erreur n°3026 lors de la vérification de la base de données !"});
        // A refused check leaves the file byte for byte as it was, and leaves no rollback journal
        // beside it.
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    }
    // At least one amount of room must have made the check fail; otherwise the test proved
    // nothing.
    EXPECT_GT(refused, 0);
}

} // namespace
