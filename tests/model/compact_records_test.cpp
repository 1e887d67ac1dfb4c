// The compact forms of the configuration's records: the sorted tables that stand for a map, the
// compact texts and the alliance gift read into its fields keep what the configuration gave them.
#include "model/state/sorted_pairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/interned_text.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/compact_pairs.hpp"
#include "model/state/compact_text.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// The fillings both compact maps are checked against a tree map with: none, one, keys that sort
// otherwise as numbers than as texts, keys given twice.
using Filling = std::vector<std::pair<std::string, std::int32_t>>;
const Filling kFillings[] = {
    {},
    {{"4", 1000}},
    {{"9", 1}, {"10", 2}, {"1", 3}},
    {{"b", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"c", 5}},
};

// Filled by any of its three ways, the table holds what a tree map filled the same way holds, in
// key order, a key given twice keeping its last value.
TEST(SortedPairsTest, EveryWayOfFillingHoldsWhatATreeMapHolds) {
    for (const Filling& entries : kFillings) {
        std::map<std::string, std::int32_t> tree;
        SortedPairs<std::string, std::int32_t> assigned;
        SortedPairs<std::string, std::int32_t> indexed;
        for (const auto& [key, value] : entries) {
            tree.insert_or_assign(key, value);
            assigned.insert_or_assign(key, value);
            indexed[key] = value;
        }
        const auto made = SortedPairs<std::string, std::int32_t>::FromEntries(entries);
        const Filling expected(tree.begin(), tree.end());
        const SortedPairs<std::string, std::int32_t>* tables[] = {&assigned, &indexed, &made};
        for (const auto* table : tables) {
            EXPECT_EQ(Filling(table->begin(), table->end()), expected) << entries.size();
            for (const auto& [key, value] : tree) {
                EXPECT_EQ(table->at(key), value);
                EXPECT_EQ(table->count(key), 1u);
            }
            EXPECT_EQ(table->find("absent"), table->end());
            EXPECT_THROW(table->at("absent"), std::out_of_range);
        }
    }
}

TEST(SortedPairsTest, AListMadeOfPairsReadsByNumberAndCopiesWhole) {
    SortedPairs<std::int32_t, std::int32_t> prerequisites = {{13, 2}, {4, 1}, {13, 3}};
    EXPECT_EQ(prerequisites.size(), 2u);
    EXPECT_EQ(prerequisites.begin()->first, 4);
    EXPECT_EQ(prerequisites.at(13), 3);
    const auto copy = prerequisites;
    prerequisites[4] = 9;
    EXPECT_EQ(copy.at(4), 1);
    EXPECT_EQ(prerequisites.at(4), 9);
}

TEST(HeapOptionalTest, AValueIsHeldApartAndCopiedWhole) {
    HeapOptional<std::vector<int>> none;
    EXPECT_FALSE(none);
    HeapOptional<std::vector<int>> some;
    some.emplace(std::vector<int>{1, 2, 3});
    HeapOptional<std::vector<int>> copy = some;
    some->push_back(4);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, (std::vector<int>{1, 2, 3}));
    copy = none;
    EXPECT_FALSE(copy);
    HeapOptional<std::vector<int>> moved = std::move(some);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->size(), 4u);
}

// A text of any length and any bytes reads back as given, through copies and moves; the 15-byte
// boundary between a text held in place and one on the heap changes nothing a reader sees.
TEST(CompactTextTest, AnyTextReadsBackThroughCopiesAndMoves) {
    const std::string cases[] = {"",
                                 "a",
                                 std::string(15, 'x'),
                                 std::string(16, 'y'),
                                 std::string("with\0zero", 9),
                                 std::string(300, 'z')};
    for (const std::string& text : cases) {
        const CompactText made(text);
        EXPECT_EQ(made.view(), text);
        EXPECT_EQ(made.size(), text.size());
        CompactText copy = made;
        EXPECT_EQ(copy, made);
        CompactText moved = std::move(copy);
        EXPECT_EQ(moved.str(), text);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
        CompactText assigned("other text that is long enough for the heap");
        assigned = made;
        EXPECT_EQ(assigned.view(), text);
        assigned = CompactText("b");
        EXPECT_EQ(assigned.view(), "b");
    }
    EXPECT_LT(CompactText("apple"), CompactText("banana"));
    EXPECT_EQ(sizeof(CompactText), 16u);
}

// A packed list keeps its texts in order, an empty one and a long one (past one length byte)
// included, and finds only whole texts.
TEST(PackedTextsTest, TheTextsReadBackInOrderAndAreFoundWhole) {
    const std::vector<std::string> texts = {"tapMapHomeButton", "", std::string(200, 'm'), "store"};
    const PackedTexts list = PackedTexts::FromTexts(texts);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), texts);
    EXPECT_EQ(list.size(), 4u);
    for (const std::string& text : texts) EXPECT_TRUE(list.contains(text)) << text;
    EXPECT_FALSE(list.contains("tapMap"));
    EXPECT_FALSE(list.contains("stores"));
    EXPECT_EQ(list, (PackedTexts{"tapMapHomeButton", "", std::string_view(texts[2]), "store"}));
    EXPECT_TRUE(PackedTexts().empty());
    EXPECT_FALSE(PackedTexts().contains(""));
    EXPECT_EQ(PackedTexts().size(), 0u);
}

