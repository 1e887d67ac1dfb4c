/*
 * Keeps keyframes sorted by time and interpolates between neighbours with cubic Hermite curves.
 * AddKey gives flat tangents; SmoothTangents derives them from the neighbours present at that
 * moment, so it should run after the keys around it are in.
 */
#include "platform/render/animation_curve.hpp"

#include <algorithm>

namespace bluegray {

// A key at an already used time goes after the existing ones: adding 1 to times 0, 1, 2 returns
// index 2. Indices of later keys shift up by one.
int AnimationCurve::AddKey(float time, float value) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const auto inserted = keys_.insert(at, Keyframe{time, value, 0, 0});
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& key = keys_[static_cast<std::size_t>(index)];
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        const float dt = b.time - a.time;
        return dt != 0 ? (b.value - a.value) / dt : 0.0f;
    };
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < length();
    float tangent = 0;
    if (hasPrevious && hasNext) {
        const float in = slope(keys_[static_cast<std::size_t>(index - 1)], key);
        const float out = slope(key, keys_[static_cast<std::size_t>(index + 1)]);
        const float w = std::clamp(weight, -1.0f, 1.0f);
        // Weight 0 averages both slopes, -1 takes the incoming one and 1 the outgoing one. Slopes
        // 2 and 4 with weight 0.5 give (1 + 6) / 2 = 3.5.
        tangent = (in * (1 - w) + out * (1 + w)) / 2;
    } else if (hasPrevious) {
        tangent = slope(keys_[static_cast<std::size_t>(index - 1)], key);
    } else if (hasNext) {
        tangent = slope(key, keys_[static_cast<std::size_t>(index + 1)]);
    }
    key.inTangent = key.outTangent = tangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float u = (time - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace bluegray
