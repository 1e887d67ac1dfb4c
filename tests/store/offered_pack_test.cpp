// A pack as it is offered: built from its configuration entry and the server's object, the month's
// gold of a subscription, the timers on the server's clock, the identity by product id.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "model/config/convert_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "store/model/offered_pack.hpp"

namespace bluegray {
namespace {

using store::IAPStoreProductExtensions;
using store::MakeOfferedPack;

// 2026-12-28 12:00:00 UTC.
Clock::TimePoint OfferNoon() {
    // sys_days counts whole days since the epoch, so it marks midnight UTC, and the twelve hours
    // are added on top. The tests state their expected dates as distances from this moment.
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            std::chrono::hours(12));
}

class OfferedPackTest : public ::testing::Test {
  protected:
    // The clock member is initialised before this body runs, so all set-up already happens at the
    // fixed time. The three entries differ in their daily rewards: 52 has an increase and a cap,
    // 60 has gold alone, and 61 has days but no gold.
    OfferedPackTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Configure("52",
                  R"({"internalId": 52, "externalId": {"android": "p.sub"}, "storeSection": "subscriptions",
                            "dailyRewards": {"gold": 100, "days": 30, "increase": 10, "cap": 120}, "limit": 1})");
        Configure("60", R"({"internalId": 60, "externalId": {"android": "p.daily"},
                            "dailyRewards": {"gold": 100, "days": 30}})");
        Configure("61",
                  R"({"internalId": 61, "externalId": {"android": "p.none"}, "dailyRewards": {"days": 30}})");
    }
    // The configuration, product list, clock offset and term lookup are global, so whatever a test
    // sets is undone here. The body runs before the clock member is destroyed, so the offset is
    // reset while the test clock is still in place.
    ~OfferedPackTest() override {
        Game::Instance().m_storePacksInfo.clear();
        Game::Instance().GameStorePacks.clear();
        Clock::SetOffset(Clock::Ticks::zero());
        texts::SetTermLookup({});
    }
    // A configured pack: its entry, found by the internal id it names (`id`).
    static void Configure(const std::string& id, const char* json) {
        const JsonNode entry = boost::json::parse(json);
        ASSERT_EQ(ConvertJson::ToString(entry.at("internalId")), id);
        Game::Instance().m_storePacksInfo.Add(entry);
    }
    // Only the server's object is passed in. MakeOfferedPack finds the configured entry by its
    // internalId, so an id that was never configured gives a pack built from the server's values
    // alone.
    static std::shared_ptr<IAPStoreProduct> Offer(const char* json, bool bundle = false) {
        return MakeOfferedPack(boost::json::parse(json), bundle);
    }

    ScopedTestClock clock{OfferNoon()};
};

TEST_F(OfferedPackTest, TheMonthsGoldOfASubscriptionGrowsWithItsStreakToTheCap) {
    const auto pack = Offer(R"({"internalId": 52, "streak": 3, "timeLeft": 600})");
    EXPECT_EQ(pack->ProductId, "p.sub");
    // The entry has no name of its own, and the pack then carries its product id as the name.
    EXPECT_EQ(pack->PackName, "p.sub");
    ASSERT_EQ(pack->ProductOffering.size(), 1u);
    ASSERT_EQ(pack->MonthlyDynamic.size(), 1u);
    const StoreProductDisplay& gold = pack->ProductOffering[0];
    EXPECT_EQ(gold.displayText, "120 Gold") << "100 + 10 x 3, capped at 120";
    EXPECT_EQ(gold.displayAmount, "0");
    EXPECT_EQ(gold.defaultValue, 100);
    EXPECT_EQ(gold.monthlyIncreaseValue, 10);
    EXPECT_EQ(gold.capValue, 120);
    EXPECT_EQ(gold.typeDisplay, "100");
    // The amount for a given month follows the same rule as the text: 100 + 10 x 1 = 110, which is
    // still below the cap of 120.
    EXPECT_EQ(gold.GetDisplayAmountForMonth(1), "110");
    EXPECT_TRUE(pack->IsUniqueOffer) << "the server's time left makes it unique after the limit cleared it";

    const auto first = Offer(R"({"internalId": 52})");
    EXPECT_EQ(first->ProductOffering.at(0).displayText, "100 Gold") << "no streak: the first month";
    // Without an increase or a cap the daily gold is a fixed line, so nothing goes into the
    // monthly list.
    const auto daily = Offer(R"({"internalId": 60})");
    ASSERT_EQ(daily->ProductOffering.size(), 1u);
    EXPECT_EQ(daily->ProductOffering[0].displayText, "100 Gold");
    EXPECT_EQ(daily->ProductOffering[0].displayAmount, "0");
    EXPECT_TRUE(daily->MonthlyDynamic.empty());
    EXPECT_TRUE(Offer(R"({"internalId": 61})")->ProductOffering.empty()) << "no daily gold, no line";
}

