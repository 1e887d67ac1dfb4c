// The reinforce-status popup ("Modal - Reinforce Status"), opened from an ally's castle popup: whether
// the target city can take the player's reinforcements and how full its embassy is, with "reinforce"
// (on to the select-troops window) and "cancel".
//
// Points of attention:
// - Each showing checks afresh: a target the player already reinforces, or towards which a
//   reinforcement march of the player is under way, reads `Reinforced` without asking the server.
// - Otherwise the target's embassy is asked for; only a 200 reply with an embassy makes the
//   reinforce button clickable. A refused request leaves it disabled without a message.
// - A reply that arrives after the popup was hidden (or shown again for another target) is dropped.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "model/state/reinforcement_records.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class PlayerMarchCacheResource;
class SceneObject;
class Slider;
class Text;

namespace reinforce_status {

// The player already has troops stationed at the target, or a reinforcement march going there.
bool IsAlreadyReinforced(GridVector target, const ReinforcementsManager::List& sent,
                         const std::vector<std::shared_ptr<PlayerMarchCacheResource>>& marches);

// Shows the popup aimed at the target's grid position.
void Open(GridVector target);

}  // namespace reinforce_status

class UIModalReinforceStatus : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Reinforce Status";

    enum class TargetState { Ready = 0, NoEmbassy = 1, Reinforced = 2 };

    Weak<SceneObject> _sliderGroup;
    Weak<Slider> _slider;
    Weak<Text> _progress;
    Weak<Text> _errorText;
    Weak<Button> _reinforce;
    Weak<Button> _cancel;

    void Set(GridVector target) { _target = target; }
    GridVector Target() const { return _target; }
    TargetState State() const { return _state; }
    std::uint32_t Capacity() const { return _capacity; }
    void SetState(TargetState state);
    void OnReinforce();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine CheckTargetEmbassy();

    GridVector _target;
    std::uint32_t _capacity = 0;
    TargetState _state = TargetState::Ready;
    // Raised on every showing and hiding, so that a late reply knows it is stale.
    std::uint64_t _generation = 0;
};

}  // namespace bluegray
