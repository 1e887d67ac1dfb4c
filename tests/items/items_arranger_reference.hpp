// The combination search written the plain way, step by step, for the differential test: linked
// states copied on every consumption, arrangements copied on every step, each new arrangement
// compared with every kept one. Slow, and obviously the search; the arranger must choose exactly
// what this chooses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "items/model/items_arranger.hpp"

namespace bluegray::reference {

// One kind of item in a list linked both ways. Quanity is what a single item covers and AmountLeft
// how many there are. The links are plain pointers: the map in UsableItems owns the states.
struct State {
    std::int32_t ItemId = 0;
    std::int64_t Quanity = 0;
    std::int64_t GoldCost = 0;
    std::int64_t AmountLeft = 0;
    State* Greater = nullptr;
    State* Below = nullptr;
};

// Copying this struct copies the shared pointers, so both copies see the same states. A list that
// may differ has to be made with Consume.
struct UsableItems {
    std::map<std::int32_t, std::shared_ptr<State>> CurrentItemsState;
    State* currentGreatestState = nullptr;

    // Links the items in the order given, without sorting, and GetStartItem relies on that order
    // running from the greatest quantity down. Ids must be distinct: a second state under one id
    // would replace the first in the map and free it while its neighbours still point to it.
    static UsableItems From(const std::vector<ItemsArranger::ItemState>& input) {
        UsableItems items;
        State* last = nullptr;
        for (const auto& in : input) {
            auto state = std::make_shared<State>(State{in.ItemId, in.Quanity, in.GoldCost, in.AmountLeft});
            state->Greater = last;
            if (last) last->Below = state.get();
            if (!items.currentGreatestState) items.currentGreatestState = state.get();
            last = state.get();
            items.CurrentItemsState[in.ItemId] = std::move(state);
        }
        return items;
    }

    // Walks down while the next item still covers the wanted amount, or while the current one
    // costs too much. With 100, 50 and 10, wanting 40 gives 50 and wanting 200 gives 100. Null
    // means that even the last item is too dear. The list must not be empty, which SolveAmount
    // checks first.
    State* GetStartItem(std::int64_t wanted, bool buying, std::int64_t goldLeft) const {
        State* s = currentGreatestState;
        while (s->Below != nullptr) {
            if (s->Below->Quanity >= wanted || (buying && s->GoldCost > goldLeft)) {
                s = s->Below;
            } else {
                break;
            }
        }
        if (s->Below == nullptr && buying && s->GoldCost > goldLeft) return nullptr;
        return s;
    }

    // Builds a new list with n fewer of one item, dropping the item once none is left. The old
    // list stays unchanged, because the caller goes on to try other items from it.
    UsableItems Consume(std::int32_t id, std::int64_t n) const {
        UsableItems copy;
        State* last = nullptr;
        for (State* s = currentGreatestState; s != nullptr; s = s->Below) {
            auto state = std::make_shared<State>(*s);
            if (s->ItemId == id) {
                state->AmountLeft -= n;
                if (state->AmountLeft < 1) continue;
            }
            // The copied state still has the old list's links. Without resetting them the new list
            // would lead back into the old one, where a dropped item can still be reached.
            state->Greater = last;
            state->Below = nullptr;
            if (last) last->Below = state.get();
            if (!copy.currentGreatestState) copy.currentGreatestState = state.get();
            last = state.get();
            copy.CurrentItemsState[state->ItemId] = std::move(state);
        }
        return copy;
    }
};

struct Arrangement {
    std::vector<ItemsArranger::Step> Steps;
    std::int64_t TotalQuantity = 0;
    std::int64_t TotalPrice = 0;
    std::int32_t TotalWeight = 0;

    // Joins a repeated item into one step and sorts by id, so the same choice reached in another
    // order compares equal and is kept once. Quantity and weight stay 0 here until Weigh fills
    // them in.
    Arrangement AddStep(ItemsArranger::Step step, std::int64_t unitPrice) const {
        Arrangement next;
        next.Steps = Steps;
        bool found = false;
        for (auto& s : next.Steps) {
            if (s.ItemId == step.ItemId) {
                s.AmountUsed += step.AmountUsed;
                found = true;
            }
        }
        if (!found) next.Steps.push_back(step);
        std::sort(next.Steps.begin(), next.Steps.end(),
                  [](const auto& a, const auto& b) { return a.ItemId < b.ItemId; });
        next.TotalPrice = TotalPrice + step.AmountUsed * unitPrice;
        return next;
    }

    bool operator==(const Arrangement& other) const { return Steps == other.Steps; }
};

class Arranger {
  public:
    explicit Arranger(std::vector<ItemsArranger::ItemState> input) : initial_(UsableItems::From(input)) {}

    // A limit of 0 or more means buying with that much gold; a negative one means using owned
    // items. The lowest weight wins and, as the comparison is strict, the first one found wins a
    // tie. With nothing found the result has no steps.
    Arrangement GetArrangement(std::int64_t wanted, std::int64_t maxGold) {
        wanted_ = wanted;
        arrangements.clear();
        solveRuns = 0;
        SolveAmount(wanted, initial_, Arrangement{}, maxGold);
        Arrangement* best = nullptr;
        for (auto& a : arrangements) {
            Weigh(a);
            if (best == nullptr || a.TotalWeight < best->TotalWeight) best = &a;
        }
        return best ? *best : Arrangement{};
    }

