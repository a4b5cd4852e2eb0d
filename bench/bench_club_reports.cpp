// The club reports on a generated club of 600 members, 250 families, 12
// tariffs and 40 courses, every member with belts: the batch of member
// sheets of all 600 (tariffs asked for) on the recording printer and to a
// PDF file, the batch window filled and "Ajouter tous", the member grid
// (600 rows of 62 fields) shown, and the recap sheets of the seventeen
// years with every option and 10 blank rows on the recording printer and
// to a PDF. Each operation opens the club database itself, as the windows
// do, with the key kept for the run; the open that derives the key is
// measured apart (BM_OuvertureBaseClub_DerivationCle).
#include "BenchSupport.h"
#include "GeneratedClub.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/db/CategoriesAge.h"
#include "club/members/Ceintures.h"
#include "club/reports/AnneesRecap.h"
#include "club/reports/ImpressionFiches.h"
#include "club/reports/ImpressionRecap.h"
#include "club/reports/ImprimeRecap.h"
#include "club/reports/ListeJudokasClub.h"
#include "club/reports/gui/Form35.h"
#include "club/reports/gui/Form90.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/ClubFixture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::bench;

namespace {

GeneratedClub& donnees()
{
    static GeneratedClub club(
        [](dao::Database& db) {
            // Every member has the belts up to his own, each with its date.
            const auto& ceintures = ceinturesObtenues();
            for (int i = 0; i < NbCeinturesObtenues; ++i)
                db.execute(QStringLiteral("UPDATE Judokas SET [%1] = ?, [%2] = -1 WHERE Number % 18 > ?")
                               .arg(ceintures[i].champDate, ceintures[i].champTest),
                           {QDate(2000 + i, 6, 30), i});
        },
        test::ClubSize{600, 250, 40, 12, 0});
    static const bool categories = [] {
        // Baby 1 born in 2019, the last row 2003 and before: every member
        // (born 1960 to 2019) in one of the seventeen sheets.
        test::TestServices ts;
        return CategoriesAge(ts.dialogs).enregistrer(CategoriesAge::calcule(2019));
    }();
    (void)categories;
    return club;
}

ClubIdentity clubCherbourg()
{
    ClubIdentity club;
    club.Nom_Club = QStringLiteral("Judo Club Cherbourg");
    club.Logo_Club = QImage(64, 64, QImage::Format_RGB32);
    club.Logo_Club.fill(Qt::darkBlue);
    return club;
}

QSet<QString> tousLesMembres()
{
    test::TestServices ts;
    QStringList lignes;
    Charge_Liste_Club(ts.dialogs, ouvreClub, QString(), lignes);
    return QSet<QString>(lignes.begin(), lignes.end());
}

OptionsRecap dixSeptAnnees()
{
    OptionsRecap o;
    o.annees = anneesRecap();
    o.cochees.fill(true);
    o.saison = QStringLiteral("2026/2027");
    o.lignesVierges = 10;
    return o;
}

// Runs `imprime` once per iteration with fresh dialogs whose printer of the
// run is made by `imprimante`; the dialogs (and the recording they keep)
// are made and dropped outside the timing.
template <class Imprimante, class Impression>
void parIteration(benchmark::State& state, Imprimante imprimante, Impression imprime)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto ts = std::make_unique<test::TestServices>();
        ts->dialogs << test::Answer::printerSetUp(imprimante);
        ts->dialogs.setUpPrinter();
        state.ResumeTiming();
        if (!imprime(*ts))
            state.SkipWithError("not printed");
        state.PauseTiming();
        ts.reset();
        state.ResumeTiming();
    }
}

