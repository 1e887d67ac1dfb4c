// One drawn frame as plain pixels, for screenshots and for tests that probe what the screen shows.
// Any thread (plain data).
//
// Points of attention:
// - Pixels are stored top row first, but At() takes screen pixels as the engine has them: the
//   origin at the lower-left corner, y growing upwards; a point outside the frame reads as
//   transparent black.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray::display {

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, top row first

    Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    Color32 At(Vector2 point) const { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }
};

}  // namespace bluegray::display
