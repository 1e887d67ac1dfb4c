// The random sources of the intro battle: the seeded subtractive generator that decides the figures'
// tiers (one seed always yields the same figures), and the injected shared source for everything that
// may differ between runs (jitter, pauses, shot intervals). Main thread only.
//
// Points of attention:
// - SubtractiveRandom keeps the exact arithmetic of the classic subtractive generator with seed
//   constant 161803398; Next(n) scales in double precision, so the sequence is stable per seed.
// - IntroRandom::Range(float) includes both ends; Range(int) excludes the upper end.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace bluegray::tutorial::intro {

class SubtractiveRandom {
  public:
    explicit SubtractiveRandom(std::int32_t seed);
    // One raw value in 0 .. 2147483646.
    std::int32_t InternalSample();
    // The integer part of (raw / 2147483647) * n.
    std::int32_t Next(std::int32_t n);

  private:
    std::array<std::int32_t, 56> seedArray_{};
    std::int32_t inext_ = 0;
    std::int32_t inextp_ = 21;
};

// The shared random source of the intro scene; tests inject a fixed one.
class IntroRandom {
  public:
    virtual ~IntroRandom() = default;
    virtual float Range(float min, float max) = 0;
    virtual int Range(int min, int maxExclusive) = 0;
};

// The default source: a Mersenne twister seeded once.
class StdIntroRandom final : public IntroRandom {
  public:
    explicit StdIntroRandom(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;

  private:
    std::mt19937 engine_;
};

}  // namespace bluegray::tutorial::intro
