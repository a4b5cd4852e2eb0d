// Opening a competition of 5,000 judokas (structure and belt checks
// included) and choosing the next judoka number.
#include "BenchSupport.h"
#include "competition/db/Class6.h"
#include "support/CompetitionFixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

QString makeCompetition(const QString& folder, int judokas)
{
    TestServices ts;
    Class6 c6(ts.services);
    const QString path = folder + "/bench.cmp";
    createCompetition(c6, ts.dialogs, path);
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
        state.PauseTiming();
        c6.Ferme_Base();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCompetition)->Unit(benchmark::kMillisecond);

void BM_NextJudokaNumber(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = makeCompetition(dir.path(), 5000);
    TestServices ts;
    Class6 c6(ts.services);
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
