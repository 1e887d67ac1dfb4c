// Geometry of `zolt::ZOLT_Utils` and `MathUtils`, with two small number helpers: compass directions
// between points, circle and line tests, wrapping an index, Catmull-Rom splines through a path and
// the smoothing of a polyline. Pure functions; any thread may call.
//
// Points of attention:
// - Directions are whole degrees 0 to 359, truncated: GetDirectionXZ measures from +z towards +x
//   (0 along +z, 90 along +x), GetDirectionXY from +x towards +y.
// - ClampInt wraps (it does not clamp): -1 of 5 is 4. A `max` below 1 is refused (std::invalid_argument).
// - CircleLineCollision writes both intersection points whenever the line meets the circle, also
//   when they lie off the segment; its count says which lie on it.
// - The spline helpers need at least two points (std::invalid_argument otherwise); a path whose ends
//   meet is closed smoothly through the joint.
// - MathUtils::LineIntesectsRect is a fast approximate test of bounding boxes; its rectangle spans y
//   from yMin - height up to yMin.
#pragma once

#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

namespace zolt {

struct ZOLT_Utils {
    static constexpr float Rad2Deg = 57.29578f;

    static int GetDirectionXZ(Vector3 startCoord, Vector3 endCoord);
    static int GetDirectionXY(Vector2 startCoord, Vector2 endCoord);
    static int ClampInt(int a, int max);
    static bool CircleCircleCollision(Vector3 C1, float radius1, Vector3 C2, float radius2);
    static bool pointOnLine(Vector2 p, Vector2 from, Vector2 to);
    // 0, 1 or 2 intersections of the segment with the circle (see above).
    static int CircleLineCollision(Vector2 from, Vector2 to, Vector2 circlePos, float circleRadius,
                                   Vector2& intersectPt1, Vector2& intersectPt2);
    static std::vector<Vector3> PathControlPointGenerator(const std::vector<Vector3>& path);
    static Vector3 Interp(const std::vector<Vector3>& pts, float t);
    // 20 points per supplied point along the spline, ending at the last point (the start left out).
    static std::vector<Vector3> GenerateSmoothPath(const std::vector<Vector3>& path);
    // Every input point, with curve points between neighbours about `segmentSize` apart.
    static std::vector<Vector3> SmoothLine(const std::vector<Vector3>& inputPoints, float segmentSize);
};

}  // namespace zolt

struct MathUtils {
    // The rectangle: x from r.x to r.x + width, y from r.y - height to r.y.
    static bool LineIntesectsRect(Vector2 p1, Vector2 p2, Rect r);
};

namespace Utils {
// x / (x + 1) after raising a negative x to 0.
float SoftLimit(float x);
}  // namespace Utils

namespace Vector2Extensions {
inline Vector2 Negative(Vector2 _vector) {
    return {-_vector.x, -_vector.y};
}
}  // namespace Vector2Extensions

}  // namespace bluegray
