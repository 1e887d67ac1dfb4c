// The items' answer to what the marches ask before a march recall (ItemRecallPort): the owned and
// the store's march-recall item and the item-needed modal. Provided by the items module; main
// thread only.
#pragma once

#include "items/ports/item_recall_port.hpp"

namespace bluegray {

class RecallAnswers final : public ItemRecallPort {
  public:
    std::shared_ptr<Item> GetMarchRecallItem() const override;
    std::shared_ptr<Item> GetMarchRecallStoreItem() const override;
    std::string ItemId(const Item& item) const override;
    std::int64_t GoldCost(const Item& item) const override;
    void ShowItemNeededOnTop(std::function<void()> okAction, const std::string& text,
                             std::shared_ptr<Item> item) override;
};

}  // namespace bluegray
