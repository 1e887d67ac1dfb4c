// The city's walking figures and their speech bubble as the city view places them: each template
// built in code (picture with animator and stencil layer, picture lists, draw sorting, a child with
// the state controller; a commander also has its chat marker and its tap area). The figures start
// when their objects first run a frame. Main thread only.
#pragma once

#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

class AgentChatBubble;
class PathfindingAgentBuilder;
class PathfindingAgentCommander;
class SceneObject;

namespace CityAgentTemplates {

// Figure size in the city's world units and frames per picture of their animators.
inline constexpr Vector2 FigureSize{0.06f, 0.06f};
inline constexpr int FramesPerPicture = 6;

PathfindingAgentBuilder* MakeBuilder(SceneObject* spawnPoint, Vector3 at);
// `tapLayer` takes the commander's tap area (it leaves the middle ground by itself when inside it).
PathfindingAgentCommander* MakeCommander(SceneObject* spawnPoint, Vector3 at, const std::string& pictureSet,
                                         SceneObject* tapLayer);
AgentChatBubble* MakeChatBubble(SceneObject* parent);

}  // namespace CityAgentTemplates

}  // namespace bluegray
