// The items domain in the program against the local game server: the composition root installs
// its module, the game start's configuration fills the item catalogue, and the server's bonus
// object reaches the bonuses.
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// The test's own gold push (77) has arrived. Other gold updates (a late reply of the game start)
// may come first, and a test that took any of them for its push read the state too early.
bool GoldPushArrived(const std::vector<std::uint32_t>& amounts) {
    return std::find(amounts.begin(), amounts.end(), 77u) != amounts.end();
}

class ItemsStartTest : public GameRootTest {
  protected:
    ItemsStartTest() {
        ItemsHandler::Instance().ItemDetails(JsonObject{});
        MakeRoot();
    }
};

TEST_F(ItemsStartTest, TheGameStartFillsTheCatalogue) {
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    const ItemsHandler& items = ItemsHandler::Instance();
    // Some of every kind the inventory shows: the catalogue has all 51 of the world's items (the
    // trail's chest and the product's winter castle skin among them), the
    // commanders' sixteen talent parts (four commanders of four talents) and their skill-reset item,
    // and the commander items' universal
    // talent part, rank point, commander skill reset, preset and preset-reset items and their
    // equipment and supplies chests, the events' tokens (the grind's among them), the tavern's
    // gold key and the VIP shop's training capacity boost.
    ASSERT_EQ(items.AllItemsDictCount(), 80u);
    const auto speedUp = std::dynamic_pointer_cast<ItemSpeedUp>(items.AllItemsDict().Find(1001));
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->SpeedUpType(), ItemSpeedUp::Type::Upgrade);
    EXPECT_EQ(speedUp->OrderIndex(), 71);
    const auto chest = std::dynamic_pointer_cast<ItemResourcePack>(items.AllItemsDict().Find(1006));
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->TypedData()->m_Items.size(), 1u);
    EXPECT_EQ(chest->TypedData()->m_Items.Entries()[0].first->IntegerId(), 1003);
    EXPECT_EQ(items.storeItemsDict.Entries(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{
                  {1001, 50},  {1002, 200}, {1003, 300}, {1004, 1500}, {1005, 250}, {1007, 150},
                  {1008, 100}, {1009, 100}, {1010, 150}, {1011, 150},  {1012, 200}, {1013, 250},
                  {1014, 500}, {1015, 300}, {1016, 400}, {1017, 600},  {1021, 20},  {1022, 60},
                  {1030, 120}, {1031, 200}, {1032, 200}, {1043, 100},  {1046, 150}, {1047, 400},
                  {2301, 10},  {2401, 40},  {2402, 30},  {2803, 50},   {2901, 400}}));
}

TEST_F(ItemsStartTest, TheServersBonusObjectReachesTheBonuses) {
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    ASSERT_EQ(dev.Push("onRefreshBonuses", JsonObject{{"1", 50}, {"9", 12}}), 1);
    ASSERT_TRUE(Pump([&] { return Bonuses::Current()->ServerValue(9) == 12; }));
    EXPECT_EQ(Bonuses::Current()->GetTrainingRealTime(100), 66);
    // A damaged object changes nothing: the gold push after it arrives, the bonuses stay.
    std::vector<std::uint32_t> gold;
    Subscription goldWatch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { gold.push_back(amount); });
    ASSERT_EQ(dev.Push("onRefreshBonuses", JsonObject{{"9", 20}, {"x", 1}}), 1);
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 77}}}}), 1);
    ASSERT_TRUE(Pump([&] { return GoldPushArrived(gold); }));
    EXPECT_EQ(Bonuses::Current()->ServerValue(9), 12);
    Bonuses::Publish(nullptr);
}

TEST_F(ItemsStartTest, TheCastleStatePushBringsTheShieldAndEndsWarFrenzyOnce) {
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    ASSERT_TRUE(dev.WaitForSessions(1, 5s));
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    Game& game = Game::Instance();
    manager->IsWarFrenzyOn.SetValue(true);
    const auto names = [&] {
        std::vector<std::string> list;
        for (const auto& booster : game.ActiveBoosts) list.push_back(booster->BoosterName);
        return list;
    };
    const std::vector<std::string> fromLogin = names();  // the login data's own boosts
    game.AddActiveBoost(std::make_shared<Booster>(600u, 10u, "warFrenzyBooster", false));
    std::vector<bool> frenzy;
    Subscription frenzyWatch = manager->IsWarFrenzyOn.Subscribe([&](bool on) { frenzy.push_back(on); });
    frenzy.clear();  // the value at subscription, if it is handed over

    ASSERT_EQ(
        dev.Push("onRefreshCastleState", JsonObject{{"finishAt", "2099-01-01T00:00:00.000Z"}, {"bonus", 0}}),
        1);
    ASSERT_TRUE(
        Pump([&] { return !game.ActiveBoosts.empty() && game.ActiveBoosts.back()->IsPeaceShield(); }));
    std::vector<std::string> expected = fromLogin;
    expected.push_back("peaceShield");
    EXPECT_EQ(names(), expected);  // the war frenzy went
    EXPECT_FALSE(game.ActiveBoosts.back()->Expired());
    EXPECT_EQ(frenzy, std::vector<bool>{false});

    // The end of the shield: gone once, and the gold push after it shows the queue was drained.
    std::vector<std::uint32_t> gold;
    Subscription goldWatch =
        GameManager::UpdateGoldAmount.Subscribe([&](std::uint32_t amount) { gold.push_back(amount); });
    ASSERT_EQ(dev.Push("onPeaceShieldExpired", JsonObject{}), 1);
    ASSERT_EQ(dev.Push("onRefreshGold", JsonObject{{"gold", JsonObject{{"amount", 77}}}}), 1);
    ASSERT_TRUE(Pump([&] { return GoldPushArrived(gold); }));
    EXPECT_EQ(names(), fromLogin);
    EXPECT_EQ(frenzy, std::vector<bool>{false});
}

}  // namespace
}  // namespace bluegray::integration
