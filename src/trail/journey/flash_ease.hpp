// The flash curves of the journey's fades: the value runs to its end and back again, a given odd
// number of runs in all, so that it blinks before it settles on its end. The plain flash runs each
// way evenly, the in-flash speeds up within each run, the out-flash slows down towards each turn,
// the in-out flash does both.
//
// Points of attention:
// - An even count would end back at the start: it is raised to the next odd count.
// - The fade keeps its start value from its first played frame, as the other fades do, and is
//   found by TweenRunner::KillTweensOf(&group).
// Main thread only (the fade).
#pragma once

#include <memory>

#include "platform/widgets/tween.hpp"

namespace bluegray {
class CanvasGroup;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

enum class FlashEase { Flash, InFlash, OutFlash, InOutFlash };

// The runs of a fade that flashes.
inline constexpr int kFadeFlashes = 3;

// The eased fraction of `t` (clamped to 0..1) over `flashes` runs: 0 at 0, 1 at 1.
float EvaluateFlash(FlashEase ease, float t, int flashes = kFadeFlashes);

// Fades `group` to `to` in `seconds` along the flash curve `ease`.
std::shared_ptr<ValueTween<float>> FlashFade(CanvasGroup& group, float to, float seconds, FlashEase ease,
                                             int flashes = kFadeFlashes);

}  // namespace bluegray::ZOLT::Veldtrek
