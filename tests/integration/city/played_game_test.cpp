// The game the local server plays, one round trip per flow: the client's operation, the server's
// reply and pushes, and the same outcome in the client's model and in the server's state (GET
// /state). The server's clock is moved on (POST /clock) to finish its timers; the fixture checks
// that every body the client sent matched its route's table.
#include "city/construction/construction_operations.hpp"
#include "city/model/game_buildings.hpp"
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/market/black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_use.hpp"
#include "military/research/research_operations.hpp"
#include "military/research/research_queues.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_operations.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;
using military::ResearchOperations;
using military::ResearchQueues;
using military::TroopCounts;
using military::TroopOperations;

class PlayedGameTest : public LoadedGameTest {
  protected:
    PlayedGameTest() {
        MakeRoot();
        root->Start();
    }
    ~PlayedGameTest() override {
        EndGame();
        ItemsHandler::Instance().ResetPlayerData();
        Game::Instance().BlackMarketItems.clear();
    }

    // The game is loaded and the server's pushes after the login have arrived: the research levels
    // (0 until their push) and the troops.
    bool Playing() {
        return Pump([] {
            const Game& game = Game::Instance();
            return game.GameLoaded && game.m_Researches[1] != nullptr && game.m_Researches[1]->level == 1 &&
                   TroopCounts::Of().CalculateInjuredTroops(1, 1) == 120;
        });
    }
    std::int64_t Number(std::initializer_list<std::string_view> path) const {
        const JsonNode value = StateAt(path);
        return value.is_int64() ? value.as_int64() : -1;
    }
    std::int64_t Resource(int type) const {
        const auto resource = Game::Instance().getResource(type);
        return resource ? static_cast<std::int64_t>(resource->Amount()) : -1;
    }
    // The world's storehouse construction in builder slot 1, finished by the server.
    bool FreeTheBuilder() {
        dev.AdvanceClock(5400);
        return Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; });
    }
};

TEST_F(PlayedGameTest, AnUpgradeSpendsItsLevelsResourcesAndFinishesAtTheTablesTime) {
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(FreeTheBuilder());
    EXPECT_EQ(GameBuildings::Of().GetBuilding(3)->Level(), 7) << "the storehouse reached its timer's level";
    const std::int64_t stone = Number({"resources", "1", "amount"});
    const std::int64_t power = Number({"power"});

    // The castle from 8 to 9: 540 s, 900 stone and 900 wood.
    GameManager::activeTileId = 0;
    ConstructionOperations::CreateBuilding(1);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_Level, 9);
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->RealTime(), 540);
    EXPECT_EQ(GameBuildings::Of().GetBuilding(0)->Level(), 8) << "until the timer ends";
    EXPECT_EQ(Number({"builders", "slots", "1", "level"}), 9);
    EXPECT_LE(Number({"resources", "1", "amount"}), stone - 900 + 1);
    EXPECT_TRUE(Pump([&] { return Resource(1) == Number({"resources", "1", "amount"}); }));

    dev.AdvanceClock(540);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    EXPECT_EQ(GameBuildings::Of().GetBuilding(0)->Level(), 9);
    EXPECT_EQ(StateAt({"buildings"}).as_array().at(0), (JsonArray{0, 1, 9}));
    // The castle's level 9 is worth 10 power more than level 8.
    EXPECT_EQ(Number({"power"}), power + 10);
    EXPECT_TRUE(Pump([&] { return Game::Instance().m_User->Power == power + 10; }));
}

