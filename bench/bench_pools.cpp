// Automatic pool creation (friendly rule, 4 judokas per pool, 2 pools per
// table) over a generated competition of 3,000 present judokas in 60 clubs:
// every category in turn, and single categories of 45 and 300 judokas. Each
// creation includes the candidate selection. Reading the members of a pool
// of 6 on a table of all weights, on a generated competition of 500 judokas.
#include "BenchSupport.h"
#include "app/ProgramFolders.h"
#include "competition/session/Class6.h"
#include "competition/pools/Class10.h"
#include "competition/pools/Class8.h"
#include "platform/db/Recordset.h"
#include "support/CompetitionFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace vako;
using namespace vako::test;

namespace {

// The three values that pick one weight category for selection and creation: age category, sex and
// weight-category id.
struct Categorie {
    int cata;
    bool sexe;
    int catp;
};

// Age categories 1 to 5 for boys and girls, six weight categories each,
// share nine tenths of the judokas (2,700 of 3,000); age category 6 (boys)
// has a single weight category of the last tenth.
class Competition {
public:
    explicit Competition(int nbJudokas = 3000)
    {
        // VAKO_ROOT is pointed at the temporary directory before ProgramFolders::program() is
        // asked for its folder, which is then created.
        qputenv("VAKO_ROOT", m_root.path().toUtf8());
        QDir().mkpath(ProgramFolders::program());
        // The creation parameters (friendly rule, at most 4 judokas a pool, at most 2 pools a
        // table) are saved before the competition exists.
        Class10::Typ_Compet_Sauv(Class10::Amicale);
        Class10::Nb_Max_Judokas_ds_Poule_sauv(4);
        Class10::Nb_Max_Poules_ds_Tab_sauv(2);

        createCompetition(c6, ts.dialogs, m_root.path() + QStringLiteral("/bench.cmp"));
        dao::Database& db = c6.db();
        dao::Transaction tr(db);
        // Names run backwards from ids, so name order and id order differ: club 1 is "CLUB 60",
        // club 60 is "CLUB 1".
        for (int club = 1; club <= 60; ++club)
            db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                      "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, ' ', 1, 1, 'INCONNUE', 0, -1)"),
                       {club, QStringLiteral("CLUB %1").arg(61 - club), QStringLiteral("C%1").arg(club)});
        // One counter numbers every weight category across all age categories and sexes, so ids
        // run 1 to 61 with no gap: 5 × 2 × 6 = 60, plus the single one of age category 6.
        int catp = 0;
        const int limites[] = {30, 34, 38, 42, 46};
        for (int cata = 1; cata <= 6; ++cata) {
            db.execute(QStringLiteral("INSERT INTO Cata VALUES (?, ?, ?, ?, -1, -1)"),
                       {cata, QStringLiteral("CAT%1").arg(cata), QStringLiteral("M%1").arg(cata),
                        QStringLiteral("F%1").arg(cata)});
            for (bool sexe : {false, true}) {
                // Age category 6 gets only a boys' category with limit '20', kept in m_grande; its
                // girls get none.
                if (cata == 6) {
                    if (!sexe) {
                        db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '20', ?, ?, 0)"), {++catp, cata, sexe});
                        m_grande = Categorie{cata, sexe, catp};
                    }
                    continue;
                }
                for (int limite : limites)
                    db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, ?, ?, ?, -1)"),
                               {++catp, QString::number(limite), cata, sexe});
                db.execute(QStringLiteral("INSERT INTO Catp VALUES (?, '46', ?, ?, 0)"), {++catp, cata, sexe});
            }
        }
        // A fixed seed gives the same weights, clubs and names on every run.
        std::mt19937 gen(3000);
        for (int id = 1; id <= nbJudokas; ++id) {
            // The last tenth of ids go to age category 6: with 3000 judokas, ids above 2700, that
            // is 300 judokas.
            const bool grande = id > nbJudokas / 10 * 9;
            const int cata = grande ? 6 : 1 + (id - 1) % 5;
            // Sex flips every five ids, and each block of five covers all five age categories: ids
            // 1–4 are boys, ids 5–9 girls, ids 10–14 boys.
            const bool sexe = !grande && (id / 5) % 2 == 1;
            // Weights are uniform over [27, 51), so they spread over all five limits and above 46.
            const double poids = 27.0 + std::uniform_real_distribution<double>(0.0, 24.0)(gen);
            const int club = 1 + int(gen() % 60);
            db.execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, ?, 3, ?, '#INCONNUE#', ?, ?, ?, -1, -1)"),
                       {id, QStringLiteral("NOM%1").arg(int(gen() % 100000)), QStringLiteral("Prenom"), poids, club,
                        sexe, cata});
        }
        tr.commit();

        // Read back in id order, so m_categories.first() is id 1: age category 1, boys, limit 30.
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Catp ORDER BY CP_ID"));
        for (; !rs->eof(); rs->moveNext())
            m_categories << Categorie{rs->value("CP_Cata").toInt(), rs->value("CP_Sexe").toBool(),
                                      rs->value("CP_ID").toInt()};
    }

    // Selection and creation of one category; the number of judokas placed.
    int creer(const Categorie& c)
    {
        // Creation is skipped for an empty selection; the count returned is then 0.
        const TextRows liste = c6.Lst_Judoka_Pour_Crea_Poule(c.cata, c.sexe, c.catp, false, false);
        if (!liste.isEmpty())
            c8.Crea_Poules_Auto(liste, int(liste.size()), qint16(c.cata), qint16(c.catp), c.sexe);
        return int(liste.size());
    }

    // Declaration order is construction order: the root exists first, c6 uses ts.services, and c8
    // uses c6.
    QTemporaryDir m_root;
    TestServices ts;
    Class6 c6{ts.services};
    Class8 c8{c6};
    QList<Categorie> m_categories;
    Categorie m_grande{};
};

