#include "map/view/terrain_hash.hpp"

#include <math.h>

namespace bluegray::terrain_hash {

std::int32_t LookNumber(float x, float y) {
    const float yk = fmodf(y, 1024.0f);
    const float xk = fmodf(x, 512.0f);
    float d = yk * sinf(yk);
    if (d == 0.0f) d = 1.0f;
    const float numerator = xk * cosf(xk);
    const float q = (numerator / d) * 91843.6796875f;
    const float h = fabsf(fmodf(q, 40.0f) * 234.33999633789062f);
    // Only a damaged position (not finite) can leave the range; it reads as the first look.
    if (!(h >= 0.0f && h < 10000.0f)) return 1;
    return static_cast<std::int32_t>(h) % 100 + 1;
}

}  // namespace bluegray::terrain_hash
