// What the marches ask of the items before recalling a march: the player's march-recall item, the
// store's one to buy, its gold price, and the item-needed modal that offers it. Provided by the
// items subsystem; without it the player owns no recall item, the store sells none and no modal
// opens. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bluegray {

class Item;

class ItemRecallPort {
  public:
    virtual ~ItemRecallPort() = default;
    // ItemsHandler::GetMarchRecallItem: an owned march-recall item; none without one.
    virtual std::shared_ptr<Item> GetMarchRecallItem() const { return nullptr; }
    // ItemsHandler::GetMarchRecallStoreItem: the store's march-recall item; none without one.
    virtual std::shared_ptr<Item> GetMarchRecallStoreItem() const { return nullptr; }
    // The item's string id and gold price.
    virtual std::string ItemId(const Item& /*item*/) const { return {}; }
    virtual std::int64_t GoldCost(const Item& /*item*/) const { return 0; }
    // UIModalGetUseItemNeeded::ShowModalOnTop: offers the item; `okAction` when the player takes it.
    virtual void ShowItemNeededOnTop(std::function<void()> /*okAction*/, const std::string& /*text*/,
                                     std::shared_ptr<Item> /*item*/) {}
};

}  // namespace bluegray
