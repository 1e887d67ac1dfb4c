// The map's tour stops: the tile popup ("Map Modals") over the kingdom view, after a tap on a tile
// that holds a map object, the mini wonder's popup and the resource centre's members list over its
// tile popup. Each switches to the kingdom view, waits for the tiles around the castle to be filled
// and taps the tile through the input module, so that the popup opens exactly as a player opens it.

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/tour/tour_stops.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/geometry/map_go_to.hpp"
#include "map/popups/ui_modal_mini_wonder.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "model/state/map_cache_resource.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration::tour {
namespace {

// A tile a finger can reach: on the screen and under no part of the interface.
bool MapModalsHostReachable(const WorldTile& tile) {
    try {
        const Vector2 at = PlayerInput::ScreenCenter(tile.Object());
        if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::width()) ||
            at.y > static_cast<float>(Screen::height()))
            return false;
        // The touch must reach the map (the tile or what stands on it), not the interface over it.
        const GameManager* controller = GameManager::Instance();
        const SceneObject* kingdom =
            controller != nullptr ? controller->uiWindows.kingdomView.Get() : nullptr;
        for (const SceneObject* top = PlayerInput::TopmostAt(at); top != nullptr; top = top->Parent())
            if (top == &tile.Object() || top == kingdom) return true;
        return false;
    } catch (const std::logic_error&) {
        return false;  // no event system, or a tile without a place on the screen
    }
}

// The reachable filled tile with a popup nearest the view's centre, another player's object before the
// player's own and before plain terrain (its popup has the march actions); with `othersObjectsOnly`
// only another player's object. None while the tiles are still empty.
WorldTile* MapModalsHostTile(bool othersObjectsOnly) {
    const auto& user = Game::Instance().m_User;
    const std::uint64_t playerId = user ? user->Id : 0;
    const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (grid == nullptr || !grid->Object().ActiveInHierarchy()) return nullptr;
    const Vector3 centre = grid->ViewCentre();
    WorldTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        if (tile == nullptr || tile->cacheResource == nullptr || !tile->Object().ActiveInHierarchy())
            continue;
        const auto kind = UIWindowMapModals::GetModalType(tile->GetTileType(), tile->cacheResource.get());
        if (kind == UIWindowMapModals::ModalContentType::None) continue;
        // An object's popup shows more than the plain terrain's.
        const bool plain = kind == UIWindowMapModals::ModalContentType::Terrain;
        const bool own = tile->cacheResource->OwnerID == playerId && playerId != 0;
        if ((othersObjectsOnly && (plain || own)) || !MapModalsHostReachable(*tile)) continue;
        const GridVector at = tile->GetGridPosition();
        const float dx = at.x * 192 - centre.x;
        const float dy = at.y * 96 - centre.y;
        const float distance = dx * dx + dy * dy + (own ? 1e11f : 0.0f) + (plain ? 1e12f : 0.0f);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tile;
        }
    }
    return best;
}

// The map takes the tap on the tile: no window is open and no screen change is pending, the map's
// own hit test finds this tile where the finger goes (a march passing over it, or a view still
// gliding to the castle, would take the tap elsewhere) and the tile's popup button is on.
bool MapModalsHostTakesTap(WorldTile* tile) {
    ScreenManager* screens = ScreenManager::Find();
    KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (tile == nullptr || grid == nullptr || screens == nullptr || screens->IsChangePending() ||
        screens->GetActiveWindows() != 0)
        return false;
    const UIModalButton* button = tile->modalButton.Get();
    if (button == nullptr || !button->Enabled()) return false;
    try {
        return grid->CheckForKingdomCollision(PlayerInput::ScreenCenter(tile->Object())) == &tile->Object();
    } catch (const std::logic_error&) {
        return false;  // a tile without a place on the screen
    }
}

