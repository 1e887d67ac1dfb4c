// The graph of the interface manager's guide: UIManager::Guide names a state ("Tavern Guide", ...)
// and this graph, run beside the onboarding holder, enters it; a state it has no entry for leaves
// the guide idle. The tavern guide's state shows the holder's tavern quest guide; the troop guide's
// waits in the barracks for the troop the quest names, points at it with an arrow and blocks the
// taps around it, and goes idle once a tap chooses it; the research guide's finds the research in
// the college's tree; the build guide's finds the building in the build menu and leads on to the
// upgrade guide's, which blocks the taps around the requirements window's start button until it
// is pressed; the map guide's takes the player to the map and follows the march they start. Main
// thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray::tutorial {

// The barracks' troop of a tier and a troop word, under its rows ("Cell 0/Troop 1").
std::string BarracksTroopItem(int tier, std::string_view type);

class InterfaceGuide final : public Component, public fsm::GraphHost {
  public:
    fsm::Graph& HostedGraph() override { return graph_; }
    static constexpr const char* kIdleState = "Idle";

    fsm::Graph& Graph() { return graph_; }
    // Enters the named guide state (the idle state for one the graph does not know).
    void Guide(const std::string& state);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The sprite width of the troop guide's arrow.
    static constexpr float kTroopArrowWidth = 60;

    void Listen();
    // Makes the troop guide's arrow and blockers where they are missing and hides them, into the
    // graph's variables "troopArrow" and "troopBlockerLeft/Right/Bottom/Top".
    void PrepareTroopMarks();

    fsm::Graph graph_;
    Subscription onGuideState_;
};

}  // namespace bluegray::tutorial
