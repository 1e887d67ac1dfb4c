#include "platform/render/line_renderer.hpp"

#include <cmath>

namespace bluegray {

float LineRenderer::Length() const {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    return std::sqrt(dx * dx + dy * dy);
}

void LineRenderer::Corners(Vector3 out[4]) const {
    const float length = Length();
    if (length <= 0) {
        for (int i = 0; i < 4; ++i) out[i] = start;
        return;
    }
    const float half = width / 2;
    const Vector3 side{-(end.y - start.y) / length * half, (end.x - start.x) / length * half, 0};
    out[0] = start + side;
    out[1] = end + side;
    out[2] = end - side;
    out[3] = start - side;
}

}  // namespace bluegray
