// Printing of pool sheets over a generated competition of 500 present
// judokas in 40 clubs, 10 age categories for boys and girls: every table
// into one PDF file (friendly tables of 4 judokas a pool, then youth
// grand-prix tables), with two 600 x 600 logos on every page, and one table
// to the recording printer.
#include "BenchSupport.h"
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/pagekit/Class7.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "competition/session/Class6.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace vako;
using namespace vako::test;

namespace {

// With the sex rule below, each age category gets 25 boys and 25 girls.
constexpr int NbJudokas = 500;
constexpr int NbClubs = 40;
constexpr int NbCategoriesAge = 10;

// One competition holds both sets of tables: the friendly ones, then the
// youth grand-prix ones made of the same judokas. The sheets follow the
// competition type of the settings, set before each set is printed.
class Competition {
public:
    // VAKO_ROOT is set before the program folder is made. The saved pool settings are set before
    // any table is created, so both sets of tables use them.
    Competition()
    {
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        QDir().mkpath(ProgramFolders::program());
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4);
        Class10::Nb_Max_Poules_ds_Tab_sauv(1);
        Class10::Judokas_ds_ordre_rnd_Sauv(false);

        createCompetition(c6, ts.dialogs, m_root.path() + QStringLiteral("/feuilles.cmp"));
        dao::Database& db = c6.db();
        {
            dao::Transaction tr(db);
            for (int club = 1; club <= NbClubs; ++club)
                db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, "
                                          "C_District, C_Num_licence, C_Pts, C_Present) "
                                          "VALUES (?, ?, ?, ' ', 1, 1, 'INCONNUE', 0, -1)"),
                           {club, QStringLiteral("JUDO CLUB DE LA VILLE %1").arg(club), QStringLiteral("JC%1").arg(club)});
            // Each age category and sex gets two Catp rows, both "35", which differ only in the
            // last column; that makes 40 rows.
            int catp = 0;
            for (int cata = 1; cata <= NbCategoriesAge; ++cata) {
                db.execute(QStringLiteral("INSERT INTO Cata VALUES (?, ?, ?, ?, -1, -1)"),
                           {cata, QStringLiteral("CAT%1").arg(cata), QStringLiteral("Garçons %1").arg(cata),
                            QStringLiteral("Filles %1").arg(cata)});
                for (bool sexe : {false, true}) {
                    db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '35', ?, ?, -1)"), {++catp, cata, sexe});
                    db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '35', ?, ?, 0)"), {++catp, cata, sexe});
                }
            }
            // The fixed seed gives the same judokas, and so the same tables and pages, on every
            // run. Braced lists evaluate their elements left to right, so the order of the gen()
            // draws is fixed.
            std::mt19937 gen(500);
            for (int id = 1; id <= NbJudokas; ++id) {
                const int cata = 1 + (id - 1) % NbCategoriesAge;
                // The sex flips every ten ids: ids 1 to 9 give boys, 10 to 19 girls, 20 to 29 boys
                // again.
                const bool sexe = (id / NbCategoriesAge) % 2 == 1;
                // Weights fall between 25 and 45 kg. Names take a random number below 100,000, so
                // two judokas can share a name.
                const double poids = 25.0 + std::uniform_real_distribution<double>(0.0, 20.0)(gen);
                db.execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, ?, ?, ?, '#INCONNUE#', ?, ?, ?, -1, -1)"),
                           {id, QStringLiteral("NOM%1").arg(int(gen() % 100000)), QStringLiteral("Prenom"),
                            int(gen() % 10), poids, 1 + int(gen() % NbClubs), sexe, cata});
            }
            tr.commit();
        }
        // One creation per age category and sex, all weights together.
        for (const int type : {int(Class10::Amicale), int(Class10::GrandPrixJeunes)}) {
            // Each type creates 20 sets of tables, one per age category and sex, and
            // tableaux[type] collects the ids that are returned.
            Class10::Typ_Compet_Sauv(type);
            for (int cata = 1; cata <= NbCategoriesAge; ++cata)
                for (bool sexe : {false, true}) {
                    const TextRows liste = c6.Lst_Judoka_Pour_Crea_Poule(cata, sexe, -2, true, false);
                    tableaux[type] << c8.Crea_Poules_Auto(liste, int(liste.size()), qint16(cata), -2, sexe);
                }
        }
        // This drops the answers and messages left over from creating the pools.
        ts.dialogs.clear();

        identite.Nom_Club = QStringLiteral("Judo Club d'Orléans");
        identite.Logo_Club = QImage(600, 600, QImage::Format_RGB32);
        identite.Logo_Club.fill(Qt::darkRed);
        identite.Logo_Programme = QImage(600, 600, QImage::Format_RGB32);
        identite.Logo_Programme.fill(Qt::darkBlue);
        // kit is a member built before this body runs, so the pointer stays valid for the
        // fixture's whole life.
        c8.setPageKit(&kit);
    }

    // Members are destroyed in reverse order, so the temporary folder goes only after the database
    // and printers. identite is declared before kit because kit is built from it.
    QTemporaryDir m_root;
    TestServices ts;
    Class6 c6{ts.services};
    Class8 c8{c6};
    ClubIdentity identite;
    Class7 kit{ts.services, identite};
    QHash<int, QList<qint16>> tableaux;   // by competition type
};