TEST_F(OfferedPackTest, TheServersValues) {
    // Id 99 is not configured, so every value checked here comes from the server's object. Numbers
    // and text are mixed on purpose: notify, discountValue and bonusAmount arrive as strings.
    const auto pack = Offer(R"({"internalId": 99, "externalId": {"android": "p.x"}, "notify": "1",
        "timesPurchased": 2, "packGameTokenId": 1045, "discountValue": "30", "bonusAmount": "400",
        "endAt": "2026-12-29T12:00:00.000Z", "lastSubscriptionDate": "2026-11-28T12:00:00.000Z"})");
    EXPECT_TRUE(pack->NotifyUser);
    EXPECT_EQ(pack->PurchasedCount, 2);
    EXPECT_EQ(pack->PackGameTokenId, 1045);
    EXPECT_TRUE(pack->ShowDiscount);
    EXPECT_EQ(pack->DiscountAmount, "30");
    EXPECT_EQ(pack->BonusAmount, "400");
    // Both dates are read as UTC. The end is one day after the fixed noon, and 28 November is
    // thirty days before it.
    EXPECT_EQ(pack->ExpireTime, OfferNoon() + std::chrono::hours(24));
    EXPECT_EQ(pack->LastSubscriptionDate, OfferNoon() - std::chrono::days(30));
    // endAt fills ExpireTime only and starts no timer. EndDate keeps its minimum value, and that
    // must not be taken for an expired timer while HasTimer is false.
    EXPECT_FALSE(pack->HasTimer);
    EXPECT_EQ(pack->EndDate, kMinDateTime);
    EXPECT_TRUE(pack->IsAvailable());
    EXPECT_FALSE(IAPStoreProductExtensions::TimerHasExpired(*pack));

    // The number 1 and the text "1" switch the notice on, but the word "true" does not. A date
    // that cannot be read falls back to the minimum date instead of throwing.
    EXPECT_FALSE(Offer(R"({"notify": "true"})")->NotifyUser);
    EXPECT_TRUE(Offer(R"({"notify": 1})")->NotifyUser);
    EXPECT_EQ(Offer(R"({"endAt": "tomorrow"})")->ExpireTime, kMinDateTime);
}

// The end of a timed offer and its time left are both on the server's clock: the device's offset
// counts once.
TEST_F(OfferedPackTest, TimeLeftOnTheServersClock) {
    // With an offset of one hour, a mistake shows at once: if only one of the two sides counted
    // it, a time left of 600 seconds would be wrong by 3600.
    Clock::SetOffset(std::chrono::hours(1));
    const struct {
        const char* json;
        std::int32_t left;
    } cases[] = {
        {R"({"timeLeft": 600})", 600},
        {R"({"timeLeft": 0})", 0},
        {R"({"timeLeft": -50})", 0},
        {R"({"timeLeft": 2000000000})", 1'000'000'000},
        {R"({})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IAPStoreProductExtensions::GetTimeLeft(*Offer(c.json)), c.left) << c.json;
    // A timeLeft of 0 that is present still makes a timed, unique offer, unlike a missing key. The
    // exact comparison with ServerNow works because the test clock stands still.
    const auto now = Offer(R"({"timeLeft": 0})");
    EXPECT_TRUE(now->HasTimer);
    EXPECT_TRUE(now->IsUniqueOffer);
    EXPECT_EQ(now->EndDate, Clock::ServerNow());
}

TEST_F(OfferedPackTest, IdentityAndTheProductList) {
    // The pairs separate the two ids: a and b share the product id but not the internal id, while
    // a and c are the other way round. Equality and hash must both follow the product id, or equal
    // packs would land in different hash buckets.
    const auto a = Offer(R"({"internalId": 1, "externalId": {"android": "p.same"}})");
    const auto b = Offer(R"({"internalId": 2, "externalId": {"android": "p.same"}})");
    const auto c = Offer(R"({"internalId": 1, "externalId": {"android": "p.other"}})");
    EXPECT_TRUE(a->Equals(*b));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(*c));
    EXPECT_EQ(Offer(R"({"internalId": 3})")->GetHashCode(), -1) << "a pack without a product id";

    EXPECT_FALSE(IAPStoreProductExtensions::IsAutoRenewableSubscription(*a)) << "not in the product list";
    // Renewability is looked up in the store's product list at the time of the call, so the same
    // pack changes its answer once its product id is listed there.
    Game::Instance().GameStorePacks.push_back({"p.same", 1, true});
    EXPECT_TRUE(IAPStoreProductExtensions::IsAutoRenewableSubscription(*a));
    EXPECT_TRUE(IAPStoreProductExtensions::HasNewLayout(*Offer(R"({"internalId": 4})")));
    EXPECT_FALSE(IAPStoreProductExtensions::HasNewLayout(*Offer(R"({"internalId": "40"})")));
}

TEST_F(OfferedPackTest, AnArtBundlePackIsCustomUnlessItHasDailyRewards) {
    EXPECT_EQ(Offer(R"({"internalId": 5})", true)->PackType, PackTypeEnum::SpecialCustom);
    EXPECT_TRUE(Offer(R"({"internalId": 5})", true)->IsAssetBundle);
    EXPECT_EQ(Offer(R"({"internalId": 5, "dailyRewards": {"gold": 1}})", true)->PackType,
              PackTypeEnum::Subscription);
    // Pack 60 has daily rewards in its configuration entry, while the object sent here has none,
    // so it stays SpecialCustom. The case above sends them itself and becomes a Subscription.
    EXPECT_EQ(Offer(R"({"internalId": 60})", true)->PackType, PackTypeEnum::SpecialCustom)
        << "only the server's own daily rewards count";
}

TEST_F(OfferedPackTest, SettingAvailabilityTellsWhoListens) {
    std::vector<std::string> told;
    // The listener keeps a reference to told, so told is declared first and outlives the
    // subscription. The event is static and shared by all packs, which is why the handle stays
    // within this test.
    Subscription listening =
        IAPStoreProduct::offerStatusChanged.Subscribe([&told](const std::string& id) { told.push_back(id); });
    const auto pack = Offer(R"({"internalId": 52})");
    pack->SetIsAvailable(false);
    EXPECT_FALSE(pack->IsAvailable());
    // Listeners get the product id, not the internal id 52, and one change tells them once.
    EXPECT_EQ(told, std::vector<std::string>{"p.sub"});
}

}  // namespace
}  // namespace bluegray
