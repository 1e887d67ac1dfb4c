// The player's troop numbers from the model's troop objects (the troop-count format: tier as
// decimal text to type as decimal text to the count): at home, injured, battlefield-injured,
// imprisoned, and in total with the injured and the troops out in marches and gatherings (the
// marches subsystem names those objects). Counts are 32-bit; the total over every tier and type is
// summed in 64 bits so that large armies do not wrap.
// Main thread only.
#pragma once

#include <cstdint>

#include "model/state/game.hpp"
#include "platform/json/json.hpp"

namespace bluegray::military {

class TroopCounts {
  public:
    explicit TroopCounts(const Game& game) : game_(game) {}
    static TroopCounts Of() { return TroopCounts(Game::Instance()); }

    // One count of a troop object; 0 for an absent object, tier or type.
    static std::int32_t GetTroopsFromJson(const JsonNode* json, std::uint32_t tier, std::uint32_t type);

    std::int32_t CalculateTotalTroops(std::uint32_t tier, std::uint32_t type, bool inBarracks) const;
    std::int64_t CalculateTotalTroops(bool inBarracks) const;
    std::int32_t CalculateInjuredTroops(std::uint32_t tier, std::uint32_t type) const;
    std::int32_t CalculateAvAInjuredTroops(std::uint32_t tier, std::uint32_t type) const;
    std::int32_t CalculateImprisonedTroops(std::uint32_t tier, std::uint32_t type) const;

  private:
    const Game& game_;
};

}  // namespace bluegray::military
