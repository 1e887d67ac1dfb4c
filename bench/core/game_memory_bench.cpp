// The client's resident memory over a login against the local game server with a generated
// configuration of 5 MB and of 10 MB: its peak, and 5 s after the game has loaded its resident
// memory beside its live heap, for the first login (the whole configuration arrives) and for the
// cached one (the server sends none; the client reads its cache). Each login runs in a child
// process of its own, so its peak is its own and nothing freed by an earlier one is counted.
// Reports, per login: peak_MiB, the ratio (peak - 20 MiB) / document (goal: at most 6),
// settled_MiB, live_heap_MiB and their ratio (goal: at most 1.5); base_MiB is the child's resident
// memory when it starts. settled_anon_MiB and settled_file_MiB split the settled figure into
// anonymous memory (heap, stacks) and mapped files (code of the program and its libraries);
// live_mapped_MiB is the part of the live heap in blocks of their own, counted whole by the
// allocator even where their pages were never touched.
//
// Needs a running devserver: devserver/start --state-dir DIR, then BLUEGRAY_DEVSERVER_DIR=DIR. The
// benchmark puts its gate reply under DIR/fixtures/ and removes it when done.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "devserver_login.hpp"

namespace bluegray {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A "Key:   N kB" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) * 1024.0;
    }
    return 0;
}

struct LoginMemory {
    double base = 0;         // resident when the child started
    double peak = 0;         // the child's peak resident
    double settled = 0;      // resident 5 s after loading
    double settledAnon = 0;  // of which anonymous memory (the heap, stacks)
    double settledFile = 0;  // of which mapped files (the program's and libraries' code)
    double liveHeap = 0;     // bytes in use in malloc then
    double liveMapped = 0;   // of which in blocks of their own (mapped, touched or not)
    bool ok = false;
    char error[200] = {};
};

// One login in a child process, in `folder`; its figures come back through a pipe.
LoginMemory MeasureLogin(const bench::Server& server, const std::filesystem::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        ::close(fds[0]);
        LoginMemory m;
        m.base = StatusBytes("VmRSS");
        try {
            const bench::UsingDataFolder using_(folder);
            bench::LogIn(server, [&m](Engine& engine) {
                // 5 s of frames at 30 a second with the game loaded.
                const auto until = bench::SteadyClock::now() + std::chrono::seconds(5);
                while (bench::SteadyClock::now() < until) {
                    engine.Step(1.0 / 30.0);
                    std::this_thread::sleep_for(std::chrono::milliseconds(33));
                }
                m.settled = StatusBytes("VmRSS");
                m.settledAnon = StatusBytes("RssAnon");
                m.settledFile = StatusBytes("RssFile");
                const struct mallinfo2 info = ::mallinfo2();
                m.liveHeap = static_cast<double>(info.uordblks + info.hblkhd);
                m.liveMapped = static_cast<double>(info.hblkhd);
                m.peak = StatusBytes("VmHWM");
            });
            m.ok = true;
        } catch (const std::exception& e) {
            std::snprintf(m.error, sizeof m.error, "%s", e.what());
        }
        [[maybe_unused]] const auto written = ::write(fds[1], &m, sizeof m);
        ::close(fds[1]);
        ::_exit(0);  // the client's threads and objects go with the process
    }
    ::close(fds[1]);
    LoginMemory m;
    std::size_t got = 0;
    while (got < sizeof m) {
        const auto n = ::read(fds[0], reinterpret_cast<char*>(&m) + got, sizeof m - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != sizeof m) throw std::runtime_error("the login's process ended without its figures");
    if (!m.ok) throw std::runtime_error(m.error);
    return m;
}

void Report(benchmark::State& state, const std::string& prefix, const LoginMemory& m, double documentBytes) {
    state.counters[prefix + "base_MiB"] = m.base / kMiB;
    state.counters[prefix + "peak_MiB"] = m.peak / kMiB;
    state.counters[prefix + "peak_ratio"] = (m.peak - 20 * kMiB) / documentBytes;
    state.counters[prefix + "settled_MiB"] = m.settled / kMiB;
    state.counters[prefix + "settled_anon_MiB"] = m.settledAnon / kMiB;
    state.counters[prefix + "settled_file_MiB"] = m.settledFile / kMiB;
    state.counters[prefix + "live_heap_MiB"] = m.liveHeap / kMiB;
    state.counters[prefix + "live_mapped_MiB"] = m.liveMapped / kMiB;
    state.counters[prefix + "settled_ratio"] = m.settled / m.liveHeap;
}

void BM_LoginMemory(benchmark::State& state) {
    const auto server = bench::FindServer();
    if (!server) {
        state.SkipWithError(bench::kNoServer);
        return;
    }
    const double megabytes = static_cast<double>(state.range(0));
    const bench::GeneratedGateReply reply(*server, megabytes,
                                          "bench-memory-config-" + std::to_string(state.range(0)));
    // What making the reply took stays out of the children.
    ::malloc_trim(0);
    const auto document = static_cast<double>(reply.ConfigBytes());
    for (auto _ : state) {
        try {
            const bench::DataFolderOfItsOwn folder;
            const LoginMemory first = MeasureLogin(*server, folder.Path());
            const LoginMemory cached = MeasureLogin(*server, folder.Path());
            Report(state, "first_", first, document);
            Report(state, "cached_", cached, document);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["config_MiB"] = document / kMiB;
}
BENCHMARK(BM_LoginMemory)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bluegray
