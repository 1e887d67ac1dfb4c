// What the interface and the controller ask of the items subsystem: the catalogue's item for a
// reward line, the two item kinds whose reward amount shows differently (gold, troops), the timer
// that the speed-up screen opens on, whether the VIP shop's inventory is open, the free speed-up
// that the main screen's queues start, the resources window a row of requirements opens, what
// the commanders show of an item (title, icon, owned count, talent icon), and the popup of what a
// commander chest gave. Provided by the items
// subsystem; without it no item is known, nothing is remembered, the VIP shop is never open, a free
// speed-up only runs its completion and no window opens (logged). The items' screen names are
// ui/ports/items_screens.hpp. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.hpp"

namespace bluegray {

// An item of the items subsystem; the interface hands it on without looking inside.
class Item;
class QueueTimer;

class ItemsPort {
  public:
    // What the commanders show of a catalogue item.
    struct CatalogueEntry {
        std::string Title;
        std::string IconSpriteName;
        std::int32_t Owned = 0;                     // the player's count
        std::optional<std::uint32_t> TalentIconID;  // none for an item that is no commander's talent part
        std::int32_t Rarity = 99;                   // the items' rarity: Common 1 to Legendary 4, None 99
        std::uint32_t ConvertItemID = 0;            // the item that converts into this one; 0: none
        std::string TooltipDescription = {};
        std::vector<std::int32_t> HowToObtain =
            {};                            // the item's sources in order (the items' ItemOrigin values)
        bool UniversalTalentPart = false;  // a part that converts into any commander's talent parts
    };

    // A commander equipment piece or supply as the received-items popup lists it.
    struct ReceivedItem {
        std::string Name;
        std::string IconSprite;
        std::string FrameSprite;  // empty: no frame
    };

    virtual ~ItemsPort() = default;

    // A copy of the catalogue item with that string id, holding the player's owned count; none for
    // an unknown or empty id.
    virtual std::shared_ptr<Item> GetItem(const std::string& /*id*/) { return nullptr; }
    // The catalogue item with that numeric id, or none.
    virtual std::shared_ptr<Item> GetItem(std::int32_t /*id*/) { return nullptr; }
    // For a gold item, a new gold item made from it with that quantity (none: the item's own); none
    // for any other item.
    virtual std::shared_ptr<Item> AsGoldItem(const Item& /*item*/,
                                             std::optional<std::uint64_t> /*quantity*/) {
        return nullptr;
    }
    // The category value of the catalogue item with that numeric id (VanityChat 7, VanityAvatar 8,
    // ...); none for an unknown id.
    // The item's integer id; none without the items.
    virtual std::optional<std::int32_t> ItemIntegerId(const Item& /*item*/) const { return std::nullopt; }
    virtual std::optional<std::int32_t> ItemCategory(std::int32_t /*id*/) const { return std::nullopt; }
    // The catalogue item with that numeric id as the commanders show it; none for an unknown id.
    virtual std::optional<CatalogueEntry> DescribeItem(std::int32_t /*id*/) const { return std::nullopt; }
    // The number of troops a troop item holds; none for any other item.
    virtual std::optional<std::int32_t> TroopAmount(const Item& /*item*/) { return std::nullopt; }
    // The timer that the speed-up screen ("SpeedUps") works on when it opens.
    virtual void SetSpeedupTimer(std::shared_ptr<QueueTimer> /*timer*/) {}
    // Marks the speed-up screen's next showing as one for an alliance march (a reinforcement or a
    // rally join), whose speed-ups the server takes for the march it supports.
    virtual void SetSpeedupForReinforcementMarch() {}
    virtual bool IsVipShopInventoryOpen() const { return false; }
    // The localised name of a bonus type; empty for an unknown one.
    virtual std::string BonusName(std::int32_t /*bonusId*/) { return {}; }
    // Finishes the timer within the free allowance behind the loader; `onDone` runs whatever the reply.
    virtual void UseFreeSpeedUp(std::shared_ptr<QueueTimer> /*timer*/, std::function<void()> onDone) {
        if (onDone) onDone();
    }
    // The resources window on the resource, with `quantity` preselected (what a row of requirements
    // misses); nothing opens without the items.
    virtual void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) {
        log::Info("[ui] the resources window ({}, {}) is not installed", resource, quantity);
    }
    // The received-items popup with what an opened commander equipment (or, with `supplies`, supply)
    // chest gave, each with its amount.
    virtual void ShowCommanderItemsReceived(bool supplies,
                                            const std::vector<std::pair<ReceivedItem, std::int32_t>>& items) {
        log::Info("[ui] the received-items popup ({} {}) is not installed", items.size(),
                  supplies ? "supplies" : "equipment pieces");
    }
};

}  // namespace bluegray
