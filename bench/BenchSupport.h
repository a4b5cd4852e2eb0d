#pragma once
// What the benchmark programs share: the main that runs the benchmarks
// chosen on the command line under a Qt application, with the engine's files
// going through a layer that counts the flushes to the disk.

#include "support/SyncCountVfs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <type_traits>

namespace vako::bench {

inline test::SyncCountVfs*& syncCounter()
{
    static test::SyncCountVfs* counter = nullptr;
    return counter;
}

// Flushes to the disk since the program started.
inline long diskSyncs()
{
    return syncCounter() ? syncCounter()->syncs() : 0;
}

// The flushes of the measured parts of a benchmark, reported per iteration
// as the counter "syncs": start() and stop() around each measured part.
class SyncTally {
public:
    void start() { m_from = diskSyncs(); }
    void stop() { m_total += diskSyncs() - m_from; }
    void report(benchmark::State& state) const
    {
        state.counters["syncs"] = benchmark::Counter(double(m_total), benchmark::Counter::kAvgIterations);
    }

private:
    long m_from = 0;
    long m_total = 0;
};

// Runs the benchmarks under an application of type App: QCoreApplication,
// or QGuiApplication on the offscreen platform.
template <class App>
int runBenchmarks(int argc, char** argv)
{
    if constexpr (std::is_base_of_v<QGuiApplication, App>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    test::SyncCountVfs counter;
    syncCounter() = &counter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    syncCounter() = nullptr;
    return 0;
}

} // namespace vako::bench
