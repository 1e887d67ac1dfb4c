#include "foundation/text/geometry_utils.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bluegray {
namespace {

using zolt::ZOLT_Utils;

TEST(Geometry, CompassDirections) {
    const struct {
        Vector3 to;
        int xz;
    } cases[] = {{{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270},
                 {{0, 0, 1}, 0},  {{1, 0, 1}, 45},   {{-1, 0, 1}, 315}};
    for (const auto& c : cases)
        EXPECT_EQ(ZOLT_Utils::GetDirectionXZ({0, 0, 0}, c.to), c.xz) << c.to.x << "," << c.to.z;
    EXPECT_EQ(ZOLT_Utils::GetDirectionXY({1, 1}, {1, 2}), 90);
    EXPECT_EQ(ZOLT_Utils::GetDirectionXY({0, 0}, {-1, -1}), 225);
    EXPECT_EQ(ZOLT_Utils::GetDirectionXZ({0, 0, 0}, {0, 0, 0}), 0) << "no direction reads as 0";
}

TEST(Geometry, ClampIntWraps) {
    const struct {
        int a, max, expected;
    } cases[] = {
        {-1, 5, 4}, {7, 5, 2}, {0, 5, 0}, {5, 5, 0}, {-10, 5, 0}, {-11, 5, 4}, {-2147483647 - 1, 3, 1},
        {3, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZOLT_Utils::ClampInt(c.a, c.max), c.expected) << c.a << " " << c.max;
    EXPECT_THROW(ZOLT_Utils::ClampInt(1, 0), std::invalid_argument);
}

TEST(Geometry, CirclesLinesAndRectangles) {
    EXPECT_TRUE(ZOLT_Utils::CircleCircleCollision({0, 0, 0}, 1, {1.5f, 0, 0}, 1));
    EXPECT_FALSE(ZOLT_Utils::CircleCircleCollision({0, 0, 0}, 1, {2, 0, 0}, 1))
        << "touching is not overlapping";
    EXPECT_TRUE(ZOLT_Utils::pointOnLine({1, 1}, {2, 0}, {0, 2}));
    EXPECT_TRUE(ZOLT_Utils::pointOnLine({2, 0}, {2, 0}, {0, 2})) << "borders count";
    EXPECT_FALSE(ZOLT_Utils::pointOnLine({3, 1}, {2, 0}, {0, 2}));

    Vector2 p1, p2;
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({-5, 0}, {5, 0}, {0, 0}, 1, p1, p2), 2);
    EXPECT_NEAR(std::abs(p1.x), 1, 1e-5f);
    EXPECT_NEAR(p1.x, -p2.x, 1e-5f);
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({-5, 3}, {5, 3}, {0, 0}, 1, p1, p2), 0);
    EXPECT_EQ(p1, Vector2{}) << "outputs are reset";
    // From the centre outwards: the exit is the second point, so the count says 2.
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({0, 0}, {5, 0}, {0, 0}, 1, p1, p2), 2);
    EXPECT_EQ(p2, (Vector2{1, 0}));
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({5, 0}, {0, 0}, {0, 0}, 1, p1, p2), 1)
        << "only the first lies on it";
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({-5, 1}, {5, 1}, {0, 0}, 1, p1, p2), 1) << "tangent";
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({2, 0}, {5, 0}, {0, 0}, 1, p1, p2), 0)
        << "the line meets it off the segment";
    EXPECT_EQ(ZOLT_Utils::CircleLineCollision({0, 0}, {0, 0}, {0, 0}, 1, p1, p2), 0) << "a point is no line";

    // The rectangle reaches from its y down by its height.
    const Rect r{0, 10, 5, 4};
    EXPECT_TRUE(MathUtils::LineIntesectsRect({-1, 7}, {1, 8}, r));
    EXPECT_FALSE(MathUtils::LineIntesectsRect({-1, 11}, {1, 12}, r));
    EXPECT_TRUE(MathUtils::LineIntesectsRect({5, 6}, {9, 1}, r)) << "borders count";
}

TEST(Geometry, SmoothPathHasTwentyPointsPerPointAndEndsAtTheLast) {
    const std::vector<Vector3> two{{0, 0, 0}, {10, 0, 0}};
    const auto path = ZOLT_Utils::GenerateSmoothPath(two);
    ASSERT_EQ(path.size(), 40u);
    EXPECT_NEAR(path.back().x, 10, 1e-4f);
    EXPECT_NEAR(path[19].x, 5, 1e-4f) << "half way at t = 0.5";
    const std::vector<Vector3> loop{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    const auto controls = ZOLT_Utils::PathControlPointGenerator(loop);
    EXPECT_EQ(controls.front(), loop[2]) << "a closed path runs on through its joint";
    EXPECT_EQ(controls.back(), loop[1]);
    EXPECT_THROW(ZOLT_Utils::GenerateSmoothPath({{1, 1, 1}}), std::invalid_argument);
}

TEST(Geometry, SmoothLineAddsCurvePointsBetweenNeighbours) {
    const auto line = ZOLT_Utils::SmoothLine({{0, 0, 0}, {10, 0, 0}}, 3);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[1].x, 10.0f / 3, 1e-3f);
    EXPECT_NEAR(line[2].x, 20.0f / 3, 1e-3f);
    EXPECT_EQ(line[3], (Vector3{10, 0, 0}));
    const auto bend = ZOLT_Utils::SmoothLine({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 1);
    EXPECT_EQ(bend.size(), 9u);  // 3 points + 3 between each pair
    EXPECT_EQ(ZOLT_Utils::SmoothLine({{0, 0, 0}, {4, 0, 0}}, 0).size(), 2u)
        << "no segment size, no extra points";
}

TEST(Geometry, SoftLimitAndNegative) {
    const struct { float x, expected; } cases[] = {{0, 0}, {1, 0.5f}, {3, 0.75f}, {-4, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Utils::SoftLimit(c.x), c.expected) << c.x;
    EXPECT_EQ(Vector2Extensions::Negative({1, -2}), (Vector2{-1, 2}));
}

}  // namespace
}  // namespace bluegray
