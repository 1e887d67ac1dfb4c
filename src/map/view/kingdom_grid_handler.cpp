/*
 * Keeps a window of live tiles around the view centre, reusing tiles that fall out of it for the
 * cells that open. Update watches the centre and calls LayAround once it leaves the reference box;
 * LayAround recycles tiles, fills the free cells and moves the border lines. A tile's look comes
 * from the map cache through UpdateTile, or from the terrain where the cache has no record. The
 * displayed list and the position index must change together, while the occupancy matrix is
 * rebuilt at each laying. Initialise sizes the window and has to run first.
 */
#include "map/view/kingdom_grid_handler.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/engine/ports.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/geometry/map_kingdoms.hpp"
#include "map/ports/map_ava_port.hpp"
#include "map/ports/map_marches_port.hpp"
#include "map/view/grid_helper_class.hpp"
#include "map/view/map_terrain_tile.hpp"
#include "map/view/world_tile.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/object_pool.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

using tile_looks::TileSpriteType;

// One index for the whole program, from grid position to displayed tile. It does not own the
// tiles, so a tile that leaves the display must be erased here too.
std::unordered_map<std::int64_t, WorldTile*>& TileIndex() {
    static std::unordered_map<std::int64_t, WorldTile*> index;
    return index;
}

// Packs the rounded x into the upper 32 bits and y into the lower. The mask keeps the sign bits of
// a negative y out of the x half: (1, -1) gives 0x1FFFFFFFF.
std::int64_t GridKey(GridVector p) {
    const auto x = static_cast<std::int64_t>(std::llround(p.x));
    const auto y = static_cast<std::int64_t>(std::llround(p.y));
    return (x << 32) ^ (y & 0xFFFFFFFF);
}

std::int32_t FloorHalf(std::int32_t v) {
    return static_cast<std::int32_t>(std::floor(static_cast<double>(v) / 2));
}

bool IsUnder(const SceneObject* object, const SceneObject* root) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == root) return true;
    }
    return false;
}

}  // namespace

// The container moves against the view, hence the minus signs: a container at (-192, 96) puts the
// centre at (192, -96).
Vector3 KingdomGridHandler::ViewCentre() const {
    const RectTransform* container = scrollView.Get();
    if (container == nullptr) return {};
    return {-container->anchoredPosition.x, -container->anchoredPosition.y, 0};
}

// Drops the fraction, so (899.5, 600) moves the container to (-172608, -57600). No tiles are laid
// here; Update does that when the new centre lies outside the box.
void KingdomGridHandler::CenterGridPosition(GridVector position) {
    RectTransform* container = scrollView.Get();
    if (container == nullptr) return;
    container->anchoredPosition = {-std::trunc(position.x) * 192, -std::trunc(position.y) * 96};
}

void KingdomGridHandler::CenterGridPosition(float displayX, float displayY, std::int32_t displayKingdom) {
    RectTransform* container = scrollView.Get();
    if (container == nullptr) return;
    const GridVector p = KingdomsHandler::GetGridPosition(displayX, displayY, displayKingdom);
    container->anchoredPosition = {-p.x * 192, -p.y * 96};
}

void KingdomGridHandler::Initialise() {
    Instance = this;
    const GridVector buffer = GridHelperClass::Instance().GridBufferSize();
    bx_ = static_cast<std::int32_t>(buffer.x);
    by_ = static_cast<std::int32_t>(buffer.y);
    // Both edges of the window are laid, so the matrix has one column and one row more than the
    // buffer: 31 by 49 for a buffer of 30 by 48.
    m_TilesPlacement.assign(static_cast<std::size_t>(bx_ + 1) * static_cast<std::size_t>(by_ + 1), 0);
    currentGridRefferencePoint = {899, 600};
    m_ListOfDisplayedTerrainTiles.clear();
    m_ListOfDisplayedTerrainTiles.reserve(static_cast<std::size_t>((bx_ / 2) * (by_ / 2) + 1));
    m_ListOfReusableTerrainTiles.clear();
    TileIndex().clear();
    ObjectPools::Get(kTilePool).Clear();
    ObjectPools::Get(WorldTile::kMonsterPool).Clear();
    MainCamera = Camera::main();
}

