// The city's walking figures on the city view: the path graph over the city's ground, the builders
// (one per builder slot) and the four commanders with their shared speech bubble. It answers what
// the figures ask of the city (AgentCityView) from the city view it sits on, creates the figures
// when the view asks for them and re-fits the builders to the builder slots on each refit request.
//
// Points of attention:
// - The path graph is a grid of way points over the city's content, linked to their four
//   neighbours; the point nearest to each tile's corner rectangle is the one builders build from.
// - A builder whose slot runs a construction starts at the build point nearest to that tile; any
//   other figure starts at a random way point of the shared generator.
// - A refit adds or removes at most one builder, then gives every builder its slot's tile again
//   and restarts its states.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "city/agents/agent_city_view.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class CityView;
class PathfindingAgentBuilder;
class PathfindingNode;
class PathfindingSystem;

class CityAgents final : public Component, public AgentCityView {
  public:
    // Way points of the grid per row and column, and their spacing in the content's units.
    static constexpr int GridColumns = 13;
    static constexpr int GridRows = 14;
    static constexpr float GridStepX = 300;
    static constexpr float GridStepY = 220;

    Weak<CityView> _cityView;
    Weak<PathfindingSystem> _pathfinding;
    Weak<AgentChatBubble> _agentChatBubble;

    CityAgents() = default;
    // A copy keeps the references, never the live figures or subscriptions.
    CityAgents(const CityAgents& other)
        : Component(other),
          AgentCityView(other),
          _cityView(other._cityView),
          _pathfinding(other._pathfinding),
          _agentChatBubble(other._agentChatBubble) {}
    CityAgents& operator=(const CityAgents&) = delete;

    // Lays the way-point grid under `ground` and marks each tile's build point; `ground` also gets
    // the path graph component.
    void BuildPathGraph(SceneObject& ground);

    const std::vector<Weak<PathfindingAgentBuilder>>& BuilderAgents() const { return builders_; }
    const std::vector<Weak<PathfindingAgentCommander>>& CommanderAgents() const { return commanders_; }

    void SpawnAgents();
    void RefitBuilders();

    // --- AgentCityView
    PathfindingSystem* GetPathfindingSystem() override { return _pathfinding.Get(); }
    AgentChatBubble* GetAgentChatBubble() override { return _agentChatBubble.Get(); }
    std::vector<PathfindingAgentCommander*> GetCommanderAgents() override;
    bool IsCityTile(const SceneObject& object) override;
    SceneObject* GetCityTileObject(int tileId) override;
    std::optional<std::array<Vector2, 4>> GetCornerScreenPointPositions(int tileId) override;
    RectTransform* GetTransformFromCornerObject(int tileId) override;
    std::optional<int> GetBuildingTileId(int buildingType) override;
    std::vector<std::int32_t> IsBuildingOnAnyTile() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The start of builder `index`: the build point of its slot's tile (tile -1: a random point).
    PathfindingNode* BuilderStart(std::int32_t index, std::int32_t& tile);
    PathfindingNode* RandomNode() const;
    SceneObject* SpawnPoint() const;
    void SyncViewBuilders();

    std::vector<Weak<PathfindingAgentBuilder>> builders_;
    std::vector<Weak<PathfindingAgentCommander>> commanders_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace bluegray
