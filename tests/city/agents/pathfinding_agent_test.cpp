/*
 * Covers what the figures have in common: the direction of a step, the picture lists per state and
 * direction, and the find, walk and idle states. The state callbacks are called by hand in the
 * order Init, Start, Iterate, IsComplete. Data passes between states through the Vars of the
 * previous state: the find state leaves the current way point in "node" and the remaining ones in
 * "path", and the walk state picks up from there. The layer test is the one that lets the agent
 * start up through the engine.
 */
#include "city/agents/pathfinding_agent.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agents_fixture.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "platform/assets/assets.hpp"

namespace bluegray {
namespace {

using AgentStates::State;
using Dir = PathfindingAgentAnimation::AgentDirections;

TEST(AgentDirectionTest, StepsGiveCompassDirections) {
    struct Case {
        Vector2 step;
        Dir direction;
    };
    // Steps near an axis snap to it: (0.9, 0.25) points about 16 degrees above east and gives E.
    // No step at all gives N, and so does a step too small to count, even though (0.000001, 0)
    // points east.
    for (const Case& c : std::vector<Case>{{{0, 0}, Dir::N},
                                           {{1, 1}, Dir::NE},
                                           {{0.9f, 0.25f}, Dir::E},
                                           {{0.15f, 0.9f}, Dir::N},
                                           {{0, -1}, Dir::S},
                                           {{-1, -1}, Dir::SW},
                                           {{-1, 0.1f}, Dir::W},
                                           {{-1, 1}, Dir::NW},
                                           {{1, -1}, Dir::SE},
                                           {{0.000001f, 0}, Dir::N}}) {
        // Starts from (2, 3) instead of the origin, so a result based on the position rather than
        // on the difference would fail.
        EXPECT_EQ(PathfindingAgentAnimation::GetDirection({2, 3}, Vector2{2, 3} + c.step), c.direction)
            << c.step.x << ", " << c.step.y;
    }
}

class AgentBaseTest : public testing::AgentsTest {};

TEST_F(AgentBaseTest, BuilderAndCommanderPictureListsByDirection) {
    ResourcesHelper* resources = SceneObject::Create("Resources")->AddComponent<ResourcesHelper>();
    std::vector<std::string> names;
    // A complete walk list of eight pictures for one direction, against a single build picture
    // with number 3, shows both a full list and one with gaps.
    for (int k = 0; k <= 7; ++k) names.push_back("builder-walk-NE000" + std::to_string(k));
    names.push_back("builder-build-S0003");
    // The atlas has to be in place before AddSpritesToDicts, which builds the lists from the
    // pictures it finds there.
    resources->CityAnimations.UpdateAtlas(std::make_shared<SpriteAtlas>("City Animations", names));

    PathfindingAgentAnimation* animation = root_->AddComponent<PathfindingAgentAnimation>();
    animation->AddSpritesToDicts(PathfindingAgentAnimation::AgentKind::Builder, "builder-");
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Walking, Dir::NE).size(), 8u);
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Walking, Dir::NE)[7],
              "builder-walk-NE0007");
    // The picture numbered 3 stays at index 3 and the list keeps its length of 8, so gaps do not
    // shift the frames of the animation.
    const auto build = animation->GetSprites(PathfindingAgentAnimation::AgentState::Action, Dir::S);
    EXPECT_EQ(build, (std::vector<std::string>{"", "", "", "builder-build-S0003", "", "", "", ""}))
        << "a missing picture stays an empty entry";

    PathfindingAgentAnimation::Data set{"blue", {}};
    for (const char* name : {"blue-march-SW04", "blue-march-SW09", "blue-march-SW14", "blue-march-SW19"}) {
        set.Images.push_back(std::make_shared<Sprite>(Sprite{name, "blue"}));
    }
    animation->Images.push_back(set);
    animation->AddSpritesToDicts(PathfindingAgentAnimation::AgentKind::Commander, "blue");
    // Walking takes the numbers 04 to 09 and Idle 14 to 19, six entries each. The index is the
    // number minus the first one, so SW09 lands at 5, and SW19 lands at 5 of the idle list.
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Walking, Dir::SW),
              (std::vector<std::string>{"blue-march-SW04", "", "", "", "", "blue-march-SW09"}));
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Idle, Dir::SW),
              (std::vector<std::string>{"blue-march-SW14", "", "", "", "", "blue-march-SW19"}));
    // Here the list itself is empty, unlike a list of empty entries: commanders have no action
    // pictures.
    EXPECT_TRUE(animation->GetSprites(PathfindingAgentAnimation::AgentState::Action, Dir::SW).empty());
    // The picture exists, but in the set "blue". Asking an unknown set gives null rather than a
    // match from another set.
    EXPECT_EQ(animation->GetSprite("red", "blue-march-SW04"), nullptr);
}

