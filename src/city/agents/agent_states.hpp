// The small priority state machine that drives the city's walking agents (AgentStates): a State
// bundles its callbacks, priority, transitions and named variables; a StateController, a component
// on the agent, steps the active state once per frame at the end of the frame and follows the
// transitions when it is done. Main thread only.
//
// Points of attention:
// - A state without an is-done test never ends; a done state whose transitions all refuse stays
//   active, and its step, its test and Completed run again every frame until one accepts.
// - Transitions are sorted by falling priority with a stable sort, so equal priorities keep the order
//   in which they were added.
// - Transitions point at states the controller owns (shared through SetStates); a state never owns
//   the states it leads to, so the graph may have cycles.
// - StateVars::Get of a name stored with another type throws std::bad_any_cast: values are never
//   converted between types. An absent name reads as the type's default.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"

namespace bluegray::AgentStates {

class StateVars {
  public:
    template <typename T>
    void Set(const std::string& name, T value) {
        vars_[name] = std::any(std::move(value));
    }
    template <typename T>
    T Get(const std::string& name) const {
        auto it = vars_.find(name);
        if (it == vars_.end()) return T{};
        return std::any_cast<T>(it->second);
    }
    template <typename T>
    bool TryGet(const std::string& name, T& value) const {
        auto it = vars_.find(name);
        if (it == vars_.end()) {
            value = T{};
            return false;
        }
        value = std::any_cast<T>(it->second);
        return true;
    }
    bool Has(const std::string& name) const { return vars_.count(name) != 0; }
    void Clear() { vars_.clear(); }
    std::size_t Count() const { return vars_.size(); }

  private:
    std::map<std::string, std::any, std::less<>> vars_;
};

class State {
  public:
    using InitCallback = std::function<void(State&)>;
    using StartCallback = std::function<void(State&, State* previous)>;
    using IterateCallback = std::function<void(State&)>;
    using CanEnterCallback = std::function<bool(State&, State* previous)>;
    using IsCompleteCallback = std::function<bool(State&)>;

    explicit State(std::string name);
    State(std::string name, int priority);
    State(std::string name, InitCallback init, StartCallback start);
    State(std::string name, int priority, InitCallback init, StartCallback start);
    State(std::string name, InitCallback init, StartCallback start, IterateCallback iterate,
          IsCompleteCallback isComplete);
    State(std::string name, InitCallback init, StartCallback start, IterateCallback iterate,
          CanEnterCallback canEnter, IsCompleteCallback isComplete);
    State(std::string name, int priority, InitCallback init, StartCallback start, IterateCallback iterate,
          CanEnterCallback canEnter, IsCompleteCallback isComplete);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::string Name;
    int Priority = 0;
    std::vector<State*> Transitions;
    StateVars Vars;
    Event<State&> Started;
    Event<State&> Completed;

    void AddTransitions(const std::vector<State*>& states);
    void AddTransition(State* state, bool sort);
    void SortTransitionsByPriority();

    void Init();
    void Start(State* previous);
    void Iterate();
    void End();
    bool CanEnter(State* previous);
    bool IsComplete();
    void ClearVars() { Vars.Clear(); }

  private:
    InitCallback _init;
    StartCallback _start;
    IterateCallback _iterate;
    CanEnterCallback _canEnter;
    IsCompleteCallback _isComplete;
};

using StatePtr = std::shared_ptr<State>;

class StateController : public Component {
  public:
    StateController() = default;
    // A copy (an agent cloned from its template) starts without states: agents build them when they
    // start.
    StateController(const StateController& other) : Component(other) {}

    void SetStates(std::vector<StatePtr> states);
    void SelectStartState(State* state) { _startSate = state; }
    void StartLoop();
    void StopLoop();
    void ResetStates();

    template <typename T>
    T GetVar(const std::string& name) const {
        return _activeState != nullptr ? _activeState->Vars.Get<T>(name) : T{};
    }

    // The steps a second the agents' states are meant for; each step publishes its length.
    float timesPerSecond = 5;
    // The length of a step: 1/60 until a loop steps, then 1 / timesPerSecond.
    static inline float DeltaTime = 1.0f / 60.0f;

    State* ActiveState() const { return _activeState; }
    State* StartState() const { return _startSate; }
    bool IsRunning() const { return _isRunning; }
    const std::vector<StatePtr>& States() const { return _states; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Loop();
    void LaunchLoop();

    std::vector<StatePtr> _states;
    std::vector<Subscription> subscriptions_;
    State* _startSate = nullptr;
    State* _activeState = nullptr;
    bool _isRunning = false;
    RoutineHandle loop_;
};

}  // namespace bluegray::AgentStates
