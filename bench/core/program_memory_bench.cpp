// The whole program's resident memory over a login against the local game server, with a generated
// configuration of 4 MB and of 10 MB shaped like a live world's (the commanders' table, hundreds of
// commanders with their levels, skills and talents, the largest): the program itself (the optimised bluegray
// of this build) runs for some seconds with the main scene loaded, as a player's login leaves it, and reports
// its memory when it ends (--memory-report). Printed: the peak at each size, the marginal cost ((peak at 10
// MB - peak at 4 MB) / (10 MB - 4 MB) in bytes per byte of configuration; goal: at most 4) and the same of
// the settled figure (goal: at most 3), the load's transient (peak minus settled; goal: at most the
// configuration's size), each table's text and what its readers keep of it (their parts named after it,
// "config:TABLE" or "login:TABLE", or the whole share of a reader of that one table; goal: at most its
// text), what each reader keeps per byte of the text of the tables it reads (goal: at most 1), and each
// domain's share of the heap, what its module install, its readers of the configuration and of the
// login, its pushes and the screens built of it keep, at each size and at the margin, so that what a
// domain holds beyond the login's readers shows.
//
// Counters (MB = 10^6 bytes): peak_MB_N, settled_MB_N, live_heap_MB_N, transient_MB_N,
// marginal_B_per_B, settled_margin_B_per_B, per owner <owner>_B_per_B (at the margin) and
// <owner>_MB_4, per reader of tables <reader>_kept_per_text_B_per_B (at the margin), and tables_over_text.
//
// Needs a running devserver: devserver/start --state-dir DIR, then BLUEGRAY_DEVSERVER_DIR=DIR. The
// benchmark puts its gate reply under DIR/fixtures/ and removes it when done.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "devserver_login.hpp"

