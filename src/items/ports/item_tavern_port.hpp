// What an opened loot chest asks of the tavern: filling the tavern gifts modal ("Modal - Tavern
// Gifts", shown by the items) with the rewards the server drew, one cell each; the flag tells
// whether the tavern reopens when the modal hides. Provided by the store subsystem, which owns the
// modal; without it the rewards are only logged (they reach the inventory by the item push all the
// same). Main thread only.
#pragma once

#include <vector>

#include "model/state/item_model.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

class BaseScreen;

class ItemTavernPort {
  public:
    virtual ~ItemTavernPort() = default;
    virtual void SetupTavernGifts(BaseScreen& /*modal*/, const std::vector<ItemModel>& rewards,
                                  bool /*showTavernWhenHidden*/) {
        log::Info("[items] a loot chest gave {} rewards; the tavern is not installed to show them",
                  rewards.size());
    }
};

}  // namespace bluegray
