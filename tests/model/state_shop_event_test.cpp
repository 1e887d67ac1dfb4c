// The token shop's purchase rules: every offer is purchasable, too expensive or used up for given
// token counts; the affordable trades are limited by both priced token kinds; a single trade
// offers the multiple trade. The calendar state follows the announcement and the finish.
#include <gtest/gtest.h>

#include <chrono>

#include "model/state/shop_event.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

// Sets the prices, the limit and the purchases made so far. The fields that CanBePurchased works
// out keep their defaults until it is called.
ShopItemDetails Offer(std::int32_t common, std::int32_t rare, std::int32_t limit, std::int32_t purchases) {
    ShopItemDetails offer;
    offer.RequiredCommonTokens = common;
    offer.RequiredRareTokens = rare;
    offer.Limit = limit;
    offer.Purchases = purchases;
    return offer;
}

// The trade value is the smallest of the whole trades each priced token kind pays for and the
// trades left. With prices 10 and 2, tokens 35 and 5 and ten trades left, that is min(3, 2, 10) =
// 2. A price of 0 sets no limit, and an offer without any price stays purchasable with value 0. A
// multiple trade needs a value above 1.
TEST(ShopItemDetailsRules, EachOfferFallsInOneGroupWithItsTradesAtOnce) {
    struct Case {
        const char* what;
        ShopItemDetails offer;
        std::int32_t common, rare;
        bool purchasable, tooExpensive, usedUp;
        std::int32_t tradeValue;
        bool multiple;
    };
    const Case cases[] = {
        {"used up", Offer(10, 0, 5, 5), 100, 0, false, false, true, 0, false},
        {"rare tokens limit", Offer(10, 2, 10, 0), 35, 5, true, false, false, 2, true},
        {"common tokens limit", Offer(10, 2, 10, 0), 25, 9, true, false, false, 2, true},
        {"one trade left", Offer(10, 0, 1, 0), 25, 0, true, false, false, 1, false},
        {"rare only", Offer(0, 3, 8, 2), 0, 10, true, false, false, 3, true},
        {"trades left limit", Offer(1, 0, 4, 1), 50, 0, true, false, false, 3, true},
        {"too few rare", Offer(10, 2, 10, 0), 35, 1, false, true, false, 0, false},
        {"too few common", Offer(10, 0, 10, 0), 9, 0, false, true, false, 0, false},
        {"too few, used up", Offer(10, 0, 3, 3), 0, 0, false, false, true, 0, false},
        {"no price", Offer(0, 0, 2, 0), 0, 0, true, false, false, 0, false},
    };
    // Each case is copied because CanBePurchased writes its results into the offer, and the table
    // is const.
    for (Case c : cases) {
        // This call has to come first: AvailableForPurchase, TradeMultipleValue and
        // CanTradeMultiple, read below, are what it stores.
        EXPECT_EQ(c.offer.CanBePurchased(c.common, c.rare), c.purchasable) << c.what;
        EXPECT_EQ(c.offer.AvailableForPurchase, c.purchasable) << c.what;
        EXPECT_EQ(c.offer.TooExpensive(c.common, c.rare), c.tooExpensive) << c.what;
        // Being used up takes precedence: an offer with no trades left is not reported as too
        // expensive, even when the tokens would not pay for it.
        EXPECT_EQ(c.offer.Unavailable(), c.usedUp) << c.what;
        EXPECT_EQ(c.offer.TradeMultipleValue, c.tradeValue) << c.what;
        EXPECT_EQ(c.offer.CanTradeMultiple, c.multiple) << c.what;
    }
}

TEST(ShopItemDetailsRules, ASingleTradeOffersTheMultipleTradeAndAMultipleOneWithdrawsIt) {
    ShopItemDetails offer = Offer(10, 0, 10, 0);
    // UpdateOnPurchase is given no token counts, so the check before it has to supply what is
    // affordable. 50 tokens at 10 each are five trades, which lets the single purchase unlock the
    // multiple one.
    ASSERT_TRUE(offer.CanBePurchased(50, 0));
    offer.UpdateOnPurchase(1);
    EXPECT_EQ(offer.Purchases, 1);
    EXPECT_TRUE(offer.TradeMultipleUnlocked);
    // The argument is a number of trades, so purchases go from 1 to 5, and a trade of more than
    // one locks the option again.
    offer.UpdateOnPurchase(4);
    EXPECT_EQ(offer.Purchases, 5);
    EXPECT_FALSE(offer.TradeMultipleUnlocked);

    ShopItemDetails once = Offer(10, 0, 10, 0);
    // 15 tokens pay for one trade at 10, so buying one unlocks nothing.
    ASSERT_TRUE(once.CanBePurchased(15, 0));
    once.UpdateOnPurchase(1);
    EXPECT_FALSE(once.TradeMultipleUnlocked) << "one trade affordable: nothing to multiply";
}

TEST(ShopEventCalendar, TheAnnouncementComesFirstThenTheFinish) {
    using std::chrono::hours;
    const Clock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + hours(12);
    ScopedTestClock clock(now);
    struct Case {
        const char* what;
        Clock::Ticks announce, finish;
        GameEvent::EventState state;
    };
    // The first case has both dates pointing different ways: the finish passed an hour ago but the
    // announcement is still to come, and the announcement decides. The finish counts once the
    // announcement date has passed.
    const Case cases[] = {
        {"announced tomorrow, finish passed", hours(24), -hours(1), GameEvent::EventState::Announced},
        {"announced, running", -hours(24), hours(5), GameEvent::EventState::Active},
        {"finished", -hours(24), -hours(1), GameEvent::EventState::Finished},
    };
    for (const Case& c : cases) {
        ShopEvent event;
        event.AnnounceDate = now + c.announce;
        event.FinishDate = now + c.finish;
        EXPECT_EQ(event.GetEventStateForCalendar(), c.state) << c.what;
    }
}

}  // namespace
}  // namespace bluegray
