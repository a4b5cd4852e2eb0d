// Import of judoka lists and entry of one judoka by hand.
// - import of a generated list of n lines (30 clubs, 10 age categories,
//   every judoka new) into an empty competition, for n = 500 ... 4,000:
//   the time of 2,000 lines, and the growth with n;
// - adding one judoka to a competition of 5,000 judokas.
#include "BenchSupport.h"
#include "competition/session/Class6.h"
#include "competition/entries/JudokaImport.h"
#include "support/CompetitionFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// The list names clubs C1 to C30 and makeCompetition creates clubs with those same short names, so
// this count keeps the two in step; it is also the club argument given to importerFichierJudokas.
const int kClubs = 30;
const int kCategories = 10;
// makeList picks a belt as kBelts[i % 6], so all six entries are used in turn.
const char* const kBelts[] = {"Blanche", "Jaune", "Orange", "Verte", "Bleue", "Marron"};

// An empty competition with its reference data: 30 present clubs, 10 age
// categories with 8 weight categories per sex, birth years.
QString makeCompetition(const QString& folder)
{
    // The competition is built with its own services and closed again at the end, so that its file
    // can serve as a template that each benchmark copies.
    TestServices ts;
    Class6 c6(ts.services);
    const QString path = folder + QStringLiteral("/modele.cmp");
    createCompetition(c6, ts.dialogs, path);
    dao::Database& db = c6.db();
    // Every reference row goes into one transaction, committed just before the base is closed.
    dao::Transaction tr(db);
    db.execute(QStringLiteral("INSERT INTO Regions (R_ID, R_Nom) VALUES (1, 'BRETAGNE')"));
    db.execute(QStringLiteral("INSERT INTO Departements (D_ID, D_Nom, D_Num, D_Region) VALUES (1, 'Morbihan', '56', 1)"));
    db.execute(QStringLiteral("INSERT INTO Districts (DI_ID, DI_Nom, DI_Departement) VALUES (1, 'VANNES', 1)"));
    // Club ids run from 1 to 30, with short names C1 to C30 to match the Club column of makeList,
    // and every club is marked present.
    for (int c = 1; c <= kClubs; ++c)
        db.execute(QStringLiteral("INSERT INTO Clubs (C_ID, C_Nom, C_Nomc, C_Nom_resp, C_Depart, C_District, "
                                  "C_Num_licence, C_Pts, C_Present) VALUES (?, ?, ?, 'Resp', 1, 1, 'INCONNUE', 0, ?)"),
                   {c, QStringLiteral("Club numero %1").arg(c), QStringLiteral("C%1").arg(c), true});
    // catp is one running id shared by all age categories and both sexes: 10 ages × 2 sexes × 9
    // rows gives ids 1 to 180.
    int catp = 0;
    for (int a = 1; a <= kCategories; ++a) {
        db.execute(QStringLiteral("INSERT INTO Cata (CA_ID, CA_Nom, CA_Nom_M, CA_Nom_F, CA_Tps_M, CA_Tps_F) "
                                  "VALUES (?, ?, ?, ?, -1, -1)"),
                   {a, QStringLiteral("Age %1").arg(a), QStringLiteral("Garcons %1").arg(a),
                    QStringLiteral("Filles %1").arg(a)});
        // There is one birth year per age category, 2000 + a, and A_EtMoins is true only for the
        // first one.
        db.execute(QStringLiteral("INSERT INTO Annees (A_ID, A_Annee, A_EtMoins, A_Cata) VALUES (?, ?, ?, ?)"),
                   {a, 2000 + a, a == 1, a});
        for (int fille = 0; fille < 2; ++fille) {
            // k runs from 0 to 7, giving limits "25", "30", … "60" with CP_Moins true; the row
            // after the loop adds another "60" with CP_Moins false.
            for (int k = 0; k < 8; ++k)
                db.execute(QStringLiteral("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {++catp, QString::number(25 + 5 * k), a, fille == 1, true});
            db.execute(QStringLiteral("INSERT INTO Catp (CP_ID, CP_Poids, CP_Cata, CP_Sexe, CP_Moins) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {++catp, QStringLiteral("60"), a, fille == 1, false});
        }
    }
    // The commit has to come before Ferme_Base so that the copied file holds the reference data.
    tr.commit();
    c6.Ferme_Base();
    return path;
}

// A list of n judokas, all different, with a club column.
QString makeList(const QString& folder, int n)
{
    // The file name carries n, so each list size keeps its own file in the shared folder.
    const QString path = folder + QStringLiteral("/liste%1.txt").arg(n);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The header row is UTF-8 with accented column names, and every line ends with CRLF.
    QByteArray text = "Nom\tPr\xC3\xA9nom\tCat\xC3\xA9gorie\tPoids\tCeinture\tClub\r\n";
    for (int i = 0; i < n; ++i) {
        const bool fille = i % 2 == 1;
        // Category numbers cycle from 1 to 10 while the sex alternates. For example, i = 13 gives
        // "NOM13", "Prenom91", "Filles 4", "33,3", "Jaune" and club "C14", which matches the Cata
        // names created in makeCompetition.
        const int cata = i % kCategories + 1;
        text += QStringLiteral("NOM%1\tPrenom%2\t%3 %4\t%5,%6\t%7\tC%8\r\n")
                    .arg(i)
                    .arg(i * 7 % 1000)
                    .arg(fille ? QStringLiteral("Filles") : QStringLiteral("Garcons"))
                    .arg(cata)
                    .arg(20 + i % 45)
                    .arg(i % 10)
                    .arg(QString::fromUtf8(kBelts[i % 6]))
                    .arg(i % kClubs + 1)
                    .toUtf8();
    }
    f.write(text);
    return path;
}

// One temporary folder, made on first use, is shared by every benchmark of the run.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& templateCompetition()
{
    // The function-local static builds the template only once, on the first call, whichever
    // benchmark runs first.
    static const QString path = makeCompetition(folder().path());
    return path;
}

void BM_ImportList(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString list = makeList(folder().path(), n);
    const QString copy = folder().path() + QStringLiteral("/import.cmp");
    int added = 0;
    for (auto _ : state) {
        // Copying the template and opening it stay out of the timing. Each repetition starts from
        // a fresh empty copy, so every judoka of the list is new each time.
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(templateCompetition(), copy);
        TestServices ts;
        Class6 c6(ts.services);
        c6.opendb_compet(copy);
        // This queues the answer to the file dialog that the import opens to pick the list.
        ts.dialogs << Answer::file(list);
        state.ResumeTiming();

        importerFichierJudokas(c6, kClubs, 1, false);

        state.PauseTiming();
        // The number of judokas added is read from the first word of the last message shown. Only
        // the last repetition's value is checked against n below.
        added = ts.dialogs.lastMessage().section(QLatin1Char(' '), 0, 0).toInt();
        c6.Ferme_Base();
        state.ResumeTiming();
    }
    if (added != n)
        state.SkipWithError("the list was not imported entirely");
    // This gives n to the library so that it can fit the oNLogN curve across the four sizes.
    state.SetComplexityN(n);
}
BENCHMARK(BM_ImportList)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_AddOneJudokaTo5000(benchmark::State& state)
{
    const QString path = folder().path() + QStringLiteral("/cinqmille.cmp");
    // Filling the 5,000 judokas with plain SQL happens once, before the timed loop. Licences are
    // "M0101201000" plus the id padded to five digits, for example i = 42 gives
    // "M010120100000042".
    QFile::remove(path);
    QFile::copy(templateCompetition(), path);
    TestServices ts;
    Class6 c6(ts.services);
    c6.opendb_compet(path);
    {
        dao::Transaction tr(c6.db());
        for (int i = 1; i <= 5000; ++i)
            c6.db().execute(QStringLiteral("INSERT INTO Judokas VALUES (?, ?, ?, 3, 40.5, ?, ?, 0, 1, 1, -1)"),
                            {i, QStringLiteral("NOM%1").arg(i), QStringLiteral("Prenom%1").arg(i),
                             QStringLiteral("M0101201000%1").arg(i, 5, 10, QLatin1Char('0')), i % kClubs + 1});
        tr.commit();
    }
    int i = 0;
    bench::SyncTally syncs;
    for (auto _ : state) {
        // i makes each added name and licence different. Licences use the "M0101201100" prefix, so
        // they never clash with the prefilled ones. The competition grows by one judoka each
        // repetition.
        ++i;
        // The tally brackets only the Enregistre_Judoka call.
        syncs.start();
        const bool ok = c6.Enregistre_Judoka(QStringLiteral("NOUVEAU%1").arg(i), QStringLiteral("Jean"), 3, 40.5f,
                                             QStringLiteral("M0101201100%1").arg(i, 5, 10, QLatin1Char('0')), 1,
                                             false, 1, 1, false);
        syncs.stop();
        if (!ok)
            state.SkipWithError("the judoka was not added");
    }
    syncs.report(state);
}
BENCHMARK(BM_AddOneJudokaTo5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Importing needs no painting, so a QCoreApplication is enough here.
    return vako::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
