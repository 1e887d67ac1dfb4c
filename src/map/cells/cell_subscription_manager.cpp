// The kingdom view's cell subscription and the controller's zone status.
#include "map/cells/cell_subscription_manager.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "core/ports/marches_port.hpp"
#include "foundation/engine/ports.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/ports/map_marches_port.hpp"
#include "map/view/grid_helper_class.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

namespace {

// The ids come out in the order of the cells, which is also the order in which they are requested.
std::vector<std::int64_t> Ids(const std::vector<map_cells::CellPoint>& cells) {
    std::vector<std::int64_t> ids;
    ids.reserve(cells.size());
    for (const auto& cell : cells) ids.push_back(map_cells::GetCellId(cell));
    return ids;
}

GridVector AsVector(map_cells::CellPoint cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

}  // namespace

// The hooks are set only on the object made here; one put into RequestsInUse from outside keeps
// its own.
MapSubscriptionRequests& CellSubscriptionManager::Requests() {
    if (!RequestsInUse) {
        const auto* remote = FindObjectOfType<RemoteConfigManager>(true);
        // Without a remote configuration N is 10. The cast cuts off a fraction, so 7.9 gives 7,
        // and the constructor raises anything below 1 to 1. N is read once, when the object is
        // made.
        const int n = static_cast<int>(remote ? remote->ParallelMapSubscribeRequests : 10.0f);
        RequestsInUse.Set(std::make_unique<MapSubscriptionRequests>(n));
        MapSubscriptionRequests* slot = RequestsInUse.Get().get();
        // The switch button's spinner waits for the local server's map handler: without replies it
        // would keep the button loading, and the player in the map, for the reply time-out.
        slot->SetPendingHook([](bool pending) { InterfaceBlocking::Instance().ManageBottomLoader(pending); });
        // The switch button's loading indicator shows while a subscribe batch waits for its cells.
        slot->SetBusyHook([](bool busy) { Ports::Get<HudPort>().SetSwitchViewButtonLoading(busy); });
        // A cell dropped while it waited for its turn (the player left the map) is not asked for.
        slot->SetWantedHook([](std::int64_t id) {
            // The list is static, so the hook needs no component and sees the list as it is when a
            // request's turn comes.
            return std::any_of(m_SubscribedCells.begin(), m_SubscribedCells.end(),
                               [id](map_cells::CellPoint cell) { return map_cells::GetCellId(cell) == id; });
        });
    }
    return *RequestsInUse.Get();
}

CellSubscriptionManager::~CellSubscriptionManager() {
    // Only the registered component clears the pointer; destroying another one leaves the
    // registration alone.
    if (Instance == this) Instance = nullptr;
}

// Only notes the cell as wanted; the request itself is sent by SubscribeToMapZone.
void CellSubscriptionManager::SubscribeTo(map_cells::CellPoint cell) {
    m_SubscribedCells.push_back(cell);
}

// The cell is taken by value because DropAllCells passes the front element of the very list that
// is erased from here. The cached records go with the cell, and the tiles are reset only while a
// grid exists. No request is sent.
void CellSubscriptionManager::UnsubscribeTo(map_cells::CellPoint cell) {
    std::erase(m_SubscribedCells, cell);
    MapCacheStore::RemoveMapCacheResourceForCell(AsVector(cell));
    if (KingdomGridHandler* grid = KingdomGridHandler::Instance.Get())
        grid->ResetSpritesFromCellToDefault(AsVector(cell));
}

void CellSubscriptionManager::SubscribeAndUnsubscribeFromMap(GridVector centre, bool isFirstSubscribe) {
    // Update measures the next movement of the view against this centre, so it is stored even when
    // no cell changes.
    currentGridRefferencePoint = centre;
    const auto change =
        map_cells::Difference(m_SubscribedCells, map_cells::WindowCells(centre, GridBuffer()));
    // Marches are left alone only when no cell was subscribed and none is to be added.
    if (!m_SubscribedCells.empty() || !change.added.empty()) {
        const auto corners = map_cells::SubscribedCellsCorners(centre, GridBuffer());
        Ports::Get<MapMarchesPort>().CleanMarchesNotInView(corners.first, corners.second);
    }
    if (!change.removed.empty()) {
        for (const auto& cell : change.removed) UnsubscribeTo(cell);
        UnSubscribeToMapZone(change.removed, false);
    }
    if (!change.added.empty()) {
        // The cells must be in the list before the requests start, as the wanted hook skips each
        // id it does not find there.
        for (const auto& cell : change.added) SubscribeTo(cell);
        SubscribeToMapZone(change.added, isFirstSubscribe);
    }
}

void CellSubscriptionManager::SubscribeToMapZone(const std::vector<map_cells::CellPoint>& cells,
                                                 bool isFirstSubscribe) {
    const std::vector<std::int64_t> ids = Ids(cells);
    if (GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        // The entry starts as false and disappears when the cell is dropped, so the keys follow
        // the requested cells.
        for (std::int64_t id : ids) controller->ZoneMapStatus[static_cast<std::int32_t>(id)] = false;
    }
    Keep(Requests().SubscribeOnMapZones(ids, isFirstSubscribe));
}

void CellSubscriptionManager::UnSubscribeToMapZone(const std::vector<map_cells::CellPoint>& cells,
                                                   bool isLastUnsubscribe) {
    // Without this an empty drop, such as the first enable with nothing subscribed, would go on to
    // build a request for no cells.
    if (cells.empty()) return;
    const std::vector<std::int64_t> ids = Ids(cells);
    if (GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        for (std::int64_t id : ids) controller->ZoneMapStatus.erase(static_cast<std::int32_t>(id));
    }
    Keep(Requests().UnsubscribeOnMapZone(ids, isLastUnsubscribe));
}

GridVector CellSubscriptionManager::ViewCentre() const {
    if (const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get())
        return grid->currentGridRefferencePoint;
    const auto& user = Game::Instance().m_User;
    // With neither a grid nor a user, the last centre used stands in, and Update then sees no
    // movement.
    if (!user) return currentGridRefferencePoint;
    return {static_cast<float>(user->X), static_cast<float>(user->Y)};
}

GridVector CellSubscriptionManager::GridBuffer() const {
    if (KingdomGridHandler::Instance.Get() != nullptr) return GridHelperClass::Instance().GridBufferSize();
    return DefaultGridBuffer;
}

void CellSubscriptionManager::OnEnable() {
    // The component registers itself even when the flag below is not set; one that is already
    // registered stays.
    if (Instance == nullptr) Instance = this;
    if (!unsubscribeOnEnableOrDisable) return;
    // Dropping everything first empties the list, so the whole window around the centre counts as
    // added and is requested anew. This drop is not marked as the last one, because a subscription
    // follows at once.
    DropAllCells(false);
    SubscribeAndUnsubscribeFromMap(ViewCentre(), true);
    unsubscribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::OnDisable() {
    // During shutdown nothing is sent or cleared. With the flag unset the cells stay subscribed
    // while the component is disabled.
    if (GameManager::isShuttingDown || !unsubscribeOnEnableOrDisable) return;
    Ports::Get<MarchesPort>().ClearMarches();
    DropAllCells(true);
    unsubscribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::Update() {
    // The window is worked out again only when NeedsRecompute asks for it, not on each update.
    if (map_cells::NeedsRecompute(ViewCentre(), GridBuffer(), currentGridRefferencePoint)) {
        SubscribeAndUnsubscribeFromMap(ViewCentre(), false);
    }
}

void CellSubscriptionManager::DropAllCells(bool isLastUnsubscribe) {
    UnSubscribeToMapZone(m_SubscribedCells, isLastUnsubscribe);  // the ids are taken before the list changes
    while (!m_SubscribedCells.empty()) UnsubscribeTo(m_SubscribedCells.front());
}

void CellSubscriptionManager::Keep(Task<> task) {
    // Finished tasks are swept out whenever a new one arrives, which keeps the list short. An
    // unfinished task has to be stored, since destroying it would end the request.
    std::erase_if(running_.tasks, [](const Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) running_.tasks.push_back(std::move(task));
}

}  // namespace bluegray
