// The VIP-shop offers of ItemsHandler: which offer list is current, its items with their offers
// and bought counts, the event list reload and whether a booster is still on sale.
#include <algorithm>
#include <limits>

#include "foundation/engine/ports.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_city_port.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

// Takes the first event of this type whether or not it is running, so callers that care must check
// its dates. The returned pointer does not own the event.
const GameEvent* FirstVipShopEvent() {
    for (const auto& event : Game::Instance().GameEvents()) {
        if (event && event->Type == "vipShop") return event.get();
    }
    return nullptr;
}

}  // namespace

ItemsHandler::ItemList ItemsHandler::GetVipShopItems() {
    const GameEvent* event = FirstVipShopEvent();
    const Clock::TimePoint now = Clock::ServerNow();
    // Both ends are exclusive: at the exact start or finish the default list applies.
    const bool running = event != nullptr && now > event->StartDate && now < event->FinishDate;
    const std::vector<VipShopDetails>& source = running ? _vipShopEventItemsList : _vipShopItemsList;
    // Set on each call, so the key names the list the returned items came from.
    VipShopListKey = running ? event->List : "default";
    ItemList list;
    for (const VipShopDetails& offer : source) {
        // Catalogue keys are signed, and a larger id would turn negative in the cast below.
        if (offer.ItemId > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) continue;
        // Each offer gets its own clone, so setting the offer does not alter the catalogue's item,
        // and two offers of one item stay apart.
        std::shared_ptr<Item> copy = CloneItem(allItemsDict_->Find(static_cast<std::int32_t>(offer.ItemId)));
        if (!copy) continue;
        VipShopDetails listed = offer.CopyOffer();
        // Bought counts are keyed by the offer's position, not by item id. Without an entry the
        // copied amount stays; a negative count is raised to 0 before it becomes unsigned.
        if (const std::int32_t* bought =
                _playerVipShopItemsDict.Find(static_cast<std::int32_t>(offer.Position))) {
            listed.SetOwnedAmount(static_cast<std::uint32_t>(std::max(*bought, 0)));
        }
        copy->SetVipShopDetails(listed);
        list.push_back(std::move(copy));
    }
    return list;
}

void ItemsHandler::UpdatePlayerVipShopItemsDict(std::uint32_t position, std::uint32_t count) {
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    // Clamped, since the table holds signed numbers and a larger value would turn negative.
    _playerVipShopItemsDict.Set(static_cast<std::int32_t>(std::min(position, kMax)),
                                static_cast<std::int32_t>(std::min(count, kMax)));
}

void ItemsHandler::UpdateVipShopEventItemList() {
    const GameEvent* event = FirstVipShopEvent();
    if (event == nullptr) return;
    const auto list = VipShopEventItemLists.find(event->List);
    // An unknown list name keeps the event offers loaded before; the building is refreshed either
    // way.
    if (list != VipShopEventItemLists.end()) _vipShopEventItemsList = list->second;
    // The city's VIP-shop building shows the current offers.
    Ports::Get<ItemCityPort>().SetVipShopBuilding();
}

bool ItemsHandler::HasAvailableVipShopItem(std::string_view boosterName) {
    const ItemList items = GetMyItems(boosterName, true);
    if (items.empty()) return false;
    // This call also updates VipShopListKey.
    const ItemList offers = GetVipShopItems();
    const Game& game = Game::Instance();
    // Without a VIP state the level counts as 0, which only offers of level 0 accept.
    const std::int64_t vipLevel = game.VipState ? game.VipState->Level : 0;
    for (const auto& item : items) {
        for (const auto& offered : offers) {
            if (offered->IntegerId() != item->IntegerId()) continue;
            const VipShopDetails& offer = offered->VipShopDetails();
            if (offer.AvailableAmount() != 0 && vipLevel >= static_cast<std::int64_t>(offer.VipLevel))
                return true;
            // If that offer is sold out or needs a higher level, later offers of the same item are
            // ignored and the search goes on with the next item.
            break;  // only the first offer of the item counts
        }
    }
    return false;
}

}  // namespace bluegray
