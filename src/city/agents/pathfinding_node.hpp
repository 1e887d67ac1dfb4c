// One way point of the city's path graph: a component on a scene object of the city canvas whose
// world position is the point. Main thread only.
//
// Points of attention:
// - Edges are the Neighbors lists, directed as written; a two-way step is written in both nodes.
// - Position is read from the scene on every use: nothing is cached, so a moved canvas moves the graph.
// - Nodes and their Neighbors are scene data that live as long as the city view; null entries are
//   skipped by the search.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class PathfindingNode : public Component {
  public:
    enum class PathSort : int { Top = 1, Bottom = 2 };

    bool IsWalkable = true;
    bool CanBuildFrom = false;
    bool IsCrossroad = false;
    PathSort SortLayer = PathSort::Bottom;
    std::vector<PathfindingNode*> Neighbors;

    // The world position of the node's object (its rectangle's pivot); the origin without one.
    Vector3 Position() const;
};

// Straight-line distance over x, y and z.
float Distance(Vector3 a, Vector3 b);
// Distance over x and y only.
float Distance2D(Vector2 a, Vector2 b);

}  // namespace bluegray
