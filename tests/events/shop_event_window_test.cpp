// The token shop window's rules: the balances of the event's tokens, the offers' three groups, a
// row's look, a token's balance against its price and the date line's countdown.
#include "events/variants/shop/ui/shop_event_window_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using shop_window::TokenKind;

// Builds an offer by hand with a price in common tokens only. The total in RequiredCommonTokens
// and the token list are filled separately and must agree. A price of 0 leaves the list empty,
// which makes the offer free of any price.
std::shared_ptr<ShopItemDetails> Offer(std::int32_t id, std::int32_t common, std::int32_t limit = 5,
                                       std::int32_t purchases = 0) {
    auto offer = std::make_shared<ShopItemDetails>();
    offer->ID = id;
    offer->Limit = limit;
    offer->Purchases = purchases;
    offer->RequiredCommonTokens = common;
    if (common > 0) offer->Tokens.push_back({1044, common});
    return offer;
}

// Keeps the order of the offers, so that a comparison of ids also checks the sorting.
std::vector<std::int32_t> IdsOf(const std::vector<std::shared_ptr<ShopItemDetails>>& offers) {
    std::vector<std::int32_t> ids;
    for (const auto& offer : offers) ids.push_back(offer->ID);
    return ids;
}

// Tokens of one rarity are not added up: with commons of 3 and 8 the balance is 3, not 11. Tokens
// of kind Other count for neither balance, and a rarity that is not owned gives 0.
TEST(ShopEventWindowTest, BalancesTakeTheFirstOwnedTokenOfEachRarity) {
    struct Case {
        std::vector<shop_window::OwnedToken> owned;
        std::int32_t common, rare;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{{TokenKind::Common, 4}}, 4, 0},
        {{{TokenKind::Other, 9}, {TokenKind::Rare, 2}, {TokenKind::Common, 3}, {TokenKind::Common, 8}}, 3, 2},
    };
    for (const Case& c : cases) {
        const shop_window::Balances balances = shop_window::CountBalances(c.owned);
        EXPECT_EQ(balances.common, c.common);
        EXPECT_EQ(balances.rare, c.rare);
    }
}

// With 4 common tokens, offers 7 and 3 can be paid and come first by id. Offer 5 costs 9 and
// follows. Offer 1 costs just 1, but both its trades are used, so it goes last in spite of its low
// id and price.
TEST(ShopEventWindowTest, OffersListPurchasableThenTooExpensiveThenUsedUpEachById) {
    ShopEvent event;
    event.ShopItems = {Offer(7, 1), Offer(1, 1, 2, 2), Offer(5, 9), Offer(3, 2)};
    EXPECT_EQ(IdsOf(shop_window::OrderOffers(event, {4, 0})), (std::vector<std::int32_t>{3, 7, 5, 1}));
    EXPECT_TRUE(event.ShopItems[0]->CanTradeMultiple) << "every offer's availability is worked out afresh";

    // Without tokens every priced offer is too expensive; an offer without a price stays purchasable.
    event.ShopItems = {Offer(2, 1), Offer(4, 0), Offer(1, 3)};
    EXPECT_EQ(IdsOf(shop_window::OrderOffers(event, {0, 0})), (std::vector<std::int32_t>{4, 1, 2}));
}

TEST(ShopEventWindowTest, ARowShowsItsTradesLeftAndWhetherItTrades) {
    testing::TermTexts()["ShopEventItemLimit"] = "Left: {QUANTITY}";
    auto open = Offer(3, 1, 5, 2);
    // LookOf reads the availability that CanBePurchased works out from the balances, so this call
    // has to come first.
    open->CanBePurchased(10, 0);
    open->TradeMultipleUnlocked = true;
    const shop_window::RowLook look = shop_window::LookOf(*open, 0);
    EXPECT_FALSE(look.separator);
    // The limit of 5 less 2 purchases leaves 3. The multiple trade below is also x3, because the
    // trades left are fewer than the 10 that the tokens would pay for.
    EXPECT_EQ(look.remainingText, "Left: <b>3</b>");
    EXPECT_EQ(look.remainingColor, Color::White());
    EXPECT_TRUE(look.canTrade);
    EXPECT_FLOAT_EQ(look.alpha, 1);
    EXPECT_TRUE(look.multipleShown);
    EXPECT_EQ(look.multipleText, "x3");

    // Ten tokens would pay for this offer, so its dimmed look and red count come from the used-up
    // limit alone.
    auto usedUp = Offer(1, 1, 2, 2);
    usedUp->CanBePurchased(10, 0);
    const shop_window::RowLook spent = shop_window::LookOf(*usedUp, 2);
    EXPECT_TRUE(spent.separator);
    EXPECT_EQ(spent.remainingText, "Left: <b>0</b>");
    EXPECT_EQ(spent.remainingColor, (Color{243 / 255.0f, 9 / 255.0f, 9 / 255.0f, 1}));
    EXPECT_FALSE(spent.canTrade);
    EXPECT_FLOAT_EQ(spent.alpha, 0.7f);
    EXPECT_FALSE(spent.multipleShown);
}

// A balance equal to the price is enough and stays white. Large balances are shortened, 12500 to
// 12.5k.
TEST(ShopEventWindowTest, TheTokenAmountIsRedBelowThePrice) {
    EXPECT_EQ(shop_window::TokenAmountText(0, 5), "<color=#FF0000>0</color>/5");
    EXPECT_EQ(shop_window::TokenAmountText(5, 5), "<color=#FFFFFF>5</color>/5");
    EXPECT_EQ(shop_window::TokenAmountText(12500, 20), "<color=#FFFFFF>12.5k</color>/20");
}

// The current time is passed in, so the cases do not depend on the real clock. Before the start
// the text counts to the start, afterwards to the finish, and past the finish there is none.
TEST(ShopEventWindowTest, TheCountdownRunsToTheStartOrTheFinish) {
    const Clock::TimePoint now = Clock::TimePoint{} + 1000h;
    EXPECT_EQ(shop_window::TimeLeftText(now - 2h, now - 1s, now), std::nullopt) << "finished: the dates stay";
    const auto upcoming = shop_window::TimeLeftText(now + 90s, now + 10h, now);
    ASSERT_TRUE(upcoming);
    // A find that may match only at position 0 is a test for the prefix; the rest of the text
    // depends on how durations are written.
    EXPECT_EQ(upcoming->rfind("StartsIn <b>", 0), 0u) << *upcoming;
    const auto running = shop_window::TimeLeftText(now - 1h, now + 10h, now);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->rfind("EndsIn <b>", 0), 0u) << *running;
}

}  // namespace
}  // namespace bluegray
