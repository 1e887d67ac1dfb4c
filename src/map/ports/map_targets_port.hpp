// What the marches ask of the kingdom map before a march: the tile the player tapped last
// (GameManager::activeKingdomTile) and what the map cache holds there, as far as the march checks
// read it: a castle's level and shield, a wonder's status, type and name, a resource centre as its
// members list shows it; and whether the player may
// enter the super kingdom. The map's touch handling records the tapped tile. Provided by the map
// subsystem; without it no tile was tapped and the super kingdom is closed. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/state/grid_vector.hpp"

namespace bluegray {

class MapTargetsPort {
  public:
    struct Target {
        enum class Kind { Empty, Castle, Wonder, Other };
        GridVector position;
        Kind kind = Kind::Empty;
        std::int32_t castleLevel = 0;
        bool castleHasShield = false;
        std::int32_t wonderStatus = 0;  // Protected 0, Contested 1, FirstOccupying 2, Occupying 3
        std::int32_t wonderTypeId = 0;
        std::string wonderName;
        // A monster fort (kind Other): its shown title, a Guardian's own name or its name and level
        // in "FortLevelTitlePopUp"; empty for any other tile.
        std::string fortTitle;
        // What the select-troops window reads of the object; zeros without one.
        std::int32_t resourceType = 0;  // MapCacheResource::ResourceType of the object
        std::int32_t level = 0;
        bool gathering = false;               // a gathering (a player on the tile) rather than a gather point
        bool hasOwner = false;                // a gather point with an owner's name
        std::int32_t allianceId = 0;          // a building's
        std::int64_t quantity = 0;            // a gather point's resource quantity
        std::int32_t monsterKingdomType = 1;  // Normal 1, Super 2
        std::int32_t fortType = 0;            // a fort's (FortDetails::Type)
        std::int64_t fortRemainingSeconds = -1;  // a fort with an expiry timer; -1 without one
        // The watchtower level a scout meets: a city's or a gathering's; none for other targets.
        std::optional<std::int32_t> watchtowerLevel;
    };

    // The alliance resource centre on the tapped tile, as its members list shows it.
    struct ResourceCentre {
        GridVector position;
        std::string localizedName;  // the tile's name, "{RESOURCE_BUILDING_NAME}" still in it
        std::uint32_t allianceId = 0;
        std::uint32_t resourceId = 0;
        std::uint32_t amountLeft = 0;
        std::uint32_t expireAt = 0;  // Unix seconds
        std::string spriteName;
    };

    virtual ~MapTargetsPort() = default;
    // The tapped tile and its object; none when no tile was tapped.
    virtual std::optional<Target> ActiveTarget() const { return std::nullopt; }
    // The tapped tile's resource centre; none when the tile holds anything else or no tile was tapped.
    virtual std::optional<ResourceCentre> ActiveResourceCentre() const { return std::nullopt; }
    // The tile a tap chose; none forgets it.
    virtual void SetActiveKingdomTile(std::optional<GridVector> /*position*/) {}
    // SuperKingdomHelper::IsUserAllowed: the castle stands high enough for the super kingdom.
    virtual bool IsUserAllowedInSuperKingdom() const { return false; }
    // The shown title of a fort by its own type id and level (as fortTitle above); empty without
    // the map.
    virtual std::string FortTitle(std::int32_t /*typeId*/, std::int32_t /*level*/) const { return {}; }
    // The display positions of the wonder tiles that are not main wonders (the mini wonders);
    // none without the map.
    virtual std::vector<GridVector> MiniWonderPositions() const { return {}; }
    // The type of the wonder tile standing at exactly this map position: the wonder tiles hold
    // in-kingdom positions for each kind of kingdom, so the position is matched inside its own
    // kingdom and against that kingdom's kind. 0 where no wonder tile stands, or without the map.
    virtual std::int32_t WonderTileType(GridVector /*position*/) const { return 0; }
};

}  // namespace bluegray
