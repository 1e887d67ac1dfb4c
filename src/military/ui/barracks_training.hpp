// What the barracks' training panel shows and allows for the chosen troop and amount: the slider's
// bounds and initial amount, the resources and time the amount costs, the gold price of training at
// once, and which buttons can act. The panel's widgets show these values; this holds no widgets.
//
// Points of attention:
// - Needed amounts are per-troop cost x amount in 64 bits, so a total above 2^32 never wraps into
//   an affordable number.
// - The initial amount is the capacity, or less where a resource runs short (at least 1 even then).
// - The instant price pays for the time only; the resources are still spent.
// - Instant training runs without asking below 5000 gold and below 90 % of the gold owned (the
//   product computed in 64 bits); otherwise it asks first.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace bluegray::military {

class Troop;

class BarracksTraining {
  public:
    static constexpr std::int32_t kResourceCount = 5;  // ids 1 stone, 2 wood, 3 iron, 4 food, 5 silver

    struct State {
        std::uint32_t amount = 0;
        bool minusEnabled = false;
        bool plusEnabled = false;
        std::int32_t seconds = 0;  // the training time of the amount, after the training-speed bonus
        std::array<std::uint64_t, kResourceCount + 1> needed{};  // by resource id; 0 unused
        std::array<std::uint64_t, kResourceCount + 1> owned{};
        bool resourcesSufficient = false;
        bool trainEnabled = false;
        bool upgradeShown = false;
        std::uint32_t price = 0;
        bool goldCoversPrice = false;
        bool instantEnabled = false;
    };

    // Setup: the troop's per-troop costs and the initial amount (none clears the panel).
    void Setup(std::shared_ptr<Troop> troop);
    const std::shared_ptr<Troop>& AttachedTroop() const { return troop_; }

    // Game::TrainCapacity x (1 + the train-capacity bonus / 100), truncated.
    static std::uint32_t MaxTrainCapacity();
    // The per-troop cost of a resource id (0 when the troop does not need it).
    std::uint32_t PerTroopCost(std::int32_t resourceId) const;

    float SliderMax() const { return sliderMax_; }
    float SliderValue() const { return sliderValue_; }
    void SetSliderValue(float value);
    void Minus();
    void Plus();
    // The state for the slider's current value, the resources and gold owned now.
    State Compute() const;

    // Whether instant training at `price` runs at once (true) or asks first (false).
    static bool InstantRunsWithoutConfirmation(std::uint32_t price, std::uint32_t gold);

  private:
    void SetMaxTrainAmount();

    std::shared_ptr<Troop> troop_;
    std::array<std::uint32_t, kResourceCount + 1> costs_{};
    float sliderMax_ = 0;
    float sliderValue_ = 0;
};

}  // namespace bluegray::military
