/*
 * Builds an AvA event from its JSON entry, answers which stage is running and what may be shown
 * for it, and applies later changes. ReadAvAState is the entry point and needs StartDate and
 * ClaimByDate set beforehand. It turns stage durations into end dates and fills both alliances,
 * the buildings with their margin tiles, the map data and the rankings. The stage end dates are
 * the shared state: CurrentStage compares them with the server clock, and UpdateBattleStartAt
 * moves two of them. UpdateAvAKingdom rebuilds the map data from the JSON kept while reading.
 */
#include "model/state/ava_event.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using Stage = AvAStages::Type;

constexpr std::string_view kAvADateFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

// Absent, non-string and unparsable dates all come back as nullopt, so a caller needs a single
// check.
std::optional<Clock::TimePoint> AvADate(const JsonNode* node) {
    if (node == nullptr || !node->is_string()) return std::nullopt;
    return Utils::ParseExactUtc(std::string_view(node->as_string()), kAvADateFormat);
}

std::uint32_t AvAUInt(const JsonNode& json, std::string_view key) {
    return tj::UInt(tj::Member(json, key), key);
}

// Packs x into the high 32 bits and y into the low 32. Both go through uint32 first: a negative y
// widened directly would fill the high half with ones and wipe out x. For example, (1, -1) becomes
// 0x00000001FFFFFFFF.
std::uint64_t PackedTile(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

std::string Wrapped(std::string_view acronym) {
    return fmt::format("<{}>", acronym);
}

}  // namespace

// A value outside the named stages gives an empty text.
std::string_view AvAStageName(AvAStages::Type stage) {
    switch (stage) {
        case Stage::Registration:
            return "Registration";
        case Stage::Matchmaking:
            return "Matchmaking";
        case Stage::Preparation:
            return "Preparation";
        case Stage::Battle:
            return "Battle";
        case Stage::ClaimBy:
            return "ClaimBy";
    }
    return {};
}

AvAStages::AvAStages(const JsonNode& stages, Clock::TimePoint startDate, Clock::TimePoint claimByDate)
    : _startDate(startDate) {
    // These calls must stay in stage order, because each adds its seconds to the running total
    // from which the next stage's end is computed.
    Registration = GetDurationForStage(stages, "registrationStage", "duration", Stage::Registration);
    Matchmaking = GetDurationForStage(stages, "matchmakingStage", "duration", Stage::Matchmaking);
    Preparation = GetDurationForStage(stages, "preparationStage", "duration", Stage::Preparation);
    Battle = GetDurationForStage(stages, "battleStage", "battleDuration", Stage::Battle);
    Claim = GetDurationForStage(stages, "claimByStage", "duration", Stage::ClaimBy);
    // The claim stage ends at the event's claim-by date, whatever its duration says.
    if (EndDates.contains(Stage::ClaimBy)) EndDates[Stage::ClaimBy] = claimByDate;
    const JsonNode* battle = tj::Member(stages, "battleStage");
    if (battle == nullptr || !battle->is_object()) return;
    BattleDuration = AvAUInt(*battle, "battleDuration");
    const JsonNode* slots = tj::Member(*battle, "dateSlots");
    if (slots == nullptr || !slots->is_array()) return;
    // The slot number advances only for a start that parses, so the keys stay consecutive from 0:
    // with the second of three slots skipped, the third is stored under 1.
    std::uint32_t next = 0;
    for (const JsonNode& slot : slots->as_array()) {
        if (const auto start = AvADate(tj::Member(slot, "startAt")))
            Slots[next++] = *start;
        else
            log::Warn("[ava] a time slot's start does not parse: skipped");
    }
}

