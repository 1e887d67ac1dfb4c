// The item queries on a small fixture: each query's filter, the fields it sets on its copies, the
// kind it marks them with and the order of the table it visits; and the VIP-shop offers.
#include <gtest/gtest.h>

#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using C = ItemCategory;
using K = ItemKind;

// Malformed text makes the parser throw, so a slip in a fixture fails the test at once instead of
// giving an empty table.
JsonNode Parse(const char* text) {
    return boost::json::parse(text);
}

// The order of the entries matters, as several expected lists follow it. Speed-up 1 (3,600 s)
// stands before 2 (60 s) so that sorting by duration is visible, and booster 20 stands last, away
// from booster 15. Skin 613 has no "seconds", which makes it permanent. Adding an entry of an
// existing category changes the expected rows of the queries on that category.
constexpr const char* kCatalogue = R"({
  "1":  {"category": "speedUp", "seconds": 3600, "type": "train"},
  "2":  {"category": "speedUp", "seconds": 60, "type": "train"},
  "3":  {"category": "speedUp", "seconds": 300},
  "4":  {"category": "speedUp", "seconds": 60},
  "5":  {"category": "speedUp", "seconds": 900, "type": "research"},
  "6":  {"category": "marchSpeedUp", "multiplier": 0.5},
  "7":  {"category": "resources", "resourceType": 4, "quantity": 10000},
  "8":  {"category": "resources", "resourceType": 4, "quantity": 2500},
  "9":  {"category": "resources", "resourceType": 1, "quantity": 500},
  "10": {"category": "teleport", "type": "super"},
  "11": {"category": "teleport", "type": "advanced"},
  "12": {"category": "teleport", "type": "beginner", "available": 3600},
  "13": {"category": "token", "type": "shop"},
  "14": {"category": "token", "type": "rare"},
  "15": {"category": "troopAttackBooster", "seconds": 3600, "bonusValue": 20},
  "16": {"category": "bookOfWarPack", "amount": 5},
  "17": {"category": "refreshMissions", "type": "daily"},
  "18": {"category": "marchRecall"},
  "19": {"category": "changeName"},
  "612": {"category": "castleSkin", "type": "winter", "seconds": 3600},
  "613": {"category": "castleSkin", "type": "gold"},
  "614": {"category": "castleSkin", "type": "summer", "seconds": 3600},
  "761": {"category": "castleSkin", "type": "spring", "seconds": 3600},
  "999": {"category": "castleSkin", "type": "other", "seconds": 3600},
  "20": {"category": "troopAttackBooster", "seconds": 7200, "bonusValue": 30, "rarity": 2}
})";

// The four fields the queries set on what they return. The defaulted comparison covers all of
// them, so a wrong kind or price fails a check just as a wrong id does.
struct Listed {
    std::int32_t id;
    std::int32_t amount;
    std::int32_t gold;
    K kind;
    friend bool operator==(const Listed&, const Listed&) = default;
};

// The test library prints rows through this when a comparison fails. The kind appears as its
// number.
std::ostream& operator<<(std::ostream& out, const Listed& row) {
    return out << "{" << row.id << ", " << row.amount << ", " << row.gold << ", "
               << static_cast<int>(row.kind) << "}";
}

// Keeps the order of the list and expects no null entry, since each one is dereferenced.
std::vector<Listed> Rows(const ItemsHandler::ItemList& list) {
    std::vector<Listed> rows;
    for (const auto& item : list)
        rows.push_back({item->IntegerId(), item->Amount, item->GoldCost, item->ItemKind});
    return rows;
}

// A null item becomes a row with id 0, which no catalogue entry has, so it cannot match a row
// expected for a real item.
Listed Row(const std::shared_ptr<Item>& item) {
    if (!item) return {0, 0, 0, K::NotSet};
    return {item->IntegerId(), item->Amount, item->GoldCost, item->ItemKind};
}

