/*
 * Runs a state machine described in JSON. Load checks the description and turns it into states,
 * Enable resets the variables and enters the start state, and Update drives the unfinished actions
 * of the current one. Actions talk back by queueing events, and Drain alone takes those off the
 * queue and follows the transitions. The draining_ flag is set whenever entry or update code of an
 * action is on the stack, so a request made there waits in events_ instead of destroying the
 * action that made it. Action types must be registered before a graph that uses them is loaded.
 */
#include "tutorial/fsm/fsm_graph.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray::fsm {
namespace {

// Counted per Drain call, so a long-lived graph never adds up to it. The 64th transition is still
// taken and the 65th is refused, which ends a cycle of states that finish on entry.
constexpr int kMaxTransitionsPerCall = 64;
// Queued requests that are no events: a move to a named state, and a stop.
constexpr char kGotoMark = '\x01';
// Drain looks only at the first character of a queued string, so an event name must not begin with
// either mark.
constexpr char kStopMark = '\x02';

// Null, arrays and objects become the empty value, which the As... conversions read as false, 0 or
// no text.
Value FromJson(const JsonNode& node) {
    if (node.is_bool()) return node.get_bool();
    if (node.is_int64()) return node.get_int64();
    // The parser yields uint64 only for integers above the int64 range, so the cast wraps them:
    // 18446744073709551615 becomes -1.
    if (node.is_uint64()) return static_cast<std::int64_t>(node.get_uint64());
    if (node.is_double()) return node.get_double();
    if (node.is_string()) return std::string(node.get_string());
    return std::monostate{};
}

// "Call": one of the host's operations, its result kept in "store" when named.
class CallAction final : public Action {
  public:
    // Arguments are resolved on entering, so "$name" passes the value the variable has at that
    // moment. An "args" that is no list counts as no arguments.
    void OnEnter() override {
        std::vector<Value> args;
        if (const JsonNode* list = Params().if_contains("args"); list != nullptr && list->is_array()) {
            for (const JsonNode& arg : list->get_array()) args.push_back(Owner().Resolve(arg));
        }
        const std::string operation = AsText(Param("operation"));
        Value result = Owner().Call(operation, args);
        // The name is taken as written, not through Param, so "$x" here stores into a variable
        // called "$x". An unknown operation gives the empty value, which still overwrites the
        // variable.
        if (const JsonNode* store = Params().if_contains("store"); store != nullptr && store->is_string())
            Owner().SetVariable(std::string(store->get_string()), std::move(result));
        Finish();
    }
};

// "SendEvent": {"event"}.
class SendEventAction final : public Action {
  public:
    void OnEnter() override {
        Finish();
        SendEvent(AsText(Param("event")));
    }
};

// "BoolTest": {"value", "true", "false"}: sends the event of the value's truth (none when absent).
class BoolTestAction final : public Action {
  public:
    // A missing "value" counts as false, and so does a reference to a scene object that is gone.
    void OnEnter() override {
        Finish();
        const std::string event = AsText(Param(AsBool(Param("value")) ? "true" : "false"));
        if (!event.empty()) SendEvent(event);
    }
};

// "Wait": {"seconds", "event"}: finishes (and sends the event when named) after that long in game
// time.
class WaitAction final : public Action {
  public:
    // Entered at time 12.0 with "seconds" 1.5, it finishes in the first update at 13.5 or later.
    // The direct call to OnUpdate lets a wait of 0 seconds end during entry rather than an update
    // later.
    void OnEnter() override {
        Engine* engine = Engine::TryCurrent();
        until_ = (engine ? engine->Time() : 0.0) + AsFloat(Param("seconds"));
        OnUpdate();
    }
    void OnUpdate() override {
        Engine* engine = Engine::TryCurrent();
        if (Finished() || (engine ? engine->Time() : 0.0) < until_) return;
        Finish();
        const std::string event = AsText(Param("event"));
        if (!event.empty()) SendEvent(event);
    }

  private:
    double until_ = 0;
};

}  // namespace

// Text is true unless it is empty or exactly "false", so "0" and "False" are both true. An object
// reference is true only while its object exists.
bool AsBool(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i != 0;
    if (const double* d = std::get_if<double>(&value)) return *d != 0;
    if (const std::string* s = std::get_if<std::string>(&value)) return !s->empty() && *s != "false";
    if (const Weak<SceneObject>* o = std::get_if<Weak<SceneObject>>(&value)) return o->Get() != nullptr;
    return false;
}

