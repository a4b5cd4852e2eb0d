// Opening the club database of a club of 600 members, 250 families, 40
// courses, 20 tariffs and 42,000 attendance rows: the first open of a run
// (key derived from the password), a reopen with the key kept for the run,
// the check before every club window (Ouvre_BDD) on a current file, the
// creation of a new club database, and the age group of a year of birth.
#include "BenchSupport.h"
#include "app/ProgramFolders.h"
#include "club/db/BaseClub.h"
#include "club/db/CategoriesAge.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "club/db/cLass1.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// A program root of its own holding the generated club and its age years.
struct GeneratedClub {
    QTemporaryDir dir;
    GeneratedClub()
    {
        qputenv("VAKO_ROOT", dir.path().toUtf8());
        InfoCLUB::Oublier();
        createClubDatabase();
        {
            auto db = openClubDatabase();
            fillClub(*db);
        }
        TestServices ts;
        CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2020));
        // A club file is written in an earlier session: one closed more than
        // two seconds after its last write is known whole for the run, as
        // it is in use.
        QThread::msleep(2100);
        openClubDatabase();
    }
};

int firstRead(dao::Database& db)
{
    return db.openRecordset("SELECT count(*) FROM Judokas")->value(0).toInt();
}

const QString kConnect = QStringLiteral(";pwd=") + kClubPassword;

void BM_ClubOpenFirstRead(benchmark::State& state)
{
    GeneratedClub club;
    for (auto _ : state) {
        state.PauseTiming();
        dao::Workspace::forgetPassword(kClubPassword);
        state.ResumeTiming();
        auto db = dao::Workspace::defaultWorkspace().openDatabase(ProgramFolders::clubDatabase(), false, false, kConnect);
        benchmark::DoNotOptimize(firstRead(*db));
    }
}
BENCHMARK(BM_ClubOpenFirstRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ClubReopenKeptKey(benchmark::State& state)
{
    GeneratedClub club;
    openClubDatabase(); // derives the key once for the run
    for (auto _ : state) {
        auto db = dao::Workspace::defaultWorkspace().openDatabase(ProgramFolders::clubDatabase(), false, false, kConnect);
        benchmark::DoNotOptimize(firstRead(*db));
    }
}
BENCHMARK(BM_ClubReopenKeptKey)->Unit(benchmark::kMillisecond);

void BM_Ouvre_BDD(benchmark::State& state)
{
    GeneratedClub club;
    TestServices ts;
    if (!Ouvre_BDD(ts.services, true))
        state.SkipWithError("the club database did not open");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ouvre_BDD(ts.services, true));
        state.PauseTiming();
        ts.dialogs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Ouvre_BDD)->Unit(benchmark::kMillisecond);

// The first club command of a new installation: the password given, the
// file created complete.
void BM_ClubCreation(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("VAKO_ROOT", dir.path().toUtf8());
    ProgramFolders::create();
    TestServices ts;
    for (auto _ : state) {
        state.PauseTiming();
        InfoCLUB::Oublier();
        QFile::remove(ProgramFolders::clubDatabase());
        ts.dialogs.clear();
        ts.dialogs << Answer::passwordRegistered(kClubPassword);
        state.ResumeTiming();
        Class3 c3(ts.services);
        if (!c3.ouvre_vako())
            state.SkipWithError("the club database was not created");
    }
}
BENCHMARK(BM_ClubCreation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Cherche_cat(benchmark::State& state)
{
    GeneratedClub club;
    TestServices ts;
    cLass1 c1(ts.dialogs);
    int year = 1990;
    for (auto _ : state) {
        QString cat;
        c1.Cherche_cat(float(year), cat);
        benchmark::DoNotOptimize(cat);
        year = year == 2021 ? 1990 : year + 1;
    }
}
BENCHMARK(BM_Cherche_cat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
