// Steps a real engine against a real server: 20 ms of engine time per step, a short real pause between
// steps so the receive threads get their turn, until a condition holds or the time limit has passed.
//
// The limit counts twice, so that it holds on a loaded machine as on a quiet one: the wait gives up
// only once `timeout` has passed in real time (what the server and the threads take) and the engine
// has stepped through `timeout` of its own time (what tweens, animations and frame-stepped routines
// take). On a loaded machine a step takes longer, so a wait for an animation lasts more real time.
//
// A wait that gives up says so at once, naming its condition (its place and the text of that line
// in the test's source) and how long it waited: a line on the test's output (also for a wait whose
// answer the test does not check), and the message of its answer, which an assertion on it prints.
// A wait that runs long says every minute what it still waits for, so that a test stopped by its
// time limit in a wait shows which one.
//
// A wait asked inside another wait's condition (a helper that waits for a button to be on top, asked
// while waiting for a row) does not step the engine itself: it answers its condition as it stands,
// and the outer wait's own steps bring what it waits for. Stepping there would make each of the
// outer wait's frames last the inner wait's whole limit whenever the inner condition is not yet
// true, and the outer wait would then outlast any time limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <source_location>
#include <string>
#include <thread>
#include <utility>

#include "platform/loop/engine.hpp"

namespace bluegray::integration {

inline constexpr double kPumpStepSeconds = 0.02;

// The answer of a wait: true once its condition held. It converts to bool for the test's own logic,
// and an assertion on it (ASSERT_TRUE(Pump(...))) prints what it waited for when it gave up.
class Waited {
  public:
    Waited() = default;
    explicit Waited(std::string gaveUp) : held_(false), gaveUp_(std::move(gaveUp)) {}
    operator bool() const { return held_; }        // NOLINT: read as the condition it waited for
    operator ::testing::AssertionResult() const {  // NOLINT
        if (held_) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << gaveUp_;
    }
    const std::string& GaveUp() const { return gaveUp_; }

  private:
    bool held_ = true;
    std::string gaveUp_;
};

// The text of the wait in the test's source, from its line on (the lines that follow too while its
// brackets stay open, at most three), trimmed: what it waits for. Empty when the source is not where
// it was built.
inline std::string WaitCondition(const std::source_location& where) {
    std::ifstream source(where.file_name());
    std::string line;
    for (std::uint_least32_t at = 1; at < where.line() && std::getline(source, line);) ++at;
    std::string text;
    int open = 0;
    for (int taken = 0; taken < 3 && std::getline(source, line); ++taken) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (!text.empty()) text += ' ';
        text += line.substr(first);
        for (const char c : line) open += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (open <= 0) break;
    }
    constexpr std::size_t kLongest = 200;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Where a wait stood, what it waited for and how long: "the wait at mail_taps_test.cpp:798
// (found = Pump(shown, std::chrono::seconds(5));) gave up after 750 frames (15.0 s of engine
// time) and 16.2 s: its condition never held".
inline std::string WaitReport(const std::source_location& where, const char* what, int frames,
                              double realSeconds, const char* after = "") {
    const std::string condition = WaitCondition(where);
    char line[640];
    std::snprintf(line, sizeof line,
                  "the wait at %s:%u%s%s%s %s after %d frames (%.1f s of engine time) and %.1f s%s",
                  std::filesystem::path(where.file_name()).filename().c_str(), where.line(),
                  condition.empty() ? "" : " (", condition.c_str(), condition.empty() ? "" : ")", what,
                  frames, frames * kPumpStepSeconds, realSeconds, after);
    return line;
}

inline std::string WaitGaveUp(const std::source_location& where, int frames, double realSeconds) {
    return WaitReport(where, "gave up", frames, realSeconds, ": its condition never held");
}

// How many waits stand open on this thread, the current one among them.
inline int& OpenWaits() {
    thread_local int open = 0;
    return open;
}

template <typename Condition>
Waited PumpUntil(Engine& engine, Condition done, std::chrono::milliseconds timeout,
                 std::source_location where = std::source_location::current()) {
    if (OpenWaits() > 0) {
        if (done()) return {};
        return Waited(WaitReport(where, "did not hold", 0, 0.0, " within another wait's condition"));
    }
    struct Open {
        Open() { ++OpenWaits(); }
        ~Open() { --OpenWaits(); }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
    } open;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + timeout;
    const double engineSeconds = std::chrono::duration<double>(timeout).count();
    constexpr auto kStillWaitingEvery = std::chrono::minutes(1);
    auto nextNote = start + kStillWaitingEvery;
    int frames = 0;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        const double real = std::chrono::duration<double>(now - start).count();
        if (now > deadline && frames * kPumpStepSeconds >= engineSeconds) {
            std::string gaveUp = WaitGaveUp(where, frames, real);
            std::fprintf(stderr, "[wait] %s\n", gaveUp.c_str());
            std::fflush(stderr);
            return Waited(std::move(gaveUp));
        }
        if (now > nextNote) {
            std::fprintf(stderr, "[wait] %s\n", WaitReport(where, "still waits", frames, real).c_str());
            std::fflush(stderr);
            nextNote = now + kStillWaitingEvery;
        }
        engine.Step(kPumpStepSeconds);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return {};
}

// Steps the engine for `duration`, in real time and in its own, whatever happens: for a test that
// lets what is on its way arrive, or shows that nothing does.
inline void PumpFor(Engine& engine, std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    const double engineSeconds = std::chrono::duration<double>(duration).count();
    for (int frames = 0;
         std::chrono::steady_clock::now() <= deadline || frames * kPumpStepSeconds < engineSeconds;
         ++frames) {
        engine.Step(kPumpStepSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace bluegray::integration