// The compact map holds what a tree map filled the same way holds, by any way of filling it, keyed
// by text or by number, and an entry can be taken out.
TEST(CompactPairsTest, EveryWayOfFillingHoldsWhatATreeMapHolds) {
    for (const Filling& entries : kFillings) {
        std::map<std::string, std::int32_t> tree;
        CompactPairs<InternedText, std::int32_t> assigned;
        CompactPairs<CompactText, std::int32_t> indexed;
        std::vector<std::pair<InternedText, std::int32_t>> all;
        for (const auto& [key, value] : entries) {
            tree.insert_or_assign(key, value);
            assigned.insert_or_assign(InternedText(key), value);
            indexed[CompactText(key)] = value;
            all.emplace_back(InternedText(key), value);
        }
        const auto made = CompactPairs<InternedText, std::int32_t>::FromEntries(all);
        const Filling expected(tree.begin(), tree.end());
        const CompactPairs<InternedText, std::int32_t>* tables[] = {&assigned, &made};
        for (const auto* table : tables) {
            Filling read;
            for (const auto& [key, value] : *table) read.emplace_back(key.str(), value);
            EXPECT_EQ(read, expected) << entries.size();
            for (const auto& [key, value] : tree) EXPECT_EQ(table->at(key), value);
            EXPECT_EQ(table->find("absent"), table->end());
            EXPECT_THROW(table->at("absent"), std::out_of_range);
        }
        EXPECT_EQ(indexed.size(), tree.size());
        for (const auto& [key, value] : tree) EXPECT_EQ(indexed.at(key), value);
    }
    CompactPairs<std::uint32_t, std::int32_t> numbers = {{13, 2}, {4, 1}, {13, 3}};
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers.begin()->first, 4u);
    EXPECT_EQ(numbers.at(13), 3);
    const auto copy = numbers;
    EXPECT_EQ(numbers.erase(4), 1u);
    EXPECT_EQ(numbers.erase(4), 0u);
    EXPECT_FALSE(numbers.contains(4));
    EXPECT_EQ(copy.at(4), 1) << "a copy is whole and apart";
    EXPECT_EQ(numbers.erase(13), 1u);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(sizeof(numbers), sizeof(void*));
}

// Records sorted by their own key: of two with one key the later one, found by key.
// A value whose copy fails once `copiesLeft` runs out, counting the values alive.
struct FragileValue {
    static inline int alive = 0;
    static inline int copiesLeft = 1000;
    FragileValue() { ++alive; }
    FragileValue(const FragileValue&) {
        if (copiesLeft-- <= 0) throw std::runtime_error("no room");
        ++alive;
    }
    FragileValue(FragileValue&&) noexcept { ++alive; }
    FragileValue& operator=(const FragileValue&) = default;
    FragileValue& operator=(FragileValue&&) noexcept = default;
    ~FragileValue() { --alive; }
};

// A copy that fails part way takes the entries it made with it; the table copied from is whole.
TEST(CompactPairsTest, ACopyThatFailsPartWayLeavesNothingBehind) {
    CompactPairs<std::int32_t, FragileValue> table;
    for (std::int32_t key : {3, 1, 2, 4}) table[key];
    const int before = FragileValue::alive;
    FragileValue::copiesLeft = 2;
    using Table = CompactPairs<std::int32_t, FragileValue>;
    EXPECT_THROW(Table{table}, std::runtime_error);
    FragileValue::copiesLeft = 1000;
    EXPECT_EQ(FragileValue::alive, before);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.begin()->first, 1);
}

TEST(SortedRecordsTest, ARecordIsFoundByItsKeyTheLaterOfTwoKept) {
    struct Row {
        std::int32_t id = 0;
        std::string name;
    };
    auto table = SortedRecords<Row, &Row::id>::FromRecords({{5, "e"}, {1, "a"}, {5, "E"}, {3, "c"}});
    ASSERT_EQ(table.size(), 3u);
    std::string order;
    for (const Row& row : table) order += row.name;
    EXPECT_EQ(order, "acE");
    ASSERT_NE(table.Find(5), nullptr);
    EXPECT_EQ(table.Find(5)->name, "E");
    EXPECT_EQ(table.Find(2), nullptr);
    table.insert_or_assign({2, "b"});
    table.insert_or_assign({1, "A"});
    order.clear();
    for (const Row& row : table) order += row.name;
    EXPECT_EQ(order, "AbcE");
}

// A gift type keeps each key its readers show, and reads a missing or unreadable one as they did.
TEST(AllianceGiftItemTest, AGiftKeepsWhatItsEntryGives) {
    struct Case {
        const char* entry;
        std::int32_t level;
        std::int32_t rarity;
        std::uint32_t points;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        {R"({"name": "Iron Pack", "points": 20, "level": 1})", 1, 0, 20, "Iron Pack", ""},
        {R"({"name": "Gold", "icon": "gold_gift", "rarity": 3, "points": 4000000000, "level": 2})", 2, 3,
         4000000000u, "Gold", "gold_gift"},
        {R"({"points": "50", "level": "3"})", 3, 0, 50, "", ""},
        {R"({})", 0, 0, 0, "", ""},
        {R"({"level": [1], "rarity": {}})", 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        const AllianceGiftItem gift(boost::json::parse(c.entry), 12);
        EXPECT_EQ(gift.Type, 12) << c.entry;
        EXPECT_EQ(gift.Level, c.level) << c.entry;
        EXPECT_EQ(gift.Rarity, c.rarity) << c.entry;
        EXPECT_EQ(gift.Points, c.points) << c.entry;
        EXPECT_EQ(gift.Name.view(), c.name) << c.entry;
        EXPECT_EQ(gift.Icon.str(), c.icon) << c.entry;
    }
}

}  // namespace
}  // namespace bluegray
