// The city's path graph and its searches: the nearest way point to a position, and the A* search
// between two way points; besides, the corner masks of the city's middle ground by the player's side
// and the mask over the walls by the walls' level picture. One per city view. Main thread only.
//
// Points of attention:
// - Ties are part of the behaviour: the nearest-node scan keeps the earliest node of
//   pathfindingNodes, and the open set's minimum goes to the member met first in slot order (a new
//   member takes the most recently freed slot, else the next unused one).
// - A neighbour already open is re-parented only for a strictly smaller cost.
// - Every search builds its sets afresh; node positions are read from the scene at every use.
// - Plain scans on purpose (no heap, no spatial index): they keep the tie order above. The
//   benchmarks hold the alternatives beside them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "city/agents/pathfinding_node.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SpriteAtlasCacher;

// The open set of the search: members in slots, iterated in slot order.
class PathfindingOpenSet {
  public:
    bool Contains(const PathfindingNode* node) const { return index_.count(node) != 0; }
    bool Empty() const { return index_.empty(); }
    std::size_t Count() const { return index_.size(); }
    void Add(PathfindingNode* node);
    void Remove(const PathfindingNode* node);
    // Members in iteration (slot) order.
    template <typename F>
    void ForEach(F&& visit) const {
        for (PathfindingNode* node : slots_) {
            if (node != nullptr) visit(node);
        }
    }

  private:
    std::vector<PathfindingNode*> slots_;
    std::vector<std::size_t> free_;  // freed slots, the most recent last
    std::unordered_map<const PathfindingNode*, std::size_t> index_;
};

class PathfindingSystem : public Component {
  public:
    using Path = std::vector<PathfindingNode*>;
    using Scores = std::unordered_map<const PathfindingNode*, float>;
    using Predecessors = std::unordered_map<const PathfindingNode*, PathfindingNode*>;

    Weak<Image> _leftTop, _leftBottom, _rightTop, _rightBottom;
    Weak<Image> _wallMask;
    std::vector<PathfindingNode*> pathfindingNodes;

    PathfindingNode* FindClosestNode(Vector3 position, bool shouldBuild) const;
    // None when either transform is missing or no node fits; else the A* path between the nearest
    // nodes.
    std::optional<Path> StartPathfinding(const RectTransform* start, const RectTransform* target,
                                         bool shouldBuild) const;
    std::optional<Path> AStar(PathfindingNode* start, PathfindingNode* target) const;
    static float HeuristicCostEstimate(const PathfindingNode* node, const PathfindingNode* target);
    static PathfindingNode* GetLowestFScore(const PathfindingOpenSet& openSet, const Scores& fScore);
    static Path ReconstructPath(const Predecessors& cameFrom, PathfindingNode* current);

    void NotifyTileUpdate(int tileId);
    void SetNorth();
    void SetSouth();
    void SetCityMasks(SpriteAtlasCacher* cacher);

  protected:
    void Start() override;

  private:
    void SetSide(bool north);

    Subscription atlasArrival_;
};

}  // namespace bluegray
