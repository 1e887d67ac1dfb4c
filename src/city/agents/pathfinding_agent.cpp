// The shared base of the city's walking figures and their shared states.
#include "city/agents/pathfinding_agent.hpp"

#include <cmath>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/agent_city_view.hpp"
#include "city/agents/agent_random.hpp"
#include "city/agents/mask_layer.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {

using AgentStates::State;
using Action = PathfindingAgentAnimation::AgentState;

namespace {

// World units per second: a frame of 0.1 s moves a figure by 0.003.
constexpr float WalkSpeed = 0.03f;
// In percent, compared with a draw between 0 and 100.
constexpr float IdleChance = 10;

PathfindingNode* NodeOf(const State* state) {
    return state != nullptr ? state->Vars.Get<PathfindingNode*>("node") : nullptr;
}

}  // namespace

PathfindingSystem* PathfindingAgent::Pathfinding() {
    AgentCityView* city = AgentCityView::Current();
    return city != nullptr ? city->GetPathfindingSystem() : nullptr;
}

// Idle waits are measured on the unscaled clock, whereas walking steps use the engine's frame
// time.
double PathfindingAgent::RealTime() {
    return Engine::Current().UnscaledTime();
}

double PathfindingAgent::FrameTime() {
    return Engine::Current().DeltaTime();
}

Image* PathfindingAgent::GetImage() const {
    const UIImageAnimator* animator = _Animator.Get();
    return animator != nullptr ? animator->GetComponent<Image>() : nullptr;
}

Vector3 PathfindingAgent::Position() const {
    const RectTransform* moving = _objectToMove.Get();
    return moving != nullptr ? moving->position() : Vector3{};
}

void PathfindingAgent::SetLayer(PathfindingNode::PathSort layer) {
    MaskLayer* mask = _maskLayer.Get();
    if (mask == nullptr) return;
    // Every sort layer other than Bottom is drawn as the top layer.
    mask->SetLayer(layer == PathfindingNode::PathSort::Bottom ? MaskLayer::BottomLayer : MaskLayer::TopLayer);
}

void PathfindingAgent::SetLayerToClosestNode() {
    const PathfindingSystem* system = Pathfinding();
    if (system == nullptr) return;
    if (const PathfindingNode* node = system->FindClosestNode(Position(), false)) SetLayer(node->SortLayer);
}

void PathfindingAgent::SetStateLayer(const PathfindingNode* node) {
    if (node != nullptr) SetLayer(node->SortLayer);
}

void PathfindingAgent::SetStateAgent(State& state) {
    state.Vars.Set<PathfindingAgent*>("agent", this);
}

// Fills the references the states rely on. The state set-ups copy _objectToMove into their
// variables, so this has to run before them. False means that no state controller was found and
// the state loop cannot start.
bool PathfindingAgent::StartAgent(AgentType type, const std::string& picturePrefix) {
    PathAgentType = type;
    RectTransform* own = GetComponent<RectTransform>();
    _objectToMove = own;
    _start = own;
    if (PathfindingAgentAnimation* animation = _pathfindingAgentAnimation.Get()) {
        // The cast needs AgentType and AgentKind to keep the same numeric values.
        animation->AddSpritesToDicts(static_cast<PathfindingAgentAnimation::AgentKind>(type), picturePrefix);
    }
    if (AgentCityView* city = AgentCityView::Current()) _agentChatBubble = city->GetAgentChatBubble();
    if (UIImageAnimator* animator = _Animator.Get()) animator->CanPlay = true;
    // A controller that is already set is kept. Otherwise the first one on a direct child is
    // taken; deeper descendants are not searched.
    if (_stateController.Get() == nullptr) {
        for (SceneObject* child : Object().Children()) {
            if (auto* controller = child->GetComponent<AgentStates::StateController>()) {
                _stateController = controller;
                break;
            }
        }
    }
    if (_stateController.Get() == nullptr) {
        log::Error("{}", NoStateControllerError);
        return false;
    }
    return true;
}

