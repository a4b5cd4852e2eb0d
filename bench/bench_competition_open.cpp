// Opening a competition of 5,000 judokas (whole-file, structure and belt
// checks included), the whole-file check alone, and choosing the next judoka
// number.
#include "BenchSupport.h"
#include "competition/session/Class6.h"
#include "platform/db/Sqlite.h"
#include "support/CompetitionFixture.h"

#include <QFile>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// Builds a competition file of `judokas` rows in `folder` and closes it, so each benchmark opens
// it from disk; the club column cycles 1 to 30 (row 29 gets club 30, row 30 gets club 1).
QString makeCompetition(const QString& folder, int judokas)
{
    TestServices ts;
    Class6 c6(ts.services);
    const QString path = folder + "/bench.cmp";
    createCompetition(c6, ts.dialogs, path);
    // All inserts share one transaction, so the file is committed once rather than once per row.
    dao::Transaction tr(c6.db());
    for (int i = 1; i <= judokas; ++i)
        c6.db().execute("INSERT INTO Judokas VALUES (?, ?, ?, 3, 40.5, '#INCONNUE#', ?, 0, 1, 1, -1)",
                        {i, QString("NOM%1").arg(i), QString("Prenom%1").arg(i), i % 30 + 1});
    tr.commit();
    c6.Ferme_Base();
    return path;
}

void BM_OpenCompetition(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = makeCompetition(dir.path(), 5000);
    TestServices ts;
    Class6 c6(ts.services);
    for (auto _ : state) {
        c6.opendb_compet(path);
        // Only the open is timed; the close is paused so the next iteration starts again from a
        // closed file.
        state.PauseTiming();
        c6.Ferme_Base();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCompetition)->Unit(benchmark::kMillisecond);

// The whole-file check that every open runs, alone, on a handle that has
// read nothing yet.
void BM_QuickCheckCompetition(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = makeCompetition(dir.path(), 5000);
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickCheckCompetition)->Unit(benchmark::kMillisecond);

void BM_NextJudokaNumber(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = makeCompetition(dir.path(), 5000);
    TestServices ts;
    Class6 c6(ts.services);
    // Opened once before the loop; nothing is inserted between calls, so every iteration asks for
    // the next number on the same 5,000-row table.
    c6.opendb_compet(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(c6.ID_Nouveau_Judoka());
}
BENCHMARK(BM_NextJudokaNumber)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
