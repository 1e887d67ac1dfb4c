// bluegray: the game client, headless unless asked for a window. Logs in to the configured server
// with this device's identity, takes in the configuration and the player's data, reports in the
// terminal what happened and keeps the frame loop running until interrupted, for --run-seconds,
// until the game is left (the back key's quit question) or its window (--window) is closed.
// Commands on standard input, one a line, are the player's touch (see --help); with --dump-ui the
// scene and widget tree is printed when the run ends, --screenshot keeps the last frame as a PNG and
// --check-layout checks what the last frame shows (a line per failure).
// Exit status 0 after a clean stop; otherwise 1 (or 2 for a bad command line) with a one-line reason.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include <sys/stat.h>

#include <fmt/format.h>

#include "command_input.hpp"
#include "foundation/engine/port_catalog.hpp"
#include "game/game_root.hpp"
#include "game/terminal_commands.hpp"
#include "game/terminal_report.hpp"
#include "options.hpp"
#include "platform/crypto/random.hpp"
#include "platform/display/display_window.hpp"
#include "platform/display/offscreen_renderer.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/memory/heap_shares.hpp"
#include "platform/memory/resident_memory.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "tutorial/intro/intro_scene.hpp"
#include "ui/core/layout_check.hpp"

namespace {

using namespace bluegray;
namespace fs = std::filesystem;

std::atomic<int> g_signal{0};

void OnSignal(int signal) {
    g_signal.store(signal);
}

void Print(const std::string& line) {
    std::cout << line << '\n';
    std::cout.flush();
}

// The run's memory: the resident figures, then each owner's heap by kind, one line each, in bytes.
void PrintMemory() {
    const ResidentMemory memory = ResidentMemory::Now();
    Print(fmt::format(
        "[memory] peak_bytes={:.0f} resident_bytes={:.0f} anonymous_bytes={:.0f} file_bytes={:.0f} "
        "live_heap_bytes={:.0f}",
        memory.peak, memory.resident, memory.anonymous, memory.files, HeapShares::LiveHeapBytes()));
    for (const HeapShares::Share& share : HeapShares::Shares())
        Print(
            fmt::format("[memory] share {} {} {:.0f} {}", share.owner, share.kind, share.bytes, share.count));
}

void PrintPorts() {
    for (const std::string& line : PortCatalog::Lines()) Print("[port] " + line);
}

// The key of the secure preferences: 32 random bytes made on first start, readable by the owner
// only, kept in the data folder (never built into the program).
crypto::Bytes DeviceKey(const fs::path& folder) {
    const fs::path file = folder / "device.key";
    if (std::ifstream in{file, std::ios::binary}) {
        crypto::Bytes key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (key.size() == 32) return key;
        log::Warn("{} is not a key; a new one is made (stored secure values are lost)", file.string());
    }
    crypto::Bytes key = crypto::RandomBytes(32);
    const fs::path temp = folder / "device.key.tmp";
    {
        const mode_t old = ::umask(077);
        std::ofstream out{temp, std::ios::binary | std::ios::trunc};
        ::umask(old);
        out.write(reinterpret_cast<const char*>(key.data()), static_cast<std::streamsize>(key.size()));
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(temp, file);
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "bluegray: " << parsed.error << '\n';
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    log::SetLevel(options.logLevel);

    try {
        if (!options.dataDir.empty()) SetDataFolder(options.dataDir);
        fs::create_directories(DataFolder());
        SecurePreferences::Configure(DeviceKey(DataFolder()));
    } catch (const std::exception& e) {
        std::cerr << "bluegray: cannot use the data folder " << DataFolder().string() << ": " << e.what()
                  << '\n';
        return 1;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // This program runs on a desktop computer: a PC-class device to the game services (60 frames a
    // second, the back key ends the game, the login names the platform as such).
    if (auto* games = dynamic_cast<LocalPlayGamesService*>(&PlayGamesService::Instance())) games->pc = true;

    std::unique_ptr<display::DisplayWindow> window;
    if (options.window) {
        std::string error;
        window = display::DisplayWindow::Open({}, error);
        if (!window) {
            std::cerr << "bluegray: --window: " << error << '\n';
            return 1;
        }
    }

    int status = 0;
    std::string reason;
    {
        Engine engine;
        DeviceInfo::Instance().SetDebugBuild(options.debug);
        GameRootOptions rootOptions;
        rootOptions.host = options.host;
        rootOptions.gatePort = options.port;
        rootOptions.caFile = options.caFile;
        if (options.intro) rootOptions.firstScene = tutorial::intro::kIntroSceneName;
        // The domains' shares are counted from their modules' install on.
        HeapShares::Enable(options.memoryReport);
        std::unique_ptr<GameRoot> made;
        try {
            made = std::make_unique<GameRoot>(engine, std::move(rootOptions));
        } catch (const std::exception& e) {
            // Two domains claim one thing: the game would not be what its modules say.
            std::cerr << "bluegray: cannot start: " << e.what() << '\n';
            return 1;
        }
        GameRoot& root = *made;
        if (options.ports && !options.runSeconds) {
            // The domain modules are installed: what they answer is listed without a server.
            Print(
                "[ports] listed before the start scene: the ports that the scenes' objects answer "
                "(the controller, the interface) show as neutral here; with --run-seconds they are "
                "listed as the run ends");
            PrintPorts();
            engine.Quit();
            return 0;
        }
        Print("[start] bluegray, data folder " + DataFolder().string());
        root.Start();
        TerminalReport report(root, Print);
        auto commands = std::make_shared<TerminalCommands>(root, Print);
        app::CommandInput input(engine.MainThreadShared(),
                                [weak = std::weak_ptr<TerminalCommands>(commands)](const std::string& line) {
                                    if (auto live = weak.lock()) live->Run(line);
                                });

        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        auto last = started;
        auto next = started;
        while (g_signal.load() == 0 && !engine.IsQuitRequested()) {
            if (window && !window->PumpEvents()) break;  // closed by the player
            const auto now = Clock::now();
            engine.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            if (window) window->Present();
            if (options.runSeconds &&
                std::chrono::duration<double>(now - started).count() >= *options.runSeconds)
                break;
            // The frame rate the game asked for (60 on a desktop, see the Google Play Games manager).
            next += std::chrono::microseconds(1'000'000 / engine.TargetFrameRate());
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
        const double ran = std::chrono::duration<double>(Clock::now() - started).count();
        const int signal = g_signal.load();
        Print(signal != 0 ? "[stop] " + std::string(signal == SIGINT ? "interrupted" : "terminated") +
                                " after " + std::to_string(static_cast<int>(ran)) + " s, " +
                                std::to_string(engine.FrameCount()) + " frames"
                          : "[stop] after " + std::to_string(static_cast<int>(ran + 0.5)) + " s, " +
                                std::to_string(engine.FrameCount()) + " frames, " +
                                std::to_string(report.PushCount()) + " pushes");
        if (options.ports) PrintPorts();
        if (options.memoryReport) PrintMemory();
        std::vector<LayoutProblem> problems;
        if (options.checkLayout || options.dumpUi) problems = LayoutCheck::Run();
        if (options.dumpUi) {
            for (const std::string& line : TreeDump::Lines(LayoutCheck::Marks(problems)))
                Print("[ui] " + line);
        }
        if (options.checkLayout) {
            for (const LayoutProblem& problem : problems) Print("[layout] " + problem.Line());
            Print(problems.empty() ? std::string("[layout] no problems")
                                   : "[layout] " + std::to_string(problems.size()) + " problems");
        }
        if (!options.screenshot.empty()) {
            std::string error;
            if (display::SaveScreenshot(options.screenshot, error)) {
                Print("[screenshot] " + options.screenshot);
            } else {
                status = 1;
                reason = "--screenshot: " + error;
            }
        }
        if (options.checkLayout && !problems.empty() && status == 0) {
            status = 1;
            reason = "the layout check found " + std::to_string(problems.size()) + " problems";
        }
        if (!report.Reached()) {
            status = 1;
            reason = "the game did not finish loading from " + options.host + ":" +
                     std::to_string(options.port) +
                     (report.Time().login ? "" : " (no login reply; is the server running?)");
        }
        engine.Quit();
    }
    try {
        Settings::Instance().Save();
    } catch (const std::exception& e) {
        log::Error("settings not saved: {}", e.what());
    }
    if (status != 0) std::cerr << "bluegray: " << reason << '\n';
    return status;
}
