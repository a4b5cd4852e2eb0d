// A club database that lost its range checks (stripped by a backup of an
// older version) gets them back at its next opening; a database that has
// them is not written.
#include "app/ProgramFolders.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "platform/db/DaoError.h"
#include "platform/db/Sqlite.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

QStringList declencheurs(dao::Database& db)
{
    QStringList noms;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name", -1,
                           &st, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            noms << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return noms;
}

QByteArray octets(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ControlesRemis, AStrippedClubDatabaseGetsItsChecksBackAtItsNextOpening)
{
    ProgramFolders::create();
    TestServices ts;
    const QString club = createClubDatabase();
    QStringList attendus;
    {
        auto db = openClubDatabase();
        attendus = declencheurs(*db);
        ASSERT_FALSE(attendus.isEmpty());
        // The file as an older backup left it: no check trigger at all.
        for (const QString& t : attendus)
            ASSERT_EQ(sqlite3_exec(db->handle(), QStringLiteral("DROP TRIGGER \"%1\"").arg(t).toUtf8().constData(),
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        ASSERT_TRUE(declencheurs(*db).isEmpty());
        db->execute("INSERT INTO Judokas (Number, nom_judoka) VALUES (1, 'DURAND')");
        db->close();
    }
    dao::Workspace::defaultWorkspace().close();

    Class3 c3(ts.services);
    ASSERT_TRUE(c3.ouvre_vako());
    auto db = openClubDatabase();
    EXPECT_EQ(declencheurs(*db), attendus);
    try {
        db->execute("UPDATE Judokas SET nom_judoka = ?", {QString(300, QLatin1Char('A'))});
        ADD_FAILURE() << "a 300-character surname was accepted";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrFieldTooSmall);
    }
    db->close();
    dao::Workspace::defaultWorkspace().close();

    // Whole again: the next opening writes nothing.
    const QByteArray avant = octets(club);
    ASSERT_TRUE(c3.ouvre_vako());
    dao::Workspace::defaultWorkspace().close();
    EXPECT_EQ(octets(club), avant);
}
