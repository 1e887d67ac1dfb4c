/*
 * Turns the wheel to a drawn slot over a few seconds of game time, wobbling the pointer and
 * ticking on the way. Spin records a turn and resets the clock, Update advances it through Apply,
 * and Finish lands it, whether its time ran out or Complete cut it short. Apply writes to the
 * newest recorded turn, so Spin must have run first.
 */
#include "events/variants/wheel/ui/wheel_spin.hpp"

#include <cmath>
#include <random>
#include <utility>

#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

namespace {

std::int32_t DrawSpinDuration() {
    if (const auto& source = WheelSpin::DurationSource.Get()) return source() >= 5 ? 5 : 4;
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<std::int32_t>(4, 5)(random);
}

// The difference of two such counts is the number of boundaries crossed. With 8 segments of 45
// degrees, going from 40 to 140 gives 3 - 0 = 3. No segments gives 0 instead of a division by
// zero.
std::int32_t SpinBoundariesBelow(float angle, std::int32_t segments) {
    if (segments <= 0) return 0;
    return static_cast<std::int32_t>(std::floor(angle / (360.0f / static_cast<float>(segments))));
}

}  // namespace

// Four seconds to slot 3 of 8 gives 7200 - 2 x 45 = 7110, which is 19 full turns and 270 degrees.
float WheelSpin::TargetAngle(std::int32_t duration, std::int32_t slotId, std::int32_t segments) {
    const std::int32_t step = segments > 0 ? 360 / segments : 0;
    return static_cast<float>(duration * 5 * 360 - (slotId - 1) * step);
}

std::vector<WheelSpin::Phase> WheelSpin::PointerPhases(float duration) {
    const float q = duration * 0.25f;
    // For 4 seconds the phases last 1 + 1 + 1 + 0.7 + 0.3; the last has no angle, so the pointer
    // rests before the wheel stops.
    return {{10, 0.15f, q}, {10, 0.15f, q}, {7, 0.2f, q}, {5, 0.3f, q - 0.3f}, {0, 0.3f, 0.3f}};
}

void WheelSpin::Spin(std::int32_t slotId, std::int32_t segments, std::function<void()> onDone) {
    // The earlier turn lands first, so its callback runs before _onDone is overwritten.
    if (_turning) Complete();
    const std::int32_t duration = DrawSpinDuration();
    _turns.push_back(Turn{TargetAngle(duration, slotId, segments), duration, 0});
    _phases = PointerPhases(static_cast<float>(duration));
    _segments = segments;
    _elapsed = 0;
    _lastAngle = 0;
    _onDone = std::move(onDone);
    _turning = true;
    Apply(0);
}

void WheelSpin::Update() {
    if (!_turning) return;
    _elapsed += static_cast<float>(Engine::Current().DeltaTime());
    const Turn& turn = _turns.back();
    if (_elapsed >= static_cast<float>(turn.duration)) {
        Finish();
        return;
    }
    Apply(turn.angle * Evaluate(Ease::InOutQuart, _elapsed / static_cast<float>(turn.duration)));
}

void WheelSpin::Complete() {
    if (_turning) Finish();
}

void WheelSpin::ResetRotation() {
    for (const Weak<RectTransform>* holder : {&_segmentHolder, &_rewardsHolder, &_pointer})
        if (RectTransform* rect = holder->Get()) rect->localRotation = Quaternion::Identity();
}

void WheelSpin::Finish() {
    // Cleared before the callback, which may then start a new Spin without completing this turn
    // again.
    _turning = false;
    // Also ticks for the boundaries still ahead when the turn is cut short.
    Apply(_turns.back().angle);
    // Must follow Apply, which sets the pointer to its wobble angle.
    if (RectTransform* pointer = _pointer.Get()) pointer->localRotation = Quaternion::Identity();
    if (auto* haptics = FindObjectOfType<HapticsManager>()) haptics->SuccessHaptics();
    if (auto onDone = std::exchange(_onDone, {})) onDone();
}

float WheelSpin::PointerAngle() const {
    float start = 0;
    for (const Phase& phase : _phases) {
        if (_elapsed < start + phase.lasts && phase.swing > 0) {
            // A yoyo from +angle to -angle and back, one swing per `swing` seconds.
            const float swings = (_elapsed - start) / phase.swing;
            // In a 10 degree phase with 0.15 second swings, 0.03 seconds gives 10 - 20 x 0.2 = 6,
            // and 0.18 seconds, on the way back, gives 10 - 20 x 0.8 = -6.
            const float within = swings - std::floor(swings);
            const bool back = static_cast<std::int64_t>(std::floor(swings)) % 2 == 1;
            const float t = back ? 1 - within : within;
            return phase.angle - 2 * phase.angle * t;
        }
        start += phase.lasts;
    }
    return 0;
}

void WheelSpin::Apply(float angle) {
    Turn& turn = _turns.back();
    const std::int32_t passed =
        SpinBoundariesBelow(angle, _segments) - SpinBoundariesBelow(_lastAngle, _segments);
    for (std::int32_t i = 0; i < passed; ++i) {
        ++turn.ticks;
        if (SoundManager* sound = SoundManager::Existing()) sound->PlayWheelSegmentSound();
    }
    _lastAngle = angle;
    const Quaternion rotation = Quaternion::AboutZ(-angle);
    for (const Weak<RectTransform>* holder : {&_segmentHolder, &_rewardsHolder})
        if (RectTransform* rect = holder->Get()) rect->localRotation = rotation;
    if (RectTransform* pointer = _pointer.Get()) pointer->localRotation = Quaternion::AboutZ(PointerAngle());
}

}  // namespace bluegray
