// The badges of the running city view follow the research and troop pushes of the local server:
// the university's research badge hides while a research runs and comes back when the queues end;
// the barracks' training badge hides while troops train and comes back when the training ends.
#include "city/construction/construction_operations.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "model/state/game.hpp"

#include <gtest/gtest.h>

namespace bluegray::integration {
namespace {

class CityBadgesTest : public GameRootTest {
  protected:
    CityBadgesTest() {
        MakeRoot();
        root->Start();
    }
    static UICityTileComponent* Tile(std::int32_t n) {
        CityView* view = CityView::Current();
        return view != nullptr ? view->GetCityTileScript(n) : nullptr;
    }
    static std::string Badge(std::int32_t n) {
        const UICityTileComponent* tile = Tile(n);
        return tile != nullptr ? tile->IndicatorShown() : "no tile";
    }
};

// The fixture city has its university on tile 4 and nothing on tile 5.
TEST_F(CityBadgesTest, ResearchAndTrainingPushesRefreshTheirBuildingsBadges) {
    ASSERT_TRUE(Pump([] { return Game::Instance().GameLoaded && Tile(4) != nullptr; }));

    dev.Push("onRefreshResearchTimer",
             JsonObject{{"type", 3}, {"level", 1}, {"time_left", 600}, {"real_time", 600}});
    ASSERT_TRUE(Pump([] {
        const auto& timers = Game::Instance().ResearchTimers;
        const auto queue1 = timers.find(1);
        return queue1 != timers.end() && queue1->second != nullptr && Badge(4).empty();
    })) << Badge(4);
    dev.Push("onFinishResearchTimer", JsonObject{});
    dev.Push("onFinishResearch2Timer", JsonObject{});
    EXPECT_TRUE(Pump([] { return Badge(4) == "research_available_notification"; })) << Badge(4);

    // A barracks finished at once on tile 5 shows its training badge while no troops train.
    ConstructionOperations::OnFinishUpgradeAllBuildings(boost::json::parse("[[5, 10, 1]]"));
    ASSERT_EQ(Badge(5), "train_troops_notification");
    dev.Push("onRefreshTrainTimer",
             JsonObject{{"type", 1}, {"tier", 1}, {"amount", 10}, {"time_left", 600}, {"real_time", 600}});
    EXPECT_TRUE(Pump([] { return Badge(5).empty(); })) << Badge(5);
    dev.Push("onFinishTrainTimer", JsonObject{});
    EXPECT_TRUE(Pump([] { return Badge(5) == "train_troops_notification"; })) << Badge(5);
}

}  // namespace
}  // namespace bluegray::integration
