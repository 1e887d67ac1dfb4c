// The owned and store tables: the map and list readers, the item push with its order and events,
// the new-item markers, the temporary items and what a login empties.
#include <gtest/gtest.h>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "items/items_module.hpp"
#include "items/model/item_pushes.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {
namespace {

using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Boost.JSON throws on malformed text, so a typo in a literal ends the test with an exception
// rather than handing the code an empty node.
JsonNode ParseOwned(const char* text) {
    return boost::json::parse(text);
}

// Four items, one per category, and the tests lean on that: 1002 and 1003 are the resources that
// get no new-item marker, 5555 is deliberately absent, and the module test counts exactly four
// entries.
constexpr const char* kOwnedItems = R"({
  "1001": {"category": "speedUp", "seconds": 60, "type": "train"},
  "1002": {"category": "resources", "resourceType": 4, "quantity": 1000},
  "1003": {"category": "gold", "amount": 100},
  "1004": {"category": "marchRecall"}
})";

// The handler is one shared instance and the markers are static, so whatever a test leaves behind
// would reach the next one. The constructor therefore sets a known start and the destructor
// empties the same state again.
class OwnedItemsTest : public ::testing::Test {
  protected:
    OwnedItemsTest() {
        items.ItemDetails(ParseOwned(kOwnedItems));
        GameManager::_recentItems.clear();
    }
    ~OwnedItemsTest() override {
        // Three separate clean-ups are needed: the markers live on GameManager, the owned tables
        // on the handler, and the catalogue is configuration, replaced here by an empty object.
        GameManager::_recentItems.clear();
        items.ResetPlayerData();
        items.ItemDetails(JsonObject{});
    }
    // The initializer runs before the constructor body, so the constructor can already load the
    // catalogue through this reference.
    ItemsHandler& items = ItemsHandler::Instance();
};

TEST_F(OwnedItemsTest, CountAndPriceMapsReadEachMemberOnItsOwn) {
    struct Row {
        const char* json;
        Pairs expected;
    };
    // Ids and counts are 32-bit, so 1e12 and 99999999999 both lie above 2,147,483,647 and drop
    // their own member while 13 is still read. With 2.5 the tie goes to the even neighbour, 2. "5"
    // and "05" are different JSON keys but the same id, so the later value 2 takes over the row.
    const Row rows[] = {
        {R"({"1001": 3, "1002": 15})", {{1001, 3}, {1002, 15}}},
        {R"({"12": "abc"})", {{12, 0}}},                   // an unreadable value is 0
        {R"({"12": -4, "13": 2.5})", {{12, 0}, {13, 2}}},  // a sign reads as 0; halves to even
        {R"({"12": 1e12, "13": 7})", {{13, 7}}},           // out of range: that member only
        {R"({"12": 99999999999, "13": 7})", {{13, 7}}},
        {R"({"5": 1, "05": 2})", {{5, 2}}},  // the same id replaces in place
        {R"([1, 2])", {}},
    };
    for (const Row& row : rows) {
        OrderedTable<std::int32_t, std::int32_t> table;
        // Without this seeded row the test could not tell clearing from appending. The array row
        // depends on it too: input that is no object must still leave the table empty.
        table.Set(77, 1);  // cleared first
        ItemsHandler::PopulateDictionaryFromJSON(table, ParseOwned(row.json));
        // Entries are compared as an ordered list, so a change in insertion order fails here as
        // well as a wrong count.
        EXPECT_EQ(table.Entries(), row.expected) << row.json;
    }
}

