// The commander figures: wandering, chat markers and talking.
#include "city/agents/pathfinding_agent_commander.hpp"

#include <algorithm>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/agent_city_view.hpp"
#include "city/agents/agent_random.hpp"
#include "city/agents/override_button.hpp"
#include "core/game/game_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

using AgentStates::State;
using Action = PathfindingAgentAnimation::AgentState;

namespace {

constexpr float WalkSpeed = 0.03f;
constexpr float TalkTime = 5;

// The routine gets a weak handle because it may run on another object and so outlast the
// commander. The handle is read again after the wait, as a pointer taken before it could be stale
// by then.
Routine MarkerTimer(Weak<PathfindingAgentCommander> commander) {
    if (PathfindingAgentCommander* own = commander.Get(); own == nullptr || own->IsChatNotificationShown)
        co_return;
    // A wait of five to ten minutes, drawn afresh at every run, which spreads out the markers of
    // commanders that were enabled together.
    co_await WaitRealtime{AgentRandom::Range(300.0f, 600.0f)};
    PathfindingAgentCommander* own = commander.Get();
    if (own == nullptr) co_return;
    // Counted after the wait, from the flags and not from the marker objects, so the number fits
    // the moment the marker would appear. Without a current city it stays 0 and the marker is
    // shown.
    int shown = 0;
    if (AgentCityView* city = AgentCityView::Current()) {
        for (const PathfindingAgentCommander* other : city->GetCommanderAgents()) {
            if (other != nullptr && other->IsChatNotificationShown) ++shown;
        }
    }
    if (shown >= PathfindingAgentCommander::MaxMarkers) {
        // This call stops the handle the present routine runs under and stores a new one, so
        // nothing but the return may follow it.
        own->StartChatNotificationTimer();
        co_return;
    }
    // The flag is what the walk and talk states test, while the scene object just displays it; the
    // two have to change together.
    own->IsChatNotificationShown = true;
    own->SetChatNotification(true);
}

}  // namespace

void PathfindingAgentCommander::OnEnable() {
    // The member stays true once a timer has been started, so switching the figure off and on
    // again does not restart a wait that is already under way.
    if (!markerTimerKept_) StartChatNotificationTimer();
}

void PathfindingAgentCommander::Start() {
    // When this fails, nothing below happens: the figure gets no states and its button no
    // handlers.
    if (!StartAgent(AgentType::Commander, CommanderAgentType)) return;
    // Fills the controller and selects the start state, so it has to come before StartState.
    SetStates();
    StartState();
    const Weak<PathfindingAgentCommander> self(this);
    if (OverrideButton* button = _overrideButton.Get()) {
        // A tap is just recorded here; the walk notices it at its next completion check. During a
        // talk CanPress is false and the tap is dropped.
        button->SetPress([self] {
            PathfindingAgentCommander* commander = self.Get();
            if (commander != nullptr && commander->CanPress) commander->IsPressed = true;
        });
        // The button is an object of its own, so its update handler copies the figure's position
        // to keep it under the finger as the figure walks.
        button->SetUpdate([self](RectTransform& rect) {
            if (PathfindingAgentCommander* commander = self.Get()) rect.SetPosition(commander->Position());
        });
    }
    SetChatNotification(false);
    // Enabling came first and already keeps a timer; a second one would show markers twice as often.
    if (!_chatNotificationTimerCoroutine.IsRunning() && !IsChatNotificationShown)
        StartChatNotificationTimer();
}

void PathfindingAgentCommander::SetStates() {
    AgentStates::StateController* controller = StateController();
    if (controller == nullptr) return;
    auto findRandom = MakeFindRandomPathState();
    // Start and iterate are the shared walk; init and the completion test are the commander's own.
    // A tap therefore acts by ending the walk early.
    auto walkRandom = std::make_shared<State>(
        "Walk Random Path", 0, [this](State& s) { CommanderWalkPathStateInit(s); },
        [this](State& s, State* p) { WalkPathStateStart(s, p); },
        [this](State& s) { WalkPathStateIterate(s); }, nullptr,
        [this](State& s) { return CommanderWalkPathStateIsComplete(s); });
    auto idle = MakeIdleState();
    auto talk = std::make_shared<State>(
        "Talk", 1, [this](State& s) { TalkStateInit(s); },
        [this](State& s, State* p) { TalkStateStart(s, p); }, nullptr,
        [this](State& s, State* p) { return TalkCanEnter(s, p); },
        [this](State& s) { return TalkStateIsComplete(s); });

    findRandom->AddTransitions({idle.get(), walkRandom.get()});
    // A walk that ends at its goal without an accepted tap fails TalkCanEnter, which leaves the
    // search for a new path.
    walkRandom->AddTransitions({talk.get(), findRandom.get()});
    idle->AddTransitions({findRandom.get()});
    talk->AddTransitions({walkRandom.get()});

    controller->SetStates({findRandom, walkRandom, idle, talk});
    controller->SelectStartState(findRandom.get());
}

