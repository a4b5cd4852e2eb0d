// Time from starting the program to its start-up window on screen
// (offscreen platform). The program is started as a process of its own with
// VAKO_STARTUP_PROBE set, which makes it end once Form1 is shown; a fresh
// program root with a club logo keeps the first-start message away.
// Goal: under 1 second.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::string programPath()
{
    if (const char* exe = std::getenv("VAKO_EXE"))
        return exe;
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "src" / "vako").string();
}

int runOnce(const std::string& exe, const std::vector<std::string>& env)
{
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartupToForm1Shown(benchmark::State& state)
{
    const std::string exe = programPath();
    if (!std::filesystem::exists(exe)) {
        state.SkipWithError(("program not found: " + exe).c_str());
        return;
    }
    QTemporaryDir root;
    std::filesystem::create_directories(root.path().toStdString() + "/program");
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.save(root.path() + "/program/logo.bmp", "BMP");

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("VAKO_ROOT=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("VAKO_ROOT=" + root.path().toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("VAKO_STARTUP_PROBE=1");

    for (auto _ : state) {
        if (runOnce(exe, env) != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
}
BENCHMARK(BM_StartupToForm1Shown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
