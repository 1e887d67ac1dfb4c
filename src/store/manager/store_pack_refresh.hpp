// The packs on offer kept in step with the server's pushes, and the section lists of the store
// window: the push "onRefreshStorePacks" (the whole list of offered packs), the rebuild of the
// offered packs from it, and the lists of each section in display order with one featured pack
// taken out. Main thread only.
//
// Points of attention:
// - The push stores the array at once; the rebuild runs as a further main-thread task and reads
//   the array when it runs, so two quick pushes may both rebuild from the later one.
// - A pushed pack without "internalId", or whose internal id the configuration lacks, is left out.
// - Every rebuild makes new pack objects: a view that holds a pack from before holds a stale copy.
// - The section lists and the featured pack change only when PreparePackData runs; with no featured
//   pack in the current lists the featured pack stays the earlier one.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::store {

class StorePackRefresh {
  public:
    using Packs = std::vector<std::shared_ptr<IAPStoreProduct>>;

    // The push handler: the packs are the game's, the temporary items are asked for again, then the
    // packs are rebuilt.
    static void OnRefreshStorePacks(const JsonNode& body);
    // Empties the item catalogue's maps of the boosts in packs, then rebuilds the offered packs
    // (Game::m_InAppPurchaseStoreItems) in a main-thread task: built, sorted by position, their
    // prices copied by the store manager, UpdateStorePacks raised.
    static void RefreshStorePacks();
    // The rebuild itself, at once (the task's body).
    static void RebuildStorePacks();
    // The packs built from the pushed objects that the configuration knows, by position.
    static Packs BuildOfferedPacks(const JsonArray& storePacks);
    // The section lists (GameManager::StorePackData) and the featured pack; raises the controller's
    // OnRefreshStorePacks.
    static void PreparePackData();
    // A section's listable packs (available, neither shown once nor hidden) by position, and by
    // tier then position; ties keep their list order.
    static Packs GetStorePacks(StoreSection section);
    static Packs GetSortedByTierStorePacks(StoreSection section);
    // The section lists of `offered` with the featured pack taken out; `featured` becomes the new
    // featured pack, or keeps the one it held when the lists have none.
    static std::map<StoreSection, Packs> SectionLists(const Packs& offered,
                                                      std::shared_ptr<IAPStoreProduct>& featured);
    static void FireUpdateStorePacks();
};

}  // namespace bluegray::store
