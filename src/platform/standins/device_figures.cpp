/*
 * Supplies the host's figures and watches the frame loop for frames that last too long. Both Read
 * methods follow one path: a requested failure throws first, then figures fixed by a test are
 * returned, and only then is the system asked, with defaults kept wherever it gives no answer. The
 * watchdog is driven by method name through Invoke, which starts or stops a routine on the current
 * engine; that routine adds to the reports that Reset clears.
 */
#include "platform/standins/device_figures.hpp"

#include <malloc.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

std::optional<DeviceFigures> g_testFigures;
std::optional<MemoryFigures> g_testMemory;
// Shared by both Read methods but set only through DeviceFigures::SetForTests.
bool g_fail = false;

}  // namespace

DeviceFigures DeviceFigures::Read() {
    if (g_fail) throw std::runtime_error("the device's figures cannot be read");
    if (g_testFigures) return *g_testFigures;
    DeviceFigures figures;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell, and the default then stays. The product is
    // widened before multiplying so it cannot overflow a 32-bit long: 2097152 pages of 4096 bytes
    // give 8192 MB.
    if (pages > 0 && pageSize > 0)
        figures.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    // hardware_concurrency may return 0 for "not known", which keeps the default count.
    if (const unsigned cores = std::thread::hardware_concurrency(); cores > 0)
        figures.processorCount = static_cast<int>(cores);
    return figures;
}

void DeviceFigures::SetForTests(std::optional<DeviceFigures> figures, bool fail) {
    // Each call replaces both settings, so an empty optional with the default flag goes back to
    // the host's figures.
    g_testFigures = std::move(figures);
    g_fail = fail;
}

MemoryFigures MemoryFigures::Read() {
    if (g_fail) throw std::runtime_error("the device's figures cannot be read");
    if (g_testMemory) return *g_testMemory;
    MemoryFigures figures;
    const struct mallinfo2 heap = mallinfo2();
    // Memory mapped directly for large blocks (hblkhd) is not part of arena, so it is added to
    // both sums. With an arena of 10 MB, 7 in use and 3 free, and 4 MB mapped, 14 are reserved, 11
    // allocated and 3 unused.
    figures.reservedBytes = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
    figures.allocatedBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    figures.unusedReservedBytes = static_cast<std::int64_t>(heap.fordblks);
    struct sysinfo system {};
    if (sysinfo(&system) == 0) {
        // sysinfo counts in units of mem_unit bytes, so the counts are scaled; if the call fails,
        // both device figures stay 0.
        figures.totalBytes = static_cast<std::int64_t>(system.totalram) * system.mem_unit;
        figures.availableBytes =
            static_cast<std::int64_t>(system.freeram + system.bufferram) * system.mem_unit;
    }
    return figures;
}

void MemoryFigures::SetForTests(std::optional<MemoryFigures> figures) {
    g_testMemory = std::move(figures);
}

NotRespondingWatchdog& NotRespondingWatchdog::Instance() {
    static NotRespondingWatchdog instance;
    return instance;
}

void NotRespondingWatchdog::Invoke(const std::string& method) {
    log::Debug("[watchdog] {}", method);
    calls_.push_back(method);
    if (method == "create" || method == "start") {
        Watch();
    } else if (method == "stop") {
        watching_.Stop();
    } else if (method == "generateANROnMainThreadTEST") {
        // A request made while nothing watches is dropped here and does not wait for a later
        // start.
        provoked_ = IsWatching();
    }
}

void NotRespondingWatchdog::Reset() {
    provoked_ = false;
    calls_.clear();
    reports_.clear();
    watching_.Stop();
}

void NotRespondingWatchdog::Watch() {
    // A second start watches on: the engine of the newest start is the one that runs.
    watching_.Stop();
    // Without a current engine nothing watches, and a further "create" or "start" is needed once
    // there is one.
    if (Engine* engine = Engine::TryCurrent()) watching_ = engine->StartRoutine(WatchFrames(), {});
}

Routine NotRespondingWatchdog::WatchFrames() {
    for (;;) {
        co_await NextFrame{};
        const Engine& engine = Engine::Current();
        const double took = engine.UnscaledDeltaTime();
        // Read and cleared in one step before the check, so one request marks one frame only.
        const bool provoked = std::exchange(provoked_, false);
        // A frame of exactly 5.0 s still passes.
        if (took <= LimitSeconds && !provoked) continue;
        const std::string report = provoked
                                       ? fmt::format("frame {} was held by the test", engine.FrameCount() - 1)
                                       : fmt::format("frame {} took {:.1f} s", engine.FrameCount() - 1, took);
        reports_.push_back(report);
        log::Warn("[watchdog] the main thread did not respond: {}", report);
        CrashReporter::Instance().Log("Not responding: " + report);
    }
}

}  // namespace bluegray
