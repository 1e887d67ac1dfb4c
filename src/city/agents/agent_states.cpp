// The agents' state machine: states, their transitions and the controller's frame loop.
#include "city/agents/agent_states.hpp"

#include <algorithm>

namespace bluegray::AgentStates {

State::State(std::string name) : State(std::move(name), 0, nullptr, nullptr, nullptr, nullptr, nullptr) {}

State::State(std::string name, int priority)
    : State(std::move(name), priority, nullptr, nullptr, nullptr, nullptr, nullptr) {}

State::State(std::string name, InitCallback init, StartCallback start)
    : State(std::move(name), 0, std::move(init), std::move(start), nullptr, nullptr, nullptr) {}

State::State(std::string name, int priority, InitCallback init, StartCallback start)
    : State(std::move(name), priority, std::move(init), std::move(start), nullptr, nullptr, nullptr) {}

State::State(std::string name, InitCallback init, StartCallback start, IterateCallback iterate,
             IsCompleteCallback isComplete)
    : State(std::move(name), 0, std::move(init), std::move(start), std::move(iterate), nullptr,
            std::move(isComplete)) {}

State::State(std::string name, InitCallback init, StartCallback start, IterateCallback iterate,
             CanEnterCallback canEnter, IsCompleteCallback isComplete)
    : State(std::move(name), 0, std::move(init), std::move(start), std::move(iterate), std::move(canEnter),
            std::move(isComplete)) {}

// The other constructors all end up here. A callback left null has a fixed meaning: no work for
// init, start and iterate, entry always allowed, and never complete.
State::State(std::string name, int priority, InitCallback init, StartCallback start, IterateCallback iterate,
             CanEnterCallback canEnter, IsCompleteCallback isComplete)
    : Name(std::move(name)),
      Priority(priority),
      _init(std::move(init)),
      _start(std::move(start)),
      _iterate(std::move(iterate)),
      _canEnter(std::move(canEnter)),
      _isComplete(std::move(isComplete)) {}

void State::AddTransitions(const std::vector<State*>& states) {
    Transitions.insert(Transitions.end(), states.begin(), states.end());
    SortTransitionsByPriority();
}

// Without sorting the state stays at the end of the list, whatever its priority, until the next
// sort.
void State::AddTransition(State* state, bool sort) {
    Transitions.push_back(state);
    if (sort) SortTransitionsByPriority();
}

void State::SortTransitionsByPriority() {
    // A null entry sorts as priority 0 and is passed over in End. Priorities 1, 5, 1 become 5, 1,
    // 1, with the two ones in their old order.
    std::stable_sort(Transitions.begin(), Transitions.end(), [](const State* a, const State* b) {
        return (a != nullptr ? a->Priority : 0) > (b != nullptr ? b->Priority : 0);
    });
}

void State::Init() {
    if (_init) _init(*this);
}

// The callback runs before Started, and Started is what makes the controller take this state as
// active. During a transition the callback therefore still sees the previous state as the active
// one.
void State::Start(State* previous) {
    if (_start) _start(*this, previous);
    Started.Invoke(*this);
}

// The test comes after the step, so a state does at least one step before it can end. The state
// that follows gets its first step in the next frame.
void State::Iterate() {
    if (_iterate) _iterate(*this);
    if (IsComplete()) End();
}

void State::End() {
    // Raised before the transitions are copied, so those a handler adds here are tried in this
    // same pass.
    Completed.Invoke(*this);
    // A copy: a Completed handler may add transitions while they are tried.
    const std::vector<State*> transitions = Transitions;
    // Goes by falling priority, and the first state that accepts is started; the rest are not
    // asked.
    for (State* next : transitions) {
        if (next != nullptr && next->CanEnter(this)) {
            next->Start(this);
            return;
        }
    }
}

bool State::CanEnter(State* previous) {
    return _canEnter ? _canEnter(*this, previous) : true;
}

bool State::IsComplete() {
    return _isComplete ? _isComplete(*this) : false;
}

// ---- StateController ----

void StateController::SetStates(std::vector<StatePtr> states) {
    // Dropped before the old states are replaced, so none of them can change the active state any
    // more. The start state is chosen separately, by SelectStartState, and has to come from the
    // new list before StartLoop.
    subscriptions_.clear();
    _states = std::move(states);
    for (const StatePtr& state : _states) {
        if (!state) continue;
        state->Init();
        subscriptions_.push_back(
            state->Started.Subscribe([this](State& started) { _activeState = &started; }));
    }
}

void StateController::StartLoop() {
    if (_startSate == nullptr || _isRunning) return;
    // Set before the state starts, so that GetVar already reads the start state's variables during
    // its start callback.
    _activeState = _startSate;
    // Has to come before LaunchLoop, as the loop runs only while this flag is set.
    _isRunning = true;
    _startSate->Start(nullptr);
    LaunchLoop();
}

void StateController::StopLoop() {
    _isRunning = false;
    loop_.Stop();
}

void StateController::ResetStates() {
    // Stopped first, so that no step runs on variables that have been cleared. Init then fills
    // them again; StartLoop must be called to go on.
    StopLoop();
    _activeState = nullptr;
    for (const StatePtr& state : _states) {
        if (!state) continue;
        state->ClearVars();
        state->Init();
    }
}

void StateController::OnEnable() {
    // Enabled again while still marked running: the same active state goes on, not entered anew.
    if (_isRunning && !loop_.IsRunning()) LaunchLoop();
}

// Stops only the routine and leaves _isRunning set, which is how OnEnable knows that it has to
// resume.
void StateController::OnDisable() {
    loop_.Stop();
}

void StateController::LaunchLoop() {
    // An inactive controller is not launched here; OnEnable does it later. The second test keeps
    // two loops from stepping the same state.
    if (!IsActiveAndEnabled() || loop_.IsRunning()) return;
    loop_ = StartRoutine(Loop());
}

Routine StateController::Loop() {
    while (_isRunning) {
        // Waits before the first step, so the start state is stepped at the end of a frame and not
        // within StartLoop. DeltaTime is shared by all controllers and so is written right before
        // each step: 5 steps a second give 0.2.
        co_await EndOfFrame{};
        // Each step publishes its length before the active state takes it.
        if (timesPerSecond > 0) DeltaTime = 1.0f / timesPerSecond;
        if (_activeState != nullptr) _activeState->Iterate();
    }
}

}  // namespace bluegray::AgentStates
