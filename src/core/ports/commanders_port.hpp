// What the account operations ask of the commanders: to forget the current player's commander
// preset choices ("{player}_{commander}_PresetIndex", commander 0: all of them); what the event
// pass modal asks: the large picture of the first commander one of whose talents is unlocked by
// an item; what the HUD's menu and the items' windows ask: the commanders window; and what the
// store asks after a purchase: the equipment upgrade modal read again; and what an event row asks:
// the prize cell of the commander it awards. Provided by
// the commanders subsystem; without it there are no presets to forget, no item is a commander's
// talent part and the window does not open. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bluegray {

class Item;
class SceneObject;
enum class ItemRarity : std::int32_t;  // the items': None is 99

class CommandersPort {
  public:
    virtual ~CommandersPort() = default;
    virtual void DeleteCommanderPresetPrefs(std::uint64_t /*commanderId*/) {}
    // The large picture's address of the first commander with a talent whose part is that item;
    // none when no commander's talent part is that item.
    virtual std::optional<std::string> TalentPartCommanderImage(std::uint32_t /*itemId*/) const {
        return std::nullopt;
    }
    // The commanders window on the first unlocked commander of the rarity (unless None) and of the
    // item (unless none), as commanders_windows::OpenCommandersWindow opens it.
    virtual void OpenCommandersWindow(ItemRarity /*rarity*/, std::shared_ptr<Item> /*item*/) {}
    // After a store purchase went through: the equipment upgrade modal, when it shows, reads its
    // item and the player's stock again.
    virtual void RefreshEquipmentUpgradeAfterPurchase() {}
    // What an event row asks: the prize cell of the commander the event awards under `holder` (the
    // avatar, whose tap names the commander); none for a commander the player does not have.
    virtual SceneObject* BuildEventCommanderPrize(SceneObject& /*holder*/, std::uint32_t /*commanderId*/) {
        return nullptr;
    }
};

}  // namespace bluegray
