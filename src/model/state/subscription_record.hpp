// One subscription the player holds: a store pack bought for a period, whose daily content (gold
// and items) is collected once a day and which, when it renews automatically, grants perks and
// permanent bonuses. The game model keeps one record per server pack id
// (Game::PlayerSubscriptions); the store builds the records from the login data and the server's
// pushes (store/subscriptions/) and reads them for its cards, panel and notifications. Main thread
// only.
//
// Points of attention:
// - The JSON members are copies of what the server sent; absent ones are none (nullptr).
// - IsActive compares the expiry with the server-corrected clock; the zero date means none and is
//   never active.
// - Its name is the engine's disposable too, hence the namespace.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/items/store_product_display.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

// How an auto-renewing subscription shows on a card; a held record always shows Subscribed.
enum class AutoRenewableSubscriptionShowType : std::int32_t {
    MoreDetails = 0,
    Subscribed = 1,
    CancelledAndActive = 2
};

struct Subscription {
    std::optional<JsonNode> ItemsJsonArray;
    std::optional<JsonNode> BonusesNode;
    std::optional<JsonNode> PerksJsonArray;
    std::int32_t PackId = 0;
    bool IsCollected = false;
    std::int32_t GoldAmount = 0;
    // -1 when the pack has no monthly increase (or no cap).
    std::int32_t GoldIncrease = -1;
    std::int32_t GoldCap = -1;
    Clock::TimePoint ExpireDate = kMinDateTime;
    std::string SpecialTitle;
    // Months in a row before the current one.
    std::int32_t Streak = 0;
    std::vector<StoreProductDisplay> ProductOffering;
    std::vector<StoreProductDisplay> PerksOffering;
    std::vector<StoreProductDisplay> PermanentOffering;
    std::vector<StoreProductDisplay> MontlyDynamic;

    // A perks array or a bonuses object came, whatever its content.
    bool IsAutoRenewableSubscription() const { return PerksJsonArray.has_value() || BonusesNode.has_value(); }
    bool IsActive() const { return Clock::ServerNow() < ExpireDate; }
    AutoRenewableSubscriptionShowType ShowType() const {
        return AutoRenewableSubscriptionShowType::Subscribed;
    }
    // The record as the log shows it: "[Subscription]: packId: 52, isCollected: true, specialTitle:
    // ..., expireDate: 2026-12-29 12:00:00" (the expiry in UTC).
    std::string ToString() const;
};

}  // namespace bluegray::store
