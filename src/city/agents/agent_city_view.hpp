// What the city's walking agents ask of the city view: the path graph, the shared speech bubble, the
// commander figures, the tiles with their corner rectangles, and which tiles are under construction.
// The city view answers it and makes itself the current one while it lives, as the service
// locator's entry of this type; agents ask Current() each time, so a city view that is gone reads
// as none, and so does every view after the locator is cleared (a test's teardown). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class AgentChatBubble;
class PathfindingAgentCommander;
class PathfindingSystem;
class RectTransform;
class SceneObject;

class AgentCityView {
  public:
    virtual ~AgentCityView();

    virtual PathfindingSystem* GetPathfindingSystem() = 0;
    virtual AgentChatBubble* GetAgentChatBubble() = 0;
    virtual std::vector<PathfindingAgentCommander*> GetCommanderAgents() = 0;
    // Whether the object is one of the city's tiles (draw sorting collects their footprints).
    virtual bool IsCityTile(const SceneObject& object) = 0;
    // The tile's scene object, or none for a number that is no tile.
    virtual SceneObject* GetCityTileObject(int tileId) = 0;
    // The four world corners (x, y) of the tile's corner rectangle: bottom-left, top-left, top-right,
    // bottom-right of the rectangle's own axes; none without a tile or rectangle.
    virtual std::optional<std::array<Vector2, 4>> GetCornerScreenPointPositions(int tileId) = 0;
    // The corner rectangle itself, or none.
    virtual RectTransform* GetTransformFromCornerObject(int tileId) = 0;
    // The tile of the first building of that type, or none.
    virtual std::optional<int> GetBuildingTileId(int buildingType) = 0;
    // The tiles of the running building timers of the builder slots.
    virtual std::vector<std::int32_t> IsBuildingOnAnyTile() = 0;

    static AgentCityView* Current();
    // The city view makes itself current when it wakes (a newer one takes the place of the one
    // before) and withdraws when it goes; withdrawing another one changes nothing.
    static void MakeCurrent(AgentCityView* view);
    static void Withdraw(AgentCityView* view);
};

}  // namespace bluegray
