// The city's pushes: the seventeen timer routes go out first and in their order, builder slot 1's
// routes without a digit; a refresh sets the slot's timer and a finish frees the slot and shows the
// building finished with its toast; a finish for an empty slot changes nothing.
#include <gtest/gtest.h>

#include "city/city_fixture.hpp"
#include "city/city_module.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/model/buildings.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/city_view_builder.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/push_registry.hpp"
#include "platform/clock/clock.hpp"
#include "support/push_recorder.hpp"

namespace bluegray {
namespace {

// Sends pushes by route name to the handlers the city module has registered, then checks the
// timers, buildings, tiles and toasts that result. The constructor prepares requirements and a
// city view before it installs the module and collects its routes in a recorder. PushRoute parses
// a body and calls the recorded handler directly, so no server reply is involved. Toasts are read
// only after some frames have been stepped.
class CityPushesTest : public testing::CityTest {
  protected:
    CityPushesTest() {
        Game::Instance().m_Requirements = testing::RequirementsOf(
            R"({"1": {"levels": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}, "6": {}, "7": {}, "8": {}}},
                                                                      "10": {"levels": {"7": {"time": 10}, "8": {"time": 10}}}})");
        view = city_view_builder::Build(nullptr);
        // The static list refers to this view's tiles, so it is filled after the view is built and
        // emptied when the view goes.
        GameManager::cityTiles.assign(view->CityTiles.begin(), view->CityTiles.end());
        Install<CityModule>();
        // Comes after the installation, because the recorder can only receive routes that are
        // already registered.
        pushes.DefineAll(target);
    }
    // The view was built without a parent, so it is destroyed here by hand, and the static list
    // must not keep its tiles.
    ~CityPushesTest() override {
        DestroyImmediate(&view->Object());
        GameManager::cityTiles.clear();
    }
    void PushRoute(const std::string& route, const char* body) {
        target.Handler(route)(boost::json::parse(body));
    }

    // Timers count down on the clock: a still one keeps their seconds whole between a push and its check.
    ScopedTestClock clock{Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56)};
    testing::PushRecorder target;
    CityView* view = nullptr;
};

TEST_F(CityPushesTest, TheSeventeenTimerRoutesComeFirstInTheirOrder) {
    const std::vector<std::string> expected = {
        "onRefreshUpgradeTimer",        "onUpgradeTimerFinished",
        "onRefreshUpgrade2Timer",       "onUpgrade2TimerFinished",
        "onRefreshResearchTimer",       "onFinishResearchTimer",
        "onRefreshResearch2Timer",      "onFinishResearch2Timer",
        "onRefreshBuildings",           "onFinishTrainTimer",
        "onRefreshTrainTimer",          "onRefreshHealTroopsTimer",
        "onFinishHealTroopsTimer",      "onRefreshLiberateTroopsTimer",
        "onFinishLiberatedTroopsTimer", "onRefreshBattlefieldHealTimer",
        "onFinishBattlefieldHealTimer",
    };
    // Guards the next line, which forms an iterator seventeen places in and would run past the end
    // of a shorter list.
    ASSERT_GE(target.routes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(target.routes.begin(), target.routes.begin() + 17), expected);
    for (const std::string& route : CityModule::PushRoutes()) EXPECT_EQ(pushes.Owner(route), "city") << route;
}

TEST_F(CityPushesTest, ARefreshSetsTheTimerAndAFinishShowsTheBuildingFinished) {
    neighbours.perks.insert("secondBuilder");
    auto barracks = BuildingFactory::make(BuildingsTypes::BARRACKS, 12);
    barracks->Level(7);
    GameBuildings::Of().AddBuilding(barracks);
    GameManager::buildingTiles[12] = barracks;
    // The last argument is the builder slot: the timer is later found at m_buildingTimers[2]. It
    // takes the building on tile 12 from level 7 to 8.
    auto timer = std::make_shared<UpgradeBuildingTimer>(
        boost::json::parse(R"({"tile_id": 12, "type_id": 10, "level": 8, "time_left": 50, "real_time": 60})"),
        2);
    ConstructionOperations::SetUpgradeTimer(timer);
    EXPECT_EQ(GameManager::buildingTiles[12]->Level(), 7)
        << "an existing building keeps its level until the end";

    // The refresh is seen through the pointer the test already holds, so the existing timer is
    // updated, from 50 seconds to 20, and not replaced.
    PushRoute("onRefreshUpgrade2Timer", R"({"time_left": 20, "real_time": 30})");
    EXPECT_EQ(timer->TimeLeft(), 20);
    PushRoute("onRefreshUpgradeTimer", R"({"time_left": 0})");  // slot 1 is empty: nothing
    EXPECT_EQ(timer->TimeLeft(), 20);

    PushRoute("onUpgradeTimerFinished", "{}");  // slot 1 is empty: ignored
    EXPECT_EQ(Game::Instance().m_buildingTimers[2], timer);

    // The push body is empty; the tile and the new level 8 come from the timer held in the slot.
    PushRoute("onUpgrade2TimerFinished", "{}");
    EXPECT_EQ(Game::Instance().m_buildingTimers[2], nullptr);
    EXPECT_EQ(GameManager::buildingTiles[12]->Level(), 8);
    UICityTileComponent* tile = view->GetCityTileScript(12);
    EXPECT_FALSE(tile->TileIsEmpty);
    EXPECT_EQ(tile->_buildingLevel->text, "8");
    Steps(2);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "BuildingCompleted | BarracksBuildingName Level 8");
}

TEST_F(CityPushesTest, BuildingsFinishedAtOnceAreShownInOrder) {
    // Each inner list is tile, type, level: [12, 6, 9] puts a level 9 farm on tile 12, and [0, 1,
    // 6] a level 6 castle on tile 0.
    PushRoute("onRefreshBuildings", "[[12, 6, 9], [0, 1, 6]]");
    EXPECT_EQ(GameManager::buildingTiles[12]->Type(), BuildingsTypes::FARM);
    EXPECT_EQ(view->GetCityTileScript(0)->_buildingLevel->text, "6");
    Steps(2);
    const auto toasts = Toasts();
    ASSERT_GE(toasts.size(), 1u);
    EXPECT_EQ(toasts.front(), "BuildingCompleted | FarmBuildingName Level 9");
}

}  // namespace
}  // namespace bluegray
