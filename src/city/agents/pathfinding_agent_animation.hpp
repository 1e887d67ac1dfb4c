// The picture lists of a walking agent by action (standing, walking, working) and compass direction,
// and the choice of direction for a step. Builders take their pictures from the city-animations
// atlas, commanders from their picture set in Images. Main thread only.
//
// Points of attention:
// - A picture that is not found enters its list as an empty name, so list lengths stay fixed.
// - A step too short to have a direction faces north.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class PathfindingAgentAnimation : public Component {
  public:
    enum class AgentDirections : int { N = 0, S = 1, W = 2, E = 3, NW = 4, NE = 5, SW = 6, SE = 7 };
    enum class AgentState : int { Idle = 0, Walking = 1, Action = 2 };
    // Which kind of agent the lists are for (the values of PathfindingAgent::AgentType).
    enum class AgentKind : int { Builder = 0, Commander = 1, Other = 2 };

    struct Data {
        std::string Name;
        std::vector<SpritePtr> Images;
    };
    using SpriteList = std::vector<std::string>;  // sprite names; empty for a picture not found

    std::vector<Data> Images;
    std::array<std::string, 4> CommanderAgentTypes{"commander_1", "commander_2", "commander_3",
                                                   "commander_4"};
    std::map<AgentDirections, SpriteList> AgentIdleSprites;
    std::map<AgentDirections, SpriteList> AgentWalkingSprites;
    std::map<AgentDirections, SpriteList> AgentActionSprites;

    PathfindingAgentAnimation();

    // The picture lists of the builder (from the city-animations atlas) or of a commander (from its
    // picture set in Images); without that art the pictures go by their names.
    void AddSpritesToDicts(AgentKind agentType, const std::string& prefix);
    SpriteList GetSprites(AgentState state, AgentDirections direction) const;
    static AgentDirections GetDirection(Vector2 start, Vector2 end);
    SpritePtr GetSprite(std::string_view commanderName, std::string_view spriteName) const;

    static constexpr std::array<AgentDirections, 8> AllDirections{
        AgentDirections::N,  AgentDirections::S,  AgentDirections::W,  AgentDirections::E,
        AgentDirections::NW, AgentDirections::NE, AgentDirections::SW, AgentDirections::SE};
    static std::string_view DirectionName(AgentDirections direction);
};

}  // namespace bluegray
