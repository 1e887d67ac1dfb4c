// The city tutorial's step graph (our JSON, run by fsm::Graph on the GameTutorial facade) and the
// graph actions it uses beyond the runtime's own: "ListenClick" {"target": "$object", "event"}
// sends the event when the player taps the target's button (the listener goes when the state is
// left). The graph greets the player with the variant's first message, reveals the HUD part by
// part with the adviser's next instructions and closing messages, each advanced by a tap on the
// speech bubble where the hand points, reports each mini step's start and stop, and finishes the
// tutorial. Main thread only.
#pragma once

#include <string_view>

#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray::tutorial {

struct CityTutorialGraph {
    static std::string_view Json();
    static void RegisterActions(fsm::Graph& graph);
};

}  // namespace bluegray::tutorial
