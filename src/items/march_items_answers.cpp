/*
 * Adapts the march port to the items module and holds no state of its own. Lookups go to the
 * ItemsHandler singleton, the item-needed questions to the modal, and the teleport confirmation to
 * TeleportConfirmation. The accessors that take an Item let the marches read its id, count, price
 * and kind through the port. Real decisions are made only in the owned count, the beginner check
 * and the gold store lookup.
 */
#include "items/march_items_answers.hpp"

#include <utility>

#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/teleport_confirmation.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "model/items/item.hpp"

namespace bluegray {

std::shared_ptr<Item> MarchItemsAnswers::GetMarchRecallItem() const {
    return ItemsHandler::Instance().GetMarchRecallItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetResetMarchPresetItem() const {
    return ItemsHandler::Instance().GetResetMarchPresetItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetMarchRecallStoreItem() const {
    return ItemsHandler::Instance().GetMarchRecallStoreItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetTeleportItem() const {
    return ItemsHandler::Instance().GetTeleportItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetAvATeleportItem() const {
    return ItemsHandler::Instance().GetAvATeleportItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetSuperTeleportItem() const {
    return ItemsHandler::Instance().GetSuperTeleportItem();
}
std::shared_ptr<Item> MarchItemsAnswers::GetTeleportItemDefinition() const {
    return ItemsHandler::Instance().GetTeleportItemDefinition();
}
bool MarchItemsAnswers::AreBeginnerTeleportsAvailable() const {
    return ItemsHandler::Instance().AreBeginnerTeleportsAvailable();
}

std::string MarchItemsAnswers::ItemId(const Item& item) const {
    return item.Id();
}
std::int32_t MarchItemsAnswers::Amount(const Item& item) const {
    // The inventory's count of the item's id: the teleport lookups hand out fresh copies, whose own
    // Amount is 0 whatever the player owns.
    return ItemsHandler::Instance().GetItemsNoOwned(item.IntegerId());
}
// Returns the price stored on this item object and does not ask the store. For an item from
// GetGoldStoreItem it is the cost written there.
std::int64_t MarchItemsAnswers::GoldCost(const Item& item) const {
    return item.GoldCost;
}
bool MarchItemsAnswers::IsBeginnerTeleport(const Item& item) const {
    // An item of another kind makes the cast yield null, so the answer is false rather than an
    // error.
    const auto* teleport = dynamic_cast<const ItemTeleport*>(&item);
    return teleport != nullptr && teleport->TeleportType() == ItemTeleport::Type::Beginner;
}
std::shared_ptr<Item> MarchItemsAnswers::GetGoldStoreItem(const std::string& id) const {
    const ItemsHandler& items = ItemsHandler::Instance();
    std::shared_ptr<Item> item = items.GetItem(std::string_view(id));
    // An unknown id, or one whose number is zero or negative, has no store price to look up and
    // yields null.
    if (!item || item->IntegerId() <= 0) return nullptr;
    const std::int32_t cost = items.GetItemCost(item->IntegerId());
    // A cost of zero or less counts as not for sale for gold, so a non-null result always carries
    // a positive price.
    if (cost <= 0) return nullptr;
    // Stamps the price on the item before returning it, so that GoldCost reports it: a store cost
    // of 500 is read back as 500.
    item->GoldCost = cost;
    return item;
}

void MarchItemsAnswers::ShowItemNeededOnTop(std::function<void()> okAction, const std::string& text,
                                            std::shared_ptr<Item> item) {
    // The callback and the item are moved on into the modal; this object keeps neither, so it
    // plays no part once the modal is open.
    UIModalGetUseItemNeeded::ShowModalOnTop(std::move(okAction), text, std::move(item));
}
void MarchItemsAnswers::ShowItemNeeded(std::function<void()> okAction, const std::string& text,
                                       std::shared_ptr<Item> item) {
    UIModalGetUseItemNeeded::ShowModal(std::move(okAction), text, std::move(item));
}

void MarchItemsAnswers::ConfirmLimitTeleport(std::int32_t myKingdom, std::int32_t destinationKingdom,
                                             std::shared_ptr<Item> item, bool buyAndUse) {
    // May return before any teleport starts, because the resource question can come first. Callers
    // must not take the return as a sign that the city has moved.
    TeleportConfirmation::ConfirmLimitTeleport(myKingdom, destinationKingdom, std::move(item), buyAndUse);
}

}  // namespace bluegray
