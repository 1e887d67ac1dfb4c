#include "model/state/troops_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace bluegray {
namespace {

using Entry = std::tuple<std::uint32_t, std::uint32_t, std::int32_t>;  // tier, type, count
using Pair = std::pair<std::uint32_t, std::int32_t>;                   // id, count

std::vector<Entry> Entries(const TroopsData& data) {
    std::vector<Entry> entries;
    for (const auto& troop : data.troops) entries.emplace_back(troop->tier, troop->type, troop->count);
    return entries;
}

std::vector<Pair> Pairs(const std::vector<std::shared_ptr<TroopsData::ToupleHelper>>& list) {
    std::vector<Pair> pairs;
    for (const auto& entry : list) pairs.emplace_back(entry->id, entry->count);
    return pairs;
}

struct ReadCase {
    const char* json;
    std::vector<Entry> troops;
    std::vector<Pair> perType;
    std::vector<Pair> perTier;
    std::int32_t total;
};

TEST(TroopsData, ReadsTheTroopsJsonAndSkipsWhatItCannotRead) {
    const ReadCase cases[] = {
        {"{}", {}, {}, {}, 0},
        {R"({"1":{"1":500,"3":120},"4":{"2":60}})",
         {{1, 1, 500}, {1, 3, 120}, {4, 2, 60}},
         {{1, 500}, {3, 120}, {2, 60}},
         {{1, 620}, {4, 60}},
         680},
        // A tier that is no unsigned number drops its whole tier.
        {R"({"x":{"1":5},"-1":{"1":5},"2":{"1":3}})", {{2, 1, 3}}, {{1, 3}}, {{2, 3}}, 3},
        // An inner key that is no unsigned number drops that count only.
        {R"({"2":{"y":5,"-2":4,"1":3}})", {{2, 1, 3}}, {{1, 3}}, {{2, 3}}, 3},
        // A count given as the text of an integer reads like the number.
        {R"({"1":{"1":"12"}})", {{1, 1, 12}}, {{1, 12}}, {{1, 12}}, 12},
        // A fraction, a text without a number, a nested object, a boolean or a count beyond 32 bits.
        {R"({"1":{"1":1.5,"2":"many","3":{"n":1},"4":true,"5":3000000000,"6":"1.5"}})", {}, {}, {}, 0},
        // A count of 0 makes its entries and leaves the total; a negative count lowers the sums.
        {R"({"1":{"1":0}})", {{1, 1, 0}}, {{1, 0}}, {{1, 0}}, 0},
        {R"({"1":{"1":10,"2":-4},"2":{"2":"-1"}})",
         {{1, 1, 10}, {1, 2, -4}, {2, 2, -1}},
         {{1, 10}, {2, -5}},
         {{1, 6}, {2, -1}},
         5},
        // Not an object of objects: nothing.
        {"[1,2]", {}, {}, {}, 0},
        {R"({"1":[5]})", {}, {}, {}, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonNode json = boost::json::parse(c.json);
        const auto data = TroopsData::Create(&json);
        EXPECT_EQ(Entries(*data), c.troops);
        EXPECT_EQ(Pairs(data->troopsPerType), c.perType);
        EXPECT_EQ(Pairs(data->troopsPerTier), c.perTier);
        EXPECT_EQ(data->totalTroopsCount.Value(), c.total);
    }
}

TEST(TroopsData, ANullNodeGivesAnEmptyRecordAndReloadingKeepsOnlyTheLastContent) {
    const auto empty = TroopsData::Create(nullptr);
    EXPECT_TRUE(empty->troops.empty());
    EXPECT_EQ(empty->totalTroopsCount.Value(), 0);

    TroopsData data;
    std::vector<std::int32_t> totals;
    const Subscription watch = data.totalTroopsCount.Subscribe([&](std::int32_t v) { totals.push_back(v); });
    data.UpdateFromJson(boost::json::parse(R"({"1":{"1":5,"2":7}})"));
    data.UpdateFromJson(boost::json::parse(R"({"3":{"4":2}})"));
    EXPECT_EQ(Entries(data), (std::vector<Entry>{{3, 4, 2}}));
    EXPECT_EQ(Pairs(data.troopsPerType), (std::vector<Pair>{{4, 2}}));
    EXPECT_EQ(totals, (std::vector<std::int32_t>{0, 5, 12, 0, 2}));
    data.UpdateFromJson(nullptr);
    EXPECT_TRUE(data.troops.empty());
    EXPECT_TRUE(data.troopsPerTier.empty());
}

TEST(TroopsData, AddingAnEntryObjectAppendsItWithoutMerging) {
    TroopsData data;
    data.AddTroop(1, 2, 10);
    auto same = std::make_shared<TroopsData::TroopData>(1, 2, 5);
    data.AddTroop(same);
    data.AddTroop(same->Clone());
    EXPECT_EQ(Entries(data), (std::vector<Entry>{{1, 2, 10}, {1, 2, 5}, {1, 2, 5}}));
    EXPECT_EQ(data.troops[1], same);
    EXPECT_NE(data.troops[2], same);
    EXPECT_EQ(data.totalTroopsCount.Value(), 10);
    EXPECT_EQ(Pairs(data.troopsPerType), (std::vector<Pair>{{2, 10}}));
}

TEST(TroopsData, TiersOfATypeInEntryOrder) {
    TroopsData data;
    data.UpdateFromJson(boost::json::parse(R"({"3":{"1":30,"2":1},"1":{"1":10},"2":{"3":7}})"));
    EXPECT_EQ(Pairs(data.GetTroopTiers(1)), (std::vector<Pair>{{3, 30}, {1, 10}}));
    EXPECT_TRUE(data.GetTroopTiers(4).empty());
}

struct ShareCase {
    std::vector<std::int32_t> counts;
    std::int32_t total;
    std::vector<std::int32_t> expected;
};

TEST(TroopsData, SharesFiguresOutInProportionNeverBelowZero) {
    const ShareCase cases[] = {
        {{10, 30}, 4, {1, 3}},
        {{1, 1, 1}, 10, {4, 3, 3}},
        {{1, 1, 1000}, 3, {1, 1, 2}},  // entries raised to 1 are not taken back: 4 for 3
        {{0, 0}, 5, {3, 2}},
        {{5, 5, 5}, 1, {0, 0, 1}},
        // The caps of the first entries would be -2 and -1; they stay at 0.
        {{5, 5, 5, 5}, 1, {0, 0, 0, 1}},
        {{4, 3, 2, 1}, 20, {8, 6, 4, 2}},
        {{}, 7, {}},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts) + " over " + std::to_string(c.total));
        std::vector<std::shared_ptr<TroopsData::ToupleHelper>> orig;
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            orig.push_back(
                std::make_shared<TroopsData::ToupleHelper>(static_cast<std::uint32_t>(i + 1), c.counts[i]));
        const auto shared = TroopsData::GetNewListWithCount(orig, c.total);
        std::vector<std::int32_t> counts;
        for (std::size_t i = 0; i < shared.size(); ++i) {
            EXPECT_EQ(shared[i]->id, i + 1);
            EXPECT_NE(shared[i], orig[i]);  // new pairs; the originals keep their counts
            EXPECT_EQ(orig[i]->count, c.counts[i]);
            counts.push_back(shared[i]->count);
        }
        EXPECT_EQ(counts, c.expected);
    }
}

