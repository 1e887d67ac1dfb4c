// The three fixed buildings: the black market's badge by castle level, event theme and last visit
// (across the device's midnight in zones east and west of UTC), the VIP shop's badge by week and
// offers, and the trail office hidden while the trail journey is not available.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "city/city_fixture.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/city_view_builder.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "foundation/format/date_format.hpp"
#include "platform/clock/clock.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;

// Adds hours and minutes to the days since the epoch with no zone applied, so a test that wants a
// device's local time subtracts the zone's offset itself.
Clock::TimePoint Utc(int year, unsigned month, unsigned day, int hour, int minute) {
    const std::chrono::sys_days date =
        std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
    return Clock::TimePoint(date.time_since_epoch() + std::chrono::hours(hour) +
                            std::chrono::minutes(minute));
}

// Each test starts with a freshly built view whose tiles have not been refreshed. A test sets up
// the castle, events and clock, calls the view's Set method for one building, then reads the tile.
// Game, Settings and GameManager are shared by the whole process, so the fixture clears what it
// touches before and after each test.
class SpecialBuildingTilesTest : public testing::CityTest {
  protected:
    SpecialBuildingTilesTest() {
        ForgetVisits();
        view = city_view_builder::Build(nullptr);
        GameManager::cityTiles.assign(view->CityTiles.begin(), view->CityTiles.end());
    }
    // The tile list holds entries taken from the view, so it is emptied as soon as the view is
    // destroyed, and the next test fills it from its own view.
    ~SpecialBuildingTilesTest() override {
        DestroyImmediate(&view->Object());
        GameManager::cityTiles.clear();
        ForgetVisits();
    }
    // Clears the three inputs that would change a badge: the events that give it a theme, the
    // market's last visit and the week of the VIP shop's last visit.
    static void ForgetVisits() {
        Game::Instance().GameEvents().clear();
        Settings::Instance().DeleteKey("showBlackMarketIndicator");
        Settings::Instance().DeleteKey("vipIndicatorWeekNumber");
    }
    // The badge depends on this level: 5 still gives the locked badge and 6 the market's own. The
    // tests add the castle before they refresh the tile.
    void Castle(std::int32_t level) {
        auto castle = BuildingFactory::make(BuildingsTypes::CASTLE, 0);
        castle->Level(level);
        GameBuildings::Of().AddBuilding(castle);
    }
    UICityTileComponent* Market() const { return view->UrbanShopBuilding.Get(); }
    // Presses the tile's real button, then runs two steps so that callers check the state after
    // the tap has been handled.
    void TapMarket() {
        Market()->Object().GetComponent<Button>()->Press();
        Steps(2);
    }

    // Not an owning pointer: the destructor ends the view's life through its scene object.
    CityView* view = nullptr;
};

TEST_F(SpecialBuildingTilesTest,
       TheBlackMarketShowsItsNameWithoutALevelAndTheLockedBadgeUpToCastleLevelFive) {
    // A fixed clock keeps the badge independent of the day on which the test runs.
    ScopedTestClock clock{Utc(2026, 3, 1, 12, 0)};
    Castle(5);
    view->SetUrbanMarketBuilding();
    EXPECT_FALSE(Market()->TileIsEmpty);
    EXPECT_EQ(Market()->_buildingName->text, "BlackMarketTitle");
    EXPECT_FALSE(Market()->_levelHolder->ActiveSelf());
    EXPECT_EQ(Market()->_buildingImage->spriteName, "black_market");
    EXPECT_EQ(Market()->IndicatorShown(), "locked_building_indicator");

    // A locked market's tap is no visit: the badge stays and nothing is stored.
    TapMarket();
    EXPECT_FALSE(Settings::Instance().HasKey("showBlackMarketIndicator"));
    EXPECT_EQ(Market()->IndicatorShown(), "locked_building_indicator");
}

TEST_F(SpecialBuildingTilesTest, TheBadgeTakesTheThemeOfTheFirstBlackMarketEvent) {
    ScopedTestClock clock{Utc(2026, 3, 1, 12, 0)};
    Castle(6);
    view->SetUrbanMarketBuilding();
    EXPECT_EQ(Market()->IndicatorShown(), "black_market_indicator") << "no black-market event";

    auto other = std::make_shared<GameEvent>();
    other->Type = "killTroops";
    other->EventTheme = EventTheme::Christmas;
    auto market = std::make_shared<GameEvent>();
    market->Type = "blackMarket";
    market->EventTheme = EventTheme::Halloween;
    // The Christmas event comes first but has another type. A lookup that took the first event
    // whatever its type would give a Christmas badge here.
    Game::Instance().GameEvents() = {other, market};
    view->SetUrbanMarketBuilding();
    EXPECT_EQ(Market()->IndicatorShown(), "black_market_indicator_halloween");
}

