// The player's own marches and gatherings as GameManager lists them (PlayerMarchesInfo,
// PlayerGatheringsInfo): built from the JSON objects of the player data and the march pushes. They
// are here because the controller keeps the lists and the troops, the march menu and the marches
// read them.
//
// Points of attention:
// - Every key is optional and read tolerantly (a bad value is logged and read as 0); a missing
//   coordinate is -1.
// - A march's time left is InitialTimeLeft() minus the seconds since m_UpdatedAt (the end of
//   reading); a gathering's amount grows from CurrentAmount at Speed per second since StartTime.
// - "hero" counts by its presence alone, whatever its value.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/grid_vector.hpp"
#include "model/state/map_cache_resource.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class PlayerMarchCacheResource {
  public:
    PlayerMarchCacheResource() = default;
    explicit PlayerMarchCacheResource(const JsonNode& json);

    GridVector CoordInitMarch() const { return m_CoordInitMarch; }
    GridVector CoordFinish() const { return m_CoordFinish; }
    March::Type MarchType() const { return m_Type; }
    std::uint64_t MarchID() const { return m_MarchId; }
    float InitialTimeLeft() const { return m_TimeLeft; }
    float RealTime() const { return m_RealTime; }
    const JsonNode& Troops() const { return m_Troops; }
    Clock::TimePoint UpdatedAt() const { return m_UpdatedAt; }
    // Seconds left at `now` (UTC): negative once the march has arrived.
    double TimeLeftAt(Clock::TimePoint now) const;

    GridVector m_CoordInitMarch{-1, -1};
    GridVector m_CoordFinish{-1, -1};
    March::Type m_Type = March::Type::None;
    std::uint64_t m_MarchId = 0;
    float m_TimeLeft = 0;
    float m_RealTime = 0;
    JsonNode m_Troops;
    Clock::TimePoint m_UpdatedAt = kMinDateTime;
    bool HasHero = false;
    std::uint32_t CommanderId = 0;
};

class PlayerGatheringCacheResource {
  public:
    PlayerGatheringCacheResource() = default;
    PlayerGatheringCacheResource(const JsonNode& json, bool isAllianceGathering);

    // The map gather kind of a resource or tile type number: 1 to 7 as they are, 27 the wagon, 11 to
    // 26 a monument, anything else Empty.
    static MapCacheResource::ResourceType MapGatherKind(std::int32_t type);

    GridVector GridPosition() const { return m_GridPosition; }
    GridVector Cell() const { return m_Cell; }
    const std::optional<JsonArray>& Items() const { return m_Items; }
    // The amount gathered at `now` (UTC).
    double CurrentAmountAt(Clock::TimePoint now) const;

    GridVector m_GridPosition{-1, -1};
    GridVector m_Cell{-1, -1};
    std::optional<JsonArray> m_Items;
    bool HasHero = false;
    std::int32_t UserAllianceId = 0;
    std::uint64_t GatheringId = 0;
    Clock::TimePoint StartTime = kMinDateTime;
    float Speed = 0;
    JsonNode Troops;
    std::int32_t TotalAmount = 0;
    std::int32_t CurrentAmount = 0;
    MapCacheResource::ResourceType MapResourceType = MapCacheResource::ResourceType::Empty;
    std::int32_t MapResourceId = 0;
    std::int32_t KingdomId = 0;
    std::int32_t Level = -1;
    std::uint32_t CommanderId = 0;
    bool IsAllianceGathering = false;
};

}  // namespace bluegray