TEST_F(PlayedGameTest, AResearchRunsInItsQueueAndRaisesTheLevel) {
    ASSERT_TRUE(Playing());
    ASSERT_EQ(Game::Instance().m_Researches[1]->level, 1) << "the world's level, pushed after the login";
    ResearchOperations::StartResearch(1, 2);
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) != nullptr; }));
    EXPECT_EQ(ResearchQueues::Of().Timer(1)->Level, 2);
    EXPECT_EQ(Number({"researchQueues", "queues", "1", "level"}), 2);

    dev.AdvanceClock(120);
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) == nullptr; }));
    EXPECT_EQ(Game::Instance().m_Researches[1]->level, 2);
    EXPECT_EQ(Number({"researches", "1"}), 2);
    EXPECT_TRUE(StateAt({"researchQueues", "queues", "1"}).is_null());
}

TEST_F(PlayedGameTest, ATrainingBringsItsTroopsHome) {
    ASSERT_TRUE(Playing());
    ASSERT_EQ(TroopCounts::Of().CalculateTotalTroops(1, 1, true), 500);
    const std::int64_t food = Number({"resources", "4", "amount"});
    TroopOperations::StartTrain(1, 1, 10, 0, 0);
    ASSERT_TRUE(Pump([] { return GameManager::isTrainingTroopsInProgress; }));
    EXPECT_EQ(Number({"troops", "training", "amount"}), 10);
    EXPECT_LE(Number({"resources", "4", "amount"}), food - 200 + 1) << "20 food a troop";

    dev.AdvanceClock(50);
    ASSERT_TRUE(Pump([] { return !GameManager::isTrainingTroopsInProgress; }));
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == 510; }));
    EXPECT_EQ(Number({"troops", "ready", "1", "1"}), 510);
    EXPECT_TRUE(StateAt({"troops", "training"}).is_null());
}

TEST_F(PlayedGameTest, AHealTakesTheInjuredAndBringsThemHome) {
    ASSERT_TRUE(Playing());
    // The world's heal of 40 ends first: a heal at a time.
    dev.AdvanceClock(600);
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateTotalTroops(1, 2, true) == 440; }));
    ASSERT_TRUE(Pump([] { return !GameManager::isHealingTroopsInProgress; }));

    TroopOperations::StartHeal(JsonObject{{"1", JsonObject{{"1", 20}}}}, false);
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateInjuredTroops(1, 1) == 100; }));
    ASSERT_TRUE(Pump([] { return GameManager::isHealingTroopsInProgress; }));
    EXPECT_EQ(Number({"troops", "injured", "1", "1"}), 100);
    EXPECT_EQ(Number({"troops", "healing", "amount"}), 20);

    dev.AdvanceClock(20);
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == 520; }));
    EXPECT_FALSE(GameManager::isHealingTroopsInProgress);
    EXPECT_EQ(Number({"troops", "ready", "1", "1"}), 520);
}

TEST_F(PlayedGameTest, ASpeedUpItemShortensTheTimerItNames) {
    ASSERT_TRUE(Playing());
    const auto timer = Game::Instance().m_buildingTimers[1];
    ASSERT_NE(timer, nullptr);
    const auto speedUp = ItemsHandler::Instance().GetItem(1001);  // 300 s of construction
    ASSERT_TRUE(ItemUse::Instance().UseItem(speedUp, 1, timer));
    ASSERT_TRUE(Pump([&] { return timer->TimeLeft() <= 5100; })) << timer->TimeLeft();
    EXPECT_GT(timer->TimeLeft(), 5000);
    EXPECT_LE(Number({"builders", "slots", "1", "time_left"}), 5100);
    EXPECT_EQ(Number({"items", "1001"}), 1);
    EXPECT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(1001) == 1; }));
}

TEST_F(PlayedGameTest, AResourceItemAddsItsAmount) {
    ASSERT_TRUE(Playing());
    const std::int64_t wood = Number({"resources", "2", "amount"});
    ASSERT_TRUE(ItemUse::Instance().UseItem(ItemsHandler::Instance().GetItem(1010), 1));  // 5,000 wood
    ASSERT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(1010) == 2; }));
    EXPECT_GE(Number({"resources", "2", "amount"}), wood + 5000);
    EXPECT_TRUE(Pump([&] { return Resource(2) >= wood + 5000; }));
}

