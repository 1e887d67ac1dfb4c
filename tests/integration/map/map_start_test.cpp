// The kingdom map in the program against the local game server: the composition root installs its
// module, the gate's configuration fills every map table, the init data's landmarks lie inside
// their kingdom, the player data's killed monster levels arrive, the finishing routine computes the
// wonder tiles, and the terminal report shows the castle's position in the kingdom text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/terminal_report.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/resource_tiles_config.hpp"
#include "map/definitions/search_map_config.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/super_kingdom_helper.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray::integration {
namespace {

using Type = MonsterCacheResource::MonsterType;

class MapStartTest : public GameRootTest {
  protected:
    MapStartTest() {
        Game& game = Game::Instance();
        game.KingdomForestTiles.clear();
        game.KingdomWonderMarginTiles.clear();
        game.SuperKingdomForestTiles.clear();
        game.SuperKingdomWonderMarginTiles.clear();
        MakeRoot();
    }
    ~MapStartTest() override {
        EndGame();
        SuperKingdomHelper::ArenaRadius = 40;
        SuperKingdomHelper::ResetArenaCenter();
    }
};

TEST_F(MapStartTest, TheServersConfigurationFillsEveryMapTable) {
    root->Start();
    const TerminalReport report(*root, [](const std::string&) {});
    const Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.GameLoaded && !game.KingdomForestTiles.empty(); }));

    // The kingdoms: the player's 12 is shown as 47, the super kingdom 300 as 900 with its arena.
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(12), 47);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(13), "Eastvale");
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(900), 300);
    EXPECT_EQ(game.m_User->DisplayKingdomId(), 47);
    EXPECT_EQ(SuperKingdomHelper::ArenaRadius, 45);
    EXPECT_TRUE(SuperKingdomHelper::TileInsideArena(KingdomsHandler::GetGridPosition(256, 557, 900)));

    // Monsters, forts, resource tiles, wonders, titles and the search limits.
    ASSERT_TRUE(game.Monsters);
    EXPECT_EQ(game.Monsters->GetMonsterType(2, 1), Type::Ogre);
    EXPECT_EQ(game.Monsters->GetStaminaCost(1), 10);
    EXPECT_EQ(game.Monsters->GetStaminaCost(2), 2000);  // the older form
    EXPECT_EQ(game.Monsters->MaxMonsterLevel(1), 3);
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(1), 2);
    EXPECT_EQ(game.Monsters->GetLastKilledMonsterLevel(2), 1);
    Game& writable = Game::Instance();
    EXPECT_EQ(writable.Forts->GetFortLevelDetails(4, 1).MonumentId, 12);
    EXPECT_EQ(writable.Forts->GetFortLevelDetails(20, 1).RecommendedTroops.Amount, 3000);
    EXPECT_EQ(game.ResourceTilesConfig->GetMaxItems(1, 2), 3);
    ASSERT_NE(game.ResourceTilesConfig->GetMonumentData(12, 1), nullptr);
    EXPECT_EQ(game.ResourceTilesConfig->GetMonumentData(12, 1)->BonusDuration, 7200);
    ASSERT_TRUE(game.AttackableTilesLevels);
    EXPECT_EQ(game.AttackableTilesLevels->size(), 3u);
    ASSERT_EQ(game.Wonders.size(), 3u);
    EXPECT_EQ(game.Wonders[0]->Bonuses().size(), 2u);
    EXPECT_EQ(game.WonderTiles.size(), 4u);
    EXPECT_EQ(Game::GetWonderTitles(false).size(), 3u);
    EXPECT_EQ(Game::GetWonderTitles(true).size(), 1u);
    EXPECT_EQ(game.SearchMapConfig->Level, 8);
    EXPECT_EQ(game.SearchMapConfig->Distance, 15);

    // The landmarks of the player's kingdom lie inside it.
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    for (const auto& landmark : Game::KingdomLandmarks) {
        ASSERT_NE(landmark, nullptr);
        EXPECT_EQ(landmark->Kingdom, 12u);
        EXPECT_LT(landmark->DisplayCoordinates.x, KingdomsHandler::KingdomWidth);
        EXPECT_EQ(KingdomsHandler::GetRealKingdomId(landmark->Coordinates), 12);
    }

    // The finishing routine computed the wonders' forest: the normal wonder's ring in every normal
    // kingdom, the super wonder's in the super kingdom.
    EXPECT_TRUE(WarZone::IsTileInForest(KingdomsHandler::GetGridPositionFromRealKingdom(256, 540, 12)));
    EXPECT_FALSE(WarZone::IsTileInForest(KingdomsHandler::GetGridPositionFromRealKingdom(256, 512, 12)));
    EXPECT_TRUE(WarZone::IsTileInForest(KingdomsHandler::GetGridPositionFromRealKingdom(256, 556, 300)));
    EXPECT_FALSE(WarZone::IsTileInForest(game.m_User->GridPosition));

    const std::vector<std::string> summary = report.Summary();
    const std::string line = "kingdom: 12 shown as 47, castle at [S:47  X:312  Y:488], home kingdom ";
    EXPECT_NE(std::find_if(summary.begin(), summary.end(),
                           [&](const std::string& l) { return l.starts_with(line); }),
              summary.end())
        << (summary.size() > 1 ? summary[1] : "no kingdom line");
}

}  // namespace
}  // namespace bluegray::integration
