// How a march figure travels: the war-zone forest on its straight path (a circle of 50 grid units
// around the centre of the start's kingdom, where marches move at the slow factor), the times at
// which it crosses the forest's border, the fraction of the path covered after t seconds, the
// facing of eight directions and the travel-time preview that windows show before a march is sent.
//
// Points of attention:
// - The speeds are chosen so that the pieces add up to exactly the server's total time T.
// - Every piece of the fraction is guarded: a piece of no time (T, T1, T2 - T1 or T - T2 of 0)
//   counts as done once reached, a negative t as the start, and the fraction stays within 0..1.
// - The preview enters the forest at the border point nearer the start (the circle gives its two
//   points in its own order, which for some directions is the far one first).
// - Positions are grid units; the forest is solved once per figure, not per frame.
// Pure; any thread.
#pragma once

#include <cstdint>

#include "model/state/grid_vector.hpp"

namespace bluegray::march_travel {

enum class Direction : std::int32_t {
    South = 0,
    West = 1,
    North = 2,
    East = 3,
    SouthEast = 4,
    SouthWest = 5,
    NorthWest = 6,
    NorthEast = 7,
};

enum class MarchTravelType : std::int32_t {
    Default = 0,
    SlowedMiddle = 1,
    StartsSlow = 2,
    EndsSlow = 3,
    AllSlow = 4
};

struct MarchDetails {
    MarchTravelType travelType = MarchTravelType::Default;
    float intersectionDistancePercent = 0;
    float secondIntersectionDistancePercent = 0;
    float intersectionTimePassed = 0;
    float secondIntersectionTimePassed = 0;
    GridVector totalTravel{};  // finish minus start, grid units
};

inline constexpr double kForestRadius = 50;
inline constexpr float kSlowFactor = 0.125f;

// The border points of the line through a and b with the circle around `centre` (relative to the
// centre); false when the line misses it (the points are then left as they are).
bool GetZeroForestIntersectionPoints(GridVector a, GridVector b, GridVector centre, GridVector& p1,
                                     GridVector& p2);
bool IsPointOnSegment(GridVector a, GridVector b, GridVector x);
MarchTravelType IntersectsForest(GridVector a, GridVector b, GridVector centre, GridVector& p1,
                                 GridVector& p2);

// The details of a march of `totalTime` seconds; `avaFinish`: the finish lies in a battlefield.
MarchDetails ComputeDetails(GridVector start, GridVector finish, GridVector centre, float totalTime,
                            float slowFactor, bool avaFinish);
// The fraction of the path covered t seconds after the start, within 0..1.
float TravelledFraction(const MarchDetails& details, float totalTime, float t);

Direction TranslateToDirections(GridVector start, GridVector finish);

// Seconds from start to end at `speed` grid units a second; centres of the two kingdoms' war zones.
double GetMarchTotalTimePreview(GridVector start, GridVector end, GridVector startCentre,
                                GridVector endCentre, double speed, float slowFactor, bool avaEnd);

}  // namespace bluegray::march_travel
