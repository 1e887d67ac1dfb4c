// A quest guide: a small overlay with a graph of its own that leads the player to a place in the
// city (a speed-up on a running timer, a visit to the tavern), and the close control that ends it.
// The holder (UIOnboardingHolder) chooses and shows a guide; what the guide shows is its graph's.
// Main thread only.
//
// Points of attention:
// - `Set` shows the guide (activates its object); enabling sets GameManager::isGuideActive, and
//   only CloseGuide clears it: a guide hidden with its parent leaves the flag set.
// - Every enable starts the graph again from its start state, so a guide closed and shown again
//   begins afresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray {
class Button;
}

namespace bluegray::tutorial {

class UIQuestGuide final : public Component, public fsm::GraphHost {
  public:
    enum class GuideType { None = 0, SpeedUp = 1, Tavern = 2 };

    fsm::Graph fsm;
    Weak<SceneObject> targetTile;
    std::int32_t buildingId = 0;
    std::string buildingName;
    std::int32_t troopTier = 0;
    // Infantry 1, ranged 2, cavalry 3, siege 4.
    std::int32_t troopType = 0;
    std::int32_t researchID = 0;
    GuideType guideType = GuideType::None;
    fsm::Graph& HostedGraph() override { return fsm; }

    // A building guide: a building id above 0 is kept with its type's name (else both stay).
    void Set(SceneObject* tile, std::int32_t buildingId);
    // A troop guide: the tier, and the type of one of the four troop words (any other text keeps it).
    void Set(SceneObject* tile, std::string_view type, std::int32_t tier);
    // A research guide.
    void SetResearch(SceneObject* tile, std::int32_t researchId);
    void HideQuestArrow() {}
    // Ends the guide: its flag cleared, its object hidden, its graph to start afresh.
    void CloseGuide();

    // The troop type of a troop word, 0 for any other text.
    static std::int32_t TroopTypeOf(std::string_view word);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// On a guide's close control: a tap on it closes the holder's current guide (when there is one).
class CloseGuide final : public Component {
  public:
    void Bind(Button& control);
    void Close();
};

}  // namespace bluegray::tutorial
