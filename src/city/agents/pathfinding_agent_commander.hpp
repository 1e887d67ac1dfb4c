// A commander figure of the city: wanders the path graph and now and then shows a chat marker; a tap
// while the marker is shown stops it, turns it to the viewer and shows a random line in the city's
// speech bubble for five seconds of real time, after which it walks on to the way point it was
// heading for. Main thread only.
//
// Points of attention:
// - Marker timers run on the game manager, so they go on while the figure's object is inactive; a
//   commander keeps one timer at a time (enabling it and starting it never start a second).
// - At most three markers show at once: a fourth timer that would show one starts over instead.
// - A tap while no marker is shown is remembered: the next marker then makes the figure talk at once.
#pragma once

#include <string>

#include "city/agents/pathfinding_agent.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray {

class OverrideButton;

class PathfindingAgentCommander : public PathfindingAgent {
  public:
    static constexpr int QuoteCount = 45;
    static constexpr int MaxMarkers = 3;

    Weak<SceneObject> _chatNotification;
    Weak<OverrideButton> _overrideButton;
    bool CanPress = true;
    bool IsPressed = false;
    std::string CommanderAgentType;
    RoutineHandle _chatNotificationTimerCoroutine;
    bool IsChatNotificationShown = false;

    PathfindingAgentCommander() = default;
    // A copy (a figure cloned from its template) keeps the settings, never the running timer.
    PathfindingAgentCommander(const PathfindingAgentCommander& other)
        : PathfindingAgent(other),
          _chatNotification(other._chatNotification),
          _overrideButton(other._overrideButton),
          CommanderAgentType(other.CommanderAgentType) {}

    void Set(const std::string& commanderAgentType) { CommanderAgentType = commanderAgentType; }
    void StartChatNotificationTimer();
    void SetChatNotification(bool state);

    void CommanderWalkPathStateInit(AgentStates::State& state);
    bool CommanderWalkPathStateIsComplete(AgentStates::State& state);
    void TalkStateInit(AgentStates::State& state);
    void TalkStateStart(AgentStates::State& state, AgentStates::State* previous);
    bool TalkCanEnter(AgentStates::State& state, AgentStates::State* previous);
    bool TalkStateIsComplete(AgentStates::State& state);

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void SetStates();

    bool markerTimerKept_ = false;
    Subscription talkCompleted_;
};

}  // namespace bluegray
