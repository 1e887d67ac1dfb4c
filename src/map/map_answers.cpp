/*
 * Implements the map's ports: it answers questions about monsters, forts, wonders and titles, and
 * steers the kingdom view and its camera. Methods forward to the map's own code or the game model;
 * the state kept here is the controller for which the wonder tiles were last calculated. Access to
 * the view goes through LiveGrid, MapCamera and MapPan, which give null when a part is absent, so
 * that getters return a neutral value and setters do nothing. Methods that work on displayed tiles
 * ask for the live handler instead.
 */
#include "map/map_answers.hpp"

#include <algorithm>
#include <memory>

#include "core/game/game_manager.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/definitions/monsters.hpp"
#include "map/definitions/wonder_footprint.hpp"
#include "map/definitions/wonders.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/map_teleport.hpp"
#include "map/ports/map_windows.hpp"
#include "map/tools/map_search.hpp"
#include "map/tools/ui_search_map.hpp"
#include "map/view/grid_helper_class.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/map_pan_controller.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Waits a frame so that the scan over the wonders' discs does not run inside the caller's own
// step.
Routine ICalculateWonderTiles() {
    co_await NextFrame{};
    wonder_footprint::Calculate(Game::Instance());
}

// The normal fort's name carries the themes it is dressed for.
bool FortHasTheme(EventTheme theme) {
    switch (theme) {
        case EventTheme::Halloween:
        case EventTheme::Christmas:
        case EventTheme::Chinese:
        case EventTheme::stPatrick:
        case EventTheme::easter:
        case EventTheme::gettysburg:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Fixed to type 1 whatever kingdom is shown, whereas LastKilledMonsterLevelHere takes the type
// from the map search. Both give 0 while there is no monster table.
std::int32_t MapAnswers::LastKilledNormalMonsterLevel() const {
    const auto& monsters = Game::Instance().Monsters;
    return monsters ? monsters->GetLastKilledMonsterLevel(1) : 0;
}

std::int32_t MapAnswers::LastKilledMonsterLevelHere() const {
    const auto& monsters = Game::Instance().Monsters;
    return monsters ? monsters->GetLastKilledMonsterLevel(map_search::MonsterKingdomType()) : 0;
}

MapMonstersPort::MonsterType MapAnswers::MonsterTypeOfLevel(std::int32_t level, bool isSuperKingdom) const {
    const auto& monsters = Game::Instance().Monsters;
    if (!monsters) return MonsterType::None;
    // The table's type number is cast as it is, so the port's enumerators must keep the same
    // values as the table's types.
    return static_cast<MonsterType>(monsters->GetMonsterType(level, isSuperKingdom ? 2 : 1));
}

// Builds a text key and looks it up: type 3 at level 2 asks for "MonsterFortsAssaultHalloween2",
// type 4 with typeId 7 for "GuardianName7". The theme counts for type 1 alone, the level for types
// 3 and 20, typeId for type 4. An unknown type returns an empty string without a lookup.
std::string MapAnswers::FortName(std::int32_t type, std::int32_t level, EventTheme theme,
                                 std::int32_t typeId) const {
    std::string term;
    switch (type) {
        case 1:
            // A theme that FortHasTheme does not list falls back to the plain "MonsterFort" key. A
            // newly dressed theme therefore needs a case there as well as a text under the
            // combined key.
            term = "MonsterFort" + (FortHasTheme(theme) ? std::string(EventThemeName(theme)) : std::string());
            break;
        case 2:
            term = "SuperWonderMonsterFort";
            break;
        case 3:
            term = "MonsterFortsAssaultHalloween" + std::to_string(level);
            break;
        case 4:
            term = "GuardianName" + std::to_string(typeId);
            break;
        case 20:
            term = "MonsterFortsAssaultGeneric" + std::to_string(level);
            break;
        default:
            return {};
    }
    return texts::Term(term);
}

std::string MapAnswers::FortUISpriteName(std::int32_t type, std::int32_t level, EventTheme theme) const {
    return MonsterFortCacheResource::GetFortUISpriteName(type, level, theme);
}

// The answer is tied to one controller rather than kept as a flag: once another GameManager is
// current it is false again. It turns true when the calculation is scheduled, a frame before the
// sets are filled.
bool MapAnswers::CalculatedWonderTiles() const {
    GameManager* controller = GameManager::Instance();
    return controller != nullptr && calculatedFor_.Get() == controller;
}

void MapAnswers::CalculateWonderTiles() {
    GameManager* controller = GameManager::Instance();
    // Nothing is marked in this case, so a later call can still start the calculation.
    if (controller == nullptr) {
        log::Warn("[map] the wonder tiles wait for a main-scene controller");
        return;
    }
    if (calculatedFor_.Get() == controller) return;
    // Marked before the routine starts, so that a second call in the same frame returns above. A
    // second run would append the same positions again, since the calculation only adds to the
    // sets.
    calculatedFor_ = Weak<GameManager>(controller);
    controller->StartRoutine(ICalculateWonderTiles());
}

void MapAnswers::StartTeleport(const std::shared_ptr<Item>& teleport, bool buyAndUse) {
    map_teleport::StartTeleport(teleport, buyAndUse);
}

bool MapAnswers::IsTileInForest(const GridVector& tile) const {
    return WarZone::IsTileInForest(tile);
}

void MapAnswers::SetUnsubscribeOnEnableOrDisable(bool value) {
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = value;
}

}  // namespace bluegray

// ---- the kingdom view ----

namespace bluegray {
namespace {

// The live handler, else the one built with the view (before the view was first shown).
KingdomGridHandler* LiveGrid() {
    // The fallback lets callers set up the camera or centre the view before it has been shown for
    // the first time.
    KingdomGridHandler* live = KingdomGridHandler::Instance.Get();
    return live != nullptr ? live : kingdom_view_builder::Built();
}

// Looked up at each call and not kept, so that a rebuilt view is not addressed through an old
// pointer.
Camera* MapCamera() {
    KingdomGridHandler* grid = LiveGrid();
    return grid != nullptr ? grid->KingdomCamera.Get() : nullptr;
}

// The pan controller sits on the scroll view's scene object, so it is found only when both the
// grid and its scroll view exist.
MapPanController* MapPan() {
    KingdomGridHandler* grid = LiveGrid();
    RectTransform* container = grid != nullptr ? grid->scrollView.Get() : nullptr;
    return container != nullptr ? container->Object().GetComponent<MapPanController>() : nullptr;
}

}  // namespace

void MapAnswers::GoToMapCoordinates(int displayX, int displayY, int displayK) {
    map_go_to::GoToMapCoordinates(displayX, displayY, displayK);
}

SceneObject* MapAnswers::ActiveKingdomTile() const {
    return TouchHandler::activeKingdomTile.Get();
}

bool MapAnswers::IsKingdomCameraActive() const {
    const Camera* camera = MapCamera();
    return camera != nullptr && camera->Object().ActiveInHierarchy();
}

void MapAnswers::EnableKingdomPanZoom() {
    SetCameraControllerEnabled(true);
}

void MapAnswers::SetKingdomCameraBackground(float r, float g, float b) {
    if (Camera* camera = MapCamera()) camera->backgroundColor = {r, g, b, 1};
}

// The flag is static, so it can be set while no grid exists. The jump in map_go_to sets the same
// flag before it opens the view.
void MapAnswers::SetKingdomGridRefreshOnEnable(bool value) {
    KingdomGridHandler::refreshOnEnable = value;
}

// Dragging and zooming are two components, one on the scroll view and one on the camera's object.
// Each is switched on its own if it is found, so a missing one does not keep the other from
// following.
void MapAnswers::SetCameraControllerEnabled(bool enabled) {
    if (MapPanController* pan = MapPan()) pan->enabledByMap = enabled;
    if (Camera* camera = MapCamera()) {
        if (auto* zoom = camera->Object().GetComponent<UIZoomControl>()) zoom->SetEnabled(enabled);
    }
}

// A size of 0 means that there is no camera; a caller that divides by the size, or stores it to
// restore it later, has to check for that.
float MapAnswers::KingdomCameraOrthographicSize() const {
    const Camera* camera = MapCamera();
    return camera != nullptr ? camera->orthographicSize : 0;
}

// An empty optional and not 0 stands for a missing camera, because 0 is itself a possible mask,
// one that selects no layer.
std::optional<int> MapAnswers::KingdomCameraCullingMask() const {
    const Camera* camera = MapCamera();
    return camera != nullptr ? std::optional<int>(camera->cullingMask) : std::nullopt;
}

void MapAnswers::SetKingdomCameraCullingMask(int mask) {
    if (Camera* camera = MapCamera()) camera->cullingMask = mask;
}

void MapAnswers::SetKingdomCameraOrthographicSize(float size) {
    if (Camera* camera = MapCamera()) camera->orthographicSize = size;
}

// Takes a position on the grid as a whole; the overload with three integers takes a displayed
// position together with its displayed kingdom number.
void MapAnswers::CenterGridPosition(float gridX, float gridY) {
    if (KingdomGridHandler* grid = LiveGrid()) grid->CenterGridPosition(GridVector{gridX, gridY});
}

void MapAnswers::CenterGridPosition(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK) {
    if (KingdomGridHandler* grid = LiveGrid())
        grid->CenterGridPosition(static_cast<float>(displayX), static_cast<float>(displayY), displayK);
}

void MapAnswers::CenterOnWarZone(std::int32_t realKingdomId) {
    if (KingdomGridHandler* grid = LiveGrid())
        grid->CenterGridPosition(WarZone::GetCenterGridCoordinates(realKingdomId));
}

// Empty without a grid, so that a missing view is not mistaken for a reference point at the
// origin.
std::optional<GridVector> MapAnswers::CurrentGridReferencePoint() const {
    const KingdomGridHandler* grid = LiveGrid();
    if (grid == nullptr) return std::nullopt;
    return grid->currentGridRefferencePoint;
}

void MapAnswers::OpenGoToCoordinates() {
    if (ScreenManager* screens = ScreenManager::Find())
        screens->ShowScreen(map_screens::GoToCoordinates, true);
}

void MapAnswers::OpenSavedBookmarks() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(map_screens::SavedBookmarks);
}

void MapAnswers::OpenAvaMiniMap(std::int32_t kingdomId) {
    map_windows::OpenAvaMiniMapWindow(kingdomId, KingdomType::AvA);
}

SceneObject* MapAnswers::KingdomContainer() const {
    return kingdom_view_builder::MarchLayer();
}

Vector2 MapAnswers::ScreenSize() const {
    return GridHelperClass::Instance().ScreenSize();
}

// Finds the castle's tile by the user's own coordinates. If no tile stands for that position at
// the moment, nothing is set, and the call leaves no trace for a tile that appears later.
void MapAnswers::SetPlayerSideFlag(int side) {
    const auto& user = Game::Instance().m_User;
    if (!user || KingdomGridHandler::Instance.Get() == nullptr) return;
    const GridVector home{static_cast<float>(user->X), static_cast<float>(user->Y)};
    if (WorldTile* tile = KingdomGridHandler::GetWorldTile(home)) tile->SetPlayerSideFlag(side, true);
}

// Stricter than LiveGrid: a view that is built but has not registered its handler does not count.
bool MapAnswers::IsGridLive() const {
    return KingdomGridHandler::Instance.Get() != nullptr;
}

Vector3 MapAnswers::GridToWorld(GridVector position) const {
    return GridHelperClass::GridToWorld(position);
}

void MapAnswers::CenterViewOn(Vector2 viewPosition) {
    // The map's scroll view takes the negated position, as the grid centring does.
    KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    // Moves the scroll container directly, without the handler's centring: a view position of
    // (120, -40) puts it at (-120, 40).
    if (RectTransform* container = grid != nullptr ? grid->scrollView.Get() : nullptr)
        container->anchoredPosition = {-viewPosition.x, -viewPosition.y};
}

// Game::ClosestLowLevelMonster does not own the tile (the kingdom view does): it is used only while
// it is still one of the live tiles, so a tile gone with its view is never reached through it.
namespace {

WorldTile* LiveClosestLowLevelMonster() {
    WorldTile* tile = Game::Instance().ClosestLowLevelMonster.get();
    if (tile == nullptr) return nullptr;
    const auto& live = KingdomGridHandler::m_ListOfDisplayedTerrainTiles;
    // Only the address is compared here. The tile must not be dereferenced before it is found in
    // the list, since the stored pointer does not keep it alive.
    return std::find(live.begin(), live.end(), tile) != live.end() ? tile : nullptr;
}

}  // namespace

void MapAnswers::ShowSearchMap() {
    if (UISearchMapButton* search = map_search_ui::Attach()) search->ShowSearchMap();
}

void MapAnswers::FindClosestLowLevelMonster() {
    Game& game = Game::Instance();
    WorldTile* tile = KingdomGridHandler::GetWorldTile(game.ClosestLowLevelMonsterPosition);
    // Shares ownership with an empty pointer, so the result holds the tile's address but owns
    // nothing and will not delete it. When the position has no tile, an earlier find is cleared.
    game.ClosestLowLevelMonster = tile != nullptr ? std::shared_ptr<WorldTile>(std::shared_ptr<void>(), tile)
                                                  : std::shared_ptr<WorldTile>();
}

// Returns an empty record when the stored tile is no longer displayed. The pointers in a filled
// record refer to parts of a live tile, so they should be used at once and not kept.
MapViewPort::MonsterTile MapAnswers::ClosestLowLevelMonster() const {
    WorldTile* tile = LiveClosestLowLevelMonster();
    if (tile == nullptr) return {};
    MonsterTile found;
    found.tile = &tile->Object();
    if (BoxCollider* collider = tile->touchCollider.Get()) found.collider = &collider->Object();
    found.button = tile->modalButton.Get();
    found.position = tile->GetGridPosition();
    // The level is set only while the tile shows a monster; the tile may be live and yet show
    // something else by now.
    if (tile->GetTileType() == WorldTile::TileType::Monster) found.monsterLevel = tile->GetLevel();
    return found;
}

// Returns false and changes nothing when the tile or the live grid is gone. Otherwise the tile
// also becomes the active one, so ActiveKingdomTile answers with it afterwards.
bool MapAnswers::CenterOnClosestLowLevelMonster() {
    WorldTile* tile = LiveClosestLowLevelMonster();
    KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (tile == nullptr || grid == nullptr) return false;
    TouchHandler::activeKingdomTile = Weak<SceneObject>(&tile->Object());
    grid->CenterGridPosition(tile->GetGridPosition());
    return true;
}

void MapAnswers::HighlightTileAt(GridVector position, int times) {
    if (WorldTile* tile = KingdomGridHandler::GetWorldTile(position)) tile->HighlightTile(times);
}

// An unknown title, or an entry without a definition, gives no value, while a known title without
// bonuses gives an empty list. The list is copied, so the result does not depend on the table.
std::optional<MapWonderTitlesPort::Bonuses> MapAnswers::TitleBonuses(bool superWonder,
                                                                     std::uint32_t titleId) const {
    const auto& table = Game::GetWonderTitles(superWonder);
    const auto found = table.find(titleId);
    if (found == table.end() || !found->second) return std::nullopt;
    return found->second->BonusesList;
}

}  // namespace bluegray
