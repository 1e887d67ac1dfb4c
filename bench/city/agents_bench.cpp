// The city agents' searches and draw sorting on random graphs and a city of footprints.
//
// - A* and the nearest-node lookup on random graphs of 100, 1,000 and 10,000 way points, 1,000
//   queries each: the scans the game uses (the open set's minimum and the nearest node by a plain
//   pass, which fix the tie order) beside a binary heap and a uniform-grid spatial index. The graphs
//   have random real positions, so they are free of ties; the set-up checks, once per graph and on
//   every one of its queries, that both ways give equal paths and equal nearest nodes before
//   timing, and stops the run otherwise.
// - Draw sorting of 6 figures walking across 53 footprints for 10,000 frames: the time per update
//   ("us_per_update") beside its goal of 20 us ("goal_us"; "within_goal" is 1 when met), and a line
//   on the error output when the goal is missed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <unordered_map>
#include <vector>

#include "city/agents/agent_city_view.hpp"
#include "city/agents/agent_draw_sorting.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

constexpr int kQueries = 1000;
// The draw sorting's goal per update of the 6 figures.
constexpr double kDrawSortGoalMicroseconds = 20;

// A random graph: points in a square, each linked both ways to its nearest few, plus a chain in
// creation order so every node reaches every other.
struct RandomGraph {
    SceneObject* root = nullptr;
    PathfindingSystem* system = nullptr;
    std::vector<Vector3> positions;
    std::vector<std::pair<int, int>> queries;
    std::vector<Vector3> points;

    explicit RandomGraph(int count) {
        std::mt19937 random(1234u + static_cast<unsigned>(count));
        std::uniform_real_distribution<float> coordinate(0, 100);
        root = SceneObject::Create("City");
        root->AddComponent<RectTransform>();
        system = root->AddComponent<PathfindingSystem>();
        for (int i = 0; i < count; ++i) {
            SceneObject* object = SceneObject::Create("Node", root);
            RectTransform* rect = object->AddComponent<RectTransform>();
            rect->anchoredPosition = {coordinate(random), coordinate(random)};
            system->pathfindingNodes.push_back(object->AddComponent<PathfindingNode>());
            positions.push_back(rect->position());
        }
        auto link = [&](int a, int b) {
            auto& na = system->pathfindingNodes[static_cast<std::size_t>(a)]->Neighbors;
            PathfindingNode* nb = system->pathfindingNodes[static_cast<std::size_t>(b)];
            if (std::find(na.begin(), na.end(), nb) == na.end()) na.push_back(nb);
        };
        const float reach = 100.0f * std::sqrt(6.0f / static_cast<float>(count));
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (Distance(positions[static_cast<std::size_t>(i)], positions[static_cast<std::size_t>(j)]) <
                    reach) {
                    link(i, j);
                    link(j, i);
                }
            }
            if (i > 0) {
                link(i, i - 1);
                link(i - 1, i);
            }
        }
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int q = 0; q < kQueries; ++q) {
            queries.emplace_back(pick(random), pick(random));
            points.emplace_back(coordinate(random), coordinate(random), 0.0f);
        }
    }
};

// A* with a binary heap of (f, node) and stale entries skipped, on the same costs.
std::optional<PathfindingSystem::Path> AStarHeap(PathfindingNode* start, PathfindingNode* target) {
    using Entry = std::pair<float, PathfindingNode*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<const PathfindingNode*, float> g;
    std::unordered_map<const PathfindingNode*, bool> closed;
    PathfindingSystem::Predecessors cameFrom;
    g[start] = 0;
    open.emplace(PathfindingSystem::HeuristicCostEstimate(start, target), start);
    while (!open.empty()) {
        PathfindingNode* current = open.top().second;
        open.pop();
        if (closed.count(current) != 0) continue;
        if (current == target) return PathfindingSystem::ReconstructPath(cameFrom, target);
        closed[current] = true;
        const float cost = g[current];
        for (PathfindingNode* next : current->Neighbors) {
            if (closed.count(next) != 0) continue;
            const float tentative = cost + PathfindingSystem::HeuristicCostEstimate(current, next);
            auto it = g.find(next);
            if (it == g.end() || tentative < it->second) {
                g[next] = tentative;
                cameFrom[next] = current;
                open.emplace(tentative + PathfindingSystem::HeuristicCostEstimate(next, target), next);
            }
        }
    }
    return std::nullopt;
}

