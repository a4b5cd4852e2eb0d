// The table screens on a generated day of competition (600 judokas, 40
// clubs, 20 age and sex categories, 75 tables of two pools of 4): the
// choices of the table management window — an age category listing its
// tables, a table listing its pools and the members of the first, a pool
// listing its members — and the candidates of a weight in the new-pool
// window.
#include "BenchSupport.h"
#include "CompetitionDay.h"

#include "competition/pools/Class8.h"
#include "competition/pools/ManualBuild.h"
#include "competition/pools/TableManagement.h"

#include <benchmark/benchmark.h>

using namespace vako;
using vako::bench::Competition;

namespace {

struct Ecrans {
    Competition jour{600};
    Class8 poules{jour.c6};
    GestionTableaux gestion{jour.c6, poules, nullptr};
};

Ecrans& ecrans()
{
    static Ecrans e;
    return e;
}

// Form24: an age category chosen.
void BM_Form24_ChoixCategorie(benchmark::State& state)
{
    Ecrans& e = ecrans();
    qsizetype n = 0;
    for (auto _ : state)
        n = e.gestion.Tableaux(1, false).size();
    state.counters["tableaux"] = double(n);
}
BENCHMARK(BM_Form24_ChoixCategorie)->Unit(benchmark::kMillisecond);

// Form24: a table chosen: its pools, then the members of the first.
void BM_Form24_ChoixTableau(benchmark::State& state)
{
    Ecrans& e = ecrans();
    qsizetype n = 0;
    for (auto _ : state) {
        const QList<LigneListe> poules = e.gestion.Poules(40);
        n = e.gestion.Membres(40, poules.first().id).size();
    }
    state.counters["membres"] = double(n);
}
BENCHMARK(BM_Form24_ChoixTableau)->Unit(benchmark::kMillisecond);

// Form24: a pool chosen (the automatic view off).
void BM_Form24_ChoixPoule(benchmark::State& state)
{
    Ecrans& e = ecrans();
    qsizetype n = 0;
    for (auto _ : state)
        n = e.gestion.Membres(40, 80).size();
    state.counters["membres"] = double(n);
}
BENCHMARK(BM_Form24_ChoixPoule)->Unit(benchmark::kMillisecond);

// Form19: "Toutes Cat." of the 150 boys of category 1, judokas already
// placed included.
void BM_Form19_Candidats(benchmark::State& state)
{
    Ecrans& e = ecrans();
    ConstructionManuelle construction(e.jour.c6, e.poules, nullptr);
    qsizetype n = 0;
    for (auto _ : state)
        n = construction.Charge_Candidats(1, false, -2, true).size();
    state.counters["lignes"] = double(n);
    state.counters["judokas"] = construction.Nb_Judokas;
}
BENCHMARK(BM_Form19_Candidats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
