// Using and buying items against the local game server: every request body as the server receives
// it, a use's success, failure (500) and lost reply (0), the guard against a second use of an item
// in flight, and the black market's new offers, refresh and purchase.
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "game/game_root.hpp"
#include "hud/queues/queue_display_sources.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "items/market/black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/use/item_requests.hpp"
#include "items/use/item_use.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// The attribution events counted, in order.
class AttributionRecorder final : public AttributionPort {
  public:
    void TrackEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> events;
};

class ItemsUseTest : public GameRootTest {
  protected:
    ItemsUseTest() {
        ItemsHandler::Instance().ItemDetails(JsonObject{});
        MakeRoot();
        root->Start();
        started = Pump([&] { return Game::Instance().GameLoaded; });
    }
    ~ItemsUseTest() override {
        EndGame();
        ItemsHandler::Instance().ResetPlayerData();
        Game::Instance().BlackMarketItems.clear();
    }

    // Sends `body` on `route` and waits for the reply, whatever its code; returns the body as the
    // server received it (its request log), without the route.
    JsonObject Sent(const std::string& route, const JsonObject& body) {
        std::optional<Response> reply;
        RequestManager::Instance().Request(route, body, [&](Response r) { reply = std::move(r); });
        EXPECT_TRUE(Pump([&] { return reply.has_value(); })) << route;
        const JsonArray received = dev.Requests(route);
        if (received.empty() || !received.back().is_object()) return {};
        return received.back().as_object();
    }
    // A request whose reply comes after the replies of the requests sent before it: replies are
    // answered in the order of their requests.
    void Sync() { Sent(item_requests::kBlackMarketInit, JsonObject{}); }

    bool started = false;
};

TEST_F(ItemsUseTest, EveryBodyReachesTheServerAsBuilt) {
    ASSERT_TRUE(started);
    ItemsHandler& items = ItemsHandler::Instance();
    UpgradeBuildingTimer slot2(2);
    const JsonObject extra{{"isAllianceMarch", true}};
    const std::pair<const char*, JsonObject> requests[] = {
        {item_requests::kUseItem,
         item_requests::UseItem(*items.GetItem(1001), 2, &slot2, true, nullptr, &extra)},
        {item_requests::kPurchaseItem, item_requests::PurchaseItem("1004", 3)},
        {item_requests::kUseItems, item_requests::PurchaseUseResourceItems({{1003, 2}}, {{1003, 1}})},
        {item_requests::kUseItems, item_requests::PurchaseUseResourceItems({}, {})},
        {item_requests::kUseFreeSpeedUp, item_requests::UseFreeSpeedUp(&slot2)},
        {item_requests::kInstantSpeedup, item_requests::UseInstantSpeedup("research2", 45)},
        {item_requests::kBlackMarketInit, JsonObject()},
        {item_requests::kBlackMarketRefresh, item_requests::RefreshBlackMarketItem(2)},
        {item_requests::kBlackMarketPurchase,
         item_requests::PurchaseBlackMarketItem(1001, 30, "firstItem", 6)},
    };
    // As sent, and each matching its route's table of keys and types (the fixture checks that).
    for (const auto& [route, body] : requests) EXPECT_EQ(Sent(route, body), body) << route;
}

TEST_F(ItemsUseTest, OnlyA200IsASuccessAndASecondUseWaitsForTheFirstReply) {
    ASSERT_TRUE(started);
    ItemsHandler& items = ItemsHandler::Instance();
    ItemUse& use = ItemUse::Instance();
    int names = 0;
    std::vector<bool> outcomes;
    Subscription watch = GameManager::UpdateUserName.Subscribe([&](bool ok) {
        ++names;
        outcomes.push_back(ok);
    });
    // The world's name change: the server renames the player and spends the item.
    const auto rename = items.GetItem(1014);
    ASSERT_NE(rename, nullptr);
    const JsonNode name = "Bob";

    ASSERT_TRUE(use.UseItem(rename, 1, nullptr, &name));
    EXPECT_TRUE(use.IsInFlight(1014));
    EXPECT_FALSE(use.UseItem(rename, 1, nullptr, &name)) << "the first has no reply yet";
    ASSERT_TRUE(Pump([&] { return names == 1; }));
    EXPECT_FALSE(use.IsInFlight(1014));
    EXPECT_EQ(dev.State().at("profile").at("name"), "Bob");

    dev.Reply(item_requests::kUseItem, JsonObject{{"code", 500}});
    ASSERT_TRUE(use.UseItem(rename, 1, nullptr, &name));
    ASSERT_TRUE(Pump([&] { return names == 2; }));
    dev.Reply(item_requests::kUseItem, JsonObject{{"code", 1003}});
    ASSERT_TRUE(use.UseItem(rename, 1, nullptr, &name));
    ASSERT_TRUE(Pump([&] { return names == 3; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false}));
}