// Numbers written as text are not parsed and give 0. Doubles round to the nearest integer with
// halves away from zero, so 2.5 gives 3 and -2.5 gives -3, while infinities and NaN give 0.
std::int64_t AsInt(const Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const double* d = std::get_if<double>(&value)) return std::isfinite(*d) ? std::llround(*d) : 0;
    return 0;
}

double AsFloat(const Value& value) {
    if (const double* d = std::get_if<double>(&value)) return *d;
    return static_cast<double>(AsInt(value));
}

// Doubles print with six decimals, so 1.5 becomes "1.500000". Object references and the empty
// value give empty text, which the actions take as "not given".
std::string AsText(const Value& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) return std::to_string(*d);
    return {};
}

SceneObject* AsObject(const Value& value) {
    if (const Weak<SceneObject>* o = std::get_if<Weak<SceneObject>>(&value)) return o->Get();
    return nullptr;
}

void Action::SendEvent(const std::string& event) {
    if (graph_ != nullptr) graph_->SendEvent(event);
}

// The parameter is resolved anew at each call, so an action that reads "$name" in OnUpdate sees
// changes made to the variable since it was entered.
Value Action::Param(std::string_view key) const {
    const JsonNode* node = params_.if_contains(key);
    return node != nullptr && graph_ != nullptr ? graph_->Resolve(*node) : Value{};
}

Graph::Graph() {
    RegisterAction("Call", [] { return std::make_unique<CallAction>(); });
    RegisterAction("SendEvent", [] { return std::make_unique<SendEventAction>(); });
    RegisterAction("BoolTest", [] { return std::make_unique<BoolTestAction>(); });
    RegisterAction("Wait", [] { return std::make_unique<WaitAction>(); });
}

Graph::~Graph() {
    // Exits still run on teardown, so an action can undo what it set up (a listener, a lift).
    if (enabled_) Leave();
}

// Registering a type again replaces its factory, the built-in ones included. States already loaded
// use the new factory from their next entry on.
void Graph::RegisterAction(std::string type, Factory factory) {
    factories_[std::move(type)] = std::move(factory);
}

void Graph::SetOperations(std::map<std::string, Operation, std::less<>> operations) {
    operations_ = std::move(operations);
}

void Graph::LoadText(std::string_view json) {
    boost::system::error_code error;
    JsonNode node = boost::json::parse(json, error);
    if (error) throw GraphError("the graph is no JSON: " + error.message());
    Load(node);
}

