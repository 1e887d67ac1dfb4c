/*
 * Setup copies a troop's costs and derives the slider's bounds, the slider methods move the amount
 * within them, and Compute turns the current value into a fresh State. Resources, gold and bonuses
 * are read anew by Compute, while costs and the slider's maximum stay as the last Setup left them.
 */
#include "military/ui/barracks_training.hpp"

#include <algorithm>
#include <cmath>

#include "city/ports/military_city_port.hpp"
#include "foundation/engine/ports.hpp"
#include "military/troops/troop.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"

namespace bluegray::military {

std::uint32_t BarracksTraining::MaxTrainCapacity() {
    const double bonus = Bonuses::Current()->GetBonusValue(BonusTypes::Type::TrainCapacity, true);
    const double capacity = static_cast<double>(Game::Instance().m_TrainCapacity) * (1.0 + bonus / 100.0);
    // Written as a negation so that NaN also gives 0. The cap below keeps the cast in range: a
    // capacity of 200 with a bonus of 25 gives 250.
    if (!(capacity > 0)) return 0;
    return static_cast<std::uint32_t>(std::min(std::trunc(capacity), 4294967295.0));
}

void BarracksTraining::Setup(std::shared_ptr<Troop> troop) {
    troop_ = std::move(troop);
    // Cleared before the null check, so no cost or amount of the previous troop survives when
    // there is none.
    costs_ = {};
    sliderMax_ = 0;
    sliderValue_ = 0;
    if (!troop_) return;
    troop_->CalculateTrainResources();
    for (const auto& [id, cost] : troop_->ResourcesForTrain) {
        // The check keeps the index inside the array; costs under other ids are left out.
        if (id >= 1 && id <= kResourceCount) costs_[static_cast<std::size_t>(id)] = cost;
    }
    SetMaxTrainAmount();
}

std::uint32_t BarracksTraining::PerTroopCost(std::int32_t resourceId) const {
    return resourceId >= 1 && resourceId <= kResourceCount ? costs_[static_cast<std::size_t>(resourceId)] : 0;
}

void BarracksTraining::SetMaxTrainAmount() {
    const std::uint32_t capacity = MaxTrainCapacity();
    std::uint64_t smallest = capacity;
    const Game& game = Game::Instance();
    for (std::int32_t id = 1; id <= kResourceCount; ++id) {
        const std::uint32_t cost = costs_[static_cast<std::size_t>(id)];
        if (cost == 0) continue;
        const auto resource = game.getResource(id);
        const std::uint64_t owned = resource ? resource->Amount() : 0;
        // Owning 1000 at a cost of 30 allows 33, while owning 20 gives 0, raised to 1. The minimum
        // with the capacity still holds, so a capacity of 0 stays 0.
        smallest = std::min<std::uint64_t>(smallest, std::max<std::uint64_t>(1, owned / cost));
    }
    sliderMax_ = static_cast<float>(capacity);
    sliderValue_ = static_cast<float>(smallest);
}

void BarracksTraining::SetSliderValue(float value) {
    sliderValue_ = std::clamp(value, 0.0f, sliderMax_);
}

void BarracksTraining::Minus() {
    sliderValue_ = std::max(0.0f, sliderValue_ - 1);
}

void BarracksTraining::Plus() {
    // Bounded twice: the capacity is recomputed and may have changed since Setup, while sliderMax_
    // still holds the earlier value. The lower one wins.
    sliderValue_ = std::min(static_cast<float>(MaxTrainCapacity()), sliderValue_ + 1);
    sliderValue_ = std::min(sliderValue_, sliderMax_);
}

BarracksTraining::State BarracksTraining::Compute() const {
    State state;
    const Game& game = Game::Instance();
    // A fractional slider value is cut down: 12.7 counts as 12 troops.
    state.amount = sliderValue_ > 0 ? static_cast<std::uint32_t>(sliderValue_) : 0;
    state.minusEnabled = state.amount > 0;
    state.plusEnabled = sliderMax_ > static_cast<float>(state.amount);
    if (state.amount > 0 && troop_) {
        const std::uint64_t base = std::uint64_t{state.amount} * troop_->TimeNeededToTrain;
        // Capped before the narrowing cast: 1000000 troops at 3600 seconds make 3600000000, which
        // does not fit a signed 32-bit value.
        const auto clamped = static_cast<std::int32_t>(std::min<std::uint64_t>(base, 2147483647u));
        state.seconds = Bonuses::Current()->GetTrainingRealTime(clamped);
    }
    state.resourcesSufficient = true;
    for (std::int32_t id = 1; id <= kResourceCount; ++id) {
        const auto i = static_cast<std::size_t>(id);
        // Widened before multiplying: 70000 x 70000 is 4900000000, which 32 bits would wrap to
        // 605032704.
        state.needed[i] = std::uint64_t{costs_[i]} * state.amount;
        const auto resource = game.getResource(id);
        state.owned[i] = resource ? resource->Amount() : 0;
        if (costs_[i] != 0 && state.owned[i] < state.needed[i]) state.resourcesSufficient = false;
    }
    state.trainEnabled = state.amount > 0 && state.resourcesSufficient;
    state.upgradeShown = troop_ && troop_->CanUpgrade();
    state.price = state.seconds < 1 ? 0 : Ports::Get<MilitaryCityPort>().GetGoldNeeded(state.seconds);
    state.goldCoversPrice = game.m_GoldAmount >= state.price;
    state.instantEnabled = state.goldCoversPrice && state.amount > 0 && state.resourcesSufficient;
    return state;
}

bool BarracksTraining::InstantRunsWithoutConfirmation(std::uint32_t price, std::uint32_t gold) {
    // Owning 1000 gold gives a limit of 900, so a price of 899 runs at once and 900 asks first.
    return price < 5000 && price < std::uint64_t{gold} * 90 / 100;
}

}  // namespace bluegray::military
