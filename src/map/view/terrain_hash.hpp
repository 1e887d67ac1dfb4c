// The terrain hash of the kingdom map: the look number (1 to 100) of a grid position outside the
// war zone and the landmarks, the same on every client for the same position inside its kingdom.
//
// Points of attention:
// - Single precision throughout, with the C library's sinf, cosf and fmodf (the remainder with the
//   dividend's sign); the file is compiled alone with fused multiply-adds off, so that no compiler
//   choice changes a bit of it.
// - A position whose in-kingdom x is 0 gives 1 (the products are exactly 0).
// Pure; any thread.
#pragma once

#include <cstdint>

namespace bluegray::terrain_hash {

// trunc(h) mod 100 + 1 with h = |fmod(((x' cos x') / d) * 91843.68, 40) * 234.34|,
// x' = fmod(x, 512), y' = fmod(y, 1024), d = y' sin y' (1 when that is 0).
std::int32_t LookNumber(float x, float y);

}  // namespace bluegray::terrain_hash