// Everything is parsed into locals first and the members change only after the last check, so a
// GraphError leaves the previous graph in place and running. A "variables" entry that is no object
// is ignored.
void Graph::Load(const JsonNode& graph) {
    if (!graph.is_object()) throw GraphError("the graph is no object");
    const JsonObject& root = graph.get_object();
    const JsonNode* start = root.if_contains("start");
    const JsonNode* states = root.if_contains("states");
    if (start == nullptr || !start->is_string()) throw GraphError("the graph has no \"start\" state name");
    if (states == nullptr || !states->is_array()) throw GraphError("the graph has no \"states\" list");
    std::vector<StateDef> parsed;
    for (const JsonNode& entry : states->get_array()) {
        const JsonNode* name = entry.is_object() ? entry.get_object().if_contains("name") : nullptr;
        if (name == nullptr || !name->is_string() || name->get_string().empty())
            throw GraphError("a state without a name");
        StateDef state{std::string(name->get_string()), {}, {}};
        for (const StateDef& other : parsed) {
            if (other.name == state.name)
                throw GraphError("the state \"" + state.name + "\" is listed twice");
        }
        if (const JsonNode* actions = entry.get_object().if_contains("actions")) {
            if (!actions->is_array()) throw GraphError("the actions of \"" + state.name + "\" are no list");
            for (const JsonNode& action : actions->get_array()) {
                const JsonNode* type =
                    action.is_object() ? action.get_object().if_contains("action") : nullptr;
                if (type == nullptr || !type->is_string())
                    throw GraphError("an action of \"" + state.name + "\" has no \"action\" type");
                const std::string typeName(type->get_string());
                // Enter looks the factory up with at(), which would throw for an unknown type, so
                // the name is checked here.
                if (!factories_.contains(typeName))
                    throw GraphError("the action \"" + typeName + "\" of \"" + state.name + "\" is unknown");
                state.actions.emplace_back(typeName, action.get_object());
            }
        }
        if (const JsonNode* on = entry.get_object().if_contains("on")) {
            if (!on->is_object()) throw GraphError("the transitions of \"" + state.name + "\" are no object");
            for (const auto& [event, target] : on->get_object()) {
                if (!target.is_string())
                    throw GraphError("the event \"" + std::string(event) + "\" of \"" + state.name +
                                     "\" names no state");
                state.transitions.emplace(std::string(event), std::string(target.get_string()));
            }
        }
        parsed.push_back(std::move(state));
    }
    const auto known = [&parsed](std::string_view name) {
        for (const StateDef& state : parsed)
            if (state.name == name) return true;
        return false;
    };
    if (!known(start->get_string()))
        throw GraphError("the start state \"" + std::string(start->get_string()) + "\" is not listed");
    // Targets are checked only once all states are parsed, because a transition may lead to a
    // state listed further down.
    for (const StateDef& state : parsed) {
        for (const auto& [event, target] : state.transitions) {
            if (!known(target))
                throw GraphError("the event \"" + event + "\" of \"" + state.name +
                                 "\" leads to the unknown \"" + target + "\"");
        }
    }
    std::map<std::string, Value, std::less<>> variables;
    if (const JsonNode* vars = root.if_contains("variables"); vars != nullptr && vars->is_object()) {
        for (const auto& [name, value] : vars->get_object()) variables[std::string(name)] = FromJson(value);
    }
    if (enabled_) Disable();
    states_ = std::move(parsed);
    start_ = std::string(start->get_string());
    // The initial values are kept apart from the live ones, so that each Enable can start from
    // them again.
    initialVariables_ = variables;
    variables_ = std::move(variables);
}

// On a running graph this is a restart: the current state is left, queued events are dropped and
// values stored by the earlier run are replaced by the initial ones.
void Graph::Enable() {
    if (states_.empty()) {
        log::Error("[tutorial] a graph without states cannot run");
        return;
    }
    if (enabled_) Leave();
    enabled_ = true;
    variables_ = initialVariables_;
    events_.clear();
    SetState(start_);
}

// The variables keep their last values and can still be read until the next Enable or Load. When
// the request is only queued, the graph still counts as enabled after this returns.
void Graph::Disable() {
    if (!enabled_) return;
    if (draining_) {
        // Asked by one of the current state's actions: the state is left once that action is done.
        events_.emplace_back(1, kStopMark);
        return;
    }
    Leave();
    enabled_ = false;
    events_.clear();
}

// An unknown name is logged and the current state stays. On a disabled graph this also switches it
// on, but unlike Enable it keeps the variables as they are.
void Graph::SetState(std::string_view name) {
    const StateDef* state = Find(name);
    if (state == nullptr) {
        log::Error("[tutorial] the graph has no state \"{}\"", name);
        return;
    }
    if (!enabled_) enabled_ = true;
    if (draining_) {
        events_.push_back(kGotoMark + std::string(name));
        return;
    }
    Leave();
    Enter(*state);
    Drain();
}

// Called from outside, it has taken the resulting transitions by the time it returns. Called while
// an action is being entered or updated, it only queues. A disabled graph drops the event.
void Graph::SendEvent(std::string_view event) {
    if (!enabled_) return;
    events_.emplace_back(event);
    Drain();
}

void Graph::Update() {
    if (!enabled_ || draining_) return;
    draining_ = true;
    // The first queued request ends the round, so actions later in the list are not updated in a
    // state that may be about to be left. If no transition follows, they get their turn at the
    // next Update.
    for (std::size_t i = 0; i < running_.size() && events_.empty(); ++i) {
        if (!running_[i]->Finished()) running_[i]->OnUpdate();
    }
    // This also notices actions finished from elsewhere since the last update, such as the march
    // follower, whose routine calls Finish on its own.
    CheckAllFinished();
    draining_ = false;
    Drain();
}

bool Graph::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

bool Graph::HasOperation(std::string_view operation) const {
    return operations_.contains(operation);
}

Value Graph::Call(std::string_view operation, const std::vector<Value>& args) {
    const auto found = operations_.find(operation);
    if (found == operations_.end()) {
        log::Error("[tutorial] the graph calls the unknown operation \"{}\"", operation);
        return {};
    }
    return found->second(args);
}

