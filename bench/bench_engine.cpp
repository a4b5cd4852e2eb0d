// Engine record sets: opening a set of 5,000 rows and walking every row
// meeting a criterion with FindFirst / FindNext (goal: under 50 ms).
#include "BenchSupport.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako::dao;

namespace {

constexpr int kRows = 5000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Fixture()
    {
        db = Workspace::defaultWorkspace().createDatabase(dir.path() + "/bench.cmp", dbLangGeneral);
        db->createTable("Judokas", {{"J_ID", dbInteger, 0, false}, {"J_nom", dbText, 20, false},
                                    {"J_Prenom", dbText, 20, false}, {"J_poids", dbSingle, 0, false},
                                    {"J_club", dbInteger, 0, false}, {"J_present", dbBoolean, 0, false}});
        Transaction tr(*db);
        for (int i = 1; i <= kRows; ++i)
            db->execute("INSERT INTO Judokas VALUES (?, ?, ?, ?, ?, ?)",
                        {i, QString("NOM%1").arg(i), QString("Prenom%1").arg(i), 40.5, i % 30 + 1, true});
        tr.commit();
    }
};

void BM_OpenAndFindEveryRow(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        auto rs = f.db->openRecordset("SELECT * FROM Judokas ORDER BY J_nom");
        int found = 0;
        rs->findFirst("J_present = True");
        while (!rs->noMatch()) {
            ++found;
            rs->findNext("J_present = True");
        }
        if (found != kRows)
            state.SkipWithError("not every row found");
    }
}
BENCHMARK(BM_OpenAndFindEveryRow)->Unit(benchmark::kMillisecond);

void BM_FindEveryRowOfAnOpenSet(benchmark::State& state)
{
    Fixture f;
    auto rs = f.db->openRecordset("SELECT * FROM Judokas");
    for (auto _ : state) {
        int found = 0;
        rs->findFirst("J_club = ?", {7});
        while (!rs->noMatch()) {
            ++found;
            rs->findNext("J_club = ?", {7});
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindEveryRowOfAnOpenSet)->Unit(benchmark::kMillisecond);

void BM_FindOneRowByNumber(benchmark::State& state)
{
    // The program's usual pattern: open a set, find one row, close it.
    Fixture f;
    int n = 0;
    for (auto _ : state) {
        auto rs = f.db->openRecordset("SELECT * FROM Judokas");
        rs->findFirst("J_ID = ?", {n++ % kRows + 1});
        benchmark::DoNotOptimize(rs->value("J_nom"));
    }
}
BENCHMARK(BM_FindOneRowByNumber)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
