// The marches on their way to the player's city or to a wonder the player owns or defends, as the
// server describes them: BaseIncomingMarch (what every march on its way has, also a rally member's
// march) and IncomingMarch (the sender, alliance, commander, troops and researches the watchtower
// shows). The controller keeps them in its two incoming lists.
//
// Points of attention:
// - The countdown is a deadline, not a timer: TimeLeft() is worked out from the time left read and
//   the moment it was read, on the device's UTC clock. It counts down to 0; a time left read at 0
//   or below reads one less a second later and stays there. Nothing runs once a record is dropped.
// - Ids are read as whole numbers (a fraction, a sign or an exponent is logged and read as 0).
// - An update resets what the object must carry and keeps what it may leave out (see UpdateObject).
// Main thread only, like the lists that hold them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class MarchTimer;

struct BaseIncomingMarch {
  public:
    BaseIncomingMarch() = default;
    explicit BaseIncomingMarch(const JsonNode& node) { UpdateBase(node); }
    virtual ~BaseIncomingMarch() = default;
    BaseIncomingMarch(const BaseIncomingMarch&) = default;
    BaseIncomingMarch& operator=(const BaseIncomingMarch&) = default;

    // Re-reads the base fields and restarts the countdown from the object's time left.
    virtual void UpdateObject(const JsonNode& node) { UpdateBase(node); }

    // Seconds until arrival now; 0 without a time left.
    std::int32_t TimeLeft() const;
    // Starts the countdown again from `seconds` (now).
    void SetTimeLeft(std::int32_t seconds);

    std::uint64_t Id = 0;
    std::int32_t RealTime = 0;
    GridVector TargetCoordinates;
    March::Type MarchType = March::Type::None;
    bool IsWonderMarch = false;
    bool HasTimer = false;
    // A queue timer for reinforcement and rally-join marches that carry a time left.
    std::shared_ptr<bluegray::MarchTimer> MarchTimer;
    std::int32_t TargetOwnType = 0;

  protected:
    void UpdateBase(const JsonNode& node);

  private:
    std::int32_t timeLeftRead_ = 0;
    Clock::TimePoint readAt_ = kMinDateTime;
};

struct IncomingMarch : public BaseIncomingMarch {
  public:
    IncomingMarch() = default;
    explicit IncomingMarch(const JsonNode& node) { UpdateObject(node); }

    // The base update, then the sender's fields.
    void UpdateObject(const JsonNode& node) override;

    // Not a wonder march, or the wonder's owner or defender is the player.
    bool IsMarchOnPlayer() const;
    bool IsMarchOnPlayer(std::uint64_t playerId) const;
    // When the march set out, on the device's local clock, "MM/dd/yyyy HH:mm:ss".
    std::string GetStartTime() const;
    // The troops of the basic form ({"type": count}) and of the advanced form
    // ({"tier": {"type": count}}), row title to count text in reading order; a count of 0 shows as
    // empty text.
    std::vector<std::pair<std::string, std::string>> GetTroopsTypesBasic() const;
    std::vector<std::pair<std::string, std::string>> GetTroopsTypesAdvanced() const;

    bool HasAlliance() const { return !AllianceName.empty(); }
    bool HasPlayerCoordinates() const { return SquaredLength(PlayerCoordinates) >= 1e-10f; }
    bool HasTargetCoordinates() const { return SquaredLength(TargetCoordinates) >= 1e-10f; }
    bool HasType() const { return MarchType != March::Type::None; }
    bool HasAttackingTroops() const { return AttackingTroopsNumber != 0; }

    JsonNode MilitaryResearches;
    JsonNode IncomingTroops;
    std::int32_t HeroLevel = 0;
    bool HeroInBattle = false;
    bool CommanderInBattle = false;
    std::string PlayerName;
    std::string AllianceName;
    std::string AllianceAcronym;
    GridVector PlayerCoordinates;
    std::int32_t AttackingTroopsNumber = 0;
    std::int32_t PlayerMarchID = 0;
    std::uint32_t CommanderId = 0;
    std::uint32_t CommanderLevel = 0;
    std::int32_t CommanderPlayerSide = 0;
    std::uint64_t TargetOwner = 0;
    std::uint64_t TargetDefender = 0;
    std::int32_t PlayerAvatarId = 0;
    std::int32_t PlayerFrameId = 0;

  private:
    static float SquaredLength(GridVector v) { return v.x * v.x + v.y * v.y; }
};

}  // namespace bluegray
