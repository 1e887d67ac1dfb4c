// The city tutorial's step graph (our JSON, run by fsm::Graph on the GameTutorial facade) and the
// graph actions it uses beyond the runtime's own: "ListenClick" {"target": "$object", "event"}
// sends the event when the player taps the target's button (the listener goes when the state is
// left); "IntSwitch" {"value", "events"} sends the event the value numbers; "WaitUntil"
// {"operation", "args", "event"} sends the event once the operation answers true. The graph greets
// the player, then leads through the steps not done yet (a player who stopped mid-tutorial comes
// back to the first step whose key is not written): the farm and the barracks built on the free
// tile the city lifts above the overlay, through the build menu and the construction's start;
// the monster on the map; the closing messages. Each mini step's start and stop is reported, and
// the tutorial finishes. Main thread only.
#pragma once

#include <string_view>

#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray::tutorial {

struct CityTutorialGraph {
    static std::string_view Json();
    static void RegisterActions(fsm::Graph& graph);
};

}  // namespace bluegray::tutorial