// A uniform grid over the nodes' cached positions; rings are searched outwards until no closer
// cell can remain. Ties keep the earlier node, as the scan does.
class NodeGrid {
  public:
    explicit NodeGrid(const std::vector<Vector3>& positions) : positions_(positions) {
        cells_ = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(positions.size()) / 2)));
        size_ = 100.0f / static_cast<float>(cells_);
        buckets_.resize(static_cast<std::size_t>(cells_ * cells_));
        for (std::size_t i = 0; i < positions.size(); ++i)
            buckets_[Cell(positions[i])].push_back(static_cast<int>(i));
    }
    int Nearest(Vector3 p) const {
        const int cx = Clamp(static_cast<int>(p.x / size_)), cy = Clamp(static_cast<int>(p.y / size_));
        float best = std::numeric_limits<float>::max();
        int found = -1;
        for (int ring = 0; ring < cells_; ++ring) {
            if (found >= 0 && (static_cast<float>(ring) - 1) * size_ > best) break;
            for (int y = cy - ring; y <= cy + ring; ++y) {
                for (int x = cx - ring; x <= cx + ring; ++x) {
                    if (x < 0 || y < 0 || x >= cells_ || y >= cells_) continue;
                    if (std::max(std::abs(x - cx), std::abs(y - cy)) != ring) continue;
                    for (int i : buckets_[static_cast<std::size_t>(y * cells_ + x)]) {
                        const float d = Distance(p, positions_[static_cast<std::size_t>(i)]);
                        if (d < best || (d == best && i < found)) {
                            best = d;
                            found = i;
                        }
                    }
                }
            }
        }
        return found;
    }

  private:
    int Clamp(int c) const { return std::min(std::max(c, 0), cells_ - 1); }
    std::size_t Cell(Vector3 p) const {
        return static_cast<std::size_t>(Clamp(static_cast<int>(p.y / size_)) * cells_ +
                                        Clamp(static_cast<int>(p.x / size_)));
    }
    const std::vector<Vector3>& positions_;
    int cells_ = 1;
    float size_ = 100;
    std::vector<std::vector<int>> buckets_;
};

// One engine for every graph, made before them and ended after them.
Engine& GraphEngine() {
    static Engine engine;
    return engine;
}

RandomGraph& Graph(int count) {
    GraphEngine();
    static std::unordered_map<int, std::unique_ptr<RandomGraph>> graphs;
    auto& graph = graphs[count];
    if (!graph) graph = std::make_unique<RandomGraph>(count);
    return *graph;
}

// Empty when the heap and the grid answer every query of the graph as the scans do, else what
// differs.
const char* Difference(RandomGraph& graph) {
    const auto& nodes = graph.system->pathfindingNodes;
    for (const auto& [a, b] : graph.queries) {
        auto scan =
            graph.system->AStar(nodes[static_cast<std::size_t>(a)], nodes[static_cast<std::size_t>(b)]);
        auto heap = AStarHeap(nodes[static_cast<std::size_t>(a)], nodes[static_cast<std::size_t>(b)]);
        if (scan != heap) return "the heap's path differs from the scan's";
    }
    NodeGrid grid(graph.positions);
    for (const Vector3& p : graph.points) {
        const int index = grid.Nearest(p);
        if (index < 0 || nodes[static_cast<std::size_t>(index)] != graph.system->FindClosestNode(p, false)) {
            return "the grid's nearest node differs from the scan's";
        }
    }
    return "";
}

// Checks a graph once (every query of it), for all four benchmarks of its size.
bool SameAnswers(RandomGraph& graph, benchmark::State& state) {
    static std::unordered_map<const RandomGraph*, const char*> checked;
    auto found = checked.find(&graph);
    if (found == checked.end()) found = checked.emplace(&graph, Difference(graph)).first;
    if (*found->second == '\0') return true;
    state.SkipWithError(found->second);
    return false;
}

