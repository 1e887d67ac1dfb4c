// The catalogue and its factory: every category makes its kind with its inventory category and
// order; members that cannot be read are left out and reported while the rest loads; a second
// configuration replaces the catalogue; copies share the definition.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "catalogue_fixture.hpp"
#include "foundation/json/argument_error.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/config/config_document.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

using C = ItemCategory;

// Malformed text throws, so a slip in a test's JSON fails that test at once. A parsed object holds
// each name once; tests about repeated names therefore read their text through ConfigDocument
// instead.
JsonNode Parse(const char* text) {
    return boost::json::parse(text);
}

// The kept offer lists: each list's name with its offers' item ids.
using OfferLists = std::vector<std::pair<std::string, std::vector<std::uint32_t>>>;
// Reduces the kept lists to names and ids, so that one comparison covers the names, their order
// and their offers. A list without offers still appears, with an empty id vector, which tells it
// apart from a list that was not kept.
OfferLists OfferListsOf(const ItemsHandler& items) {
    OfferLists lists;
    for (const auto& [name, offers] : items.VipShopEventItemLists) {
        std::vector<std::uint32_t> ids;
        for (const VipShopDetails& offer : offers) ids.push_back(offer.ItemId);
        lists.emplace_back(name, std::move(ids));
    }
    return lists;
}

// Each test gets a new handler with an empty catalogue, while the crash reporter is shared by the
// whole run.
class CatalogueTest : public ::testing::Test {
  protected:
    // Without this, reports from an earlier test would be counted in the checks on the number of
    // exceptions.
    CatalogueTest() { CrashReporter::Instance().Clear(); }
    ItemsHandler items;
};

