// The wonder's reinforcements ("Wonder Reinforcements", UIWindowWonderReinforcements): the troops
// stationed at the tapped wonder (or, without a tapped tile, the kingdom's main wonder) and those
// on their way, through the reinforcement status view, with the wonder's capacity and defender
// (UIWonderReinforcementsStatus).
//
// Points of attention:
// - The wonder's embassy is asked for each time the screen shows; a refused request keeps what
//   the screen showed, and the list then follows the reinforcement events only.
// - Without a wonder object on the tile the wonder's type is that of the wonder tile at exactly
//   that position, or 0 where none stands.
// - The defender's commander shows only when the player's commander table holds it.
// Main thread only.
#pragma once

#include <cstdint>

#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class UIReinforcementsStatusHelper;
struct Reinforcements;

class UIWonderReinforcementsStatus : public Component {
  public:
    Weak<Text> _capacity;
    Weak<Text> _defenderName;
    Weak<Text> _commanderName;
    // Where the defender's commander avatar goes (rebuilt on each load).
    Weak<SceneObject> _commanderHolder;
    Weak<SceneObject> _expanded;
    Weak<Button> _toggle;
    bool _isExpanded = false;
    bool _hasDefender = false;

    static constexpr float kCommanderSize = 80;

    void LoadData();
    void SetReinforceCapacity(std::int64_t value);
    void OnToggle();
    void SetExpandedStatus();

  private:
    // The defender's commander: its name and its avatar at the reinforcement's level and side.
    void ShowDefenderCommander(const Reinforcements& defender, std::int32_t side);
};

class UIWindowWonderReinforcements : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Wonder Reinforcements";

    Weak<UIReinforcementsStatusHelper> _reinforcementsStatusHelper;
    Weak<UIWonderReinforcementsStatus> _wonderStatusPanel;
    Weak<Text> _title;
    GridVector _wonderCoords;
    bool _hasWonderObject = false;
    std::int32_t _wonderType = 0;
    reinforcements_view::WonderStatus _wonderStatus = reinforcements_view::WonderStatus::Protected;

    void LoadView();
    void RemoveListedReinforcements();
    std::uint64_t WonderId() const;
    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Routine FetchWonder(std::uint64_t generation);
    void ListWonder();

    Subscription _updates;
    std::uint64_t _generation = 0;
};

}  // namespace bluegray
