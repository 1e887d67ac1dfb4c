// The model's 2D vector: map positions and grid coordinates, in grid units (whole numbers in
// practice, held as floats as the map's positions are). Plain value; any thread.
#pragma once

#include <cstddef>
#include <functional>

namespace bluegray {

struct GridVector {
    float x = 0;
    float y = 0;
    friend bool operator==(const GridVector&, const GridVector&) = default;
};

struct GridVectorHash {
    std::size_t operator()(const GridVector& v) const noexcept {
        return std::hash<float>{}(v.x) * 31u ^ std::hash<float>{}(v.y);
    }
};

// A position with its kingdom: in-kingdom x and y and the displayed kingdom number as z.
struct GridVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const GridVector3&, const GridVector3&) = default;
};

}  // namespace bluegray
