// The builder agent: wandering, walking to its tile, circling and hammering, walking off.
#include "city/agents/pathfinding_agent_builder.hpp"

#include <algorithm>
#include <cmath>

#include "city/agents/agent_city_view.hpp"
#include "city/agents/agent_random.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

using AgentStates::State;
using AgentStates::StatePtr;
using Action = PathfindingAgentAnimation::AgentState;

namespace {

// Drives a builder through a graph of states that pass their plans on in named variables. A
// planning state does its work on entry, filling a queue of path nodes or footprint points, and
// the walking state after it uses them up one by one. Two ids steer the graph, with -1 for none:
// BuildingOnTileId is the tile being built, LastBuiltTileId the one just finished. Footprint
// points are stored as they were when planned, with the tile's position of that moment in
// initialOffset, and RelativeToTile must shift them before they are compared with the builder's
// position or walked to.
constexpr float WalkSpeed = 0.03f;
constexpr int WallsTile = 1;

// A null state matches no name, so callers can pass the previous state unchecked on the first
// entry.
bool IsNamed(const State* state, const char* name) {
    return state != nullptr && state->Name == name;
}

}  // namespace

// The order matters: StartAgent finds the controller, SetStates gives it the states and the start
// state, and only then can the loop run. If StartAgent fails, no state is built.
void PathfindingAgentBuilder::Start() {
    if (!StartAgent(AgentType::Builder, "builder-")) return;
    SetStates();
    StartState();
}

// The callbacks capture this agent by plain pointer, so the states must not run after the agent is
// gone.
void PathfindingAgentBuilder::SetStates() {
    AgentStates::StateController* controller = StateController();
    if (controller == nullptr) return;
    auto findRandom = MakeFindRandomPathState();
    // The completion check is constantly true because the whole plan is made in the start
    // callback; "Find Point" works the same way.
    auto findBuilding = std::make_shared<State>(
        "Find Building Path", 2, [this](State& s) { FindBuildingPathStateInit(s); },
        [this](State& s, State* p) { FindBuildingPathStateStart(s, p); }, nullptr,
        [this](State& s, State* p) { return FindBuildingPathCanEnter(s, p); }, [](State&) { return true; });
    auto walkRandom = std::make_shared<State>(
        "Walk Random Path", 0, [this](State& s) { WalkPathStateInit(s); },
        [this](State& s, State* p) { WalkPathStateStart(s, p); },
        [this](State& s) { WalkPathStateIterate(s); }, nullptr,
        [this](State& s) { return WalkPathStateIsComplete(s); });
    // Uses the same callbacks as "Walk Random Path" but is a separate state with its own variables
    // and its own way back, so a walk to the tile returns to the building plan and not to the
    // random one.
    auto walkBuilding = std::make_shared<State>(
        "Walk Building Path", 2, [this](State& s) { WalkPathStateInit(s); },
        [this](State& s, State* p) { WalkPathStateStart(s, p); },
        [this](State& s) { WalkPathStateIterate(s); }, nullptr,
        [this](State& s) { return WalkPathStateIsComplete(s); });
    auto idle = MakeIdleState();
    auto findPoint = std::make_shared<State>(
        "Find Point", 3, [this](State& s) { FindPointStateInit(s); },
        [this](State& s, State* p) { FindPointStateStart(s, p); }, nullptr,
        [this](State& s, State* p) { return FindPointStateCanEnter(s, p); }, [](State&) { return true; });
    auto walkPoint = std::make_shared<State>(
        "Walk Point", 2, [this](State& s) { WalkPointStateInit(s); },
        [this](State& s, State* p) { WalkPointStateStart(s, p); },
        [this](State& s) { WalkPointStateIterate(s); },
        [this](State& s, State* p) { return WalkPointStateCanEnter(s, p); },
        [this](State& s) { return WalkPointStateIsComplete(s); });
    auto buildWait = std::make_shared<State>(
        "Build Wait", 2, [this](State& s) { BuildWaitStateInit(s); },
        [this](State& s, State* p) { BuildWaitStateStart(s, p); }, nullptr, nullptr,
        [this](State& s) { return BuildWaitStateIsComplete(s); });
    auto walkToRandom = std::make_shared<State>(
        "Walk Point To Random", 0, [this](State& s) { WalkPointToRandomStateInit(s); },
        [this](State& s, State* p) { WalkPointToRandomStateStart(s, p); },
        [this](State& s) { WalkPointToRandomStateIterate(s); }, nullptr,
        [this](State& s) { return WalkPointToRandomStateIsComplete(s); });

    // Three loops result: random plan and random walk, building plan and building walk, and point
    // plan, point walk and hammering. "Find Building Path" leads from the second into the third,
    // and "Walk Point To Random" leads back to the first. The links are raw pointers that own
    // nothing; the shared pointers handed to SetStates below own the states.
    findRandom->AddTransitions({findBuilding.get(), idle.get(), walkRandom.get()});
    findBuilding->AddTransitions({findPoint.get(), walkBuilding.get(), findRandom.get()});
    walkRandom->AddTransitions({findRandom.get()});
    walkBuilding->AddTransitions({findBuilding.get()});
    idle->AddTransitions({findRandom.get()});
    findPoint->AddTransitions({walkPoint.get(), walkToRandom.get()});
    walkPoint->AddTransitions({buildWait.get()});
    buildWait->AddTransitions({findPoint.get()});
    walkToRandom->AddTransitions({findRandom.get()});

    controller->SetStates({findRandom, findBuilding, walkRandom, walkBuilding, idle, findPoint, walkPoint,
                           buildWait, walkToRandom});
    controller->SelectStartState(findRandom.get());
}

