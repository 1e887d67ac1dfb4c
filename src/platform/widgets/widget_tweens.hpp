// Tweens of widget state: opacity of canvas groups and graphics, scale, anchored position, punch
// scale. Each is tied to its widget (killed silently once the widget is gone, and found by
// TweenRunner::KillTweensOf(&widget)) and runs in game time unless SetUpdate(true) is called.
// Main thread only.
#pragma once

#include <memory>

#include "platform/widgets/tween.hpp"

namespace bluegray {

class CanvasGroup;
class Graphic;
class RectTransform;

std::shared_ptr<ValueTween<float>> Fade(CanvasGroup& group, float to, float duration);
std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float to, float duration);
std::shared_ptr<ValueTween<Vector3>> Scale(RectTransform& rect, Vector3 to, float duration);
std::shared_ptr<ValueTween<Vector3>> Scale(RectTransform& rect, float to, float duration);
std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& rect, Vector2 to, float duration);
std::shared_ptr<ValueTween<float>> AnchorPosY(RectTransform& rect, float to, float duration);
std::shared_ptr<PunchTween> PunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato = 10,
                                       float elasticity = 1);

}  // namespace bluegray
