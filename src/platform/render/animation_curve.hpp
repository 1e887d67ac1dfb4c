// A keyframed curve of the engine: keys (time, value, in and out tangents) evaluated as cubic
// Hermite segments between neighbouring keys, held at the end values outside the keys. Main thread
// or any thread on its own copy.
#pragma once

#include <vector>

namespace bluegray {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    // Adds a key, keeping the keys in time order; returns its index.
    int AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // Smooths the key's tangents: its in and out tangents become one slope, the mean of the slopes
    // to its neighbours (the one slope at an end key). `weight` 0 takes the plain mean.
    void SmoothTangents(int index, float weight);

    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace bluegray