// A new handler is loaded for each test, so a test may change its tables freely. Changes to the
// Game and settings instances are not undone here, and a test that makes them has to put them
// back.
class ItemQueriesTest : public ::testing::Test {
  protected:
    ItemQueriesTest() {
        items.ItemDetails(Parse(kCatalogue));
        // Owned, in this order: an entry holding 0, a resource, speed-ups, tokens, teleports.
        items.PlayerItems(
            Parse(R"({"4": 0, "8": 3, "2": 4, "1": 1, "14": 2, "13": 0, "11": 1, "12": 2, "10": 1,
                                    "15": 0, "16": 2, "6": 1, "18": 1, "612": 1})"));
        // Items 5 and 19 are sold at price 0, which some queries treat as sold and others as not
        // for sale. Item 2 is owned but has no price at all.
        items.StoreItems(Parse(R"({"3": 20, "1": 50, "7": 100, "8": 30, "9": 7, "6": 15, "19": 0, "17": 40,
                                   "18": 25, "11": 500, "5": 0})"));
        // Item 404 is not in the catalogue, so it must drop out of the results.
        items.AllianceStoreItems(Parse(R"({"7": 300, "404": 1})"));
        // Item 8 is owned, priced and hidden at once. Whether it appears depends on the query: by
        // ItemCategory it is left out of the store list, by server category it stays.
        items.HiddenStoreItems = {"8"};
    }
    ItemsHandler items;
};

TEST_F(ItemQueriesTest, SingleLookupsAndCounts) {
    // Compares pointers, not contents: the configuration lookup returns the very object held in
    // the table, so changing it would change it for everyone.
    EXPECT_EQ(items.GetItemConfig(1), items.AllItemsDict().Find(1)) << "the shared entry";
    EXPECT_EQ(items.GetFirstItemConfig(C::Speedup, ItemRarity::Common), items.AllItemsDict().Find(1));
    EXPECT_EQ(items.GetFirstItemConfig(C::Special, ItemRarity::Rare), nullptr);

    // An owned entry holding 0.
    EXPECT_TRUE(items.HasPlayerItem(4));
    EXPECT_EQ(items.GetPlayerItem("4"), nullptr);
    EXPECT_EQ(items.GetItemsNoOwned(4), 0);
    EXPECT_EQ(Row(items.GetPlayerItem("2")), (Listed{2, 4, 0, K::NotSet}));
    EXPECT_EQ(Row(items.GetItem(2)), (Listed{2, 4, 0, K::NotSet}));
    EXPECT_EQ(items.GetItemsNoOwned("2"), 4);
    EXPECT_FALSE(items.HasPlayerItem(3));

    // A store lookup carries the price as its amount; priced 0 or not sold gives none.
    EXPECT_EQ(Row(items.GetStoreItem("1")), (Listed{1, 50, 0, K::NotSet}));
    EXPECT_EQ(items.GetStoreItem("19"), nullptr);
    EXPECT_EQ(items.GetStoreItem("2"), nullptr);
    EXPECT_EQ(items.GetStoreItem("404"), nullptr);
    EXPECT_EQ(items.GetItemCost(7), 100);
    EXPECT_EQ(items.GetItemCost(2), 0);

    // Two token entries are owned, 14 with 2 and 13 with 0. The answer 1 counts entries, not the 2
    // tokens held.
    EXPECT_EQ(items.GetItemTypeCount<ItemToken>(), 1) << "counts of at least 1 only";
    EXPECT_TRUE(items.HasTemporaryBooster("troopAttackBooster")) << "whatever its count";
    EXPECT_FALSE(items.HasTemporaryBooster("researchSpeedBooster"));
}