// The reset comes first, so that the loop starts without the plans and flags of the former tile.
void PathfindingAgentBuilder::ResetAndStartStates() {
    AgentStates::StateController* controller = StateController();
    if (controller == nullptr) return;
    controller->ResetStates();
    controller->StartLoop();
}

// ---- helpers ----

bool PathfindingAgentBuilder::IsTileUnderConstruction(int tileId) const {
    AgentCityView* city = AgentCityView::Current();
    // A missing city or a negative id counts as not under construction, which the completion
    // checks treat as the end of the work.
    if (city == nullptr || tileId < 0) return false;
    const std::vector<std::int32_t> tiles = city->IsBuildingOnAnyTile();
    return std::find(tiles.begin(), tiles.end(), tileId) != tiles.end();
}

Vector2 PathfindingAgentBuilder::TilePosition(int tileId) const {
    AgentCityView* city = AgentCityView::Current();
    SceneObject* tile = city != nullptr ? city->GetCityTileObject(tileId) : nullptr;
    const RectTransform* rect = tile != nullptr ? tile->GetComponent<RectTransform>() : nullptr;
    // Falling back to initialOffset makes the shift in RelativeToTile zero, so without a tile
    // object the points stay where they were planned.
    return rect != nullptr ? rect->position().xy() : initialOffset;
}

Vector2 PathfindingAgentBuilder::RelativeToTile(Vector2 point, int tileId) const {
    // Adds how far the tile has moved since planning. With initialOffset (1, 2) and the tile now
    // at (1.5, 2), the point (3, 4) becomes (3.5, 4).
    return point + (TilePosition(tileId) - initialOffset);
}

// The start corner is included, and the walk goes one way only, even if the other way is shorter:
// from 2 to 1 it visits 2, 3, 0, 1. With from equal to to it holds that single corner.
std::deque<Vector2> PathfindingAgentBuilder::WalkAround(const Corners& corners, int from, int to) {
    std::deque<Vector2> walk{corners[static_cast<std::size_t>(from)]};
    int k = from;
    // Any corner 0 to 3 is reached within three steps; the step limit ends the loop if to lies
    // outside that range.
    for (int steps = 0; k != to && steps < 5; ++steps) {
        k = (k + 1) % 4;
        walk.push_back(corners[static_cast<std::size_t>(k)]);
    }
    return walk;
}

int PathfindingAgentBuilder::NearestCorner(const Corners& corners, Vector2 point) {
    int nearestCorner = 0;
    float best = Distance2D(corners[0], point);
    for (int k = 1; k < 4; ++k) {
        const float d = Distance2D(corners[static_cast<std::size_t>(k)], point);
        if (d < best) {
            best = d;
            nearestCorner = k;
        }
    }
    return nearestCorner;
}

// The id is copied before it is cleared, because planning the walk off the footprint needs to know
// which tile it was. The result is constantly true so that a completion check can return it
// directly.
bool PathfindingAgentBuilder::ConstructionOver() {
    LastBuiltTileId = BuildingOnTileId;
    BuildingOnTileId = -1;
    return true;
}