void KingdomGridHandler::OnEnable() {
    if (Instance.Get() == nullptr) Initialise();
    // The tiles show what the cache holds now: it changed while the view was away.
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const GridVector p = tile->GetGridPosition();
        if (auto record = MapCacheStore::GetMapCachedResourceForGridPosition(p)) {
            UpdateTile(*tile, record);
        } else {
            tile->SetTerrainTile(p, MapTerrainTile::GetSpriteTileType(p));
        }
    }
    std::fill(m_TilesPlacement.begin(), m_TilesPlacement.end(), 0);
    const auto& user = Game::Instance().m_User;
    currentGridRefferencePoint =
        user ? GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)} : GridVector{0, 0};
    // Without the refresh the view stays where it was and just the reference jumps to the castle;
    // Update then lays anew if the centre is outside the box around it.
    if (refreshOnEnable) {
        LayAround(currentGridRefferencePoint);
        CenterGridPosition(currentGridRefferencePoint);
        refreshOnEnable = false;
    }
}

void KingdomGridHandler::OnDestroy() {
    // A handler that has already been replaced must not wipe the shared index, which then holds
    // its successor's tiles.
    if (Instance.Get() == this) {
        Instance.Reset();
        m_ListOfDisplayedTerrainTiles.clear();
        m_ListOfReusableTerrainTiles.clear();
        TileIndex().clear();
    }
}

// On a 1920 x 1080 screen at camera size 1 the centre drifts about 3 columns before a new laying
// and half a screen adds 5, while the tiles reach 15 from the reference: slow scrolling does not
// bring the window's edge into sight.
void KingdomGridHandler::Update() {
    const Vector3 c = ViewCentre();
    if (!GridHelperClass::Instance().IsOutOfBounds(c, currentGridRefferencePoint)) return;
    LayAround(GridHelperClass::WorldToGrid(c));
}

// Columns count from the left edge and rows downward from the top. With by_ 48 and the corner at
// (884, 624), position (899, 600) is column 15, row 24, so cell 15 * 49 + 24 = 759. Positions
// outside the matrix are ignored.
void KingdomGridHandler::Mark(GridVector p, bool value) {
    const auto column =
        static_cast<std::int64_t>(p.x) - static_cast<std::int64_t>(m_TilePlacementTopLeftCorner.x);
    const auto row =
        static_cast<std::int64_t>(m_TilePlacementTopLeftCorner.y) - static_cast<std::int64_t>(p.y);
    if (column < 0 || row < 0 || column > bx_ || row > by_) return;
    m_TilesPlacement[static_cast<std::size_t>(column * (by_ + 1) + row)] = value ? 1 : 0;
}

bool KingdomGridHandler::Occupied(GridVector p) const {
    const auto column =
        static_cast<std::int64_t>(p.x) - static_cast<std::int64_t>(m_TilePlacementTopLeftCorner.x);
    const auto row =
        static_cast<std::int64_t>(m_TilePlacementTopLeftCorner.y) - static_cast<std::int64_t>(p.y);
    if (column < 0 || row < 0 || column > bx_ || row > by_) return false;
    return m_TilesPlacement[static_cast<std::size_t>(column * (by_ + 1) + row)] != 0;
}

