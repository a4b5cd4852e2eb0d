// The settings file: reading the fourteen pool parameters from a 50 MB file
// (one read of the file, then lookups in memory), and the first read of that
// file after it changed on disk.
#include "BenchSupport.h"
#include "settings/INIFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vako;

namespace {

// Fourteen keys, written at the end of the file, so a lookup has to get past the whole million
// lines first.
const char* const PoolKeys[] = {
    "Poules\\Parametres_Creation\\Nb_Max_Poules_ds_Tab",     "Poules\\Parametres_Creation\\Nb_Max_Judokas_ds_Poule",
    "Poules\\Parametres_Creation\\Confirm_Nb_Param_Poules",  "Poules\\Parametres_Creation\\Judokas_ds_ordre_rnd_Sauv",
    "Poules\\Parametres_Creation\\Type_Comp",                "Poules\\Parametres_Impression\\Poules_Ajust",
    "Poules\\Parametres_Impression\\Repech_Seulm_Prem",      "Poules\\Pts_fct_class\\1er",
    "Poules\\Pts_fct_class\\2nd",                            "Poules\\Pts_fct_class\\3eme",
    "Poules\\Pts_fct_class\\4eme",                           "Poules\\Pts_fct_class\\5eme",
    "Poules\\Pts_fct_class\\6eme",                           "Poules\\Pts_fct_class\\Presence",
};

// A settings file of 50 MB: a million other keys, then the pool parameters,
// last modified a day ago.
const QString& bigFile()
{
    // Static, so the file is built once a process and shared by both benchmarks; the directory
    // lives until exit.
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.path() + QStringLiteral("/settings.ini");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk;
        // Each line is about 50 bytes: 10 for the prefix, up to 6 digits, 32 for the value and 2
        // for CRLF. A million lines makes about 50 MB.
        for (int i = 0; i < 1'000'000; ++i) {
            chunk += "Autre\\Cle_" + QByteArray::number(i) + "=une valeur de trente caracteres\r\n";
            // Written in pieces of just over 1 MiB to keep memory small.
            if (chunk.size() > (1 << 20)) {
                f.write(chunk);
                chunk.clear();
            }
        }
        for (const char* key : PoolKeys)
            chunk += QByteArray(key) + "=1\r\n";
        f.write(chunk);
        f.close();
        // setFileTime needs an open file, hence the reopening after close.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    return path;
}

void BM_PoolParametersFrom50MoFile(benchmark::State& state)
{
    const QString& path = bigFile();
    // The first read loads the file, so the timed loop measures only the lookups in memory.
    Lire_INI(QStringLiteral("CLUB_NOM_CLUB"), path);   // the read at start-up
    for (auto _ : state) {
        for (const char* key : PoolKeys)
            benchmark::DoNotOptimize(Lire_INI(QString::fromLatin1(key), path));
    }
    // Reported in decimal megabytes.
    state.counters["MB"] = double(QFile(path).size()) / 1e6;
}
BENCHMARK(BM_PoolParametersFrom50MoFile)->Unit(benchmark::kMicrosecond);

void BM_First50MoReadAfterAChange(benchmark::State& state)
{
    const QString& path = bigFile();
    qint64 day = 1;
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        // Each iteration moves the time one more day back (first 2 days, then 3, …), so it never
        // matches a time seen before and every read finds a change.
        f.setFileTime(QDateTime::currentDateTime().addDays(-++day), QFileDevice::FileModificationTime);
        f.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Lire_INI(QStringLiteral("CLUB_NOM_CLUB"), path));
    }
}
BENCHMARK(BM_First50MoReadAfterAChange)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return vako::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