// Adds the stage's seconds to _durationSoFar and records the end as the start date plus that sum.
// With a start at 00:00, a registration of 3600 s and a matchmaking of 1800 s end at 01:00 and
// 01:30. A stage without a duration returns 0 and gets no end date at all, which EndOf reports as
// nullopt; the stages after it follow on from the unchanged sum.
std::uint32_t AvAStages::GetDurationForStage(const JsonNode& stages, std::string_view stageName,
                                             std::string_view durationKey, Type stage) {
    const JsonNode* object = tj::Member(stages, stageName);
    const JsonNode* duration = object != nullptr ? tj::Member(*object, durationKey) : nullptr;
    if (duration == nullptr) return 0;
    const std::uint32_t seconds = tj::UInt(duration, durationKey);
    _durationSoFar += seconds;
    EndDates[stage] = _startDate + std::chrono::seconds(_durationSoFar);
    return seconds;
}

std::optional<Clock::TimePoint> AvAStages::EndOf(Type stage) const {
    const auto found = EndDates.find(stage);
    if (found == EndDates.end()) return std::nullopt;
    return found->second;
}

// The preparation now ends when the battle starts, and the battle ends its own duration later: a
// start at 12:00 with 3600 s gives 13:00. The ends of registration, matchmaking and claim stay as
// they were.
void AvAStages::UpdateEndDates(Clock::TimePoint newBattleStartAt) {
    EndDates[Stage::Preparation] = newBattleStartAt;
    EndDates[Stage::Battle] = newBattleStartAt + std::chrono::seconds(Battle);
}

AvAParticipant::AvAParticipant(const JsonNode& json) {
    AllianceId = AvAUInt(json, "allianceId");
    AllianceName = tj::Text(tj::Member(json, "name"));
    AllianceAcronym = Wrapped(tj::Text(tj::Member(json, "acronym")));
    RegisteredMembers = AvAUInt(json, "numberOfRegisteredMembers");
    BattlefieldMembers = AvAUInt(json, "numberOfPlayersInsideBattlefield");
    TeleportsAvailable = AvAUInt(json, "teleportsRemaining");
    Points = AvAUInt(json, "alliancePoints");
    PointsPerMinute = AvAUInt(json, "pointsPerMinute");
}

// With false, or while the game holds no user, the participant keeps its default values, and the
// acronym does not even get its angle brackets.
AvAParticipant::AvAParticipant(bool userSide) {
    if (!userSide) return;
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    AllianceId = static_cast<std::uint32_t>(user->AllianceId);
    AllianceName = user->AllianceName;
    AllianceAcronym = Wrapped(user->AllianceAcronym);
}

