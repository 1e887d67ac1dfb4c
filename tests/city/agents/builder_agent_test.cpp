/*
 * Checks the builder figure at two depths. The corner helpers are called with no scene at all, one
 * test runs the whole state machine frame by frame, and the others call the state callbacks by
 * hand. Those follow the order Init, then Start with the previous state, and read the outcome from
 * the state's Vars. The fixture tests call BuildCity before making the builder, and
 * city_.underConstruction says which tiles still have a running timer.
 */
#include "city/agents/pathfinding_agent_builder.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "agents_fixture.hpp"

namespace bluegray {
namespace {

using AgentStates::State;
using Corner = PathfindingAgentBuilder::CornerType;

// The cases fix the corner numbering: Bottom is 0, Left 1, Top 2 and Right 3. A walk counts
// upwards and wraps from 3 to 0, so Right to Top gives 3, 0, 1, 2. Both end corners are included,
// and equal ends give a walk of one corner.
TEST(BuilderWalkAroundTest, WalksBottomLeftTopRightToTheDrawnCorner) {
    const PathfindingAgentBuilder::Corners corners{Vector2{0, -1}, Vector2{-1, 0}, Vector2{0, 1},
                                                   Vector2{1, 0}};
    struct Case {
        Corner from, to;
        std::deque<Vector2> walk;
    };
    for (const Case& c : std::vector<Case>{
             {Corner::Right, Corner::Top, {corners[3], corners[0], corners[1], corners[2]}},
             {Corner::Left, Corner::Left, {corners[1]}},
             {Corner::Bottom, Corner::Top, {corners[0], corners[1], corners[2]}},
             {Corner::Top, Corner::Bottom, {corners[2], corners[3], corners[0]}},
         }) {
        EXPECT_EQ(
            PathfindingAgentBuilder::WalkAround(corners, static_cast<int>(c.from), static_cast<int>(c.to)),
            c.walk);
    }
    EXPECT_EQ(PathfindingAgentBuilder::NearestCorner(corners, {0.9f, 0.1f}), 3);
    // The origin is exactly 1 away from all four corners, so only the order of comparison decides.
    EXPECT_EQ(PathfindingAgentBuilder::NearestCorner(corners, {0, 0}), 0) << "ties keep the earlier corner";
}

class BuilderTest : public testing::AgentsTest {
  protected:
    // A short road to a build-from way point beside tile 5, whose footprint is 0.02 wide.
    void BuildCity() {
        a_ = Node({0, 0});
        b_ = Node({0.05f, 0});
        // The way point lies 0.01 below the lower edge of tile 5, which spans 0.09 to 0.11 both
        // ways. A builder that has only just arrived therefore does not yet count as standing on
        // the footprint.
        build_ = Node({0.095f, 0.08f}, true);
        Link(a_, b_);
        Link(b_, build_);
        tile_ = Tile(5, {0.1f, 0.1f}, {0.02f, 0.02f});
        Tile(1, {-0.1f, 0.1f}, {0.02f, 0.02f});
    }
    std::string ActiveName() const {
        // Gives "none" both before the state machine exists and while no state is active, so
        // callers can compare names without null checks.
        const State* s = builder_->StateController() ? builder_->StateController()->ActiveState() : nullptr;
        return s != nullptr ? s->Name : "none";
    }
    // Runs frames of 0.05 s until `until` holds (at most `frames`), noting every state seen.
    template <typename F>
    bool RunUntil(F until, int frames) {
        for (int i = 0; i < frames; ++i) {
            Steps(1, 0.05);
            // Noted before the condition is tested, so the state that ends the run is in the set
            // too.
            seen_.insert(ActiveName());
            if (until()) return true;
        }
        return false;
    }
    bool OnFootprint() const {
        const Vector2 p = PositionOf(*builder_);
        // The tile's half width of 0.01 around 0.1, widened by 0.001 for rounding and for stops a
        // little short of a corner.
        return p.x >= 0.089f && p.x <= 0.111f && p.y >= 0.089f && p.y <= 0.111f;
    }

    PathfindingNode *a_ = nullptr, *b_ = nullptr, *build_ = nullptr;
    SceneObject* tile_ = nullptr;
    PathfindingAgentBuilder* builder_ = nullptr;
    std::set<std::string> seen_;
};

TEST_F(BuilderTest, ABuildersLifeFromTimerStartToEnd) {
    BuildCity();
    builder_ = MakeAgent<PathfindingAgentBuilder>("Builder", {0, 0});
    // The job is in place before the object is activated, so the first path search already leads
    // to the tile instead of a random walk.
    builder_->BuildingOnTileId = 5;
    city_.underConstruction = {5};
    builder_->Object().SetActive(true);
    Steps(1);
    ASSERT_NE(builder_->StateController(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return ActiveName() == "Walk Point"; }, 400)) << ActiveName();
    EXPECT_TRUE(seen_.count("Find Building Path") && seen_.count("Walk Building Path"));
    EXPECT_NEAR(Distance2D(PositionOf(*builder_), build_->Position().xy()), 0, 0.02f);

    // While the timer runs it circles and hammers, never leaving the footprint's corners.
    seen_.clear();
    int offFootprint = 0;
    // 1200 frames of 0.05 s make one minute. Only positions in Build Wait are checked, because the
    // first Walk Point starts at the way point, at y 0.08, outside the footprint.
    for (int i = 0; i < 20 * 60; ++i) {
        Steps(1, 0.05);
        seen_.insert(ActiveName());
        if (ActiveName() == "Build Wait" && !OnFootprint()) ++offFootprint;
    }
    EXPECT_TRUE(seen_.count("Build Wait") && seen_.count("Find Point") && seen_.count("Walk Point"));
    EXPECT_EQ(offFootprint, 0);
    EXPECT_FALSE(seen_.count("Find Random Path")) << "no wandering while the tile is being built";
    EXPECT_EQ(builder_->BuildingOnTileId, 5);

