/*
 * Passes each question about march recall straight on to the items handler, the item itself or the
 * item-needed modal. The class keeps no state of its own, so an answer reflects what those hold at
 * the moment of the call.
 */
#include "items/recall_answers.hpp"

#include <utility>

#include "items/model/item.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"

namespace bluegray {

std::shared_ptr<Item> RecallAnswers::GetMarchRecallItem() const {
    return ItemsHandler::Instance().GetMarchRecallItem();
}

std::shared_ptr<Item> RecallAnswers::GetMarchRecallStoreItem() const {
    return ItemsHandler::Instance().GetMarchRecallStoreItem();
}

std::string RecallAnswers::ItemId(const Item& item) const {
    return item.Id();
}

std::int64_t RecallAnswers::GoldCost(const Item& item) const {
    return item.GoldCost;
}

void RecallAnswers::ShowItemNeededOnTop(std::function<void()> okAction, const std::string& text,
                                        std::shared_ptr<Item> item) {
    UIModalGetUseItemNeeded::ShowModalOnTop(std::move(okAction), text, std::move(item));
}

}  // namespace bluegray
