/*
 * Sorts shop offers by what the player's tokens allow and places the event in its calendar state.
 * CanBePurchased stores the trade limits that UpdateOnPurchase later relies on, so it has to run
 * first.
 */
#include "model/state/shop_event.hpp"

#include <algorithm>

namespace bluegray {

bool ShopItemDetails::CanBePurchased(std::int32_t commonTokens, std::int32_t rareTokens) {
    // On this path and when nothing remains, the two multiple-trade fields keep their previous
    // values.
    if (commonTokens < RequiredCommonTokens || rareTokens < RequiredRareTokens) {
        AvailableForPurchase = false;
        return false;
    }
    const std::int32_t remaining = Remaining();
    AvailableForPurchase = remaining > 0;
    if (remaining < 1) return false;
    // Each priced kind limits the trades; an offer without a price affords none at once.
    std::int32_t affordable = 0;
    if (RequiredCommonTokens >= 1) {
        affordable = commonTokens / RequiredCommonTokens;
        if (RequiredRareTokens > 0) affordable = std::min(affordable, rareTokens / RequiredRareTokens);
    } else if (RequiredRareTokens >= 1) {
        affordable = rareTokens / RequiredRareTokens;
    }
    // With 10 common and 3 rare tokens at a price of 4 and 1, min(2, 3) allows 2 trades, if as
    // many remain.
    TradeMultipleValue = std::min(remaining, affordable);
    CanTradeMultiple = TradeMultipleValue > 1;
    return true;
}

bool ShopItemDetails::TooExpensive(std::int32_t commonTokens, std::int32_t rareTokens) const {
    return (commonTokens < RequiredCommonTokens || rareTokens < RequiredRareTokens) && Remaining() > 0;
}

void ShopItemDetails::UpdateOnPurchase(std::int32_t quantity) {
    Purchases += quantity;
    // Uses the flag from the last CanBePurchased call; the limits aren't recalculated here.
    TradeMultipleUnlocked = CanTradeMultiple && quantity < 2;
}

GameEvent::EventState ShopEvent::GetEventStateForCalendar() const {
    const Clock::TimePoint now = Clock::ServerNow();
    // Both bounds are strict, so the exact announce or finish moment counts as Active.
    if (AnnounceDate > now) return EventState::Announced;
    if (FinishDate < now) return EventState::Finished;
    return EventState::Active;
}

std::shared_ptr<ShopItemDetails> ShopEvent::FindItem(std::int32_t shopItemId) const {
    for (const auto& item : ShopItems)
        if (item && item->ID == shopItemId) return item;
    return nullptr;
}

}  // namespace bluegray
