/*
 * Implements plane and space geometry as stateless functions. Directions share CompassDegrees, and
 * the circle and line test solves a quadratic and then filters its roots with pointOnLine. For
 * splines, GenerateSmoothPath pads the path through PathControlPointGenerator and samples it with
 * Interp, while SmoothLine uses one animation curve per axis instead.
 */
#include "foundation/text/geometry_utils.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/animation_curve.hpp"

namespace bluegray {
namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

float SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// atan2 answers from -180 to 180 degrees, so the negative half is moved up by a full turn: dy -1
// and dx 0 give -90, hence 270. The cast drops the fraction.
int CompassDegrees(float dy, float dx) {
    float angle = std::atan2(dy, dx) * zolt::ZOLT_Utils::Rad2Deg;
    if (angle < 0)
        angle += 360;
    else
        angle = std::fmod(angle, 360.0f);
    return static_cast<int>(angle);
}

void NeedTwo(const std::vector<Vector3>& path) {
    if (path.size() < 2) throw std::invalid_argument("a path needs at least two points");
}

}  // namespace

namespace zolt {

int ZOLT_Utils::GetDirectionXZ(Vector3 startCoord, Vector3 endCoord) {
    // The x difference takes atan2's first place, which puts zero on +z: a step of (1, 0, 0) gives
    // atan2(1, 0), or 90.
    return CompassDegrees(endCoord.x - startCoord.x, endCoord.z - startCoord.z);
}

int ZOLT_Utils::GetDirectionXY(Vector2 startCoord, Vector2 endCoord) {
    return CompassDegrees(endCoord.y - startCoord.y, endCoord.x - startCoord.x);
}

int ZOLT_Utils::ClampInt(int a, int max) {
    if (max < 1) throw std::invalid_argument("ClampInt: max must be at least 1");
    // One step for any negative value instead of adding max again and again.
    long long value = a;
    // Rounds up to the number of whole turns needed: for a = -7 and max = 5, (7 + 4) / 5 = 2 turns
    // add 10, giving 3. The long long keeps the negation of the smallest int from overflowing.
    if (value < 0) value += (-value + max - 1) / max * static_cast<long long>(max);
    return static_cast<int>(value % max);
}

bool ZOLT_Utils::CircleCircleCollision(Vector3 C1, float radius1, Vector3 C2, float radius2) {
    // Strictly less, so circles that merely touch do not collide.
    return Distance(C1, C2) < radius1 + radius2;
}

// Compares with the bounding box of the two ends only, so the answer is meaningful for points
// already known to lie on the line through them.
bool ZOLT_Utils::pointOnLine(Vector2 p, Vector2 from, Vector2 to) {
    return p.x >= std::min(from.x, to.x) && p.x <= std::max(from.x, to.x) && p.y >= std::min(from.y, to.y) &&
           p.y <= std::max(from.y, to.y);
}

int ZOLT_Utils::CircleLineCollision(Vector2 from, Vector2 to, Vector2 circlePos, float circleRadius,
                                    Vector2& intersectPt1, Vector2& intersectPt2) {
    intersectPt1 = {};
    intersectPt2 = {};
    // d runs from `to` back to `from`, so points on the segment are from + d * t with t between -1
    // and 0. For (-2, 0) to (2, 0) and a unit circle at the origin, A = 16, B = 16, C = 3 and D =
    // 64, so t1 = -0.25 gives (-1, 0) and t2 = -0.75 gives (1, 0).
    const Vector2 d = from - to;
    const Vector2 f = from - circlePos;
    const float A = Dot(d, d);
    const float B = 2 * Dot(f, d);
    const float C = Dot(f, f) - circleRadius * circleRadius;
    const float D = B * B - 4 * A * C;
    // A segment of no length (A == 0) meets nothing: the quotients below would divide by zero.
    if (D < 0 || A == 0) return 0;
    // The line is a tangent: both roots coincide, and intersectPt2 keeps its zero value.
    if (D == 0) {
        const float t = -B / (2 * A);
        intersectPt1 = from + d * t;
        return pointOnLine(intersectPt1, from, to) ? 1 : 0;
    }
    const float root = std::sqrt(D);
    const float t1 = (root - B) / (2 * A);
    const float t2 = (-B - root) / (2 * A);
    intersectPt1 = from + d * t1;
    intersectPt2 = from + d * t2;
    const bool first = pointOnLine(intersectPt1, from, to);
    const bool second = pointOnLine(intersectPt2, from, to);
    if (!first && !second) return 0;
    return second ? 2 : 1;
}

std::vector<Vector3> ZOLT_Utils::PathControlPointGenerator(const std::vector<Vector3>& path) {
    NeedTwo(path);
    const std::size_t n = path.size();
    std::vector<Vector3> points(n + 2);
    std::copy(path.begin(), path.end(), points.begin() + 1);
    // Interp draws only between the second and the second-last control point, so each end gets an
    // extra point mirrored through it: a path starting 0, 1 is preceded by -1.
    points[0] = points[1] + (points[1] - points[2]);
    points[n + 1] = points[n] + (points[n] - points[n - 1]);
    // Where the ends meet, the extra points are the real neighbours across the joint, so the curve
    // passes through it without a kink.
    if (SquaredDistance(points[1], points[n]) < 1e-10f) {
        points[0] = points[n - 1];
        points[n + 1] = points[2];
    }
    return points;
}

Vector3 ZOLT_Utils::Interp(const std::vector<Vector3>& pts, float t) {
    if (pts.size() < 4) throw std::invalid_argument("Interp needs at least four control points");
    const int sections = static_cast<int>(pts.size()) - 3;
    // The clamp keeps t = 1 in the last section, with u = 1, instead of reading past the end. Five
    // points make two sections, so t = 0.75 gives i = 1 and u = 0.5, halfway between pts[2] and
    // pts[3].
    const int i = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(i);
    const Vector3 a = pts[static_cast<std::size_t>(i)];
    const Vector3 b = pts[static_cast<std::size_t>(i) + 1];
    const Vector3 c = pts[static_cast<std::size_t>(i) + 2];
    const Vector3 d = pts[static_cast<std::size_t>(i) + 3];
    return ((a * -1.0f + b * 3.0f - c * 3.0f + d) * (u * u * u) +
            (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) + (c - a) * u + b * 2.0f) *
           0.5f;
}

std::vector<Vector3> ZOLT_Utils::GenerateSmoothPath(const std::vector<Vector3>& path) {
    const std::vector<Vector3> controls = PathControlPointGenerator(path);
    const std::size_t steps = path.size() * 20;
    std::vector<Vector3> points;
    points.reserve(steps);
    for (std::size_t k = 1; k <= steps; ++k) {
        points.push_back(Interp(controls, static_cast<float>(k) / static_cast<float>(steps)));
    }
    return points;
}

std::vector<Vector3> ZOLT_Utils::SmoothLine(const std::vector<Vector3>& inputPoints, float segmentSize) {
    AnimationCurve xs;
    AnimationCurve ys;
    AnimationCurve zs;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        const float t = static_cast<float>(i);
        xs.AddKey(t, inputPoints[i].x);
        ys.AddKey(t, inputPoints[i].y);
        zs.AddKey(t, inputPoints[i].z);
    }
    // Runs after all keys are in, because a key's tangents depend on its neighbours on both sides.
    for (int i = 0; i < xs.length(); ++i) {
        xs.SmoothTangents(i, 0);
        ys.SmoothTangents(i, 0);
        zs.SmoothTangents(i, 0);
    }
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        points.push_back(inputPoints[i]);
        if (i + 1 >= inputPoints.size()) break;
        // A segment size of 0 or less (or a vast distance) would ask for endless points: none then.
        const float steps = segmentSize > 0 ? Distance(inputPoints[i], inputPoints[i + 1]) / segmentSize : 0;
        if (!(steps < 1e6f)) continue;
        const int k = static_cast<int>(steps);
        // A distance of 10 with segmentSize 3 gives k = 3 and two points, at one third and two
        // thirds of the way. With k of 0 or 1 the neighbours are already close enough and nothing
        // is added.
        for (int j = 1; j < k; ++j) {
            const float at = static_cast<float>(i) + static_cast<float>(j) / static_cast<float>(k);
            points.emplace_back(xs.Evaluate(at), ys.Evaluate(at), zs.Evaluate(at));
        }
    }
    return points;
}

}  // namespace zolt

bool MathUtils::LineIntesectsRect(Vector2 p1, Vector2 p2, Rect r) {
    const float minX = std::min(p1.x, p2.x);
    const float maxX = std::max(p1.x, p2.x);
    const float minY = std::min(p1.y, p2.y);
    const float maxY = std::max(p1.y, p2.y);
    // Touching edges count as a hit, and so does a slanted line that passes a corner while its box
    // overlaps the rectangle.
    return maxX >= r.x && minX <= r.x + r.width && maxY >= r.y - r.height && minY <= r.y;
}

float Utils::SoftLimit(float x) {
    if (x < 0) x = 0;
    // Rises ever more slowly towards 1: 0 gives 0, 1 gives 0.5 and 3 gives 0.75.
    return x / (x + 1);
}

}  // namespace bluegray
