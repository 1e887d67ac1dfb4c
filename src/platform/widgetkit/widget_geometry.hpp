// Small value types of the older widget kit: points and sizes in the kit's pixel space (x right, y up).
// Plain data; any thread may use them.
#pragma once

namespace bluegray {

struct WidgetVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr WidgetVector3 operator+(WidgetVector3 a, WidgetVector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr WidgetVector3 operator-(WidgetVector3 a, WidgetVector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Component-wise, as scales compose.
    friend constexpr WidgetVector3 operator*(WidgetVector3 a, WidgetVector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr bool operator==(WidgetVector3, WidgetVector3) = default;
    static constexpr WidgetVector3 One() { return {1, 1, 1}; }
};

// An axis-aligned rectangle from its lower-left to its upper-right corner.
struct WidgetBounds {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    // Edges count as inside, so two touching rectangles both claim their shared edge.
    bool Contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    friend constexpr bool operator==(WidgetBounds, WidgetBounds) = default;
};

}  // namespace bluegray