    std::vector<Arrangement> arrangements;
    std::int32_t solveRuns = 0;

  private:
    // Looks quantities up in the initial list, since a list further down the search may have
    // dropped the item. Two of 100 and one of 50 give 250 covered with 3 units.
    void Weigh(Arrangement& a) const {
        std::int64_t units = 0;
        std::int64_t covered = 0;
        for (const auto& s : a.Steps) {
            units += s.AmountUsed;
            covered += s.AmountUsed * initial_.CurrentItemsState.at(s.ItemId)->Quanity;
        }
        a.TotalQuantity = covered;
        a.TotalWeight = ItemsArranger::Weight(covered, units, wanted_);
    }

    void AddArrangement(Arrangement a) {
        if (a.Steps.empty()) return;
        for (const auto& kept : arrangements) {
            if (kept == a) return;
        }
        Weigh(a);
        // In spite of its name this holds the greatest weight among the kept arrangements. The
        // first one kept sets it afresh, so a value from an earlier search does not linger.
        if (arrangements.empty() || a.TotalWeight > min_weight) min_weight = a.TotalWeight;
        arrangements.push_back(std::move(a));
    }

    // Called after each attempt to add, including those dropped as empty or repeated. It ends the
    // search at the 1002nd call, at 801 arrangements, or past 500 when even the heaviest kept one
    // is within min_weight_safe.
    bool CanContinue() {
        const std::int32_t before = solveRuns++;
        if (before > 1000) return false;
        if (arrangements.size() > 500 && min_weight <= ItemsArranger::min_weight_safe) return false;
        return arrangements.size() < 801;
    }

    // False means that the whole search stops, and each caller passes it straight up; true means
    // only that this branch is done. The limit stays the full budget throughout, with the price so
    // far subtracted where it is needed.
    bool SolveAmount(std::int64_t w, const UsableItems& items, const Arrangement& current,
                     std::int64_t limit) {
        const bool buying = limit >= 0;
        if (w == 0 || items.CurrentItemsState.empty()) {
            AddArrangement(current);
            return CanContinue();
        }
        State* s = items.GetStartItem(w, buying, limit - current.TotalPrice);
        if (s == nullptr) {
            AddArrangement(current);
            return CanContinue();
        }
        // One item that covers too much is kept as a candidate, then the smaller ones are tried.
        // Wanting 40 with 50 and enough of 10, this keeps one 50 here and four 10s through the
        // loop below.
        if (s->Quanity > w) {
            AddArrangement(current.AddStep({s->ItemId, 1}, buying ? s->GoldCost : 0));
            if (!CanContinue()) return false;
            s = s->Below;
            if (s == nullptr) return true;
        } else if (s->Quanity == w) {
            AddArrangement(current.AddStep({s->ItemId, 1}, buying ? s->GoldCost : 0));
            return CanContinue();
        }
        bool skipped = false;
        // Tries each item from here down as the next choice, as many as fit. Wanting 120 with one
        // 100 and three 50s, it first takes the 100 and one 50 over the rest; then it takes two
        // 50s and a third over the rest, joined into one step of three.
        for (State* t = s; t != nullptr; t = t->Below) {
            std::int64_t available = 0;
            if (buying) {
                const std::int64_t price = initial_.CurrentItemsState.at(t->ItemId)->GoldCost;
                // A price of 0 gives none available, which avoids the division and keeps unpriced
                // items out of this loop when buying.
                available = price == 0 ? 0 : (limit - current.TotalPrice) / price;
            } else {
                available = t->AmountLeft;
            }
            const std::int64_t fits = t->Quanity == 0 ? 0 : w / t->Quanity;
            // The smaller count goes through float, which is exact for whole numbers only up to
            // 16777216: 16777217 comes out one lower. An integer minimum could therefore choose a
            // different count.
            const auto n =
                static_cast<std::int64_t>(std::min(static_cast<float>(fits), static_cast<float>(available)));
            if (n < 1) {
                skipped = true;
                continue;
            }
            // Buying passes the same list on, as purchases use up gold and not stock; using owned
            // items passes a reduced copy. The -1 keeps the deeper calls in that mode.
            const bool more = buying ? SolveAmount(w - n * t->Quanity, items,
                                                   current.AddStep({t->ItemId, n}, t->GoldCost), limit)
                                     : SolveAmount(w - n * t->Quanity, items.Consume(t->ItemId, n),
                                                   current.AddStep({t->ItemId, n}, 0), -1);
            if (!more) return false;
        }
        // When buying, an item that was too large or too dear leaves the choice so far as a
        // candidate of its own, even though it falls short of the wanted amount.
        if (buying && skipped) {
            AddArrangement(current);
            return CanContinue();
        }
        return true;
    }

    // Stays as given during a search, so prices and quantities can be read from it at any depth.
    UsableItems initial_;
    std::int64_t wanted_ = 0;
    std::int32_t min_weight = 0;
};

}  // namespace bluegray::reference
