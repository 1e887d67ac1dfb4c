// The alliance-versus-alliance event's record, which the map, the HUD and the player record read
// beside the events: the stage schedule (AvAStages), the two alliances (AvAParticipant) and the
// registration, matchmaking, battle and time-slot state of the one such event (Game::AvAEvent).
// The ava domain builds it from the event's entry and changes it by its operations and pushes; the
// prize parts belong to the kind that domain builds.
//
// Points of attention:
// - The stage is never stored: CurrentStage compares server time with the stage end dates on every
//   read. A stage without an end date (its object or duration missing) never becomes current.
// - After the claim-by end CurrentStage reads Registration again; AvAFinishedForUser is true while
//   the event still runs for the player (server time at or before the claim-by end), the reverse
//   of what its name says, as every caller expects.
// - A slot date or a battle start that does not parse is ignored (the slot takes no index).
// - The buildings' margin tiles are kept once each, also where buildings overlap, with a set of
//   packed (x, y) for the map's per-tile test; a building of size 0 counts as size 1.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/state/ava_map_data.hpp"
#include "model/state/game_event.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct AllianceMember;

class AvAStages {
  public:
    enum class Type : std::int32_t {
        Registration = 0,
        Matchmaking = 1,
        Preparation = 2,
        Battle = 3,
        ClaimBy = 4
    };

    AvAStages() = default;
    // From the event's "stages" object, its start and its claim-by date.
    AvAStages(const JsonNode& stages, Clock::TimePoint startDate, Clock::TimePoint claimByDate);

    std::uint32_t Registration = 0;
    std::uint32_t Matchmaking = 0;
    std::uint32_t Preparation = 0;
    std::uint32_t Battle = 0;
    std::uint32_t Claim = 0;
    std::uint32_t BattleDuration = 0;
    std::map<Type, Clock::TimePoint> EndDates;
    std::map<std::uint32_t, Clock::TimePoint> Slots;

    // The end of a stage; none when the schedule has no such stage.
    std::optional<Clock::TimePoint> EndOf(Type stage) const;
    // A battle start moves the preparation's end to it and the battle's end one battle stage later.
    void UpdateEndDates(Clock::TimePoint newBattleStartAt);

  private:
    std::uint32_t GetDurationForStage(const JsonNode& stages, std::string_view stageName,
                                      std::string_view durationKey, Type stage);
    Clock::TimePoint _startDate = kMinDateTime;
    std::uint32_t _durationSoFar = 0;
};

// The name of a stage as term keys and pictures spell it ("ClaimBy").
std::string_view AvAStageName(AvAStages::Type stage);

struct AvAParticipant {
    AvAParticipant() = default;
    explicit AvAParticipant(const JsonNode& json);
    // The player's alliance (from the player record) or a blank opponent.
    explicit AvAParticipant(bool userSide);

    std::uint32_t AllianceId = 0;
    std::string AllianceName;
    std::string AllianceAcronym;  // wrapped as "<" + acronym + ">"
    std::uint32_t Points = 0;
    std::uint32_t PointsPerMinute = 0;
    std::uint32_t RegisteredMembers = 0;
    std::uint32_t BattlefieldMembers = 0;
    std::uint32_t TeleportsAvailable = 0;

    void UpdatePoints(std::uint32_t value) { Points = value; }
    void UpdatePointsPerMinute(std::uint32_t value) { PointsPerMinute = value; }
    void UpdateRegisteredMembers(std::uint32_t value) { RegisteredMembers = value; }
    void UpdateBattlefieldMembers(std::uint32_t value) { BattlefieldMembers = value; }
    void UpdateTeleports(std::uint32_t value) { TeleportsAvailable = value; }
};

struct AvAGameEvent : GameEvent {
    // The preview after a battle starts, while the battlefield teleport stays closed.
    static constexpr std::int64_t kPreviewSeconds = 180;

    AvAStages Stages;
    std::uint32_t RequirementMaxMembers = 0;
    std::uint32_t RequirementMinRank = 0;
    bool AllianceRegistered = false;
    bool AllianceQualified = false;
    bool AllianceMatched = false;
    std::optional<JsonNode> MapDataJson;
    std::shared_ptr<AvAMapData> MapData;                  // none without "mapData"
    std::vector<std::shared_ptr<AvABuilding>> Buildings;  // the battlefield's buildings by kind
    // The in-kingdom tiles the buildings cover, in the order computed, each once.
    std::vector<GridVector> BuildingsMarginTiles;
    Clock::TimePoint BattleStartTime = kMinDateTime;
    AvAParticipant UserAlliance;
    AvAParticipant OpponentAlliance;
    bool UserHasLeftBattlefield = false;
    std::uint32_t KingdomId = 0;  // the battlefield kingdom's real id, 0 until known
    std::uint8_t ZonePosition = 0;
    std::vector<std::shared_ptr<AllianceMember>> Rankings;
    std::uint32_t AllianceSelectedSlot = 0;
    std::vector<std::uint32_t> UserSelectedSlots;

  private:
    std::unordered_set<std::uint64_t> marginTileSet_;

  public:
    // Reads the record's own keys of the event's entry (the base event is read by the events);
    // every key is optional.
    void ReadAvAState(const JsonNode& entry);

    AvAStages::Type CurrentStage() const;
    bool CanSeeTimer() const { return CanSeeTimer(CurrentStage()); }
    bool CanSeeTimer(AvAStages::Type stage) const;
    bool CanSeeActiveBattleStats() const { return CanSeeActiveBattleStats(CurrentStage()); }
    bool CanSeeActiveBattleStats(AvAStages::Type stage) const;
    bool AvAFinishedForUser() const;
    bool IsInPreview() const;

    void UpdateRegistrationStatus(bool registered) { AllianceRegistered = registered; }
    void SetAllianceQualified(bool qualified) { AllianceQualified = qualified; }
    void SetAllianceMatched(bool matched) { AllianceMatched = matched; }
    void UpdateZonePosition(std::uint8_t zone) { ZonePosition = zone; }
    // The opponent as the server describes it now.
    void UpdateOpponent(const JsonNode& json) { OpponentAlliance = AvAParticipant(json); }
    // The player left the battlefield (the map's hospital button is the ava domain's to hide).
    void LeaveBattlefield() { UserHasLeftBattlefield = true; }
    void SelectSlot(std::uint32_t slot) { AllianceSelectedSlot = slot; }
    // A date text as the server writes it; one that does not parse changes nothing.
    void UpdateBattleStartAt(std::string_view date);
    void UpdateBattleStartAt(Clock::TimePoint date) { BattleStartTime = date; }
    // The kingdom's new battlefield id; the map data is rebuilt for it.
    void UpdateAvAKingdom(std::uint32_t kingdomId);
    // Adds the building's tiles of even parity within Size - 1 of each of its positions.
    void CalculateBuildingMarginTiles(const AvABuilding& building);
    // The in-kingdom tile lies under a battlefield building.
    bool IsBuildingMarginTile(std::int32_t x, std::int32_t y) const;
    void AddAllianceMember(std::shared_ptr<AllianceMember> member);
    // The first ranked member of the same user takes the points; nobody is added this way.
    void UpdateAllianceMember(const AllianceMember& member);
};

}  // namespace bluegray