void PathfindingAgentBuilder::TakeOverPoints(State& state, State* previous, int tileId) {
    // Only the pointer is taken over, so both states hold the same queue and the point removed
    // below disappears from the planning state as well. Without a previous state, or with an empty
    // queue, there is no current point.
    PointQueue points = previous != nullptr ? previous->Vars.Get<PointQueue>("positionsToMoveTo") : nullptr;
    state.Vars.Set<PointQueue>("positionsToMoveTo", points);
    std::optional<Vector2> current;
    if (points && !points->empty()) {
        current = points->front();
        points->pop_front();
    }
    state.Vars.Set<std::optional<Vector2>>("currentPositionToMoveTo", current);
    if (current) Play(Action::Walking, RelativeToTile(*current, tileId));
}

void PathfindingAgentBuilder::WalkPoints(State& state, int tileId) {
    RectTransform* transform = state.Vars.Get<RectTransform*>("transform");
    const auto current = state.Vars.Get<std::optional<Vector2>>("currentPositionToMoveTo");
    // Nothing to move or nowhere to go: the state is marked complete so that the builder cannot
    // hang in it.
    if (transform == nullptr || !current) {
        state.Vars.Set<bool>("isStateCompleted", true);
        return;
    }
    // Worked out anew each frame, since the tile can move while the builder is walking.
    const Vector2 target = RelativeToTile(*current, tileId);
    Vector2 at = transform->position().xy();
    float remaining = Distance2D(at, target);
    if (remaining >= 0.001f) {
        // The speed is in scene units per second of game time: 0.03 at a frame of 1/60 s gives a
        // step of 0.0005.
        const float step = state.Vars.Get<float>("moveSpeed") * static_cast<float>(FrameTime());
        // The last step lands exactly on the target instead of overshooting it. Otherwise the
        // builder covers the share step / remaining of the way: with 0.01 left and a step of
        // 0.0005, one twentieth. The division is sound because remaining is at least 0.001 here.
        at = remaining <= step ? target : at + (target - at) * (step / remaining);
        transform->SetPosition(Vector3{at.x, at.y, 0});
        remaining = Distance2D(at, target);
        if (remaining >= 0.001f) return;
    }
    // Arrived: on to the next point, or done.
    PointQueue points = state.Vars.Get<PointQueue>("positionsToMoveTo");
    // Arrival only picks the next point and turns the builder towards it; the movement starts with
    // the next frame.
    if (points && !points->empty()) {
        const Vector2 next = points->front();
        points->pop_front();
        state.Vars.Set<std::optional<Vector2>>("currentPositionToMoveTo", next);
        Play(Action::Walking, RelativeToTile(next, tileId));
    } else {
        // Clearing the current point makes a further call take the early exit at the top.
        state.Vars.Set<std::optional<Vector2>>("currentPositionToMoveTo", std::nullopt);
        state.Vars.Set<bool>("isStateCompleted", true);
    }
}

// ---- "Find Building Path" ----

void PathfindingAgentBuilder::FindBuildingPathStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<int>("cityTile", -1);
    state.Vars.Set<PathfindingNode*>("node", nullptr);
    state.Vars.Set<NodeQueue>("path", std::make_shared<std::deque<PathfindingNode*>>());
    state.Vars.Set<PathfindingNode*>("finalNode", nullptr);
}

void PathfindingAgentBuilder::FindBuildingPathStateStart(State& state, State* /*previous*/) {
    NodeQueue path = state.Vars.Get<NodeQueue>("path");
    if (!path) {
        path = std::make_shared<std::deque<PathfindingNode*>>();
        state.Vars.Set<NodeQueue>("path", path);
    }
    // Each entry hands out one node, so the state is entered again after every leg. A new search
    // runs only once the queue is empty; nodes left from an earlier plan are walked first.
    if (path->empty()) {
        state.Vars.Set<int>("cityTile", BuildingOnTileId);
        AgentCityView* city = AgentCityView::Current();
        const PathfindingSystem* system = Pathfinding();
        const RectTransform* target =
            city != nullptr ? city->GetTransformFromCornerObject(BuildingOnTileId) : nullptr;
        PathfindingNode* finalNode = nullptr;
        if (system != nullptr && target != nullptr) {
            // Kept for the entry check of "Find Point", which compares the builder's position with
            // this node. It stays null without a path system or a corner object, and that check
            // then refuses entry.
            finalNode = system->FindClosestNode(target->position(), true);
            if (auto found =
                    system->StartPathfinding(state.Vars.Get<RectTransform*>("transform"), target, true)) {
                path->assign(found->begin(), found->end());
            }
        }
        state.Vars.Set<PathfindingNode*>("finalNode", finalNode);
    }
    PathfindingNode* next = nullptr;
    if (!path->empty()) {
        next = path->front();
        path->pop_front();
    }
    // With no path this stores null, so the following walk has no way point.
    state.Vars.Set<PathfindingNode*>("node", next);
}

