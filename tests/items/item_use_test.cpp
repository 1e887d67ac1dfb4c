// Using and buying items: the request bodies, the speed-up waste warning, a use without a
// connection, and the black market's offers and refresh price.
#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/market/black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_events_port.hpp"
#include "items/ports/item_marches_port.hpp"
#include "items/use/item_requests.hpp"
#include "items/use/item_speed_up.hpp"
#include "items/use/item_use.hpp"
#include "model/config/queue_timer.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

JsonNode ParseUse(const char* text) {
    return boost::json::parse(text);
}

// The catalogue is keyed by the id as text, while the tests look entries up by number through
// Entry().
constexpr const char* kItemUseItems = R"({
  "1001": {"category": "speedUp", "seconds": 3600, "type": "upgrade"},
  "1002": {"category": "marchSpeedUp", "multiplier": 0.5},
  "1003": {"category": "changeName"},
  "1004": {"category": "resources", "resourceType": 4, "quantity": 1000},
  "1005": {"category": "gold", "amount": 100},
  "1006": {"category": "teleport", "type": "random"},
  "1007": {"category": "teleport", "type": "advanced"}
})";

// Fills the shared ItemsHandler before each test and empties it afterwards, since the handler and
// Game outlive the fixture. The members are initialised before the constructor's body runs, so it
// can already use the items reference declared further down.
class ItemUseTest : public ::testing::Test {
  protected:
    ItemUseTest() {
        items.ItemDetails(ParseUse(kItemUseItems));
        // Two prices with different meanings for the market test: 1001 costs 500 gold, while 1004
        // is listed at 0, which counts as not sold.
        items.StoreItems(ParseUse(R"({"1001": 500, "1004": 0})"));
    }
    ~ItemUseTest() override {
        items.ItemDetails(JsonObject{});
        items.StoreItems(JsonObject{});
        // The offers hold shared pointers to items, so a list left here would carry this test's
        // items into the next one.
        Game::Instance().BlackMarketItems.clear();
    }
    std::shared_ptr<Item> Entry(std::int32_t id) { return items.GetItem(id); }
    // The refusal modals start their routine on the running engine.
    Engine engine;
    ItemsHandler& items = ItemsHandler::Instance();
};

TEST_F(ItemUseTest, TheUseBodyNamesTheTimerMarchNameBuyFlagAndExtrasInOrder) {
    // Two builder slots, because the body tells them apart: slot 1 is written as "upgrade" and
    // slot 2 as "upgrade2".
    UpgradeBuildingTimer slot1(1), slot2(2);
    MarchTimer march(77, GridVector{}, 0, 10, 10);
    const JsonNode name = "New Name";
    const JsonObject extra{{"isAllianceMarch", true}};
    struct Case {
        const char* what;
        JsonObject body;
        const char* expected;
    };
    // The timer's members are written only when the timer fits the item: without a timer, or with
    // a builder's timer on a march speed-up, "speedUpType" and "marchId" are left out. "spendGold"
    // likewise appears only when true. A single use or purchase sends the id as text, the lists
    // and the black market send it as a number.
    const Case cases[] = {
        {"speed-up, builder slot 1", item_requests::UseItem(*Entry(1001), 2, &slot1, false, nullptr, nullptr),
         R"({"id":"1001","amount":2,"speedUpType":"upgrade"})"},
        {"speed-up, builder slot 2, bought",
         item_requests::UseItem(*Entry(1001), 1, &slot2, true, nullptr, nullptr),
         R"({"id":"1001","amount":1,"speedUpType":"upgrade2","spendGold":true})"},
        {"speed-up without a timer",
         item_requests::UseItem(*Entry(1001), 1, nullptr, false, nullptr, nullptr),
         R"({"id":"1001","amount":1})"},
        {"march speed-up", item_requests::UseItem(*Entry(1002), 1, &march, false, nullptr, &extra),
         R"({"id":"1002","amount":1,"speedUpType":"marchSpeedUp","marchId":77,"isAllianceMarch":true})"},
        {"march speed-up on another timer",
         item_requests::UseItem(*Entry(1002), 1, &slot1, false, nullptr, nullptr),
         R"({"id":"1002","amount":1})"},
        {"name change", item_requests::UseItem(*Entry(1003), 1, nullptr, false, &name, nullptr),
         R"({"id":"1003","amount":1,"name":"New Name"})"},
        {"purchase", item_requests::PurchaseItem("1004", 3), R"({"id":"1004","amount":3})"},
        {"several, both", item_requests::PurchaseUseResourceItems({{1004, 2}}, {{1005, 1}}),
         R"({"items":[{"id":1004,"amount":2}],"buyItems":[{"id":1005,"amount":1}]})"},
        {"several, none", item_requests::PurchaseUseResourceItems({}, {}), "{}"},
        {"free speed-up, builder slot 1", item_requests::UseFreeSpeedUp(&slot1), R"({"slot":1})"},
        {"free speed-up, other timer", item_requests::UseFreeSpeedUp(&march), "{}"},
        {"instant", item_requests::UseInstantSpeedup(slot2.GetStringType(), 120),
         R"({"timerType":"upgrade2","goldCost":120})"},
        {"black-market refresh", item_requests::RefreshBlackMarketItem(3), R"({"count":3})"},
        {"black-market purchase", item_requests::PurchaseBlackMarketItem(1001, 30, "firstItem", 6),
         R"({"itemId":1001,"price":30,"position":"firstItem","currency":6})"},
    };
    // Compared as text because a Boost.JSON object keeps its insertion order when serialized,
    // while comparing two objects directly ignores the order.
    for (const Case& c : cases) {
        EXPECT_EQ(boost::json::serialize(c.body), c.expected) << c.what;  // member order included
    }
}