void PathfindingAgentCommander::StartChatNotificationTimer() {
    Component* host = GameManager::Instance();
    if (host == nullptr || !host->IsActiveAndEnabled()) host = this;
    // With neither host active no timer starts, and an earlier one is left alone because this
    // return comes before the Stop.
    if (!host->IsActiveAndEnabled()) return;
    // Must come before the handle is overwritten, or the earlier routine would run on with nothing
    // left to stop it.
    _chatNotificationTimerCoroutine.Stop();
    _chatNotificationTimerCoroutine = host->StartRoutine(MarkerTimer(Weak<PathfindingAgentCommander>(this)));
    markerTimerKept_ = true;
}

void PathfindingAgentCommander::SetChatNotification(bool state) {
    if (SceneObject* marker = _chatNotification.Get()) marker->SetActive(state);
}

// ---- "Walk Random Path" ----

void PathfindingAgentCommander::CommanderWalkPathStateInit(State& state) {
    state.Vars.Set<RectTransform*>("transform", _objectToMove.Get());
    state.Vars.Set<float>("moveSpeed", WalkSpeed);
    state.Vars.Set<PathfindingAgentAnimation::AgentDirections>("previousDirection",
                                                               PathfindingAgentAnimation::AgentDirections::N);
    state.Vars.Set<PathfindingAgentCommander*>("commander", this);
    SetStateAgent(state);
}

bool PathfindingAgentCommander::CommanderWalkPathStateIsComplete(State& state) {
    // Besides answering, the test refreshes the figure's layer from its current node at each
    // check, before a tap can end the walk.
    const PathfindingNode* node = state.Vars.Get<PathfindingNode*>("node");
    SetStateLayer(node);
    // The same condition as in TalkCanEnter, so a walk ended by this line finds the talk state
    // open.
    if (IsChatNotificationShown && IsPressed) return true;
    return WalkPathStateIsComplete(state);
}

// ---- "Talk" ----

void PathfindingAgentCommander::TalkStateInit(State& state) {
    state.Vars.Set<PathfindingAgentCommander*>("commander", this);
    state.Vars.Set<RectTransform*>("rectTransform", _objectToMoveRect.Get());
}

bool PathfindingAgentCommander::TalkCanEnter(State& /*state*/, State* /*previous*/) {
    return IsChatNotificationShown && IsPressed;
}

void PathfindingAgentCommander::TalkStateStart(State& state, State* previous) {
    if (previous != nullptr) {
        // The way point is copied into the talk state's own variables, where the state that
        // follows can find it under the same name.
        if (PathfindingNode* node = previous->Vars.Get<PathfindingNode*>("node"))
            state.Vars.Set<PathfindingNode*>("node", node);
    }
    state.Vars.Set<double>("startTime", RealTime());
    state.Vars.Set<float>("talkTime", TalkTime);
    // Taps are shut out for the length of the talk, the tap that led here is used up, and clearing
    // the shown flag frees one of the marker places for other commanders' timers.
    CanPress = false;
    IsPressed = false;
    IsChatNotificationShown = false;
    SetChatNotification(false);
    const int quote = AgentRandom::Range(1, QuoteCount + 1);
    if (AgentChatBubble* bubble = _agentChatBubble.Get()) {
        bubble->OpenChatBubble(texts::Term("RandomTalkQuote" + std::to_string(quote)),
                               state.Vars.Get<RectTransform*>("rectTransform"));
    }
    Play(Action::Idle, PathfindingAgentAnimation::AgentDirections::S);
    const Weak<PathfindingAgentCommander> self(this);
    // When the talk ends, taps count again and a new wait begins; the shown flag was cleared
    // above, so the new timer passes its first check. Dispose comes last because it releases the
    // subscription this very handler belongs to.
    talkCompleted_ = state.Completed.Subscribe([self](State&) {
        PathfindingAgentCommander* commander = self.Get();
        if (commander == nullptr) return;
        commander->CanPress = true;
        commander->StartChatNotificationTimer();
        commander->talkCompleted_.Dispose();
    });
}

bool PathfindingAgentCommander::TalkStateIsComplete(State& state) {
    // Strictly greater: a talk begun at 100.0 still goes on at 105.0 and ends at the first check
    // after that.
    return RealTime() - state.Vars.Get<double>("startTime") > state.Vars.Get<float>("talkTime");
}

}  // namespace bluegray
