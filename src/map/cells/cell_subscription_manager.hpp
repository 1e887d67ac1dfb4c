// The kingdom view's cell subscription: while the map is shown it keeps the window of cells around
// the view centre subscribed, and it drops every cell (and its cached records) when the map is left.
// Also the controller's share: entering a cell into GameManager::ZoneMapStatus when its subscribe
// request is built and removing it when the cell is dropped.
//
// Points of attention:
// - Enabling and disabling reset the subscription only when the re-subscribe flag
//   (unsubscribeOnEnableOrDisable) is set: the view switch, the end of each login and a log-out set
//   it through MapPort::SetUnsubscribeOnEnableOrDisable; enable and disable clear it.
// - Leaving the map sends one unsubscribe with every subscribed id and "lastUnsubscribe".
// - The view centre is the tile grid's reference point and the buffer its window; until the grid
//   exists, the player's castle and DefaultGridBuffer.
// - The component owns the request tasks it starts; destroying it ends them.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "map/cells/map_subscription_requests.hpp"
#include "model/map/map_cells.hpp"
#include "platform/scene/component.hpp"

namespace bluegray {

class CellSubscriptionManager : public Component {
  public:
    static inline CellSubscriptionManager* Instance = nullptr;
    static inline bool unsubscribeOnEnableOrDisable = false;
    static inline GridVector currentGridRefferencePoint{0, 0};
    static inline std::vector<map_cells::CellPoint> m_SubscribedCells;
    static constexpr GridVector DefaultGridBuffer{16, 32};

    ~CellSubscriptionManager() override;

    static void SubscribeTo(map_cells::CellPoint cell);
    static void UnsubscribeTo(map_cells::CellPoint cell);
    static std::size_t GetSubscribedCellsCount() { return m_SubscribedCells.size(); }
    // The requests of the whole map, made on first use with the remote flag's N.
    static MapSubscriptionRequests& Requests();
    // The requests in use: made on first use; tests put their own (a scripted server, another N),
    // and an empty one goes back to the default.
    static inline ProcessHook<std::unique_ptr<MapSubscriptionRequests>> RequestsInUse{
        "CellSubscriptionManager::RequestsInUse"};

    // Recomputes the window around `centre` and (un)subscribes the difference.
    void SubscribeAndUnsubscribeFromMap(GridVector centre, bool isFirstSubscribe);
    // The controller's operations: ZoneMapStatus and the requests.
    void SubscribeToMapZone(const std::vector<map_cells::CellPoint>& cells, bool isFirstSubscribe);
    void UnSubscribeToMapZone(const std::vector<map_cells::CellPoint>& cells, bool isLastUnsubscribe);

    // The view centre and the grid's buffer.
    GridVector ViewCentre() const;
    GridVector GridBuffer() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Keep(Task<> task);
    void DropAllCells(bool isLastUnsubscribe);

    // The request tasks this component started; a copy of the component starts with none.
    struct Running {
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
        std::vector<Task<>> tasks;
    } running_;
};

}  // namespace bluegray