Routine MapModalsHostTap() {
    co_await ShowTheMapAroundTheCastle();
    // The tiles fill from the server's zone pushes: another player's object is waited for up to five
    // seconds, then the player's own castle or plain terrain will do, once a tile holds one (on a
    // loaded machine the zones may take longer than those five seconds: up to fifteen more).
    for (int waits = 0; waits < 100 && MapModalsHostTile(true) == nullptr; ++waits)
        co_await WaitRealtime(0.05);
    for (int waits = 0; waits < 300 && MapModalsHostTile(false) == nullptr; ++waits)
        co_await WaitRealtime(0.05);
    // The tap waits, up to five seconds, for the map to take it on the chosen tile.
    WorldTile* tile = MapModalsHostTile(false);
    for (int waits = 0; waits < 100 && !MapModalsHostTakesTap(tile); ++waits) {
        co_await WaitRealtime(0.05);
        tile = MapModalsHostTile(false);
    }
    if (tile == nullptr) {
        log::Warn("[map] the tile popup's host found no filled tile among {} shown",
                  KingdomGridHandler::m_ListOfDisplayedTerrainTiles.size());
    } else if (log::Debug("[map] the tile popup's host taps the tile at {},{} (kind {})",
                          tile->GetGridPosition().x, tile->GetGridPosition().y,
                          static_cast<int>(tile->GetTileType()));
               !MapModalsHostTakesTap(tile) || !PlayerInput::TapIfReached(tile->Object())) {
        log::Warn("[map] the tile popup's host could not tap the tile at {},{}", tile->GetGridPosition().x,
                  tile->GetGridPosition().y);
    }
}

bool MapModalsHostShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    return current != nullptr && current->Object().Name() == UIWindowMapModals::kScreenName &&
           !current->IsTransitioning() && !screens->IsChangePending();
}

using HostRecordTest = bool (*)(const MapCacheResource&);

bool HostIsMiniWonder(const MapCacheResource& record) {
    const auto* wonder = dynamic_cast<const WonderCacheResource*>(&record);
    return wonder != nullptr && !wonder->IsMainWonder();
}

bool HostIsResourceCentre(const MapCacheResource& record) {
    return dynamic_cast<const ResourceCenterCacheResource*>(&record) != nullptr;
}

// The displayed tile whose record passes `test` nearest the view's centre; none while no tile holds one.
WorldTile* MiniWonderHostTile(HostRecordTest test) {
    const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (grid == nullptr || !grid->Object().ActiveInHierarchy()) return nullptr;
    const Vector3 centre = grid->ViewCentre();
    WorldTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        if (tile == nullptr || !tile->Object().ActiveInHierarchy()) continue;
        if (tile->cacheResource == nullptr || !test(*tile->cacheResource) || !tile->isClickable) continue;
        const GridVector at = tile->GetGridPosition();
        const float dx = at.x * 192 - centre.x;
        const float dy = at.y * 96 - centre.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = tile;
        }
    }
    return best;
}

// Shows the map, brings the nearest object that passes `test` to the view's middle and taps it.
Routine MiniWonderHostTap(HostRecordTest test) {
    // The jump to the castle switches to the kingdom view; a view already shown stays as it is.
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const bool mapShown = controller != nullptr && controller->uiWindows.kingdomView.Get() != nullptr &&
                          GameManager::ActiveView.Get() == controller->uiWindows.kingdomView.Get() &&
                          controller->uiWindows.kingdomView->ActiveInHierarchy();
    // A kingdom view left hidden by the screen before is shown again first.
    if (!mapShown && !GameManager::inCityView && GameManager::HasInstance())
        GameManager::Instance()->OpenKingdomView();
    if (const auto& user = Game::Instance().m_User; user && !mapShown) {
        const GridVector castle = user->DisplayCoordinates();
        co_await map_go_to::IGoToMapCoordinates(static_cast<std::int32_t>(castle.x),
                                                static_cast<std::int32_t>(castle.y),
                                                user->DisplayKingdomId());
    }
    for (int frames = 0; frames < 5; ++frames) co_await NextFrame{};
    // The nearest mini wonder the map knows of, shown or not yet.
    std::optional<GridVector> found;
    for (int waits = 0; waits < 200 && !found; ++waits) {
        if (WorldTile* shown = MiniWonderHostTile(test)) found = shown->GetGridPosition();
        const auto& user = Game::Instance().m_User;
        const GridVector castle =
            user ? GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)} : GridVector{};
        float best = std::numeric_limits<float>::max();
        for (const auto& record : MapCacheStore::All()) {
            if (found || record == nullptr || !test(*record)) continue;
            const float dx = record->GridPosition.x - castle.x;
            const float dy = record->GridPosition.y - castle.y;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                found = record->GridPosition;
            }
        }
        if (!found) co_await WaitRealtime(0.05);
    }
    if (!found) {
        log::Warn("[map] a map popup's host found no object of its kind on the map");
        co_return;
    }
    // The object is brought to the middle of the view, where no part of the interface covers it.
    const GridVector at = *found;
    if (KingdomGridHandler* grid = KingdomGridHandler::Instance.Get()) grid->CenterGridPosition(at);
    // The wonder's art stands over its tile: the finger lands on the map, which hands the touch to the
    // wonder's collider once the moved view has settled; a tap that opened nothing is tried again.
    for (int taps = 0; taps < 6; ++taps) {
        co_await WaitRealtime(0.4);
        WorldTile* shown = KingdomGridHandler::GetWorldTile(at);
        if (shown == nullptr || !shown->Object().ActiveInHierarchy()) continue;
        PlayerInput::Tap(shown->Object());
        co_await WaitRealtime(0.3);
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        if (current != nullptr) co_return;
    }
    log::Warn("[map] a map popup's host could not reach the object at {},{}", at.x, at.y);
}