Value Graph::Variable(std::string_view name) const {
    const auto found = variables_.find(name);
    return found != variables_.end() ? found->second : Value{};
}

// Only a whole string that starts with "$" is a reference: "$item" reads the variable item, while
// "the $item" stays plain text. The value found is not resolved a second time, and an unknown
// variable gives the empty value.
Value Graph::Resolve(const JsonNode& node) const {
    if (node.is_string() && node.get_string().starts_with("$")) {
        const std::string_view text = node.get_string();
        return Variable(text.substr(1));
    }
    return FromJson(node);
}

// Drain calls this with draining_ already set, SetState without. Only the call that set the flag
// clears it, since clearing it under Drain would let an action's event start a second, nested
// drain.
void Graph::Enter(const StateDef& state) {
    const bool outer = !draining_;
    draining_ = true;
    current_ = state.name;
    finishedSent_ = false;
    running_.clear();
    for (const auto& [type, params] : state.actions) {
        // Actions are built afresh at each entry, so a state entered twice does not see the
        // finished flag or timers of its first visit. The graph and parameters are set after
        // construction, so a constructor cannot use Param or Owner.
        std::unique_ptr<Action> action = factories_.at(type)();
        action->graph_ = this;
        action->params_ = params;
        running_.push_back(std::move(action));
    }
    // An event one of the actions sends ends the entry: the state is left before its next action.
    const std::size_t queued = events_.size();
    // The size is compared with its value at entry, not with zero, because a move by name or a
    // stop may already be waiting behind this transition. With one stop queued, the loop runs
    // until the size reaches 2.
    for (std::size_t i = 0; i < running_.size() && events_.size() == queued; ++i) running_[i]->OnEnter();
    CheckAllFinished();
    if (outer) draining_ = false;
}

// OnExit runs for each action of the state, including finished ones and those whose OnEnter was
// not reached because an earlier action sent an event, so it must cope with an action that never
// started. The actions are destroyed after the last exit has run.
void Graph::Leave() {
    std::vector<std::unique_ptr<Action>> leaving = std::move(running_);
    running_.clear();
    for (const std::unique_ptr<Action>& action : leaving) action->OnExit();
    current_.clear();
}

// A state without actions counts as finished at once. The event is sent at most once per entry and
// queued behind an event an action has just sent, so that one is tried first; if it takes a
// transition, this one is discarded with the state.
void Graph::CheckAllFinished() {
    if (finishedSent_ || current_.empty()) return;
    for (const std::unique_ptr<Action>& action : running_) {
        if (!action->Finished()) return;
    }
    finishedSent_ = true;
    events_.emplace_back(FinishedEvent);
}

void Graph::Drain() {
    if (draining_) return;
    draining_ = true;
    int transitions = 0;
    while (!events_.empty() && enabled_) {
        const std::string event = std::move(events_.front());
        events_.pop_front();
        if (!event.empty() && event.front() == kStopMark) {
            Leave();
            enabled_ = false;
            events_.clear();
            break;
        }
        const StateDef* target = nullptr;
        if (!event.empty() && event.front() == kGotoMark) {
            target = Find(std::string_view(event).substr(1));
        } else if (const StateDef* state = Find(current_)) {
            const auto to = state->transitions.find(event);
            if (to != state->transitions.end()) target = Find(to->second);
        }
        // An event without a transition in the current state is dropped here, not kept for a later
        // state.
        if (target == nullptr) continue;
        // The events still queued were sent to the state being left: they end with it (a move
        // asked by name or a stop still holds).
        std::erase_if(events_, [](const std::string& queued) {
            return queued.empty() || (queued.front() != kGotoMark && queued.front() != kStopMark);
        });
        // At the limit the graph stays enabled in the state it had reached, with an empty queue,
        // and can still react to later events.
        if (++transitions > kMaxTransitionsPerCall) {
            log::Error("[tutorial] the graph loops without waiting (state \"{}\", event \"{}\"); stopped",
                       current_, event);
            events_.clear();
            break;
        }
        Leave();
        Enter(*target);
    }
    draining_ = false;
}

// The pointer leads into states_ and is valid only until Load replaces that list.
const Graph::StateDef* Graph::Find(std::string_view name) const {
    for (const StateDef& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

}  // namespace bluegray::fsm
