/*
 * Turns one march object into a record that needs no further countdown: the remaining seconds
 * become a fixed finish time, from which TimeLeft works out the rest whenever it is asked. The
 * constructor sets fallbacks first, then reads the keys that are present, and derives the owner
 * last from the ids just read.
 */
#include "marches/core/march_cache_resource.hpp"

#include <chrono>
#include <string_view>

#include "model/config/tolerant_json.hpp"
#include "model/state/user.hpp"

namespace bluegray {

namespace {

using tolerant_json::Member;
using tolerant_json::ReadIf;

float Coordinate(const JsonNode& json, std::string_view key) {
    const JsonNode* node = Member(json, key);
    return node != nullptr ? static_cast<float>(tolerant_json::Int(node, key)) : -1.0F;
}

}  // namespace

MarchCacheResource::MarchCacheResource(const JsonNode& json, const User* user) {
    // Must come before the "playerSide" read below, which replaces this fallback when the key is
    // present.
    PlayerSide = user != nullptr ? static_cast<std::int32_t>(user->PlayerSide) : 0;
    TimeStamp.clear();
    if (const JsonNode* node = Member(json, "updatedAt")) TimeStamp = tolerant_json::Text(node);
    if (const JsonNode* node = Member(json, "userName")) UserName = tolerant_json::Text(node);
    ReadIf(json, "id", MarchID, tolerant_json::Id64);
    ReadIf(json, "type", MarchType, tolerant_json::Int);
    ReadIf(json, "userId", UserId, tolerant_json::Id64);
    ReadIf(json, "playerSide", PlayerSide, tolerant_json::Int);
    ReadIf(json, "userAllianceId", AllianceId, tolerant_json::Int);
    if (const JsonNode* node = Member(json, "userAllianceAcronym"))
        AllianceAcronym = tolerant_json::Text(node);
    ReadIf(json, "speed", Speed, tolerant_json::Float);
    ReadIf(json, "real_time", RealTime, tolerant_json::Float);
    ReadIf(json, "commanderId", CommanderId, tolerant_json::UInt);
    if (const JsonNode* node = Member(json, "time_left")) {
        InitialTimeLeft = tolerant_json::Float(node, "time_left");
        // With 90.5 seconds left at 12:00:00, the finish is 12:01:30.5. The cast brings the
        // seconds, held as a double, to the clock's own tick type.
        FinishTime = Clock::LocalNow() +
                     std::chrono::duration_cast<Clock::Ticks>(std::chrono::duration<double>(InitialTimeLeft));
    }
    // Needs UserId and AllianceId to be read already. The player's own id is tested first, since
    // the player's own march can carry the same alliance id as an ally's.
    if (user != nullptr) {
        if (UserId == user->Id) {
            Owner = march::MarchOwner::User;
        } else if (AllianceId > 0 && AllianceId == user->AllianceId) {
            // Alliance id 0 is "no alliance": it makes nobody an ally.
            Owner = march::MarchOwner::Alliance;
        } else {
            Owner = march::MarchOwner::Enemy;
        }
    }
    CoordInitMarch = {Coordinate(json, "xStart"), Coordinate(json, "yStart")};
    DestinationCoord = {Coordinate(json, "xFinish"), Coordinate(json, "yFinish")};
}

// Goes negative once the finish has passed; March::UpdateMarch takes zero or less as arrival.
double MarchCacheResource::TimeLeft(Clock::LocalTimePoint now) const {
    return std::chrono::duration<double>(FinishTime - now).count();
}

}  // namespace bluegray
