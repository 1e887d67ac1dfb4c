// The tutorial's state-machine runtime: a graph of named states, each with an ordered list of
// actions, left by named events (the state's transitions). The graph is our JSON:
//
//     {"start": "Disabled",
//      "variables": {"firstMessage": "", "stepDone": false},
//      "states": [
//        {"name": "NewGameTutorial",
//         "actions": [{"action": "Call", "operation": "WaitForGameLoaded"}],
//         "on": {"GameLoadedEvent": "AdvisorFirstMessage"}}, ...]}
//
// Actions are made by type name from the factories registered with the graph (`RegisterAction`);
// "Call" is built in: it calls one of the host's operations by name (`SetOperations`) with its
// "args" (a text "$name" reads the variable of that name) and keeps the result in the variable
// "store". When every action of a state has finished, the graph sends itself "FINISHED".
//
// Points of attention:
// - Events sent while a state is entered or updated are queued and handled once the current
//   action is done, in the order sent; an event the current state has no transition for is
//   dropped. At most 64 transitions follow one call: a graph that loops without waiting stops
//   there with an error in the log.
// - `SetState` leaves the current state at once (its actions' exits run) even when it is the same
//   state, and `Enable` restarts the graph from its start state.
// - A graph that does not parse throws GraphError naming the fault; an action type no factory
//   makes fails the parse too, so a graph is checked before it runs.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::fsm {

class Graph;

// A variable's or an operation's value: none, a flag, a whole number, a number, a text or a scene
// object.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Weak<SceneObject>>;

bool AsBool(const Value& value);
std::int64_t AsInt(const Value& value);
double AsFloat(const Value& value);
std::string AsText(const Value& value);
SceneObject* AsObject(const Value& value);

class GraphError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Action {
  public:
    virtual ~Action() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    bool Finished() const { return finished_; }

  protected:
    void Finish() { finished_ = true; }
    void SendEvent(const std::string& event);
    Graph& Owner() const { return *graph_; }
    // The action's parameter, a variable when the JSON names one with "$name".
    Value Param(std::string_view key) const;
    const JsonObject& Params() const { return params_; }

  private:
    friend class Graph;
    Graph* graph_ = nullptr;
    JsonObject params_;
    bool finished_ = false;
};

class Graph {
  public:
    using Factory = std::function<std::unique_ptr<Action>()>;
    using Operation = std::function<Value(const std::vector<Value>& args)>;
    static constexpr const char* FinishedEvent = "FINISHED";

    Graph();
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    void RegisterAction(std::string type, Factory factory);
    void SetOperations(std::map<std::string, Operation, std::less<>> operations);
    // Reads the graph; GraphError on a fault (the graph then stays as it was).
    void Load(const JsonNode& graph);
    void LoadText(std::string_view json);

    bool Enabled() const { return enabled_; }
    // Starts again from the start state.
    void Enable();
    // Leaves the current state and stops.
    void Disable();
    void SetState(std::string_view name);
    void SendEvent(std::string_view event);
    // One frame: the unfinished actions of the current state update.
    void Update();

    const std::string& CurrentState() const { return current_; }
    bool HasState(std::string_view name) const;
    // Whether a graph has been read.
    bool HasStates() const { return !states_.empty(); }
    // The operations the graph may call, by name; the value of an unknown one is none (logged).
    Value Call(std::string_view operation, const std::vector<Value>& args);
    bool HasOperation(std::string_view operation) const;

    void SetVariable(const std::string& name, Value value) { variables_[name] = std::move(value); }
    Value Variable(std::string_view name) const;
    // A JSON value of an action: a text "$name" reads that variable, others are taken as they are.
    Value Resolve(const JsonNode& node) const;
    // Expires with the graph: what outlives an action (a press reported a frame later) checks it.
    std::weak_ptr<const int> Alive() const { return alive_; }
    // The event data's flag slot: the value an action sent with its event (a toggle's new state).
    void SetEventFlag(bool value) { eventFlag_ = value; }
    bool EventFlag() const { return eventFlag_; }

  private:
    struct StateDef {
        std::string name;
        std::vector<std::pair<std::string, JsonObject>> actions;  // type, parameters
        std::map<std::string, std::string, std::less<>> transitions;
    };

    void Enter(const StateDef& state);
    void Leave();
    void Drain();
    void CheckAllFinished();
    const StateDef* Find(std::string_view name) const;

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Operation, std::less<>> operations_;
    std::vector<StateDef> states_;
    std::string start_;
    std::map<std::string, Value, std::less<>> initialVariables_;
    std::map<std::string, Value, std::less<>> variables_;
    std::string current_;
    std::vector<std::unique_ptr<Action>> running_;
    std::deque<std::string> events_;
    bool enabled_ = false;
    bool draining_ = false;
    bool finishedSent_ = false;
    bool eventFlag_ = false;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A component that runs a graph: an action of another graph that names the component's object as
// its event target sends its events there.
class GraphHost {
  public:
    virtual ~GraphHost() = default;
    virtual Graph& HostedGraph() = 0;
};

}  // namespace bluegray::fsm