void KingdomGridHandler::LayAround(GridVector g) {
    const auto gx = static_cast<std::int32_t>(std::trunc(g.x));
    const auto gy = static_cast<std::int32_t>(std::trunc(g.y));
    const GridVector topLeft{static_cast<float>(gx - FloorHalf(bx_)),
                             static_cast<float>(gy + FloorHalf(by_))};
    const GridVector bottomRight{static_cast<float>(gx + FloorHalf(bx_)),
                                 static_cast<float>(gy - FloorHalf(by_))};
    // Mark and Occupied count from this corner, so it has to move before Recycle marks the tiles
    // that stay.
    m_TilePlacementTopLeftCorner = topLeft;
    Recycle(topLeft, bottomRight);
    const auto left = static_cast<std::int32_t>(topLeft.x);
    const auto right = static_cast<std::int32_t>(bottomRight.x);
    for (std::int32_t y = gy - FloorHalf(by_); y <= gy + FloorHalf(by_); ++y) {
        // The first column of the row's parity (two's complement: also for negative values).
        std::int32_t x = left;
        // Tiles stand where x + y is even, which staggers the rows: with the left edge at 884, row
        // 576 starts at 884 and row 577 at 885.
        if (((x ^ y) & 1) != 0) ++x;
        for (; x <= right; x += 2) {
            const GridVector p{static_cast<float>(x), static_cast<float>(y)};
            if (!Occupied(p)) PlaceTile(p);
        }
    }
    // Set before UpdateBorders, which subtracts the display position of g from this reference and
    // needs both to be the same point.
    currentGridRefferencePoint = g;
    UpdateBorders(g);
}

