/*
 * Works out how a march moves when a circular slow zone lies on its way: the travel time before it
 * starts and the share of the path covered while it is under way. IntersectsForest sorts a path by
 * which ends lie inside the circle, and both time calculations split the path at the border points
 * it returns. ComputeDetails turns a known total time into border distances and times, which
 * TravelledFraction then reads together with that same total.
 */
#include "marches/core/march_travel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bluegray::march_travel {
namespace {

GridVector TravelMinus(GridVector a, GridVector b) {
    return {a.x - b.x, a.y - b.y};
}

double TravelLength(GridVector v) {
    return std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
}

double TravelDistance(GridVector a, GridVector b) {
    return TravelLength(TravelMinus(a, b));
}

// min(t, T1) / T1 with a piece of no time counting as done once reached.
double TravelPiece(double elapsed, double length) {
    if (length <= 0) return elapsed >= 0 ? 1 : 0;
    return std::clamp(elapsed / length, 0.0, 1.0);
}

}  // namespace

// Treats a and b as an endless line and returns points relative to the centre, not map positions.
// With radius 5 and a path from (-10, 0) to (10, 0) around the origin, dr2 is 400, d is 0 and w is
// 100, giving p1 (5, 0) and p2 (-5, 0): p1 need not be the point entered first. A line that only
// touches the circle counts as missed, and on false both points stay untouched.
bool GetZeroForestIntersectionPoints(GridVector a, GridVector b, GridVector centre, GridVector& p1,
                                     GridVector& p2) {
    const double r = kForestRadius;
    const double ax = static_cast<double>(a.x) - centre.x;
    const double ay = static_cast<double>(a.y) - centre.y;
    const double bx = static_cast<double>(b.x) - centre.x;
    const double by = static_cast<double>(b.y) - centre.y;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double dr2 = dx * dx + dy * dy;
    const double d = ax * by - ay * bx;
    const double disc = r * r * dr2 - d * d;
    // A path of no length has no line: it meets the circle nowhere.
    if (disc <= 0 || dr2 <= 0) return false;
    // A dy of 0 must give 1: with a sign of 0 both points of a horizontal path would collapse into
    // one.
    const double sg = dy < 0 ? -1 : 1;
    const double w = std::sqrt(disc);
    p1 = {static_cast<float>((d * dy + sg * dx * w) / dr2),
          static_cast<float>((-d * dx + std::fabs(dy) * w) / dr2)};
    p2 = {static_cast<float>((d * dy - sg * dx * w) / dr2),
          static_cast<float>((-d * dx - std::fabs(dy) * w) / dr2)};
    return true;
}

// The detour through x equals the direct way only on the segment; 0.001 absorbs rounding. All
// three points must share one origin.
bool IsPointOnSegment(GridVector a, GridVector b, GridVector x) {
    return std::fabs(TravelDistance(x, a) + TravelDistance(x, b) - TravelDistance(a, b)) <= 0.001;
}

