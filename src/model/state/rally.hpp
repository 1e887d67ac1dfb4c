// The rally records of the game model: a rally (a joint attack opened by its owner against a
// target, which other players join), its owner, target, defender and members, built from the
// server's rally object and merged with a later, partial one.
//
// Points of attention:
// - Player ids are unsigned 64-bit throughout, also where they classify a push or find a member.
// - A merge never edits the old record: it builds a new one that may share the old owner, target
//   and member table (the member table is shared whenever the merge keeps it).
// - A member's march (model/state/incoming_march.hpp) counts down to a deadline on the device
//   clock, read on demand: nothing changes the record from another thread.
// - A target "type" that is neither a target type name nor a number makes the build throw
//   RallyDataError; the rally operations drop that one record.
// Main thread only, like the model that holds them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/troops_data.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// A rally object the client cannot read (a target type it does not know).
class RallyDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct BaseIncomingMarch;  // model/state/incoming_march.hpp

enum class ReportTargetType : std::int32_t { Gathering = 0, Wonder = 1, Player = 2, Fort = 3 };

struct RallySideLeader {
    RallySideLeader() = default;
    explicit RallySideLeader(const JsonNode& data) { SetData(data); }
    RallySideLeader(const RallySideLeader& existing, const JsonNode& update) : RallySideLeader(existing) {
        SetData(update);
    }
    virtual ~RallySideLeader() = default;
    RallySideLeader(const RallySideLeader&) = default;
    RallySideLeader& operator=(const RallySideLeader&) = default;
    // Each key sets its field only when present.
    void SetData(const JsonNode& data);

    std::uint64_t ID = 0;
    std::string Name;
    std::string AllianceName;
    std::string AllianceAcronym;
    std::uint32_t AllianceId = 0;
    GridVector Coordinates;
    std::uint32_t AllianceRank = 0;
    std::uint32_t AvatarId = 0;
    std::uint32_t FrameId = 0;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
};

struct RallyOwner : RallySideLeader {
    using RallySideLeader::RallySideLeader;
};

struct RallyDefender {
    RallyDefender() = default;
    explicit RallyDefender(const JsonNode& data) { SetData(data); }
    void SetData(const JsonNode& data);
    std::uint64_t Id = 0;
    std::string Name;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    std::uint32_t AvatarId = 0;
    std::uint32_t CommanderId = 0;
    std::uint32_t CommanderLevel = 0;
};

struct RallyTarget : RallySideLeader {
    explicit RallyTarget(const JsonNode& data);
    // Copies the existing target, the defender record itself included, then applies the update.
    RallyTarget(const RallyTarget& existing, const JsonNode& update);
    RallyTarget(const RallyTarget&) = default;
    // No node: no defender; otherwise a new defender keeping the current one's id, name, side and
    // avatar, then the node's keys (its commander from the node only).
    void UpdateDefender(const JsonNode* node);

    ReportTargetType Type = ReportTargetType::Gathering;
    std::int32_t TargetLevel = 0;
    GridVector DisplayCoordinates;
    std::uint32_t KingdomId = 0;
    std::uint32_t RealKingdomId = 0;
    std::int32_t TargetSpecificType = 1;
    std::shared_ptr<RallyDefender> Defender;

  private:
    void SetTargetData(const JsonNode& data);
};

struct RallyMember {
    RallyMember() = default;
    explicit RallyMember(const JsonNode& data);
    std::uint64_t ID = 0;
    std::string Name;
    std::shared_ptr<BaseIncomingMarch> March;  // none once arrived
    JsonNode Troops;
    GridVector Coordinates;
    std::shared_ptr<bluegray::TroopsData> TroopsData = std::make_shared<bluegray::TroopsData>();
    std::uint32_t CommanderID = 0;
};

// The members by player id.
using RallyMembers = std::map<std::uint64_t, RallyMember>;

// Who the rally is read for: the player's id and alliance (User::Id, User::AllianceId).
struct RallyViewer {
    std::uint64_t PlayerId = 0;
    std::int64_t AllianceId = 0;
    // The player of the game model (no user: nobody).
    static RallyViewer OfGame();
};

// The member events a merge fires while it builds the new record (GameManager's member events).
struct RallyMemberEvents {
    std::function<void(std::uint64_t, const RallyMember&)> OnUpdateRallyMember;
    std::function<void(std::uint64_t, const RallyMember&)> OnNewRallyMember;
};

struct Rally {
    enum class RallyType : std::int32_t { None = 0, Offensive = 1, Defensive = 2 };

    Rally() = default;
    Rally(const JsonNode& data, const RallyViewer& viewer);
    Rally(const Rally& existingRally, const JsonNode& updatedData, bool ignoreMembers,
          const RallyViewer& viewer, const RallyMemberEvents& events = {});

    // Sets RallyMarchEndTime from "march"."finishAtDate" when both are there and the date parses.
    void TryReadRallyMarchDetails(const JsonNode& node);
    bool IsMarching() const { return WaitingForMembersValue == 255; }
    // The target stands at the war zone's centre (256, 512) of any kingdom.
    bool IsWonderRally() const;
    // The target stands on one of `miniWonders` (the display positions of the map's wonder tiles
    // that are not main wonders).
    bool IsMiniWonderRally(const std::vector<GridVector>& miniWonders) const;
    // The target is in a battlefield kingdom (real id above 511).
    bool IsAvAWonder() const;
    // Offensive: the server's count; defensive: the members' troops together.
    std::uint32_t GetTroopsRallied() const;

    std::shared_ptr<RallyMembers> Members = std::make_shared<RallyMembers>();
    std::uint64_t ID = 0;
    std::uint32_t CommanderId = 0;
    std::uint32_t CommanderLevel = 0;
    std::uint32_t TroopsRallied = 0;
    std::uint32_t TroopCapacity = 0;
    Clock::TimePoint StartTime = kMinDateTime;  // server clock
    Clock::TimePoint InitTime = kMinDateTime;
    std::shared_ptr<RallyOwner> Owner;
    std::shared_ptr<RallyTarget> Target;
    std::uint32_t Minutes = 0;
    bool WaitingForMembers = false;
    std::uint32_t WaitingForMembersValue = 0;
    bool IsOffensive = false;
    bool CountsAsMarch = false;
    std::int32_t RecommendedTroops = 0;
    Clock::TimePoint RallyMarchEndTime = kMinDateTime;

  private:
    void ReadWaitingFor(const JsonNode& value);
    void ReadOwner(const JsonNode& owner, const RallySideLeader* existing, const RallyViewer& viewer);
};

// What classifies a rally push: the owner's id, and whether the owner is of the player's alliance
// (an alliance id above 0 that equals the player's).
struct RallyBase {
    RallyBase(const JsonNode& data, const RallyViewer& viewer);
    std::uint64_t Id = 0;
    bool IsOffensive = false;
};

// The owner's alliance makes a rally offensive: only a real alliance (an id above 0) of the player's.
bool IsOffensiveAlliance(std::int64_t ownerAllianceId, const RallyViewer& viewer);
// The rally's server date form, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", as UTC; none when it does not parse.
std::optional<Clock::TimePoint> ParseRallyDate(const JsonNode& node);

}  // namespace bluegray
