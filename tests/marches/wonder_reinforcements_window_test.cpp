// The wonder reinforcements screen finds its wonder: the tapped tile's wonder object, else the wonder
// tile standing at the tapped position (its type matched inside the kingdom), else a type of 0;
// without a tapped tile, the main wonder at the centre of the player's kingdom. The embassy asked
// for and the listing follow the place found.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/definitions/map_config.hpp"
#include "map/map_target_answers.hpp"
#include "marches/marches_module.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "marches/reinforcements/ui_window_wonder_reinforcements.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Kingdom 12 starts at x 6144: its main wonder stands at (6400, 512), a mini wonder at (6272, 256).
constexpr std::int32_t kWonderWindowKingdom = 12;

class WonderReinforcementsWindowTest : public testing::MarchesSceneTest {
  protected:
    WonderReinforcementsWindowTest() {
        BuildScene<MarchesModule>();
        StartGame();
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "WonderReinforcementsTitle" ? std::string("{BUILDING_NAME} reinforcements")
                                                      : std::string(key);
        });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.m_User->KingdomId = kWonderWindowKingdom;
        // A super kingdom's main wonder, listed first, stands where the normal kingdoms' main wonder does.
        map_config::LoadDataFromConfig(game, boost::json::parse(R"({"wonderTilesPerKingdomType": {
            "10": [[256, 512, 10]], "1": [[256, 512, 1], [128, 256, 19]]}})"));
        MapCacheStore::Clear();
    }
    ~WonderReinforcementsWindowTest() override {
        MapCacheStore::Clear();
        Game::Instance().WonderTiles.clear();
        texts::SetTermLookup({});
    }

    MapTargetAnswers targets_;
    testing::ScopedPort<MapTargetsPort> targetsPort_{targets_};
};

TEST_F(WonderReinforcementsWindowTest, TheWonderIsTheTappedObjectOrTheWonderTileThereOrNone) {
    enum class On { Nothing, Wonder, Castle };  // the map object on the tapped tile
    struct Case {
        const char* name;
        std::optional<GridVector> tapped;
        On on;
        const char* object;
        GridVector place;
        std::int32_t type;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"a wonder object",
         GridVector{6272, 256},
         On::Wonder,
         R"({"x": 6272, "y": 256, "type": 7, "status": "contested"})",
         {6272, 256},
         7,
         "WonderName7 reinforcements"},
        {"a wonder tile without its object",
         GridVector{6272, 256},
         On::Nothing,
         "",
         {6272, 256},
         19,
         "Reinforcements"},
        {"a castle on the main wonder's tile",
         GridVector{6400, 512},
         On::Castle,
         R"({"x": 6400, "y": 512, "level": 4})",
         {6400, 512},
         1,
         "Reinforcements"},
        {"neither object nor wonder tile",
         GridVector{6274, 258},
         On::Nothing,
         "",
         {6274, 258},
         0,
         "Reinforcements"},
        {"no tapped tile", std::nullopt, On::Nothing, "", {6400, 512}, 1, "Reinforcements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapCacheStore::Clear();
        if (c.on == On::Wonder)
            MapCacheStore::AddMapCacheResource(
                MapCacheResource::Create<WonderCacheResource>(boost::json::parse(c.object)));
        if (c.on == On::Castle)
            MapCacheStore::AddMapCacheResource(
                MapCacheResource::Create<CastleCacheResource>(boost::json::parse(c.object)));
        targets_.SetActiveKingdomTile(c.tapped);
        Screens()->Show(UIWindowWonderReinforcements::kScreenName);
        auto* window = Current<UIWindowWonderReinforcements>();
        ASSERT_NE(window, nullptr) << CurrentScreen();
        EXPECT_EQ(window->_title.Get()->text, c.title);

        // The wonder's embassy is asked for at the place found; the listing follows its reply.
        const auto sent = Sent(reinforcements::kGetTargetEmbassy);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(boost::json::serialize(sent.back().body),
                  fmt::format(R"({{"x":{},"y":{}}})", c.place.x, c.place.y));
        UIReinforcementsStatusHelper::WonderType = -1;
        Answer(reinforcements::kGetTargetEmbassy, R"({"code": 200, "msg": {"troopCapacity": 5000}})");
        EXPECT_EQ(UIReinforcementsStatusHelper::WonderType, c.type);
        EXPECT_EQ(UIReinforcementsStatusHelper::WonderId, KingdomsHandler::GetGridPositionAsInt(c.place));
        // A reinforcement update lists the same wonder again.
        UIReinforcementsStatusHelper::WonderType = -1;
        GameManager::OnUpdateReinforcements.Invoke();
        EXPECT_EQ(UIReinforcementsStatusHelper::WonderType, c.type);

        Screens()->HideAll();
        Steps(3);
    }
}

}  // namespace
}  // namespace bluegray