bool MiniWonderHostShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const auto* popup = dynamic_cast<const UIModalMiniWonder*>(current);
    return popup != nullptr && !current->IsTransitioning() && !screens->IsChangePending() &&
           popup->_cacheResource != nullptr;
}

// The tile popup of a resource centre, then its members list over it.
Routine ResourceCentreMembersHostTap() {
    co_await MiniWonderHostTap(&HostIsResourceCentre);
    for (int waits = 0; waits < 200 && !MapModalsHostShown(); ++waits) co_await WaitRealtime(0.05);
    if (MapModalsHostShown()) Ports::Get<MapAlliancePort>().OpenResourceCenterMembers();
}

bool ResourceCentreMembersHostShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    // A player outside an alliance is told the members list was refused: the toast goes first.
    const UINotification* toasts = UINotification::Instance();
    if (current == nullptr || current->Object().Name() != MapAlliancePort::kResourceCenterMembersScreen ||
        current->IsTransitioning() || screens->IsChangePending())
        return false;
    // The list has come (its action button shows) and what it said has been read.
    const SceneObject* action = current->Object().Find("Panel/Action Button");
    return action != nullptr && action->ActiveSelf() && (toasts == nullptr || toasts->Queued().empty());
}

}  // namespace

Routine ShowTheMapAroundTheCastle() {
    // The jump to the player's castle switches to the kingdom view and centres it there.
    if (const auto& user = Game::Instance().m_User) {
        const GridVector castle = user->DisplayCoordinates();
        co_await map_go_to::IGoToMapCoordinates(static_cast<std::int32_t>(castle.x),
                                                static_cast<std::int32_t>(castle.y),
                                                user->DisplayKingdomId());
    }
    // The view switch pauses the map's camera controller for a frame once the map shows.
    for (int frames = 0; frames < 5; ++frames) co_await NextFrame{};
}

Stop RoutineStop(std::function<Routine()> open, std::function<bool()> shown) {
    Stop stop;
    stop.open = [open = std::move(open)] {
        GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
        if (controller == nullptr) return false;
        controller->StartRoutine(open());
        return true;
    };
    stop.shown = std::move(shown);
    return stop;
}

std::vector<ScreenStops> MapStops() {
    return {
        {UIWindowMapModals::kScreenName, RoutineStop(&MapModalsHostTap, &MapModalsHostShown), {}},
        {UIModalMiniWonder::kScreenName,
         RoutineStop([] { return MiniWonderHostTap(&HostIsMiniWonder); }, &MiniWonderHostShown),
         {}},
        {MapAlliancePort::kResourceCenterMembersScreen,
         RoutineStop(&ResourceCentreMembersHostTap, &ResourceCentreMembersHostShown),
         {}},
    };
}

const StopsRegistration kMapStopsJoin("map", &MapStops);

}  // namespace bluegray::integration::tour
