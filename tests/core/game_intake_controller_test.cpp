// The intake plugged into the main-scene controller: its start subscribes to the session's streams,
// a login makes the player record and the player data reaches the controller's own fields.
#include "core/game/game_start_intake.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_fixture.hpp"
#include "core/net/pomelo_manager.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {
namespace {

// Joins a controller to a session and feeds it JSON documents through the UserData and InitData
// streams. Results are read from GameManager's static fields, the controller's members, the player
// record in Game and the recorder's calls. The controller must be made and stepped before a value
// is set, because its start makes the subscriptions, and the user document goes ahead of the
// player data. Static fields outlive the controller, so the fixture resets those that one test
// could pass on to the next.
class GameIntakeControllerTest : public testing::GameManagerTest {
  protected:
    GameIntakeControllerTest() {
        session = session_;
        GameManager::isEquipmentUpgradeInProgress = false;
        // The first test expects 5 here, so a value left over from another test could hide a
        // missing update.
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
    // Lets the start routine run, so the streams have their subscriber before the first value
    // arrives.
    Steps(2);
    session->UserData.SetValue(
        boost::json::parse(R"({"code":200,"msg":{"user":{"id":42,"name":"Ana","k":4}}})"));
    ASSERT_NE(Game::Instance().m_User, nullptr);
    EXPECT_EQ(Game::Instance().m_User->Name, "Ana");

    session->InitData.SetValue(boost::json::parse(R"({"player":{
        "upgradeTimer":{"tile_id":5,"type_id":4,"level":2,"time_left":100},
        "healTroopsTimer":{"time_left":50}}})"));
    // The tile_id of upgradeTimer arrives in three places: as the active tile, as the sole entry
    // of the building list, and as the filled slot 5 of buildingTiles.
    EXPECT_EQ(GameManager::activeTileId, 5);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, std::vector<std::int32_t>{5});
    EXPECT_TRUE(GameManager::isHealingTroopsInProgress);
    // Slot 5 is read next, so the list needs at least six entries; a shorter one stops the test
    // here.
    ASSERT_GT(GameManager::buildingTiles.size(), 5u);
    EXPECT_NE(GameManager::buildingTiles[5], nullptr);
    // Loading finishes over later frames, so GameLoaded and the chat call are checked after these
    // steps and not straight after the data.
    Steps(6);
    EXPECT_TRUE(Game::Instance().GameLoaded);
    const auto calls = services_.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ChatTryJoinPriorityChannel"), calls.end());
}

TEST_F(GameIntakeControllerTest, TheLoadersHandOffsReachTheControllerAndThePortsOfTheirConsumers) {
    GameManager* controller = MakeController();
    Steps(2);
    // Both stored keys are removed, so no answer kept in the settings can influence the forced
    // sign-in expected below.
    Settings::Instance().DeleteKey("signOutGooglePlayConnect");
    Settings::Instance().DeleteKey("declinedGooglePlayConnect");
    const JsonNode config = boost::json::parse(R"({
        "specialEvent": 3, "forceGooglePlaySignIn": true,
        "socialLinks": {"facebook": {"link": "https://fb.example/p", "gold": 50}, "x": {"link": "https://x.example"}},
        "storePacksExternalIds": [{"android": "p.one", "internalId": 7}]})");
    controller->LoadDataFromConfig(config);
    EXPECT_EQ(static_cast<int>(controller->EventTheme.Value()), 3);
    // The links keep the order of the document, and the entry without "gold" ends up with 0.
    ASSERT_EQ(controller->socialLinks.size(), 2u);
    EXPECT_EQ(controller->socialLinks[0]->SocialKey, "facebook");
    EXPECT_EQ(controller->socialLinks[0]->Link, "https://fb.example/p");
    EXPECT_EQ(controller->socialLinks[0]->Gold, 50u);
    EXPECT_EQ(controller->socialLinks[1]->Gold, 0u);
    EXPECT_TRUE(controller->googleConnectCheckedThisSession);
    // A second document starts no second forced sign-in while this controller lives.
    controller->LoadDataFromConfig(config);
    const auto calls = services_.Take();
    // Two loads give one sign-in but two product requests: the session flag holds back the first,
    // not the second.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartForcedGooglePlaySignIn"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetGameProducts"), 2);

    session->UserData.SetValue(
        boost::json::parse(R"({"code":200,"msg":{"user":{"id":42,"name":"Ana","k":4}}})"));
    // The collected social links of the player data are the profile's to read.
    session->InitData.SetValue(boost::json::parse(R"({"player":{
        "repetitiveQuestsTimer": {"refreshAt": 1717243200}}})"));
    // The value counts seconds from the clock's epoch, and this single field sets the daily,
    // alliance and VIP refresh dates alike.
    const Clock::TimePoint refresh = Clock::TimePoint{} + std::chrono::seconds(1717243200);
    EXPECT_EQ(GameManager::dateForDailyQuestsRefresh, refresh);
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, refresh);
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh, refresh);
    EXPECT_TRUE(controller->googleConnectCheckedThisSession);  // kept through the player data
}

}  // namespace
}  // namespace bluegray
