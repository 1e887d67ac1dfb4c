/*
 * Lays the grid of way points over the city's ground, creates the builders and commanders that
 * walk it, and keeps the builders matched to the builder slots. Awake ties this to the events of
 * _cityView, which must be set by then, as without it nothing is subscribed. BuildPathGraph has to
 * run before figures are asked for: SpawnAgents and RefitBuilders place them on its nodes and
 * create none without it. The figures are held by weak references, and SyncViewBuilders copies the
 * live builders into the view at the end of a spawn or refit.
 */
#include "city/view/city_agents.hpp"

#include <algorithm>
#include <limits>

#include "city/agents/agent_draw_sorting.hpp"
#include "city/agents/agent_random.hpp"
#include "city/agents/city_agent_templates.hpp"
#include "city/agents/pathfinding_agent_animation.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_agent_commander.hpp"
#include "city/agents/pathfinding_node.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void CityAgents::Awake() {
    // A new city: the draw sorting collects this city's footprints afresh.
    AgentDrawSorting::ResetShared();
    // Done before the view is checked, so this becomes the current one even without a view;
    // OnDestroy withdraws it.
    MakeCurrent(this);
    CityView* view = _cityView.Get();
    if (view == nullptr) return;
    // The callbacks hold a weak reference and look it up on each event, so an event that arrives
    // after this component is gone does nothing.
    Weak<CityAgents> self(this);
    subscriptions_.push_back(view->SpawnAgentsRequested.Subscribe([self] {
        if (CityAgents* agents = self.Get()) agents->SpawnAgents();
    }));
    subscriptions_.push_back(view->RefitBuildersRequested.Subscribe([self] {
        if (CityAgents* agents = self.Get()) agents->RefitBuilders();
    }));
    subscriptions_.push_back(view->TileUpdated.Subscribe([self](std::int32_t tile) {
        CityAgents* agents = self.Get();
        if (PathfindingSystem* graph = agents != nullptr ? agents->_pathfinding.Get() : nullptr)
            graph->NotifyTileUpdate(tile);
    }));
}

void CityAgents::OnDestroy() {
    subscriptions_.clear();
    Withdraw(this);
}

void CityAgents::BuildPathGraph(SceneObject& ground) {
    PathfindingSystem* graph = ground.GetComponent<PathfindingSystem>();
    if (graph == nullptr) graph = ground.AddComponent<PathfindingSystem>();
    _pathfinding = graph;
    std::vector<PathfindingNode*> grid;
    grid.reserve(static_cast<std::size_t>(GridColumns * GridRows));
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            SceneObject* point = SceneObject::Create("Way Point " + std::to_string(grid.size()), &ground);
            auto* rect = point->AddComponent<RectTransform>();
            // Centres the grid on the ground: columns 0 to 12 run from (0 - 6) * 300 = -1800 to
            // 1800, rows 0 to 13 from (0 - 6.5) * 220 = -1430 to 1430.
            rect->anchoredPosition = {(static_cast<float>(column) - (GridColumns - 1) / 2.0f) * GridStepX,
                                      (static_cast<float>(row) - (GridRows - 1) / 2.0f) * GridStepY};
            auto* node = point->AddComponent<PathfindingNode>();
            node->SortLayer =
                row >= GridRows / 2 ? PathfindingNode::PathSort::Top : PathfindingNode::PathSort::Bottom;
            grid.push_back(node);
        }
    }
    // Matches the push order above, row by row: row 2, column 3 is entry 2 * 13 + 3 = 29.
    const auto at = [&grid](int row, int column) {
        return grid[static_cast<std::size_t>(row * GridColumns + column)];
    };
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            PathfindingNode* node = at(row, column);
            // Looking only at the next column and the next row, and linking both ways at once,
            // makes each link exactly once.
            if (column + 1 < GridColumns) {
                node->Neighbors.push_back(at(row, column + 1));
                at(row, column + 1)->Neighbors.push_back(node);
            }
            if (row + 1 < GridRows) {
                node->Neighbors.push_back(at(row + 1, column));
                at(row + 1, column)->Neighbors.push_back(node);
            }
            // The list is complete at this point: the links to the previous column and row were
            // added when those points were visited. A corner point has 2 neighbours and is no
            // crossroad; one on an edge has 3 and an inner one 4.
            node->IsCrossroad = node->Neighbors.size() > 2;
        }
    }
    // Each tile builds from the way point nearest to its corner rectangle.
    if (_cityView.Get() != nullptr) {
        for (std::int32_t tile = 0; tile < CityView::TileCount; ++tile) {
            const RectTransform* corners = GetTransformFromCornerObject(tile);
            if (corners == nullptr) continue;
            const Vector3 centre = corners->position();
            PathfindingNode* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (PathfindingNode* node : grid) {
                const float distance = Distance(node->Position(), centre);
                // Strictly less, so of two points equally far the earlier one is kept. Tiles may
                // share a point; marking it twice changes nothing.
                if (distance < best) {
                    best = distance;
                    nearest = node;
                }
            }
            if (nearest != nullptr) nearest->CanBuildFrom = true;
        }
    }
    graph->pathfindingNodes = std::move(grid);
}

