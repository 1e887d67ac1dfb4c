// Chooses which items to use, or to buy with gold and then use, so that together they add a wanted
// amount of one quantity (a resource, VIP points or time, experience, bookmark slots, stamina).
//
// Every candidate gives a fixed quantity per unit. The search runs depth first over combinations of
// units, largest item first, collects the complete and the partial combinations it meets, weighs
// each by its surplus and its number of units, and returns the lightest (the earliest on a tie). It
// is bounded by its collection limits, not by the number of items: at most 1,002 collection
// attempts and 801 kept combinations, and it stops once more than 500 are kept while none weighs
// more than 20.
//
// The resources window runs it on every change of the wanted amount, so the search works on small
// per-depth arrays and a hash of the kept combinations rather than copying lists and comparing
// every new combination with every kept one; its choices are exactly those of the plain search.
//
// Main thread only; one arranger serves one window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace bluegray {

class Item;

class ItemsArranger {
  public:
    // One candidate item. `ItemId` is the catalogue's decimal id; `Quanity` what one unit gives;
    // `GoldCost` the price of one unit in an arranger that buys (0 in one over owned items);
    // `AmountLeft` the units owned.
    struct ItemState {
        std::int32_t ItemId = 0;
        std::int64_t Quanity = 0;
        std::int64_t GoldCost = 0;
        std::int64_t AmountLeft = 0;
    };

    struct Step {
        std::int32_t ItemId = 0;
        std::int64_t AmountUsed = 0;
        bool operator==(const Step&) const = default;
    };

    // One combination: at most one step per item, sorted by item id.
    struct Arrangement {
        std::vector<Step> Steps;
        std::int64_t TotalQuantity = 0;
        std::int64_t TotalPrice = 0;
        std::int32_t TotalWeight = 0;
    };

    static constexpr std::int32_t min_weight_safe = 20;

    // The items sorted by quantity, largest first, with distinct ids. With `isBuy` the units are
    // bought at the items' gold prices; otherwise the owned amounts are spent.
    ItemsArranger(const std::vector<std::shared_ptr<Item>>& gameItemsDesc, bool isBuy);
    explicit ItemsArranger(std::vector<ItemState> states);
    ~ItemsArranger();
    ItemsArranger(ItemsArranger&&) noexcept;
    ItemsArranger& operator=(ItemsArranger&&) noexcept;

    // The lightest combination for `wantedQuantity` (above 0); an empty one when none was found.
    // A negative `maxGoldAmountToBuy` spends owned units; zero or more buys within that much gold.
    Arrangement GetArrangement(std::int64_t wantedQuantity, std::int64_t maxGoldAmountToBuy);

    const std::vector<ItemState>& InitialStates() const { return states_; }
    // Of the last search: the collection attempts and the combinations kept.
    std::int32_t SolveRuns() const { return solveRuns_; }
    std::size_t CollectedCount() const { return collected_; }

    // 200 x (covered - wanted) / wanted + units in single precision, truncated toward zero; a value
    // beyond the 32-bit range stands at its end rather than wrapping.
    static std::int32_t Weight(std::int64_t covered, std::int64_t units, std::int64_t wanted);

  private:
    struct Level;

    bool Solve(std::int64_t wanted, std::size_t depth);
    // Collects the combination of `depth`, or that combination plus one unit of `extra`.
    bool Collect(std::size_t depth, int extra);
    bool CanContinue();
    void Prepare(std::size_t depth);

    std::vector<ItemState> states_;
    std::int64_t wanted_ = 0;
    std::int64_t limit_ = -1;
    bool buying_ = false;

    // Per depth: the units left and whether each item is still listed (owned search), and the
    // combination so far.
    std::vector<Level> levels_;

    // The kept combinations: their steps one after another, each one's first step and length, and
    // an open-addressing table of their hashes for the repeat check.
    std::vector<Step> keptSteps_;
    std::vector<std::uint32_t> keptStart_;
    std::vector<std::uint32_t> keptLength_;
    std::vector<std::int32_t> table_;
    std::vector<std::uint64_t> tableHash_;
    std::vector<Step> candidate_;

    std::size_t collected_ = 0;
    std::int32_t solveRuns_ = 0;
    std::int32_t min_weight = 0;
    std::int32_t bestWeight_ = 0;
    std::int64_t bestQuantity_ = 0;
    std::int64_t bestPrice_ = 0;
    std::int32_t best_ = -1;
};

}  // namespace bluegray
