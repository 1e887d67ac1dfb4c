// The standard easing curves of interface animation: each maps the elapsed fraction of a tween
// (0 to 1) to the fraction of the change applied. Back and elastic curves overshoot 0..1.
#pragma once

namespace bluegray {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // A single flash, the quad curves under the names a flash's callers use: InFlash lights up late
    // and fast (the change comes at the end), OutFlash at once and then settles (the change comes at
    // the start); a flash of alpha in and out uses the pair.
    InFlash,
    OutFlash,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of `t` (clamped to 0..1); Evaluate(e, 0) is 0 and Evaluate(e, 1) is 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace bluegray