// Marks the tiles that stay and sets the others aside, which keep their old look and place until
// PlaceTile takes them. A window of 31 by 49 holds 760 tiles around (899, 600) but 759 around
// (900, 600), so a spare one may be left waiting.
void KingdomGridHandler::Recycle(GridVector tl, GridVector br) {
    std::fill(m_TilesPlacement.begin(), m_TilesPlacement.end(), 0);
    auto& live = m_ListOfDisplayedTerrainTiles;
    for (std::size_t i = 0; i < live.size();) {
        WorldTile* tile = live[i];
        const GridVector p = tile->GetGridPosition();
        if (p.y < br.y || p.x > br.x || p.x < tl.x || p.y > tl.y) {
            m_ListOfReusableTerrainTiles.push_back(tile);
            TileIndex().erase(GridKey(p));
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Mark(p, true);
        ++i;
    }
}

// Takes the tile that has waited longest and spawns one when none waits. Without a factory or
// container the cell stays empty and unmarked, so a later laying tries it again.
void KingdomGridHandler::PlaceTile(GridVector p) {
    WorldTile* tile = nullptr;
    if (!m_ListOfReusableTerrainTiles.empty()) {
        tile = m_ListOfReusableTerrainTiles.front();
        m_ListOfReusableTerrainTiles.erase(m_ListOfReusableTerrainTiles.begin());
    } else {
        RectTransform* container = scrollView.Get();
        if (!makeTile || container == nullptr) return;
        SceneObject* parent = tileLayer.Get() != nullptr ? tileLayer.Get() : &container->Object();
        SceneObject* object = ObjectPools::Get(kTilePool).Spawn(makeTile, parent);
        object->SetLayer(container->Object().Layer());
        tile = object->GetComponent<WorldTile>();
        if (tile == nullptr) tile = object->AddComponent<WorldTile>();
        ++created_;
    }
    m_ListOfDisplayedTerrainTiles.push_back(tile);
    TileIndex()[GridKey(p)] = tile;
    Mark(p, true);
    SceneObject& object = tile->Object();
    object.SetName("Tile " + std::to_string(static_cast<std::int64_t>(p.x)) + " " +
                   std::to_string(static_cast<std::int64_t>(p.y)));
    // Recycle builds the index key from this position and GetWorldTile compares against it, so it
    // has to match the key set above.
    tile->SetGridPosition(p);
    if (auto record = MapCacheStore::GetMapCachedResourceForGridPosition(p)) {
        UpdateTile(*tile, record);
    } else {
        tile->SetTerrainTile(p, MapTerrainTile::GetSpriteTileType(p));
    }
    tile->SetLootableTile(tile_looks::LootStatus::Disabled);
    const Vector3 v = GridHelperClass::GridToWorld(p);
    tile->SetViewPosition({v.x, v.y});
}

// Moves both lines to one corner of the kingdom around g. r - v is the kingdom's origin; a display
// coordinate below 50 picks the border there, from 50 on the opposite one. With r.x 830 and v.x 30
// the line goes to 800, with r.x 870 and v.x 70 to 800 + KingdomWidth.
void KingdomGridHandler::UpdateBorders(GridVector g) {
    if (KingdomsHandler::Kingdoms().empty()) {
        log::Warn(
            "::: Should have reported error here, but i kind of dont update border b/c something is "
            "null. Good Job, Me!");
        return;
    }
    // The duel's starting zones are outlined while the viewed position is in a battlefield.
    Ports::Get<MapAvAPort>().CheckAvAStartingZones(g, Object());
    const GridVector v = KingdomsHandler::GetDisplayGridPosition(g);
    const GridVector r = currentGridRefferencePoint;
    float x = r.x - v.x;
    if (v.x >= 50) x += KingdomsHandler::KingdomWidth;
    float y = r.y - v.y;
    if (v.y >= 50) y += KingdomsHandler::KingdomHeight;
    const int bxLine = static_cast<int>(std::trunc(x));
    const int byLine = static_cast<int>(std::trunc(y));
    if (bxLine == boarderOnX && byLine == boarderOnY) return;
    boarderOnX = bxLine;
    boarderOnY = byLine;
    const Vector2 at{static_cast<float>(boarderOnX) * 192, static_cast<float>(boarderOnY) * 96};
    if (Image* line = boarderOnXSprite.Get()) {
        auto* rect = line->Object().GetComponent<RectTransform>();
        rect->sizeDelta = {294912, 6};
        rect->anchoredPosition = {at.x, at.y};
    }
    if (Image* line = boarderOnYSprite.Get()) {
        auto* rect = line->Object().GetComponent<RectTransform>();
        rect->sizeDelta = {6, 294912};
        rect->anchoredPosition = {at.x, at.y};
    }
}

// The key rounds, so the tile's own position is compared too: (899.4, 600) finds the key of (899,
// 600), but 0.4 squared is 0.16 and the answer is null.
WorldTile* KingdomGridHandler::GetWorldTile(GridVector position) {
    const auto found = TileIndex().find(GridKey(position));
    if (found == TileIndex().end()) return nullptr;
    const GridVector p = found->second->GetGridPosition();
    const float dx = p.x - position.x;
    const float dy = p.y - position.y;
    return dx * dx + dy * dy < 1e-10f ? found->second : nullptr;
}

// Goes by the cell of the record a tile shows, so several tiles may change. The cache is left
// alone: a record still in it shows again once the tile is redrawn from it.
void KingdomGridHandler::ResetSpritesFromCellToDefault(GridVector cell) {
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const auto& record = tile->cacheResource;
        if (!record || !MapCacheResource::SamePosition(record->Cell, cell)) continue;
        const GridVector p = tile->GetGridPosition();
        tile->SetTerrainTile(p, MapTerrainTile::GetSpriteTileType(p));
    }
}

// A tile with a record is judged by the record's position. While the user is in a battlefield no
// tile is set inactive, whatever its kingdom.
void KingdomGridHandler::UpdateTileTintsAfterTeleport() {
    const auto& user = Game::Instance().m_User;
    if (!user) return;
    const std::int32_t u = KingdomsHandler::GetRealKingdomId(
        GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)});
    // During a kill event of kingdom versus kingdom its rivals and the player's original kingdom
    // stay lit beside the kingdom the castle stands in.
    const std::vector<std::int32_t> opponents = map_kingdoms::KvKOtherKingdoms(true);
    const std::int32_t original = KingdomsHandler::GetRealKingdomId(user->MyOrOriginalDisplayKingdom());
    const bool battlefield = user->IsInAvABattlefield();
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const GridVector p =
            tile->cacheResource ? tile->cacheResource->GridPosition : tile->GetGridPosition();
        const std::int32_t k = KingdomsHandler::GetRealKingdomId(p);
        bool lit = k == u;
        if (!lit && !opponents.empty())
            lit = k == original || std::find(opponents.begin(), opponents.end(), k) != opponents.end();
        tile->SetupAsInactiveKingdom(!lit && !battlefield);
    }
}