// Without an atlas or a matching set there is nothing to check the names against, so the lists
// hold every expected name. With an atlas loaded, a missing picture becomes an empty entry
// instead.
TEST_F(AgentBaseTest, WithoutArtTheFiguresPicturesGoByTheirNames) {
    PathfindingAgentAnimation* animation = root_->AddComponent<PathfindingAgentAnimation>();
    animation->AddSpritesToDicts(PathfindingAgentAnimation::AgentKind::Builder, "builder-");
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Action, Dir::S)[3],
              "builder-build-S0003")
        << "no atlas";
    animation->AddSpritesToDicts(PathfindingAgentAnimation::AgentKind::Commander, "red");
    EXPECT_EQ(animation->GetSprites(PathfindingAgentAnimation::AgentState::Walking, Dir::SW),
              (std::vector<std::string>{"red-march-SW04", "red-march-SW05", "red-march-SW06",
                                        "red-march-SW07", "red-march-SW08", "red-march-SW09"}))
        << "no picture set of its name";
}

TEST_F(AgentBaseTest, ARandomWalkStartsAtTheNearestNodeAndResumesItsWayPointAfterIdle) {
    PathfindingNode* a = Node({0, 0});
    PathfindingNode* b = Node({0.01f, 0});
    PathfindingNode* c = Node({0.02f, 0});
    Link(a, b);
    Link(b, c);
    // Slightly left of the first node, so the nearest node is not in doubt and the figure does not
    // stand exactly on it.
    SceneObject* figure = MakeRect("Figure", root_, {-0.001f, 0});
    PathfindingAgent* agent = figure->AddComponent<PathfindingAgent>();
    agent->_objectToMove = figure->GetComponent<RectTransform>();

    State find("Find Random Path");
    agent->FindRandomPathStateInit(find);
    // Draw until the random target is the far end, so the walk has three way points.
    std::deque<PathfindingNode*> rest;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The same state is started again and again, so the queue is emptied first; otherwise way
        // points of an earlier draw could be counted with this one.
        find.Vars.Get<NodeQueue>("path")->clear();
        agent->FindRandomPathStateStart(find, nullptr);
        rest = *find.Vars.Get<NodeQueue>("path");
        // A walk to the far end has three way points: the first is taken out into "node", which
        // leaves two in the queue.
        if (rest.size() == 2) break;
    }
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(find.Vars.Get<PathfindingNode*>("node"), a) << "the first way point is the nearest node";
    EXPECT_EQ(rest, (std::deque<PathfindingNode*>{b, c}));

    State idle("Idle");
    // Passing Idle as the previous state must not draw a new target or take the next way point;
    // the interrupted walk goes on where it stopped.
    agent->FindRandomPathStateStart(find, &idle);
    EXPECT_EQ(find.Vars.Get<PathfindingNode*>("node"), a) << "coming back from Idle keeps the way point";
    EXPECT_EQ(find.Vars.Get<NodeQueue>("path")->size(), 2u) << "... and skips none";
}