bool PathfindingAgentBuilder::FindBuildingPathCanEnter(State& /*state*/, State* /*previous*/) {
    return BuildingOnTileId != -1;
}

// ---- "Find Point" ----

void PathfindingAgentBuilder::FindPointStateInit(State& state) {
    state.Vars.Set<PathfindingAgentBuilder*>("builder", this);
    state.Vars.Set<PathfindingNode*>("finalNode", nullptr);
    state.Vars.Set<std::optional<Corners>>("corners", std::nullopt);
    state.Vars.Set<int>("randomCorner", 0);
    state.Vars.Set<Vector2>("firstCorner", Vector2{});
    state.Vars.Set<PointQueue>("positionsToMoveTo", nullptr);
    state.Vars.Set<int>("randomStop", 0);
    state.Vars.Set<Vector2>("randomPositionToStop", Vector2{});
}

bool PathfindingAgentBuilder::FindPointStateCanEnter(State& /*state*/, State* previous) {
    // Coming from the path plan, the builder must stand on the final node, within 0.001, before it
    // may circle the tile. From another state, such as "Build Wait", it is already at the
    // footprint and may enter freely.
    if (!IsNamed(previous, "Find Building Path")) return true;
    const PathfindingNode* finalNode = previous->Vars.Get<PathfindingNode*>("finalNode");
    return finalNode != nullptr && Distance2D(Position().xy(), finalNode->Position().xy()) < 0.001f;
}

void PathfindingAgentBuilder::FindPointStateStart(State& state, State* previous) {
    AgentCityView* city = AgentCityView::Current();
    PathfindingNode* previousFinal =
        previous != nullptr ? previous->Vars.Get<PathfindingNode*>("finalNode") : nullptr;
    const Vector2 here = Position().xy();

    if (BuildingOnTileId != -1) {
        // Set only on arrival from the path, so the forced first corner applies to the first round
        // at the walls and not to those after each hammering.
        if (IsNamed(previous, "Find Building Path") && BuildingOnTileId == WallsTile)
            _isFirstWallCornerToFind = true;
        state.Vars.Set<PathfindingNode*>("finalNode", previousFinal);
        const int randomCorner = AgentRandom::Range(0, 3);
        const int randomStop = AgentRandom::Range(0, 5);
        state.Vars.Set<int>("randomCorner", randomCorner);
        state.Vars.Set<int>("randomStop", randomStop);
        const std::optional<Corners> corners =
            city != nullptr ? city->GetCornerScreenPointPositions(BuildingOnTileId) : std::nullopt;
        state.Vars.Set<std::optional<Corners>>("corners", corners);
        if (!corners) {
            // A tile without its corner rectangle: nothing to circle.
            state.Vars.Set<PointQueue>("positionsToMoveTo", std::make_shared<std::deque<Vector2>>());
            return;
        }
        // Must be taken together with the corners above: the two belong to the same moment, and a
        // later offset would shift each stored point wrongly.
        initialOffset = TilePosition(BuildingOnTileId);
        int first = NearestCorner(*corners, here);
        if (_isFirstWallCornerToFind) {
            first = static_cast<int>(CornerType::Bottom);
            // Used up here, so the next round starts from the nearest corner again.
            _isFirstWallCornerToFind = false;
        }
        state.Vars.Set<Vector2>("firstCorner", (*corners)[static_cast<std::size_t>(first)]);
        auto points = std::make_shared<std::deque<Vector2>>(WalkAround(*corners, first, randomCorner));
        state.Vars.Set<PointQueue>("positionsToMoveTo", points);
        // A stop on an edge needs two points, and only the draws 1 to 3 ask for one; with other
        // draws the builder walks through to the last corner.
        if (points->size() >= 2 && randomStop >= 1 && randomStop <= 3) {
            const int i = AgentRandom::Range(0, static_cast<int>(points->size()));
            // Point 0 has no edge leading to it, so this draw gives no stop.
            if (i != 0) {
                const Vector2 from = (*points)[static_cast<std::size_t>(i - 1)];
                const Vector2 to = (*points)[static_cast<std::size_t>(i)];
                // Places the stop at a quarter, half or three quarters of the edge. From (0, 0) to
                // (4, 2) with randomStop 3 it is (3, 1.5).
                state.Vars.Set<Vector2>("randomPositionToStop", from + (to - from) * (randomStop * 0.25f));
            }
        }
        return;
    }

    // Walking off a finished tile.
    if (LastBuiltTileId == -1) return;
    state.Vars.Set<PathfindingNode*>("finalNode", previousFinal);
    const std::optional<Corners> corners =
        city != nullptr ? city->GetCornerScreenPointPositions(LastBuiltTileId) : std::nullopt;
    if (!corners) return;
    initialOffset = TilePosition(LastBuiltTileId);
    state.Vars.Set<std::optional<Corners>>("corners", corners);
    const int first = NearestCorner(*corners, here);
    state.Vars.Set<Vector2>("firstCorner", (*corners)[static_cast<std::size_t>(first)]);
    // Without a path system or a nearby node the exit is the nearest corner itself, and the walk
    // consists of that one point.
    int exit = first;
    if (const PathfindingSystem* system = Pathfinding()) {
        if (const PathfindingNode* node = system->FindClosestNode(Position(), false)) {
            // Leaves at the corner nearest to the closest graph node, so the builder ends its
            // round close to where the random walk can pick up.
            exit = NearestCorner(*corners, node->Position().xy());
        }
    }
    state.Vars.Set<PointQueue>("positionsToMoveTo",
                               std::make_shared<std::deque<Vector2>>(WalkAround(*corners, first, exit)));
}