TEST_F(ItemUseTest, ASpeedUpWarnsWhenItWouldWasteTenMinutesAndAFifth) {
    struct Row {
        std::uint32_t quantity;
        std::int32_t timeLeft;
        std::optional<std::uint32_t> waste;
    };
    // The waste is the quantity less the time left. It is reported when it is above 600 s and the
    // quantity is also above 1.2 times the time left: 3600 against 2900 wastes 700 and exceeds
    // 3480, so the first row warns. Exactly 600 s is not enough, and 300 s is too little even when
    // no time is left. No warning is an empty optional, not 0.
    const Row rows[] = {
        {3600, 2900, 700u},
        {3600, 3000, std::nullopt},    // 600 s wasted
        {28800, 28000, std::nullopt},  // 28000 x 1.2 is not below 28800
        {3600, 0, 3600u},
        {300, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ItemUse::SpeedUpWaste(row.quantity, row.timeLeft), row.waste)
            << row.quantity << " " << row.timeLeft;
    }
}

// Without a connection the use is answered as a lost one: no effect, and the item is free again.
TEST_F(ItemUseTest, AUseWithoutAConnectionHasNoEffectAndFreesTheItem) {
    int names = 0;
    // Starts as true, so the false expected below can only have come from the handler.
    bool lastName = true;
    // Declared after the two locals that the handler captures by reference, so the subscription is
    // destroyed before them.
    Subscription watch = GameManager::UpdateUserName.Subscribe([&](bool ok) {
        ++names;
        lastName = ok;
    });
    const JsonNode name = "Bob!";
    ItemUse& use = ItemUse::Instance();
    // True means that the use was taken up, not that it succeeded: the failure arrives through
    // UpdateUserName. It has already arrived when the call returns, as the checks right below do
    // not step the engine.
    EXPECT_TRUE(use.UseItem(Entry(1003), 1, nullptr, &name));
    EXPECT_FALSE(use.IsInFlight(1003));
    EXPECT_EQ(names, 1);
    EXPECT_FALSE(lastName);
    // A null item is refused with false instead of being dereferenced.
    EXPECT_FALSE(use.UseItem(nullptr, 1));

    Game& game = Game::Instance();
    // Set to a known value, and the boosts counted, before the two calls, so that an effect
    // applied in spite of the lost answer would show as a difference.
    game.m_BookmarksCapacity = 0;
    const std::size_t boosts = game.ActiveBoosts.size();
    use.BuyAndUseAmountItems({{1004, 1}}, {}, 5, "bookmarkSlots", "Bookmark Slots", "bookmark");
    use.BuyItem(Entry(1004), 1);
    EXPECT_EQ(game.m_BookmarksCapacity, 0u);
    EXPECT_EQ(game.ActiveBoosts.size(), boosts);
}

