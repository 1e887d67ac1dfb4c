// Stand-in for the hardware figures a device reports about itself (graphics memory and shader
// level, system memory, processor cores and frequency, the graphics device's name) and for the
// platform's not-responding watchdog, whose calls are recorded. A headless client reports the
// host's memory and processors (from the system) and a modest graphics device; tests set fixed
// figures, or a failure of the figures' read. A deployment reads them from the platform and puts
// the native watchdog behind NotRespondingWatchdog; here the watchdog watches the frame loop on
// the engine's own clock. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"

namespace bluegray {

struct DeviceFigures {
    int graphicsMemoryMb = 1024;
    int graphicsShaderLevel = 35;
    std::string graphicsDeviceName = "headless";
    int systemMemoryMb = 2048;
    int processorCount = 4;
    int processorFrequencyMhz = 1400;

    // The figures of this device: those set by SetForTests, else the host's; throws
    // std::runtime_error when a test asked the read to fail.
    static DeviceFigures Read();
    static void SetForTests(std::optional<DeviceFigures> figures, bool fail = false);
};

// The memory figures of the process and the device, in bytes: what the process's allocator holds
// from the system (reserved), what of it is in use (allocated) and the rest (unused reserved);
// the device's total and available memory. The host's on Linux; tests set fixed figures.
struct MemoryFigures {
    std::int64_t reservedBytes = 0;
    std::int64_t allocatedBytes = 0;
    std::int64_t unusedReservedBytes = 0;
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;

    // Throws std::runtime_error when a test asked DeviceFigures' read to fail.
    static MemoryFigures Read();
    static void SetForTests(std::optional<MemoryFigures> figures);
};

// From "create" (or "start") to "stop" the watchdog checks, each frame of the current engine,
// how long the frame before it took on the engine's real-time clock (this frame's unscaled delta);
// one that took longer than LimitSeconds (the phone platform's own not-responding limit for
// input) is reported once, with its number and time, to the log and the crash reporter's log.
// A frame that never ends cannot be reported from inside the loop; the next one reports it.
// "generateANROnMainThreadTEST" (the developer console's test) stands for a held main thread: while
// watching, the next frame is reported as one that did not respond, without holding the thread.
class NotRespondingWatchdog {
  public:
    static constexpr double LimitSeconds = 5.0;

    static NotRespondingWatchdog& Instance();
    // The native class's static methods by name: "create", "stop", "start",
    // "generateANROnMainThreadTEST".
    void Invoke(const std::string& method);
    const std::vector<std::string>& Calls() const { return calls_; }
    bool IsWatching() const { return watching_.IsRunning(); }
    // The frames reported: "frame N took S s" (S with one decimal).
    const std::vector<std::string>& Reports() const { return reports_; }
    // Forgets the calls and the reports and stops watching.
    void Reset();

  private:
    void Watch();
    Routine WatchFrames();

    std::vector<std::string> calls_;
    std::vector<std::string> reports_;
    RoutineHandle watching_;
    bool provoked_ = false;
};

}  // namespace bluegray
