// One running boost of the player (a timed boost item, the peace shield, war frenzy, the castle
// skin, the kingdom pass, a monument bonus, an alliance expertise, an event-wide buff), as the
// game model keeps it in Game::ActiveBoosts. A boost is named everywhere by its booster name.
//
// Points of attention:
// - A permanent booster has no end: TimeLeft is -1 and it never expires. -1 is a marker, not a
//   count of seconds: never hand it to a countdown as an unsigned number (TimeLeftString shows it).
// - Times are on the server-corrected clock; TimeLeft stops at 0 and at 9,999,999 seconds.
// - A booster stays listed after its time ran out until it is replaced or removed: readers check
//   Expired or TimeLeft.
// - The list's replacement rules are the items subsystem's (items/bonuses/active_boosts.hpp).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class Booster {
  public:
    // The booster names with fixed roles; a booster is of one of these when its name is the
    // member's name.
    enum class CustomBoosters : std::int32_t {
        warFrenzyBooster = 0,
        peaceShield = 1,
        kingdomPassBooster = 2,
        antiscoutBooster = 3,
        troopAttackBooster = 4,
        troopAttackDebuffBooster = 5,
        troopDefenseBooster = 6,
        troopDefenseDebuffBooster = 7,
        troopHealthBooster = 8,
        troopHealthDebuffBooster = 9,
        allianceDonationsCapacity = 10,
    };
    static std::string_view Name(CustomBoosters booster);

    // The longest time left a booster reports.
    static constexpr std::int32_t MaxTimeLeft = 9'999'999;
    // The time left of a permanent booster.
    static constexpr std::int32_t PermanentTimeLeft = -1;

    Booster() = default;
    // The server's {"finishAt", "bonus"} under a booster name.
    Booster(const JsonNode& node, std::string boosterName);
    // Runs `seconds` from now.
    Booster(std::uint32_t seconds, std::uint32_t bonusValue, std::string boosterName, bool isGlobalBuff);
    Booster(std::string boosterName, std::uint32_t bonusValue, Clock::TimePoint expireAt);
    // A permanent booster.
    Booster(std::uint32_t bonusValue, std::string boosterName);
    virtual ~Booster() = default;

    // "finishAt" (exactly "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", UTC; other text leaves the end not set)
    // and "bonus"; a missing key leaves its field as it is.
    void UpdateBooster(const JsonNode& node);
    // Lengthens a running booster by `seconds`, or starts one that has not begun or has less than a
    // second left from now; it is no longer permanent.
    void SetupBooster(std::uint32_t seconds, std::uint32_t bonusValue);
    void SetupBoosterPermanent(std::uint32_t bonusValue);
    void SetMonumentBooster() { IsMonumentBooster = true; }

    // Whole seconds to the end, 0 .. MaxTimeLeft; PermanentTimeLeft for a permanent booster.
    std::int32_t TimeLeft() const;
    bool Expired() const { return !IsPermanent && TimeLeft() < 1; }
    // "CastleSkinPermanent" for a permanent booster, else the time left as a countdown text.
    std::string TimeLeftString() const;

    bool Is(CustomBoosters booster) const { return BoosterName == Name(booster); }
    bool IsWarFrenzy() const { return Is(CustomBoosters::warFrenzyBooster); }
    bool IsPeaceShield() const { return Is(CustomBoosters::peaceShield); }
    bool IsKingdomPassBooster() const { return Is(CustomBoosters::kingdomPassBooster); }
    bool IsAntiscoutBooster() const { return Is(CustomBoosters::antiscoutBooster); }
    bool IsTroopAttackBooster() const { return Is(CustomBoosters::troopAttackBooster); }
    bool IsTroopAttackDebuffBooster() const { return Is(CustomBoosters::troopAttackDebuffBooster); }
    bool IsTroopDefenseBooster() const { return Is(CustomBoosters::troopDefenseBooster); }
    bool IsTroopDefenseDebuffBooster() const { return Is(CustomBoosters::troopDefenseDebuffBooster); }
    bool IsTroopHealthBooster() const { return Is(CustomBoosters::troopHealthBooster); }
    bool IsTroopHealthDebuffBooster() const { return Is(CustomBoosters::troopHealthDebuffBooster); }

    // The minimum date means "not set".
    Clock::TimePoint m_EndTime = kMinDateTime;
    std::uint32_t BonusValue = 0;
    std::string BoosterName;
    bool IsPermanent = false;
    bool IsGlobalBuff = false;
    // Set by the boosters window on a running monument booster it shows.
    bool IsMonumentBooster = false;
};

// Stands for an alliance expertise row of the boosters window: only the research id is set.
class ExpertiseBooster : public Booster {
  public:
    explicit ExpertiseBooster(std::int32_t expertiseId) : ExpertiseId(expertiseId) {}
    std::int32_t ExpertiseId = 0;
};

}  // namespace bluegray