TEST_F(ItemUseTest, ALordXpItemWarnsWhenItWouldWasteAThousandPointsAndATenth) {
    struct Row {
        std::uint32_t quantity, amount;
        std::int64_t remaining;
        std::optional<std::int64_t> waste;
    };
    // The waste is quantity times amount less the points remaining: 5000 x 2 against 8000 gives
    // 2000, which is reported. In the last row the difference is negative, 5000 - 8000, and has to
    // come out as no waste, so the arithmetic must be signed although quantity and amount are not.
    const Row rows[] = {
        {5000, 2, 8000, 2000},           {5000, 2, 9500, std::nullopt},  // 500 wasted
        {20000, 1, 18500, std::nullopt},  // 1500 wasted, but not above a tenth of 20000
        {20000, 1, 9000, 11000},         {5000, 1, 8000, std::nullopt},  // nothing wasted
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ItemUse::LordXpWaste(row.quantity, row.amount, row.remaining), row.waste)
            << row.quantity << " x " << row.amount << " with " << row.remaining;
    }
}

// What the map, the marches and the events answer around a random teleport.
class TeleportRules final : public ItemEventsPort, public ItemMarchesPort, public GlobalBuffsPort {
  public:
    bool UserIsLocatedInSuperWonderKingdom() const override { return superKingdom; }
    bool IsInvolvedInKvK(std::int32_t) const override { return kvk; }
    bool HasTeleportBuff() const override { return buff; }
    std::size_t PlayerMarchesCount() const override { return marches; }
    bool superKingdom = false, kvk = false, buff = false;
    std::size_t marches = 0;
};

// A refused teleport sends nothing (false); an allowed one is sent (and, without a connection,
// answered as lost).
TEST_F(ItemUseTest, ARandomTeleportWithMarchesOutIsRefusedUnlessABuffAllowsIt) {
    // Declared before the scoped ports that refer to it, so they are destroyed first and none is
    // left pointing at a dead object.
    TeleportRules rules;
    testing::ScopedPort<ItemEventsPort> events{rules};
    testing::ScopedPort<ItemMarchesPort> marches{rules};
    testing::ScopedPort<GlobalBuffsPort> buffs{rules};
    Game::Instance().m_User = std::make_shared<User>();
    struct Row {
        bool superKingdom, kvk;
        std::size_t marches;
        bool buff, sent;
    };
    // The last column is what UseItem returns. With no marches out the teleport goes through
    // without the buff; with marches out in an ordinary kingdom the buff decides.
    const Row rows[] = {
        {false, false, 0, false, true}, {false, false, 2, false, false},  // marches out, no buff
        {false, false, 2, true, true},  // the buff allows it outside special kingdoms
        {true, false, 2, true, false},  // the super kingdom with marches out, even with the buff
        {false, true, 1, true, false},  // a KvK kingdom likewise
        {true, true, 1, false, true},   // both: only the first rule applies, and it needs the buff
    };
    for (const Row& row : rows) {
        rules.superKingdom = row.superKingdom;
        rules.kvk = row.kvk;
        rules.marches = row.marches;
        rules.buff = row.buff;
        EXPECT_EQ(ItemUse::Instance().UseItem(Entry(1006), 1), row.sent)
            << row.superKingdom << row.kvk << row.marches << row.buff;
        // The rows use the same item one after another, so it must be free again whether the use
        // was refused or lost.
        EXPECT_FALSE(ItemUse::Instance().IsInFlight(1006));
    }
    // Only the count changes here: both kingdom flags are still true and the buff is still false
    // from the last row.
    rules.marches = 3;
    EXPECT_TRUE(ItemUse::Instance().UseItem(Entry(1007), 1)) << "only the random teleport is checked";
    // Game is shared, so the user made for this test is taken out again.
    Game::Instance().m_User = nullptr;
}

