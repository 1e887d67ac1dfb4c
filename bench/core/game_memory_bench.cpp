// The client's resident memory over a login against the local game server, with a generated
// configuration of 4 MB and of 10 MB: the peak at each (goal: (peak - 20 MB) / configuration at most
// 6 at 4 MB) and the marginal cost, (peak at 10 MB - peak at 4 MB) / (10 MB - 4 MB) in bytes per
// byte of configuration (goal: at most 3). Beside them, each reader's share: the live heap that the
// configuration's text and each of its readers (the shared tables' loader, then each domain in the
// order they read) leave behind, in bytes per byte of configuration at each size and at the margin,
// so that a domain that lands shows what its readers add. Settled figures: 5 s after the game has
// loaded, the resident memory beside the live heap (goal for their ratio: at most 1.5).
//
// Each login runs in a process of its own, started afresh from this program, so its peak is its own
// and nothing freed by an earlier one is counted: the first login (the whole configuration
// arrives) and then the cached one (the server sends none; the client reads its cache), for each
// size.
//
// Counters (MB = 10^6 bytes): peak_MB_4, peak_MB_10, ratio_4 and ratio_10 ((peak - 20 MB) /
// configuration), marginal_B_per_B; the same prefixed cached_; base_MB_N (resident when the login
// starts), settled_MB_N with its split into settled_anon_MB_N (heap, stacks) and settled_file_MB_N
// (the mapped code of the program and its libraries, which no configuration changes),
// live_heap_MB_N and settled_ratio_N; and per reader <reader>_B_per_B (at the margin) and <reader>_B_per_B_4.
// After the run it prints the three figures beside their goals, the files mapped when settled with
// the most resident (the program's code, each library's), then a table of the readers' shares.
//
// Needs a running devserver: devserver/start --state-dir DIR, then BLUEGRAY_DEVSERVER_DIR=DIR. The
// benchmark puts its gate reply under DIR/fixtures/ and removes it when done.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "devserver_login.hpp"
#include "platform/memory/resident_memory.hpp"

