// The screen tour's own data: how it opens the screens that the program shows only with the
// player's data (a commander, an item, a running timer) or inside another screen (a content view
// in the building details window, a popup over the kingdom map), picked from the fixture world;
// and the states a screen opens into by a player's tap once shown (its tabs, expanded panels,
// pages), which the tour checks as well. A screen without a stop opens by its name. The program
// keeps none of this: it is what a tour needs, not what a player does.
//
// Each domain's stops are in a file of its own here (`<domain>_stops.cpp`), which registers them;
// All() gathers them.
// Main thread only.
//
// Points of attention:
// - One screen has one stop: a second stop for a screen is an OwnershipClash when All() is first
//   read, as two hosts of one screen are in the program.
// - A sub-state that fails today for a fault being mended elsewhere names it in `pending`: the tour
//   then reports it apart and expects it to fail, until the fix lands and the expectation is
//   switched on (the pending text removed); it is never skipped silently.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "city/ui/ui_window_building_details.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration::tour {

struct Stop {
    // Shows the screen as the program does; false: the fixture world holds nothing to show it with.
    std::function<bool()> open;
    // Whether it shows now, its loads and transitions done; none: once it is the current screen.
    std::function<bool()> shown;
};

// A state the shown screen opens into by a player's tap.
struct SubState {
    std::string name;
    // Taps into it; false: the state cannot be reached in the fixture world (a failure).
    std::function<bool()> enter;
    // Whether it shows now; none: after the tour's settle.
    std::function<bool()> ready;
    // Non-empty: the state fails the layout check today for this reason, mended elsewhere.
    std::string pending;
    // When set, the state exists only while it holds (a member's page, say); the tour names the
    // states it passed by for it, and a case that plays the world where it holds checks them.
    std::function<bool()> when;
};

struct ScreenStops {
    std::string screen;
    Stop stop;                     // none (no `open`): the screen opens by its name
    std::vector<SubState> states;  // checked after the screen's own check, each from the screen
};

// Every domain's stops, by screen name.
const std::map<std::string, ScreenStops, std::less<>>& All();
// The states of the main scene itself (the HUD's), entered from it as the tour first checks it.
std::vector<SubState> MainSceneStates();

// A domain's stops join the tour from their own file, by one registration there:
//
//     const StopsRegistration kCityStopsJoin("city", &CityStops);
//
// All() reads every registered list when it is first read (after the program's start).
class StopsRegistration {
  public:
    StopsRegistration(const char* domain, std::vector<ScreenStops> (*stops)());
};

// The main scene's states of the tutorial (its quest guides over the city).
std::vector<SubState> TutorialSceneStates();

// ---- what the stops share ----

// Whether the current screen is `name` (or, with a type, of that type), shown and settled.
bool CurrentIs(const std::string& name);
template <typename T>
bool CurrentIsA() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    return dynamic_cast<const T*>(current) != nullptr && !current->IsTransitioning() &&
           !screens->IsChangePending();
}

// Taps the object at `path` below the current screen's root; false when it is not there or the tap
// did not reach it.
bool TapInCurrent(const std::string& path);

// A stop whose opening is a routine on the main-scene controller (a player's taps over several
// frames), shown once `shown` holds.
Stop RoutineStop(std::function<Routine()> open, std::function<bool()> shown);
// The kingdom view around the player's castle, its tiles given a few frames to be laid out.
Routine ShowTheMapAroundTheCastle();

// The stop of a content view of the building details window: the window on the first building
// whose content view is of that kind, as a tap on its tile opens it; shown once the view shows
// (and `alsoShown` holds).
ScreenStops ContentViewStops(UIWindowBuildingDetails::BuildingContentType type,
                             std::function<bool()> alsoShown = {});

}  // namespace bluegray::integration::tour