// Takes map positions but returns border points relative to the centre, so callers compare them
// with A and B. An end exactly on the border counts as outside.
MarchTravelType IntersectsForest(GridVector a, GridVector b, GridVector centre, GridVector& p1,
                                 GridVector& p2) {
    const GridVector A = TravelMinus(a, centre);
    const GridVector B = TravelMinus(b, centre);
    const bool aIn = TravelLength(A) < kForestRadius;
    const bool bIn = TravelLength(B) < kForestRadius;
    const bool met = GetZeroForestIntersectionPoints(a, b, centre, p1, p2);
    if (aIn && bIn) return MarchTravelType::AllSlow;
    if (aIn) return MarchTravelType::StartsSlow;
    if (bIn) return MarchTravelType::EndsSlow;
    if (!met) return MarchTravelType::Default;
    // With both ends outside, the line may still meet the circle behind the start or beyond the
    // finish. The middle of the chord lies on the segment only if the march really crosses.
    const GridVector middle{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    return IsPointOnSegment(A, B, middle) ? MarchTravelType::SlowedMiddle : MarchTravelType::Default;
}

MarchDetails ComputeDetails(GridVector start, GridVector finish, GridVector centre, float totalTime, float s,
                            bool avaFinish) {
    MarchDetails details;
    details.totalTravel = TravelMinus(finish, start);
    const GridVector A = TravelMinus(start, centre);
    const GridVector B = TravelMinus(finish, centre);
    const double d = TravelDistance(A, B);
    GridVector x1{}, x2{};
    if (!avaFinish) details.travelType = IntersectsForest(start, finish, centre, x1, x2);
    const double L = TravelLength(details.totalTravel);
    const double T = totalTime;
    if (d <= 0 || T <= 0 || s <= 0) {
        // Nowhere to go, or no time to go there: the figure moves evenly (or is there at once).
        if (details.travelType != MarchTravelType::AllSlow) details.travelType = MarchTravelType::Default;
        return details;
    }
    // With one end inside, the endless line meets the border twice but the path only once, so the
    // point on the path is taken.
    const auto pick = [&] { return IsPointOnSegment(A, B, x1) ? x1 : x2; };
    switch (details.travelType) {
        case MarchTravelType::SlowedMiddle: {
            const double p = TravelDistance(A, x1) / d;
            const double q = TravelDistance(A, x2) / d;
            const double p1 = std::min(p, q);
            const double p2 = std::max(p, q);
            // v is the speed outside the forest and v * s inside, solved so that the pieces add up
            // to T. With L and T 100, s 0.5 and borders at 0.4 and 0.6, v is 1.2 and the borders
            // are reached at about 33.3 and 66.7.
            const double v = L * (1 - (p2 - p1) + (p2 - p1) / s) / T;
            details.intersectionDistancePercent = static_cast<float>(p1);
            details.secondIntersectionDistancePercent = static_cast<float>(p2);
            details.intersectionTimePassed = static_cast<float>(L * p1 / v);
            details.secondIntersectionTimePassed = static_cast<float>(L * p1 / v + L * (p2 - p1) / (v * s));
            break;
        }
        case MarchTravelType::StartsSlow: {
            const double p1 = TravelDistance(A, pick()) / d;
            // With L and T 100, s 0.5 and the border at 0.25, v is 1.25: the slow quarter takes 25
            // / 0.625 = 40 and the rest 60.
            const double v = L * (1 - p1 + p1 / s) / T;
            details.intersectionDistancePercent = static_cast<float>(p1);
            details.intersectionTimePassed = static_cast<float>(L * p1 / (v * s));
            break;
        }
        case MarchTravelType::EndsSlow: {
            const double p1 = TravelDistance(A, pick()) / d;
            const double v = L * (p1 + (1 - p1) / s) / T;
            details.intersectionDistancePercent = static_cast<float>(p1);
            details.intersectionTimePassed = static_cast<float>(L * p1 / v);
            break;
        }
        default:
            break;
    }
    return details;
}

float TravelledFraction(const MarchDetails& m, float totalTime, float elapsed) {
    const double T = totalTime;
    if (T <= 0) return 1;
    const double t = std::max(0.0, static_cast<double>(elapsed));
    const double t1 = m.intersectionTimePassed;
    const double t2 = m.secondIntersectionTimePassed;
    const double p1 = m.intersectionDistancePercent;
    const double p2 = m.secondIntersectionDistancePercent;
    double f = 0;
    switch (m.travelType) {
        case MarchTravelType::SlowedMiddle:
            // Each piece adds its share of the distance, scaled by how much of its time has
            // passed; the tests on t hold later pieces at 0. With borders 0.4 and 0.6 reached at
            // 33.3 and 66.7, t = 50 gives 0.4 + 0.5 * 0.2 = 0.5.
            f = TravelPiece(t, t1) * p1 + TravelPiece(t - t1, t2 - t1) * (p2 - p1) * (t >= t1 ? 1 : 0) +
                (1 - p2) * TravelPiece(t - t2, T - t2) * (t >= t2 ? 1 : 0);
            break;
        case MarchTravelType::StartsSlow:
        case MarchTravelType::EndsSlow:
            f = TravelPiece(t, t1) * p1 + (1 - p1) * TravelPiece(t - t1, T - t1) * (t >= t1 ? 1 : 0);
            break;
        default:
            f = t / T;
            break;
    }
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

// Sectors of 45 degrees run from East towards North. A step of (1, -1) gives -45, then 315, index
// 7, SouthEast. Index 8 repeats East for angles from 337.5 up; equal tiles also give East.
Direction TranslateToDirections(GridVector start, GridVector finish) {
    static constexpr Direction kTable[] = {Direction::East,      Direction::NorthEast, Direction::North,
                                           Direction::NorthWest, Direction::West,      Direction::SouthWest,
                                           Direction::South,     Direction::SouthEast, Direction::East};
    double angle =
        std::atan2(static_cast<double>(finish.y) - start.y, static_cast<double>(finish.x) - start.x) * 180.0 /
        3.14159265358979323846;
    if (angle < 0) angle += 360;
    angle = std::fmod(angle, 360.0) / 45.0;
    const long index = std::lrint(angle);  // halves to the even neighbour
    return kTable[std::clamp(index, 0L, 8L)];
}

double GetMarchTotalTimePreview(GridVector start, GridVector end, GridVector startCentre,
                                GridVector endCentre, double speed, float s, bool avaEnd) {
    if (speed <= 0) return 0;
    const GridVector A = TravelMinus(start, startCentre);
    const GridVector B = TravelMinus(end, endCentre);
    const double d = TravelDistance(A, B);
    if (avaEnd) return d / speed;
    GridVector x1{}, x2{};
    const MarchTravelType type = IntersectsForest(start, end, startCentre, x1, x2);
    const auto pick = [&] { return IsPointOnSegment(A, B, x1) ? x1 : x2; };
    switch (type) {
        case MarchTravelType::SlowedMiddle:
            // The border points come in the circle's order, not the path's: the nearer one to the
            // start is entered first, whichever way the march goes.
            if (TravelDistance(A, x1) > TravelDistance(A, x2)) std::swap(x1, x2);
            // With speed 2, s 0.5 and stretches of 40, 20 and 40, this is 20 + 20 + 20 = 60.
            return TravelDistance(A, x1) / speed + TravelDistance(x1, x2) / (s * speed) +
                   TravelDistance(x2, B) / speed;
        case MarchTravelType::StartsSlow: {
            const GridVector x = pick();
            return TravelDistance(A, x) / (s * speed) + TravelDistance(x, B) / speed;
        }
        case MarchTravelType::EndsSlow: {
            const GridVector x = pick();
            return TravelDistance(A, x) / speed + TravelDistance(x, B) / (s * speed);
        }
        case MarchTravelType::AllSlow:
            return d / (s * speed);
        case MarchTravelType::Default:
            break;
    }
    return d / speed;
}

}  // namespace bluegray::march_travel
