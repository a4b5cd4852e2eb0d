// A day of competition on a generated file of 600 judokas in 40 clubs and
// 20 age and sex categories, pools made and ranks typed: the presence list
// of a category of 150 judokas, a validation with the reload of that list,
// the picker's name search per keystroke on 1,000 judokas, the club scores,
// and the 600-judoka list by club printed to a PDF file.
#include "BenchSupport.h"
#include "CompetitionDay.h"
#include "app/ProgramFolders.h"
#include "app/pagekit/Class7.h"
#include "competition/entries/JudokaLists.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListPrintouts.h"
#include "competition/entries/ListTexts.h"
#include "competition/pools/Class10.h"
#include "competition/session/Class6.h"
#include "platform/db/Recordset.h"
#include "platform/print/PdfPrinter.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace vako;
using namespace vako::test;
using vako::bench::Competition;

namespace {

Competition& jour()
{
    static Competition c(600);
    return c;
}

// What Form65 does when a category is chosen.
int listePresence(Class6& c6)
{
    const ListeCategorie liste = c6.judokaLists().listeCategorie(1, false);
    return lignesPresence(liste, ListTexts::lire(c6.db())).nbJudokas;
}

void BM_Form65_Liste(benchmark::State& state)
{
    Class6& c6 = jour().c6;
    int n = 0;
    for (auto _ : state)
        n = listePresence(c6);
    state.counters["judokas"] = c6.Nb_Judokas;
    state.counters["absents"] = n;
}
BENCHMARK(BM_Form65_Liste)->Unit(benchmark::kMillisecond);

// Form17 in presence mode: the judoka read, stored present, the list
// reloaded. The same judoka goes back to absent between two rounds.
void BM_Form65_ValiderEtRecharger(benchmark::State& state)
{
    Class6& c6 = jour().c6;
    bool present = true;
    for (auto _ : state) {
        const TextRow j = c6.Cherche_Judoka(1);
        c6.Modifie_Judoka(1, col(j, 2), col(j, 3), col(j, 10).toInt(), col(j, 7).toFloat(), col(j, 4),
                          col(j, 5).toInt(), false, col(j, 9).toInt(), col(j, 8).toInt(), present);
        benchmark::DoNotOptimize(listePresence(c6));
        present = !present;
    }
}
BENCHMARK(BM_Form65_ValiderEtRecharger)->Unit(benchmark::kMillisecond);

// One keystroke of "Recherche Auto" in the picker.
void BM_Form33_RechercheParFrappe(benchmark::State& state)
{
    // 400 more judokas for the time of this benchmark (one competition
    // file is open at a time).
    Class6& c6 = jour().c6;
    {
        dao::Transaction tr(c6.db());
        for (int id = 601; id <= 1000; ++id)
            c6.db().execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, 'Prenom', 3, 40, '#INCONNUE#', ?, 0, 2, -1, 0)"),
                            {id, QStringLiteral("NOM%1").arg(id), 1 + id % 40});
        tr.commit();
    }
    int n = 0;
    for (auto _ : state)
        n = lignesRechercheNom(c6.Charge_Judokas_fct_nom(QStringLiteral("DUR"), QString())).nbJudokas;
    state.counters["trouves"] = n;
    state.counters["judokas"] = 1000;
    c6.db().execute(QStringLiteral("DELETE FROM Judokas WHERE J_ID > 600"));
}
BENCHMARK(BM_Form33_RechercheParFrappe)->Unit(benchmark::kMillisecond);

void BM_Calcule_Pts_Clubs(benchmark::State& state)
{
    Class6& c6 = jour().c6;
    for (auto _ : state)
        benchmark::DoNotOptimize(c6.Calcule_Pts_Clubs());
    state.counters["clubs"] = c6.Nb_Clubs;
}
BENCHMARK(BM_Calcule_Pts_Clubs)->Unit(benchmark::kMillisecond);

// Form39 "Imprimer" over every judoka, to a PDF file.
void BM_ListeParClub_PDF(benchmark::State& state)
{
    Competition& c = jour();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const TextRows liste = c.c6.Charge_Judokas_liste(-1, -1, -1, true);
        QList<int> ids;
        for (const TextRow& r : liste)
            ids << col(r, 1).toInt();
        const TextRows judokas = c.c6.judokaLists().Cherche_Judokas(ids);
        c.ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
        Class7 kit(c.ts.services);
        ListPrintouts(kit, c.c6).IMPR_Liste_J_Club(QStringLiteral("Liste des judokas par club"), judokas,
                                                  int(judokas.size()));
        pages = kit.Nb_Pages();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ListeParClub_PDF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
