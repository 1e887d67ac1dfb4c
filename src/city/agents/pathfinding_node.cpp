// Way points of the city's path graph.
#include "city/agents/pathfinding_node.hpp"

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

Vector3 PathfindingNode::Position() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    // A node without a rectangle still takes part in searches, as if it stood at the origin.
    return rect != nullptr ? rect->position() : Vector3{};
}

float Distance(Vector3 a, Vector3 b) {
    // Differences of 3, 4 and 0 give 5. The path search uses this both as step cost and as
    // estimate.
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Distance2D(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace bluegray
