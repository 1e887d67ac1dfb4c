// Widget-kit tweens: the opacity of a panel or widget and the scale and position of an object, animated in
// game time over a duration with an easing curve. A new tween of the same property on the same object
// replaces the running one, so a fade in that starts during a fade out wins. Main thread only.
//
// Points of attention:
// - The start value is the one found when the tween is started; a duration of 0 or less jumps to
//   the end at once.
// - The tween lives on its object: destroying or deactivating the object ends it where it stands.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

// Fades the object's panel (or, without one, its widget) to `to`.
RoutineHandle TweenAlpha(SceneObject& target, float to, float duration, Ease ease = Ease::Linear);
RoutineHandle TweenScale(SceneObject& target, Vector3 to, float duration, Ease ease = Ease::Linear);
// Moves the object's local position (its WidgetTransform) to `to`.
RoutineHandle TweenPosition(SceneObject& target, Vector3 to, float duration, Ease ease = Ease::Linear);

// The opacity that TweenAlpha animates: the panel's, else the widget's, else 1.
float GetWidgetAlpha(const SceneObject& target);
void SetWidgetAlpha(SceneObject& target, float alpha);

}  // namespace bluegray