void BM_OuvertureBaseClub_DerivationCle(benchmark::State& state)
{
    donnees();
    for (auto _ : state) {
        state.PauseTiming();
        dao::Workspace::forgetPassword(test::kClubPassword);
        state.ResumeTiming();
        auto db = ouvreClub();
        benchmark::DoNotOptimize(db->openRecordset(QStringLiteral("SELECT count(*) FROM Judokas"))->value(0));
    }
}
BENCHMARK(BM_OuvertureBaseClub_DerivationCle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OuvertureBaseClub_CleGardee(benchmark::State& state)
{
    donnees();
    ouvreClub();
    for (auto _ : state) {
        auto db = ouvreClub();
        benchmark::DoNotOptimize(db->openRecordset(QStringLiteral("SELECT count(*) FROM Judokas"))->value(0));
    }
}
BENCHMARK(BM_OuvertureBaseClub_CleGardee)->Unit(benchmark::kMillisecond);

// Runs `imprime` at each iteration on a recording printer and reports the
// pages and drawing calls of the last run.
template <class Imprime>
void surEnregistreur(benchmark::State& state, Imprime imprime)
{
    int pages = 0, appels = 0;
    parIteration(
        state, [] { return std::make_shared<RecordingPrinter>(); },
        [&](test::TestServices& ts) {
            const bool ok = imprime(ts);
            const auto p = std::static_pointer_cast<RecordingPrinter>(ts.dialogs.printers().last());
            pages = p->pageCount();
            appels = int(p->calls().size());
            return ok;
        });
    state.counters["pages"] = pages;
    state.counters["appels"] = appels;
}

void BM_ImprimeFiches600_Enregistreur(benchmark::State& state)
{
    donnees();
    ouvreClub();
    const ClubIdentity club = clubCherbourg();
    const QSet<QString> choisis = tousLesMembres();
    surEnregistreur(state, [&](test::TestServices& ts) {
        ts.dialogs << test::Answer::yes();
        return ImpressionFiches::Imprime_Fiches(ts, club, ouvreClub, choisis);
    });
}
BENCHMARK(BM_ImprimeFiches600_Enregistreur)->Unit(benchmark::kMillisecond);

void BM_ImprimeFiches600_Pdf(benchmark::State& state)
{
    donnees();
    ouvreClub();
    const ClubIdentity club = clubCherbourg();
    const QSet<QString> choisis = tousLesMembres();
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("fiches.pdf"));
    parIteration(
        state, [chemin] { return std::make_shared<PdfPrinter>(chemin); },
        [&](test::TestServices& ts) {
            ts.dialogs << test::Answer::yes();
            return ImpressionFiches::Imprime_Fiches(ts, club, ouvreClub, choisis);
        });
    state.counters["Mo"] = double(QFileInfo(chemin).size()) / (1024 * 1024);
}
BENCHMARK(BM_ImprimeFiches600_Pdf)->Unit(benchmark::kMillisecond);

void BM_Form35_Remplissage600(benchmark::State& state)
{
    donnees();
    ouvreClub();
    test::TestServices ts;
    const ClubIdentity club = clubCherbourg();
    for (auto _ : state) {
        auto w = std::make_unique<gui::Form35>(ts, ouvreClub, club);
        w->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w->List1->count() != 600)
            state.SkipWithError("list incomplete");
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form35_Remplissage600)->Unit(benchmark::kMillisecond);

void BM_Form35_AjouterTous(benchmark::State& state)
{
    donnees();
    ouvreClub();
    test::TestServices ts;
    const ClubIdentity club = clubCherbourg();
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<gui::Form35>(ts, ouvreClub, club);
        w->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->AjouterTous_Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w->List2->count() != 600 || w->List1->count() != 0)
            state.SkipWithError("not every member added");
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form35_AjouterTous)->Unit(benchmark::kMillisecond);

void BM_Form90_Affichage600(benchmark::State& state)
{
    donnees();
    ouvreClub();
    test::TestServices ts;
    for (auto _ : state) {
        auto w = std::make_unique<gui::Form90>(ts, ouvreClub);
        w->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (w->MSFlexGrid1->model()->rowCount() != 601 || w->MSFlexGrid1->model()->columnCount() < 62)
            state.SkipWithError("grid incomplete");
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Form90_Affichage600)->Unit(benchmark::kMillisecond);

void BM_ImprimeRecap_Enregistreur(benchmark::State& state)
{
    donnees();
    ouvreClub();
    const ClubIdentity club = clubCherbourg();
    const OptionsRecap options = dixSeptAnnees();
    surEnregistreur(state, [&](test::TestServices& ts) { return Imprime_Recap(ts, club, ouvreClub, options); });
}
BENCHMARK(BM_ImprimeRecap_Enregistreur)->Unit(benchmark::kMillisecond);

void BM_ImprimeRecap_Pdf(benchmark::State& state)
{
    donnees();
    ouvreClub();
    const ClubIdentity club = clubCherbourg();
    const OptionsRecap options = dixSeptAnnees();
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("recap.pdf"));
    parIteration(
        state, [chemin] { return std::make_shared<PdfPrinter>(chemin); },
        [&](test::TestServices& ts) { return Imprime_Recap(ts, club, ouvreClub, options); });
    state.counters["Mo"] = double(QFileInfo(chemin).size()) / (1024 * 1024);
}
BENCHMARK(BM_ImprimeRecap_Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
