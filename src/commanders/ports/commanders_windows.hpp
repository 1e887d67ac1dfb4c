// The commanders window as the commanders' own screens and the domains above them open it: its
// name, its set-up interface and its opener. The domains below the commanders reach it through
// CommandersPort (core/ports/commanders_port.hpp). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace bluegray {

class Item;
enum class ItemRarity : std::int32_t;  // the items': None is 99

namespace commanders_screens {

inline constexpr const char* Commanders = "Window - Commanders";

}  // namespace commanders_screens

class UIWindowCommandersFullscreenSetup {
  public:
    virtual ~UIWindowCommandersFullscreenSetup() = default;
    virtual void SetSkillPoints() = 0;
    virtual void SetFirstUnlockedCommander(ItemRarity rarity) = 0;
    virtual void SetFirstUnlockedCommander(std::shared_ptr<Item> item) = 0;
};

namespace commanders_windows {

// A frame after the window is shown: the controller's refresh of the commander (when not 0), then
// the skill points, the first unlocked commander of the rarity (unless None) and of the item.
void OpenCommandersWindow(std::uint32_t commanderId, bool setSkillPoints, ItemRarity rarity,
                          std::shared_ptr<Item> item);

}  // namespace commanders_windows
}  // namespace bluegray