// A use or a purchase has its effects only when the server answers 200: a refused one records no
// boost, adds no bookmark slot, counts no attribution and confirms nothing.
TEST_F(ItemsUseTest, ARefusedUseOrPurchaseHasNoEffect) {
    ASSERT_TRUE(started);
    ItemsHandler& items = ItemsHandler::Instance();
    ItemUse& use = ItemUse::Instance();
    Game& game = Game::Instance();
    AttributionRecorder attribution;
    // In place of the outside services, until the recorder's checks are done.
    std::optional<::bluegray::testing::ScopedPort<AttributionPort>> recording;
    recording.emplace(attribution);
    // The world's attack boost (7200 s, 20 %), owned once and sold for gold, and its bookmark slots.
    const auto boost = items.GetItem(1016);
    ASSERT_NE(boost, nullptr);
    struct Case {
        int code;
        std::size_t boosts;
        std::uint32_t bookmarks;
        std::vector<std::string> events;
    };
    for (const Case& c :
         {Case{500, 0, 0, {}}, Case{1003, 0, 0, {}}, Case{200, 1, 5, {"purchaseStoreItem", "useItems"}}}) {
        game.ActiveBoosts.clear();
        game.m_BookmarksCapacity = 0;
        attribution.events.clear();
        if (c.code != 200) {
            for (const char* route :
                 {item_requests::kUseItem, item_requests::kPurchaseItem, item_requests::kUseItems}) {
                dev.Reply(route, JsonObject{{"code", c.code}});
            }
        }
        ASSERT_TRUE(use.UseItem(boost, 1));
        use.BuyItem(boost, 1);
        // The slots follow the category's key, whatever language the shown name is in.
        use.BuyAndUseAmountItems({{1015, 1}}, {}, 5, "bookmarkSlots", "Marque-pages", "bookmark");
        // Replies come in the order of their requests: this one's reply follows the three above.
        Sync();
        EXPECT_FALSE(use.IsInFlight(1016)) << c.code;
        EXPECT_EQ(game.ActiveBoosts.size(), c.boosts) << c.code;
        EXPECT_EQ(game.m_BookmarksCapacity, c.bookmarks) << c.code;
        EXPECT_EQ(attribution.events, c.events) << c.code;
    }
    recording.reset();
    game.ActiveBoosts.clear();
    // Only the accepted ones changed the server's state: one boost running, five slots more.
    const JsonObject state = dev.State();
    EXPECT_TRUE(state.at("boosts").as_object().contains("troopAttack"));
    EXPECT_EQ(state.at("profile").at("bookmarkCapacity"), 25);
}

// The main screen's queue row asks for the free speed-up through the queue sources, which the
// installed items answer: the builder slot reaches the server, behind the loader until the reply.
TEST_F(ItemsUseTest, TheQueuesFreeSpeedUpReachesTheServerThroughTheItems) {
    ASSERT_TRUE(started);
    InterfaceBlocking& blocking = InterfaceBlocking::Instance();
    std::vector<bool> loader;
    Subscription watch = blocking.LoaderChanged.Subscribe([&](bool shown) { loader.push_back(shown); });
    QueueDisplaySources::Current().UseFreeSpeedUp(std::make_shared<UpgradeBuildingTimer>(1));
    EXPECT_TRUE(blocking.BlockUIActive);
    ASSERT_TRUE(Pump([&] { return !blocking.BlockUIActive; }));
    EXPECT_EQ(dev.Requests(item_requests::kUseFreeSpeedUp), (JsonArray{JsonObject{{"slot", 1}}}));
    EXPECT_EQ(loader, (std::vector<bool>{true, false}));
}

TEST_F(ItemsUseTest, TheBlackMarketsNewOffersRefreshAndPurchase) {
    ASSERT_TRUE(started);
    Game& game = Game::Instance();
    bool done = false;
    BlackMarket::RequestNewBlackMarketItem(true, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_EQ(game.BlackMarketItems.size(), 2u);
    EXPECT_FALSE(game.BlackMarketItems[0]->BlackMarketDetail().IsExclusive) << "1001 is sold for gold";
    EXPECT_EQ(game.BlackMarketItems[0]->BlackMarketDetail().PreviousGoldCost, 50);
    EXPECT_TRUE(game.BlackMarketItems[1]->BlackMarketDetail().IsExclusive);

    done = false;
    BlackMarket::RefreshBlackMarketItem(game.m_blackMarketRefreshesCount, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(game.m_blackMarketRefreshesCount, 1u);

    // The game's first pushes (resources) raise OnBuyBlackMarketItem too, so a purchase's end is
    // told by a later request's reply: replies are taken in the order they were asked for.
    AttributionRecorder attribution;
    // In place of the outside services, until the recorder's checks are done.
    std::optional<::bluegray::testing::ScopedPort<AttributionPort>> recording;
    recording.emplace(attribution);
    int bought = 0;
    Subscription watch = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++bought; });
    // The refresh moved the gold slot on to its next offer: 1002 for 100 gold.
    ASSERT_EQ(game.BlackMarketItems[0]->IntegerId(), 1002);
    dev.Reply(item_requests::kBlackMarketPurchase, JsonObject{{"code", 500}});
    BlackMarket::BuyBlackMarketItem(game.BlackMarketItems[0], 100, "firstItem", 6);
    Sync();
    EXPECT_GE(bought, 1);
    EXPECT_EQ(game.BlackMarketItems[0]->IntegerId(), 1002) << "a failed purchase changes no offer";
    EXPECT_TRUE(attribution.events.empty());

    bought = 0;
    BlackMarket::BuyBlackMarketItem(game.BlackMarketItems[0], 100, "firstItem", 6);
    Sync();
    EXPECT_GE(bought, 1);
    // The reply's offers: the gold slot moved on again.
    EXPECT_EQ(game.BlackMarketItems[0]->IntegerId(), 1007) << "the reply's offers";
    EXPECT_EQ(dev.State().at("items").at("1002"), 4) << "three owned and the one bought";
    EXPECT_EQ(attribution.events, (std::vector<std::string>{"purchaseStoreItem", "blackMarketPurchaseItem"}));
    recording.reset();

    // The push replaces the offers whole.
    ASSERT_EQ(dev.Push("onRefreshBlackMarket", JsonObject{{"refreshes", 3}}), 1);
    ASSERT_TRUE(Pump([&] { return game.m_blackMarketRefreshesCount == 3; }));
    EXPECT_TRUE(game.BlackMarketItems.empty());
}

}  // namespace
}  // namespace bluegray::integration
