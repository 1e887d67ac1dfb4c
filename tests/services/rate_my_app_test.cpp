// The rate prompt's version for a trigger: the configured version, or the dynamic table by the
// account's age (capped at the last day), its castle levels and out-of-range values; and the
// trigger's text in the answer's metric.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/config/config_tables.hpp"
#include "services/rate/rate_my_app.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;
using V = RateMyAppVersion;
using T = RateMyAppTrigger;

class RateMyAppTest : public ServicesTest {
  protected:
    void Day(std::int32_t day, const char* json) {
        const auto document = std::make_shared<const JsonNode>(boost::json::parse(json));
        Game::Instance().RateMyAppDynamicTriggers[day] =
            std::make_shared<RateMyAppDayTriggers>(JsonRef(document, *document));
    }
};

TEST_F(RateMyAppTest, AFixedVersionHoldsForEveryTrigger) {
    Game& game = Game::Instance();
    game.RateMyAppVersion = V::InAppDefault;  // the configuration's answer when "rateMyAppVersion" is absent
    for (const T trigger : {T::MoreMenu, T::CastleLevel, T::ReadFirstMonsterLevel})
        EXPECT_EQ(GetRateMyAppVersion(game, trigger, 3, 40), V::InAppDefault);
    game.RateMyAppVersion = V::StoreIntrusiveText;
    EXPECT_EQ(GetRateMyAppVersion(game, T::MoreMenu, 0, 0), V::StoreIntrusiveText);
}

TEST_F(RateMyAppTest, TheDynamicTableAnswersByTheAccountsDayAndTheTrigger) {
    Game& game = Game::Instance();
    game.RateMyAppVersion = V::Dynamic;
    EXPECT_EQ(GetRateMyAppVersion(game, T::MoreMenu, 0, 0), V::DoNotShow) << "no entries";
    Day(0, R"({"castle":{"3":1},"moreMenu":2})");
    Day(1, R"({"castle":{"3":5}})");
    Day(2, R"({"castle":{"3":6,"4":9,"24":3},"monsters":{"5":2},"moreMenu":4})");
    struct Case {
        T trigger;
        std::int32_t level;
        std::int64_t days;
        V expected;
    };
    const Case cases[] = {
        {T::CastleLevel, 3, 0, V::StoreDefault},
        {T::MoreMenu, 0, 0, V::StoreIntrusiveText},
        {T::MoreMenu, 0, 1, V::DoNotShow},                 // no "moreMenu": 0
        {T::CastleLevel, 3, 10, V::InAppIntrusiveButton},  // day 2, the last entry
        {T::CastleLevel, 4, 2, V::InAppDefault},           // 9 is no version
        {T::CastleLevel, 24, 2, V::StoreIntrusiveButton},
        {T::CastleLevel, 7, 2, V::DoNotShow},  // a level without a value
        {T::ReadFirstMonsterLevel, 5, 2, V::StoreIntrusiveText},
        {T::ReadFirstEventPrize, 0, 2, V::DoNotShow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRateMyAppVersion(game, c.trigger, c.level, c.days), c.expected)
            << TriggerText(c.trigger, c.level) << " on day " << c.days;
    }
}

TEST_F(RateMyAppTest, TheTriggersTextNamesItsLevelUnlessZero) {
    EXPECT_EQ(TriggerText(T::MoreMenu, 0), "MoreMenu");
    EXPECT_EQ(TriggerText(T::CastleLevel, 3), "CastleLevel3");
    EXPECT_EQ(TriggerText(TriggerNamed("CastleLevel"), 24), "CastleLevel24");
}

}  // namespace
}  // namespace bluegray::services
