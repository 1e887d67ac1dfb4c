// The store's notifications: one count per store tab, the exclamation flag, and the red dot each
// tab's button shows while the store window is open; the HUD's gold button reads the counts and
// the flag for its badge. Each update rebuilds them from the offers, the daily reward, the held
// subscriptions, the growth funds, the running store events and what the player has seen: a
// keyed rule (the featured pack, the promo and subscription lists, the recharge event and its day)
// stays quiet once the player looked at its tab, until what it watches changes.
// Main thread only.
//
// Points of attention:
// - The seen values are local settings that outlive restarts, so the pack lists' hashes must be
//   equal on every run: FNV-1a of each product id, folded in order (never std::hash).
// - A keyed rule stores its value only while its own tab is the one shown.
// - An update does not run while another is running.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"

namespace bluegray {
class Settings;
}

namespace bluegray::store {

// How a tab's dot shows.
enum class DotLook { Hidden, Small, SmallPulse, Exclamation };

struct TabDot {
    DotLook look = DotLook::Hidden;
    // The number a small dot holds (never displayed).
    std::int32_t count = 0;
};

// What the rules read, gathered once per update.
struct NotificationFacts {
    std::int64_t playerId = 0;
    // The tab shown now, while the store window is open.
    std::optional<StoreTab> shownTab;
    // The featured pack's product id; empty without one.
    std::string featuredProductId;
    // The product ids of the prepared Promos and Subscriptions lists.
    std::vector<std::string> promoProductIds, subscriptionProductIds;
    bool dailyBonusAvailable = false;
    struct Recharge {
        std::int32_t eventId = 0;
        std::int32_t currentDay = 0;
        bool anyAvailable = false;
    };
    // The running "recharge-rewards" event.
    std::optional<Recharge> recharge;
    struct Conversion {
        std::int32_t step = 0;
        bool claimable = false;
    };
    // The conversion path's current step while the path is active.
    std::optional<Conversion> conversion;
    // The held subscriptions not collected today: true for an auto-renewing one.
    std::vector<bool> uncollectedSubscriptions;
    // Gold packs that replace another (PackToReplace not -1).
    std::int32_t replacingGoldPacks = 0;
    // The running chain promotion's claimable links.
    std::optional<std::int32_t> chainPromoClaimable;
    // The growth funds: whether either runs, the unclaimed levels reached of each owned fund,
    // and the facts of the tab's quiet look.
    bool anyFundActive = false;
    std::int32_t growthFundUnclaimed = 0, monsterFundUnclaimed = 0;
    bool ownsBothFunds = false, troveAvailable = false, anyFundFlag = false;
};

struct NotificationState {
    std::map<StoreTab, std::int32_t> counts;
    std::map<StoreTab, TabDot> dots;
    bool exclamation = false;
};

// The order-sensitive hash of a pack list, equal on every run.
std::int32_t PackListHash(const std::vector<std::string>& productIds);

// The rules over the facts; the seen values are read from and, for the shown tab, written to
// `settings`.
NotificationState ComputeNotifications(const NotificationFacts& facts, Settings& settings);

// The sub-tabs' dots: the kind of a sub-tab's section and what its rule reads.
enum class SubSectionKind {
    Other,
    GrowthFund,
    MonsterGrowthFund,
    ResourceTrove,
    Resources,
    SubscriptionsList
};
struct SubSectionFacts {
    // A fund: whether it runs, whether the player owns its pack, its unclaimed milestones reached.
    bool fundActive = false;
    bool owned = false;
    std::int32_t unclaimedReached = 0;
    // The fund's or the trove's "new" flag (Game::ShouldShow...Notification).
    bool notificationFlag = false;
    // The trove: the remote flag and its packs on offer.
    bool troveOn = false;
    // The held subscriptions not collected today: their daily lines and whether auto-renewing.
    struct Held {
        std::size_t dailyLines = 0;
        bool autoRenewing = false;
    };
    std::vector<Held> uncollected;
};
struct SubTabDot {
    bool buttonShown = true;
    TabDot dot;
    // The "new" flag is cleared and the tab's own dot hidden (a fund's or the trove's first news).
    bool clearFlag = false;
};
SubTabDot SubSectionDot(SubSectionKind kind, const SubSectionFacts& facts);

class StoreNotifications {
  public:
    static NotificationFacts LiveFacts();
    // Recomputes the counts (GameManager::StoreTabNotificationsRX), the flag and the open store
    // window's tab dots.
    static void Update();
    static bool HasExclamationMark();
    // An update, then: any count, a show-once pack not yet seen, or the flag.
    static bool AnyActive();
    // The sub-tab dots of the open store window's shown tab.
    static void UpdateSubTabDots();
    static void Reset();
};

}  // namespace bluegray::store
