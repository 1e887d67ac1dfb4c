// The packs on offer as the store builds them from the server's pack list, and the operations the
// store views and the buying flow use on them (IAPStoreProductExtensions). Main thread only.
//
// Points of attention:
// - A pack is built from its configuration entry (when the configuration has one under its
//   internal id) and then from the server's object, so the server's keys win.
// - Every time of an offer is on the server-corrected clock: the end of a "timeLeft" offer is the
//   server's now plus those seconds, and its time left is counted to the server's now again, so
//   the device clock's offset never counts twice.
// - A subscription's month of gold (its daily gold grown by the streak, capped) is one line, added
//   after both objects are read.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/store_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

// IAPStoreProduct(server pack object), or IAPStoreProductAssetBundle(server pack object) when
// `assetBundle`.
std::shared_ptr<IAPStoreProduct> MakeOfferedPack(const JsonNode& serverPack, bool assetBundle);

// The configuration entry of a pack's internal id (the model's m_storePacksInfo); none without one.
const JsonNode* ConfiguredPack(const std::string& internalId);

struct IAPStoreProductExtensions {
    // Whole seconds from the server's now to EndDate, held within 0 to 1,000,000,000.
    static std::int32_t GetTimeLeft(const IAPStoreProduct& pack);
    // ExpireTime is earlier than the server's now.
    static bool TimerHasExpired(const IAPStoreProduct& pack);
    static void SetExpireTime(IAPStoreProduct& pack, Clock::TimePoint date) { pack.ExpireTime = date; }
    static bool WasSubscribedBefore(const IAPStoreProduct& pack) { return pack.Streak > 0; }
    // The configuration's product list names the pack's product as an auto-renewing subscription.
    static bool IsAutoRenewableSubscription(const IAPStoreProduct& pack);
    // The pack drawn with the newer full-screen layout: back-end id "4".
    static bool HasNewLayout(const IAPStoreProduct& pack) { return pack.ProductBackEndId == "4"; }
};

}  // namespace bluegray::store