    // The timer ends: the builder gives the tile up and wanders again.
    city_.underConstruction.clear();
    ASSERT_TRUE(RunUntil([&] { return builder_->BuildingOnTileId == -1; }, 20 * 12));
    ASSERT_TRUE(
        RunUntil([&] { return ActiveName() == "Walk Random Path" || ActiveName() == "Idle"; }, 20 * 30));
    // The finished tile's id is kept here for the walk off the footprint, as the last test shows
    // with tile 5. Once the builder wanders it must be cleared again.
    EXPECT_EQ(builder_->LastBuiltTileId, -1);
}

// The builder stays in one place, 0.001 off the Top corner on each axis, and just the name of the
// previous state differs. Coming from Find Building Path the walk starts at Bottom; coming from
// Build Wait it starts at the nearest corner.
TEST_F(BuilderTest, AtTheWallsTheFirstCornerIsTheBottomOneOnlyOnArrival) {
    BuildCity();
    builder_ = MakeAgent<PathfindingAgentBuilder>("Builder", {-0.091f, 0.111f});  // next to the top corner
    // No frame runs in this test, so the moved rect is handed over directly before any callback
    // needs it.
    builder_->_objectToMove = builder_->Object().GetComponent<RectTransform>();
    builder_->BuildingOnTileId = 1;
    State arrived("Find Building Path");
    State hammered("Build Wait");
    State find("Find Point");
    builder_->FindPointStateInit(find);
    const auto corners = *city_.GetCornerScreenPointPositions(1);

    builder_->FindPointStateStart(find, &arrived);
    EXPECT_EQ(find.Vars.Get<Vector2>("firstCorner"), corners[static_cast<int>(Corner::Bottom)]);
    builder_->FindPointStateStart(find, &hammered);
    EXPECT_EQ(find.Vars.Get<Vector2>("firstCorner"), corners[static_cast<int>(Corner::Top)]);
}

TEST_F(BuilderTest, ARandomStopLiesAQuarterHalfOrThreeQuartersAlongAnEdgeOfTheWalk) {
    BuildCity();
    builder_ = MakeAgent<PathfindingAgentBuilder>("Builder", {0.09f, 0.09f});
    builder_->_objectToMove = builder_->Object().GetComponent<RectTransform>();
    builder_->BuildingOnTileId = 5;
    State from("Build Wait");
    int stops = 0;
    for (int draw = 0; draw < 60; ++draw) {
        // A fresh state for each draw keeps way points of an earlier draw out of the queue.
        State find("Find Point");
        builder_->FindPointStateInit(find);
        builder_->FindPointStateStart(find, &from);
        const auto points = *find.Vars.Get<PointQueue>("positionsToMoveTo");
        const Vector2 stop = find.Vars.Get<Vector2>("randomPositionToStop");
        const int randomStop = find.Vars.Get<int>("randomStop");
        // A zero vector marks a draw without a stop. The count after the loop makes sure that not
        // every draw was skipped here.
        if (stop == Vector2{}) continue;
        ++stops;
        ASSERT_GE(points.size(), 2u);
        ASSERT_TRUE(randomStop >= 1 && randomStop <= 3) << "0 and 4 never stop";
        bool onAnEdge = false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // For an edge from (0.09, 0.09) to (0.09, 0.11), a randomStop of 3 gives the stop
            // (0.09, 0.105). The edge is not recorded, so each one is tried.
            const Vector2 expected = points[i - 1] + (points[i] - points[i - 1]) * (randomStop * 0.25f);
            onAnEdge = onAnEdge || Distance2D(expected, stop) < 1e-6f;
        }
        EXPECT_TRUE(onAnEdge);
    }
    EXPECT_GT(stops, 0);
}

TEST_F(BuilderTest, AConstructionEndingWhileHammeringWalksOffToTheCornerFacingTheNearestWayPoint) {
    BuildCity();
    // Standing on the top-right corner; the nearest way point lies below the footprint.
    builder_ = MakeAgent<PathfindingAgentBuilder>("Builder", {0.111f, 0.111f});
    builder_->_objectToMove = builder_->Object().GetComponent<RectTransform>();
    builder_->BuildingOnTileId = 5;
    city_.underConstruction.clear();
    State wait("Build Wait");
    builder_->BuildWaitStateInit(wait);
    builder_->BuildWaitStateStart(wait, nullptr);
    // Asking whether the wait is complete also changes the builder: it moves the id from
    // BuildingOnTileId to LastBuiltTileId. It has to come before FindPointStateStart, which then
    // plans the walk off.
    EXPECT_TRUE(builder_->BuildWaitStateIsComplete(wait));
    EXPECT_EQ(builder_->BuildingOnTileId, -1);
    EXPECT_EQ(builder_->LastBuiltTileId, 5);

    State find("Find Point");
    builder_->FindPointStateInit(find);
    builder_->FindPointStateStart(find, &wait);
    const auto corners = *city_.GetCornerScreenPointPositions(5);
    // The way point at (0.095, 0.08) is about 0.011 from the bottom-left corner but 0.018 from the
    // bottom-right one, so the walk passes corner 3 and ends at corner 0.
    const auto walk = *find.Vars.Get<PointQueue>("positionsToMoveTo");
    // From the top-right corner (Top) round to the bottom-left corner (Bottom), nearest to the way point.
    EXPECT_EQ(walk, (std::deque<Vector2>{corners[2], corners[3], corners[0]}));
}

}  // namespace
}  // namespace bluegray