namespace bluegray {
namespace {

constexpr double kMB = 1e6;
constexpr std::array<int, 2> kSizes = {4, 10};
constexpr double kMarginalGoal = 4;  // bytes per byte of configuration, at the peak
constexpr double kSettledGoal = 3;   // the same for the settled resident memory
constexpr double kTableGoal = 1;     // bytes a reader keeps per byte of its tables' text
constexpr const char* kRunSeconds = "8";

// What one run of the program reported.
struct ProgramMemory {
    double peak = 0;
    double settled = 0;
    double liveHeap = 0;
    std::map<std::pair<std::string, std::string>, double> shares;  // (owner, kind) to bytes
};

// The program's own report: "[memory] peak_bytes=N resident_bytes=N ..." and "[memory] share OWNER
// KIND BYTES COUNT" lines among the rest of its output.
ProgramMemory ParseReport(const std::string& output) {
    ProgramMemory m;
    bool figures = false;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto at = line.find("[memory] ");
        if (at == std::string::npos) continue;
        std::istringstream fields(line.substr(at + 9));
        std::string first;
        fields >> first;
        if (first == "share") {
            std::string owner, kind;
            double bytes = 0;
            if (fields >> owner >> kind >> bytes) m.shares[{owner, kind}] += bytes;
            continue;
        }
        // name=value pairs
        for (std::string pair = first; !pair.empty(); pair.clear(), fields >> pair) {
            const auto eq = pair.find('=');
            if (eq == std::string::npos) continue;
            const std::string name = pair.substr(0, eq);
            const double value = std::stod(pair.substr(eq + 1));
            if (name == "peak_bytes") m.peak = value, figures = true;
            if (name == "resident_bytes") m.settled = value;
            if (name == "live_heap_bytes") m.liveHeap = value;
        }
    }
    if (!figures) throw std::runtime_error("the program printed no memory report");
    return m;
}

// Runs the program against `server` in `folder` and gives its report.
ProgramMemory RunProgram(const bench::Server& server, const std::filesystem::path& folder) {
    const std::string port = std::to_string(server.gatePort);
    const std::string dataDir = folder.string();
    std::vector<std::string> args = {
        BLUEGRAY_PROGRAM, "--host",     server.host, "--port",        port,        "--ca-file",
        server.caFile,    "--data-dir", dataDir,     "--run-seconds", kRunSeconds, "--memory-report"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto n = ::read(fds[0], buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(
            "the program did not end well (" + std::string(BLUEGRAY_PROGRAM) +
            "); its last output: " + output.substr(output.size() > 300 ? output.size() - 300 : 0));
    return ParseReport(output);
}

// Each owner's heap, its kinds summed.
std::map<std::string, double> ByOwner(const ProgramMemory& m) {
    std::map<std::string, double> owners;
    for (const auto& [key, bytes] : m.shares) owners[key.first] += bytes;
    return owners;
}

// The domains that read each table of the generated configuration into their records (most tables
// one); the shared tables' loader ("model") reads those no domain names. The city builds its
// requirements from the buildings' and the researches' levels, the military its research table and
// troop catalogue; the quests decode the chapters the loader keeps as text when the login's data come.
std::vector<std::string> TableReaders(const std::string& table) {
    static const std::map<std::string, std::vector<std::string>> readers = {
        {"commanders", {"commanders"}}, {"gameItems", {"items"}},
        {"storeItems", {"items"}},      {"allianceStoreItems", {"items"}},
        {"vipShop", {"items"}},         {"hiddenStoreItems", {"items"}},
        {"vipShopByList", {"items"}},   {"newMonsters", {"map"}},
        {"newForts", {"map"}},          {"resourceTiles", {"map"}},
        {"wonders", {"map"}},           {"wonderTilesPerKingdomType", {"map"}},
        {"newKingdomTitles", {"map"}},  {"buildings", {"city"}},
        {"instantBuild", {"city"}},     {"researches", {"city", "military"}},
        {"troops", {"military"}},       {"chapters", {"model", "quests"}},
    };
    const auto found = readers.find(table);
    return found == readers.end() ? std::vector<std::string>{"model"} : found->second;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : "+") + name;
    return out;
}

// What `owner` keeps of the configuration: its readers' "config" share with its tables' parts
// ("config:TABLE"), and the parts of other work that read a table ("login:chapters").
double ConfigKept(const ProgramMemory& m, const std::string& owner) {
    double kept = 0;
    for (const auto& [key, bytes] : m.shares)
        if (key.first == owner && (key.second == "config" || key.second.find(':') != std::string::npos))
            kept += bytes;
    return kept;
}

// What the readers of `table` keep of it: the parts any work names after it ("config:TABLE",
// "login:TABLE"), and the whole share of each of its readers that reads only this table and names no
// part of it. None: a reader of several tables does not say what it keeps of this one.
std::optional<double> TableKept(const ProgramMemory& m, const std::string& table,
                                const std::map<std::string, int>& tablesRead) {
    double kept = 0;
    std::set<std::string> naming;  // the owners that name a part of this table
    const std::string suffix = ":" + table;
    for (const auto& [key, bytes] : m.shares) {
        const std::string& kind = key.second;
        if (kind.size() > suffix.size() &&
            kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0) {
            kept += bytes;
            naming.insert(key.first);
        }
    }
    for (const std::string& reader : TableReaders(table)) {
        if (naming.count(reader) != 0) continue;
        const auto read = tablesRead.find(reader);
        if (read == tablesRead.end() || read->second != 1) return std::nullopt;
        kept += ConfigKept(m, reader);
    }
    return kept;
}

void PrintTables(benchmark::State& state, const ProgramMemory& small, const ProgramMemory& large,
                 const std::vector<std::pair<std::string, std::size_t>>& smallTables,
                 const std::vector<std::pair<std::string, std::size_t>>& largeTables) {
    std::map<std::string, double> smallText, largeText;
    std::map<std::string, int> tablesRead;
    // A table that several domains read counts in the text of each.
    for (const auto& [table, bytes] : smallTables)
        for (const std::string& reader : TableReaders(table)) smallText[reader] += static_cast<double>(bytes);
    for (const auto& [table, bytes] : largeTables)
        for (const std::string& reader : TableReaders(table)) {
            largeText[reader] += static_cast<double>(bytes);
            ++tablesRead[reader];
        }
    // Each table: its text and what its readers keep of it, where they say. Goal for each: no more
    // than its text.
    std::vector<std::pair<std::string, std::size_t>> bySize = largeTables;
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("  %-26s %10s %10s %10s  %-16s\n", "table", "text MB 10", "kept MB 10", "kept/text",
                "read by");
    int over = 0;
    for (const auto& [table, bytes] : bySize) {
        const std::optional<double> kept = TableKept(large, table, tablesRead);
        const std::vector<std::string> readers = TableReaders(table);
        const double text = static_cast<double>(bytes);
        const bool met = !kept || *kept <= text * kTableGoal;
        if (!met) ++over;
        if (text < 0.005 * kMB && met) continue;  // the small tables that keep within their text
        if (kept)
            std::printf("  %-26s %10.3f %10.3f %10.2f  %-16s %s\n", table.c_str(), text / kMB, *kept / kMB,
                        *kept / text, Joined(readers).c_str(), met ? "" : "over");
        else
            std::printf("  %-26s %10.3f %10s %10s  %-16s\n", table.c_str(), text / kMB, "-", "-",
                        Joined(readers).c_str());
    }
    std::printf("  tables kept larger than their text: %d   goal 0   %s\n", over,
                over == 0 ? "met" : "not met");
    state.counters["tables_over_text"] = over;
    std::printf("  %-12s %12s %12s %12s %12s\n", "reader", "text MB 10", "kept MB 10", "kept/text 10",
                "margin B/B");
    for (const auto& [owner, text] : largeText) {
        const double kept = ConfigKept(large, owner);
        const double textMargin = text - smallText[owner];
        const double margin = textMargin > 0 ? (kept - ConfigKept(small, owner)) / textMargin : 0;
        state.counters[owner + "_kept_per_text_B_per_B"] = margin;
        std::printf("  %-12s %12.2f %12.2f %12.2f %12.2f   goal <= %.0f   %s\n", owner.c_str(), text / kMB,
                    kept / kMB, kept / text, margin, kTableGoal,
                    margin <= kTableGoal && kept <= text * kTableGoal ? "met" : "not met");
    }
}

void BM_ProgramMemory(benchmark::State& state) {
    const auto server = bench::FindServer();
    if (!server) {
        state.SkipWithError(bench::kNoServer);
        return;
    }
    std::array<ProgramMemory, kSizes.size()> runs;
    std::array<double, kSizes.size()> configBytes{};
    std::array<std::vector<std::pair<std::string, std::size_t>>, kSizes.size()> tables;
    for (auto _ : state) {
        try {
            for (std::size_t i = 0; i < kSizes.size(); ++i) {
                const bench::GeneratedGateReply reply(*server, kSizes[i],
                                                      "bench-program-config-" + std::to_string(kSizes[i]),
                                                      bench::LiveWorldShape());
                configBytes[i] = static_cast<double>(reply.ConfigBytes());
                tables[i] = reply.Tables();
                const bench::DataFolderOfItsOwn folder;
                runs[i] = RunProgram(*server, folder.Path());
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const ProgramMemory& small = runs[0];
    const ProgramMemory& large = runs[1];
    const double span = configBytes[1] - configBytes[0];
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const std::string n = std::to_string(kSizes[i]);
        state.counters["peak_MB_" + n] = runs[i].peak / kMB;
        state.counters["settled_MB_" + n] = runs[i].settled / kMB;
        state.counters["live_heap_MB_" + n] = runs[i].liveHeap / kMB;
    }
    const double marginal = (large.peak - small.peak) / span;
    const double settledMargin = (large.settled - small.settled) / span;
    state.counters["marginal_B_per_B"] = marginal;
    state.counters["settled_margin_B_per_B"] = settledMargin;
    std::printf(
        "  whole program, marginal peak  %6.2f B/B   goal <= %.0f   %s  (peak %.2f MB at %.2f MB, %.2f MB at "
        "%.2f MB)\n",
        marginal, kMarginalGoal, marginal <= kMarginalGoal ? "met" : "not met", small.peak / kMB,
        configBytes[0] / kMB, large.peak / kMB, configBytes[1] / kMB);
    std::printf(
        "  whole program, settled margin %6.2f B/B   goal <= %.0f   %s  (settled %.2f MB at %d MB, %.2f MB "
        "at %d MB)\n",
        settledMargin, kSettledGoal, settledMargin <= kSettledGoal ? "met" : "not met", small.settled / kMB,
        kSizes[0], large.settled / kMB, kSizes[1]);
    // The load's transient: what the peak stands above the settled figure, against the configuration.
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const double transient = runs[i].peak - runs[i].settled;
        state.counters["transient_MB_" + std::to_string(kSizes[i])] = transient / kMB;
        std::printf("  load transient at %d MB: %.2f MB (peak minus settled)   goal <= %.2f MB   %s\n",
                    kSizes[i], transient / kMB, configBytes[i] / kMB,
                    transient <= configBytes[i] ? "met" : "not met");
    }

    // Each table's text and what its reader keeps of it (its domain's "config" share) per byte of the
    // tables it reads, at the larger size and at the margin.
    PrintTables(state, small, large, tables[0], tables[1]);

    // Each owner's share: the configuration's text is the session's, held once; the rest of the heap
    // is what no counted work left (the engine, the session, the localisation, what runs later).
    auto smallOwners = ByOwner(small);
    auto largeOwners = ByOwner(large);
    const auto counted = [](const std::map<std::string, double>& owners) {
        double sum = 0;
        for (const auto& [owner, bytes] : owners) sum += bytes;
        return sum;
    };
    smallOwners["(other)"] = small.liveHeap - counted(smallOwners) - configBytes[0];
    largeOwners["(other)"] = large.liveHeap - counted(largeOwners) - configBytes[1];
    smallOwners["(text)"] = configBytes[0];
    largeOwners["(text)"] = configBytes[1];
    std::printf("  %-12s %12s %12s %12s   %s\n", "owner", "MB at 4", "MB at 10", "margin (B/B)",
                "by kind at the margin");
    std::set<std::string> names;
    for (const auto& [owner, bytes] : largeOwners) names.insert(owner);
    for (const auto& [owner, bytes] : smallOwners) names.insert(owner);
    for (const std::string& owner : names) {
        const double a = smallOwners[owner];
        const double b = largeOwners[owner];
        const double margin = (b - a) / span;
        state.counters[owner + "_B_per_B"] = margin;
        state.counters[owner + "_MB_4"] = a / kMB;
        std::string kinds;
        for (const auto& [key, bytes] : large.shares) {
            if (key.first != owner) continue;
            const auto at = small.shares.find(key);
            const double k = (bytes - (at == small.shares.end() ? 0 : at->second)) / span;
            if (k > 0.005 || k < -0.005) kinds += " " + key.second + " " + std::to_string(k).substr(0, 5);
        }
        std::printf("  %-12s %12.2f %12.2f %12.3f  %s\n", owner.c_str(), a / kMB, b / kMB, margin,
                    kinds.c_str());
    }
    std::fflush(stdout);
}
BENCHMARK(BM_ProgramMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bluegray
