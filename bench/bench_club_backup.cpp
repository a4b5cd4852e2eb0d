// Backup and restore of the reference club (600 members, 250 families,
// 12 tariffs, 40 courses, 150 clubs, 1,500 meet entries, 42,000 attendance
// rows): Sauve_Vako end to end, the table copy alone, Rest_Vako end to end,
// and the key derivations they pay, measured apart. Each end-to-end run
// reports its wall time ("wall_ms", the hand of the clock the user waits
// on) beside the CPU time, and its key derivations ("derivations").
#include "BenchSupport.h"
#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "club/backup/Class5.h"
#include "club/backup/CopieTables.h"
#include "club/backup/ParametresPerso.h"
#include "club/backup/RestVako.h"
#include "club/backup/SauveVako.h"
#include "club/db/Class3.h"
#include "club/db/InfoCLUB.h"
#include "platform/db/KeyCache.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"
#include "support/ClubFixture.h"
#include "support/ClubGenerator.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;
using namespace vako::test;

namespace {

// Password of the backup file, distinct from the club password: the backup is written with it and
// the restore is answered with it.
const QString kSauv = QStringLiteral("Sauv-bench");

// club is the path createClubDatabase returns, passed to Sauve_Vako and Rest_Vako; sauvegarde is
// the backup file inside the same temporary root.
struct ReferenceClub {
    QTemporaryDir dir;
    QString club;
    QString sauvegarde;
    ReferenceClub()
    {
        qputenv("VAKO_ROOT", dir.path().toUtf8());
        InfoCLUB::Oublier();
        ClubIdentity::current().Nom_Club = QStringLiteral("JUDO CLUB");
        club = createClubDatabase();
        {
            auto db = openClubDatabase();
            // The sizes are members, families, courses, tariffs and attendance rows.
            fillClub(*db, ClubSize{600, 250, 40, 12, 42000});
            // ninv cycles 0 to 29 and n_Jdk cycles 1 to 600 (i = 600 gives "1").
            dao::Transaction t(*db);
            for (int i = 1; i <= 150; ++i)
                db->execute("INSERT INTO Clubs (Nom_du_club, nlicence_du_club) VALUES (?, ?)",
                            {QStringLiteral("Club %1").arg(i), QString::number(10000 + i)});
            for (int i = 1; i <= 1500; ++i)
                db->execute("INSERT INTO list_engage_compet (ninv, n_Jdk) VALUES (?, ?)",
                            {i % 30, QString::number(i % 600 + 1)});
            t.commit();
        }
        sauvegarde = dir.path() + QStringLiteral("/club.sjd");
    }
};

// Built on the first call and shared by every benchmark of the run, so each one sees the files the
// earlier ones left.
ReferenceClub& reference()
{
    static ReferenceClub r;
    return r;
}

void BM_Sauve_Vako(benchmark::State& state)
{
    ReferenceClub& r = reference();
    // Totals over all iterations, reported per iteration: 3 iterations with 6 derivations in all
    // report 2.
    int derivations = 0;
    double murMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The old backup is removed so each iteration writes a new file; the services, answers and
        // derivation count are all prepared outside timing.
        QFile::remove(r.sauvegarde);
        TestServices ts;
        ts.dialogs << Answer::passwordRegistered(kSauv);
        InfoCLUB::Retenir(kClubPassword);
        const int avant = dao::detail::keyDerivations();
        QElapsedTimer montre;
        state.ResumeTiming();
        // Started after ResumeTiming, so wall_ms covers only the backup call.
        montre.start();
        if (!Sauve_Vako(ts, r.sauvegarde, r.club, SauvegardeClub))
            state.SkipWithError("backup failed");
        // Nanoseconds to milliseconds: 2,500,000 ns adds 2.5.
        murMs += double(montre.nsecsElapsed()) / 1e6;
        derivations += dao::detail::keyDerivations() - avant;
    }
    state.counters["derivations"] = benchmark::Counter(derivations, benchmark::Counter::kAvgIterations);
    state.counters["wall_ms"] = benchmark::Counter(murMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Sauve_Vako)->Unit(benchmark::kMillisecond)->Iterations(3);

// The copy of every table into a new plain file, without the checked write.
void BM_CopieTables(benchmark::State& state)
{
    ReferenceClub& r = reference();
    // The source and its list of tables are opened once; each iteration copies the same tables.
    auto source = openClubDatabase();
    const QStringList tables = tablesCopiables(*source);
    const QString cible = r.dir.path() + QStringLiteral("/copie.sjd");
    TestServices ts;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous target is closed, deleted and created anew outside timing, so only
        // copieTables is measured.
        dao::Workspace::closeFile(cible);
        QFile::remove(cible);
        auto db = dao::Workspace::defaultWorkspace().createDatabase(cible, dao::dbLangGeneral);
        state.ResumeTiming();
        copieTables(ts.dialogs, *source, *db, tables);
    }
}
BENCHMARK(BM_CopieTables)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Rest_Vako(benchmark::State& state)
{
    ReferenceClub& r = reference();
    {
        TestServices ts;
        QFile::remove(r.sauvegarde);
        ts.dialogs << Answer::passwordRegistered(kSauv);
        InfoCLUB::Retenir(kClubPassword);
        Sauve_Vako(ts, r.sauvegarde, r.club, SauvegardeClub);
    }
    int derivations = 0;
    double murMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestServices ts;
        // Answers are used in order: two confirmations, the backup password, then the club
        // password; two critical messages are expected.
        ts.dialogs << Answer::yes() << Answer::yes() << Answer::login(kSauv) << Answer::login(kClubPassword);
        ts.dialogs.expectCritical(2);
        const int avant = dao::detail::keyDerivations();
        QElapsedTimer montre;
        state.ResumeTiming();
        montre.start();
        if (!Rest_Vako(ts, r.club, r.sauvegarde))
            state.SkipWithError("restore failed");
        murMs += double(montre.nsecsElapsed()) / 1e6;
        derivations += dao::detail::keyDerivations() - avant;
    }
    state.counters["derivations"] = benchmark::Counter(derivations, benchmark::Counter::kAvgIterations);
    state.counters["wall_ms"] = benchmark::Counter(murMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Rest_Vako)->Unit(benchmark::kMillisecond)->Iterations(3);

