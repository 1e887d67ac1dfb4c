/*
 * Turns balances, offers and dates into plain values and texts, which the window and its rows then
 * copy to their widgets. CountBalances comes first, since OrderOffers needs its result to group
 * the offers. LookOf reads the availability that OrderOffers has just refreshed, so a row drawn
 * without that step would show old values.
 */
#include "events/variants/shop/ui/shop_event_window_rules.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"

namespace bluegray::shop_window {

// The flags, not the amounts, tell whether a rarity is already taken, so a first entry of 0 would
// count too. Common 5, Rare 2, Common 9 gives common 5 and rare 2.
Balances CountBalances(const std::vector<OwnedToken>& owned) {
    Balances balances;
    bool common = false, rare = false;
    for (const OwnedToken& token : owned) {
        if (token.kind == TokenKind::Common && !common) {
            balances.common = token.amount;
            common = true;
        } else if (token.kind == TokenKind::Rare && !rare) {
            balances.rare = token.amount;
            rare = true;
        }
    }
    return balances;
}

std::vector<std::shared_ptr<ShopItemDetails>> OrderOffers(const ShopEvent& event, Balances balances) {
    std::vector<std::shared_ptr<ShopItemDetails>> offers;
    for (const auto& offer : event.ShopItems)
        if (offer) offers.push_back(offer);
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a->ID < b->ID; });
    // An offer goes to the first group whose test it passes, and one that passes none gets no row.
    // The sort by id is done before, so each group keeps that order.
    std::vector<std::shared_ptr<ShopItemDetails>> purchasable, expensive, usedUp;
    for (const auto& offer : offers) {
        if (offer->CanBePurchased(balances.common, balances.rare))
            purchasable.push_back(offer);
        else if (offer->TooExpensive(balances.common, balances.rare))
            expensive.push_back(offer);
        else if (offer->Unavailable())
            usedUp.push_back(offer);
    }
    purchasable.insert(purchasable.end(), expensive.begin(), expensive.end());
    purchasable.insert(purchasable.end(), usedUp.begin(), usedUp.end());
    return purchasable;
}

RowLook LookOf(const ShopItemDetails& offer, std::int32_t index) {
    RowLook look;
    look.separator = index > 0;
    look.remainingTrades = offer.Limit - offer.Purchases;
    look.remainingText =
        Utils::ReplaceAll(texts::Term("ShopEventItemLimit"), "{QUANTITY}",
                          fmt::format("<b>{}</b>", Utils::FormatNumber(look.remainingTrades)));
    // With Limit 5 and Purchases 5 nothing remains: the text is red, canTrade is false and alpha
    // is 0.7.
    look.remainingColor =
        look.remainingTrades > 0 ? Color::White() : Color{243 / 255.0f, 9 / 255.0f, 9 / 255.0f, 1};
    look.canTrade = offer.AvailableForPurchase && look.remainingTrades > 0;
    look.alpha = look.canTrade ? 1.0f : 0.7f;
    look.multipleShown = look.canTrade && offer.CanTradeMultiple && offer.TradeMultipleUnlocked;
    look.multipleText = "x" + Utils::FormatNumber(offer.TradeMultipleValue);
    return look;
}

std::string TokenAmountText(std::int64_t balance, std::int64_t price) {
    return fmt::format("<color=#{}>{}</color>/{}", balance < price ? "FF0000" : "FFFFFF",
                       Utils::FormatNumberKilo(balance), Utils::FormatNumberKilo(price));
}

std::optional<std::string> TimeLeftText(Clock::TimePoint start, Clock::TimePoint finish,
                                        Clock::TimePoint now) {
    // The comparison is strict, so at the finish itself the text still shows zero time left. A
    // start equal to `now` counts as begun.
    if (finish < now) return std::nullopt;
    const bool upcoming = start > now;
    const auto left = std::chrono::duration<double>((upcoming ? start : finish) - now).count();
    return fmt::format("{} <b>{}</b>", texts::Term(upcoming ? "StartsIn" : "EndsIn"),
                       Utils::FormatTime(left));
}

}  // namespace bluegray::shop_window