namespace bluegray {
namespace {

constexpr double kMB = 1e6;
constexpr double kBaseMB = 20;
constexpr std::array<int, 2> kSizes = {4, 10};
constexpr double kMarginalGoal = 3;   // bytes per byte of configuration
constexpr double kRatioGoal = 6;      // (peak - kBaseMB) / configuration at the smaller size
constexpr double kSettledGoal = 1.5;  // settled resident / live heap

// The resident bytes of each file this process maps, by the file's name (the program's own file
// as "program"), from /proc/self/smaps.
std::map<std::string, double> ResidentByFile() {
    std::map<std::string, double> bytes;
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::ifstream in("/proc/self/smaps");
    std::string line;
    std::string file;  // of the mapping being read; empty for anonymous memory
    while (std::getline(in, line)) {
        // A mapping's line starts with its range, "start-end" in hexadecimal; its fields' lines
        // with a name and a colon.
        const std::string first = line.substr(0, line.find(' '));
        const bool range =
            first.find('-') != std::string::npos && std::all_of(first.begin(), first.end(), [](char c) {
                return c == '-' || std::isxdigit(static_cast<unsigned char>(c));
            });
        if (range) {
            // "start-end perms offset dev inode [path]": the path is the sixth field.
            std::istringstream fields(line);
            std::string skip, path;
            for (int i = 0; i < 5; ++i) fields >> skip;
            std::getline(fields >> std::ws, path);
            file = path.empty() || path.front() != '/' ? std::string()
                   : path == program                   ? "program"
                                                       : path.substr(path.rfind('/') + 1);
        } else if (!file.empty() && line.rfind("Rss:", 0) == 0) {
            bytes[file] += std::stod(line.substr(4)) * 1024.0;
        }
    }
    return bytes;
}

// What one login's child sends back through its pipe (plain data).
struct LoginMemory {
    double base = 0;         // resident when the child started its login
    double peak = 0;         // the child's peak resident
    double settled = 0;      // resident 5 s after loading
    double settledAnon = 0;  // of which anonymous memory (the heap, stacks)
    double settledFile = 0;  // of which mapped files (the program's and its libraries' code)
    double liveHeap = 0;     // bytes in use in malloc then
    struct Reader {
        char name[32] = {};
        double heapBytes = 0;
        double ms = 0;
    };
    std::array<Reader, 32> readers{};
    int readerCount = 0;
    // The files mapped when settled with the most resident (their code and data, relocated pages
    // included), the largest first: what the mapped part is made of.
    struct MappedFile {
        char name[48] = {};
        double residentBytes = 0;
    };
    std::array<MappedFile, 14> files{};
    int fileCount = 0;
    double otherFilesBytes = 0;  // the rest of the mapped files together
    bool ok = false;
    char error[200] = {};
};

// The environment that makes this program a login's measuring process: the descriptor its
// figures go to, and the data folder it logs in with.
constexpr const char* kFiguresFd = "BLUEGRAY_MEMORY_LOGIN_FD";
constexpr const char* kLoginFolder = "BLUEGRAY_MEMORY_LOGIN_FOLDER";

// One login in this process, which was started for it: its figures go to the descriptor.
void BM_LoginInAFreshProcess(benchmark::State& state) {
    for (auto _ : state) {
    }
    const int fd = std::atoi(std::getenv(kFiguresFd));
    LoginMemory m;
    try {
        const auto server = bench::FindServer();
        if (!server) throw std::runtime_error(bench::kNoServer);
        const bench::UsingDataFolder using_(std::getenv(kLoginFolder));
        m.base = ResidentMemory::Now().resident;
        const bench::LoginTimes times = bench::LogIn(*server, [&m](Engine& engine) {
            // 5 s of frames at 30 a second with the game loaded.
            const auto until = bench::SteadyClock::now() + std::chrono::seconds(5);
            while (bench::SteadyClock::now() < until) {
                engine.Step(1.0 / 30.0);
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
            const ResidentMemory settled = ResidentMemory::Now();
            m.settled = settled.resident;
            m.settledAnon = settled.anonymous;
            m.settledFile = settled.files;
            m.liveHeap = bench::LiveHeapBytes();
            m.peak = settled.peak;
            std::vector<std::pair<double, std::string>> files;
            for (const auto& [name, bytes] : ResidentByFile()) files.emplace_back(bytes, name);
            std::sort(files.rbegin(), files.rend());
            for (const auto& [bytes, name] : files) {
                if (m.fileCount == static_cast<int>(m.files.size())) {
                    m.otherFilesBytes += bytes;
                    continue;
                }
                LoginMemory::MappedFile& file = m.files[static_cast<std::size_t>(m.fileCount++)];
                std::snprintf(file.name, sizeof file.name, "%s", name.c_str());
                file.residentBytes = bytes;
            }
        });
        for (const bench::ReaderShare& share : times.readers) {
            if (m.readerCount == static_cast<int>(m.readers.size())) break;
            LoginMemory::Reader& reader = m.readers[static_cast<std::size_t>(m.readerCount++)];
            std::snprintf(reader.name, sizeof reader.name, "%s", share.reader.c_str());
            reader.heapBytes = share.heapBytes;
            reader.ms = share.ms;
        }
        m.ok = true;
    } catch (const std::exception& e) {
        std::snprintf(m.error, sizeof m.error, "%s", e.what());
    }
    [[maybe_unused]] const auto written = ::write(fd, &m, sizeof m);
    ::close(fd);
    ::_exit(0);  // the client's threads and objects go with the process
}
// Registered only in a process started for it.
const bool kFreshProcessRegistered = [] {
    if (std::getenv(kFiguresFd) != nullptr)
        benchmark::RegisterBenchmark("BM_LoginInAFreshProcess", &BM_LoginInAFreshProcess)->Iterations(1);
    return true;
}();

// One login in a process of its own, started afresh from this program (not forked: a forked child
// would take this process's allocator as it is, its thresholds raised by the generated documents),
// in `folder`.
LoginMemory MeasureLogin(const std::filesystem::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        ::close(fds[0]);
        ::setenv(kFiguresFd, std::to_string(fds[1]).c_str(), 1);
        ::setenv(kLoginFolder, folder.c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
        char filter[] = "--benchmark_filter=^BM_LoginInAFreshProcess/";
        char self[] = "/proc/self/exe";
        char* argv[] = {self, filter, nullptr};
        ::execv(self, argv);
        ::_exit(127);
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

struct SizeRun {
    double configBytes = 0;
    LoginMemory first;
    LoginMemory cached;
};

SizeRun RunSize(const bench::Server& server, int megabytes) {
    SizeRun run;
    {
        const bench::GeneratedGateReply reply(server, megabytes,
                                              "bench-memory-config-" + std::to_string(megabytes));
        run.configBytes = static_cast<double>(reply.ConfigBytes());
        // What making the reply took stays out of the children.
        ::malloc_trim(0);
        const bench::DataFolderOfItsOwn folder;
        run.first = MeasureLogin(folder.Path());
        run.cached = MeasureLogin(folder.Path());
    }
    return run;
}

// Each reader's heap in one login, by name (the text of the document is the configuration itself,
// held once by the session).
std::map<std::string, double> ReaderBytes(const LoginMemory& m, double configBytes) {
    std::map<std::string, double> bytes{{"text", configBytes}};
    for (int i = 0; i < m.readerCount; ++i)
        bytes[m.readers[static_cast<std::size_t>(i)].name] +=
            m.readers[static_cast<std::size_t>(i)].heapBytes;
    return bytes;
}

void BM_LoginMemory(benchmark::State& state) {
    const auto server = bench::FindServer();
    if (!server) {
        state.SkipWithError(bench::kNoServer);
        return;
    }
    std::array<SizeRun, kSizes.size()> runs;
    for (auto _ : state) {
        try {
            for (std::size_t i = 0; i < kSizes.size(); ++i) runs[i] = RunSize(*server, kSizes[i]);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const SizeRun& small = runs[0];
    const SizeRun& large = runs[1];
    const double span = large.configBytes - small.configBytes;
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const std::string n = std::to_string(kSizes[i]);
        const SizeRun& run = runs[i];
        state.counters["config_MB_" + n] = run.configBytes / kMB;
        state.counters["peak_MB_" + n] = run.first.peak / kMB;
        state.counters["ratio_" + n] = (run.first.peak / kMB - kBaseMB) / (run.configBytes / kMB);
        state.counters["cached_peak_MB_" + n] = run.cached.peak / kMB;
        state.counters["cached_ratio_" + n] = (run.cached.peak / kMB - kBaseMB) / (run.configBytes / kMB);
        state.counters["base_MB_" + n] = run.first.base / kMB;
        state.counters["settled_MB_" + n] = run.first.settled / kMB;
        state.counters["settled_anon_MB_" + n] = run.first.settledAnon / kMB;
        state.counters["settled_file_MB_" + n] = run.first.settledFile / kMB;
        state.counters["live_heap_MB_" + n] = run.first.liveHeap / kMB;
        state.counters["settled_ratio_" + n] = run.first.settled / run.first.liveHeap;
    }
    const double marginal = (large.first.peak - small.first.peak) / span;
    state.counters["marginal_B_per_B"] = marginal;
    state.counters["cached_marginal_B_per_B"] = (large.cached.peak - small.cached.peak) / span;

    // The figures beside their goals.
    const double ratio4 = (small.first.peak / kMB - kBaseMB) / (small.configBytes / kMB);
    const auto met = [](bool ok) { return ok ? "met" : "not met"; };
    std::printf("  marginal cost          %6.2f B/B   goal <= %.0f      %s\n", marginal, kMarginalGoal,
                met(marginal <= kMarginalGoal));
    std::printf(
        "  (peak - %2.0f MB) / config %6.2f at %d MB goal <= %.0f   %s  (peak %.2f MB, of which %.2f MB "
        "mapped files when settled)\n",
        kBaseMB, ratio4, kSizes[0], kRatioGoal, met(ratio4 <= kRatioGoal), small.first.peak / kMB,
        small.first.settledFile / kMB);
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const double settledRatio = runs[i].first.settled / runs[i].first.liveHeap;
        std::printf("  settled / live heap    %6.2f at %d MB goal <= %.1f    %s\n", settledRatio, kSizes[i],
                    kSettledGoal, met(settledRatio <= kSettledGoal));
    }

    // What the mapped part is made of, at the smaller size (the same at both: no configuration
    // changes it).
    std::printf("  mapped files when settled at %d MB (MB resident):", kSizes[0]);
    for (int i = 0; i < small.first.fileCount; ++i) {
        const LoginMemory::MappedFile& file = small.first.files[static_cast<std::size_t>(i)];
        std::printf("%s %s %.2f", i % 4 == 0 ? "\n   " : ",", file.name, file.residentBytes / kMB);
    }
    std::printf("\n    and the other files together %.2f\n", small.first.otherFilesBytes / kMB);

    const auto smallReaders = ReaderBytes(small.first, small.configBytes);
    const auto largeReaders = ReaderBytes(large.first, large.configBytes);
    std::printf("  %-14s %14s %14s %12s %10s\n", "reader", "at 4 MB (B/B)", "at 10 MB (B/B)", "margin (B/B)",
                "ms at 10");
    for (const auto& [reader, bytes] : largeReaders) {
        const auto at = smallReaders.find(reader);
        const double smallBytes = at == smallReaders.end() ? 0 : at->second;
        double ms = 0;
        for (int i = 0; i < large.first.readerCount; ++i) {
            if (reader == large.first.readers[static_cast<std::size_t>(i)].name)
                ms += large.first.readers[static_cast<std::size_t>(i)].ms;
        }
        const double margin = (bytes - smallBytes) / span;
        state.counters[reader + "_B_per_B"] = margin;
        state.counters[reader + "_B_per_B_4"] = smallBytes / small.configBytes;
        std::printf("  %-14s %14.3f %14.3f %12.3f %10.1f\n", reader.c_str(), smallBytes / small.configBytes,
                    bytes / large.configBytes, margin, ms);
    }
    std::fflush(stdout);
}
BENCHMARK(BM_LoginMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bluegray