// Buildings, Rankings and UserSelectedSlots are appended to without being cleared, so a second
// call on the same event would double their entries. The stages have to be read before the
// battlefield data, since its start date shifts their ends, and the kingdom id before the map
// data, which is built with it.
void AvAGameEvent::ReadAvAState(const JsonNode& entry) {
    GameEventScope = EventScope::AvA;
    if (const JsonNode* stages = tj::Member(entry, "stages"); stages && stages->is_object()) {
        Stages = AvAStages(*stages, StartDate, ClaimByDate);
        BattleStartTime = Stages.EndOf(AvAStages::Type::Battle).value_or(kMinDateTime);
    }
    RequirementMaxMembers = AvAUInt(entry, "maxMembers");
    RequirementMinRank = AvAUInt(entry, "allianceMinRank");
    AllianceRegistered = tj::Bool(tj::Member(entry, "allianceRegistered"));
    if (const JsonNode* buildings = tj::Member(entry, "buildings"); buildings && buildings->is_object()) {
        for (const auto& [key, value] : buildings->as_object()) {
            std::string name(key);
            // The lookup is made with a capital first letter, so a key such as "tower" is looked
            // up as "Tower". The cast to unsigned char is needed because std::toupper is undefined
            // for negative char values.
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            const auto type = AvABuildingTypeFromName(name);
            // A building whose name has no known type is left out, together with its margin tiles.
            if (!type) continue;
            auto building = std::make_shared<AvABuilding>(*type, value);
            CalculateBuildingMarginTiles(*building);
            Buildings.push_back(std::move(building));
        }
    }
    AllianceQualified = tj::Bool(tj::Member(entry, "allianceQualified"));
    // The user's side takes its id, name and acronym from the player's own record; its counts and
    // points come from the entry's top level. The opponent stays empty unless the entry has an
    // "opponent" object, which is also what sets AllianceMatched.
    UserAlliance = AvAParticipant(true);
    OpponentAlliance = AvAParticipant(false);
    UserAlliance.RegisteredMembers = AvAUInt(entry, "numberOfRegisteredMembers");
    UserAlliance.BattlefieldMembers = AvAUInt(entry, "numberOfPlayersInsideBattlefield");
    UserAlliance.TeleportsAvailable = AvAUInt(entry, "teleportsRemaining");
    UserHasLeftBattlefield = tj::Bool(tj::Member(entry, "hasLeftBattlefield"));
    const JsonNode* opponent = tj::Member(entry, "opponent");
    AllianceMatched = opponent != nullptr && opponent->is_object();
    if (AllianceMatched) OpponentAlliance = AvAParticipant(*opponent);
    UserAlliance.Points = AvAUInt(entry, "alliancePoints");
    if (const JsonNode* battlefield = tj::Member(entry, "battlefieldData");
        battlefield && battlefield->is_object()) {
        if (const JsonNode* kingdom = tj::Member(*battlefield, "kingdomId"))
            KingdomId = tj::UInt(kingdom, "kingdomId");
        if (const JsonNode* start = tj::Member(*battlefield, "startAt"); start && start->is_string())
            UpdateBattleStartAt(std::string_view(start->as_string()));
    }
    if (const JsonNode* map = tj::Member(entry, "mapData"); map && map->is_object()) {
        // The JSON is kept so that UpdateAvAKingdom can build the map data again for another
        // kingdom.
        MapDataJson = *map;
        MapData = std::make_shared<AvAMapData>(*map, KingdomId);
    }
    ZonePosition = tj::Byte(tj::Member(entry, "side"), "side");
    if (const JsonNode* rankings = tj::Member(entry, "playerRankings"); rankings && rankings->is_array())
        for (const JsonNode& row : rankings->as_array())
            Rankings.push_back(std::make_shared<AllianceMember>(row));
    AllianceSelectedSlot = AvAUInt(entry, "allianceChosenSlot");
    if (const JsonNode* slots = tj::Member(entry, "availabilities"); slots && slots->is_array())
        for (const JsonNode& slot : slots->as_array())
            UserSelectedSlots.push_back(tj::UInt(&slot, "availability"));
}

// Registration is the fallback: it is returned before the start, after the claim end, and whenever
// the two ends that bound the present moment are not both known. With ends at 100 s and 150 s,
// second 100 is still Registration, while 101 to 150 are Matchmaking.
AvAStages::Type AvAGameEvent::CurrentStage() const {
    const Clock::TimePoint now = Clock::ServerNow();
    Stage current = Stage::Registration;
    // Each stage runs from the end of the one before (exclusive) to its own end (inclusive).
    const auto within = [&](Stage before, Stage stage) {
        const auto from = Stages.EndOf(before);
        const auto to = Stages.EndOf(stage);
        return from && to && *from < now && now <= *to;
    };
    // Later checks overwrite earlier ones, so the later stage wins if a moved battle start makes
    // stages overlap. With matchmaking from 100 to 150 and a battle moved to 140 to 200, second
    // 145 gives Battle.
    if (within(Stage::Registration, Stage::Matchmaking)) current = Stage::Matchmaking;
    if (within(Stage::Matchmaking, Stage::Preparation)) current = Stage::Preparation;
    if (within(Stage::Preparation, Stage::Battle)) current = Stage::Battle;
    if (within(Stage::Battle, Stage::ClaimBy)) current = Stage::ClaimBy;
    return current;
}

// Registration, like a value outside the enum's names, has no condition and shows its timer.
bool AvAGameEvent::CanSeeTimer(AvAStages::Type stage) const {
    switch (stage) {
        case Stage::Preparation:
        case Stage::Battle:
            return AllianceMatched;
        case Stage::ClaimBy:
            return AllianceRegistered && AllianceMatched && AvAFinishedForUser();
        case Stage::Matchmaking:
            return AllianceRegistered;
        case Stage::Registration:
            break;
    }
    return true;
}

