// What the item windows ask of the store, the VIP, the alliance, the city, the map, the events and
// the outside services: buying a VIP-shop offer and an alliance-store item, the VIP points and level table
// behind the VIP progress, the VIP activation, the alliance window for a player without one, the
// tavern's chest opening, the store's packs on offer (a promotion pack's name and where the store
// shows it), the price of finishing a timer at once, the rewarded speed-up video, and for the
// boosters window the event-wide buffs and the alliance expertises. Provided by
// those subsystems; without them nothing is bought or opened (each request is logged), VIP is
// never active, the points are 0, no pack is on offer, finishing at once has no known price, the
// video is only logged, there are no event-wide buffs and an expertise shows its catalogue name. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/log/log.hpp"

namespace bluegray {

class Item;
class QueueTimer;

// An alliance expertise row of the boosters window, as the alliance research shows it.
struct ItemExpertiseRow {
    std::string Title;
    std::string Description;
    std::string IconAtlas;
    std::string IconSprite;
    bool Active = false;
    std::int32_t SecondsLeft = 0;
};

// A store pack as the item windows show it.
struct ItemStorePack {
    std::string PackName;
    std::int32_t StoreSection = 0;
    std::string ProductBackEndId;
};

class ItemWindowsPort {
  public:
    virtual ~ItemWindowsPort() = default;
    virtual void PurchaseVipShopItem(std::int32_t itemId, std::uint32_t price, std::uint32_t position,
                                     std::int32_t amount, const std::string& listKey) {
        log::Info(
            "[items] the VIP shop is not installed: offer {} of item {} x {} ({} each, list {}) not bought",
            position, itemId, amount, price, listKey);
    }
    virtual void UseItemAllianceStore(const std::shared_ptr<Item>& /*item*/, std::int32_t amount) {
        log::Info("[items] the alliance store is not installed: {} items not bought", amount);
    }
    virtual bool IsVipActive() const { return false; }
    virtual std::int64_t VipPoints() const { return 0; }
    // The points that reach `level`; 0 when the table has no such level.
    virtual std::int64_t VipPointsNeeded(std::int32_t /*level*/) const { return 0; }
    virtual void OpenActivateVip() { log::Info("[items] the VIP activation is not installed"); }
    virtual void LaunchJoinAllianceOrAllianceWindow() {
        log::Info("[items] the alliance windows are not installed");
    }
    // The tavern window opens a chest with the key.
    virtual void StartOpenChest(const std::shared_ptr<Item>& /*key*/) {
        log::Info("[items] the tavern is not installed");
    }
    // The pack on offer whose product id is `productId`; none when it is not on offer.
    virtual std::optional<ItemStorePack> FindStorePack(const std::string& /*productId*/) const {
        return std::nullopt;
    }
    // Selects the pack's tab in the store window, which has just been shown.
    virtual void SetStoreTab(const ItemStorePack& pack) {
        log::Info("[items] the store is not installed to show {}", pack.PackName);
    }
    // Scrolls the VIP-shop inventory to the item; false when that screen is not there.
    virtual bool ScrollVipShopTo(std::int32_t /*itemId*/) { return false; }
    // The `FreeSpeedUp` minutes of the player's VIP level while VIP is active; none otherwise.
    virtual std::optional<std::int32_t> VipFreeSpeedUpMinutes() const { return std::nullopt; }
    // The gold price of finishing `seconds` at once (the city's price table); none without it.
    virtual std::optional<std::uint32_t> GetGoldNeeded(std::int32_t /*seconds*/) const {
        return std::nullopt;
    }
    // The boosters window's event-buff tab: whether event-wide buffs exist, whether they are a
    // super-wonder event's, and whether its button to the super kingdom applies (the event runs and
    // the castle is elsewhere); the button moves the map there.
    virtual bool HasGlobalBuffs() const { return false; }
    virtual bool IsSuperWonderBuffs() const { return false; }
    virtual bool ShowsSuperKingdomButton() const { return false; }
    virtual void GoToSuperKingdom() { log::Info("[items] the kingdom map is not installed"); }
    // The alliance expertise of that research id; none without the alliance research.
    virtual std::optional<ItemExpertiseRow> ExpertiseRow(std::int32_t /*expertiseId*/) const {
        return std::nullopt;
    }
    // The alliance research window over the current screen, on its expertise tab.
    virtual void OpenAllianceExpertises() { log::Info("[items] the alliance research is not installed"); }
    // A rewarded video may be shown now (the interval since the last one has passed), and the one
    // that shortens the timer.
    virtual bool CanShowVideoAd() const;
    virtual void ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& /*timer*/) {
        log::Info("[items] no rewarded video can be shown");
    }
};

}  // namespace bluegray
