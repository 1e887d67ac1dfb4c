/*
 * Turns the JSON of the player's marches and gatherings into records that can be asked for their
 * state at a later time. Each constructor stores the values it was given together with the local
 * UTC time of reading. The time-based methods then work out the present value from that pair, so
 * nothing has to tick or update the records between messages.
 */
#include "model/state/march_records.hpp"

#include <chrono>
#include <string_view>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

namespace {

using tolerant_json::Member;
using tolerant_json::ReadIf;

// This and the next three functions give ReadIf converters of one form, taking the node and a name
// for it.
std::int32_t Int(const JsonNode* node, std::string_view what) {
    return tolerant_json::Int(node, what);
}
std::uint32_t UInt(const JsonNode* node, std::string_view what) {
    return tolerant_json::UInt(node, what);
}
std::uint64_t Id(const JsonNode* node, std::string_view what) {
    return tolerant_json::Id64(node, what);
}
float Float(const JsonNode* node, std::string_view what) {
    return tolerant_json::Float(node, what);
}

// A coordinate stored as a float, -1 when the key is missing.
float Coordinate(const JsonNode& json, std::string_view key) {
    // The value is read as a whole number and then widened, since grid positions are stored as
    // floats.
    const JsonNode* node = Member(json, key);
    return node != nullptr ? static_cast<float>(tolerant_json::Int(node, key)) : -1.0F;
}

// Keeps fractions of a second, and is negative when `to` is earlier than `from`.
double SecondsBetween(Clock::TimePoint from, Clock::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

PlayerMarchCacheResource::PlayerMarchCacheResource(const JsonNode& json) {
    m_UpdatedAt = Clock::UtcNow();
    ReadIf(json, "id", m_MarchId, Id);
    ReadIf(json, "type", m_Type, Int);
    // The node is copied into the record, so the troops remain available after the source message
    // is gone.
    if (const JsonNode* troops = Member(json, "troops")) m_Troops = *troops;
    ReadIf(json, "real_time", m_RealTime, Float);
    ReadIf(json, "time_left", m_TimeLeft, Float);
    ReadIf(json, "commanderId", CommanderId, UInt);
    HasHero = Member(json, "hero") != nullptr;
    m_CoordFinish = {Coordinate(json, "xFinish"), Coordinate(json, "yFinish")};
    m_CoordInitMarch = {Coordinate(json, "xStart"), Coordinate(json, "yStart")};
    // The time left was read just now: it counts from the end of reading.
    m_UpdatedAt = Clock::UtcNow();
}

// With 30 seconds left at reading, a call 45 seconds later returns -15; callers that need zero as
// the floor must clamp it themselves.
double PlayerMarchCacheResource::TimeLeftAt(Clock::TimePoint now) const {
    return m_TimeLeft - SecondsBetween(m_UpdatedAt, now);
}

PlayerGatheringCacheResource::PlayerGatheringCacheResource(const JsonNode& json, bool isAllianceGathering)
    : IsAllianceGathering(isAllianceGathering) {
    ReadIf(json, "speed", Speed, Float);
    ReadIf(json, "k", KingdomId, Int);
    // Where two keys fill one field, the later one wins.
    ReadIf(json, "id", GatheringId, Id);
    ReadIf(json, "gatheringId", GatheringId, Id);
    m_GridPosition = {Coordinate(json, "x"), Coordinate(json, "y")};
    ReadIf(json, "resource_type", MapResourceId, Int);
    ReadIf(json, "resourceType", MapResourceId, Int);
    // The kind is derived from the resource number, so this has to follow both reads that can set
    // it.
    MapResourceType = MapGatherKind(MapResourceId);
    ReadIf(json, "resourceLevel", Level, Int);
    ReadIf(json, "current_amount", CurrentAmount, Int);
    ReadIf(json, "currentAmount", CurrentAmount, Int);
    ReadIf(json, "total_amount", TotalAmount, Int);
    ReadIf(json, "totalAmount", TotalAmount, Int);
    ReadIf(json, "userAllianceId", UserAllianceId, Int);
    ReadIf(json, "commanderId", CommanderId, UInt);
    if (const JsonNode* troops = Member(json, "troops")) Troops = *troops;
    // A missing or non-array "items" leaves the optional unset, which stays distinct from an empty
    // array.
    if (const JsonNode* items = Member(json, "items"); items != nullptr && items->is_array()) {
        m_Items = items->as_array();
    }
    HasHero = Member(json, "hero") != nullptr;
    // Growth is counted from this moment, so CurrentAmount is taken as the amount at the time of
    // reading.
    StartTime = Clock::UtcNow();
    // Needs m_GridPosition to be set already; missing coordinates give cell (-1, -1).
    m_Cell = MapCacheResource::CellOf(m_GridPosition);
}

MapCacheResource::ResourceType PlayerGatheringCacheResource::MapGatherKind(std::int32_t type) {
    using Type = MapCacheResource::ResourceType;
    // The cast relies on the enum numbering Stone to Arena 1 to 7. Numbers 8 to 10 name other
    // kinds there, but end as Empty here.
    if (type >= 1 && type <= 7) return static_cast<Type>(type);
    if (type == 27) return Type::Wagon;
    if (type >= 11 && type <= 26) return Type::Monument;
    return Type::Empty;
}

// With 100 at reading and a speed of 2.5, the result after 40 seconds is 200. TotalAmount plays no
// part, so the result can pass it.
double PlayerGatheringCacheResource::CurrentAmountAt(Clock::TimePoint now) const {
    return CurrentAmount + static_cast<double>(Speed) * SecondsBetween(StartTime, now);
}

}  // namespace bluegray