TEST_F(CatalogueTest, EveryCategoryMakesItsKindWithItsTabAndOrder) {
    // The result names the members that failed to load. Entries 52 and 53 make no item either, yet
    // they are not in it, because an unknown category is not a failure.
    ASSERT_TRUE(items.ItemDetails(Parse(testing::kCatalogue)).empty());
    // One expected catalogue entry. The kind is held as a type_index because a type_info cannot be
    // copied into a table.
    struct Row {
        std::int32_t id;
        std::type_index kind;
        C category;
        std::int32_t order;
    };
    // The table must list every entry that makes an item: the count check below fails when the
    // catalogue text gains one without a row here.
    const Row rows[] = {
        {1, typeid(ItemArenaTicket), C::Special, 200},
        {2, typeid(ItemBookmark), C::Special, 20},
        {3, typeid(ItemBookOfWar), C::Special, 25},
        {4, typeid(ItemBookOfWarPack), C::Special, 30},
        {5, typeid(ItemCastleSkin), C::Special, 221},  // timed
        {6, typeid(ItemCastleSkin), C::None, 221},     // permanent: no tab
        {7, typeid(ItemChangeName), C::Special, 36},
        {8, typeid(ItemChangePlayerSide), C::Special, 170},
        {9, typeid(ItemResourcePack), C::Treasure, 123},
        {10, typeid(ItemCommanderTalentPart), C::CommanderTalentPart, 70},
        {11, typeid(ItemCommanderUniversalTalentPart), C::CommanderTalentPart, 60},
        {12, typeid(ItemEquipHeroPreset), C::Commander, 10},
        {13, typeid(ItemResourcePack), C::Treasure, 119},
        {14, typeid(ItemEquipmentPart), C::Commander, 0},
        {15, typeid(ItemSummonMapFort), C::Special, 0},
        {16, typeid(ItemGold), C::Resource, 0},
        {17, typeid(ItemGoldenScroll), C::Special, 40},
        {18, typeid(ItemStamina), C::Special, 35},
        {19, typeid(ItemInstantLiberationPass), C::Special, 1},
        {20, typeid(ItemInstantLiberationPassPack), C::Special, 1},
        {21, typeid(ItemInstantResearch), C::Special, 0},
        {22, typeid(ItemUpgradeCastle), C::Special, 0},
        {23, typeid(ItemLiberationPass), C::Special, 1},
        {24, typeid(ItemLiberationPassPack), C::Special, 1},
        {25, typeid(ItemLootChest), C::Treasure, 0},
        {26, typeid(ItemLootCrateKey), C::Commander, 0},  // fixed 0, not 270
        {27, typeid(ItemLordXp), C::Commander, 50},
        {28, typeid(ItemMarchRecall), C::War, 90},
        {29, typeid(ItemMarchSpeedUp), C::Speedup, 80},
        {30, typeid(ItemPackGameToken), C::Special, 500},
        {31, typeid(ItemCommanderRankPoint), C::CommanderRankPoint, 40},
        {32, typeid(ItemRefreshQuests), C::Special, 160},
        {33, typeid(ItemCommanderResetSkills), C::Commander, 30},
        {34, typeid(ItemResetHeroPreset), C::Commander, 20},
        {35, typeid(ItemResetHeroSkills), C::Commander, 30},
        {36, typeid(ItemResetMarchPreset), C::Special, 16},
        {37, typeid(ItemResource), C::Resource, 61},  // food sorts first
        {38, typeid(ItemSpeedUp), C::Speedup, 72},
        {39, typeid(ItemResourcePack), C::Treasure, 65},
        {40, typeid(ItemSupplyPart), C::Commander, 0},
        {41, typeid(ItemTeleport), C::Special, 0},
        {42, typeid(ItemToken), C::Token, 0},
        {43, typeid(ItemTroop), C::None, 310},
        {44, typeid(ItemUpgradeScroll), C::Special, 50},
        {45, typeid(ItemVanityAvatar), C::VanityAvatar, 260},
        {46, typeid(ItemChatBubble), C::VanityChat, 240},
        {47, typeid(ItemVanityFrame), C::VanityFrame, 260},
        {48, typeid(ItemVipItem), C::Special, 130},
        {49, typeid(ItemVipItem), C::Special, 140},
        {50, typeid(ItemBoost), C::War, 210},      // index 30 in the booster catalogue
        {51, typeid(ItemBoost), C::Special, 206},  // index 26
        {54, typeid(ItemResourcePack), C::Commander, 131},
    };
    for (const Row& row : rows) {
        // A missing number gives a null pointer, so the assertion has to come before the item is
        // used.
        const std::shared_ptr<Item>& item = items.AllItemsDict().Find(row.id);
        ASSERT_NE(item, nullptr) << row.id;
        // typeid on the dereferenced item gives its actual class, so an item of a derived or a
        // base kind would not pass.
        EXPECT_EQ(std::type_index(typeid(*item)), row.kind) << row.id;
        EXPECT_EQ(item->ItemCategory(), row.category) << row.id;
        EXPECT_EQ(item->OrderIndex(), row.order) << row.id;
        // The text id and the number are stored apart; they agree here because the keys have no
        // leading zeros.
        EXPECT_EQ(item->Id(), std::to_string(row.id)) << row.id;
        EXPECT_EQ(item->IntegerId(), row.id) << row.id;
    }
    // A kind's name that is no booster name, and an unknown category, are left out without a report.
    EXPECT_EQ(items.AllItemsDict().Find(52), nullptr);
    EXPECT_EQ(items.AllItemsDict().Find(53), nullptr);
    // Together with the loop this shows that the catalogue holds exactly the listed entries and no
    // extra ones.
    EXPECT_EQ(items.AllItemsDictCount(), std::size(rows));
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
    // Boosters share one kind, so the server category is what still tells which booster an entry
    // is.
    EXPECT_EQ(items.AllItemsDict().Find(50)->ServerCategory(), "troopAttackBooster");
}

TEST_F(CatalogueTest, RarityAndServerCategoryAreSetForEveryItem) {
    // A rarity given as text is read as a number, so "4" is Legendary. A missing one, and values
    // outside the known range such as 99, 0 and -2, fall back to Common.
    const struct {
        const char* json;
        ItemRarity rarity;
    } rows[] = {
        {R"({"category": "gold"})", ItemRarity::Common},
        {R"({"category": "gold", "rarity": 2})", ItemRarity::Rare},
        {R"({"category": "gold", "rarity": 3})", ItemRarity::Epic},
        {R"({"category": "gold", "rarity": "4"})", ItemRarity::Legendary},
        {R"({"category": "gold", "rarity": 99})", ItemRarity::Common},
        {R"({"category": "gold", "rarity": 0})", ItemRarity::Common},
        {R"({"category": "gold", "rarity": -2})", ItemRarity::Common},
    };
    for (const auto& row : rows) {
        // Makes a single item straight from its JSON, with no catalogue load around it.
        const auto item = items.GetInitItem(Parse(row.json));
        ASSERT_NE(item, nullptr) << row.json;
        EXPECT_EQ(item->Rarity(), row.rarity) << row.json;
        EXPECT_EQ(item->ServerCategory(), "gold");
    }
}

