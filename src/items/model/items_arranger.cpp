/*
 * GetArrangement resets the search state, fills level 0 from the item states and calls Solve,
 * which goes one level deeper for each item it adds. Solve hands finished combinations to Collect,
 * which drops repeats, weighs the rest and tracks the lightest. After each attempt Solve asks
 * CanContinue, and a false from it unwinds the whole recursion. Levels and tables are members
 * whose storage is reused by later searches. Solve relies on the states being sorted by quantity,
 * largest first.
 */
#include "items/model/items_arranger.hpp"

#include <algorithm>
#include <limits>

#include "model/items/item.hpp"

namespace bluegray {
namespace {

constexpr std::int32_t kMaxRuns = 1000;
constexpr std::size_t kEnoughWhenLight = 500;
constexpr std::size_t kMaxKept = 801;
// A power of two above twice the most combinations kept, so that probes stay short.
constexpr std::size_t kTableSize = 2048;

// The hash depends on step order, so equal combinations match only because their steps are sorted
// by item id. The final shift folds high bits into the low ones that pick the slot.
std::uint64_t HashOf(const std::vector<ItemsArranger::Step>& steps) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const auto& step : steps) {
        hash = (hash ^ static_cast<std::uint32_t>(step.ItemId)) * 0x100000001b3ull;
        hash = (hash ^ static_cast<std::uint64_t>(step.AmountUsed)) * 0x100000001b3ull;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

// The state of one recursion depth. `left` and `listed` are indexed like states_; `steps` stays
// sorted by item id, and `price` is the gold those steps cost.
struct ItemsArranger::Level {
    std::vector<std::int64_t> left;
    std::vector<std::uint8_t> listed;
    std::vector<Step> steps;
    std::int64_t price = 0;
};

ItemsArranger::ItemsArranger(const std::vector<std::shared_ptr<Item>>& gameItemsDesc, bool isBuy) {
    states_.reserve(gameItemsDesc.size());
    for (const auto& item : gameItemsDesc) {
        if (!item) continue;
        ItemState state;
        state.ItemId = item->IntegerId();
        state.Quanity = item->Quantity();
        state.GoldCost = isBuy ? item->GoldCost : 0;
        state.AmountLeft = static_cast<std::uint32_t>(item->Amount);
        states_.push_back(state);
    }
}

ItemsArranger::ItemsArranger(std::vector<ItemState> states) : states_(std::move(states)) {}

// Defaulted here rather than in the header because destroying or moving levels_ needs the complete
// Level.
ItemsArranger::~ItemsArranger() = default;
ItemsArranger::ItemsArranger(ItemsArranger&&) noexcept = default;
ItemsArranger& ItemsArranger::operator=(ItemsArranger&&) noexcept = default;

// `wanted` must be above 0. Covering 1,100 of 1,000 with 3 units weighs 20 + 3 = 23; covering 500
// of 1,000 with one unit weighs -100 + 1 = -99.
std::int32_t ItemsArranger::Weight(std::int64_t covered, std::int64_t units, std::int64_t wanted) {
    const float surplus = 200.0f * static_cast<float>(covered - wanted);
    const float value = surplus / static_cast<float>(wanted) + static_cast<float>(units);
    constexpr float kTop = 2147483648.0f;  // 2^31
    // The range is checked first because converting an out-of-range float to an integer is
    // undefined behaviour.
    if (value >= kTop) return std::numeric_limits<std::int32_t>::max();
    if (value <= -kTop) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

ItemsArranger::Arrangement ItemsArranger::GetArrangement(std::int64_t wantedQuantity,
                                                         std::int64_t maxGoldAmountToBuy) {
    wanted_ = wantedQuantity;
    limit_ = maxGoldAmountToBuy;
    // The sign of the limit picks the mode, not the constructor's `isBuy`, so the two have to
    // agree: without `isBuy` the prices are 0.
    buying_ = maxGoldAmountToBuy >= 0;
    collected_ = 0;
    solveRuns_ = 0;
    min_weight = 0;
    best_ = -1;
    keptSteps_.clear();
    keptStart_.clear();
    keptLength_.clear();
    table_.assign(kTableSize, -1);
    tableHash_.assign(kTableSize, 0);
    // Nothing weighs against a wanted amount of 0 or less; callers never ask for it.
    if (wantedQuantity <= 0) return {};

    Prepare(0);
    // This reference must not be used after Solve, which can grow levels_ and move its elements.
    Level& root = levels_[0];
    // An item that gives nothing, or an owned item with no unit left, can never be taken; listed,
    // it only keeps the owned search from ever seeing its list run out, and that search then
    // tries every order of the other items without collecting anything to stop it.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        root.left[i] = states_[i].AmountLeft;
        root.listed[i] = states_[i].Quanity > 0 && (buying_ || states_[i].AmountLeft >= 1) ? 1 : 0;
    }
    root.steps.clear();
    root.price = 0;
    Solve(wantedQuantity, 0);

    Arrangement chosen;
    if (best_ < 0) return chosen;
    const auto at = keptSteps_.begin() + keptStart_[static_cast<std::size_t>(best_)];
    chosen.Steps.assign(at, at + keptLength_[static_cast<std::size_t>(best_)]);
    chosen.TotalQuantity = bestQuantity_;
    chosen.TotalPrice = bestPrice_;
    chosen.TotalWeight = bestWeight_;
    return chosen;
}

void ItemsArranger::Prepare(std::size_t depth) {
    if (levels_.size() <= depth) levels_.resize(depth + 1);
    Level& level = levels_[depth];
    level.left.resize(states_.size());
    level.listed.resize(states_.size());
}

// `wanted` is what the steps of this depth still leave to cover. False stops the entire search;
// true lets the caller try its next item.
bool ItemsArranger::Solve(std::int64_t wanted, std::size_t depth) {
    const std::size_t count = states_.size();
    // Looks the level up on each call, since recursion may have moved it; gives `count` when no
    // listed item follows.
    const auto next = [&](std::size_t from) {
        const Level& level = levels_[depth];
        std::size_t i = from + 1;
        while (i < count && !level.listed[i]) ++i;
        return i;
    };
    std::size_t head = 0;
    while (head < count && !levels_[depth].listed[head]) ++head;
    if (wanted == 0 || head == count) {
        Collect(depth, -1);
        return CanContinue();
    }

    // The smallest item that covers the amount alone, else the largest; a buying search passes
    // over what costs more than the gold left.
    const std::int64_t goldLeft = limit_ - levels_[depth].price;
    std::size_t start = head;
    std::size_t after = next(start);
    // With quantities 1000, 500 and 100, a wanted 300 stops at 500, while a wanted 2000 stays at
    // 1000.
    while (after < count &&
           (states_[after].Quanity >= wanted || (buying_ && states_[start].GoldCost > goldLeft))) {
        start = after;
        after = next(start);
    }
    if (after == count && buying_ && states_[start].GoldCost > goldLeft) {
        Collect(depth, -1);
        return CanContinue();
    }

    // One more unit of `start` is available here: a listed owned item has a unit left, and a
    // buying search has just passed over what it cannot afford. After the overshoot is collected,
    // smaller items may still come closer.
    if (states_[start].Quanity > wanted) {
        Collect(depth, static_cast<int>(start));
        if (!CanContinue()) return false;
        start = next(start);
        if (start == count) return true;
    } else if (states_[start].Quanity == wanted) {
        // An exact cover by one unit ends this branch, as the smaller items would need at least
        // two.
        Collect(depth, static_cast<int>(start));
        return CanContinue();
    }

    bool skipped = false;
    for (std::size_t t = start; t < count; t = next(t)) {
        const ItemState& item = states_[t];
        std::int64_t available = 0;
        if (buying_) {
            // An item priced 0 cannot be bought, which also avoids dividing by zero.
            available = item.GoldCost == 0 ? 0 : (limit_ - levels_[depth].price) / item.GoldCost;
        } else {
            available = levels_[depth].left[t];
        }
        const std::int64_t fits = item.Quanity == 0 ? 0 : wanted / item.Quanity;
        // Takes as many units as fit in one step: for a wanted 2500, a quantity of 1000 and 5
        // available, that is 2, leaving 500 to the next depth.
        const std::int64_t units =
            static_cast<std::int64_t>(std::min(static_cast<float>(fits), static_cast<float>(available)));
        // Each item reached here gives less than `wanted`, so in a buying search no units means
        // that gold or a price is lacking.
        if (units < 1) {
            skipped = true;
            continue;
        }
        // Must precede the two references below, because growing levels_ would invalidate them.
        Prepare(depth + 1);
        const Level& here = levels_[depth];
        Level& child = levels_[depth + 1];
        // The child is overwritten from its parent for each item, so nothing has to be undone
        // after the recursion.
        child.left = here.left;
        child.listed = here.listed;
        if (!buying_) {
            child.left[t] -= units;
            if (child.left[t] < 1) child.listed[t] = 0;
        }
        child.steps = here.steps;
        const Step step{item.ItemId, units};
        // Sorted insertion makes A then B and B then A the same list, which the repeat check
        // depends on.
        auto at = std::lower_bound(child.steps.begin(), child.steps.end(), step.ItemId,
                                   [](const Step& s, std::int32_t id) { return s.ItemId < id; });
        if (at != child.steps.end() && at->ItemId == step.ItemId) {
            at->AmountUsed += units;
        } else {
            child.steps.insert(at, step);
        }
        child.price = here.price + (buying_ ? units * item.GoldCost : 0);
        // `here` and `child` may dangle after this call; the loop reads levels_ afresh.
        if (!Solve(wanted - units * item.Quanity, depth + 1)) return false;
    }
    if (buying_ && skipped) {
        // Some item was out of reach, so the combination so far also competes as it stands, short
        // of the amount.
        Collect(depth, -1);
        return CanContinue();
    }
    return true;
}

// Returns false for an empty or repeated combination. Solve ignores the result, and such attempts
// still count as runs.
bool ItemsArranger::Collect(std::size_t depth, int extra) {
    const Level& level = levels_[depth];
    candidate_ = level.steps;
    std::int64_t price = level.price;
    if (extra >= 0) {
        const ItemState& item = states_[static_cast<std::size_t>(extra)];
        auto at = std::lower_bound(candidate_.begin(), candidate_.end(), item.ItemId,
                                   [](const Step& s, std::int32_t id) { return s.ItemId < id; });
        if (at != candidate_.end() && at->ItemId == item.ItemId) {
            // With 2 units of 1000 taken towards 2500, the extra unit makes this step 3.
            at->AmountUsed += 1;
        } else {
            candidate_.insert(at, Step{item.ItemId, 1});
        }
        if (buying_) price += item.GoldCost;
    }
    if (candidate_.empty()) return false;

    const std::uint64_t hash = HashOf(candidate_);
    std::size_t slot = hash & (kTableSize - 1);
    // Linear probing ends at an empty slot, which exists because far fewer combinations are kept
    // than there are slots. A new combination is entered in that slot below.
    for (; table_[slot] >= 0; slot = (slot + 1) & (kTableSize - 1)) {
        if (tableHash_[slot] != hash) continue;
        const auto kept = static_cast<std::size_t>(table_[slot]);
        // The steps themselves are compared, so two combinations that merely share a hash are both
        // kept.
        if (keptLength_[kept] == candidate_.size() &&
            std::equal(candidate_.begin(), candidate_.end(), keptSteps_.begin() + keptStart_[kept])) {
            return false;
        }
    }

    std::int64_t units = 0;
    std::int64_t covered = 0;
    for (const Step& step : candidate_) {
        units += step.AmountUsed;
        for (const ItemState& state : states_) {
            if (state.ItemId == step.ItemId) {
                covered += step.AmountUsed * state.Quanity;
                break;
            }
        }
    }
    // Weighed against the full amount of the search, not the remainder at this depth.
    const std::int32_t weight = Weight(covered, units, wanted_);
    // Despite its name, this holds the heaviest weight kept, so CanContinue's test against
    // min_weight_safe covers every kept combination.
    if (collected_ == 0 || weight > min_weight) min_weight = weight;
    if (best_ < 0 || weight < bestWeight_) {
        best_ = static_cast<std::int32_t>(collected_);
        bestWeight_ = weight;
        bestQuantity_ = covered;
        bestPrice_ = price;
    }
    table_[slot] = static_cast<std::int32_t>(collected_);
    tableHash_[slot] = hash;
    // Recorded before the steps are appended, while the size is still the index of the first one.
    keptStart_.push_back(static_cast<std::uint32_t>(keptSteps_.size()));
    keptLength_.push_back(static_cast<std::uint32_t>(candidate_.size()));
    keptSteps_.insert(keptSteps_.end(), candidate_.begin(), candidate_.end());
    ++collected_;
    return true;
}

bool ItemsArranger::CanContinue() {
    // Counts from zero, so the 1,002nd call is the first to be refused here.
    const std::int32_t before = solveRuns_++;
    if (before > kMaxRuns) return false;
    if (collected_ > kEnoughWhenLight && min_weight <= min_weight_safe) return false;
    return collected_ < kMaxKept;
}

}  // namespace bluegray
