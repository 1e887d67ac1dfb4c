// The token shop's records, which the HUD's events button, the events window and the shop window
// read: a shop event (ShopEvent, one of Game::ShopEvents) with its offers (ShopItemDetails), and the
// purchase rules every offer row applies. The events subsystem reads them from the server's entries
// (events/variants/shop/) and trades them.
//
// Points of attention:
// - Every offer falls in exactly one group for given token counts: purchasable (CanBePurchased),
//   too expensive (TooExpensive) or used up (Unavailable).
// - The affordable trades are limited by both token kinds: with a price of c common and r rare
//   tokens, min(common / c, rare / r) trades (integer division, each kind only when priced).
// - A shop event's Id is its own ID, so seen marks and the window's removal find it like any event.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"

namespace bluegray {

// An item id with an amount (the token-shop offers and their prices).
struct ItemDetails {
    ItemDetails() = default;
    ItemDetails(std::int32_t id, std::int32_t amount) : Amount(amount), ID(id) {}
    std::int32_t Amount = 0;
    std::int32_t ID = 0;
};

class ShopItemDetails {
  public:
    std::int32_t EventID = 0;
    std::int32_t ID = 0;
    std::int32_t Limit = 0;
    std::int32_t Purchases = 0;
    std::vector<ItemDetails> Items;   // the first entry is the item shown
    std::vector<ItemDetails> Tokens;  // the price: one or two token entries
    std::int32_t RequiredCommonTokens = 0;
    std::int32_t RequiredRareTokens = 0;
    bool AvailableForPurchase = false;
    bool CanTradeMultiple = false;
    bool TradeMultipleUnlocked = false;
    std::int32_t TradeMultipleValue = 0;

    std::int32_t TotalCost() const { return RequiredCommonTokens + RequiredRareTokens; }
    std::int32_t Remaining() const { return Limit - Purchases; }
    // Affordable with these token counts and trades left; sets AvailableForPurchase and, when
    // trades are left, TradeMultipleValue and CanTradeMultiple.
    bool CanBePurchased(std::int32_t commonTokens, std::int32_t rareTokens);
    // Trades are left but the tokens do not suffice.
    bool TooExpensive(std::int32_t commonTokens, std::int32_t rareTokens) const;
    bool Unavailable() const { return Remaining() < 1; }
    // Records `quantity` trades; a single trade of an offer that can be traded several times offers
    // the multiple trade, a multiple trade withdraws it.
    void UpdateOnPurchase(std::int32_t quantity);
};

struct ShopEvent : GameEvent {
    std::int32_t ID = 0;
    std::vector<std::shared_ptr<ShopItemDetails>> ShopItems;
    Clock::TimePoint AnnounceDate = kMinDateTime;
    Clock::TimePoint CollectFinishDate = kMinDateTime;
    std::vector<std::string> Sources;
    std::vector<std::int32_t> TokenIDs;
    bool SpecialMonsters = false;
    bool SpecialMonsterForts = false;
    float ReinforceWonderHours = 0.0f;
    std::int32_t ReinforceWonderRares = 0;
    std::int32_t ReinforceWonderCommons = 0;

    // Announced while the announcement lies ahead, Finished once the finish has passed, else Active
    // (server time).
    EventState GetEventStateForCalendar() const override;
    // The offer `shopItemId`, or none.
    std::shared_ptr<ShopItemDetails> FindItem(std::int32_t shopItemId) const;
};

}  // namespace bluegray