TEST_F(CatalogueTest, AMemberThatCannotBeReadIsLeftOutAndReportedWhileTheRestLoads) {
    // Three members fail for different reasons: "abc" is no number, the amount 99999999999 does
    // not fit in 32 bits, and the empty key gives no id. "0045" does parse, as 45.
    const auto skipped = items.ItemDetails(Parse(R"({
        "1": {"category": "gold", "amount": 1},
        "abc": {"category": "gold", "amount": 2},
        "3": {"category": "gold", "amount": 99999999999},
        "": {"category": "gold"},
        "0045": {"category": "gold", "amount": 45},
        "5": {"category": "gold", "amount": 5}
    })"));
    // The keys come back as they were written and in document order, so the list can be matched
    // against the configuration.
    EXPECT_EQ(skipped, (std::vector<std::string>{"abc", "3", ""}));
    // Six members less the three that failed leaves 1, 45 and 5. The last one shows that loading
    // goes on after a failure.
    EXPECT_EQ(items.AllItemsDictCount(), 3u);
    ASSERT_NE(items.AllItemsDict().Find(5), nullptr);
    EXPECT_EQ(items.AllItemsDict().Find(5)->Quantity(), 5u);
    // "0045" is stored under 45 and keeps its text id.
    ASSERT_NE(items.AllItemsDict().Find(45), nullptr);
    EXPECT_EQ(items.AllItemsDict().Find(45)->Id(), "0045");
    const auto reports = CrashReporter::Instance().Exceptions();
    ASSERT_EQ(reports.size(), 3u);
    // A report names the member in quotes and carries the cause, so that the faulty entry can be
    // found from the report alone.
    EXPECT_NE(reports[0].find("\"abc\""), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("Cannot convert argument to int32"), std::string::npos) << reports[0];
}

TEST_F(CatalogueTest, ASecondConfigurationReplacesTheCatalogue) {
    items.ItemDetails(Parse(R"({"1": {"category": "gold"}, "2": {"category": "changeName"}})"));
    // This must be a copy of the pointer and not a reference: the next load replaces the table it
    // is found in.
    const std::shared_ptr<Item> old = items.AllItemsDict().Find(1);
    items.ItemDetails(Parse(R"({"1": {"category": "gold", "amount": 7}, "3": {"category": "changeSide"}})"));
    // Item 2 is gone and 3 is new: the second load replaces the entries and does not merge with
    // them.
    EXPECT_EQ(items.AllItemsDictCount(), 2u);
    EXPECT_EQ(items.AllItemsDict().Find(2), nullptr);
    ASSERT_NE(items.AllItemsDict().Find(1), nullptr);
    // Even an unchanged number gets a new object. Code that keeps an entry across a load must look
    // it up again to see the new definition.
    EXPECT_NE(items.AllItemsDict().Find(1), old);
    EXPECT_EQ(items.AllItemsDict().Find(1)->Quantity(), 7u);
    EXPECT_EQ(old->Quantity(), 0u);  // an item held from before keeps its own definition
}

TEST_F(CatalogueTest, TwoMembersOfTheSameNumberLeaveTheLaterInTheEarliersPlace) {
    // "7" and "007" both parse to 7. The later member takes over the slot, so there are 2 entries,
    // 7 still comes first, and its quantity and text id are the later ones.
    items.ItemDetails(Parse(R"({"7": {"category": "gold", "amount": 1}, "8": {"category": "gold"},
                               "007": {"category": "gold", "amount": 2}})"));
    ASSERT_EQ(items.AllItemsDictCount(), 2u);
    // Iteration follows the order of first insertion, so replacing a value does not move it behind
    // 8.
    EXPECT_EQ(items.AllItemsDict().begin()->first, 7);
    EXPECT_EQ(items.AllItemsDict().Find(7)->Quantity(), 2u);
    EXPECT_EQ(items.AllItemsDict().Find(7)->Id(), "007");
}

