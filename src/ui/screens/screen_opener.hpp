// Opening a screen by name and setting it up, for the windows headers of the domains
// (`<domain>/ui/<domain>_windows.hpp`, and `ui/ports/<domain>_windows.hpp` for the domains still to
// come): each opener starts one task that loads and shows the screen through the screen manager and
// then applies one set-up step through the screen's set-up interface, an interface the domain
// declares beside its opener and its screen implements (`class UIWindowResources : public BaseScreen,
// public UIWindowResourcesSetup`).
//
// Points of attention:
// - The caller never sees the task: when the screen is registered already it has run to its end
//   when the opener returns (except where it waits a frame); a failure ends it and goes to the
//   report of tasks that failed unobserved, and no set-up runs.
// - A screen without the interface (a placeholder) is shown and the set-up it would have had is
//   logged with its name (StepText).
// - Without a screen manager (before the main scene, or after it) nothing opens; that is logged.
// - Set-up runs right after the show was requested, before the screen manager's next tick
//   activates the screen: an implementation must work on a screen object that may still be inactive.
// - Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>
#include <utility>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray::screen_opener {

// ---- the log line of a set-up that found no screen to take it ----

inline std::string Describe(const std::string& text) {
    return "\"" + text + "\"";
}
inline std::string Describe(const char* text) {
    return Describe(std::string(text));
}
inline std::string Describe(bool value) {
    return value ? "true" : "false";
}
template <typename T>
requires std::is_arithmetic_v<T> std::string Describe(T value) {
    return std::to_string(value);
}
template <typename E>
requires std::is_enum_v<E> std::string Describe(E value) {
    return std::to_string(static_cast<std::int64_t>(value));
}
inline std::string Describe(const GridVector& at) {
    return fmt::format("({}, {})", at.x, at.y);
}
template <typename T>
std::string Describe(const std::shared_ptr<T>& record) {
    return record ? "<record>" : "<none>";
}
template <typename T>
std::string Describe(const std::vector<T>& list) {
    return fmt::format("<{} items>", list.size());
}
template <typename F>
std::string Describe(const std::function<F>& action) {
    return action ? "<action>" : "<none>";
}

// "Operation(argument, ...)", as the log line of a set-up names it.
template <typename... Args>
std::string StepText(std::string_view operation, const Args&... args) {
    std::string text(operation);
    text += "(";
    bool first = true;
    ((text += (first ? "" : ", ") + Describe(args), first = false), ...);
    return text + ")";
}

// ---- the steps of an opener's task ----

// Keeps an opener's task until it ends, then lets it go: a failure nobody awaited is reported.
void Start(Task<> task);

// The loaded and shown screen, or none (logged) without a screen manager.
Task<BaseScreen*> LoadAndShow(std::string name, bool hideCurrent);

// Applies one set-up step to the screen's set-up of type S; a screen without it (a placeholder)
// gets the step logged instead.
template <typename S, typename F>
void SetUp(BaseScreen* screen, const std::string& name, const std::string& step, F&& apply) {
    S* setup = screen != nullptr ? screen->Object().GetComponent<S>() : nullptr;
    if (setup == nullptr) {
        log::Info("[ui] \"{}\" has no set-up of its own yet; not applied: {}", name, step);
        return;
    }
    apply(*setup);
}

// After a frame wait: the screen, unless it was destroyed meanwhile (logged).
BaseScreen* StillThere(const Weak<BaseScreen>& screen, const std::string& name);

// Load and show, then one set-up step.
template <typename S, typename F>
Task<> LoadAndSetUp(std::string name, bool hideCurrent, std::string step, F apply) {
    BaseScreen* screen = co_await LoadAndShow(name, hideCurrent);
    SetUp<S>(screen, name, step, apply);
}

Task<> LoadOnly(std::string name, bool hideCurrent);

// The two openers most screens need: show the screen, or show it and set it up with one step.
inline void Open(std::string name, bool hideCurrent) {
    Start(LoadOnly(std::move(name), hideCurrent));
}
template <typename S, typename F>
void Open(std::string name, bool hideCurrent, std::string step, F apply) {
    Start(LoadAndSetUp<S>(std::move(name), hideCurrent, std::move(step), std::move(apply)));
}

}  // namespace bluegray::screen_opener