TEST_F(OwnedItemsTest, OfferListsKeepTheirOrderAndADefaultListReplacesTheFlatOne) {
    items.LoadDataFromConfig(ParseOwned(R"({
        "vipShop": [{"itemId": 1}],
        "vipShopByList": {"event": [{"itemId": 9}]}
    })"));
    // The size is asserted, not just expected, because the next line indexes the first element.
    ASSERT_EQ(items._vipShopItemsList.size(), 1u);  // no "default": "vipShop" stays
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 1u);

    // The second offer has a limit beyond the field's range and is dropped whole, unlike the count
    // maps, where only the bad member goes. The third has no itemId and is still kept, with 0 for
    // the id, so it moves up to index 1.
    items.LoadDataFromConfig(ParseOwned(R"({"vipShopByList": {"default": [
        {"itemId": 1001, "limit": 5, "currency": 2, "price": 300, "discount": 10, "vipLevel": 3, "position": 4},
        {"itemId": 1002, "limit": 1e12},
        {"position": 7}]}})"));
    ASSERT_EQ(items._vipShopItemsList.size(), 2u);  // the offer out of range is skipped
    const VipShopDetails& first = items._vipShopItemsList[0];
    EXPECT_EQ(first.ItemId, 1001u);
    EXPECT_EQ(first.Limit, 5u);
    EXPECT_EQ(first.Currency, BlackMarketDetail::CurrencyType::Wood);
    EXPECT_EQ(first.Price, 300u);
    EXPECT_EQ(first.Discount, 10u);
    EXPECT_EQ(first.VipLevel, 3u);
    EXPECT_EQ(first.Position, 4u);
    EXPECT_EQ(items._vipShopItemsList[1].Position, 7u);
    EXPECT_EQ(items._vipShopItemsList[1].ItemId, 0u);

    // A single offer that is not wrapped in a list counts as no offers, and it still replaces the
    // two loaded above.
    items.VipShopItems(ParseOwned(R"({"itemId": 1})"));
    EXPECT_TRUE(items._vipShopItemsList.empty());
}

// The counts are in the table before any event fires, each event fires once and in this order,
// and a changed id is listed once however often the push names it.
TEST_F(OwnedItemsTest, ThePushAppliesEveryCountBeforeItsEventsInOrder) {
    items.PlayerItems(ParseOwned(R"({"1001": 2, "1004": 1})"));
    // Asking for a token fills the memo with one entry. The refresh handler reports the memo's
    // size, so "items:1" below shows that the memo is still filled while the events run.
    items.GetPlayerToken(1001);
    std::vector<std::string> fired;
    std::vector<std::string> listed;
    // The handler reads the table at the moment it fires. "views:5" can only appear if the final
    // count was stored before the first event.
    Subscription views = GameManager::UpdatePlayerItemsViews.Subscribe(
        [&] { fired.push_back("views:" + std::to_string(items.GetItemsNoOwned(1001))); });
    Subscription list =
        GameManager::OnRefreshPlayerItemsList.Subscribe([&](const std::vector<std::string>& ids) {
            fired.push_back("list");
            listed = ids;
        });
    Subscription refresh = GameManager::OnRefreshPlayerItems.Subscribe(
        [&] { fired.push_back("items:" + std::to_string(items.PlayerTokens.size())); });
    Subscription prison = GameManager::OnUpdatePrisonCampWindow.Subscribe([&] { fired.push_back("prison"); });

    // The push names 1001 twice and the last count, 5, stands. 1004 falls from 1 to 0, 1002 is new
    // with 9, and "x1" is no number, so it is neither stored nor listed.
    const auto changed =
        OnRefreshItems(ParseOwned(R"({"items": {"1001": 4, "1004": 0, "1002": 9, "1001": 5, "x1": 3}})"));

    EXPECT_EQ(fired, (std::vector<std::string>{"views:5", "list", "items:1", "prison"}));
    // Ids are listed in the order the push first names them. 1004 is among them although its row
    // is gone, since falling to zero is a change too.
    EXPECT_EQ(listed, (std::vector<std::string>{"1001", "1004", "1002"}));
    EXPECT_EQ(changed, listed);
    // A pushed zero removes the row, whereas the login reader tested further down keeps a row with
    // 0.
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), (Pairs{{1001, 5}, {1002, 9}}));
    EXPECT_TRUE(items.PlayerTokens.empty()) << "the token memo is emptied after the events";

    fired.clear();
    OnRefreshItems(ParseOwned(R"({"gold": 5})"));
    EXPECT_TRUE(fired.empty()) << "a push without items changes nothing";
}

