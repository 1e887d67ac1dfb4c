// The bonuses: every source of percentage bonuses summed into the numbers the game shows and
// applies (shorter build, research, training and healing times, larger marches and loads, faster
// marches, longer supply times). 25 means +25 %. The server's part comes in a bonus object (keys
// are bonus types as decimal text) by the push "onRefreshBonuses"; the other sources (alliance
// research, the mayor and the defending commander, the lord's skills, equipment sets, event-wide
// buffs) are read at the moment of each computation.
//
// Points of attention:
// - A Bonuses is immutable once built. A push is parsed into a new one aside and published in one
//   step, so readers see the previous table or the new one, never a part of either; a reader that
//   holds Current() keeps its table whole.
// - A bonus object with a key that is not a decimal number is refused whole (BonusObjectError), so
//   the push changes nothing. A value the tolerant conversion cannot read counts as 0.
// - The server part S(t) is the value under the exact key of t ("9"); the value table V(t), filled
//   from every key read as a number, has no slot for 44, 45 and 46.
// - Arithmetic is in 32-bit floats unless an operation says double; "truncated" is toward zero,
//   "rounded" is to the nearest with ties to even. A total at or below -100 % would divide by zero
//   or turn a duration or an amount negative: it is taken as -99.99 % (logged once per operation),
//   and results beyond their type's range stop at its limit.
// Current() and Publish() may be called from any thread; the sums read the game model and the
// ports, so they run on the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/items/bonus_types.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// A bonus object that is refused whole.
class BonusObjectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Bonuses : public BonusTypes {
  public:
    // A total is never taken below this.
    static constexpr float LowestBonus = -99.99f;

    // No bonus object: every server part reads 0.
    Bonuses();
    // BonusObjectError for a value that is not an object or holds a key that is not a decimal number.
    explicit Bonuses(const JsonNode& bonusObject);

    // The table in use (the game's bonuses); a table without an object until the first push.
    static std::shared_ptr<const Bonuses> Current();
    static void Publish(std::shared_ptr<const Bonuses> bonuses);
    // The push "onRefreshBonuses": the body as the new table; a refused body is logged and changes
    // nothing (false).
    static bool Refresh(const JsonNode& body);

    // The object the table was built from; none for the empty table.
    const std::optional<JsonNode>& bonusJson() const { return bonusJson_; }
    // S(t): the server value under t's key, rounded to an integer.
    std::int32_t ServerValue(std::int32_t type) const;
    // V(t): the value table's slot of t (0 for a type without one).
    std::int32_t BonusValue(std::int32_t type) const;

    // ---- Totals
    float GetBonusValue(Type type, bool includeHero) const;
    // V(t), plus the commander's skill equivalent and own bonus when a commander is given.
    float GetBonusValue(Type type, const Commander* commander) const;
    // The commander's equipment-set bonus of a type: the highest tier reached of each set worn
    // with 2 or more pieces; tiers and sets replace one another's values, they do not add up.
    static float GetSetBonusValue(Type type, const Commander& commander);
    float GetBonusOnCommanderFromSkills(const Commander& commander, Type type) const;
    float GetHealTroopsBonus() const;
    float GetBonusTrainingSpeed() const;
    float GetBonusResearchSpeed() const;
    float GetBonusConstructionSpeed() const;
    float GetBonusTroopLoad(bool includeHero) const;
    float GetBonusTroopLoad(const Commander* commander) const;
    float GetBonusMarchSize(bool includeHero) const;
    float GetBonusMarchSize(const Commander* commander) const;
    float GetBonusGatheringSpeed(bool includeHero) const;
    float GetBonusTradeMarchSpeed(bool includeHero) const;
    // S(43) / 100: 0.25 for 25.
    float GetSuppliesActiveTimeBonus() const;
    float GetAllianceDonationsCapacityBonus() const;
    std::int32_t GetStaminaRecoverySpeedBonus() const;
    // "Bonus: +5% <bonus name>" for a configured landmark type; empty (logged) for another.
    std::string GetLandmarkTileBonus(std::uint32_t landmarkId) const;

    // ---- Applied: amounts and speeds x (B + 100) / 100, durations / ((B + 100) / 100)
    std::int32_t GetHealingRealTime(std::int32_t time) const;
    std::int32_t GetTrainingRealTime(std::int32_t time) const;
    std::int32_t GetResearchRealTime(std::int32_t time) const;
    std::int32_t GetNewResearchRealTime(std::int32_t time) const;
    std::int32_t GetConstructionRealTime(std::int32_t time) const;
    std::int32_t GetNewConstructionRealTime(std::int32_t time) const;
    std::uint32_t GetRealMarchSize(std::uint32_t size, bool includeHero) const;
    std::uint32_t GetRealMarchSize(std::uint32_t size, const Commander* commander) const;
    std::int32_t GetRealTroopLoad(std::int32_t load, bool includeHero) const;
    std::uint32_t GetRealTroopLoad(std::uint32_t load, bool includeHero) const;
    float GetRealTroopLoad(std::int32_t load, const Commander* commander) const;
    // The troops that carry a total load: the quotient truncated.
    std::int32_t GetRealTroopFromLoad(std::int32_t totalLoad, float originalTroopLoad,
                                      bool includeHero) const;
    // The fewest troops whose load reaches the total (the per-troop load truncated first).
    std::int32_t GetRealTroopFromLoad(std::int32_t totalLoad, float originalTroopLoad,
                                      const Commander* cmd) const;
    // A multiplication, not a division.
    std::int32_t GetGatheringRealTime(float time, bool includeHero) const;
    float GetMarchRealSpeed(float speed, bool includeHero, March::Type marchType) const;
    float GetCommanderMarchRealSpeed(float speed, const Commander* commander, March::Type marchType,
                                     bool wonderMarch) const;

  private:
    float ServerFloat(std::int32_t type) const;

    std::optional<JsonNode> bonusJson_;
    std::array<std::int32_t, MaxType + 1> server_{};
    std::array<float, MaxType + 1> serverFloat_{};
    std::array<std::int32_t, MaxType + 1> values_{};
};

}  // namespace bluegray
