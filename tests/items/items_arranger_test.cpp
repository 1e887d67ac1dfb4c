// The combination search: the worked examples of owned and bought packs, the weights, and a
// differential run against the plain search over seeded random packs.
#include "items/model/items_arranger.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "items_arranger_reference.hpp"
#include "model/items/item.hpp"

namespace bluegray {
namespace {

using State = ItemsArranger::ItemState;
using Step = ItemsArranger::Step;

std::string Describe(const std::vector<Step>& steps) {
    std::string text;
    for (const auto& s : steps) text += std::to_string(s.ItemId) + "x" + std::to_string(s.AmountUsed) + " ";
    return text;
}

TEST(ItemsArrangerTest, WeightsChargeTwoPointsPerPercentOfSurplusAndOnePerUnit) {
    EXPECT_EQ(ItemsArranger::Weight(1500, 6, 1500), 6);
    EXPECT_EQ(ItemsArranger::Weight(2000, 2, 1500), 68);
    EXPECT_EQ(ItemsArranger::Weight(1300, 13, 1500), -13);
    // A surplus far beyond the range weighs the most, never wraps into the lightest.
    EXPECT_EQ(ItemsArranger::Weight(4'000'000'000'000, 1, 1), std::numeric_limits<std::int32_t>::max());
}

struct Example {
    const char* name;
    std::vector<State> items;
    std::int64_t wanted;
    std::int64_t gold;  // -1: owned units
    std::vector<Step> steps;
    std::int64_t quantity;
    std::int64_t price;
    std::int32_t weight;
};

class ArrangerExamples : public ::testing::TestWithParam<Example> {};

TEST_P(ArrangerExamples, ChoosesTheLightestCombination) {
    const Example& e = GetParam();
    ItemsArranger arranger(e.items);
    const auto chosen = arranger.GetArrangement(e.wanted, e.gold);
    EXPECT_EQ(Describe(chosen.Steps), Describe(e.steps));
    EXPECT_EQ(chosen.TotalQuantity, e.quantity);
    EXPECT_EQ(chosen.TotalPrice, e.price);
    EXPECT_EQ(chosen.TotalWeight, e.weight);
}

const State A1000x5{1, 1000, 0, 5};
const State B100x3{2, 100, 0, 3};

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangerExamples,
    ::testing::Values(
        Example{"OwnedSurplusBeatsEveryUnit", {A1000x5, B100x3}, 1500, -1, {{1, 2}}, 2000, 0, 68},
        Example{"OwnedExactItem", {{1, 1000, 0, 5}, {2, 500, 0, 1}}, 500, -1, {{2, 1}}, 500, 0, 1},
        Example{"OwnedShortUsesEverything",
                {{1, 1000, 0, 2}, {2, 100, 0, 5}},
                5000,
                -1,
                {{1, 2}, {2, 5}},
                2500,
                0,
                -93},
        Example{"BoughtWithLittleGold",
                {{1, 1000, 100, 0}, {2, 100, 15, 0}},
                1500,
                200,
                {{2, 13}},
                1300,
                195,
                -13},
        Example{"BoughtWithMuchGold",
                {{1, 1000, 100, 0}, {2, 100, 15, 0}},
                1500,
                10000,
                {{1, 1}, {2, 5}},
                1500,
                175,
                6},
        Example{"GoldBuysNothing", {{1, 1000, 100, 0}, {2, 100, 15, 0}}, 1500, 10, {}, 0, 0, 0},
        Example{"NoOwnedItems", {}, 1500, -1, {}, 0, 0, 0},
        Example{
            "QuantityZeroIsNeverTaken", {{2, 100, 0, 20}, {1, 0, 0, 9}}, 1500, -1, {{2, 15}}, 1500, 0, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemsArrangerTest, TheBoughtExampleCollectsInTheOrderThatDecidesTies) {
    reference::Arranger plain({{1, 1000, 100, 0}, {2, 100, 15, 0}});
    plain.GetArrangement(1500, 200);
    std::vector<std::string> order;
    for (const auto& a : plain.arrangements) order.push_back(Describe(a.Steps));
    EXPECT_EQ(order, (std::vector<std::string>{"1x2 ", "1x1 2x5 ", "2x13 "}));
}

TEST(ItemsArrangerTest, ReadsTheItemsIdsQuantitiesOwnedAmountsAndPricesOnlyWhenBuying) {
    std::vector<std::shared_ptr<Item>> items;
    for (auto [id, quantity, amount, gold] :
         {std::tuple{"301", 1000u, 5, 100}, std::tuple{"302", 100u, -1, 15}}) {
        auto item = std::make_shared<Item>();
        item->SetId(id);
        item->Quantity() = quantity;
        item->Amount = amount;
        item->GoldCost = gold;
        items.push_back(item);
    }
    const ItemsArranger owned(items, false);
    ASSERT_EQ(owned.InitialStates().size(), 2u);
    EXPECT_EQ(owned.InitialStates()[0].ItemId, 301);
    EXPECT_EQ(owned.InitialStates()[0].GoldCost, 0);
    EXPECT_EQ(owned.InitialStates()[1].AmountLeft, 4294967295LL) << "the owned count is read unsigned";
    const ItemsArranger store(items, true);
    EXPECT_EQ(store.InitialStates()[1].GoldCost, 15);
}

// Random packs as the resources window passes them: distinct ids, largest quantity first, every
// pack giving something and every owned pack owned at least once.
std::vector<State> RandomPacks(std::mt19937_64& random, bool buying) {
    std::uniform_int_distribution<int> count(0, 15);
    std::uniform_int_distribution<std::int64_t> quantity(1, 1'000'000);
    std::uniform_int_distribution<std::int64_t> small(0, 12);
    std::uniform_int_distribution<std::int64_t> price(0, 400);
    std::vector<State> packs;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
        // Packs from a few units to a million, now and then one of the same quantity as another.
        std::int64_t q = std::max<std::int64_t>(1, quantity(random) / (1 + small(random) * 1000));
        if (!packs.empty() && small(random) == 0) q = packs.back().Quanity;
        packs.push_back({1000 + (i * 7919) % 997, q, buying ? price(random) : 0, 1 + small(random)});
    }
    std::stable_sort(packs.begin(), packs.end(),
                     [](const State& a, const State& b) { return a.Quanity > b.Quanity; });
    return packs;
}

TEST(ItemsArrangerTest, ChoosesExactlyWhatThePlainSearchChooses) {
    std::mt19937_64 random(20261228);
    std::uniform_int_distribution<std::int64_t> wanted(1, 3'000'000);
    std::uniform_int_distribution<std::int64_t> gold(0, 20'000);
    for (int round = 0; round < 200; ++round) {
        const bool buying = round % 2 == 1;
        const auto packs = RandomPacks(random, buying);
        ItemsArranger fast(packs);
        reference::Arranger plain(packs);
        for (int ask = 0; ask < 4; ++ask) {
            const std::int64_t w = ask == 0 && !packs.empty() && packs.back().Quanity > 0
                                       ? packs.back().Quanity
                                       : wanted(random);
            const std::int64_t limit = buying ? gold(random) : -1;
            const auto expected = plain.GetArrangement(w, limit);
            const auto got = fast.GetArrangement(w, limit);
            SCOPED_TRACE("round " + std::to_string(round) + ", wanted " + std::to_string(w) + ", gold " +
                         std::to_string(limit));
            ASSERT_EQ(Describe(got.Steps), Describe(expected.Steps));
            ASSERT_EQ(got.TotalQuantity, expected.TotalQuantity);
            ASSERT_EQ(got.TotalPrice, expected.TotalPrice);
            ASSERT_EQ(got.TotalWeight, expected.TotalWeight);
            ASSERT_EQ(fast.SolveRuns(), plain.solveRuns);
            ASSERT_EQ(fast.CollectedCount(), plain.arrangements.size());
        }
    }
}

// A pack that gives nothing, or an owned pack with no unit left, is never taken. Listed, it kept the
// owned search from ever running out of items, and the search then tried every order of the other
// packs without collecting anything that would stop it: with a dozen packs, minutes on the main
// thread. The choice is the one for the list without such packs.
TEST(ItemsArrangerTest, PacksThatCannotBeTakenDoNotStretchTheOwnedSearch) {
    std::vector<State> usable;
    for (int i = 0; i < 12; ++i) usable.push_back({100 + i, 5000 - 300 * i, 0, 1 + i % 3});
    std::vector<State> listed = usable;
    listed.insert(listed.begin() + 4, State{90, 3900, 0, 0});
    listed.push_back(State{91, 0, 0, 7});
    ItemsArranger arranger(listed);
    reference::Arranger plain(usable);
    for (const std::int64_t wanted : {100'000, 12'345, 4'999}) {
        const auto got = arranger.GetArrangement(wanted, -1);
        const auto expected = plain.GetArrangement(wanted, -1);
        EXPECT_EQ(Describe(got.Steps), Describe(expected.Steps)) << wanted;
        EXPECT_EQ(got.TotalWeight, expected.TotalWeight) << wanted;
        EXPECT_LE(arranger.SolveRuns(), 1002);
    }
}

}  // namespace
}  // namespace bluegray
