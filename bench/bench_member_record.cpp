// The member record on a club of 600 members, 250 families, 40 courses, 20
// tariffs and 42,000 attendance rows (ClubGenerator): the three search
// lists, loading a member, saving him, deleting a member with his 70
// attendance rows, a season reset, and his sheet to a PDF file. Each
// operation opens the club database itself, as the window does (the key is
// derived once for the run, then kept).
#include "BenchSupport.h"
#include "GeneratedClub.h"

#include "app/ClubIdentity.h"
#include "club/members/FichesJudokas.h"
#include "club/members/ImpressionFiche.h"
#include "platform/print/PdfPrinter.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::bench;

namespace {
constexpr int Membres = 600;
}

namespace {

GeneratedClub& donnees()
{
    static GeneratedClub club;
    return club;
}

void BM_ListesRecherche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesJudokas fiches(ts, ouvreClub);
    for (auto _ : state) {
        auto listes = fiches.listesRecherche();
        benchmark::DoNotOptimize(listes);
    }
}
BENCHMARK(BM_ListesRecherche)->Unit(benchmark::kMillisecond);

void BM_ChargeFiche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesJudokas fiches(ts, ouvreClub);
    int n = 0;
    for (auto _ : state) {
        auto fiche = fiches.charge(1 + n++ % Membres);
        benchmark::DoNotOptimize(fiche);
    }
}
BENCHMARK(BM_ChargeFiche)->Unit(benchmark::kMillisecond);

void BM_EnregistreFiche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesJudokas fiches(ts, ouvreClub);
    FicheJudoka f = *fiches.charge(300);
    int n = 0;
    for (auto _ : state) {
        f.poids = QString::number(40 + n++ % 50);
        if (!fiches.enregistre(f, 1))
            state.SkipWithError("not saved");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_EnregistreFiche)->Unit(benchmark::kMillisecond);

void BM_SupprimeFiche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesJudokas fiches(ts, ouvreClub);
    // Each member of the generated club has 70 attendance rows: one of them
    // goes each time, the highest first, and the next repetition goes on
    // with the members still there.
    static int numero = Membres;
    for (auto _ : state) {
        ts.dialogs << test::Answer::yes() << test::Answer::yes();
        if (!fiches.supprime(numero--, QStringLiteral("NOM"), QStringLiteral("prenom"))) {
            state.SkipWithError("not deleted");
            break;
        }
        state.PauseTiming();
        ts.dialogs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SupprimeFiche)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RemiseAZero(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesJudokas fiches(ts, ouvreClub);
    for (auto _ : state) {
        ts.dialogs << test::Answer::yes() << test::Answer::yes();
        if (!fiches.remiseAZero(RemiseAZero::Cotisations))
            state.SkipWithError("not reset");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_RemiseAZero)->Unit(benchmark::kMillisecond);

void BM_FicheVersPdf(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    ClubIdentity club;
    club.Nom_Club = QStringLiteral("Judo Club Cherbourg");
    club.Logo_Club = QImage(300, 300, QImage::Format_RGB32);
    club.Logo_Club.fill(Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/fiche.pdf");
    for (auto _ : state) {
        ts.dialogs << test::Answer::yes() << test::Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        if (!ImpressionFiche::imprime(ts, club, ouvreClub, 300))
            state.SkipWithError("not printed");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_FicheVersPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
