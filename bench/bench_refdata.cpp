// Opening the reference-data and club windows on a competition of 20 age
// categories, 200 weight categories, 40 birth years and 300 clubs: the
// Class6 list operations each window runs to show its lists.
#include "BenchSupport.h"
#include "competition/session/Class6.h"
#include "support/CompetitionFixture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

constexpr int kCata = 20;
constexpr int kCatpParSexe = 5;   // 20 x 2 x 5 = 200 weight categories
constexpr int kClubs = 300;

// A competition filled once for every benchmark of the run.
struct Competition {
    QTemporaryDir dir;
    TestServices ts;
    Class6 c6{ts.services};
    int district = -1;

    Competition()
    {
        createCompetition(c6, ts.dialogs, dir.path() + "/bench.cmp");
        c6.Enregistre_annee_serie(2020, 1981);
        const TextRows annees = c6.Liste_Annees();
        for (int c = 1; c <= kCata; ++c) {
            c6.Enregistre_Cata(0, QString("Categorie %1").arg(c), "G", "F", -1, -1);
            c6.Modifie_Annee_Cata(col(annees.at(2 * (c - 1)), 1).toInt(), c);
            for (bool sexe : {false, true})
                for (int p = 0; p < kCatpParSexe; ++p)
                    c6.Enregistre_Catp(0, 20 + 5 * p, p < kCatpParSexe - 1, sexe, c);
        }
        c6.Enregistre_Region("Bretagne");
        c6.Enregistre_Departement("Morbihan", "56", 1);
        c6.Enregistre_District("Vannes", 1);
        district = 1;
        dao::Transaction tr(c6.db());
        for (int i = 1; i <= kClubs; ++i)
            c6.db().execute("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                            "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, 'Resp', 1, 1, 'INCONNUE', 0, ?)",
                            {i, QString("CLUB %1").arg(i, 3, 10, QChar('0')), QString("C%1").arg(i), i % 2 == 0});
        tr.commit();
    }
};

Competition& competition()
{
    static Competition c;
    return c;
}

// Form98 and the year frame of Form99: every year with the category it falls in.
void BM_Form98_Years(benchmark::State& state)
{
    Class6& c6 = competition().c6;
    for (auto _ : state)
        for (const TextRow& a : c6.Liste_Annees())
            benchmark::DoNotOptimize(c6.Cherche_Cata_fct_Annee(col(a, 2).toInt()));
}
BENCHMARK(BM_Form98_Years)->Unit(benchmark::kMillisecond);

// Form99: the category list, then the years.
void BM_Form99_Categories(benchmark::State& state)
{
    Class6& c6 = competition().c6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c6.Liste_Cata());
        for (const TextRow& a : c6.Liste_Annees())
            benchmark::DoNotOptimize(c6.Cherche_Cata_fct_Annee(col(a, 2).toInt()));
    }
}
BENCHMARK(BM_Form99_Categories)->Unit(benchmark::kMillisecond);

// Form101: the age categories, then both weight lists of one category.
void BM_Form101_Weights(benchmark::State& state)
{
    Class6& c6 = competition().c6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c6.Charge_Cata());
        benchmark::DoNotOptimize(c6.Liste_Catp_fct_Cata(kCata / 2, false));
        benchmark::DoNotOptimize(c6.Liste_Catp_fct_Cata(kCata / 2, true));
    }
}
BENCHMARK(BM_Form101_Weights)->Unit(benchmark::kMillisecond);

// Weight category of a weight, asked for every judoka shown.
void BM_Trouve_Catp(benchmark::State& state)
{
    Class6& c6 = competition().c6;
    for (auto _ : state)
        benchmark::DoNotOptimize(c6.Trouve_Catp(kCata / 2, true, 33.5));
}
BENCHMARK(BM_Trouve_Catp)->Unit(benchmark::kMicrosecond);

// Form2 down to a district of 300 clubs.
void BM_Form2_Columns(benchmark::State& state)
{
    Competition& c = competition();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.c6.Liste_Regions());
        benchmark::DoNotOptimize(c.c6.Liste_Departements_fct_region(1));
        benchmark::DoNotOptimize(c.c6.Liste_Districts_fct_Departement(1));
        benchmark::DoNotOptimize(c.c6.Liste_Clubs_fct_District(c.district));
    }
}
BENCHMARK(BM_Form2_Columns)->Unit(benchmark::kMillisecond);

// Ticking a club in Form2: its stored presence, the change, the list again.
void BM_Form2_TickClub(benchmark::State& state)
{
    Competition& c = competition();
    bool present = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.c6.Cherche_Club(150));
        c.c6.Modifie_Club_Presence(150, present = !present);
        benchmark::DoNotOptimize(c.c6.Liste_Clubs_fct_District(c.district));
    }
}
BENCHMARK(BM_Form2_TickClub)->Unit(benchmark::kMillisecond);

// The club lists of the judoka windows.
void BM_ClubLists(benchmark::State& state)
{
    Class6& c6 = competition().c6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c6.Liste_Clubs());
        benchmark::DoNotOptimize(c6.Cherche_Club_Tous());
    }
}
BENCHMARK(BM_ClubLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