TEST_F(ItemQueriesTest, ListsOfOwnedAndSoldItems) {
    // The name labels a failure, since the cases run in one loop and share a single check.
    struct Case {
        const char* name;
        ItemsHandler::ItemList list;
        std::vector<Listed> expected;
    };
    // The queries run while this array is built, before any list is compared. If two of them
    // returned the same object, the later one would overwrite fields of the earlier: item 1 must
    // keep gold 0 in the first list and 50 in the combined one. Lists of owned items follow the
    // owned table (2, 1, 6), combined ones the catalogue (1, 2, 3, 5). In the combined lists an
    // owned item is marked MyItem even when it is also sold, and 4, owned at 0 and unsold, drops
    // out.
    const Case cases[] = {
        {"my speed-ups",
         items.GetMyItems(C::Speedup),
         {{2, 4, 0, K::MyItem}, {1, 1, 0, K::MyItem}, {6, 1, 0, K::MyItem}}},
        {"my rare boosts", items.GetMyItems(C::Special, ItemRarity::Rare), {}},
        {"my boosts with empties",
         items.GetMyItems("troopAttackBooster", true),
         {{15, 0, 0, K::MyItem}, {20, 0, 0, K::MyItem}}},
        {"my boosts", items.GetMyItems("troopAttackBooster", false), {{15, 0, 0, K::MyItem}}},
        {"no book-of-war packs", items.GetMyItems("bookOfWarPack", true), {}},
        {"my tokens", items.GetMyItemsOfType<ItemToken>(), {{14, 2, 0, K::MyItem}, {13, 0, 0, K::MyItem}}},
        {"store resources (hidden left out)",
         items.GetStoreItems(C::Resource),
         {{7, 0, 100, K::StoreItem}, {9, 0, 7, K::StoreItem}}},
        {"store by server category (hidden kept)",
         items.GetStoreItems("resources"),
         {{7, 0, 100, K::StoreItem}, {8, 3, 30, K::StoreItem}, {9, 0, 7, K::StoreItem}}},
        {"store by server category and rarity", items.GetStoreItems("resources", ItemRarity::Rare), {}},
        {"store teleports", items.GetStoreItemsOfType<ItemTeleport>(), {{11, 0, 500, K::StoreItem}}},
        {"alliance store", items.GetAllianceStoreItems(), {{7, 0, 300, K::NotSet}}},
        {"owned and sold speed-ups, no march speed-ups",
         items.GetMyAndStoreItems(C::Speedup),
         {{1, 1, 50, K::MyItem}, {2, 4, 0, K::MyItem}, {3, 0, 20, K::StoreItem}, {5, 0, 0, K::StoreItem}}},
        {"training speed-ups",
         items.GetMyAndStoreItemsSpeedUp(ItemSpeedUpType::Train),
         {{1, 1, 50, K::MyItem}, {2, 4, 0, K::MyItem}}},
        {"march speed-ups", items.GetMyAndStoreItemsMarchSpeedUp(), {{6, 1, 15, K::MyItem}}},
        {"daily refreshes",
         items.GetMyAndStoreItemsRefreshQuests(ItemRefreshQuestsType::Daily),
         {{17, 0, 40, K::StoreItem}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.list), c.expected) << c.name;
}

TEST_F(ItemQueriesTest, AnOwnedSoldOrPackedBoostIsListedByServerCategory) {
    // This list is shared beyond the handler, so it is cleared at the end of the test. The checks
    // between are of the kind that carries on after a failure, so a failed one does not skip the
    // clearing.
    BoosterCatalogue::BoostsInActiveStorePacks() = {{"20", "troopAttackBooster"}};
    EXPECT_EQ(Rows(items.GetMyAndStoreItems("troopAttackBooster")),
              (std::vector<Listed>{{20, 0, 0, K::PromoPackItem}}))
        << "an entry holding 0 neither sold nor packed is dropped";
    // Item 8 is both owned and sold: it keeps its price of 30 but is marked as owned. Being hidden
    // in the store does not remove it here.
    EXPECT_EQ(
        Rows(items.GetMyAndStoreItems("resources")),
        (std::vector<Listed>{{7, 0, 100, K::StoreItem}, {8, 3, 30, K::MyItem}, {9, 0, 7, K::StoreItem}}));
    BoosterCatalogue::BoostsInActiveStorePacks().clear();
}

TEST_F(ItemQueriesTest, TheSpeedUpsOfATimer) {
    // Reduces the answer to ids, since these checks are about which speed-ups fit a timer and in
    // what order.
    const auto ids = [&](std::shared_ptr<QueueTimer> timer) {
        std::vector<std::int32_t> list;
        for (const auto& item : items.GetSpeedUpByTimerPressedItems(timer)) list.push_back(item->IntegerId());
        return list;
    };
    using Ids = std::vector<std::int32_t>;
    const JsonNode timer = Parse(R"({"timeLeft": 10, "type": 1, "tier": 1, "amount": 5})");
    // Speed-ups made for the timer's type come first, by duration: 2 (60 s), then 1 (3,600 s). The
    // untyped 3 (300 s) follows although it is shorter than 1.
    EXPECT_EQ(ids(std::make_shared<TrainTroopsTimer>(timer)), (Ids{2, 1, 3}))
        << "training first, short first; an owned 0 not sold is left out";
    EXPECT_EQ(ids(std::make_shared<ResearchTimer>()), (Ids{5, 3})) << "sold at 0 still listed";
    EXPECT_EQ(ids(std::make_shared<AllianceResearchDonationsTimer>()), Ids{});
    // A timer without speed-ups of its own type still takes the untyped ones, here 3. The
    // donations timer above takes none.
    EXPECT_EQ(ids(std::make_shared<VipQuestTimer>(timer)), (Ids{3}));
    EXPECT_EQ(ids(std::make_shared<MarchTimer>(1, GridVector{}, 0, 10, 10)), (Ids{6}));
    // A null timer gives an empty list.
    EXPECT_EQ(ids(nullptr), Ids{});
}

TEST_F(ItemQueriesTest, GoldBuysResourcesFromTheDearestPackDown) {
    // The fixture hides item 8, the 2,500 pack at 30 gold that the first two checks are about.
    items.HiddenStoreItems.clear();
    EXPECT_EQ(items.GetResourceItemsForGold(4, 250), 22'500);  // 2 x 10,000 then 1 x 2,500
    // One gold short of the cheapest pack of this type, so nothing is bought.
    EXPECT_EQ(items.GetResourceItemsForGold(4, 29), 0);
    // Packs of 500 at 7 gold: 15 pays for two, and the 1 gold left over buys nothing.
    EXPECT_EQ(items.GetResourceItemsForGold(1, 15), 1'000);
    EXPECT_EQ(items.GetResourceItemsForGold(3, 1000), 0);
    // The server category mixes resource types. 107 gold buys 10,000 for 100, skips the pack at
    // 30, and spends the last 7 on 500 of the other type.
    EXPECT_EQ(items.GetResourceItemsForGold("resources", 107), 10'500);
}

TEST_F(ItemQueriesTest, TokensTeleportsAndTheSingleItemsOfAnAction) {
    ASSERT_TRUE(items.GetItemTokens().has_value());
    EXPECT_EQ(items.GetPlayerTokensByType(TokenType::Common), std::nullopt);
    // Amount and GoldCost both carry the owned count of 2; item 14 has no store price.
    EXPECT_EQ(Row(items.GetPlayerTokenByType(TokenType::Rare)), (Listed{14, 2, 2, K::MyItem}));
    EXPECT_EQ(items.GetPlayerTokenByType(TokenType::Shop), nullptr) << "count 0";

    // The memo keeps an empty answer until it is emptied.
    EXPECT_EQ(items.GetPlayerToken(77), nullptr);
    items.ItemDetails(Parse(R"({"77": {"category": "token", "type": "shop"}})"));
    EXPECT_EQ(items.GetPlayerToken(77), nullptr);
    items.ResetPlayerTokens();
    EXPECT_NE(items.GetPlayerToken(77), nullptr);
    // The same object as in the catalogue, not a copy, and returned although the player owns none.
    EXPECT_EQ(items.GetPlayerToken(77), items.AllItemsDict().Find(77));
    // Loads the full catalogue again for the lookups below.
    items.ItemDetails(Parse(kCatalogue));

    // The player owns two of item 12, yet Amount is 0: this lookup says which teleport to use, not
    // how many there are.
    EXPECT_EQ(Row(items.GetTeleportItem()), (Listed{12, 0, 0, K::NotSet}))
        << "beginner before advanced; a fresh copy";
    EXPECT_EQ(Row(items.GetAvATeleportItem()), (Listed{11, 0, 0, K::NotSet}));
    EXPECT_EQ(Row(items.GetSuperTeleportItem()), (Listed{10, 0, 0, K::NotSet}));
    // Here the store price 500 fills both Amount and GoldCost, and the item is marked as owned.
    EXPECT_EQ(Row(items.GetTeleportItemDefinition()), (Listed{11, 500, 500, K::MyItem}));
    EXPECT_EQ(Row(items.GetRefreshQuestsStoreItem(ItemRefreshQuestsType::Daily)),
              (Listed{17, 0, 40, K::StoreItem}));
    // Item 17 is sold but not owned, so the store lookup above finds it and the owned one does
    // not.
    EXPECT_EQ(items.GetRefreshQuestsItem(ItemRefreshQuestsType::Daily), nullptr);
    EXPECT_EQ(Row(items.GetMarchRecallItem()), (Listed{18, 1, 0, K::MyItem}));
    EXPECT_EQ(Row(items.GetMarchRecallStoreItem()), (Listed{18, 1, 25, K::StoreItem}));
    // GetStoreItem returns null for the same item because its price is 0. This lookup accepts it.
    EXPECT_EQ(Row(items.GetChangeNameStoreItem()), (Listed{19, 0, 0, K::StoreItem})) << "any price";

    EXPECT_TRUE(items.AreBeginnerTeleportsAvailable());
    // Kept to the end because it removes the owned entry. The teleport lookup then falls through
    // to the advanced one, item 11.
    items.RemoveBeginnerTeleports();
    EXPECT_FALSE(items.HasPlayerItem(12));
    EXPECT_FALSE(items.AreBeginnerTeleportsAvailable());
    EXPECT_EQ(Row(items.GetTeleportItem()), (Listed{11, 0, 0, K::NotSet}));
}

TEST_F(ItemQueriesTest, ABeginnerTeleportExpiresOnlyOnceTheGameSetsItsStart) {
    // Fixes the time at noon, so that the start times below lie an exact distance from the end of
    // the 3,600 seconds item 12 is available for.
    ScopedTestClock clock(UtcDateTime(2026, 12, 27, 12, 0, 0));
    Game& game = Game::Instance();
    const auto teleport = std::dynamic_pointer_cast<ItemTeleport>(items.AllItemsDict().Find(12));
    ASSERT_NE(teleport, nullptr);
    EXPECT_TRUE(teleport->IsAvailable());
    game.BeginnerTeleportStartTime = UtcDateTime(2026, 12, 27, 11, 0, 1);  // + 3,600 s: one second left
    EXPECT_TRUE(teleport->IsAvailable());
    // 10:00 plus one hour is 11:00, already past at noon. The player still owns the item, but it
    // no longer counts as available.
    game.BeginnerTeleportStartTime = UtcDateTime(2026, 12, 27, 10, 0, 0);
    EXPECT_FALSE(teleport->IsAvailable());
    EXPECT_FALSE(items.AreBeginnerTeleportsAvailable());
    // The Game instance outlives the test, so the start time goes back to the unset value.
    game.BeginnerTeleportStartTime = kMinDateTime;
}

TEST_F(ItemQueriesTest, CastleSkinsAreTheProductsOwnedActiveOrPermanentOnes) {
    auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
    // Remembered here and put back at the end, because the settings instance is shared with other
    // tests.
    const auto was = product.ActiveGame;
    Game& game = Game::Instance();
    game.ActiveSkin = std::make_shared<ActiveSkin>();
    game.ActiveSkin->SkinItemId = "614";
    const auto ids = [&] {
        std::vector<std::string> list;
        for (const auto& skin : items.GetCastleSkinItems()) list.push_back(skin->Id());
        return list;
    };
    product.ActiveGame = ZOLT::GameSwitcher::Game::Ironhollow;
    // 612 owned, 613 permanent, 614 active; 761 neither; 999 not of the product.
    EXPECT_EQ(ids(), (std::vector<std::string>{"612", "613", "614"}));
    // Same owned, active and permanent skins, but none belongs to this product, so the product
    // filter applies before ownership counts.
    product.ActiveGame = ZOLT::GameSwitcher::Game::Emberfall;
    EXPECT_EQ(ids(), std::vector<std::string>{});
    product.ActiveGame = ZOLT::GameSwitcher::Game::Duskhaven;
    EXPECT_EQ(ids(), std::vector<std::string>{});
    product.ActiveGame = was;
    game.ActiveSkin = nullptr;
}

// Adds the shop lists and a fixed clock to the item tables. Purchases are counted by an offer's
// position in its list, not by item id, which is what the expected numbers below rest on.
class VipShopTest : public ItemQueriesTest {
  protected:
    VipShopTest() : clock(UtcDateTime(2026, 12, 27, 12, 0, 0)) {
        // Position 2 names an item the catalogue lacks, and "broken" is an object where the others
        // are arrays. Both are there to be left out of the offers.
        items.LoadDataFromConfig(Parse(R"({"vipShopByList": {
            "default": [{"itemId": 15, "limit": 2, "vipLevel": 3, "position": 1},
                        {"itemId": 404, "limit": 1, "position": 2},
                        {"itemId": 1, "limit": 5, "position": 3}],
            "winter": [{"itemId": 20, "limit": 1, "position": 1}],
            "broken": {"itemId": 20}}})"));
    }
    // Events and VIP state live in the shared Game instance, so they are emptied even when a test
    // stops early.
    ~VipShopTest() override {
        Game::Instance().GameEvents().clear();
        Game::Instance().VipState = nullptr;
    }
    // Replaces the whole event list. A blank event comes first, so the search has to pass over
    // events of other types to find the shop's.
    void Event(const char* list, Clock::TimePoint start, Clock::TimePoint finish) {
        auto event = std::make_shared<GameEvent>();
        event->Type = "vipShop";
        event->List = list;
        event->StartDate = start;
        event->FinishDate = finish;
        Game::Instance().GameEvents() = {std::make_shared<GameEvent>(), event};
    }
    // Pairs each item id with how many can still be bought.
    std::vector<std::pair<std::int32_t, std::uint32_t>> Offers() {
        std::vector<std::pair<std::int32_t, std::uint32_t>> offers;
        for (const auto& item : items.GetVipShopItems()) {
            offers.emplace_back(item->IntegerId(), item->VipShopDetails().AvailableAmount());
        }
        return offers;
    }
    ScopedTestClock clock;
};

TEST_F(VipShopTest, TheDefaultOffersUnlessAVipShopEventRuns) {
    using Offers_ = std::vector<std::pair<std::int32_t, std::uint32_t>>;
    // Position 1 has 1 of 2 bought, leaving 1. Position 3 has 9 against a limit of 5: without the
    // cap, 5 - 9 would turn into a huge number in the unsigned amount.
    items.PlayerVipShopItems(Parse(R"({"1": 1, "3": 9})"));
    EXPECT_EQ(Offers(), (Offers_{{15, 1}, {1, 0}}))
        << "an unknown item is left out; a count above the limit shows as the limit";
    EXPECT_EQ(items.VipShopListKey, "default");
    // The purchase count sits in the shop details. Amount stays 0, as it does not stand for shop
    // purchases.
    const auto first = items.GetVipShopItems().front();
    EXPECT_EQ(first->VipShopDetails().OwnedAmount, 1u);
    EXPECT_EQ(first->Amount, 0);
    EXPECT_EQ(first->ItemKind, K::NotSet);

    const auto now = Clock::ServerNow();
    Event("winter", now + std::chrono::hours(1), now + std::chrono::hours(2));  // announced
    EXPECT_EQ(Offers().size(), 2u);
    EXPECT_EQ(items.VipShopListKey, "default");
    // The finish time itself is already outside the event: an event ending exactly now leaves the
    // default list in place.
    Event("winter", now - std::chrono::hours(2), now);  // just finished
    EXPECT_EQ(Offers().size(), 2u);

    Event("winter", now - std::chrono::hours(1), now + std::chrono::hours(1));
    // Asking for the offers switches the list key to the event's, but the offers themselves come
    // from UpdateVipShopEventItemList. Until that is called, a running event shows nothing.
    EXPECT_EQ(Offers(), Offers_{}) << "no event list loaded yet";
    EXPECT_EQ(items.VipShopListKey, "winter");
    items.UpdateVipShopEventItemList();
    // The one purchase at position 1 was recorded under the default list, yet it uses up the limit
    // of 1 here.
    EXPECT_EQ(Offers(), (Offers_{{20, 0}})) << "position 1 is bought once, whichever list";
    Event("missing", now - std::chrono::hours(1), now + std::chrono::hours(1));
    items.UpdateVipShopEventItemList();
    EXPECT_EQ(Offers(), (Offers_{{20, 0}})) << "a list the configuration lacks keeps the last one";
    Event("broken", now - std::chrono::hours(1), now + std::chrono::hours(1));
    items.UpdateVipShopEventItemList();
    // Unlike an unknown list name, a list of the wrong shape replaces the previous offers with
    // none.
    EXPECT_EQ(Offers(), Offers_{});

    // The first argument is a position, the second the bought count stored for it. No offer needs
    // to exist at that position.
    items.UpdatePlayerVipShopItemsDict(7, 2);
    EXPECT_EQ(items._playerVipShopItemsDict.Get(7), 2);
}

TEST_F(VipShopTest, ABoosterIsOnSaleWhileAnOfferIsLeftAtThePlayersVipLevel) {
    Game::Instance().VipState = std::make_shared<VIPState>();
    Game::Instance().VipState->Level = 2;
    EXPECT_FALSE(items.HasAvailableVipShopItem("troopAttackBooster")) << "needs VIP level 3";
    Game::Instance().VipState->Level = 3;
    EXPECT_TRUE(items.HasAvailableVipShopItem("troopAttackBooster"));
    // Position 1 is the offer for item 15, with a limit of 2, so a count of 2 leaves nothing to
    // buy even at a sufficient VIP level.
    items.UpdatePlayerVipShopItemsDict(1, 2);
    EXPECT_FALSE(items.HasAvailableVipShopItem("troopAttackBooster")) << "bought up";
    EXPECT_FALSE(items.HasAvailableVipShopItem("noSuchBooster"));
}

}  // namespace
}  // namespace bluegray
