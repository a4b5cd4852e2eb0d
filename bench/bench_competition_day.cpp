// A day of competition on a generated file of 600 judokas in 40 clubs and
// 20 age and sex categories, pools made and ranks typed: the presence list
// of a category of 150 judokas, a validation with the reload of that list,
// the picker's name search per keystroke on 1,000 judokas, the club scores,
// and the 600-judoka list by club printed to a PDF file.
#include "BenchSupport.h"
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

namespace {

// Age categories 1 to 10 for boys and girls; category 1 of the boys holds
// 150 judokas, the other 19 share the rest. Every judoka is in a pool of 4
// with his rank typed.
class Competition {
public:
    explicit Competition(int nbJudokas)
    {
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        QDir().mkpath(ProgramFolders::program());
        Class10::Def_Pts_Fct_Class(4, 3, 2, 1, 0, 0, 1);
        createCompetition(c6, ts.dialogs, m_root.path() + QStringLiteral("/jour.cmp"));
        dao::Database& db = c6.db();
        dao::Transaction tr(db);
        for (int club = 1; club <= 40; ++club)
            db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                      "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, ' ', 1, 1, 'INCONNUE', 0, -1)"),
                       {club, QStringLiteral("CLUB %1").arg(41 - club), QStringLiteral("C%1").arg(club)});
        int catp = 0;
        for (int cata = 1; cata <= 10; ++cata) {
            db.execute(QStringLiteral("INSERT INTO Cata VALUES (?, ?, ?, ?, -1, -1)"),
                       {cata, QStringLiteral("CAT%1").arg(cata), QStringLiteral("M%1").arg(cata),
                        QStringLiteral("F%1").arg(cata)});
            for (bool sexe : {false, true}) {
                for (int limite : {30, 34, 38, 42, 46})
                    db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, ?, ?, ?, -1)"),
                               {++catp, QString::number(limite), cata, sexe});
                db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '46', ?, ?, 0)"), {++catp, cata, sexe});
            }
        }
        static const char* noms[] = {"DURAND", "DUPONT", "MARTIN", "BERNARD", "THOMAS", "PETIT", "ROBERT",
                                     "RICHARD", "DUBOIS", "MOREAU", "LAURENT", "SIMON", "MICHEL", "LEFEBVRE"};
        std::mt19937 gen(600);
        int pool = 0;
        for (int id = 1; id <= nbJudokas; ++id) {
            // The first quarter: boys of category 1; then the 19 others in turn.
            int cata = 1;
            bool sexe = false;
            if (id > nbJudokas / 4) {
                const int k = 1 + (id % 19);
                cata = 1 + k / 2;
                sexe = k % 2 == 1;
            }
            const double poids = 27.0 + std::uniform_real_distribution<double>(0.0, 24.0)(gen);
            db.execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, ?, 3, ?, '#INCONNUE#', ?, ?, ?, -1, ?)"),
                       {id, QStringLiteral("%1%2").arg(QString::fromLatin1(noms[gen() % 14])).arg(id),
                        QStringLiteral("Prenom"), poids, 1 + int(gen() % 40), sexe, cata, id % 2 == 0});
            if ((id - 1) % 4 == 0) {
                ++pool;
                db.execute(QStringLiteral("INSERT INTO SousTableaux VALUES (?, ?, 4)"), {pool, (pool + 1) / 2});
            }
            db.execute(QStringLiteral("INSERT INTO Judoka_ds_Stab VALUES (?, ?, ?, ?, ?)"),
                       {id, pool, 1 + (id - 1) % 4, id, 1 + (id - 1) % 4});
        }
        for (int table = 1; table <= (pool + 1) / 2; ++table)
            db.execute(QStringLiteral("INSERT INTO Tableaux VALUES (?, 1, 0, -2)"), {table});
        tr.commit();
    }

    QTemporaryDir m_root;
    TestServices ts;
    Class6 c6{ts.services};
};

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
