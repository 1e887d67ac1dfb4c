// How march figures travel: the forest on the path, the fraction covered after t seconds (with the
// pieces of no time guarded), the facing and the travel-time preview.
#include "marches/core/march_travel.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bluegray::march_travel {
namespace {

constexpr GridVector kCentre{256, 512};

TEST(MarchTravelTest, AMarchThroughTheForestReachesEachBorderAtItsTime) {
    // From 100 west of the centre to 100 east: the forest spans 40 % to 60 % of the path.
    const GridVector start{156, 512};
    const GridVector finish{356, 512};
    const MarchDetails m = ComputeDetails(start, finish, kCentre, 100, kSlowFactor, false);
    ASSERT_EQ(m.travelType, MarchTravelType::SlowedMiddle);
    EXPECT_NEAR(m.intersectionDistancePercent, 0.25f, 1e-4);
    EXPECT_NEAR(m.secondIntersectionDistancePercent, 0.75f, 1e-4);
    EXPECT_NEAR(TravelledFraction(m, 100, m.intersectionTimePassed), 0.25f, 1e-4);
    EXPECT_NEAR(TravelledFraction(m, 100, m.secondIntersectionTimePassed), 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(TravelledFraction(m, 100, 100), 1);
    // The forest half takes eight times as long per unit as the outside.
    EXPECT_NEAR(m.secondIntersectionTimePassed - m.intersectionTimePassed, 8 * 2 * m.intersectionTimePassed,
                1e-2);
}

TEST(MarchTravelTest, WithoutTheSlowDownTheFigureMovesEvenly) {
    const MarchDetails m = ComputeDetails({156, 512}, {356, 512}, kCentre, 100, 1, false);
    for (const float t : {0.0f, 10.0f, 37.5f, 80.0f})
        EXPECT_NEAR(TravelledFraction(m, 100, t), t / 100, 1e-4) << t;
}

TEST(MarchTravelTest, PathsAreClassifiedByWhereTheyMeetTheForest) {
    struct Row {
        GridVector a, b;
        bool avaFinish;
        MarchTravelType type;
    };
    const Row rows[] = {
        {{250, 510}, {260, 515}, false, MarchTravelType::AllSlow},
        {{250, 510}, {400, 512}, false, MarchTravelType::StartsSlow},
        {{400, 512}, {250, 510}, false, MarchTravelType::EndsSlow},
        {{156, 512}, {356, 512}, true, MarchTravelType::Default},
        // The line meets the circle only beyond the end of the path.
        {{100, 512}, {150, 512}, false, MarchTravelType::Default},
        {{100, 100}, {100, 100}, false, MarchTravelType::Default},
        {{256, 512}, {256, 512}, false, MarchTravelType::AllSlow},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ComputeDetails(row.a, row.b, kCentre, 60, kSlowFactor, row.avaFinish).travelType, row.type)
            << row.a.x << "," << row.a.y << " -> " << row.b.x << "," << row.b.y;
    }
}

TEST(MarchTravelTest, PiecesWithoutTimeNeitherDivideByZeroNorLeaveTheRange) {
    // No total time: there at once.
    const MarchDetails none = ComputeDetails({156, 512}, {356, 512}, kCentre, 0, kSlowFactor, false);
    EXPECT_FLOAT_EQ(TravelledFraction(none, 0, 5), 1);
    // A start on the border: the first piece has no time.
    MarchDetails edge;
    edge.travelType = MarchTravelType::EndsSlow;
    edge.intersectionDistancePercent = 0;
    edge.intersectionTimePassed = 0;
    EXPECT_NEAR(TravelledFraction(edge, 10, 5), 0.5f, 1e-5);
    // A finish on the far border: the last piece has no time.
    MarchDetails last;
    last.travelType = MarchTravelType::SlowedMiddle;
    last.intersectionDistancePercent = 0.5f;
    last.secondIntersectionDistancePercent = 1;
    last.intersectionTimePassed = 5;
    last.secondIntersectionTimePassed = 10;
    EXPECT_FLOAT_EQ(TravelledFraction(last, 10, 10), 1);
    EXPECT_FLOAT_EQ(TravelledFraction(last, 10, -3), 0);
    EXPECT_FLOAT_EQ(TravelledFraction(last, 10, 50), 1);
}

TEST(MarchTravelTest, FiguresFaceTheNearestOfEightDirections) {
    struct Row {
        GridVector to;
        Direction facing;
    };
    const Row rows[] = {
        {{10, 0}, Direction::East},
        {{10, 10}, Direction::NorthEast},
        {{0, 10}, Direction::North},
        {{-10, 0}, Direction::West},
        {{0, -10}, Direction::South},
        {{10, -10}, Direction::SouthEast},
        {{-10, -10}, Direction::SouthWest},
        {{-10, 10}, Direction::NorthWest},
        // 22.5 degrees rounds to the even neighbour: East; 67.5 to North.
        {{10, 4.142135f}, Direction::East},
        {{4.142135f, 10}, Direction::North},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TranslateToDirections({0, 0}, row.to), row.facing) << row.to.x << "," << row.to.y;
}

TEST(MarchTravelTest, ThePreviewCountsForestUnitsAtTheSlowSpeed) {
    // 50 outside, 100 inside, 50 outside at 10 units a second and a factor of 0.125.
    EXPECT_NEAR(GetMarchTotalTimePreview({156, 512}, {356, 512}, kCentre, kCentre, 10, kSlowFactor, false),
                5 + 80 + 5, 1e-3);
    EXPECT_NEAR(GetMarchTotalTimePreview({156, 512}, {356, 512}, kCentre, kCentre, 10, kSlowFactor, true), 20,
                1e-3);
    EXPECT_NEAR(GetMarchTotalTimePreview({0, 0}, {30, 40}, kCentre, kCentre, 10, kSlowFactor, false), 5,
                1e-3);
    // Between kingdoms the two in-kingdom positions are measured.
    EXPECT_NEAR(
        GetMarchTotalTimePreview({10, 10}, {512 + 40, 40}, kCentre, {256 + 512, 512}, 10, kSlowFactor, false),
        std::hypot(30.0, 30.0) / 10, 1e-3);
    EXPECT_EQ(GetMarchTotalTimePreview({0, 0}, {30, 40}, kCentre, kCentre, 0, kSlowFactor, false), 0);
}

}  // namespace
}  // namespace bluegray::march_travel