TEST_F(CatalogueTest, AChestHoldsTheItemsBeforeIt) {
    // Owning 4 of item 1 sets the owned count apart from the pack's counts of 3 and 8 below.
    items.playerOwnedItemsDict.Set(1, 4);
    // A chest's contents are looked up among the entries read so far, so the order of the members
    // matters: when 10 is read, just 1 and 2 exist.
    items.ItemDetails(Parse(R"({
        "1": {"category": "gold", "amount": 100},
        "2": {"category": "speedUp", "seconds": 60},
        "10": {"category": "chest", "type": "resourcesPack",
               "gameItems": [{"id": 1, "amount": 3}, {"id": "2", "amount": 1}, {"id": 11, "amount": 1},
                             {"id": 99, "amount": 1}, {"id": 2}, {"amount": 5}, {"id": "x", "amount": 1},
                             {"id": 1, "amount": 8}],
               "equipmentItems": [{"id": 2, "amount": 6}],
               "supplies": [{"id": 1}, {"id": 2, "amount": 9}]},
        "11": {"category": "gold", "amount": 5}
    })"));
    const auto chest = std::dynamic_pointer_cast<ItemResourcePack>(items.AllItemsDict().Find(10));
    ASSERT_NE(chest, nullptr);
    // The definition belongs to the chest, which the pointer above keeps alive for as long as this
    // reference is used.
    const BaseItemResourcePack& data = *chest->TypedData();
    // Item 11 comes after the chest, 99 is unknown, {"id": 2} has no amount, "x" is no number;
    // the repeated 1 keeps its place and takes the later count.
    ASSERT_EQ(data.m_Items.size(), 2u);
    EXPECT_EQ(data.m_Items.Entries()[0].first->IntegerId(), 1);
    EXPECT_EQ(data.m_Items.Entries()[0].second, 8);
    EXPECT_EQ(data.m_Items.Entries()[1].first->IntegerId(), 2);
    EXPECT_EQ(data.m_Items.Entries()[1].second, 1);
    // The contents are the catalogue's own entries (read for their id, icon and title; a content's
    // count is the pack's), not copies that would each keep more than their text.
    const auto& gold = data.m_Items.Entries()[0].first;
    EXPECT_EQ(gold, items.AllItemsDict().Find(1));
    EXPECT_EQ(typeid(*gold), typeid(ItemGold));
    EXPECT_EQ(items.GetItem(1)->Amount, 4) << "a look-up still gives a copy with the owned count";
    ASSERT_EQ(data.m_EquipmentItems.size(), 1u);
    EXPECT_EQ(data.m_EquipmentItems.Entries()[0].second, 6);
    ASSERT_EQ(data.m_SuppliesItems.size(), 2u);
    // Unlike a game item, a supply without an amount is kept: {"id": 1} still gives an entry, with
    // a count of 1.
    EXPECT_EQ(data.m_SuppliesItems.Entries()[0].second, 1);
    EXPECT_EQ(data.m_SuppliesItems.Entries()[1].second, 1);  // a supply counts 1 whatever it says
}

TEST_F(CatalogueTest, ACopyIsOfTheEntrysKindAndSharesItsDefinition) {
    items.ItemDetails(Parse(testing::kCatalogue));
    for (const auto& [id, entry] : items.AllItemsDict()) {
        // These four fields belong to the single item and not to its definition. They are set on
        // the entry so that a copy that took them over would show it.
        entry->Amount = 3;
        entry->GoldCost = 9;
        entry->ItemKind = ItemKind::MyItem;
        entry->IsVideoAd = true;
        const std::shared_ptr<Item> copy = items.CloneItem(entry);
        ASSERT_NE(copy, nullptr) << id;
        EXPECT_EQ(typeid(*copy), typeid(*entry)) << id;
        // Compares the pointers: entry and copy hold the very same definition, not two equal ones.
        EXPECT_EQ(copy->itemData, entry->itemData) << id;
        EXPECT_EQ(copy->Amount, 0) << id;
        EXPECT_EQ(copy->GoldCost, 0) << id;
        EXPECT_EQ(copy->ItemKind, ItemKind::NotSet) << id;
        EXPECT_FALSE(copy->IsVideoAd) << id;
    }
    // A change to the definition through the entry shows in a copy made before it.
    const std::shared_ptr<Item> copy = items.GetItem(38);
    // Quantity gives a reference into the shared definition, so assigning through any holder
    // changes it for all of them.
    items.AllItemsDict().Find(38)->Quantity() = 7200;
    EXPECT_EQ(copy->Quantity(), 7200u);
    // An item without a definition has no kind to copy, and neither has a null pointer; both give
    // null rather than throwing.
    EXPECT_EQ(items.CloneItem(std::make_shared<Item>()), nullptr);
    EXPECT_EQ(items.CloneItem(nullptr), nullptr);
}

