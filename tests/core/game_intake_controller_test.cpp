// The intake plugged into the main-scene controller: its start subscribes to the session's streams,
// a login makes the player record and the player data reaches the controller's own fields.
#include "core/game/game_start_intake.hpp"

#include <gtest/gtest.h>

#include "core/game_fixture.hpp"
#include "core/net/pomelo_manager.hpp"

namespace bluegray {
namespace {

class GameIntakeControllerTest : public testing::GameManagerTest {
  protected:
    GameIntakeControllerTest() {
        session = session_;
        GameManager::isEquipmentUpgradeInProgress = false;
        GameManager::activeTileId = -1;
    }
    ~GameIntakeControllerTest() override {
        GameManager::activeTileId = -1;
        GameManager::isHealingTroopsInProgress = false;
        GameManager::currentlyBuildingTileId.clear();
    }
    PomeloManager* session = nullptr;
};

TEST_F(GameIntakeControllerTest, TheControllersStartSubscribesAndThePlayerDataReachesItsFields) {
    MakeController();
    Steps(2);
    session->UserData.SetValue(
        boost::json::parse(R"({"code":200,"msg":{"user":{"id":42,"name":"Ana","k":4}}})"));
    ASSERT_NE(Game::Instance().m_User, nullptr);
    EXPECT_EQ(Game::Instance().m_User->Name, "Ana");

    session->InitData.SetValue(boost::json::parse(R"({"player":{
        "upgradeTimer":{"tile_id":5,"type_id":4,"level":2,"time_left":100},
        "healTroopsTimer":{"time_left":50}}})"));
    EXPECT_EQ(GameManager::activeTileId, 5);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, std::vector<std::int32_t>{5});
    EXPECT_TRUE(GameManager::isHealingTroopsInProgress);
    ASSERT_GT(GameManager::buildingTiles.size(), 5u);
    EXPECT_NE(GameManager::buildingTiles[5], nullptr);
    Steps(6);
    EXPECT_TRUE(Game::Instance().GameLoaded);
    const auto calls = services_.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ChatTryJoinPriorityChannel"), calls.end());
}

}  // namespace
}  // namespace bluegray