void PathfindingAgent::Play(Action action, Vector2 towards) {
    Play(action, PathfindingAgentAnimation::GetDirection(Position().xy(), towards));
}

void PathfindingAgent::Play(Action action, PathfindingAgentAnimation::AgentDirections direction) {
    UIImageAnimator* animator = _Animator.Get();
    const PathfindingAgentAnimation* animation = _pathfindingAgentAnimation.Get();
    if (animator == nullptr || animation == nullptr) return;
    animator->sprites = animation->GetSprites(action, direction);
    // The new list starts from its beginning instead of from where the previous one had got to.
    animator->Rewind();
}

// ---- "Find Random Path" ----

void PathfindingAgent::FindRandomPathStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    // The queue is held through a shared pointer, so a way point popped later also leaves the
    // queue stored in the variables.
    state.Vars.Set<NodeQueue>("path", std::make_shared<std::deque<PathfindingNode*>>());
    state.Vars.Set<PathfindingNode*>("node", nullptr);
}

// Each entry hands out one way point as "node", which the following state copies from here. A new
// walk is searched for only when the queue has run out. With A, B, C queued, three entries that do
// not resume give A, B and C, and the next one picks a new target.
void PathfindingAgent::FindRandomPathStateStart(State& state, State* previous) {
    RectTransform* transform = state.Vars.Get<RectTransform*>("transform");
    NodeQueue path = state.Vars.Get<NodeQueue>("path");
    if (!path) {
        path = std::make_shared<std::deque<PathfindingNode*>>();
        state.Vars.Set<NodeQueue>("path", path);
    }
    if (path->empty()) {
        auto walk = std::make_shared<std::deque<PathfindingNode*>>();
        const PathfindingSystem* system = Pathfinding();
        if (system != nullptr && !system->pathfindingNodes.empty()) {
            const int count = static_cast<int>(system->pathfindingNodes.size());
            PathfindingNode* target = system->pathfindingNodes[AgentRandom::Range(0, count)];
            const RectTransform* targetRect =
                target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
            // When no path is found the walk stays empty, "node" becomes null and the walking
            // state completes at once, so a later entry can try another target.
            if (auto found = system->StartPathfinding(transform, targetRect, false)) {
                walk->assign(found->begin(), found->end());
            }
        }
        path = walk;
        state.Vars.Set<NodeQueue>("path", path);
    }
    // After an idle or a talk the figure still has its current way point to reach. Taking the next
    // one here would skip it and cut across the path.
    const bool resumes = previous != nullptr && (previous->Name == "Idle" || previous->Name == "Talk");
    if (!resumes) {
        // An empty queue gives an empty walk instead of a way point taken from nothing.
        PathfindingNode* next = nullptr;
        if (!path->empty()) {
            next = path->front();
            path->pop_front();
        }
        state.Vars.Set<PathfindingNode*>("node", next);
    }
}

// ---- "Idle" ----

std::shared_ptr<State> PathfindingAgent::MakeFindRandomPathState() {
    // All the work happens on entry, so the state reports itself complete straight away. The
    // callbacks hold a bare pointer to the agent, so the state must not run after the agent is
    // destroyed.
    return std::make_shared<State>(
        "Find Random Path", 0, [this](State& s) { FindRandomPathStateInit(s); },
        [this](State& s, State* p) { FindRandomPathStateStart(s, p); }, nullptr, nullptr,
        [](State&) { return true; });
}

std::shared_ptr<State> PathfindingAgent::MakeIdleState() {
    return std::make_shared<State>(
        "Idle", 1, [this](State& s) { IdleStateInit(s); },
        [this](State& s, State* p) { IdleStateStart(s, p); }, nullptr,
        [this](State& s, State* p) { return IdleCanEnter(s, p); },
        [this](State& s) { return IdleStateIsComplete(s); });
}

