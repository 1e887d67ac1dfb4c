// The store's reader of its pack configuration: one pack object (a configuration entry or a
// server's offered pack) applied on top of a pack's configurable part (SetConfigData), the display
// facts of a configured pack (StorePackInfo), and the section texts. Main thread only.
//
// Points of attention:
// - SetConfigData may be applied repeatedly to one pack: absent keys leave the fields as they are;
//   lists only grow unless a step empties them (a configuration entry and a server object that
//   both carry "gold" give two gold lines; "items" empties the content first).
// - Numbers read as given, negatives included; flags and texts by the model's tolerant reads.
// - The platform product id is read under the platform store's key ("android", or "udp" on the
//   alternative store), the same key the configuration's product list is read under.
// - The bonus bubble's percentage is (total + worth) x 100 / total with the fraction dropped (gold
//   1,000 and worth 1,500 give "250"); a total of 0 gives "0".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/config/config_tables.hpp"
#include "model/state/store_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

// "udp" when the platform store is the alternative app-distribution store, else "android".
const char* ProductIdKey();
// The section of a "storeSection" text, matched exactly; GoldPacks for any other text.
StoreSection SectionFromText(std::string_view text);

// IAPStoreProductConfig::SetConfigData: the 26 steps of one pack object, in order.
void SetConfigData(IAPStoreProductConfig& pack, const JsonNode& packJson);

// The display facts of one configured pack, read from its entry when a reader asks (the model keeps
// the entry as its text).
struct StorePackFacts {
    std::int32_t InternalId = 0;
    std::string ProductBackEndId;  // its internal id as text
    std::string PackName;
    std::string BundleName;
};
// StorePackInfo(pack): the internal id (as number and text), the bundle and the display name of a
// pack entry, the name in the language of the moment.
StorePackFacts ReadStorePackInfo(const JsonNode& entry);
// The same of a configured pack, read without keeping a tree of its entry.
StorePackFacts ReadStorePackInfo(const StorePackInfo& info);

}  // namespace bluegray::store