// ---- "Walk Point" ----

void PathfindingAgentBuilder::WalkPointStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<RectTransform*>("rectTransform", _objectToMoveRect.Get());
    state.Vars.Set<float>("moveSpeed", WalkSpeed);
    state.Vars.Set<PointQueue>("positionsToMoveTo", nullptr);
    state.Vars.Set<Vector2>("currentPosition", Vector2{});
    state.Vars.Set<bool>("isCompleted", false);
    // The zero vector stands for no stop drawn; the start callback tests for exactly this value.
    state.Vars.Set<Vector2>("randomPositionToStop", Vector2{});
    state.Vars.Set<bool>("shouldRandomlyStop", false);
}

void PathfindingAgentBuilder::WalkPointStateStart(State& state, State* previous) {
    // Has to be cleared on each entry, because variables outlive the state and the flag is still
    // true from the last walk.
    state.Vars.Set<bool>("isStateCompleted", false);
    TakeOverPoints(state, previous, BuildingOnTileId);
    const Vector2 stop =
        previous != nullptr ? previous->Vars.Get<Vector2>("randomPositionToStop") : Vector2{};
    if (!(stop == Vector2{})) {
        state.Vars.Set<Vector2>("randomPositionToStop", stop);
        state.Vars.Set<bool>("shouldRandomlyStop", true);
    }
}

void PathfindingAgentBuilder::WalkPointStateIterate(State& state) {
    // The tile was taken away in the middle of the walk: finish without another step, as there is
    // no tile to shift the points by.
    if (BuildingOnTileId == -1) {
        state.Vars.Set<bool>("isStateCompleted", true);
        return;
    }
    if (state.Vars.Get<bool>("shouldRandomlyStop")) {
        // The stop was stored with the corners, so it needs the same shift before it is compared
        // with the builder's position.
        const Vector2 stop =
            RelativeToTile(state.Vars.Get<Vector2>("randomPositionToStop"), BuildingOnTileId);
        if (Distance2D(Position().xy(), stop) < 0.001f) state.Vars.Set<bool>("isStateCompleted", true);
    }
    const bool stopped = state.Vars.Get<bool>("isStateCompleted");
    WalkPoints(state, BuildingOnTileId);
    if (stopped) state.Vars.Set<bool>("isStateCompleted", true);
}

