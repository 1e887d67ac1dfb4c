// The VIP shop's rules without a scene: the discount tag, what a row says of its offer at the
// player's level, the weekly refresh and the purchase request's body.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "model/items/vip_shop_details.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "store/vip/vip_requests.hpp"
#include "store/vip/vip_shop_rules.hpp"

namespace bluegray {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The given hour of that day in UTC; minutes are added by the caller where a case needs them.
Clock::TimePoint At(std::chrono::year_month_day date, hours hour) {
    return Clock::TimePoint(std::chrono::sys_days{date}.time_since_epoch()) + hour;
}

class VipShopRulesTest : public ::testing::Test {
  protected:
    VipShopRulesTest() {
        // Two terms get a text with a placeholder, so the tests can see that the number is filled
        // in. Other keys come back unchanged.
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "PromoPacksLeft") return std::string("{LIMIT} left");
            if (key == "VipXOnly") return std::string("VIP {VIP_LEVEL} only");
            return std::string(key);
        });
    }
    // Takes the lookup out again, as it would otherwise stay set for later tests.
    ~VipShopRulesTest() override { texts::SetTermLookup({}); }
};

TEST_F(VipShopRulesTest, TheTagTurnsOrangeFromSixtyPercent) {
    struct Case {
        std::uint32_t discount;
        bool orange;
        const char* text;
    };
    // 59 and 60 stand on either side of the change of colour. The text is the bare discount with a
    // percent sign, also for 0.
    for (const Case& c :
         std::vector<Case>{{0, false, "0%"}, {59, false, "59%"}, {60, true, "60%"}, {100, true, "100%"}})
        EXPECT_EQ(vip::TagFor(c.discount), (vip::VipShopTagChoice{c.orange, c.text})) << c.discount;
}

TEST_F(VipShopRulesTest, ARowSaysWhatIsLeftOrTheLevelThatUnlocksIt) {
    struct Case {
        std::uint32_t limit, bought, offerLevel;
        std::int64_t playerLevel;
        bool unlocked, available, red;
        const char* text;
    };
    // In the first row 5 - 1 = 4 are left. The counts are unsigned, so without the hold 3 - 5
    // would wrap to a huge number. A player level equal to the offer's unlocks it. The last row is
    // both locked and sold out: the text names the level, while the red still comes from the
    // count.
    for (const Case& c : std::vector<Case>{
             {5, 1, 1, 3, true, true, false, "4 left"},
             // A count above the limit is held at it: nothing left, in red.
             {3, 5, 1, 3, true, false, true, "0 left"},
             {3, 0, 3, 3, true, true, false, "3 left"},
             {3, 0, 5, 3, false, false, false, "VIP 5 only"},
             {3, 3, 5, 0, false, false, true, "VIP 5 only"},
         }) {
        VipShopDetails offer;
        offer.Limit = c.limit;
        offer.VipLevel = c.offerLevel;
        offer.SetOwnedAmount(c.bought);
        // The player's level is signed while the offer's is unsigned; a player at level 0 is a
        // valid input and finds a level 5 offer locked.
        const vip::VipShopRowFacts facts = vip::RowFacts(offer, c.playerLevel);
        // Names the case in a failure, for example "5/3 at VIP 3" for five bought of three.
        const std::string at = std::to_string(c.bought) + "/" + std::to_string(c.limit) + " at VIP " +
                               std::to_string(c.playerLevel);
        EXPECT_EQ(facts.unlocked, c.unlocked) << at;
        EXPECT_EQ(facts.available, c.available) << at;
        EXPECT_EQ(facts.countRed, c.red) << at;
        EXPECT_EQ(facts.countText, c.text) << at;
    }
}

TEST_F(VipShopRulesTest, TheRefreshIsTheComingMondayAtMidnightUtc) {
    using namespace std::chrono;
    // 4 January 2027 is a Monday, so the first four cases below lead to the same moment, across
    // the turn of the year.
    const Clock::TimePoint nextMonday = At(year{2027} / January / 4, hours(0));
    struct Case {
        Clock::TimePoint now;
        Clock::TimePoint refresh;
    };
    // Wednesday noon is four and a half days before the refresh, the last minute of Sunday just
    // one minute. Monday 28 December at 00:00 already belongs to the new week and gives 4 January,
    // seven days later, not the same instant.
    for (const Case& c : std::vector<Case>{
             {At(year{2026} / December / 30, hours(12)), nextMonday},              // a Wednesday
             {At(year{2027} / January / 3, hours(23)) + minutes(59), nextMonday},  // a Sunday
             {At(year{2027} / January / 2, hours(0)), nextMonday},                 // a Saturday
             // On a Monday, seven days on, also in its first hour.
             {At(year{2026} / December / 28, hours(0)), nextMonday},
             {At(year{2027} / January / 4, hours(0)) + minutes(1), At(year{2027} / January / 11, hours(0))},
         }) {
        EXPECT_EQ(vip::NextVipShopRefresh(c.now), c.refresh)
            << floor<minutes>(c.now.time_since_epoch()).count() << " minutes after 1970";
    }
}

TEST_F(VipShopRulesTest, ThePurchaseBodySendsTheAmountAndAListOnlyWhenNeeded) {
    struct Case {
        std::int32_t amount;
        const char* list;
        const char* body;
    };
    // An amount of 0 or below leaves the member out instead of sending it, and the list named
    // "default" is left out likewise.
    for (const Case& c : std::vector<Case>{
             {2, "default", R"({"position":3,"itemId":1002,"amount":2})"},
             {0, "default", R"({"position":3,"itemId":1002})"},
             {-1, "default", R"({"position":3,"itemId":1002})"},
             {1, "summer", R"({"position":3,"itemId":1002,"amount":1,"list":"summer"})"},
         }) {
        // The bodies are compared as text, so the order of the members counts too: position,
        // itemId, amount, list.
        EXPECT_EQ(boost::json::serialize(vip::PurchaseVipShopItemBody(3, 1002, c.amount, c.list)), c.body)
            << c.amount << " " << c.list;
    }
}

}  // namespace
}  // namespace bluegray
