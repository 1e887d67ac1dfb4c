// The warehouse page of "Window - Alliance": the alliance's shared storage of the five resources
// against their capacities and the points it holds, with an information button whose tooltip
// tells what share of a donation the storage receives. It reads the storage each time it becomes
// active (it does not follow storage pushes while open). Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

// The stored amounts read from the alliance storage's keys: "1" to "5" the resource types, any
// key that is not a whole number the points (the last such key wins); other numbers are ignored.
struct AllianceWarehouseAmounts {
    std::uint32_t Stone = 0, Wood = 0, Iron = 0, Food = 0, Silver = 0, Points = 0;
};
AllianceWarehouseAmounts ReadAllianceWarehouse();

class UIModalAllianceWarehouse final : public Component {
  public:
    Weak<Button> _button;
    Weak<Text> _allianceLoyaltyPointsLabel, _allianceFoodLabel, _allianceIronLabel, _allianceSilverLabel,
        _allianceStoneLabel, _allianceWoodLabel;
    Weak<Button> _closeButton;
    // Runs when the page closes (its window shows its menu again).
    std::function<void()> onClosed;

    void SetData();
    void ShowTooltip(bool showTooltip);

    static UIModalAllianceWarehouse* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray
