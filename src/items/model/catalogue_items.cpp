/*
 * Answers the interface's questions about items by forwarding them to ItemsHandler, ItemUse,
 * UIWindowSpeedup and BonusTypes. It keeps no state of its own. An empty optional or null pointer
 * means that the item is unknown or not of the kind asked for, and amounts are capped to the width
 * of their result.
 */
#include "items/model/catalogue_items.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "items/use/item_use.hpp"
#include "model/items/bonus_types.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::shared_ptr<Item> CatalogueItems::GetItem(const std::string& id) {
    if (id.empty()) return nullptr;
    // The lookup by text can throw, for example on an id that is not a number. Catching it here
    // turns one bad id into a missing item with a warning.
    try {
        return ItemsHandler::Instance().GetItem(std::string_view(id));
    } catch (const std::exception& error) {
        log::Warn("[items] no item for the id \"{}\": {}", id, error.what());
        return nullptr;
    }
}

std::shared_ptr<Item> CatalogueItems::GetItem(std::int32_t id) {
    return ItemsHandler::Instance().GetItem(id);
}

std::optional<std::int32_t> CatalogueItems::ItemCategory(std::int32_t id) const {
    // Reads the definition, since the category does not depend on the owned count.
    const std::shared_ptr<Item>& item = ItemsHandler::Instance().GetItemConfig(id);
    if (!item) return std::nullopt;
    return static_cast<std::int32_t>(item->ItemCategory());
}

std::optional<std::int32_t> CatalogueItems::ItemIntegerId(const Item& item) const {
    return item.IntegerId();
}

std::optional<ItemsPort::CatalogueEntry> CatalogueItems::DescribeItem(std::int32_t id) const {
    const std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(id);
    if (!item) return std::nullopt;
    CatalogueEntry entry{item->GetTitle(), item->GetIconSpriteName(), item->Amount, std::nullopt,
                         static_cast<std::int32_t>(item->Rarity())};
    entry.ConvertItemID = item->ConvertItemID();
    entry.TooltipDescription = item->GetTooltipDescription();
    for (const ItemOrigin origin : item->HowToObtain())
        entry.HowToObtain.push_back(static_cast<std::int32_t>(origin));
    if (const auto* part = dynamic_cast<const ItemCommanderTalentPart*>(item.get())) {
        // Without typed data the icon id stays empty, as it does for other kinds of item.
        if (const BaseItemCommanderTalentPart* data = part->TypedData())
            entry.TalentIconID = data->TalentIconID;
    }
    entry.UniversalTalentPart = dynamic_cast<const ItemCommanderUniversalTalentPart*>(item.get()) != nullptr;
    return entry;
}

std::shared_ptr<Item> CatalogueItems::AsGoldItem(const Item& item, std::optional<std::uint64_t> quantity) {
    if (dynamic_cast<const ItemGold*>(&item) == nullptr) return nullptr;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    // A given quantity wins over the item's own. The cap avoids wrapping in the cast:
    // 5,000,000,000 becomes 4,294,967,295 instead of 705,032,704.
    const auto amount = static_cast<std::uint32_t>(std::min(quantity.value_or(item.Quantity()), kMax));
    return std::make_shared<ItemGold>(item, amount);
}

std::optional<std::int32_t> CatalogueItems::TroopAmount(const Item& item) {
    const auto* troop = dynamic_cast<const ItemTroop*>(&item);
    if (troop == nullptr) return std::nullopt;
    const BaseItemTroop* data = troop->TypedData();
    // A troop item without data answers 0, which callers can tell from the empty result for an
    // item that is no troop.
    if (data == nullptr) return 0;
    constexpr std::uint32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Capped first, so that a count above 2,147,483,647 does not turn negative.
    return static_cast<std::int32_t>(std::min(data->TroopAmount, kMax));
}

void CatalogueItems::UseFreeSpeedUp(std::shared_ptr<QueueTimer> timer, std::function<void()> onDone) {
    ItemUse::Instance().UseFreeSpeedUp(timer, std::move(onDone));
}

void CatalogueItems::SetSpeedupTimer(std::shared_ptr<QueueTimer> timer) {
    UIWindowSpeedup::SetTimerPressed(std::move(timer));
}

void CatalogueItems::SetSpeedupForReinforcementMarch() {
    UIWindowSpeedup::SetAsReinforcement();
}

std::string CatalogueItems::BonusName(std::int32_t bonusId) {
    return BonusTypes::GetBonusLocalizedName(bonusId);
}

}  // namespace bluegray
