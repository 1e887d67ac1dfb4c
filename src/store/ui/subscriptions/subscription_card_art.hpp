// What a subscription pack card takes from its pack and the pack's art configuration, pure: the
// texts and picture address by the player's side and language, the one-time and limit marks, the
// fallback and subscription descriptions, and the status lines the card shows for a pack of the
// subscriptions list or the resources section (ribbon, remaining-packs line, places of the buy
// button and countdown, gold line). The card (ui_store_pack_subscription.hpp) applies it.
// Main thread only.
//
// Points of attention:
// - A text is the entry of the current language; without one it is empty.
// - A side-dependent picture is "image1.png" for the North and "image2.png" otherwise.
// - The validity line names the pack's subscription days: the pack carries no other count of days
//   its offer is valid for; a pack without days has no validity line.
// - The ribbon marks a limit: "LimitedOfferPromoText" above 1, "OneTimeOnlyPromoText" at 1; a
//   pack without a limit has none (the art's one-time mark aside).
// - The places are heights of the pack layout; the card maps them onto its own rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/player_side.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/state/store_records.hpp"

namespace bluegray::store {

enum class SubscriptionPackType : std::int32_t { Default = 0, Advanced = 1, Resources = 2 };

// The heights of the buy button and the countdown.
struct SubscriptionCardAnchors {
    float buyButtonY = 0;
    float timeLeftY = 0;
};

struct SubscriptionCardArt {
    bool oneTimeOnly = false;
    // The limit line: its text ("" empties it), whether it shows, and whether the countdown hides.
    std::string remainingText;
    bool remainingShown = false;
    bool timeLeftHidden = false;
    std::string title;
    std::string description;
    std::string imageAddress;
};

// The art of `pack` shown as `type` from its loaded configuration.
SubscriptionCardArt ArtOf(const PromoPackConfig& config, const IAPStoreProduct& pack,
                          SubscriptionPackType type, PlayerSide side, std::string_view language);
// The configuration's address: the bundle's name and "/config.asset".
std::string ConfigAddressOf(const IAPStoreProduct& pack);
// "SecondBuilderDescription" with the month's gold (days x daily gold) and the gold worth.
std::string AdvancedDescription(const IAPStoreProduct& pack);
// "SubscriptionDescription" with the month's gold, the gold worth and the days.
std::string SubscriptionDescription(const IAPStoreProduct& pack);

// The status lines of a card of the subscriptions list or the resources section.
struct SubscriptionCardStatus {
    std::optional<std::string> subtitle;  // none: the subtitle hides
    std::string ribbonTerm;               // empty: no ribbon
    std::string remainingText;
    std::optional<SubscriptionCardAnchors> anchors;
};
SubscriptionCardStatus StatusOf(const IAPStoreProduct& pack);
// The held subscription's countdown line with `secondsLeft` left ("ShopEventTimeRemaining").
std::string HeldTimeRemaining(std::int64_t secondsLeft);

}  // namespace bluegray::store
