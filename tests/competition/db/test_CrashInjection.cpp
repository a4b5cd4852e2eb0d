// A crash at any write of an import or of a pool creation, on a plain and on
// an encrypted competition: the file writes stop after the K-th file
// operation, for every K, and the program then ends without another write.
// The file must open through the program's own open and hold either the state
// before the operation or the state after it.
#include "app/ProgramFolders.h"
#include "competition/session/Class6.h"
#include "competition/entries/EntriesFixture.h"
#include "competition/entries/JudokaImport.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "competition/pools/PoolTestLists.h"
#include "platform/db/Sqlite.h"
#include "support/CompetitionFixture.h"
#include "support/CrashVfs.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace vako;
using namespace vako::test;

namespace {

using Operation = std::function<void(Class6&, ScriptedDialogs&)>;

// Every row of every table, in file order.
QString contentOf(dao::Database& db)
{
    QString out;
    for (const QString& table : db.tableNames()) {
        out += table + QLatin1String(":\n");
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
        sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))) + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
        sqlite3_finalize(st);
    }
    return out;
}

// Opens through the program's own open; true when it opened without a word.
bool programOpen(Class6& c6, ScriptedDialogs& dialogs, const QString& path, const QString& password)
{
    dialogs.clear();
    if (!password.isEmpty())
        dialogs << Answer::password(password);
    c6.opendb_compet(path);
    return c6.isOpen() && dialogs.notices().isEmpty();
}

// A closed competition holding the reference data of the entries tests.
QString model(const QString& password)
{
    const QString path = testRoot() + QStringLiteral("/modele.cmp");
    TestServices ts;
    Class6 c6(ts.services);
    if (password.isEmpty())
        ts.dialogs << Answer::no();
    else
        ts.dialogs << Answer::yes() << Answer::password(password) << Answer::password(password);
    c6.opendb_compet(path);
    addReferenceData(c6.db());
    c6.Ferme_Base();
    return path;
}

void crashAtEveryWrite(const QString& password, const Operation& operation)
{
    QDir().mkpath(ProgramFolders::program());
    const QString source = model(password);
    const QString path = testRoot() + QStringLiteral("/crash.cmp");
    auto fresh = [&] {
        for (const char* suffix : {"", "-journal"})
            QFile::remove(path + QLatin1String(suffix));
        ASSERT_TRUE(QFile::copy(source, path));
    };
    CrashVfs vfs;
    TestServices ts;
    ts.dialogs.allowCriticals(); // each interrupted operation reports its engine error
    Class6 c6(ts.services);

    // Uninterrupted: the two states, and how many writing operations.
    fresh();
    ASSERT_TRUE(programOpen(c6, ts.dialogs, path, password));
    const QString before = contentOf(c6.db());
    vfs.arm(-1);
    operation(c6, ts.dialogs);
    const long total = vfs.operations();
    const QString after = contentOf(c6.db());
    c6.Ferme_Base();
    ASSERT_NE(before, after);
    ASSERT_GT(total, 3);
    ::testing::Test::RecordProperty("writing_operations", int(total));

    // The open that checks one crash point starts the next run when it found
    // the state before (an encrypted open costs a key derivation).
    bool openBefore = false;
    for (long k = 0; k < total; ++k) {
        SCOPED_TRACE(QStringLiteral("crash after %1 of %2 file operations").arg(k).arg(total).toStdString());
        if (!openBefore) {
            fresh();
            ASSERT_TRUE(programOpen(c6, ts.dialogs, path, password));
        }
        ts.dialogs.clear();
        vfs.arm(k);
        operation(c6, ts.dialogs); // its failure is reported to the user
        ASSERT_TRUE(vfs.crashed());
        c6.Ferme_Base();           // the program ends: nothing more reaches the disk
        vfs.disarm();

        ASSERT_TRUE(programOpen(c6, ts.dialogs, path, password)) << ts.dialogs.notices().join(" | ").toStdString();
        const QString now = contentOf(c6.db());
        EXPECT_TRUE(now == before || now == after);
        EXPECT_TRUE(c6.db().checkIntegrity());
        openBefore = now == before;
        if (!openBefore)
            c6.Ferme_Base();
    }
    c6.Ferme_Base();
}

// A club list of `judokas` lines.
QString clubList(int judokas)
{
    const QString path = testRoot() + QStringLiteral("/liste%1.txt").arg(judokas);
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly)) {
        f.write("Nom\tPr\xc3\xa9nom\tCat\xc3\xa9gorie\tPoids\tCeinture\tClub\r\n");
        for (int i = 1; i <= judokas; ++i)
            f.write(QStringLiteral("JUDOKA%1\tPrenom%1\tBenjamins\t32,5\tJaune\t1\r\n").arg(i).toUtf8());
    }
    return path;
}

Operation importList(int judokas)
{
    return [judokas](Class6& c6, ScriptedDialogs& dialogs) {
        dialogs.clear();
        dialogs << Answer::file(clubList(judokas));
        importerFichierJudokas(c6, 2, 1, false);
    };
}

// Pools of four for `judokas` candidates of three clubs.
Operation createPools(int judokas)
{
    return [judokas](Class6& c6, ScriptedDialogs& dialogs) {
        dialogs.clear();
        Class10::Judokas_ds_ordre_rnd_Sauv(false);
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4.f);
        Class10::Nb_Max_Poules_ds_Tab_sauv(2.f);
        Class8 c8(c6);
        c8.Crea_Poules_Auto(candidats({{1, judokas / 2}, {2, judokas / 3}, {3, judokas - judokas / 2 - judokas / 3}}, 7),
                            judokas, 1, 7, true);
    };
}

// On a plain file the operations make the file grow by a few pages, where a
// crash leaves a header counting more pages than the file holds until the
// journal is played back. On an encrypted file, where every open derives the
// key again, smaller ones keep the test short.
TEST(CrashInjection, ImportIntoAPlainCompetition) { crashAtEveryWrite(QString(), importList(150)); }
TEST(CrashInjection, ImportIntoAnEncryptedCompetition) { crashAtEveryWrite(QStringLiteral("judo"), importList(20)); }
TEST(CrashInjection, PoolCreationInAPlainCompetition) { crashAtEveryWrite(QString(), createPools(300)); }
TEST(CrashInjection, PoolCreationInAnEncryptedCompetition) { crashAtEveryWrite(QStringLiteral("judo"), createPools(40)); }

} // namespace
