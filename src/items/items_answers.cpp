/*
 * Answers quest, reward and donation questions from the catalogue, the current bonuses and the
 * sprite table, and forwards two requests to the items' own windows. Values are copied into the
 * ports' plain types, and a lookup that finds nothing gives an empty optional or string.
 */
#include "items/items_answers.hpp"

#include "items/kinds/commander_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "model/items/bonuses.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"

namespace bluegray {

void ItemsAnswers::OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) {
    items_windows::OpenResourcesWindow(resource, quantity);
}

void ItemsAnswers::ShowCommanderItemsReceived(
    bool supplies, const std::vector<std::pair<ReceivedItem, std::int32_t>>& items) {
    UIModalItemsReceived::Lines lines;
    // Rebuilds each pair in the modal's own line type, keeping order and amounts; equal items are
    // not merged.
    for (const auto& [item, amount] : items)
        lines.emplace_back(ReceivedCommanderItem{item.Name, item.IconSprite, item.FrameSprite}, amount);
    if (supplies) {
        UIModalItemsReceived::ShowSupplies(lines);
    } else {
        UIModalItemsReceived::ShowEquipment(lines);
    }
}

float ItemsAnswers::AllianceDonationsCapacityBonus() const {
    return Bonuses::Current()->GetAllianceDonationsCapacityBonus();
}

std::optional<QuestRewardItem> ItemsAnswers::RewardItem(std::int32_t id, std::int32_t amount) const {
    std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(id);
    if (!item) return std::nullopt;
    item->Amount = amount;
    QuestRewardItem reward;
    reward.IconSpriteName = item->GetIconSpriteName();
    reward.Title = item->GetTitle();
    reward.Category = static_cast<std::int32_t>(item->ItemCategory());
    // Amount and Quantity stay separate: 3 pieces of an item with quantity 100 give 3 and 100, not
    // 300.
    reward.Amount = amount;
    reward.Quantity = item->Quantity();
    reward.IsCommanderXp = dynamic_cast<const ItemLordXp*>(item.get()) != nullptr;
    // Moved last, because the fields above are read through this pointer, which is null
    // afterwards.
    reward.item = std::move(item);
    return reward;
}

// An empty catalogue counts as not loaded.
bool ItemsAnswers::CatalogueLoaded() const {
    return ItemsHandler::Instance().AllItemsDictCount() > 0;
}

std::string ItemsAnswers::DailyTaskSprite(const std::string& what) const {
    const auto& sprites = BoosterCatalogue::AvailableDailyTasks();
    const auto found = sprites.find(what);
    return found != sprites.end() ? found->second : std::string();
}

}  // namespace bluegray
