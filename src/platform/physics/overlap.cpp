/*
 * Finds the listed 2D box nearest a point by clamping the point into each box's bounds and
 * measuring what is left over. The list's own order decides nothing: equal distances are settled
 * by each box's place in the scene walk, as Nearest does for rays.
 */
#include "platform/physics/overlap.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/live_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

BoxCollider2D* OverlapCircle(Vector2 point, float radius, int layerMask) {
    Engine* engine = Engine::TryCurrent();
    // Written as a negation so that a NaN radius is refused along with a negative one.
    if (engine == nullptr || !(radius >= 0)) return nullptr;
    BoxCollider2D* best = nullptr;
    float bestDistance = 0;
    std::vector<std::size_t> bestPlace;
    LiveList<BoxCollider2D>::Of().ForEach([&](BoxCollider2D& box) {
        const int layer = box.Object().Layer();
        if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) return;
        const Rect bounds = box.WorldBounds();
        // For a box spanning x 2 to 4, a point at 5 gives 5 - 4 = 1, and one at 3 gives 0.
        const float dx = point.x - std::clamp(point.x, bounds.x, bounds.x + bounds.width);
        const float dy = point.y - std::clamp(point.y, bounds.y, bounds.y + bounds.height);
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > radius || (best != nullptr && distance > bestDistance)) return;
        std::vector<std::size_t> place = engine->Scenes().WalkPlace(box);
        if (place.empty() || (best != nullptr && distance == bestDistance && place > bestPlace)) return;
        best = &box;
        bestDistance = distance;
        bestPlace = std::move(place);
    });
    return best;
}

}  // namespace bluegray
