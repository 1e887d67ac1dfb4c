// A player brings a row into a scrolling list's view before tapping it: the list's mask keeps
// touches off the rows outside it. Main thread only.
#pragma once

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::integration {

// Drags `list` a step (at most 300 pixels each way) towards `target`; false, with nothing dragged,
// while the target's centre lies inside the list.
inline bool DragTowards(SceneObject& list, const SceneObject& target) {
    const RectTransform* rect = list.GetComponent<RectTransform>();
    const Vector2 at = PlayerInput::ScreenCenter(target);
    if (rect == nullptr || rect->ContainsScreenPoint(at)) return false;
    const Vector2 centre = PlayerInput::ScreenCenter(list);
    const Vector2 step{std::clamp(centre.x - at.x, -300.0f, 300.0f),
                       std::clamp(centre.y - at.y, -300.0f, 300.0f)};
    return PlayerInput::Drag(list, step);
}

// Taps `target` when the touch reaches it; otherwise drags `list` a step towards it (for a wait that
// tries again each frame).
inline bool TapInList(SceneObject& list, SceneObject& target) {
    if (PlayerInput::TapIfReached(target)) return true;
    DragTowards(list, target);
    return false;
}

}  // namespace bluegray::integration