TEST_F(OwnedItemsTest, OnlyGrowthOfItemsOtherThanResourcesMarksThemNew) {
    items.PlayerItems(ParseOwned(R"({"1001": 2, "1002": 1, "1004": 6})"));
    int notified = 0;
    Subscription watch = GameManager::UpdateRecentItems.Subscribe([&](const bool&) { ++notified; });
    notified = 0;  // the current value on subscribing

    // Only 1001 qualifies: it grows from 2 to 5 and gets the marker 3. 1002 grows by 39 but is a
    // resource, 1004 shrinks from 6 to 3, and 5555 has no catalogue entry to tell its kind.
    OnRefreshItems(ParseOwned(R"({"items": {"1001": 5, "1002": 40, "1004": 3, "5555": 2}})"));
    EXPECT_EQ(GameManager::_recentItems, (std::unordered_map<std::int32_t, std::int32_t>{{1001, 3}}));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(items.GetItemsNoOwned(5555), 2) << "counted even though the catalogue lacks it";

    // 1001 grows by 1 on top of its marker 3, giving 4. 1004 grows from 3 to 8, measured from the
    // lowered count and not from the original 6, giving 5.
    OnRefreshItems(
        ParseOwned(R"({"items": {"1001": 6, "1003": 2, "1004": 8}})"));  // markers add up; gold is a resource
    EXPECT_EQ(GameManager::_recentItems,
              (std::unordered_map<std::int32_t, std::int32_t>{{1001, 4}, {1004, 5}}));
    // One notification came from the first push and two from the second, so each marked item
    // notifies separately.
    EXPECT_EQ(notified, 3);
}

TEST_F(OwnedItemsTest, AddingAndSubtractingOneItem) {
    items.AddOwnedItem("1001");
    items.AddOwnedItem("1001");
    items.AddOwnedItem("1004");
    // Subtracting the last 1004 removes its row, and subtracting 1003, which was never owned,
    // creates none. Only 1001 with its 2 is left.
    items.SubtractOwnedItem("1004");
    items.SubtractOwnedItem("1003");
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), (Pairs{{1001, 2}}));
    items.SubtractOwnedItem("1001");
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), (Pairs{{1001, 1}}));
}

TEST_F(OwnedItemsTest, TemporaryItemsNeedAReadableFutureDateAndKeepTheirFirstOne) {
    // The dates below are judged against this pinned noon in UTC, so the result does not depend on
    // the day the test runs.
    ScopedTestClock clock(UtcDateTime(2026, 12, 27, 12, 0, 0));
    // 1002 is one second too early and 1005 one second ahead, written with a space and no zone.
    // 1004 converts to 11:30 UTC and is past, while 1008 converts to 15:00 UTC and its seven
    // fraction digits are accepted. Text after a complete date, as in 1007, makes the whole date
    // unreadable.
    const auto added = items.ReadTemporaryItems(200, ParseOwned(R"({"temporaryItems": {
        "1001": "2026-12-28T00:00:00.000Z",
        "1002": "2026-12-27T11:59:59Z",
        "1003": "next week",
        "1004": "2026-12-27T13:30:00+02:00",
        "1005": "2026-12-27 12:00:01",
        "1006": "2026-02-30T12:00:00Z",
        "1007": "2026-12-28T00:00:00.000Zjunk",
        "1008": "2026-12-27T14:00:00.1234567-01:00"
    }})"));
    EXPECT_EQ(added, (std::vector<std::string>{"1001", "1005", "1008"}));
    EXPECT_TRUE(items.IsTemporaryItem("1001"));
    EXPECT_FALSE(items.IsTemporaryItem("1002")) << "already past";
    EXPECT_FALSE(items.IsTemporaryItem("1004")) << "11:30 UTC is past";
    EXPECT_FALSE(items.IsTemporaryItem(""));
    // The expiration is kept as the text that arrived, milliseconds included, not as a reformatted
    // date.
    EXPECT_EQ(items.GetTemporaryItemExpiration("1001"),
              std::optional<std::string>("2026-12-28T00:00:00.000Z"));
    // An empty id answers with an empty string, while an id that is not temporary answers with no
    // value. Callers have to tell these two apart.
    EXPECT_EQ(items.GetTemporaryItemExpiration(""), std::optional<std::string>(""));
    EXPECT_EQ(items.GetTemporaryItemExpiration("1002"), std::nullopt);

    items.ReadTemporaryItems(200, ParseOwned(R"({"temporaryItems": {"1001": "2027-01-05T00:00:00Z"}})"));
    EXPECT_EQ(items.GetTemporaryItemExpiration("1001"),
              std::optional<std::string>("2026-12-28T00:00:00.000Z"));
    // The date lies in the future and would be accepted with 200, so it is the 500 alone that
    // keeps it out.
    EXPECT_TRUE(
        items.ReadTemporaryItems(500, ParseOwned(R"({"temporaryItems": {"1009": "2027-01-05T00:00:00Z"}})"))
            .empty());
    EXPECT_TRUE(items.ReadTemporaryItems(0, ParseOwned("{}")).empty());
}

