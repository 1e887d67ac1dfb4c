/*
 * Tests the route search, its open set, the choice of the nearest node, and the mask laid over the
 * walls. Much of it pins down ties: the order of neighbours and of the open set's slots decides
 * which of two equally long routes a figure takes. StartPathfinding joins the parts by finding the
 * node nearest to each object and then running AStar between the two. The fixture's system_ holds
 * the node list that these calls share, so the tests clear it where old nodes would interfere.
 */
#include "city/agents/pathfinding_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agents_fixture.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "platform/assets/assets.hpp"

namespace bluegray {
namespace {

class PathfindingTest : public testing::AgentsTest {
  protected:
    std::vector<std::string> Names(const std::optional<PathfindingSystem::Path>& path) {
        std::vector<std::string> names;
        // A missing path becomes the single entry "none", so the tables can list it like any other
        // result.
        if (!path) return {"none"};
        for (const PathfindingNode* node : *path) names.push_back(node->Object().Name());
        return names;
    }
    PathfindingNode* Named(const std::string& name, Vector2 at) {
        PathfindingNode* node = Node(at);
        node->Object().SetName(name);
        return node;
    }
};

// Runs AStar on small hand-made graphs. Edges count in one direction only and in the order they
// are listed, since that order settles ties.
TEST_F(PathfindingTest, PathTablesOnSmallGraphs) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Vector2>> nodes;
        std::vector<std::pair<const char*, const char*>> edges;  // one way, in list order
        const char* from;
        const char* to;
        std::vector<std::string> path;
    };
    // The costs are straight distances. In the tie cases both routes measure about 2.83, and in
    // the longer one node X keeps A as its predecessor because B arrives at the same cost, not a
    // lower one. In "shorter beats fewer steps" the way over M takes two steps of about 3.61 each,
    // 7.21 in all, and loses to four steps of 1.
    const std::vector<Case> cases = {
        {"same node", {{"S", {0, 0}}}, {}, "S", "S", {"S"}},
        {"tie: the neighbour listed first wins",
         {{"S", {0, 0}}, {"A", {1, 1}}, {"B", {1, -1}}, {"T", {2, 0}}},
         {{"S", "A"}, {"S", "B"}, {"A", "T"}, {"B", "T"}},
         "S",
         "T",
         {"S", "A", "T"}},
        {"tie, other listing order",
         {{"S", {0, 0}}, {"A", {1, 1}}, {"B", {1, -1}}, {"T", {2, 0}}},
         {{"S", "B"}, {"S", "A"}, {"A", "T"}, {"B", "T"}},
         "S",
         "T",
         {"S", "B", "T"}},
        {"an equal cost keeps the first predecessor",
         {{"S", {0, 0}}, {"A", {1, 1}}, {"B", {1, -1}}, {"X", {2, 0}}, {"T", {3, 0}}},
         {{"S", "A"}, {"S", "B"}, {"A", "X"}, {"B", "X"}, {"X", "T"}},
         "S",
         "T",
         {"S", "A", "X", "T"}},
        {"shorter beats fewer steps",
         {{"S", {0, 0}}, {"M", {2, 3}}, {"P", {1, 0}}, {"Q", {2, 0}}, {"R", {3, 0}}, {"T", {4, 0}}},
         {{"S", "M"}, {"M", "T"}, {"S", "P"}, {"P", "Q"}, {"Q", "R"}, {"R", "T"}},
         "S",
         "T",
         {"S", "P", "Q", "R", "T"}},
        {"a one-way step is found where it is written",
         {{"S", {0, 0}}, {"T", {1, 0}}},
         {{"S", "T"}},
         "S",
         "T",
         {"S", "T"}},
        {"... and not from the other side", {{"S", {0, 0}}, {"T", {1, 0}}}, {{"S", "T"}}, "T", "S", {"none"}},
        {"unreachable",
         {{"S", {0, 0}}, {"A", {1, 0}}, {"T", {5, 0}}},
         {{"S", "A"}, {"A", "S"}},
         "S",
         "T",
         {"none"}},
    };
    for (const Case& c : cases) {
        // The cases reuse names such as S and T, so the node list and the name map start empty for
        // each one.
        system_->pathfindingNodes.clear();
        std::map<std::string, PathfindingNode*> byName;
        for (const auto& [name, at] : c.nodes) byName[name] = Named(name, at);
        // Fills in one direction only, unlike the Link helper of the other tests, so that a
        // one-way step can be tested from both ends.
        for (const auto& [from, to] : c.edges) byName[from]->Neighbors.push_back(byName[to]);
        EXPECT_EQ(Names(system_->AStar(byName[c.from], byName[c.to])), c.path) << c.what;
    }
}

// x, y and z take slots 0, 1 and 2. Removing y and then x frees slots 1 and 0, and w goes into 0,
// so the order is w, z and not the order of adding. The search depends on it, because equal scores
// are settled by this order.
TEST_F(PathfindingTest, TheOpenSetIteratesInSlotOrderWithTheLastFreedSlotReusedFirst) {
    PathfindingNode* x = Node({0, 0});
    PathfindingNode* y = Node({1, 0});
    PathfindingNode* z = Node({2, 0});
    PathfindingNode* w = Node({3, 0});
    PathfindingOpenSet open;
    open.Add(x);
    open.Add(y);
    open.Add(z);
    open.Remove(y);
    open.Remove(x);
    open.Add(w);  // takes x's slot, the last freed
    std::vector<PathfindingNode*> order;
    open.ForEach([&](PathfindingNode* n) { order.push_back(n); });
    EXPECT_EQ(order, (std::vector<PathfindingNode*>{w, z}));

    // Equal scores go to the member met first; a member without a score never counts.
    const PathfindingSystem::Scores tie{{w, 1.0f}, {z, 1.0f}};
    // Both members score 1, so w wins just by sitting in the earlier slot.
    EXPECT_EQ(PathfindingSystem::GetLowestFScore(open, tie), w);
    const PathfindingSystem::Scores onlyZ{{z, 5.0f}};
    EXPECT_EQ(PathfindingSystem::GetLowestFScore(open, onlyZ), z);
}

