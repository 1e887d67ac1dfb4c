// Which packs the store window's subscription, resources and gold sections list: the two fixed
// auto-renewing subscriptions (the second builder's "52" and the second research's "812"), the
// other subscription packs with the player's held ones, the resource packs with the held
// subscriptions of one daily line, and the gold packs with those another gold pack replaces left
// out. Pure rules over the packs and records they are given. Main thread only.
//
// Points of attention:
// - A held subscription shows as a collectable pack (ready to collect) built from its record;
//   one without a pack description of its id is left out.
// - Held subscriptions with two or more daily lines go to the subscriptions list, with exactly
//   one to the resources section.
// - The records are taken in pack id order (the model keeps them by id).
// - Ordering by position is stable: collectable packs come before offered ones of equal position.
// - Of the section's offered packs, the subscriptions list and the resources section show only
//   art-bundle packs (their cards load the bundle's art).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "model/state/subscription_record.hpp"

namespace bluegray::store {

struct SubscriptionSections {
    using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;
    using Records = std::vector<std::shared_ptr<Subscription>>;

    // The player's records in pack id order.
    static Records HeldRecords();
    // The fixed card of `id`: the offered art-bundle pack of that id, else the collectable pack of the held
    // record; none when neither exists.
    static std::shared_ptr<IAPStoreProduct> FixedCard(const std::string& id, const Packs& offered,
                                                      const Records& held);
    // The auto-renewing section's cards, "52" then "812", those that exist.
    static Packs AutoRenewable(const Packs& offered, const Records& held);
    // The subscriptions list: the held records of two or more daily lines and the section's offered
    // packs, without "52" and "812", by position.
    static Packs SubscriptionsList(const Packs& sectionPacks, const Records& held);
    // The resources section: the held records of one daily line and the section's packs, by
    // position.
    static Packs Resources(const Packs& sectionPacks, const Records& held);
    // The gold packs: expired timed packs dropped, packs another shown pack replaces left out, by
    // position.
    static Packs GoldPacks(const Packs& sectionPacks);
};

}  // namespace bluegray::store
