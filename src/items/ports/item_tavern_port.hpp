// What the items ask of the tavern: filling the tavern gifts modal ("Modal - Tavern Gifts", shown by
// the items) with the rewards an opened loot chest gave, one cell each (the flag tells whether the
// tavern reopens when the modal hides), opening a chest with a key from the inventory, and the loot
// of a chest opened with keys. Provided
// by the store subsystem, which owns the tavern; without it the rewards are only logged (they reach
// the inventory by the item push all the same) and no chest opens. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "model/state/item_model.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class BaseScreen;
class Item;

class ItemTavernPort {
  public:
    virtual ~ItemTavernPort() = default;
    virtual void SetupTavernGifts(BaseScreen& /*modal*/, const std::vector<ItemModel>& rewards,
                                  bool /*showTavernWhenHidden*/) {
        log::Info("[items] a loot chest gave {} rewards; the tavern is not installed to show them",
                  rewards.size());
    }
    // The tavern window opens a chest with the key.
    virtual void StartOpenChest(const std::shared_ptr<Item>& /*key*/) {
        log::Info("[items] the tavern is not installed");
    }
    // The loot of a chest opened with keys (the key use's reply "loot"), for the tavern window that
    // waits to show it.
    virtual void SetRewardsToShow(const JsonNode& /*loot*/) {}
};

}  // namespace bluegray