TEST_F(CatalogueTest, MarkingAnItemConvertibleChangesItsSharedDefinitionOnce) {
    items.ItemDetails(Parse(R"({"5": {"category": "gold"}})"));
    // Taken before the marking, so the checks below pass only if the change reaches items already
    // handed out.
    const auto copy = items.GetItem(5);
    // The second call overwrites the target, 77 then 78, but does not add the origin again.
    items.SetItemConvertable(5, 77);
    items.SetItemConvertable(5, 78);
    items.SetItemConvertable(6, 77);  // not in the catalogue: nothing
    EXPECT_EQ(copy->ConvertItemID(), 78u);
    EXPECT_EQ(copy->HowToObtain(), std::vector<ItemOrigin>{ItemOrigin::ConvertItem});
    // Zero removes the target, yet the origin stays in the list, so the origin alone does not
    // prove that a conversion exists.
    items.SetItemConvertable(5, 0);
    EXPECT_EQ(copy->ConvertItemID(), 0u);
    EXPECT_EQ(copy->HowToObtain(), std::vector<ItemOrigin>{ItemOrigin::ConvertItem});
}

TEST_F(CatalogueTest, GetItemGivesACopyWithTheOwnedCount) {
    items.ItemDetails(Parse(R"({"5": {"category": "gold"}})"));
    // The owned count lives in its own table and is put on the copy at look-up; the catalogue
    // entry is not asked for it.
    items.playerOwnedItemsDict.Set(5, 12);
    EXPECT_EQ(items.GetItem("5")->Amount, 12);
    EXPECT_EQ(items.GetItem(6), nullptr);
    // Empty text means no item and gives null, whereas text that is no number throws. Callers with
    // ids from outside must be ready for both.
    EXPECT_EQ(items.GetItem(""), nullptr);
    EXPECT_THROW(items.GetItem("five"), ArgumentError);
}

TEST_F(CatalogueTest, TheRarityLabelIsTheTermOfTheRaritysName) {
    EXPECT_EQ(ItemsHandler::GetLocalizedTextForItemRarity(ItemRarity::Epic), "ItemRarityTextEpic");
    EXPECT_EQ(ItemsHandler::GetLocalizedTextForItemRarity(ItemRarity::None), "ItemRarityTextNone");
    // A value that has no name is written as its number, so the term ends in 7 and nothing fails.
    EXPECT_EQ(ItemsHandler::GetLocalizedTextForItemRarity(static_cast<ItemRarity>(7)), "ItemRarityText7");
}

TEST_F(CatalogueTest, TheItemTablesOfTheConfigurationLoadKeyByKey) {
    // Each key loads on its own. The text where a list belongs makes "hiddenStoreItems" the one
    // failed key, and the keys after it in the document still load.
    const auto failed = items.LoadDataFromConfig(Parse(R"({
        "gameItems": {"1": {"category": "gold"}},
        "storeItems": {"1": 150},
        "hiddenStoreItems": "not a list",
        "allianceStoreItems": {"1": 30},
        "vipShop": [{"itemId": 1}],
        "vipShopByList": {"default": [{"itemId": 2}], "event": []}
    })"));
    EXPECT_EQ(failed, std::vector<std::string>{"hiddenStoreItems"});
    EXPECT_EQ(items.AllItemsDictCount(), 1u);
    EXPECT_EQ(items.storeItemsDict.Entries(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 150}}));
    EXPECT_EQ(items.allianceStoreItemsDict.Entries(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 30}}));
    ASSERT_EQ(items._vipShopItemsList.size(), 1u);
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 2u);  // the default list wins over "vipShop"
    // An empty list is kept under its name and is not dropped.
    EXPECT_EQ(OfferListsOf(items), (OfferLists{{"default", {2}}, {"event", {}}}));

    // A second load replaces the lists; a missing key leaves its table; a damaged catalogue is reported.
    items.LoadDataFromConfig(Parse(R"({"hiddenStoreItems": [1, "2"]})"));
    // An array is no catalogue, so the entry loaded before stays: the count below is still 1. The
    // hidden items from the same document are taken all the same.
    items.LoadDataFromConfig(Parse(R"({"hiddenStoreItems": ["3"], "gameItems": [1, 2]})"));
    EXPECT_EQ(items.HiddenStoreItems, std::vector<std::string>{"3"});
    EXPECT_EQ(items.AllItemsDictCount(), 1u);
    EXPECT_EQ(items.storeItemsDict.Entries(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 150}}));
    // A document that is no object has none of the keys, which counts as nothing to load and not
    // as a failure.
    EXPECT_EQ(items.LoadDataFromConfig(Parse("[]")), std::vector<std::string>{});
}