// The extra sprite keeps tiles whose centre is off screen but whose edge still shows. At 1920 wide
// and size 1 the reach is 960 + 384 = 1344 units, or 7 columns; at size 2 it is 12.
bool KingdomGridHandler::InView(Vector3 local) const {
    const Camera* camera = KingdomCamera.Get();
    const float size = camera != nullptr ? camera->orthographicSize : 1;
    const Vector2 screen = GridHelperClass::Instance().ScreenSize();
    const Vector3 c = ViewCentre();
    const float halfW = screen.x * size * 0.5f + GridHelperClass::SpriteSize().x;
    const float halfH = screen.y * size * 0.5f + GridHelperClass::SpriteSize().y;
    return std::fabs(local.x - c.x) < halfW && std::fabs(local.y - c.y) < halfH;
}

// Gives the interface object on top, else the parent of the collider the ray meets, or null.
// Colliders are on just for the ray, so a return added between switching them on and off would
// leave them on.
SceneObject* KingdomGridHandler::CheckForKingdomCollision(Vector2 screenPoint) {
    // The interface first: whatever of the interface (not of this view) lies on top takes it.
    if (const EventSystem* system = EventSystem::current()) {
        const auto hits = system->RaycastAll(screenPoint);
        if (!hits.empty()) {
            SceneObject* top = hits.front().object.Get();
            if (top != nullptr && !IsUnder(top, &Object())) return top;
        }
    }
    const int mask = Ports::Get<TutorialPort>().IsTutorialActive() ? Layers::Mask({Layers::TutorialLayer})
                                                                   : ~Layers::Mask({Layers::MainUI});
    const Vector3 c = ViewCentre();
    std::vector<WorldTile*> switched;
    for (WorldTile* tile : m_ListOfDisplayedTerrainTiles) {
        const Vector3 v = GridHelperClass::GridToWorld(tile->GetGridPosition());
        if (!InView(v)) continue;
        tile->SetBoxColliderState(true);
        switched.push_back(tile);
    }
    MapMarchesPort& marches = Ports::Get<MapMarchesPort>();
    marches.SetSpriteCollidersState(true, c);
    SceneObject* hit = nullptr;
    if (const Camera* camera = KingdomCamera.Get()) {
        if (const auto found = Physics::Raycast(camera->ScreenPointToRay(screenPoint), 10000, mask)) {
            if (found->collider != nullptr) hit = found->collider->Object().Parent();
        }
    }
    for (WorldTile* tile : switched) tile->SetBoxColliderState(false);
    marches.SetSpriteCollidersState(false, c);
    return hit;
}

