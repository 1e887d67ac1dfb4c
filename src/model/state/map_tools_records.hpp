// The kingdom map's saved bookmarks and minimap markers as the game model holds them
// (Game::m_Bookmarks, Game::MiniMapWonders, Game::MiniMapBuildings). The map subsystem reads them
// from the server (map/tools/) and its windows show them. Plain records; main thread only, like
// the model that holds them.
#pragma once

#include <cstdint>
#include <string>

#include "model/state/grid_vector.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

// One saved bookmark: a named map position in one of three categories.
struct Bookmark {
    // None also stands for the list's tab that shows every bookmark.
    enum class AvatarType : std::int32_t { None = 0, Favorites = 1, Friend = 2, Enemy = 3 };

    std::int32_t Slot = 0;  // the server's number; identifies the bookmark for edit and delete
    AvatarType Avatar = AvatarType::None;
    std::uint64_t Coordinates1D = 0;  // x + y * 16384 of the global grid position
    std::string Name;
};

// One marker of a minimap; the base of the three kinds below.
struct MiniMapBuilding {
    enum class BuildingType : std::int32_t { Wonder = 0, Gathering = 1, Resource = 2, AllianceMember = 3 };

    virtual ~MiniMapBuilding() = default;

    GridVector Coordinates{0, 0};  // inside its kingdom
    std::int64_t Id = 0;
    BuildingType Type = BuildingType::Wonder;
    // A wonder type id (1 main, 10 super, 11 to 26 mini) or a battlefield building type (27 to 34).
    std::int32_t TypeId = 0;
    std::string BuildingName;
    std::int32_t AllianceId = 0;  // the occupying or owning alliance; 0 for none
};

// A wonder of a kingdom, or a building of a battlefield.
struct MiniMapWonder : MiniMapBuilding {
    std::string AllianceAcronym;
    std::string AllianceName;
    bool IsOccupied = false;
    std::int32_t TimeLeft = 0;  // seconds of the occupation countdown from OccupationStartAt
    Clock::TimePoint OccupationStartAt = kMinDateTime;

    bool HasTimer() const { return TimeLeft != 0 && OccupationStartAt != kMinDateTime; }
    bool OwnedByAlliance(std::int64_t allianceId) const { return IsOccupied && AllianceId == allianceId; }
};

// The blacksmith wagon of a battlefield.
struct MiniMapResource : MiniMapBuilding {
    bool IsOccupied = false;
    bool OwnedByAlliance(std::int64_t allianceId) const { return IsOccupied && AllianceId == allianceId; }
};

// A member of the player's alliance on a battlefield.
struct MiniMapAllianceMember : MiniMapBuilding {};

}  // namespace bluegray