TEST_F(PathfindingTest, NearestNodeKeepsTheEarliestOnTiesAndHonoursTheBuildOption) {
    PathfindingNode* left = Node({-1, 0});
    PathfindingNode* right = Node({1, 0}, true);
    PathfindingNode* onTop = Node({5, 5});
    // Left and right are both 1 away from the origin; left was added first and must win.
    EXPECT_EQ(system_->FindClosestNode({0, 0, 0}, false), left);
    EXPECT_EQ(system_->FindClosestNode({0, 0, 0}, true), right);
    // A distance of zero is an ordinary match, not a special case.
    EXPECT_EQ(system_->FindClosestNode({5, 5, 0}, false), onTop);
    EXPECT_EQ(system_->FindClosestNode({5, 5, 0}, true), right)
        << "a node without CanBuildFrom is passed over";

    // Now no node passes the build option, and the result is null although the list is not empty.
    // Callers have to expect null here just as for an empty list.
    right->CanBuildFrom = false;
    EXPECT_EQ(system_->FindClosestNode({0, 0, 0}, true), nullptr);
    system_->pathfindingNodes.clear();
    EXPECT_EQ(system_->FindClosestNode({0, 0, 0}, false), nullptr);
}

// The start object is nearest to a, the end object to d. With the build option the route ends at
// c, the one node with CanBuildFrom, yet it still begins at a, which lacks it: the option limits
// the destination only.
TEST_F(PathfindingTest, StartPathfindingSearchesBetweenTheNodesNearestToTwoObjects) {
    PathfindingNode* a = Node({0, 0});
    PathfindingNode* b = Node({1, 0});
    PathfindingNode* c = Node({2, 0}, true);
    PathfindingNode* d = Node({3, 0});
    Link(a, b);
    Link(b, c);
    Link(c, d);
    RectTransform* from = MakeRect("From", root_, {0.1f, 0.2f})->GetComponent<RectTransform>();
    RectTransform* to = MakeRect("To", root_, {3.1f, 0})->GetComponent<RectTransform>();
    EXPECT_EQ(system_->StartPathfinding(from, to, false), (PathfindingSystem::Path{a, b, c, d}));
    EXPECT_EQ(system_->StartPathfinding(from, to, true), (PathfindingSystem::Path{a, b, c}));
    // A null object on either side gives no path at all, which differs from a path with no nodes.
    EXPECT_EQ(system_->StartPathfinding(nullptr, to, false), std::nullopt);
    EXPECT_EQ(system_->StartPathfinding(from, nullptr, false), std::nullopt);
}

TEST_F(PathfindingTest, TheWallsMaskFollowsTheWallsLevelPicture) {
    SceneObject* helperObject = SceneObject::Create("Resources");
    ResourcesHelper* resources = helperObject->AddComponent<ResourcesHelper>();
    // The atlas has masks for levels 4 and 1 only. Whether a mask is shown depends on this list as
    // well as on the name of the wall picture.
    resources->CityMapBuildings.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Buildings", std::vector<std::string>{"walls_4_mask", "walls_1_mask"}));
    SceneObject* walls = Tile(1, {0, 0}, {2, 2});
    Image* icon = MakeRect("Building Icon", walls, {0, 0})->AddComponent<Image>();
    city_.buildingTiles[2] = 1;
    Image* mask = MakeRect("Wall Mask", root_, {0, 0})->AddComponent<Image>();
    // Starts hidden, so the first case proves that an update switches the mask on.
    mask->Object().SetActive(false);
    system_->_wallMask = mask;

    struct Case {
        std::string picture;
        bool shown;
        std::string mask;
    };
    // A level without a mask picture, a name with something after the level, and a building other
    // than the walls all hide the mask. Shown and hidden cases follow each other, so the mask has
    // to be switched on again for walls_1.
    for (const Case& c : std::vector<Case>{{"walls_4", true, "walls_4_mask"},
                                           {"walls_7", false, ""},
                                           {"walls_1", true, "walls_1_mask"},
                                           {"walls_4_broken", false, ""},
                                           {"gate_2", false, ""}}) {
        // Cleared each time, so a mask name left from an earlier case cannot pass for a new one.
        mask->spriteName.clear();
        icon->spriteName = c.picture;
        system_->NotifyTileUpdate(1);
        EXPECT_EQ(mask->Object().ActiveSelf(), c.shown) << c.picture;
        if (c.shown) {
            EXPECT_EQ(mask->spriteName, c.mask) << c.picture;
        }
    }

    icon->spriteName = "walls_4";
    system_->NotifyTileUpdate(1);
    icon->spriteName = "walls_2";
    // There is no mask for walls_2, so an update of tile 1 would hide the mask now. That it stays
    // visible with its old picture shows that the update of tile 7 was ignored.
    system_->NotifyTileUpdate(7);
    EXPECT_TRUE(mask->Object().ActiveSelf()) << "another tile's update changes nothing";
    EXPECT_EQ(mask->spriteName, "walls_4_mask");
}

}  // namespace
}  // namespace bluegray
