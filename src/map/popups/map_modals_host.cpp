/*
 * Opens the tile popup by showing the kingdom view and tapping a suitable tile through the input
 * module. Host supplies two callbacks: one starts a routine that waits for tiles and taps, the
 * other tells when the popup has settled on screen. The work is spread over frames, so a
 * successful open means only that the routine has started.
 */
#include "map/popups/map_modals_host.hpp"

#include <limits>

#include "core/game/game_manager.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::map_modals_host {
namespace {

// The filled tile with a popup nearest the view's centre, or none while the tiles are still empty.
WorldTile* MapModalsHostTile() {
    const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (grid == nullptr || !grid->Object().ActiveInHierarchy()) return nullptr;
    const Vector3 centre = grid->ViewCentre();
    WorldTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        if (tile == nullptr || tile->cacheResource == nullptr || !tile->Object().ActiveInHierarchy())
            continue;
        // A filled tile can still have no popup content, and tapping it would not bring up the
        // window.
        if (UIWindowMapModals::GetModalType(tile->GetTileType(), tile->cacheResource.get()) ==
            UIWindowMapModals::ModalContentType::None)
            continue;
        const GridVector at = tile->GetGridPosition();
        // Grid steps are scaled to the view's units, 192 across and 96 down, before comparing:
        // tile (10, 20) lies at (1920, 1920). Squared distances are enough to rank tiles, and on a
        // tie the earlier one in the list stays.
        const float dx = at.x * 192 - centre.x;
        const float dy = at.y * 96 - centre.y;
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tile;
        }
    }
    return best;
}

Routine MapModalsHostTap() {
    // The view switch pauses the map's camera controller for a frame once the map shows.
    for (int frames = 0; frames < 5; ++frames) co_await NextFrame{};
    // The tiles fill from the server's zone pushes; a world without a filled tile is given up.
    for (int frames = 0; frames < 600 && MapModalsHostTile() == nullptr; ++frames) co_await NextFrame{};
    co_await NextFrame{};
    // The tile is looked up again after the last frame instead of being kept across the wait,
    // since the displayed tiles may have changed. The warning covers both no tile and a tap that
    // was not accepted.
    if (WorldTile* tile = MapModalsHostTile(); tile == nullptr || !PlayerInput::Tap(tile->Object()))
        log::Warn("[map] the tile popup's host found no tile to tap");
}

// True only once the popup is the current screen, its transition is over and no other screen
// change is pending.
bool MapModalsHostShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    return current != nullptr && current->Object().Name() == UIWindowMapModals::kScreenName &&
           !current->IsTransitioning() && !screens->IsChangePending();
}

}  // namespace

ScreenHosts::Host Host() {
    ScreenHosts::Host host;
    host.container = "Kingdom View";
    host.open = [] {
        GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
        if (controller == nullptr) return false;
        // Switches views only from the city, so an already open kingdom view is left as it is.
        if (GameManager::inCityView) controller->OpenKingdomView();
        controller->StartRoutine(MapModalsHostTap());
        return true;
    };
    host.shown = &MapModalsHostShown;
    return host;
}

}  // namespace bluegray::map_modals_host