struct WriteCase {
    std::vector<TroopsData::TroopData> rows;
    const char* json;
};

TEST(TroopsData, WritesTiersAscendingTypesInRowOrderAndOnlyCounts) {
    const WriteCase cases[] = {
        {{}, "{}"},
        {{{1, 1, 0}, {2, 3, 0}}, "{}"},
        {{{1, 1, 500}, {4, 2, 60}, {1, 3, 120}}, R"({"1":{"1":500,"3":120},"4":{"2":60}})"},
        {{{5, 4, 1}, {2, 3, 9}, {2, 1, 8}, {3, 1, 0}}, R"({"2":{"3":9,"1":8},"5":{"4":1}})"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonObject written = TroopsData::WriteJson(c.rows);
        EXPECT_EQ(boost::json::serialize(written), c.json);
        // What is written reads back to the same counts.
        const JsonNode node = written;
        const auto read = TroopsData::Create(&node);
        std::int32_t total = 0;
        for (const auto& row : c.rows) total += row.count;
        EXPECT_EQ(read->totalTroopsCount.Value(), total);
    }
    // Counts are numbers, not texts.
    EXPECT_TRUE(TroopsData::WriteJson({{1, 1, 3}}).at("1").as_object().at("1").is_int64());
}

}  // namespace
}  // namespace bluegray