PathfindingNode* CityAgents::RandomNode() const {
    const PathfindingSystem* graph = _pathfinding.Get();
    if (graph == nullptr || graph->pathfindingNodes.empty()) return nullptr;
    // Relies on Range leaving out its upper bound, as size() itself is no valid index.
    return graph->pathfindingNodes[static_cast<std::size_t>(
        AgentRandom::Range(0, static_cast<int>(graph->pathfindingNodes.size())))];
}

SceneObject* CityAgents::SpawnPoint() const {
    const CityView* view = _cityView.Get();
    SceneObject* point = view != nullptr ? view->_agentSpawnPoint.Get() : nullptr;
    return point != nullptr ? point : &Object();
}

PathfindingNode* CityAgents::BuilderStart(std::int32_t index, std::int32_t& tile) {
    // Drawn first, even if a build point replaces it, so with a graph in place each call asks the
    // shared generator once, whatever the slot is doing.
    PathfindingNode* start = RandomNode();
    tile = CityView::GetBuildingElement(IsBuildingOnAnyTile(), index);
    if (tile < 0) {
        tile = -1;
        return start;
    }
    const RectTransform* corners = GetTransformFromCornerObject(tile);
    if (corners != nullptr && _pathfinding.Get() != nullptr) {
        // With no build point found the random start stays, but `tile` still names the
        // construction.
        if (PathfindingNode* near = _pathfinding->FindClosestNode(corners->position(), true)) start = near;
    }
    return start;
}

void CityAgents::SyncViewBuilders() {
    CityView* view = _cityView.Get();
    if (view == nullptr) return;
    view->BuilderAgents.clear();
    for (const auto& builder : builders_) {
        if (PathfindingAgentBuilder* agent = builder.Get()) view->BuilderAgents.emplace_back(agent);
    }
}

void CityAgents::SpawnAgents() {
    if (RandomNode() == nullptr) {
        log::Error("the city has no path graph: no walking figures");
        return;
    }
    const std::int32_t builders = GameBuildings::Of().NrOfBuilders();
    for (std::int32_t i = 0; i < builders; ++i) {
        std::int32_t tile = -1;
        PathfindingNode* start = BuilderStart(i, tile);
        PathfindingAgentBuilder* builder = CityAgentTemplates::MakeBuilder(SpawnPoint(), start->Position());
        builder->BuildingOnTileId = tile;
        builders_.emplace_back(builder);
    }
    // Commander i takes entry i of its animation's picture sets (read when the figure starts).
    for (std::size_t i = 0; i < 4; ++i) {
        PathfindingAgentCommander* commander =
            CityAgentTemplates::MakeCommander(SpawnPoint(), RandomNode()->Position(), {}, SpawnPoint());
        if (const auto* animation = commander->Object().GetComponent<PathfindingAgentAnimation>()) {
            // Wraps when there are fewer sets than commanders: with 3 sets the four take entries
            // 0, 1, 2 and 0.
            commander->Set(animation->CommanderAgentTypes[i % animation->CommanderAgentTypes.size()]);
        }
        commanders_.emplace_back(commander);
    }
    SyncViewBuilders();
}

