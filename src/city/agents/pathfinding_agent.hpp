// The base of the city's walking figures (builders and commanders): its picture, stencil layer and
// state controller, and the three states both kinds share: "Find Random Path" (plan a walk to a
// random way point), "Idle" (stand for 3 to 5 seconds of real time, one time in ten) and the walking
// state (step towards the next way point in game time). Main thread only.
//
// Points of attention:
// - Variables of the shared states keep their values between entries: "path" keeps the rest of a
//   random walk, and "node" survives a visit to "Idle" or "Talk" so the figure resumes the way point
//   it was heading for. Only a reset of the controller clears them.
// - A random walk with no path (no graph, or a way point out of reach) gives an empty walk: the
//   walking state has no way point and completes at once, and the next plan draws again.
// - Standing and waiting use real time; walking uses the game's time-scaled frame time.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "city/agents/agent_states.hpp"
#include "city/agents/pathfinding_agent_animation.hpp"
#include "city/agents/pathfinding_node.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class AgentChatBubble;
class Image;
class MaskLayer;
class PathfindingSystem;
class RectTransform;
class UIImageAnimator;

// A queue of way points still to walk, shared by the states that hand it on.
using NodeQueue = std::shared_ptr<std::deque<PathfindingNode*>>;

class PathfindingAgent : public Component {
  public:
    enum class AgentType : int { Builder = 0, Commander = 1, Other = 2 };

    static constexpr const char* NoStateControllerError = "Cannot find state controller for agent";

    AgentType PathAgentType = AgentType::Other;
    Weak<UIImageAnimator> _Animator;
    Weak<AgentStates::StateController> _stateController;
    Weak<PathfindingAgentAnimation> _pathfindingAgentAnimation;
    Weak<AgentChatBubble> _agentChatBubble;
    Weak<RectTransform> _objectToMoveRect;
    Weak<MaskLayer> _maskLayer;
    Weak<RectTransform> _start;
    Weak<RectTransform> _objectToMove;

    PathfindingAgentAnimation* GetPathfindingAgentAnimation() const {
        return _pathfindingAgentAnimation.Get();
    }
    AgentStates::StateController* StateController() const { return _stateController.Get(); }

    Image* GetImage() const;
    void SetLayer(PathfindingNode::PathSort layer);
    void SetLayerToClosestNode();
    void SetStateLayer(const PathfindingNode* node);
    void SetStateAgent(AgentStates::State& state);

    // The agent's position (its moving object), the origin without one.
    Vector3 Position() const;

    void FindRandomPathStateInit(AgentStates::State& state);
    void FindRandomPathStateStart(AgentStates::State& state, AgentStates::State* previous);
    void IdleStateInit(AgentStates::State& state);
    void IdleStateStart(AgentStates::State& state, AgentStates::State* previous);
    bool IdleCanEnter(AgentStates::State& state, AgentStates::State* previous);
    bool IdleStateIsComplete(AgentStates::State& state);
    void WalkPathStateInit(AgentStates::State& state);
    void WalkPathStateStart(AgentStates::State& state, AgentStates::State* previous);
    void WalkPathStateIterate(AgentStates::State& state);
    bool WalkPathStateIsComplete(AgentStates::State& state);

    // Starts the state controller's loop (nothing without a controller).
    void StartState();

  protected:
    // The shared states "Find Random Path" and "Idle", wired to this agent, for a kind's state list.
    std::shared_ptr<AgentStates::State> MakeFindRandomPathState();
    std::shared_ptr<AgentStates::State> MakeIdleState();
    // The common start of both kinds: own transform, picture lists, speech bubble, animator; then
    // the state controller (the first on a direct child when unset). False, logged, without one.
    bool StartAgent(AgentType type, const std::string& picturePrefix);
    // Gives the animator a list facing from the agent towards `towards`.
    void Play(PathfindingAgentAnimation::AgentState action, Vector2 towards);
    void Play(PathfindingAgentAnimation::AgentState action,
              PathfindingAgentAnimation::AgentDirections direction);
    static PathfindingSystem* Pathfinding();
    static double RealTime();
    static double FrameTime();
};

}  // namespace bluegray
