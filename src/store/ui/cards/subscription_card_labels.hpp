// What the second builder's ("52") and second research's ("812") subscription cards show, pure:
// the free-week and price lines, the monthly benefits line, the buy button's term, and whether the
// collect button or the large more-information button shows. The store pack card applies it to a
// card of either pack. Main thread only.
//
// Points of attention:
// - A pack subscribed before (a streak above 0 or a last subscription date) within its streak
//   extension (LastSubscriptionDate + StreakExtension seconds, on the server-corrected clock) is
//   offered again as a re-subscription, naming the month it would reach.
// - A held pack collected today shows the large more-information button instead of its collect
//   button.
#pragma once

#include <optional>
#include <string>

#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::store {

struct SubscriptionCardLabels {
    bool active = false;  // a held subscription (ready to collect)
    bool freeShown = false;
    std::string freeText;
    bool priceShown = false;
    std::string priceText;
    std::string monthlyBenefitsText;  // the second builder's only
    std::string buyTerm;
    bool collectShown = false;
    bool largeMoreInfoShown = false;
    std::int32_t month = 0;
};

// The labels of `pack` when it is one of the two fixed subscriptions; none for any other pack.
std::optional<SubscriptionCardLabels> SubscriptionCardLabelsOf(const IAPStoreProduct& pack,
                                                               Clock::TimePoint now,
                                                               const std::string& playerName);

}  // namespace bluegray::store
