// The compact forms of the configuration's records: the sorted table that stands for a map and the
// alliance gift read into its fields keep what the configuration gave them.
#include "model/state/sorted_pairs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/config/config_tables.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// Filled by any of its three ways, the table holds what a tree map filled the same way holds, in
// key order, a key given twice keeping its last value.
TEST(SortedPairsTest, EveryWayOfFillingHoldsWhatATreeMapHolds) {
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    const Entries cases[] = {
        {},
        {{"4", 1000}},
        {{"9", 1}, {"10", 2}, {"1", 3}},
        {{"b", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"c", 5}},
    };
    for (const Entries& entries : cases) {
        std::map<std::string, std::int32_t> tree;
        SortedPairs<std::string, std::int32_t> assigned;
        SortedPairs<std::string, std::int32_t> indexed;
        for (const auto& [key, value] : entries) {
            tree.insert_or_assign(key, value);
            assigned.insert_or_assign(key, value);
            indexed[key] = value;
        }
        const auto made = SortedPairs<std::string, std::int32_t>::FromEntries(entries);
        const Entries expected(tree.begin(), tree.end());
        const SortedPairs<std::string, std::int32_t>* tables[] = {&assigned, &indexed, &made};
        for (const auto* table : tables) {
            EXPECT_EQ(Entries(table->begin(), table->end()), expected) << entries.size();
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
        EXPECT_EQ(gift.Name, c.name) << c.entry;
        EXPECT_EQ(gift.Icon, c.icon) << c.entry;
    }
}

}  // namespace
}  // namespace bluegray