// The competition, set to print the sheets of that type.
Competition& competition(int type)
{
    // One competition, built on first use, serves both benchmarks and both types. The constructor
    // leaves the type at GrandPrixJeunes, so every call sets it again.
    static Competition c;
    Class10::Typ_Compet_Sauv(type);
    return c;
}

void BM_ToutesLesFeuillesEnPdf(benchmark::State& state)
{
    const int type = int(state.range(0));
    Competition& c = competition(type);
    const QString chemin = c.m_root.path() + QStringLiteral("/tableaux.pdf");
    std::shared_ptr<PdfPrinter> pdf;
    for (auto _ : state) {
        // Each repetition writes a new PDF over the same path. The error check and the counters
        // afterwards read the last one.
        pdf = std::make_shared<PdfPrinter>(chemin);
        c.ts.dialogs << Answer::printerChosen(pdf);
        c.c8.Impr_Tableaux(c.tableaux[type]);
    }
    if (!pdf->lastError().isEmpty())
        state.SkipWithError(pdf->lastError().toUtf8().constData());
    state.counters["tableaux"] = double(c.tableaux[type].size());
    state.counters["pages"] = double(pdf->drawnPages());
    // The file size is reported in MiB.
    state.counters["Mo"] = double(QFileInfo(chemin).size()) / (1024 * 1024);
}
BENCHMARK(BM_ToutesLesFeuillesEnPdf)
    ->Arg(Class10::Amicale)
    ->Arg(Class10::GrandPrixJeunes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_UnTableauEnregistre(benchmark::State& state)
{
    const int type = int(state.range(0));
    Competition& c = competition(type);
    // The table with the most judokas.
    qint16 table = c.tableaux[type].first();
    int judokas = 0;
    for (const qint16 t : c.tableaux[type]) {
        int n = 0;
        for (const TextRow& poule : c.c6.Cherche_STab_ds_Tab(t))
            n += col(poule, 2).toInt();
        if (n > judokas) {
            judokas = n;
            table = t;
        }
    }
    int pages = 0;
    for (auto _ : state) {
        // A new recording printer is made for each repetition, and the page count kept is the last
        // one.
        auto printer = std::make_shared<RecordingPrinter>();
        c.ts.dialogs << Answer::printerChosen(printer);
        c.c8.Impr_Tableau(table);
        pages = printer->pageCount();
    }
    state.counters["judokas"] = judokas;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_UnTableauEnregistre)->Arg(Class10::Amicale)->Arg(Class10::GrandPrixJeunes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