// The module reads the login's items and purchases, and the reset before the next login empties
// what belonged to the player, so an account switch shows nothing of the previous one.
TEST_F(OwnedItemsTest, TheModuleReadsTheLoginAndEmptiesThePlayersTablesBeforeTheNext) {
    // The registry and the lifecycle are declared before the module and the context built on them,
    // so they are destroyed after both.
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    DomainContext context("items", pushes, lifecycle);
    module.Install(context);
    EXPECT_EQ(pushes.Owner("onRefreshItems"), "items");

    LoginDataReaders::Instance().Read(
        LoginMessage::Player, ParseOwned(R"({"items": {"1001": 0, "1004": 2}, "vipShop": {"3": 1}})"));
    EXPECT_EQ(items.playerOwnedItemsDict.Entries(), (Pairs{{1001, 0}, {1004, 2}}));
    EXPECT_EQ(items._playerVipShopItemsDict.Entries(), (Pairs{{3, 1}}));
    // Written straight into the table, which skips the date check and needs no test clock.
    items.TemporaryItems.Set("1004", "2030-01-01T00:00:00Z");

    lifecycle.Reset.Invoke();
    EXPECT_TRUE(items.playerOwnedItemsDict.empty());
    EXPECT_TRUE(items._playerVipShopItemsDict.empty());
    EXPECT_FALSE(items.IsTemporaryItem("1004"));
    EXPECT_EQ(items.AllItemsDictCount(), 4u) << "the configuration's tables stay";
    // The login readers are one shared instance that outlives this test, so the module's "items"
    // reader has to be gone before another test installs the module.
    context.Uninstall();
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Player, "items"));
}

// The post-init black market: the refresh count and the offers by position; a member of an unknown
// position is reported for the key, and the window hears of the offers from a main-thread task.
TEST_F(OwnedItemsTest, ThePostInitBlackMarketReplacesTheOffersAndTellsTheWindowAfterwards) {
    Engine engine;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    ItemsModule module;
    DomainContext context("items", pushes, lifecycle);
    module.Install(context);
    int told = 0;
    const Subscription tell = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++told; });
    Game& game = Game::Instance();
    // Two null offers stand in for an earlier list. Ending with exactly one offer proves
    // replacement, since appending would leave three.
    game.BlackMarketItems = {nullptr, nullptr};
    std::vector<std::string> reported;
    LoginDataReaders::Instance().Read(
        LoginMessage::PostInit,
        ParseOwned(R"({"blackMarket": {"refreshes": 3, "secondItem": {"itemId": "1004"}, "tenthItem": {}}})"),
        [&](std::string_view key, std::string_view) { reported.emplace_back(key); });
    EXPECT_EQ(game.m_blackMarketRefreshesCount, 3u);
    // Offers are packed without gaps: the one named secondItem lands at index 0 because no first
    // one was sent.
    ASSERT_EQ(game.BlackMarketItems.size(), 1u);
    EXPECT_EQ(game.BlackMarketItems[0]->IntegerId(), 1004);
    EXPECT_EQ(reported, std::vector<std::string>{"blackMarket"});
    EXPECT_EQ(told, 0) << "a task on the main thread";
    // The task queued by the reader runs in this step, which is why the count is still 0 just
    // before it.
    engine.Step(0.1);
    EXPECT_EQ(told, 1);
    context.Uninstall();
    // Game is shared between tests as well, so the offers and the refresh count are put back by
    // hand.
    game.BlackMarketItems = {};
    game.m_blackMarketRefreshesCount = 0;
}

}  // namespace
}  // namespace bluegray
