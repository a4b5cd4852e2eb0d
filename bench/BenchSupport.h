#pragma once
// What the benchmark programs share: the main that runs the benchmarks
// chosen on the command line under a Qt application.

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <type_traits>

namespace vako::bench {

// Runs the benchmarks under an application of type App: QCoreApplication,
// or QGuiApplication on the offscreen platform.
template <class App>
int runBenchmarks(int argc, char** argv)
{
    if constexpr (std::is_base_of_v<QGuiApplication, App>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vako::bench
