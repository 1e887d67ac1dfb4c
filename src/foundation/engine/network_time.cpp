// Network time over SNTP, run on a worker thread.
#include "foundation/engine/network_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/net/sntp_client.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

// The mutex guards `endpoints`, which callers on one thread may replace while another thread
// copies them.
struct Config {
    std::mutex mutex;
    NTPTime::Endpoints endpoints = NTPTime::DefaultEndpoints();
};

// A function-local static is built at its first use and only once, even with several threads
// calling, so the order of static initialisation does not matter.
Config& GetConfig() {
    static Config config;
    return config;
}

// Returns a copy made under the lock, so a query that is already running keeps the endpoints it
// began with when SetEndpoints is called.
NTPTime::Endpoints CurrentEndpoints() {
    Config& config = GetConfig();
    std::lock_guard lock(config.mutex);
    return config.endpoints;
}

// Runs `work` on a detached worker and hands its result (or error) to the future, so that dropping
// the future never blocks the caller.
template <typename Work>
std::future<Clock::Ticks> RunOnWorker(Work work) {
    // Shared, because GetOffset's store step may still hold the promise in the main-thread queue
    // after the worker has ended.
    auto promise = std::make_shared<std::promise<Clock::Ticks>>();
    std::future<Clock::Ticks> future = promise->get_future();
    // `work` receives the promise and must fulfil it on every path; a promise dropped unfulfilled
    // gives the waiting caller a broken_promise error.
    std::thread([promise, work = std::move(work)]() mutable { work(std::move(promise)); }).detach();
    return future;
}

Clock::Ticks QueryOne(const std::string& server, const NTPTime::Endpoints& endpoints) {
    return QuerySntp(server, endpoints.port, endpoints.timeout).offset;
}

}  // namespace

NTPTime::Endpoints NTPTime::DefaultEndpoints() {
    Endpoints endpoints;
    endpoints.servers.assign(NtpServers.begin(), NtpServers.end());
    return endpoints;
}

void NTPTime::SetEndpoints(Endpoints endpoints) {
    Config& config = GetConfig();
    std::lock_guard lock(config.mutex);
    config.endpoints = std::move(endpoints);
}

void NTPTime::ResetEndpoints() {
    SetEndpoints(DefaultEndpoints());
}

// The generator is thread_local, so concurrent callers need no lock for it.
std::vector<std::string> NTPTime::ShuffledServers() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    struct Keyed {
        std::pair<std::uint64_t, std::uint64_t> key;
        std::string server;
    };
    std::vector<Keyed> keyed;
    // The loop runs over a private copy that lives until the loop ends, so moving the names out
    // leaves the configured list intact.
    for (std::string& server : CurrentEndpoints().servers) {
        keyed.push_back({{random(), random()}, std::move(server)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<std::string> servers;
    for (Keyed& entry : keyed) {
        servers.push_back(std::move(entry.server));
    }
    return servers;
}

std::future<Clock::Ticks> NTPTime::TryGetOffset(std::string server) {
    return RunOnWorker([server = std::move(server),
                        endpoints = CurrentEndpoints()](std::shared_ptr<std::promise<Clock::Ticks>> promise) {
        // An exception that leaves a detached thread's function would end the process, so whatever
        // is thrown here travels through the future instead.
        try {
            promise->set_value(QueryOne(server, endpoints));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

std::future<Clock::Ticks> NTPTime::GetOffset() {
    return GetOffset(OffsetStore{[](Clock::Ticks offset) { Clock::SetOffset(offset); }});
}

std::future<Clock::Ticks> NTPTime::GetOffset(OffsetStore offsetStore) {
    // The queue is fetched in the caller, before the worker starts, and its shared pointer keeps
    // it alive for as long as the worker or a posted step needs it.
    Engine* engine = Engine::TryCurrent();
    std::shared_ptr<MainThreadQueue> mainThread = engine != nullptr ? engine->MainThreadShared() : nullptr;
    return RunOnWorker(
        [servers = ShuffledServers(), endpoints = CurrentEndpoints(), mainThread,
         offsetStore = std::move(offsetStore)](std::shared_ptr<std::promise<Clock::Ticks>> promise) {
            for (std::size_t i = 0; i < servers.size(); ++i) {
                const std::string& server = servers[i];
                log::Info("[NTP] Trying Server: {}", server);
                try {
                    const Clock::Ticks offset = QueryOne(server, endpoints);
                    // The limit itself is still accepted: with a limit of 10 s, an offset of 10 s
                    // or -10 s passes and one tick more throws. The catch below takes the throw,
                    // so the loop goes on to the next server.
                    if (offset > offsetStore.limit || offset < -offsetStore.limit)
                        throw std::runtime_error("offset " + FormatConstantDuration(offset) +
                                                 " beyond the limit");
                    // Captures copies, because the step may run after this loop and its locals are
                    // gone. The write comes before set_value, so whoever the future wakes already
                    // finds the offset stored.
                    auto store = [promise, offset, write = offsetStore.write] {
                        if (write) write(offset);
                        log::Info("[NTP] Offset: {}", FormatConstantDuration(offset));
                        promise->set_value(offset);
                    };
                    if (mainThread) {
                        // The future becomes ready only when the main thread runs its queue, so
                        // the main thread must poll it between frames and not block on it.
                        mainThread->Post(std::move(store));
                    } else {
                        store();
                    }
                    return;
                } catch (const std::exception& e) {
                    // An unreachable time server is expected (offline, a blocked port): one warning that
                    // says what comes next, and a line in the crash reporter's log, not a crash report.
                    const bool last = i + 1 == servers.size();
                    log::Warn("[NTP] {}: {}; {}", server, e.what(),
                              last ? "no server left, the clock keeps its offset until the next start"
                                   : "trying the next server");
                    CrashReporter::Instance().Log(std::string("[NTP] ") + server + ": " + e.what());
                }
            }
            // Reached when each server failed, and at once when the list of servers is empty.
            promise->set_exception(std::make_exception_ptr(std::runtime_error("All NTP servers failed.")));
        });
}

// For example -93,784.5 s is 937,845,000,000 ticks below zero: 1 day, then 26 % 24 = 2 hours, 3
// minutes, 4 seconds and a fraction of 5,000,000, which gives "-1.02:03:04.5000000".
std::string FormatConstantDuration(Clock::Ticks duration) {
    const bool negative = duration < Clock::Ticks::zero();
    // Negating the minimum would overflow; it is not a duration any clock gives.
    const std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(duration.count())
                                         : static_cast<std::uint64_t>(duration.count());
    constexpr std::uint64_t kPerSecond = 10'000'000;
    const std::uint64_t fraction = ticks % kPerSecond;
    const std::uint64_t seconds = ticks / kPerSecond;
    const std::uint64_t days = seconds / 86'400;
    std::string text = negative ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) {
        // Padded to seven digits to keep the leading zeros: 1 ms is 10,000 ticks and prints as
        // ".0010000".
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

}  // namespace bluegray