// With no nodes there is no way point, and "node" is null. The walk state must accept that through
// Start and Iterate and report itself complete, or the figure would be stuck in it.
TEST_F(AgentBaseTest, AnEmptyGraphGivesAnEmptyWalk) {
    SceneObject* figure = MakeRect("Figure", root_, {0, 0});
    PathfindingAgent* agent = figure->AddComponent<PathfindingAgent>();
    agent->_objectToMove = figure->GetComponent<RectTransform>();
    State find("Find Random Path");
    State walk("Walk Random Path");
    agent->FindRandomPathStateInit(find);
    agent->WalkPathStateInit(walk);
    agent->FindRandomPathStateStart(find, nullptr);
    EXPECT_EQ(find.Vars.Get<PathfindingNode*>("node"), nullptr);
    agent->WalkPathStateStart(walk, &find);
    agent->WalkPathStateIterate(walk);
    EXPECT_TRUE(agent->WalkPathStateIsComplete(walk));
}

TEST_F(AgentBaseTest, WalkingFollowsGameTimeWhileIdleEndsInRealTime) {
    PathfindingNode* target = Node({1, 0});
    SceneObject* figure = MakeRect("Figure", root_, {0, 0});
    PathfindingAgent* agent = figure->AddComponent<PathfindingAgent>();
    agent->_objectToMove = figure->GetComponent<RectTransform>();
    State from("Find Random Path");
    // Stands in for a finished find state: the walk reads its first way point from this entry.
    from.Vars.Set<PathfindingNode*>("node", target);
    State walk("Walk Random Path");
    State idle("Idle");
    agent->WalkPathStateInit(walk);
    agent->IdleStateInit(idle);
    agent->WalkPathStateStart(walk, &from);
    agent->IdleStateStart(idle, &from);

    engine_.SetTimeScale(0);
    // 360 frames of 1/60 s are 6 s of real time, more than the longest idle of 5 s, while game
    // time does not move.
    for (int i = 0; i < 60 * 6; ++i) {
        engine_.Step(1.0 / 60);
        agent->WalkPathStateIterate(walk);
    }
    EXPECT_EQ(PositionOf(*agent), (Vector2{0, 0})) << "a stopped game stops the figures";
    EXPECT_TRUE(agent->IdleStateIsComplete(idle)) << "idle waits at most 5 s of real time";

    engine_.SetTimeScale(1);
    engine_.Step(1.0);
    agent->WalkPathStateIterate(walk);
    // One second of game time moves the figure 0.03 towards a target that is 1 away, so it is
    // still on its way and no arrival affects the number.
    EXPECT_NEAR(PositionOf(*agent).x, 0.03f, 1e-5f);
}

TEST_F(AgentBaseTest, WalkingLayersFollowTheWayPointsSortLayer) {
    PathfindingNode* top = Node({1, 0});
    // Set before the first frame, because the agent takes its layer from the nearest node when it
    // starts.
    top->SortLayer = PathfindingNode::PathSort::Top;
    SceneObject* figure = MakeRect("Figure", root_, {0, 0});
    Image* image = figure->AddComponent<Image>();
    image->material = "figure";
    MaskLayer* mask = figure->AddComponent<MaskLayer>();
    PathfindingAgent* agent = figure->AddComponent<PathfindingAgent>();
    agent->_objectToMove = figure->GetComponent<RectTransform>();
    agent->_maskLayer = mask;
    Steps(1);
    EXPECT_EQ(mask->GetLayer(), MaskLayer::TopLayer);
    agent->SetLayer(PathfindingNode::PathSort::Bottom);
    EXPECT_EQ(mask->GetLayer(), MaskLayer::BottomLayer);
    EXPECT_EQ(image->materialFloats.at(MaskLayer::StencilRef), 3.0f);
    // Overrides the Bottom layer set by hand with that of the nearest node, here the only one, and
    // the stencil value goes from 3 back to 2.
    agent->SetLayerToClosestNode();
    EXPECT_EQ(mask->GetLayer(), MaskLayer::TopLayer);
    EXPECT_EQ(image->materialFloats.at(MaskLayer::StencilRef), 2.0f);
    // A layer change writes a float for the image and must leave the name of its material alone.
    EXPECT_EQ(image->material, "figure");
}

}  // namespace
}  // namespace bluegray