void BM_AStarScan(benchmark::State& state) {
    RandomGraph& graph = Graph(static_cast<int>(state.range(0)));
    if (!SameAnswers(graph, state)) return;
    const auto& nodes = graph.system->pathfindingNodes;
    for (auto _ : state) {
        for (const auto& [a, b] : graph.queries) {
            benchmark::DoNotOptimize(
                graph.system->AStar(nodes[static_cast<std::size_t>(a)], nodes[static_cast<std::size_t>(b)]));
        }
    }
    state.counters["queries/s"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AStarScan)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AStarHeap(benchmark::State& state) {
    RandomGraph& graph = Graph(static_cast<int>(state.range(0)));
    if (!SameAnswers(graph, state)) return;
    const auto& nodes = graph.system->pathfindingNodes;
    for (auto _ : state) {
        for (const auto& [a, b] : graph.queries) {
            benchmark::DoNotOptimize(
                AStarHeap(nodes[static_cast<std::size_t>(a)], nodes[static_cast<std::size_t>(b)]));
        }
    }
    state.counters["queries/s"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AStarHeap)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_NearestNodeScan(benchmark::State& state) {
    RandomGraph& graph = Graph(static_cast<int>(state.range(0)));
    if (!SameAnswers(graph, state)) return;
    for (auto _ : state) {
        for (const Vector3& p : graph.points)
            benchmark::DoNotOptimize(graph.system->FindClosestNode(p, false));
    }
    state.counters["queries/s"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NearestNodeScan)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_NearestNodeGrid(benchmark::State& state) {
    RandomGraph& graph = Graph(static_cast<int>(state.range(0)));
    if (!SameAnswers(graph, state)) return;
    const NodeGrid grid(graph.positions);
    for (auto _ : state) {
        for (const Vector3& p : graph.points) benchmark::DoNotOptimize(grid.Nearest(p));
    }
    state.counters["queries/s"] = benchmark::Counter(kQueries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_NearestNodeGrid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A city view that knows its tiles, for the footprint collection.
struct BenchCity : AgentCityView {
    std::vector<SceneObject*> tiles;
    PathfindingSystem* GetPathfindingSystem() override { return nullptr; }
    AgentChatBubble* GetAgentChatBubble() override { return nullptr; }
    std::vector<PathfindingAgentCommander*> GetCommanderAgents() override { return {}; }
    bool IsCityTile(const SceneObject& object) override {
        return std::find(tiles.begin(), tiles.end(), &object) != tiles.end();
    }
    SceneObject* GetCityTileObject(int) override { return nullptr; }
    std::optional<std::array<Vector2, 4>> GetCornerScreenPointPositions(int) override { return std::nullopt; }
    RectTransform* GetTransformFromCornerObject(int) override { return nullptr; }
    std::optional<int> GetBuildingTileId(int) override { return std::nullopt; }
    std::vector<std::int32_t> IsBuildingOnAnyTile() override { return {}; }
};

void BM_DrawSorting6Agents(benchmark::State& state) {
    Engine engine;
    BenchCity city;
    AgentCityView::MakeCurrent(&city);
    AgentDrawSorting::ResetShared();
    Game::Instance().GameLoaded = true;
    SceneObject* root = SceneObject::Create("City");
    root->AddComponent<RectTransform>();
    SceneObject* groups[2] = {SceneObject::Create("Urban Tiles", root),
                              SceneObject::Create("Rural Tiles", root)};
    for (SceneObject* group : groups) group->AddComponent<RectTransform>();
    for (int t = 0; t < 53; ++t) {
        SceneObject* tile = SceneObject::Create("Tile " + std::to_string(t), groups[t < 27 ? 0 : 1]);
        tile->AddComponent<RectTransform>()->anchoredPosition = {static_cast<float>(t % 8) * 3,
                                                                 static_cast<float>(t / 8) * 3};
        SceneObject::Create("Building", tile)->AddComponent<RectTransform>();
        SceneObject* corners = SceneObject::Create("Normal Corners", tile);
        corners->AddComponent<RectTransform>()->sizeDelta = {2, 2};
        city.tiles.push_back(tile);
    }
    SceneObject* spawn = SceneObject::Create("Agents", root);
    spawn->AddComponent<RectTransform>();
    std::vector<RectTransform*> figures;
    for (int a = 0; a < 6; ++a) {
        SceneObject* figure = SceneObject::Create("Figure", spawn);
        figures.push_back(figure->AddComponent<RectTransform>());
        figure->AddComponent<AgentDrawSorting>();
    }
    engine.Step(1.0 / 60);
    std::int64_t updates = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 10000; ++frame) {
            for (std::size_t a = 0; a < figures.size(); ++a) {
                const float t = static_cast<float>(frame) * 0.002f + static_cast<float>(a);
                figures[a]->SetPosition(Vector3{10.5f + 10 * std::cos(t), 9 + 9 * std::sin(t * 1.3f), 0});
            }
            const auto start = std::chrono::steady_clock::now();
            engine.Step(1.0 / 60);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++updates;
        }
    }
    const double perUpdate = seconds * 1e6 / static_cast<double>(updates);
    state.counters["us_per_update"] = perUpdate;
    state.counters["goal_us"] = kDrawSortGoalMicroseconds;
    state.counters["within_goal"] = perUpdate <= kDrawSortGoalMicroseconds ? 1 : 0;
    if (perUpdate > kDrawSortGoalMicroseconds) {
        std::fprintf(stderr, "draw sorting of 6 figures: %.2f us per update, above the goal of %.0f us\n",
                     perUpdate, kDrawSortGoalMicroseconds);
    }
    Game::Instance().GameLoaded = false;
    AgentDrawSorting::ResetShared();
    AgentCityView::Withdraw(&city);
}
BENCHMARK(BM_DrawSorting6Agents)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bluegray