void PathfindingAgent::StartState() {
    if (AgentStates::StateController* controller = StateController()) controller->StartLoop();
}

void PathfindingAgent::IdleStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<float>("idleChance", IdleChance);
}

bool PathfindingAgent::IdleCanEnter(State& state, State* /*previous*/) {
    // With a chance of 10, a draw of 7.5 lets the figure idle and a draw of 42 does not, so about
    // one request in ten succeeds.
    return AgentRandom::Range(0.0f, 100.0f) < state.Vars.Get<float>("idleChance");
}

void PathfindingAgent::IdleStateStart(State& state, State* previous) {
    state.Vars.Set<double>("startTime", RealTime());
    // A new wait of 3 to 5 seconds is drawn on each entry, so figures do not pause in step.
    state.Vars.Set<float>("waitTime", AgentRandom::Range(3.0f, 5.0f));
    // The way point is carried over so that the figure faces where it is heading and the next
    // state can take it from here. If the previous state has none, the one from an earlier idle
    // stays.
    if (PathfindingNode* node = NodeOf(previous)) state.Vars.Set<PathfindingNode*>("node", node);
    const PathfindingNode* node = state.Vars.Get<PathfindingNode*>("node");
    Play(Action::Idle, node != nullptr ? node->Position().xy() : Position().xy());
}

bool PathfindingAgent::IdleStateIsComplete(State& state) {
    // Started at 100 s with a wait of 4 s, the idle ends at the first check after 104 s.
    return RealTime() - state.Vars.Get<double>("startTime") > state.Vars.Get<float>("waitTime");
}

// ---- the walking state ----

void PathfindingAgent::WalkPathStateInit(State& state) {
    // Walking moves this rectangle, while the completion check reads Position(), which uses
    // _objectToMove. Both must be the same object or the walk would never be seen to arrive.
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<float>("moveSpeed", WalkSpeed);
    SetStateAgent(state);
}

void PathfindingAgent::WalkPathStateStart(State& state, State* previous) {
    // A previous state without a way point leaves the stored one in place.
    if (PathfindingNode* node = NodeOf(previous)) state.Vars.Set<PathfindingNode*>("node", node);
    const PathfindingNode* node = state.Vars.Get<PathfindingNode*>("node");
    if (node != nullptr) {
        // The figure takes the layer of the way point it is heading for as soon as the leg begins,
        // not on arrival. Without a way point the closest node decides.
        SetLayer(node->SortLayer);
    } else {
        SetLayerToClosestNode();
    }
    Play(Action::Walking, node != nullptr ? node->Position().xy() : Position().xy());
}

void PathfindingAgent::WalkPathStateIterate(State& state) {
    RectTransform* transform = state.Vars.Get<RectTransform*>("transform");
    const PathfindingNode* node = state.Vars.Get<PathfindingNode*>("node");
    if (transform == nullptr || node == nullptr) return;
    const Vector3 at = transform->position();
    const Vector3 target = node->Position();
    const float step = state.Vars.Get<float>("moveSpeed") * static_cast<float>(FrameTime());
    const float remaining = Distance(at, target);
    // The last step lands exactly on the way point, so a long frame cannot overshoot it and make
    // the figure swing back and forth.
    if (remaining <= step) {
        transform->SetPosition(target);
    } else if (step > 0) {
        // Moves by the fraction step / remaining of the way left: a step of 0.003 with 0.012
        // remaining covers a quarter. Remaining is greater than a positive step here, so the
        // division is never by zero.
        transform->SetPosition(at + (target - at) * (step / remaining));
    }
}

bool PathfindingAgent::WalkPathStateIsComplete(State& state) {
    const PathfindingNode* node = state.Vars.Get<PathfindingNode*>("node");
    if (node == nullptr) return true;  // an empty walk
    // The tolerance absorbs rounding in the positions. It also ends the leg when the figure
    // already stands on the way point.
    return Distance(Position(), node->Position()) < 0.001f;
}

}  // namespace bluegray