void CityAgents::RefitBuilders() {
    // Dead references go first, so the count compared with the slots is of live builders and the
    // one taken from the back exists.
    builders_.erase(
        std::remove_if(builders_.begin(), builders_.end(), [](const auto& b) { return b.Get() == nullptr; }),
        builders_.end());
    if (RandomNode() == nullptr) return;
    const std::int32_t slots = GameBuildings::Of().NrOfBuilders();
    // One step per request: 2 builders for 4 slots become 3, and the fourth slot is passed over in
    // the loop below until a later refit.
    if (static_cast<std::int32_t>(builders_.size()) < slots) {
        builders_.emplace_back(CityAgentTemplates::MakeBuilder(SpawnPoint(), RandomNode()->Position()));
    } else if (static_cast<std::int32_t>(builders_.size()) > slots) {
        Destroy(&builders_.back()->Object());
        builders_.pop_back();
    }
    for (std::int32_t i = 0; i < slots; ++i) {
        std::int32_t tile = -1;
        PathfindingNode* start = BuilderStart(i, tile);
        if (i >= static_cast<std::int32_t>(builders_.size())) continue;
        PathfindingAgentBuilder* builder = builders_[static_cast<std::size_t>(i)].Get();
        builder->BuildingOnTileId = tile;
        builder->LastBuiltTileId = -1;
        if (auto* rect = builder->Object().GetComponent<RectTransform>())
            rect->SetPosition(start->Position());
        // Comes last, so the states restart with the slot's tile and the new position already in
        // place.
        builder->ResetAndStartStates();
    }
    SyncViewBuilders();
}

std::vector<PathfindingAgentCommander*> CityAgents::GetCommanderAgents() {
    std::vector<PathfindingAgentCommander*> live;
    for (const auto& commander : commanders_) {
        if (PathfindingAgentCommander* agent = commander.Get()) live.push_back(agent);
    }
    return live;
}

bool CityAgents::IsCityTile(const SceneObject& object) {
    const CityView* view = _cityView.Get();
    if (view == nullptr) return false;
    // Compares identity: an object inside a tile doesn't count, and a tile that is gone reads as
    // null and matches nothing.
    return std::any_of(view->CityTiles.begin(), view->CityTiles.end(),
                       [&object](const Weak<SceneObject>& tile) { return tile.Get() == &object; });
}

SceneObject* CityAgents::GetCityTileObject(int tileId) {
    const CityView* view = _cityView.Get();
    return view != nullptr ? view->GetCityTileObject(tileId) : nullptr;
}

// Null at any missing step: no view, no component on the tile or no corner rectangle.
// BuildPathGraph then skips the tile and BuilderStart keeps its random point.
RectTransform* CityAgents::GetTransformFromCornerObject(int tileId) {
    const CityView* view = _cityView.Get();
    const UICityTileComponent* tile = view != nullptr ? view->GetCityTileScript(tileId) : nullptr;
    return tile != nullptr ? tile->GetTransformFromCornerObject() : nullptr;
}

std::optional<std::array<Vector2, 4>> CityAgents::GetCornerScreenPointPositions(int tileId) {
    const RectTransform* rect = GetTransformFromCornerObject(tileId);
    if (rect == nullptr) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    return std::array<Vector2, 4>{corners[0].xy(), corners[1].xy(), corners[2].xy(), corners[3].xy()};
}

std::optional<int> CityAgents::GetBuildingTileId(int buildingType) {
    const CityView* view = _cityView.Get();
    if (view == nullptr) return std::nullopt;
    const auto tile = view->GetBuildingTileId(buildingType);
    return tile ? std::optional<int>(*tile) : std::nullopt;
}

// Despite its name this gives a list, not a yes or no; BuilderStart looks up the tile of a
// builder's slot in it.
std::vector<std::int32_t> CityAgents::IsBuildingOnAnyTile() {
    return GameBuildings::Of().IsBuildingOnAnyTile();
}

}  // namespace bluegray
