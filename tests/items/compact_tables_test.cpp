// The compact tables of the items: the ordered table and the catalogue find every key whatever
// order the keys came in (binary search while they ascend, an index once one does not), and a
// definition's copy keeps every field, the ones held apart on the heap among them; the hidden ids
// answer as the texts they were given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/model/item_id_texts.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/items/item_catalogue.hpp"
#include "model/items/ordered_table.hpp"

namespace bluegray {
namespace {

// One step on a table: set (key, value), or erase key (value < 0), or sort by descending key
// (key 0, value 0).
struct TableStep {
    std::int32_t key;
    std::int32_t value;
};

// The table's entries by a plain list that does each step the slow way.
std::vector<std::pair<std::int32_t, std::int32_t>> ExpectedEntries(const std::vector<TableStep>& steps) {
    std::vector<std::pair<std::int32_t, std::int32_t>> list;
    for (const TableStep& step : steps) {
        const auto held =
            std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == step.key; });
        if (step.key == 0 && step.value == 0) {
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
        } else if (step.value < 0) {
            if (held != list.end()) list.erase(held);
        } else if (held != list.end()) {
            held->second = step.value;
        } else {
            list.emplace_back(step.key, step.value);
        }
    }
    return list;
}

const std::vector<std::vector<TableStep>>& TableSequences() {
    static const std::vector<std::vector<TableStep>> sequences = {
        {{1, 10}, {2, 20}, {3, 30}},                    // ascending
        {{3, 30}, {2, 20}, {1, 10}},                    // descending from the second key
        {{1, 10}, {5, 50}, {9, 90}, {4, 40}, {7, 70}},  // ascending, then out of order
        {{1, 10}, {2, 20}, {1, 11}, {3, 30}, {2, 21}},  // a held key replaced in place
        {{1, 10}, {2, 20}, {3, 30}, {2, -1}, {4, 40}},  // erased while ascending
        {{5, 50}, {1, 10}, {3, 30}, {1, -1}, {2, 20}},  // erased once indexed
        {{1, 10}, {2, 20}, {2, 22}, {2, -1}, {2, 23}},  // erased and added again, at the end
        {{1, 10}, {3, 30}, {2, 20}, {0, 0}, {1, 11}},   // sorted into descending order
        {{3, 30}, {1, 10}, {2, 20}, {0, 0}, {0, 0}},    // sorted twice
        {{-5, 1}, {-7, 2}, {2147483647, 3}, {-2147483647, 4}},
    };
    return sequences;
}

TEST(CompactTablesTest, TheOrderedTableFindsEveryKeyWhateverOrderTheyCameIn) {
    for (const auto& steps : TableSequences()) {
        OrderedTable<std::int32_t, std::int32_t> table;
        for (const TableStep& step : steps) {
            if (step.key == 0 && step.value == 0) {
                table.StableSort([](const auto& a, const auto& b) { return a.first > b.first; });
            } else if (step.value < 0) {
                table.Erase(step.key);
            } else {
                table.Set(step.key, step.value);
            }
        }
        const auto expected = ExpectedEntries(steps);
        SCOPED_TRACE(::testing::PrintToString(expected));
        EXPECT_EQ(table.Entries(), expected);
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(table.Contains(key)) << key;
            EXPECT_EQ(table.Get(key, -9), value) << key;
        }
        for (const std::int32_t absent : {0, 6, 8, 100, -1}) {
            const bool held = std::any_of(expected.begin(), expected.end(),
                                          [&](const auto& e) { return e.first == absent; });
            EXPECT_EQ(table.Contains(absent), held) << absent;
        }
        table.Clear();
        table.Set(2, 1);
        table.Set(1, 2);
        EXPECT_EQ(table.Get(1), 2) << "a cleared table starts again";
        EXPECT_EQ(table.Get(2), 1);
    }
}

TEST(CompactTablesTest, TheCatalogueFindsEveryIdWhateverOrderTheyCameIn) {
    for (const auto& steps : TableSequences()) {
        ItemCatalogue catalogue;
        std::vector<TableStep> added;
        for (const TableStep& step : steps) {
            if (step.value < 0 || (step.key == 0 && step.value == 0)) continue;  // a catalogue only adds
            auto item = std::make_shared<Item>();
            item->Quantity() = static_cast<std::uint32_t>(step.value);
            catalogue.Insert(step.key, std::move(item));
            added.push_back(step);
        }
        catalogue.ShrinkToFit();
        const auto expected = ExpectedEntries(added);
        ASSERT_EQ(catalogue.size(), expected.size());
        std::size_t at = 0;
        for (const auto& [id, item] : catalogue) {
            EXPECT_EQ(id, expected[at].first) << "the order of first adding";
            EXPECT_EQ(item->Quantity(), static_cast<std::uint32_t>(expected[at].second));
            ++at;
        }
        for (const auto& [id, value] : expected) {
            ASSERT_TRUE(catalogue.Contains(id)) << id;
            EXPECT_EQ(catalogue.Find(id)->Quantity(), static_cast<std::uint32_t>(value)) << id;
        }
        EXPECT_EQ(catalogue.Find(6), nullptr);
        EXPECT_FALSE(catalogue.Contains(6));
    }
}

