// The commanders' screens as the domains below them open them, until the commanders subsystem
// exists: the commanders window's name, its set-up interface and its opener. Without the commanders
// the name gets a placeholder screen, which the opener shows with its set-up logged. Main thread
// only.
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
