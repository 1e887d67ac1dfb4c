// A march crossing the subscribed part of the kingdom map, anybody's: built from a march object of
// the map's zone contents and march refreshes. Not a kind of the map object cache.
//
// Points of attention:
// - Every key is optional and read tolerantly; a missing coordinate is -1, a missing
//   "playerSide" the player's own side.
// - FinishTime is on the device's local clock (time_left from the moment of reading); without
//   "time_left" it stays at the zero date, so the march has already arrived.
// - Owner: User for the player's own march, Alliance for a march of the player's alliance (an
//   alliance id above 0: two players without an alliance are no allies), Enemy otherwise; User
//   when there is no player record.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text/player_side.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class User;

namespace march {
// Whose march it is, seen from the player.
enum class MarchOwner : std::int32_t { User = 0, Alliance = 1, Enemy = 2 };
}  // namespace march

class MarchCacheResource {
  public:
    MarchCacheResource() = default;
    // Reads `json` against the player record `user` (none: no player yet).
    MarchCacheResource(const JsonNode& json, const User* user);

    // Seconds from the device's local now to FinishTime.
    double TimeLeft(Clock::LocalTimePoint now) const;

    March::Type MarchType = March::Type::None;
    march::MarchOwner Owner = march::MarchOwner::User;
    std::uint64_t MarchID = 0;
    std::string UserName;
    std::uint64_t UserId = 0;
    std::int32_t PlayerSide = 0;
    GridVector DestinationCoord{-1, -1};
    GridVector CoordInitMarch{-1, -1};
    float Speed = 0;
    std::int32_t AllianceId = 0;
    std::string AllianceAcronym;
    float InitialTimeLeft = 0;
    float RealTime = 0;
    std::string TimeStamp;
    Clock::LocalTimePoint FinishTime{};
    std::uint32_t CommanderId = 0;

    GridVector CoordFinish() const { return DestinationCoord; }
};

}  // namespace bluegray
