/*
 * Holds the fixed table that turns a look into what a tile shows, with a few small rules that
 * choose or classify looks. A caller gets a look, for a castle from CastleLook, and hands it to
 * LookOf, which finds the row through FindLook; LavaSprite names the substitute picture where
 * terrain is drawn as lava. The rows are constants that live until the program ends, so the
 * references and string views given out stay valid and nothing here changes at run time.
 */
#include "map/view/tile_looks.hpp"

namespace bluegray::tile_looks {
namespace {

using T = TileType;

// The row for looks without an entry: no kind, no sprite and no term, so a tile that applies it
// keeps its own. Its atlas is still the default kMapAtlas.
constexpr Look kUnchanged{};

// The rows are function statics, built at the first call and then shared, which is why a pointer
// to one may be returned. The fields are given by position: kind, sprite, atlas, name term, then
// the flags castle, clickable and fromObject. A new look needs both a row and a case below, or it
// falls to the default.
const Look* FindLook(TileSpriteType look) {
    static const Look grass1{T::Terrain, "map_grass_001", kMapAtlas, "WorldMapTileGrass"};
    static const Look grass2{T::Terrain, "map_grass_002", kMapAtlas, "WorldMapTileGrass"};
    static const Look grass3{T::Terrain, "map_grass_003", kMapAtlas, "WorldMapTileGrass"};
    static const Look forest1{T::Terrain, "map_forest_001", kMapAtlas, "WorldMapTileForest"};
    static const Look forest2{T::Terrain, "map_forest_002", kMapAtlas, "WorldMapTileForest"};
    static const Look hills1{T::Terrain, "map_hills_001", kMapAtlas, "WorldMapTileHills"};
    static const Look hills2{T::Terrain, "map_hills_002", kMapAtlas, "WorldMapTileHills"};
    // The swamp shares its picture with Grass3; the two differ in their name term.
    static const Look swamp1{T::Terrain, "map_grass_003", kMapAtlas, "WorldMapTileSwamp"};
    static const Look mountain1{T::Terrain, "map_mountain_001", kMapAtlas, "WorldMapTileMountain"};
    static const Look mountain2{T::Terrain, "map_mountain_002", kMapAtlas, "WorldMapTileMountain"};
    // The castle flag lets an outlander's castle take the "KVK" form of the sprite:
    // "map_castle_001" becomes "map_castle_001KVK".
    static const Look castle1{T::Castle, "map_castle_001", kMapAtlas, "Kingdom", true};
    static const Look castle2{T::Castle, "map_castle_002", kMapAtlas, "Kingdom", true};
    static const Look castle3{T::Castle, "map_castle_003", kMapAtlas, "Kingdom", true};
    static const Look castle4{T::Castle, "map_castle_004", kMapAtlas, "Kingdom", true};
    static const Look castle5{T::Castle, "map_castle_005", kMapAtlas, "Kingdom", true};
    static const Look castle6{T::Castle, "map_castle_006", kMapAtlas, "Kingdom", true};
    static const Look stone{T::Resource, "map_quarry", kMapAtlas, "StoneResource"};
    static const Look wood{T::Resource, "map_lumber_camp", kMapAtlas, "WoodResource"};
    static const Look iron{T::Resource, "map_iron_mine", kMapAtlas, "IronResource"};
    static const Look food{T::Resource, "map_farm", kMapAtlas, "FoodResource"};
    static const Look silver{T::Resource, "map_silver_mine", kMapAtlas, "SilverResource"};
    // The tile itself is plain grass, because the monster is a separate figure drawn over it.
    static const Look monster{T::Monster, "map_grass_001", kMapAtlas, "WorldMapTileMonster"};
    static const Look landmark1{T::Landmark, "map_landmark_1", kMapAtlas2, "Kick"};
    static const Look landmark2{T::Landmark, "map_landmark_2", kMapAtlas2, "Kick"};
    static const Look landmark3{T::Landmark, "map_landmark_3", kMapAtlas2, "Kick"};
    static const Look landmark4{T::Landmark, "map_landmark_4", kMapAtlas2, "Kick"};
    static const Look forestZone1{T::WonderForest, "map_wonderforest_001", kMapAtlas, "WorldMapTileGrass"};
    static const Look forestZone2{T::WonderForest, "map_wonderforest_002", kMapAtlas, "WorldMapTileGrass"};
    static const Look forestZone3{T::WonderForest, "map_wonderforest_003", kMapAtlas, "WorldMapTileGrass"};
    // The second false is the clickable flag: the margin looks like Grass1 and has its name, but
    // takes no tap.
    static const Look margin{T::Terrain, "map_grass_001", kMapAtlas, "WorldMapTileGrass", false, false};
    static const Look wonder{T::Wonder, "map_grass_001", kMapAtlas, "WorldMapTileGrass"};
    static const Look goldKvK{T::Resource, "map_goldKVK", kMapAtlas, "GoldMineBuildingName"};
    static const Look castle7{T::Castle, "map_castle_006", kMapAtlas, "Kingdom", true};
    // The last flag says that the sprite comes from the map object, so the empty sprite here does
    // not mean "keep the old one".
    static const Look fort{T::Monster, "", kMapAtlas, "WorldMapTileMonster", false, true, true};
    static const Look gettysburg{T::Monster, "map_gettysburg", kMapAtlas, "WorldMapTileMonster"};
    // The empty term leaves the tile's name as it was.
    static const Look monument{T::Resource, "map_grass_001", kMapAtlas, ""};
    static const Look wagon{T::Resource, "map_wagon", kMapAtlas2, "AvaBuildingNameBlacksmithWagon"};
    static const Look centre{T::ResourceCenter, "", kArenaAtlas, "ResourcePoint", false, true, true};
    switch (look) {
        case TileSpriteType::Grass1:
            return &grass1;
        case TileSpriteType::Grass2:
            return &grass2;
        case TileSpriteType::Grass3:
            return &grass3;
        case TileSpriteType::Forest1:
            return &forest1;
        case TileSpriteType::Forest2:
            return &forest2;
        case TileSpriteType::Hills1:
            return &hills1;
        case TileSpriteType::Hills2:
            return &hills2;
        case TileSpriteType::Swamp1:
            return &swamp1;
        case TileSpriteType::Mountain1:
            return &mountain1;
        case TileSpriteType::Mountain2:
            return &mountain2;
        case TileSpriteType::Castle1:
            return &castle1;
        case TileSpriteType::Castle2:
            return &castle2;
        case TileSpriteType::Castle3:
            return &castle3;
        case TileSpriteType::Castle4:
            return &castle4;
        case TileSpriteType::Castle5:
            return &castle5;
        case TileSpriteType::Castle6:
            return &castle6;
        case TileSpriteType::Stone:
            return &stone;
        case TileSpriteType::Wood:
            return &wood;
        case TileSpriteType::Iron:
            return &iron;
        case TileSpriteType::Food:
            return &food;
        case TileSpriteType::Silver:
            return &silver;
        case TileSpriteType::Monster:
            return &monster;
        case TileSpriteType::Landmark1:
            return &landmark1;
        case TileSpriteType::Landmark2:
            return &landmark2;
        case TileSpriteType::Landmark3:
            return &landmark3;
        case TileSpriteType::Landmark4:
            return &landmark4;
        case TileSpriteType::WarZoneForest1:
            return &forestZone1;
        case TileSpriteType::WarZoneForest2:
            return &forestZone2;
        case TileSpriteType::WarZoneForest3:
            return &forestZone3;
        case TileSpriteType::WonderMargin:
            return &margin;
        case TileSpriteType::Wonder:
            return &wonder;
        case TileSpriteType::GoldKvK:
            return &goldKvK;
        case TileSpriteType::Castle7:
            return &castle7;
        case TileSpriteType::Fort:
            return &fort;
        case TileSpriteType::MonsterGettysburg:
            return &gettysburg;
        case TileSpriteType::Monument:
            return &monument;
        case TileSpriteType::Wagon:
            return &wagon;
        case TileSpriteType::ResourceCenter:
            return &centre;
        // None, Arena and SuperWonder end here, as does a number outside the enumeration.
        default:
            return nullptr;
    }
}

}  // namespace

// Gives a valid reference for whatever value comes in, so callers need no null check.
const Look& LookOf(TileSpriteType look) {
    const Look* found = FindLook(look);
    return found != nullptr ? *found : kUnchanged;
}

bool IsWarZoneForestLook(TileSpriteType look) {
    return look == TileSpriteType::WarZoneForest1 || look == TileSpriteType::WarZoneForest2 ||
           look == TileSpriteType::WarZoneForest3;
}

// The tests run upwards, so each needs just its upper bound: level 4 gives Castle1, 5 gives
// Castle2 and 19 gives Castle4. Zero and negative levels fall into Castle1. Castle7 is not
// reachable from a level.
TileSpriteType CastleLook(std::int32_t level) {
    if (level < 5) return TileSpriteType::Castle1;
    if (level < 10) return TileSpriteType::Castle2;
    if (level < 15) return TileSpriteType::Castle3;
    if (level < 20) return TileSpriteType::Castle4;
    // Level 20 has a look to itself, so this is an equality test; 21 and above pass on to Castle6.
    if (level == 20) return TileSpriteType::Castle5;
    return TileSpriteType::Castle6;
}

// Covers the ten plain terrain looks, Grass1 to Mountain2, and spreads them over three pictures,
// so neighbouring tiles with different looks can still differ once they are lava. An empty result
// is how callers tell that a look has no lava form.
std::string_view LavaSprite(TileSpriteType look) {
    switch (look) {
        case TileSpriteType::Grass1:
        case TileSpriteType::Grass3:
        case TileSpriteType::Forest2:
        case TileSpriteType::Hills2:
        case TileSpriteType::Mountain2:
            return "map_lava_001";
        case TileSpriteType::Grass2:
        case TileSpriteType::Forest1:
        case TileSpriteType::Swamp1:
            return "map_lava_002";
        case TileSpriteType::Hills1:
        case TileSpriteType::Mountain1:
            return "map_lava_003";
        default:
            return {};
    }
}

}  // namespace bluegray::tile_looks
