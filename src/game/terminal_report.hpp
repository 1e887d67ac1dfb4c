// What a run of the game writes to the terminal: the login, the configuration, the player data,
// the loaded game's summary (player, kingdom, resources, buildings, timers), the player-record
// pushes as they arrive, and the interface: screens shown (with their texts) and hidden, toasts
// shown (with their texts), widget windows opened, and the loading overlay going up and down. It only
// listens: to the session manager's streams, the controller's life-cycle and shared events, the model and the
// interface.
//
// Main thread only; make it after the root has started and drop it before the root.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class GameRoot;
class MainInterface;
class SceneObject;

class TerminalReport {
  public:
    using Clock = std::chrono::steady_clock;
    using Line = std::function<void(const std::string& line)>;

    // The moment each phase of the first load ended, from construction on.
    struct Timings {
        Clock::time_point start;
        std::optional<Clock::time_point> config, login, init, postInit, loaded, firstPush;
    };

    TerminalReport(GameRoot& root, Line line);
    ~TerminalReport();
    TerminalReport(const TerminalReport&) = delete;
    TerminalReport& operator=(const TerminalReport&) = delete;

    bool Loaded() const { return timings_.loaded.has_value(); }
    // The game loaded, or the trail's scene in its place (an install through the trail's campaign).
    bool Reached() const { return Loaded() || trailLoaded_; }
    const Timings& Time() const { return timings_; }
    // The player-record pushes reported so far.
    std::size_t PushCount() const { return pushCount_; }
    // The player's state as one line per topic (player, kingdom, resources, buildings, timers).
    std::vector<std::string> Summary() const;

  private:
    void Say(const std::string& text) const;
    void OnPush(const std::string& text);
    void WatchInterface(MainInterface& ui);
    // The line of a screen shown, with the texts it shows at the end of the frame it was shown in.
    Routine ReportShown(Weak<SceneObject> screen);
    void SayShown(const SceneObject& screen) const;

    GameRoot& root_;
    Line line_;
    Timings timings_;
    // The start of the load under way: the construction's, then each login again's.
    Clock::time_point loadStart_;
    std::size_t pushCount_ = 0;
    bool readingPlayerData_ = false;
    bool trailLoaded_ = false;
    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> interface_;  // of the interface built last
    std::vector<RoutineHandle> shownReports_;
    // The screen announced last, until a screen hides: the manager announces a screen again when it
    // comes back on top without another in between, which the terminal does not repeat.
    Weak<SceneObject> lastShown_;
};

}  // namespace bluegray