TEST_F(PlayedGameTest, APurchaseSpendsTheStoresPrice) {
    ASSERT_TRUE(Playing());
    ItemUse::Instance().BuyItem(ItemsHandler::Instance().GetItem(1002), 2);  // 200 gold each
    ASSERT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(1002) == 5; }));
    EXPECT_TRUE(Pump([] { return Game::Instance().GoldAmount() == 360u; }));
    EXPECT_EQ(Number({"gold"}), 360);
    EXPECT_EQ(Number({"items", "1002"}), 5);
}

TEST_F(PlayedGameTest, ABlackMarketPurchasePaysTheOffersPrice) {
    ASSERT_TRUE(Playing());
    ASSERT_FALSE(Game::Instance().BlackMarketItems.empty());
    const auto offer = Game::Instance().BlackMarketItems[0];  // 1001 for 30 gold
    ASSERT_EQ(offer->IntegerId(), 1001);
    BlackMarket::BuyBlackMarketItem(offer, 30, "firstItem", 6);
    ASSERT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(1001) == 3; }));
    EXPECT_TRUE(Pump([] { return Game::Instance().GoldAmount() == 730u; }));
    EXPECT_EQ(Number({"gold"}), 730);
    // The slot moved on to its next offer, in the reply and in the state.
    ASSERT_TRUE(Pump([] { return Game::Instance().BlackMarketItems[0]->IntegerId() == 1002; }));
    EXPECT_EQ(StateAt({"blackMarket", "firstItem", "itemId"}), "1002");
}

TEST_F(PlayedGameTest, ARefusedRequestChangesNothing) {
    ASSERT_TRUE(Playing());
    const JsonObject before = dev.State();
    // 1,500 gold for the teleport, 760 held: the server refuses.
    ItemUse::Instance().BuyItem(ItemsHandler::Instance().GetItem(1004), 1);
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.storeItemsHandler.purchaseItem").size() == 1; }));
    // Another request's reply follows the refusal's.
    bool answered = false;
    BlackMarket::RequestNewBlackMarketItem(true, [&] { answered = true; });
    ASSERT_TRUE(Pump([&] { return answered; }));
    const JsonObject after = dev.State();
    // Everything but what runs on by itself (the clock, the timers, the resources' production).
    for (const char* key :
         {"gold", "power", "items", "buildings", "researches", "boosts", "profile", "blackMarket"})
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    for (const char* key : {"ready", "injured", "imprisoned"})
        EXPECT_EQ(after.at("troops").at(key), before.at("troops").at(key)) << key;
    EXPECT_EQ(Game::Instance().GoldAmount(), 760u);
    EXPECT_EQ(ItemsHandler::Instance().GetItemsNoOwned(1004), 1);
}

// The terms of the server's localisation table reach the running game, downloaded over HTTPS from
// a server that the client trusts through the same CA file as the game server.
class ServerTextsTest : public GameRootTest {
  protected:
    ServerTextsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    ~ServerTextsTest() override {
        EndGame();
        ItemsHandler::Instance().ResetPlayerData();
    }
};

TEST_F(ServerTextsTest, BuildingAndItemTitlesComeFromTheServersTable) {
    ASSERT_TRUE(
        Pump([] { return Game::Instance().GameLoaded && texts::Term("CastleBuildingName") == "Castle"; }));
    EXPECT_EQ(texts::Term("HospitalBuildingName"), "Hospital");
    const auto boost = ItemsHandler::Instance().GetItem(1016);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->GetTitle(), "Attack boost");
    const auto speedUp = ItemsHandler::Instance().GetItem(1007);
    ASSERT_NE(speedUp, nullptr);
    EXPECT_NE(speedUp->GetTitle().find("Research speed-up"), std::string::npos) << speedUp->GetTitle();
}

}  // namespace
}  // namespace bluegray::integration
