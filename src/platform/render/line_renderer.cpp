/*
 * Computes the geometry of a straight band and the textured spans along it, without drawing.
 * Length and sideways direction use x and y alone, so a line that differs only in z counts as
 * having no length.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>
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
    // This is the line's direction turned a quarter counterclockwise and scaled to half the width.
    // From (0, 0) to (10, 0) with width 2 it is (0, 1), giving corners (0, 1), (10, 1), (10, -1)
    // and (0, -1).
    const Vector3 side{-(end.y - start.y) / length * half, (end.x - start.x) / length * half, 0};
    out[0] = start + side;
    out[1] = end + side;
    out[2] = end - side;
    out[3] = start - side;
}

std::vector<std::pair<float, float>> LineRenderer::TextureMarks() const {
    std::vector<std::pair<float, float>> marks;
    if (!material || material->texture.empty() || Length() <= 0) return marks;
    const float scale = material->textureScale.x;
    // Written as a negated comparison so that a NaN scale is rejected too.
    if (!(scale > 0) || scale > kMaxDrawnRepeats) return marks;
    // Texture coordinate u = t * scale + offset along the line (t from 0 to 1); the mark covers
    // [k, k + 0.5] of each whole k.
    const double u0 = material->textureOffset.x;
    const double u1 = u0 + scale;
    // Starting at the whole number at or below u0 catches a mark already under way at the line's
    // start. Scale 2 with offset 0.25 covers u 0.25 to 2.25 and gives the spans 0 to 0.125, 0.375
    // to 0.625 and 0.875 to 1.
    for (double k = std::floor(u0); k < u1; k += 1) {
        const double from = std::max(k, u0);
        const double to = std::min(k + 0.5, u1);
        // Drops a mark that ends before the line begins, as k = 0 does with offset 0.75.
        if (to > from)
            marks.emplace_back(static_cast<float>((from - u0) / scale),
                               static_cast<float>((to - u0) / scale));
    }
    return marks;
}

}  // namespace bluegray
