// The player's items against the local game server: the login brings the owned counts and the
// VIP-shop purchases, an item push reaches the owned table and fires its event once, and the
// temporary items come back through their request.
#include "core/game/game_manager.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "items/model/items_handler.hpp"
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
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The server's owned counts, {"1001": 2, ..}, as the owned table lists them.
Pairs Owned(const JsonObject& state) {
    Pairs owned;
    for (const auto& [id, count] : state.at("items").as_object())
        owned.emplace_back(std::stoi(std::string(id)), static_cast<std::int32_t>(count.as_int64()));
    return owned;
}

class ItemsOwnedTest : public GameRootTest {
  protected:
    ItemsOwnedTest() {
        ItemsHandler::Instance().ItemDetails(JsonObject{});
        ItemsHandler::Instance().ResetPlayerData();
        MakeRoot();
    }
    ~ItemsOwnedTest() override {
        EndGame();
        ItemsHandler::Instance().ResetPlayerData();
        GameManager::_recentItems.clear();
    }
};

TEST_F(ItemsOwnedTest, TheLoginAndAnItemPushFillTheOwnedTable) {
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    ItemsHandler& items = ItemsHandler::Instance();
    // Every item of the server's state, the world's two building speed-ups among them.
    Pairs owned = Owned(dev.State());
    ASSERT_GT(owned.size(), 3u);
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), owned);
    const auto speedUps =
        std::find_if(owned.begin(), owned.end(), [](const auto& e) { return e.first == 1001; });
    ASSERT_NE(speedUps, owned.end());
    EXPECT_EQ(*speedUps, (std::pair<std::int32_t, std::int32_t>{1001, 2}));
    EXPECT_EQ(items._playerVipShopItemsDict.Entries(), (Pairs{{1, 1}}));

    int refreshed = 0;
    std::vector<std::string> listed;
    Subscription onItems = GameManager::OnRefreshPlayerItems.Subscribe([&] { ++refreshed; });
    Subscription onList = GameManager::OnRefreshPlayerItemsList.Subscribe(
        [&](const std::vector<std::string>& ids) { listed = ids; });
    GameManager::_recentItems.clear();
    ASSERT_EQ(dev.Push("onRefreshItems", JsonObject{{"items", JsonObject{{"1001", 6}, {"1004", 0}}}}), 1);
    ASSERT_TRUE(Pump([&] { return refreshed > 0; }));
    EXPECT_EQ(listed, (std::vector<std::string>{"1001", "1004"}));
    for (auto& entry : owned)
        if (entry.first == 1001) entry.second = 6;
    std::erase_if(owned, [](const auto& entry) { return entry.first == 1004; });
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), owned);
    EXPECT_EQ(GameManager::_recentItems.at(1001), 4);
    // Pushes arrive in order: once the next one is in, the first has fired exactly once.
    ASSERT_EQ(dev.Push("onRefreshItems", JsonObject{{"items", JsonObject{{"1003", 7}}}}), 1);
    ASSERT_TRUE(Pump([&] { return listed == std::vector<std::string>{"1003"}; }));
    EXPECT_EQ(refreshed, 2);
}

TEST_F(ItemsOwnedTest, TheTemporaryItemsComeThroughTheirRequest) {
    root->Start();
    ASSERT_TRUE(Pump([&] { return Game::Instance().GameLoaded; }));
    dev.Reply("city.cityHandler.getTemporaryItemsList",
              JsonObject{{"code", 200},
                         {"msg", JsonObject{{"temporaryItems", JsonObject{{"1004", "{{now+3600s}}"},
                                                                          {"1001", "not a date"}}}}}});
    ItemsHandler& items = ItemsHandler::Instance();
    items.UpdateTemporaryItems();
    ASSERT_TRUE(Pump([&] { return items.IsTemporaryItem("1004"); }));
    EXPECT_FALSE(items.IsTemporaryItem("1001"));
}

}  // namespace
}  // namespace bluegray::integration
