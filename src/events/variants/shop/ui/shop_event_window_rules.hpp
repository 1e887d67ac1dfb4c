// What the token shop's window shows, worked out without a scene: the player's balances of the
// event's tokens, the offers in their three groups, one row's look, a token's balance against its
// price, and the date line's countdown.
//
// Points of attention:
// - The groups are purchasable, too expensive and used up, each by offer id; the grouping runs
//   CanBePurchased on every offer, which refreshes its availability and multiple-trade values.
// - A balance is the amount of the first owned token of that rarity in the event's token order.
// - The trades-left text of a used-up offer is opaque red: a see-through red on the dark row would
//   not be legible.
// Main thread only (the localisation).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/shop_event.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::shop_window {

inline constexpr const char* kScreenName = "ShopEvent Window";
inline constexpr float kRowHeight = 140;

enum class TokenKind { Common, Rare, Other };
struct OwnedToken {
    TokenKind kind = TokenKind::Other;
    std::int32_t amount = 0;
};
struct Balances {
    std::int32_t common = 0;
    std::int32_t rare = 0;
};
// `owned`: the player's owned tokens of the event's token ids, in that order.
Balances CountBalances(const std::vector<OwnedToken>& owned);

// The rows: purchasable, then too expensive, then used up, each by id ascending.
std::vector<std::shared_ptr<ShopItemDetails>> OrderOffers(const ShopEvent& event, Balances balances);

struct RowLook {
    bool separator = false;
    std::int32_t remainingTrades = 0;
    std::string remainingText;
    Color remainingColor;
    bool canTrade = false;
    float alpha = 1;
    bool multipleShown = false;
    std::string multipleText;
};
RowLook LookOf(const ShopItemDetails& offer, std::int32_t index);

// "<color=#RRGGBB>balance</color>/price": red while the balance is below the price.
std::string TokenAmountText(std::int64_t balance, std::int64_t price);

// The countdown's text at `now`: none once the event has finished (the date line stays).
std::optional<std::string> TimeLeftText(Clock::TimePoint start, Clock::TimePoint finish,
                                        Clock::TimePoint now);

}  // namespace bluegray::shop_window