bool PathfindingAgentBuilder::WalkPointStateCanEnter(State& /*state*/, State* /*previous*/) {
    return BuildingOnTileId != -1;
}

bool PathfindingAgentBuilder::WalkPointStateIsComplete(State& state) {
    // The construction is checked before the walk's own flag, so a finished tile ends the walk
    // even halfway along an edge.
    if (IsTileUnderConstruction(BuildingOnTileId)) return state.Vars.Get<bool>("isStateCompleted");
    return ConstructionOver();
}

// ---- "Build Wait" ----

void PathfindingAgentBuilder::BuildWaitStateInit(State& state) {
    state.Vars.Set<PathfindingAgentBuilder*>("builder", this);
    state.Vars.Set<RectTransform*>("rectTransform", _objectToMoveRect.Get());
    state.Vars.Set<PathfindingNode*>("finalNode", nullptr);
}

void PathfindingAgentBuilder::BuildWaitStateStart(State& state, State* previous) {
    state.Vars.Set<double>("buildStartTime", RealTime());
    // Drawn anew on each entry, so the hammering lasts a different 5 to 10 seconds each time.
    state.Vars.Set<float>("buildWaitTime", AgentRandom::Range(5.0f, 10.0f));
    state.Vars.Set<PathfindingNode*>(
        "finalNode", previous != nullptr ? previous->Vars.Get<PathfindingNode*>("finalNode") : nullptr);
    // Without a tile there is nothing to face, so the current picture stays.
    if (BuildingOnTileId == -1) return;
    AgentCityView* city = AgentCityView::Current();
    const RectTransform* corner =
        city != nullptr ? city->GetTransformFromCornerObject(BuildingOnTileId) : nullptr;
    if (corner != nullptr) {
        // Faces the tile's corner object, the same object the path search aimed at; without one
        // the builder faces south.
        Play(Action::Action, corner->position().xy());
    } else {
        Play(Action::Action, PathfindingAgentAnimation::AgentDirections::S);
    }
}

bool PathfindingAgentBuilder::BuildWaitStateIsComplete(State& state) {
    if (IsTileUnderConstruction(BuildingOnTileId)) {
        // Started at 100 with a wait of 7.5, it completes at the first check after 107.5. An ended
        // construction does not wait for this and takes the return below.
        return RealTime() - state.Vars.Get<double>("buildStartTime") > state.Vars.Get<float>("buildWaitTime");
    }
    return ConstructionOver();
}

// ---- "Walk Point To Random" ----

void PathfindingAgentBuilder::WalkPointToRandomStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<RectTransform*>("rectTransform", _objectToMoveRect.Get());
    state.Vars.Set<float>("moveSpeed", WalkSpeed);
    state.Vars.Set<PointQueue>("positionsToMoveTo", nullptr);
    state.Vars.Set<Vector2>("currentPosition", Vector2{});
    state.Vars.Set<bool>("isCompleted", false);
    state.Vars.Set<bool>("noPositionFound", false);
}

void PathfindingAgentBuilder::WalkPointToRandomStateStart(State& state, State* previous) {
    state.Vars.Set<bool>("isStateCompleted", false);
    state.Vars.Set<bool>("noPositionFound", false);
    TakeOverPoints(state, previous, LastBuiltTileId);
    // Remembers that there was no first point, so the iterate step completes at once instead of
    // trying to walk.
    if (!state.Vars.Get<std::optional<Vector2>>("currentPositionToMoveTo"))
        state.Vars.Set<bool>("noPositionFound", true);
}

void PathfindingAgentBuilder::WalkPointToRandomStateIterate(State& state) {
    // A new tile given during the walk off fails this test and ends the walk, which frees the
    // builder for the new work.
    if (!state.Vars.Get<bool>("noPositionFound") && BuildingOnTileId == -1 && LastBuiltTileId != -1) {
        WalkPoints(state, LastBuiltTileId);
    } else {
        state.Vars.Set<bool>("isStateCompleted", true);
    }
}

bool PathfindingAgentBuilder::WalkPointToRandomStateIsComplete(State& state) {
    if (!state.Vars.Get<bool>("isStateCompleted")) return false;
    // Cleared only at completion, because the walk uses this id each frame to shift its points
    // with the tile.
    LastBuiltTileId = -1;
    return true;
}

}  // namespace bluegray