// Built on first use and shared by both creation benchmarks.
Competition& competition()
{
    static Competition c;
    return c;
}

void BM_CreationToutesCategories(benchmark::State& state)
{
    Competition& c = competition();
    int places = 0;
    bench::SyncTally syncs;
    for (auto _ : state) {
        // Reset each pass, so the counter shows the judokas placed in the last full pass.
        places = 0;
        syncs.start();
        for (const Categorie& cat : c.m_categories)
            places += c.creer(cat);
        syncs.stop();
        // Deleting every table outside the timing lets the next pass create from an empty
        // competition.
        state.PauseTiming();
        c.c6.Supprime_Tous_Les_Tableaux();
        c.ts.dialogs.clear();
        state.ResumeTiming();
    }
    state.counters["judokas"] = places;
    state.counters["creations"] = double(c.m_categories.size());
    syncs.report(state);
}
BENCHMARK(BM_CreationToutesCategories)->Unit(benchmark::kMillisecond);

void BM_CreationUneCategorie(benchmark::State& state)
{
    Competition& c = competition();
    // Argument 300 takes age category 6's single category; any other argument takes the first
    // category.
    const Categorie cat = state.range(0) == 300 ? c.m_grande : c.m_categories.first();
    int places = 0;
    for (auto _ : state) {
        places = c.creer(cat);
        state.PauseTiming();
        c.c6.Supprime_Tous_Les_Tableaux();
        c.ts.dialogs.clear();
        state.ResumeTiming();
    }
    state.counters["judokas"] = places;
}
BENCHMARK(BM_CreationUneCategorie)->Arg(45)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ChercheJudokasDsSTab(benchmark::State& state)
{
    // A second, smaller competition of its own, built once and separate from competition().
    static Competition c(500);
    // The lambda runs once: a table of all weights (-2) for age category 1 boys, with one pool of
    // 6 holding judokas 7, 14, … 42.
    static const auto [table, pool] = [] {
        Class6& c6 = c.c6;
        c6.Enregistre_Tableau(1, false, -2);
        c6.Enregistre_STableau(c6.Id_Tableau, 6);
        // The pool just saved is taken as one less than the next new id.
        const int poule = c6.ID_Nouveau_STableau(false) - 1;
        for (int position = 1; position <= 6; ++position)
            c6.Enregistre_Judoka_ds_STableau(poule, position, position * 7);
        return std::pair{int(c6.Id_Tableau), poule};
    }();
    qsizetype lignes = 0;
    for (auto _ : state)
        lignes = c.c6.Cherche_Judokas_ds_STab(table, pool).size();
    state.counters["membres"] = double(lignes);
}
BENCHMARK(BM_ChercheJudokasDsSTab)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