// Searches the whole cache, displayed or not, and sorts nearest first. A level or kingdom of 0 or
// less does not filter: level 3 with kingdom 0 gives level 3 anywhere. No match gives nullopt,
// never an empty list.
std::optional<std::vector<std::shared_ptr<MapCacheResource>>> KingdomGridHandler::GetAllResourcesOfType(
    MapCacheResource::ResourceType type, std::int32_t level, std::int32_t kingdom) {
    using RT = MapCacheResource::ResourceType;
    std::vector<std::shared_ptr<MapCacheResource>> found;
    for (const auto& record : MapCacheStore::All()) {
        if (!record) continue;
        bool take = false;
        switch (type) {
            case RT::Stone:
            case RT::Wood:
            case RT::Iron:
            case RT::Food:
            case RT::Silver:
            case RT::Wagon:
                // These types need both the class and the type to fit, while Monster and Fort
                // below go by the class alone.
                take = dynamic_cast<const GatherPointCacheResource*>(record.get()) != nullptr &&
                       record->MapResourceType == type;
                break;
            case RT::GoldKvK:
            case RT::Monument:
                take = record->MapResourceType == type;
                break;
            case RT::Monster:
                take = dynamic_cast<const MonsterCacheResource*>(record.get()) != nullptr;
                break;
            case RT::Fort:
                take = dynamic_cast<const MonsterFortCacheResource*>(record.get()) != nullptr;
                break;
            default:
                break;
        }
        if (take) found.push_back(record);
    }
    if (found.empty() || !Game::Instance().m_User) return std::nullopt;
    if (level > 0) std::erase_if(found, [level](const auto& r) { return r->Level != level; });
    if (kingdom > 0) {
        std::erase_if(found, [kingdom](const auto& r) {
            return KingdomsHandler::GetRealKingdomId(r->GridPosition) != kingdom;
        });
    }
    if (found.empty()) return std::nullopt;
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a->DistanceToPlayer() < b->DistanceToPlayer(); });
    return found;
}

// The record must not be null, since the last branch reads it; the callers in this class check
// first.
void KingdomGridHandler::UpdateTile(WorldTile& tile, const std::shared_ptr<MapCacheResource>& record) {
    using RT = MapCacheResource::ResourceType;
    // The tile may still carry effects of an earlier record, so they go off before the new look is
    // set.
    tile.SetLava(false);
    tile.SetLavaWarningFX(false);
    tile.SetCastleSkinFX(false);
    tile.SetWonderFXOff();
    // The first class that fits decides, so the order of these casts matters wherever one record
    // class derives from another.
    if (auto castle = std::dynamic_pointer_cast<CastleCacheResource>(record)) {
        tile.SetCastleResource(castle);
    } else if (auto wonder = std::dynamic_pointer_cast<WonderCacheResource>(record)) {
        tile.SetWonderResource(wonder);
    } else if (auto gathering = std::dynamic_pointer_cast<GatheringCacheResource>(record)) {
        if (gathering->MapResourceType == RT::Monument) {
            tile.SetMonumentResource(gathering, static_cast<std::uint64_t>(gathering->MapResourceId));
        } else {
            tile.SetGatheringResource(gathering);
        }
    } else if (auto point = std::dynamic_pointer_cast<GatherPointCacheResource>(record)) {
        if (point->MapResourceType == RT::Monument) {
            tile.SetMonumentResource(point, static_cast<std::uint64_t>(point->MapResourceId));
        } else {
            tile.SetGatherPointResource(point);
        }
    } else if (auto monster = std::dynamic_pointer_cast<MonsterCacheResource>(record)) {
        tile.SetMonsterResource(monster);
    } else if (auto fort = std::dynamic_pointer_cast<MonsterFortCacheResource>(record)) {
        tile.SetMonsterFortResource(fort);
    } else if (auto wagon = std::dynamic_pointer_cast<WagonCacheResource>(record)) {
        tile.SetWagonResource(wagon);
    } else if (auto centre = std::dynamic_pointer_cast<ResourceCenterCacheResource>(record)) {
        tile.SetResourceCenter(centre);
    } else {
        tile.SetTerrainTile(record->GridPosition, MapTerrainTile::GetSpriteTileType(record->GridPosition));
    }
}

// A position not on display needs nothing: PlaceTile reads the cache when the window gets there.
void KingdomGridHandler::RefreshTileFor(const std::shared_ptr<MapCacheResource>& record) {
    if (!record) return;
    if (WorldTile* tile = GetWorldTile(record->GridPosition)) UpdateTile(*tile, record);
}

// Changes just the displayed tile; a record left in the cache shows again when OnEnable or
// PlaceTile next reads it.
void KingdomGridHandler::ResetTileToTerrain(GridVector position) {
    if (WorldTile* tile = GetWorldTile(position))
        tile->SetTerrainTile(position, MapTerrainTile::GetSpriteTileType(position));
}

}  // namespace bluegray
