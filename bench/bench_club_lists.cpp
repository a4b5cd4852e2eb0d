// The families, tariffs and certificates windows on a club of 600 members,
// 250 families and 20 tariffs (ClubGenerator): the family search list, a
// family with its members, saving a family, deleting a tariff held by all
// 600 members, the list of members without certificate and its 600 entries
// (about 12 pages) to a PDF file. Each operation opens the club database
// itself, as the windows do (the key is derived once for the run).
#include "BenchSupport.h"
#include "GeneratedClub.h"

#include "app/ClubIdentity.h"
#include "club/members/FichesFamilles.h"
#include "club/members/FichesTarifs.h"
#include "club/members/SansCertificat.h"
#include "platform/print/PdfPrinter.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::bench;

namespace {

GeneratedClub& donnees()
{
    // Every member lacks his certificate: the longest list.
    static GeneratedClub club(
        [](dao::Database& db) { db.execute(QStringLiteral("UPDATE Judokas SET certificat_médica = 0")); });
    return club;
}

void BM_Form87_ListeRecherche(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    for (auto _ : state) {
        auto l = familles.liste();
        if (!l || l->size() < 250)
            state.SkipWithError("list incomplete");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Form87_ListeRecherche)->Unit(benchmark::kMillisecond);

void BM_Form87_FamilleEtMembres(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    int n = 0;
    for (auto _ : state) {
        const int nfami = 1 + n++ % 250;
        auto f = familles.charge(nfami);
        auto m = familles.membres(nfami);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Form87_FamilleEtMembres)->Unit(benchmark::kMillisecond);

void BM_Form87_Enregistre(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesFamilles familles(ts, ouvreClub);
    std::optional<Famille> chargee = familles.charge(100);
    int n = 0;
    for (auto _ : state) {
        Famille f = *chargee;
        f.adresse = QStringLiteral("%1 rue du Port").arg(n++);
        f.prenom = f.prenom.isEmpty() ? QStringLiteral("x") : f.prenom;
        if (!familles.enregistre(f, chargee))
            state.SkipWithError("not saved");
        state.PauseTiming();
        chargee = familles.charge(100);
        ts.dialogs.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form87_Enregistre)->Unit(benchmark::kMillisecond);

void BM_Form88_SupprimeTarifDe600(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    FichesTarifs tarifs(ts, ouvreClub);
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto db = ouvreClub();
            db->execute(QStringLiteral("INSERT INTO Tarifs (Dés_tar, Licence, un_tri, deux_tri, trois_tri, env, Divers) "
                                       "VALUES ('TOUS', 40, 50, 50, 50, 4, 0)"));
            db->execute(QStringLiteral("UPDATE Judokas SET Des_tarifs = 'TOUS'"));
        }
        ts.dialogs.clear();
        ts.dialogs << test::Answer::ok();
        state.ResumeTiming();
        if (!tarifs.supprime(QStringLiteral("TOUS")))
            state.SkipWithError("not deleted");
    }
}
BENCHMARK(BM_Form88_SupprimeTarifDe600)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Form5_Liste(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    for (auto _ : state) {
        auto l = SansCertificat::liste(ts, ouvreClub);
        if (!l || l->size() != 600)
            state.SkipWithError("list incomplete");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(BM_Form5_Liste)->Unit(benchmark::kMillisecond);

void BM_Form5_600VersPdf(benchmark::State& state)
{
    donnees();
    test::TestServices ts;
    ClubIdentity club;
    club.Nom_Club = QStringLiteral("Judo Club Cherbourg");
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/certificats.pdf");
    for (auto _ : state) {
        ts.dialogs << test::Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        if (!SansCertificat::imprime(ts, club, ouvreClub))
            state.SkipWithError("not printed");
        ts.dialogs.clear();
    }
}
BENCHMARK(BM_Form5_600VersPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
