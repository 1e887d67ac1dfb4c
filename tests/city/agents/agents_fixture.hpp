// A hand-stepped engine with a world-space city canvas, a recording city view for the agents and
// makers of way points, tiles and figures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/agent_city_view.hpp"
#include "city/agents/agent_draw_sorting.hpp"
#include "city/agents/agent_states.hpp"
#include "city/agents/mask_layer.hpp"
#include "city/agents/pathfinding_agent_animation.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_agent_commander.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray::testing {

// The city view as the agents see it: tiles with corner rectangles, a path graph, the bubble.
struct FakeAgentCity : AgentCityView {
    // The tests fill these fields directly. The pointers are not owned and may stay null, in which
    // case the getters hand out null.
    PathfindingSystem* system = nullptr;
    AgentChatBubble* bubble = nullptr;
    std::vector<PathfindingAgentCommander*> commanders;
    std::map<int, SceneObject*> tiles;  // tile number -> tile object
    std::vector<std::int32_t> underConstruction;
    std::map<int, int> buildingTiles;  // building type -> tile

    // Constructing the fake registers it as the current city view, so no test has to pass it to
    // the agents.
    FakeAgentCity() { MakeCurrent(this); }

    PathfindingSystem* GetPathfindingSystem() override { return system; }
    AgentChatBubble* GetAgentChatBubble() override { return bubble; }
    std::vector<PathfindingAgentCommander*> GetCommanderAgents() override { return commanders; }
    bool IsCityTile(const SceneObject& object) override {
        // Tiles are matched by address, so a child such as "Building" does not count as a city
        // tile.
        return std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) { return t.second == &object; });
    }
    SceneObject* GetCityTileObject(int tileId) override {
        auto it = tiles.find(tileId);
        return it != tiles.end() ? it->second : nullptr;
    }
    RectTransform* GetTransformFromCornerObject(int tileId) override {
        SceneObject* tile = GetCityTileObject(tileId);
        // The footprint is the tile's "Normal Corners" child, not the tile's own rectangle, which
        // Tile leaves at zero size. An unknown tile or an absent child gives null.
        SceneObject* corners = tile != nullptr ? tile->Find("Normal Corners") : nullptr;
        return corners != nullptr ? corners->GetComponent<RectTransform>() : nullptr;
    }
    std::optional<std::array<Vector2, 4>> GetCornerScreenPointPositions(int tileId) override {
        const RectTransform* rect = GetTransformFromCornerObject(tileId);
        if (rect == nullptr) return std::nullopt;
        // World corners with z dropped: a tile at (6, 0) with a 2 x 2 footprint gives x values of
        // 5 and 7 and y values of -1 and 1.
        const auto c = rect->GetWorldCorners();
        return std::array<Vector2, 4>{c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
    }
    std::optional<int> GetBuildingTileId(int buildingType) override {
        auto it = buildingTiles.find(buildingType);
        // An empty result means that no tile has this building type, which keeps it distinct from
        // tile number 0.
        return it != buildingTiles.end() ? std::optional<int>(it->second) : std::nullopt;
    }
    std::vector<std::int32_t> IsBuildingOnAnyTile() override { return underConstruction; }
};

class AgentsTest : public ::testing::Test {
  protected:
    AgentsTest() {
        // The random generator, the sorting list and the mask materials are shared by the whole
        // process. A fixed seed makes each test repeatable on its own, and the two resets keep
        // state of an earlier test's scene out of this one.
        ZOLT_Utils::SharedRandom().seed(37);
        AgentDrawSorting::ResetShared();
        MaskLayer::ClearSharedMaterials();
        root_ = SceneObject::Create("City");
        root_->AddComponent<RectTransform>()->sizeDelta = {10, 10};  // a root: world units as placed
        system_ = root_->AddComponent<PathfindingSystem>();
        city_.system = system_;
    }
    // The tween runner outlives the fixture, so tweens still running are dropped here rather than
    // carried into the next test.
    ~AgentsTest() override { TweenRunner::Instance().Clear(); }

    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 at,
                                 Vector2 size = {0, 0}) {
        SceneObject* object = SceneObject::Create(name, parent);
        RectTransform* rect = object->AddComponent<RectTransform>();
        // The position is relative to the parent, so a child made at (0, 0) lies on its parent's
        // own position.
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return object;
    }
    // A way point at `at`, added to the graph's array.
    PathfindingNode* Node(Vector2 at, bool canBuildFrom = false) {
        // The name takes the array size before the node is added, so it matches the node's index:
        // the first one is "Node 0".
        SceneObject* object = MakeRect("Node " + std::to_string(system_->pathfindingNodes.size()), root_, at);
        PathfindingNode* node = object->AddComponent<PathfindingNode>();
        node->CanBuildFrom = canBuildFrom;
        system_->pathfindingNodes.push_back(node);
        return node;
    }
    // Adds the link in both directions. Calling it twice for one pair would list each neighbour
    // twice.
    static void Link(PathfindingNode* a, PathfindingNode* b) {
        a->Neighbors.push_back(b);
        b->Neighbors.push_back(a);
    }
    // A tile at `at` whose corner rectangle ("Normal Corners") is `size` wide and high around it.
    SceneObject* Tile(int id, Vector2 at, Vector2 size, SceneObject* group = nullptr) {
        SceneObject* tile = MakeRect("Tile " + std::to_string(id), group != nullptr ? group : root_, at);
        MakeRect("Normal Corners", tile, {0, 0}, size);
        // The number has to be unique within a test: using it again replaces the map entry while
        // the earlier object stays in the scene.
        city_.tiles[id] = tile;
        return tile;
    }
    // A figure's object: its rectangle, animator image with a mask layer, animation lists and a child
    // carrying the state controller.
    template <typename Agent>
    Agent* MakeAgent(const std::string& name, Vector2 at, SceneObject* parent = nullptr) {
        SceneObject* object = MakeRect(name, parent != nullptr ? parent : root_, at, {1, 1});
        // The object is inactive while its components are added and wired, so they do not run with
        // empty fields. It is returned inactive, which lets a test set more fields before it
        // activates the agent.
        object->SetActive(false);
        Image* image = object->AddComponent<Image>();
        MaskLayer* mask = object->AddComponent<MaskLayer>();
        UIImageAnimator* animator = object->AddComponent<UIImageAnimator>();
        PathfindingAgentAnimation* animation = object->AddComponent<PathfindingAgentAnimation>();
        SceneObject* states = SceneObject::Create("States", object);
        // The controller sits on a child and is not assigned to the agent here.
        states->AddComponent<AgentStates::StateController>();
        Agent* agent = object->AddComponent<Agent>();
        agent->_Animator = animator;
        agent->_pathfindingAgentAnimation = animation;
        agent->_maskLayer = mask;
        agent->_objectToMoveRect = object->GetComponent<RectTransform>();
        (void)image;
        return agent;
    }
    static Vector2 PositionOf(const Component& c) {
        return c.Object().GetComponent<RectTransform>()->position().xy();
    }
    void Steps(int frames, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }

    Engine engine_;
    FakeAgentCity city_;
    SceneObject* root_ = nullptr;
    PathfindingSystem* system_ = nullptr;
};

}  // namespace bluegray::testing