// One key derivation, the fixed cost every new or newly keyed file pays.
void BM_KeyDerivation(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        // The name changes every iteration (Derivation-1, Derivation-2, …), so no two calls get
        // the same input.
        QByteArray key = dao::detail::rawKeyForNewFile(QStringLiteral("Derivation-%1").arg(++n));
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Personalised backup: its settings file perso.vak --------------------

// The settings file made once (user name asked then), its settings saved.
void persoPret(ReferenceClub&)
{
    // The flag is set before ParaM runs, so a failed read is not retried and the later benchmarks
    // find no settings.
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InfoCLUB::Retenir(kClubPassword);
    TestServices ts;
    // The one scripted input is the user name ParaM asks for; the settings are saved under the
    // same name.
    ts.dialogs << Answer::input(QStringLiteral("Bench"));
    const auto p = ParaM(ts);
    if (p)
        Sauv_Perso(ts, p->tables, QStringLiteral("Bench"));
}

// What the settings window Form93 reads when it opens.
void BM_Form93_Chargement(benchmark::State& state)
{
    ReferenceClub& r = reference();
    persoPret(r);
    for (auto _ : state) {
        TestServices ts;
        InfoCLUB::Retenir(kClubPassword);
        const auto p = ParaM(ts);
        if (!p)
            state.SkipWithError("settings not read");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_Form93_Chargement)->Unit(benchmark::kMillisecond);

void BM_Sauv_Perso(benchmark::State& state)
{
    ReferenceClub& r = reference();
    persoPret(r);
    // The settings are read once; every iteration saves the same tables.
    TestServices lecture;
    InfoCLUB::Retenir(kClubPassword);
    const auto p = ParaM(lecture);
    if (!p) {
        state.SkipWithError("settings not read");
        return;
    }
    for (auto _ : state) {
        TestServices ts;
        if (!Sauv_Perso(ts, p->tables, QStringLiteral("Bench")))
            state.SkipWithError("settings not saved");
    }
}
BENCHMARK(BM_Sauv_Perso)->Unit(benchmark::kMillisecond);

// The settings file already in line with the club database: the check
// every opening runs.
void BM_Verif_Perso(benchmark::State& state)
{
    ReferenceClub& r = reference();
    persoPret(r);
    // The settings file is opened once with its own password; every iteration checks the same open
    // file.
    auto perso = dao::Workspace::defaultWorkspace().openDatabase(Fichier_Perso(), false, false,
                                                                 QStringLiteral(";pwd=") + Mot_De_Passe_Perso());
    for (auto _ : state) {
        TestServices ts;
        InfoCLUB::Retenir(kClubPassword);
        Verif_Perso(ts, *perso);
    }
}
BENCHMARK(BM_Verif_Perso)->Unit(benchmark::kMillisecond);

void BM_Copie_Perso_Disquette(benchmark::State& state)
{
    ReferenceClub& r = reference();
    persoPret(r);
    // The floppy folder is made so the copy has a destination.
    QDir().mkpath(ProgramFolders::floppy());
    for (auto _ : state) {
        state.PauseTiming();
        // The previous copy is closed and removed outside timing, so each copy writes a new file.
        dao::Workspace::closeFile(Fichier_Perso_Disquette());
        QFile::remove(Fichier_Perso_Disquette());
        TestServices ts;
        state.ResumeTiming();
        if (!Copie_Perso_Disquette(ts))
            state.SkipWithError("copy failed");
    }
}
BENCHMARK(BM_Copie_Perso_Disquette)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// QCoreApplication, so runBenchmarks does not set the offscreen platform.
int main(int argc, char** argv) { return vako::bench::runBenchmarks<QCoreApplication>(argc, argv); }
