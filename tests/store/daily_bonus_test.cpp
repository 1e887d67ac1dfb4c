// The daily login reward's rules: the request's body by flag, the day's item and the panel's
// description, and what a collection's reply does to the available flag.
#include <gtest/gtest.h>

#include <string>

#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "store/daily/daily_bonus.hpp"

namespace bluegray {
namespace {

using store::DailyBonus;

TEST(DailyBonusTest, TheBodyCarriesOnlyTheFlagsThatAreSet) {
    // A flag that is off is left out of the body, not written as false. The comparison is on
    // serialized text, so the order in which Body inserts its keys matters as well: facebookLike
    // comes before autoClose.
    EXPECT_EQ(boost::json::serialize(DailyBonus::Body(false, false, false)), "{}");
    EXPECT_EQ(boost::json::serialize(DailyBonus::Body(true, false, false)), R"({"videoAd":true})");
    EXPECT_EQ(boost::json::serialize(DailyBonus::Body(false, true, true)),
              R"({"facebookLike":true,"autoClose":true})");
}

TEST(DailyBonusTest, TheDaysItemAndTheDescription) {
    // The lookup is global and echoes each key, except for one text with a {DAYS} placeholder that
    // makes the substitution visible. It is reset at the end so that later tests do not inherit
    // it.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "DailyRewardsDaysInARow" ? std::string("In a row: {DAYS}") : std::string(key);
    });
    const JsonArray rewards =
        boost::json::parse(R"([{"day": 1, "itemId": 7}, {"day": 3, "itemId": 9}, {"day": 3, "itemId": 11}])")
            .as_array();
    // Day 3 is listed twice, with items 9 and 11, and the search stops at the first match. Day 2
    // has no entry and gives an empty result instead of a neighbouring day's item.
    EXPECT_EQ(DailyBonus::TodaysItem(rewards, 3), 9) << "the first entry of a day";
    EXPECT_EQ(DailyBonus::TodaysItem(rewards, 2), std::nullopt);
    EXPECT_EQ(DailyBonus::Description(rewards, 1, 1), "DailyRewardsInfoText");
    EXPECT_EQ(DailyBonus::Description(rewards, 3, 3), "In a row: 3 Days");
    // The streak text does not depend on the reward list: an empty list gives the same words.
    EXPECT_EQ(DailyBonus::Description(JsonArray(), 3, 3), "In a row: 3 Days");
    texts::SetTermLookup({});
}

TEST(DailyBonusTest, OnlyCode200ClearsTheAvailableFlag) {
    Game& game = Game::Instance();
    for (const int code : {500, 0, 302}) {
        // The flag is raised again for every code, so each failed reply is checked from the same
        // start.
        game.m_IsDailyBonusAvailable = true;
        EXPECT_FALSE(DailyBonus::ApplyReply(code)) << code;
        EXPECT_TRUE(game.m_IsDailyBonusAvailable) << code;
    }
    EXPECT_TRUE(DailyBonus::ApplyReply(200));
    EXPECT_FALSE(game.m_IsDailyBonusAvailable);
}

}  // namespace
}  // namespace bluegray
