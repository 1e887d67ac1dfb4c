// Two troop widgets of the older interface kit: a troop button (amount, name, icon, the locked
// look) and a troop's name and amount. The button holds no behaviour of its own; the container
// writes the amount with group separators. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {
class WidgetLabel;
class WidgetSprite;
}  // namespace bluegray

namespace bluegray::military {

class UITroopButton final : public Component {
  public:
    Weak<WidgetLabel> troopAmount;
    Weak<WidgetLabel> troopName;
    Weak<WidgetSprite> troopIcon;
    Weak<WidgetSprite> lockedBackgroundSprite;
    Weak<WidgetSprite> lockedSprite;
    bool isLocked = false;
};

class UITroopDetailContainer final : public Component {
  public:
    Weak<WidgetLabel> troopName;
    Weak<WidgetLabel> troopAmount;

    // The name as it stands; the amount with group separators (1,234,567).
    void Set(const std::string& name, std::int64_t amount);
};

}  // namespace bluegray::military
