// The walking worker of one builder slot. An idle builder wanders the path graph; given a tile by the
// city view it walks the A* path to the tile, circles the tile's footprint from corner to corner and
// hammers at random corners (or at a random point of an edge) until the construction there is over,
// then walks off the footprint and wanders again. Main thread only.
//
// Points of attention:
// - Points around a footprint are kept relative to the tile (taken with initialOffset), so the
//   builder follows the tile when the city canvas moves.
// - "Find Point" and "Walk Point" share one queue of points: what the walk takes out is gone from
//   the plan too.
// - The drawn stop point of "Find Point" and "shouldRandomlyStop" of "Walk Point" stay until the city
//   view resets the states: later walks around the tile end early where they pass that point.
// - A tile no longer under construction ends "Walk Point" or "Build Wait" at their next check.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "city/agents/pathfinding_agent.hpp"

namespace bluegray {

// A queue of points (x, y) around a footprint, shared by the states that hand it on.
using PointQueue = std::shared_ptr<std::deque<Vector2>>;

class PathfindingAgentBuilder : public PathfindingAgent {
  public:
    enum class CornerType : int { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    using Corners = std::array<Vector2, 4>;  // indexed by CornerType

    int BuildingOnTileId = -1;
    int LastBuiltTileId = -1;
    bool _isFirstWallCornerToFind = false;
    Vector2 initialOffset{};

    void SetStates();
    void ResetAndStartStates();

    void FindBuildingPathStateInit(AgentStates::State& state);
    void FindBuildingPathStateStart(AgentStates::State& state, AgentStates::State* previous);
    bool FindBuildingPathCanEnter(AgentStates::State& state, AgentStates::State* previous);
    void FindPointStateInit(AgentStates::State& state);
    void FindPointStateStart(AgentStates::State& state, AgentStates::State* previous);
    bool FindPointStateCanEnter(AgentStates::State& state, AgentStates::State* previous);
    void WalkPointStateInit(AgentStates::State& state);
    void WalkPointStateStart(AgentStates::State& state, AgentStates::State* previous);
    void WalkPointStateIterate(AgentStates::State& state);
    bool WalkPointStateCanEnter(AgentStates::State& state, AgentStates::State* previous);
    bool WalkPointStateIsComplete(AgentStates::State& state);
    void BuildWaitStateInit(AgentStates::State& state);
    void BuildWaitStateStart(AgentStates::State& state, AgentStates::State* previous);
    bool BuildWaitStateIsComplete(AgentStates::State& state);
    void WalkPointToRandomStateInit(AgentStates::State& state);
    void WalkPointToRandomStateStart(AgentStates::State& state, AgentStates::State* previous);
    void WalkPointToRandomStateIterate(AgentStates::State& state);
    bool WalkPointToRandomStateIsComplete(AgentStates::State& state);

    // The walk around a footprint from one corner to another, Bottom -> Left -> Top -> Right.
    static std::deque<Vector2> WalkAround(const Corners& corners, int from, int to);
    // The corner nearest to a point (a later corner only when strictly nearer).
    static int NearestCorner(const Corners& corners, Vector2 point);

  protected:
    void Start() override;

  private:
    bool IsTileUnderConstruction(int tileId) const;
    Vector2 TilePosition(int tileId) const;
    Vector2 RelativeToTile(Vector2 point, int tileId) const;
    // One frame of walking the queued points around tile `tileId`.
    void WalkPoints(AgentStates::State& state, int tileId);
    void TakeOverPoints(AgentStates::State& state, AgentStates::State* previous, int tileId);
    // Ends the construction for this builder when its tile is no longer being built.
    bool ConstructionOver();
};

}  // namespace bluegray