// A visit a minute before the device's midnight hides the badge for that minute only, whatever the
// device's zone: the visit's moment is compared with the moment of local midnight.
TEST_F(SpecialBuildingTilesTest, AVisitHidesTheBadgeUntilTheDevicesNextMidnightInEveryZone) {
    struct Case {
        const char* zone;
        int offsetHours;
    };
    // The offset is local time minus UTC. For UTC-5 the visit falls at 04:59 UTC on 2 March, for
    // UTC+9 at 14:59 UTC on 1 March. In both zones the device's midnight is not a UTC midnight, so
    // comparing UTC dates would give the wrong answer.
    for (const Case& c : {Case{"UTC", 0}, Case{"UTC-5", -5}, Case{"UTC+9", 9}}) {
        // Without this the visit stored by the previous zone would still count in the next one.
        ForgetVisits();
        // 23:59 on the device's clock on 1 March.
        ScopedTestClock clock{Utc(2026, 3, 1, 23, 59) - std::chrono::hours(c.offsetHours),
                              std::chrono::hours(c.offsetHours)};
        Castle(6);
        view->SetUrbanMarketBuilding();
        // Stops the test if the badge is missing from the start, since the later checks for an
        // empty badge would then prove nothing.
        ASSERT_EQ(Market()->IndicatorShown(), "black_market_indicator") << c.zone;

        TapMarket();
        EXPECT_EQ(Market()->IndicatorShown(), "") << c.zone << ": the visit hides the badge";
        const auto stored = Utils::ParseExactUtc(Settings::Instance().GetString("showBlackMarketIndicator"),
                                                 "yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
        ASSERT_TRUE(stored.has_value()) << c.zone;
        // Exact equality works because the test clock stands still during the tap and the stored
        // format keeps milliseconds.
        EXPECT_EQ(*stored, Clock::UtcNow()) << c.zone << ": the visit is kept as its UTC moment";
        // A refresh decides the badge anew, so it stays hidden because of the stored visit and not
        // just because the tap switched it off.
        view->SetUrbanMarketBuilding();
        EXPECT_EQ(Market()->IndicatorShown(), "") << c.zone << ": same day";

        // Moves the device from 23:59 to exactly 00:00, so midnight itself already belongs to the
        // new day.
        clock.Advance(std::chrono::minutes(1));
        view->SetUrbanMarketBuilding();
        EXPECT_EQ(Market()->IndicatorShown(), "black_market_indicator")
            << c.zone << ": a new day on the device";
    }
}

TEST_F(SpecialBuildingTilesTest, AStoredTextOfAnotherFormCountsAsNoVisit) {
    ScopedTestClock clock{Utc(2026, 3, 1, 12, 0)};
    Castle(6);
    // Read as a date, this would be a visit one hour before the clock's noon and would hide the
    // badge. The badge still shows, so the text was not accepted.
    Settings::Instance().SetString("showBlackMarketIndicator", "03/01/2026 11:00:00");
    view->SetUrbanMarketBuilding();
    EXPECT_EQ(Market()->IndicatorShown(), "black_market_indicator");
}

TEST_F(SpecialBuildingTilesTest, TheVipShopBadgeNeedsAnOfferLeftAndANewWeek) {
    ScopedTestClock clock{Utc(2026, 3, 4, 12, 0)};  // a Wednesday
    EXPECT_TRUE(UICityTileComponent::CanSeeVipShopIndicator()) << "never visited";
    // The week comes from the same helper on local time, so the test does not rely on how weeks
    // are numbered.
    const int week = Utils::GetWeekOfYear(DateTime(Clock::LocalNow().time_since_epoch()));
    Settings::Instance().SetInt("vipIndicatorWeekNumber", week);
    EXPECT_FALSE(UICityTileComponent::CanSeeVipShopIndicator()) << "visited this week";
    // Five days after 4 March is 9 March, past both a Sunday and a Monday, so the week has changed
    // whichever of the two begins it.
    clock.Advance(std::chrono::hours(24 * 5));  // Monday of the next week
    EXPECT_TRUE(UICityTileComponent::CanSeeVipShopIndicator());

    // With the visit forgotten, the empty badge checked below can come only from the lack of
    // offers.
    Settings::Instance().DeleteKey("vipIndicatorWeekNumber");
    view->SetVipShopBuilding();
    UICityTileComponent* shop = view->VipShopBuilding.Get();
    EXPECT_EQ(shop->_buildingName->text, "VipShopName");
    EXPECT_EQ(shop->_buildingImage->spriteName, "vip_shop");
    EXPECT_EQ(shop->IndicatorShown(), "") << "no offer left to buy";
}

TEST_F(SpecialBuildingTilesTest, AFixedBuildingTakesNoTapBeforeItsFirstRefresh) {
    // An arbitrary id to watch: if the tap were handled as one on a city tile, it would be
    // replaced.
    GameManager::activeTileId = 7;
    TapMarket();
    EXPECT_EQ(GameManager::activeTileId, 7) << "not a tile of the city";
    EXPECT_FALSE(Settings::Instance().HasKey("showBlackMarketIndicator"));
}

TEST_F(SpecialBuildingTilesTest, TheTrailOfficeIsHiddenWhileTheTrailJourneyIsNotAvailable) {
    // The test sets up no trail journey, so this refresh has to switch the office's object off.
    view->SetVeldtrekBuilding();
    EXPECT_FALSE(view->VeldtrekBuilding->Object().ActiveSelf());
}

}  // namespace
}  // namespace bluegray
