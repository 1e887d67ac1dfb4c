// The kingdom tiles' enumerations and the table of looks: for each look the tile kind it gives, its
// sprite, its atlas and the term of its name, as a tile shows it. Pure data; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bluegray::tile_looks {

// The tile kind, which decides the popup a tap opens.
enum class TileType : std::int32_t {
    Terrain = 1,
    Resource = 2,
    Castle = 3,
    Monster = 4,
    Landmark = 5,
    Wonder = 6,
    WonderForest = 7,
    Monument = 8,
    Wagon = 9,
    ResourceCenter = 10,
};

enum class LootStatus : std::int32_t { Available = 0, Looting = 1, EnemyLooting = 2, Disabled = 3 };

// What the war-zone layout says of a position.
enum class WarZoneArea : std::int32_t { None = 0, Forest = 1, Wonder = 2, WonderMargin = 3 };

enum class TileSpriteType : std::int32_t {
    None = 0,
    Grass1 = 1,
    Grass2 = 2,
    Grass3 = 3,
    Forest1 = 4,
    Forest2 = 5,
    Hills1 = 6,
    Hills2 = 7,
    Swamp1 = 8,
    Mountain1 = 9,
    Mountain2 = 10,
    Castle1 = 11,
    Castle2 = 12,
    Castle3 = 13,
    Castle4 = 14,
    Castle5 = 15,
    Castle6 = 16,
    Stone = 17,
    Wood = 18,
    Iron = 19,
    Food = 20,
    Silver = 21,
    Monster = 22,
    Landmark1 = 23,
    Landmark2 = 24,
    Landmark3 = 25,
    Landmark4 = 26,
    WarZoneForest1 = 27,
    WarZoneForest2 = 28,
    WarZoneForest3 = 29,
    WonderMargin = 30,
    Wonder = 31,
    GoldKvK = 32,
    Castle7 = 33,
    Arena = 34,
    Fort = 35,
    SuperWonder = 40,
    MonsterGettysburg = 41,
    Monument = 42,
    Wagon = 43,
    ResourceCenter = 44,
};

inline constexpr std::string_view kMapAtlas = "KingdomMapAtlas";
inline constexpr std::string_view kMapAtlas2 = "KingdomMapAtlas2";
inline constexpr std::string_view kArenaAtlas = "KingdomArenaMapAtlas";

// One row of the table. An empty sprite or term leaves the tile's own; no kind leaves its kind.
struct Look {
    std::optional<TileType> kind;
    std::string_view sprite;
    std::string_view atlas = kMapAtlas;
    std::string_view nameTerm;
    bool castle = false;      // "KVK" is appended for an outlander
    bool clickable = true;    // false: the tile cannot be tapped
    bool fromObject = false;  // the sprite comes from the shown map object (forts, resource centres)
};

const Look& LookOf(TileSpriteType look);

bool IsWarZoneForestLook(TileSpriteType look);

// The look by castle level: below 5 Castle1, ..., exactly 20 Castle5, above 20 Castle6.
TileSpriteType CastleLook(std::int32_t level);

// The lava of a terrain look in the super kingdom and the battlefields, or empty for another look.
std::string_view LavaSprite(TileSpriteType look);

}  // namespace bluegray::tile_looks