// Every field of a definition, the rare parts and a kind's own among them, survives its copy, and
// the copy is a record of its own.
TEST(CompactTablesTest, ACopyOfADefinitionKeepsEveryField) {
    for (const char* id : {"10045", "0045"}) {
        SCOPED_TRACE(id);
        BaseItemBoost boost;
        boost.SetId(id);
        boost.OrderIndex = -3;
        boost.Quantity = 4000000000u;
        boost.Weight = 7;
        boost.ConvertItemID = 99;
        boost.Level = 12;
        boost.howToObtain = {ItemOrigin::Tavern, ItemOrigin::ConvertItem};
        boost.ServerCategory = ItemNameText("troopAttackBooster");
        boost.ItemCategory = ItemCategory::War;
        boost.IsTemporary = true;
        boost.Rarity = ItemRarity::Legendary;
        boost.BlackMarketDetail().Price = 40;
        boost.BlackMarketDetail().IsExclusive = true;
        boost.BoostName = ItemNameText("troopAttackBooster");
        boost.BonusValue = 25;

        BaseItemBoost copy = boost;
        boost.BlackMarketDetail().Price = 41;
        boost.SetId("7");
        EXPECT_EQ(copy.Id(), id);
        EXPECT_EQ(copy.IntegerId, 45 + (std::string(id) == "10045" ? 10000 : 0));
        EXPECT_EQ(copy.OrderIndex, -3);
        EXPECT_EQ(copy.Quantity, 4000000000u);
        EXPECT_EQ(copy.Weight, 7);
        EXPECT_EQ(copy.ConvertItemID, 99u);
        EXPECT_EQ(copy.Level, 12);
        EXPECT_EQ(copy.howToObtain, (ItemOrigins{ItemOrigin::Tavern, ItemOrigin::ConvertItem}));
        EXPECT_EQ(copy.ServerCategory, "troopAttackBooster");
        EXPECT_EQ(copy.ItemCategory, ItemCategory::War);
        EXPECT_TRUE(copy.IsTemporary);
        EXPECT_EQ(copy.Rarity, ItemRarity::Legendary);
        EXPECT_EQ(std::as_const(copy).BlackMarketDetail().Price, 40) << "its own offer";
        EXPECT_TRUE(std::as_const(copy).BlackMarketDetail().IsExclusive);
        EXPECT_EQ(copy.BoostName, "troopAttackBooster");
        EXPECT_EQ(copy.BonusValue, 25u);
    }
    const BaseItem fresh;
    EXPECT_EQ(fresh.BlackMarketDetail().Price, 0) << "no offer until one is listed";
    EXPECT_EQ(fresh.Id(), "");
}

// A listing's VIP-shop offer and timer belong to that copy alone.
TEST(CompactTablesTest, AListingsOfferAndTimerAreItsOwn) {
    auto entry = std::make_shared<Item>();
    Item listed(entry->itemData);
    VipShopDetails offer;
    offer.ItemId = 5;
    offer.Limit = 3;
    offer.Position = 2;
    offer.SetOwnedAmount(1);
    listed.SetVipShopDetails(offer);
    EXPECT_EQ(listed.VipShopDetails().Position, 2u);
    EXPECT_EQ(listed.VipShopDetails().AvailableAmount(), 2u);
    EXPECT_EQ(entry->VipShopDetails().Limit, 0u) << "the entry has none";
    EXPECT_EQ(entry->Timer(), nullptr);
}

// The hidden ids answer exactly as the texts given would, whichever way each is kept: an id spelled
// as its number matches only that spelling.
TEST(CompactTablesTest, TheHiddenIdsAnswerAsTheTextsGiven) {
    const std::vector<std::string> given = {"45",         "0045",       "x",  "",  "-3",
                                            "2147483647", "2147483648", "45", " 7"};
    ItemIdTexts ids;
    for (const std::string& id : given) ids.push_back(id);
    ids.ShrinkToFit();
    EXPECT_EQ(ids, given) << "in the order given, doubles kept";
    EXPECT_EQ(ids.size(), given.size());
    struct Case {
        const char* id;
        bool held;
    };
    for (const Case& c : {Case{"45", true}, Case{"0045", true}, Case{"045", false}, Case{"x", true},
                          Case{"", true}, Case{"-3", true}, Case{"3", false}, Case{"2147483647", true},
                          Case{"2147483648", true}, Case{"7", false}, Case{" 7", true}, Case{"46", false}}) {
        EXPECT_EQ(ids.Contains(c.id), c.held) << '"' << c.id << '"';
    }
    ids.clear();
    EXPECT_TRUE(ids.empty());
    EXPECT_FALSE(ids.Contains("45"));
    EXPECT_EQ((ItemIdTexts{"8", "08"}), (std::vector<std::string>{"8", "08"}));
}

}  // namespace
}  // namespace bluegray