TEST_F(ItemUseTest, BlackMarketOffersAreDiscountsOnlyOfGoldStoreItemsForGold) {
    Game& game = Game::Instance();
    // The input mixes the forms to be handled: ids as text and as number, an id that the catalogue
    // does not have (4040), an empty id, and a member whose name is no position. "refreshes" sits
    // among the offers but goes to the game's counter.
    const auto offers = BlackMarket::ReadOffers(ParseUse(R"({
        "refreshes": 4,
        "secondItem": {"itemId": "1001", "currency": 6, "price": 300},
        "firstItem": {"itemId": 1004, "currency": 6, "price": 10},
        "thirdItem": {"itemId": "4040", "currency": 1, "price": 10},
        "fourthItem": {"itemId": "", "currency": 1},
        "other": {"itemId": 1005}
    })"));
    EXPECT_EQ(game.m_blackMarketRefreshesCount, 4u);
    // An assertion rather than an expectation, because the lines below index the first two offers
    // and would read past the end of a shorter list.
    ASSERT_EQ(offers.size(), 2u);  // in the object's order; unknown and empty ids left out
    const BlackMarketDetail& discount = offers[0]->BlackMarketDetail();
    EXPECT_EQ(offers[0]->IntegerId(), 1001);
    EXPECT_EQ(discount.Position, BlackMarketDetail::BlackMarketPosition::secondItem);
    EXPECT_FALSE(discount.IsExclusive);
    // The earlier cost is the store's price of 500. Together with a price in currency 6, the one
    // treated as gold here, it makes the offer of 300 a discount.
    EXPECT_EQ(discount.PreviousGoldCost, 500);
    EXPECT_EQ(discount.Price, 300);
    EXPECT_TRUE(offers[1]->BlackMarketDetail().IsExclusive) << "priced 0 in the store: not sold";
    EXPECT_EQ(items.GetItem(1001)->BlackMarketDetail().Price, 300) << "the record belongs to the item";

    // The same item offered again in another currency. Its record is overwritten, so the discount
    // read above becomes an exclusive offer even though the store still sells the item for 500.
    BlackMarket::ReadOffers(ParseUse(R"({"firstItem": {"itemId": "1001", "currency": 2, "price": 50}})"));
    EXPECT_TRUE(items.GetItem(1001)->BlackMarketDetail().IsExclusive) << "not for gold";

    // The list is filled first, so that the empty result shows ReadBlackMarket replacing the old
    // offers when the answer has none.
    game.BlackMarketItems = offers;
    BlackMarket::ReadBlackMarket(ParseUse(R"({"refreshes": 0})"));
    EXPECT_TRUE(game.BlackMarketItems.empty());
    // The position is counted from zero here, so 2 is the third place. The offer is added to the
    // list that was just emptied.
    BlackMarket::ReadPostInitOffer(ParseUse(R"({"position": 2, "offer": {"itemId": "1004", "price": 9}})"));
    ASSERT_EQ(game.BlackMarketItems.size(), 1u);
    EXPECT_EQ(game.BlackMarketItems[0]->BlackMarketDetail().Position,
              BlackMarketDetail::BlackMarketPosition::thirdItem);
}

TEST_F(ItemUseTest, TheRefreshPriceGrowsByStepsUpToItsCap) {
    Game& game = Game::Instance();
    game.m_blackMarketRefreshesStep = 50;
    game.m_blackMarketRefreshesMaxCost = 200;
    // The price is the count times the step, held at the cap: 3 x 50 is 150, 4 x 50 reaches 200,
    // and 5 x 50 would be 250 but stays 200. The first refresh, at count 0, is free.
    const std::uint32_t expected[] = {0, 50, 100, 150, 200, 200};
    for (std::uint32_t count = 0; count < 6; ++count) {
        game.m_blackMarketRefreshesCount = count;
        EXPECT_EQ(BlackMarket::RefreshPrice(), expected[count]) << count;
    }
    game.m_blackMarketRefreshesCount = 0;
}

}  // namespace
}  // namespace bluegray
