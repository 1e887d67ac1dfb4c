// The pieces of the HUD's attention animations: a uniform scale and a turn about the z axis of a
// rectangle, each a tween bound to the rectangle's object (it ends quietly once the object is gone),
// and the one-second wiggle the gold buttons play. Main thread only.
#pragma once

#include <memory>

#include "platform/widgets/tween.hpp"

namespace bluegray {

class RectTransform;

TweenPtr ScaleTween(RectTransform& rect, float to, float seconds);
// Degrees about the z axis, from the rectangle's angle when the tween begins.
TweenPtr RotateZTween(RectTransform& rect, float degrees, float seconds);
// The wiggle: scale to 1.1 and back (0.3 s each, in-out quadratic), then -2, +2, -2 and 0 degrees
// (0.1 s each, sine-in); 1.0 s long, played once and kept so that it can be restarted.
std::shared_ptr<Sequence> MakeWiggle(RectTransform& rect);

}  // namespace bluegray