bool AvAGameEvent::CanSeeActiveBattleStats(AvAStages::Type stage) const {
    return stage != Stage::Registration && stage != Stage::Matchmaking && AllianceMatched;
}

bool AvAGameEvent::AvAFinishedForUser() const {
    const auto claimEnd = Stages.EndOf(Stage::ClaimBy);
    return claimEnd && Clock::ServerNow() <= *claimEnd;
}

// Both bounds are exclusive: the exact start second is not yet preview, and the moment
// kPreviewSeconds later is no longer.
bool AvAGameEvent::IsInPreview() const {
    const Clock::TimePoint now = Clock::ServerNow();
    return now > BattleStartTime && now < BattleStartTime + std::chrono::seconds(kPreviewSeconds);
}

// BattleStartTime and the stage ends change together or not at all; a date that does not parse
// leaves both untouched.
void AvAGameEvent::UpdateBattleStartAt(std::string_view date) {
    const auto start = Utils::ParseExactUtc(date, kAvADateFormat);
    if (!start) {
        log::Warn("[ava] the battle start \"{}\" does not parse: kept", date);
        return;
    }
    BattleStartTime = *start;
    Stages.UpdateEndDates(*start);
}

// The map data is replaced by a new object, not changed in place, so a holder of the earlier
// shared pointer keeps the data of the former kingdom. Without kept JSON only the id changes.
void AvAGameEvent::UpdateAvAKingdom(std::uint32_t kingdomId) {
    KingdomId = kingdomId;
    if (MapDataJson) MapData = std::make_shared<AvAMapData>(*MapDataJson, KingdomId);
}

// Collects the tiles within r = size - 1 steps of each building position, counted as |dx| + |dy|,
// whose x + y is even. Size 3 at (10, 10) gives r = 2 and nine tiles: the centre, the four
// diagonal neighbours, and the four tiles two steps away along an axis.
void AvAGameEvent::CalculateBuildingMarginTiles(const AvABuilding& building) {
    // A size the server left at 0 still covers the building's own tile.
    const std::int32_t s = std::max<std::int32_t>(1, static_cast<std::int32_t>(building.Size));
    const std::int32_t r = s - 1;
    for (const Coordinates& at : building.Coordinates) {
        for (std::int32_t x = at.X - s; x <= at.X + s; ++x) {
            const std::int32_t dx = x - at.X;
            const std::int32_t left = r * r - dx * dx;
            // The circle of radius r only limits the y loop; it contains the whole diamond tested
            // below and so drops none of its tiles. Past the radius, left is negative and d
            // becomes 0, which avoids the root of a negative number; the one tile then visited
            // fails the distance test.
            const auto d = left < 0 ? 0 : static_cast<std::int32_t>(std::sqrt(static_cast<double>(left)));
            for (std::int32_t y = at.Y + d; y >= at.Y - d; --y) {
                // Compared with 0 and not with 1, because the remainder of a negative odd sum is
                // -1.
                if ((x + y) % 2 != 0) continue;
                if (std::abs(dx) + std::abs(y - at.Y) > r) continue;
                // The set keeps a tile shared by several buildings from entering the list twice,
                // and it answers IsBuildingMarginTile without a scan of the list.
                if (marginTileSet_.insert(PackedTile(x, y)).second)
                    BuildingsMarginTiles.push_back(GridVector{static_cast<float>(x), static_cast<float>(y)});
            }
        }
    }
}

bool AvAGameEvent::IsBuildingMarginTile(std::int32_t x, std::int32_t y) const {
    return marginTileSet_.contains(PackedTile(x, y));
}

void AvAGameEvent::AddAllianceMember(std::shared_ptr<AllianceMember> member) {
    if (member) Rankings.push_back(std::move(member));
}

// Only the points of the entry with the same user id change; its place in Rankings stays, and a
// member not found there is ignored.
void AvAGameEvent::UpdateAllianceMember(const AllianceMember& member) {
    for (const auto& ranked : Rankings) {
        if (ranked && ranked->UserId == member.UserId) {
            ranked->UpdatePoints(member.Points);
            return;
        }
    }
}

}  // namespace bluegray