TEST_F(CatalogueTest, TheKeptOfferListsAreACopyThatOutlivesTheDocument) {
    // The text is held through a shared pointer so that a weak one can tell when its last owner is
    // gone.
    auto text = std::make_shared<const std::string>(R"({
        "storeItems": {"1": 150},
        "vipShopByList": {"default": [{"itemId": 2}], "event": [{"itemId": 3}]}
    })");
    const std::weak_ptr<const std::string> watch = text;
    {
        boost::system::error_code ec;
        // Taken before the call because the order in which arguments are set up is not fixed: the
        // pointer could already be moved from when it is dereferenced there.
        const std::string_view view = *text;
        // The document takes over the text and ends with this block, so anything that still needed
        // it afterwards would have to own it.
        const ConfigDocument document = ConfigDocument::FromText(std::move(text), view, ec);
        EXPECT_TRUE(items.LoadDataFromConfig(document).empty());
    }
    // Nothing in the handler shares ownership of the text. The comparisons that follow therefore
    // read copies, not views into the document.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(OfferListsOf(items), (OfferLists{{"default", {2}}, {"event", {3}}}));
    // The price and offer tables are parsed into tables of their own.
    EXPECT_EQ(items.storeItemsDict.Entries(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 150}}));
    ASSERT_EQ(items._vipShopItemsList.size(), 1u);
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 2u);
}

// The offer lists are read into their offers when the configuration is: a name given twice keeps
// its last list, a list that is not an array has no offers, a null "default" leaves the flat list,
// and a table that is not an object holds no lists.
TEST_F(CatalogueTest, TheOfferListsAreReadIntoTheirOffersWithTheConfiguration) {
    // Documents of the text as written, each name as often as it is given.
    const auto document = [](std::string text) {
        boost::system::error_code ec;
        // The string is moved in, so the returned document does not depend on the caller's text.
        ConfigDocument config = ConfigDocument::FromText(std::move(text), ec);
        EXPECT_FALSE(ec) << ec.message();
        return config;
    };
    // "winter" is given twice and its last list, 6 and 7, replaces 4. "summer" is an object and
    // has no offers. "default" is null, so it is kept without offers and the flat list comes from
    // "vipShop".
    items.LoadDataFromConfig(document(R"({
        "vipShop": [{"itemId": 1}],
        "vipShopByList": {"winter": [{"itemId": 4}], "default": null, "summer": {"itemId": 5},
                          "winter": [{"itemId": 6}, {"itemId": 7}]}
    })"));
    // The lists come back sorted by name and not in document order.
    EXPECT_EQ(OfferListsOf(items), (OfferLists{{"default", {}}, {"summer", {}}, {"winter", {6, 7}}}));
    ASSERT_EQ(items._vipShopItemsList.size(), 1u);
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 1u);

    // The flat list follows the same rule as the named one: the last "default" wins, so both hold
    // 9 and not 8.
    items.LoadDataFromConfig(
        document(R"({"vipShopByList": {"default": [{"itemId": 8}], "default": [{"itemId": 9}]}})"));
    EXPECT_EQ(OfferListsOf(items), (OfferLists{{"default", {9}}}));
    ASSERT_EQ(items._vipShopItemsList.size(), 1u);
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 9u);

    // A table of the wrong type clears the named lists, but without a usable "default" the flat
    // list keeps 9 from the load before.
    items.LoadDataFromConfig(Parse(R"({"vipShopByList": [{"itemId": 2}]})"));
    EXPECT_EQ(OfferListsOf(items), OfferLists{});
    EXPECT_EQ(items._vipShopItemsList[0].ItemId, 9u);
}

}  // namespace
}  // namespace bluegray
