// The item kinds that act on the player's place and reach on the kingdom map: teleports, fort
// summons, bookmark slots, the arena ticket and commander stamina. Each is built by the factory
// from its catalogue entry, or around an existing definition for a copy. Main thread only.
#pragma once

#include <memory>

#include "items/model/item.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

// "teleport": moves the city. A beginner teleport is temporary while the game configures a start
// time for beginner teleports.
class ItemTeleport final : public ItemKindOf<ItemTeleport, BaseItemTeleport> {
  public:
    using Type = ItemTeleportType;
    explicit ItemTeleport(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemTeleport(const JsonNode& itemObject);
    // The later of the account's creation and the configured start of beginner teleports, plus
    // Available seconds.
    Clock::TimePoint ExpireAt() const;
    // Always without a configured start; else while ExpireAt is not before the server-corrected now.
    bool IsAvailable() const;
    Type TeleportType() const;
};

// "fortMap": places a fort of the item's type and level on the map.
class ItemSummonMapFort final : public ItemKindOf<ItemSummonMapFort, BaseItemSummonMapFort> {
  public:
    explicit ItemSummonMapFort(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemSummonMapFort(const JsonNode& itemObject);
};

// "bookmarkSlots": adds map bookmark slots (Quantity).
class ItemBookmark final : public ItemKindOf<ItemBookmark> {
  public:
    explicit ItemBookmark(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookmark(const JsonNode& itemObject);
};

// "arenaTicket".
class ItemArenaTicket final : public ItemKindOf<ItemArenaTicket> {
  public:
    explicit ItemArenaTicket(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemArenaTicket(const JsonNode& itemObject);
};

// "heroStamina": commander stamina points (Quantity).
class ItemStamina final : public ItemKindOf<ItemStamina> {
  public:
    explicit ItemStamina(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemStamina(const JsonNode& itemObject);
};

}  // namespace bluegray
