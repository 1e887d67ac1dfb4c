// The turn of the wheel of fortune: the segment and prize holders turn to (0, 0, -A) over D seconds
// with in-out quartic easing through the whole angle (many full turns, never the shortest way),
// where A = D x 5 x 360 - (slot - 1) x (360 / segments, whole degrees); D is 4 or 5 seconds from
// the injected draw. The pointer wobbles in five phases that add up to D, and a tick sounds for
// every segment boundary the wheel passes (sampled each frame from the holder's angle, since the
// headless engine has no trigger contacts). The success haptic plays as the wheel stops.
//
// Points of attention:
// - Game time drives the turn; a frame that jumps past several boundaries ticks once for each.
// - Complete() ends a running turn at once at its target (the panel's disable), running its end.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/engine/process_hook.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class RectTransform;

class WheelSpin final : public Component {
  public:
    // One pointer phase: the wobble between +angle and -angle, one swing per `swing` seconds, for
    // `lasts` seconds.
    struct Phase {
        float angle = 0;
        float swing = 0;
        float lasts = 0;
    };
    struct Turn {
        float angle = 0;  // A, in degrees (the rotation is -A about z)
        std::int32_t duration = 0;
        std::int32_t ticks = 0;  // boundaries passed so far
    };

    Weak<RectTransform> _segmentHolder, _rewardsHolder, _pointer;

    // The draw of a turn's duration (4 or 5); tests set their own, an empty one goes back to the
    // game's random draw.
    static inline ProcessHook<std::function<std::int32_t()>> DurationSource{"WheelSpin::DurationSource"};

    static float TargetAngle(std::int32_t duration, std::int32_t slotId, std::int32_t segments);
    static std::vector<Phase> PointerPhases(float duration);

    // Starts a turn to `slotId` of `segments`; `onDone` runs when it stops.
    void Spin(std::int32_t slotId, std::int32_t segments, std::function<void()> onDone);
    void Complete();
    // Both holders back to no rotation (after Complete).
    void ResetRotation();

    bool IsTurning() const { return _turning; }
    const std::vector<Turn>& Turns() const { return _turns; }

  protected:
    void Update() override;

  private:
    void Apply(float angle);
    void Finish();
    float PointerAngle() const;

    std::vector<Turn> _turns;
    std::function<void()> _onDone;
    std::vector<Phase> _phases;
    std::int32_t _segments = 0;
    float _elapsed = 0;
    float _lastAngle = 0;
    bool _turning = false;
};

}  // namespace bluegray
