// The item kinds that act on the player's place and reach on the kingdom map: teleports, fort
// summons, bookmark slots, the arena ticket and commander stamina, with their texts, icons and
// effects after a use. Each is built by the factory from its catalogue entry, or around an existing
// definition for a copy. Only random teleports, fort summons and stamina have the inventory's use
// button: the other teleports move the city from the map, bookmark slots come from the alliance
// store, and the arena ticket has no use of its own. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/items/item.hpp"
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
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return TeleportType() == Type::Random; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // A random teleport: every older window closes, the map re-centres on the city the next time it
    // shows, and the kingdom view opens. The server has picked the new place.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "fortMap": places a fort of the item's type and level on the map.
class ItemSummonMapFort final : public ItemKindOf<ItemSummonMapFort, BaseItemSummonMapFort> {
  public:
    explicit ItemSummonMapFort(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemSummonMapFort(const JsonNode& itemObject);
    std::int32_t FortType() const;
    std::uint32_t FortLevel() const;
    // "FortMapHalloween" (type 3), "FortMapGeneric" (type 20), else the empty text.
    std::string GetLocalizationKeyBaseName() const;
    bool CanUseMultiple() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Centres the map on the reply's "fortLocation" {"x", "y", "k": a real kingdom}; a missing value
    // counts as 0.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "bookmarkSlots": adds map bookmark slots (Quantity).
class ItemBookmark final : public ItemKindOf<ItemBookmark> {
  public:
    explicit ItemBookmark(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemBookmark(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "bookmarkItem"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // One item's slots join the player's bookmark capacity at once, with a toast.
    void AfterUseItem(const std::shared_ptr<Item>& item, std::uint32_t amount,
                      const Response& response) override;
};

// "arenaTicket".
class ItemArenaTicket final : public ItemKindOf<ItemArenaTicket> {
  public:
    explicit ItemArenaTicket(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemArenaTicket(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "arena_pass"; }
    // Named by the term beside its description's: a ticket with no title could not be told apart
    // in the inventory and the item information.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "heroStamina": commander stamina points (Quantity).
class ItemStamina final : public ItemKindOf<ItemStamina> {
  public:
    explicit ItemStamina(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemStamina(const JsonNode& itemObject);
    std::string GetIconSpriteName() const override { return "stamina"; }
    // The server category and "ItemTitle" / "ItemDescription", the points in grouped digits in
    // place of "{POINTS}". The new stamina itself comes by its push.
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    std::string GetStoreTypeDisplay() const override;
};

}  // namespace bluegray
