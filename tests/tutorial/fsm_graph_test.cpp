// The tutorial's state-machine runtime: states entered in order by events and by "FINISHED", the
// host's operations called with variables, waits on the game clock, a move asked from inside a
// state, graphs that do not parse, and a graph that loops without waiting.
#include "tutorial/fsm/fsm_graph.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

using fsm::Graph;
using fsm::GraphError;
using fsm::Value;

// Greets with a call, waits for "next", waits a second, then calls again and finishes on its own.
constexpr const char* kFixture = R"({
  "start": "Idle",
  "variables": {"who": "player", "count": 0},
  "states": [
    {"name": "Idle", "on": {"begin": "Greet"}},
    {"name": "Greet",
     "actions": [{"action": "Call", "operation": "say", "args": ["hello", "$who"], "store": "said"},
                 {"action": "Call", "operation": "wait"}],
     "on": {"next": "Pause", "back": "Idle"}},
    {"name": "Pause", "actions": [{"action": "Wait", "seconds": 1}], "on": {"FINISHED": "Check"}},
    {"name": "Check",
     "actions": [{"action": "Call", "operation": "done", "store": "isDone"},
                 {"action": "BoolTest", "value": "$isDone", "true": "yes", "false": "no"}],
     "on": {"yes": "End", "no": "Greet"}},
    {"name": "End"}
  ]
})";

// Gives a graph a small host of four operations whose effects the tests can read: calls logs what
// ran and in which order, and finished decides what "done" answers. The lambdas hold this, so
// graph and fixture have to live and end together, which they do as members of one object.
class FsmGraphTest : public ::testing::Test {
  protected:
    FsmGraphTest() {
        graph.SetOperations({
            {"say",
             [this](const std::vector<Value>& args) {
                 // The arguments arrive resolved, so "$who" is already "player" here. at() throws
                 // if a graph passes fewer than two.
                 calls.push_back("say " + fsm::AsText(args.at(0)) + " " + fsm::AsText(args.at(1)));
                 return Value{std::string("said")};
             }},
            {"wait", [](const std::vector<Value>&) { return Value{}; }},
            {"done", [this](const std::vector<Value>&) { return Value{finished}; }},
            {"jump",
             [this](const std::vector<Value>&) {
                 // Asks for the move while the calling action is still running; the line logged
                 // after it proves that the operation runs to its end first.
                 graph.SetState("End");
                 calls.push_back("after jump");
                 return Value{};
             }},
        });
    }
    void Step(double seconds) { engine.Step(seconds); }

    Engine engine;
    Graph graph;
    std::vector<std::string> calls;
    // Read at each call of "done", so a test can change the answer between two passes through
    // Check.
    bool finished = false;
};

TEST_F(FsmGraphTest, EventsAndFinishedStatesLeadThroughTheGraph) {
    graph.LoadText(kFixture);
    graph.Enable();
    struct Row {
        const char* event;  // none: a frame of `seconds`
        double seconds;
        const char* state;
    };
    // The half second spent in Greet must not count towards the wait in Pause: if it did, 0.5 +
    // 0.6 = 1.1 s would end the wait one row too early. Counted from the entry into Pause, 0.6 s
    // is too short and 0.6 + 0.5 = 1.1 s is enough.
    const Row rows[] = {
        {"next", 0, "Idle"},      // not an event of Idle: dropped
        {"begin", 0, "Greet"},    // the call runs on entry; all actions done, but Greet has no FINISHED
        {nullptr, 0.5, "Greet"},  //
        {"next", 0, "Pause"},     //
        {nullptr, 0.6, "Pause"},  // the wait is on the game clock
        {nullptr, 0.5, "Greet"},  // a second: Check finds nothing done and goes back
        {"back", 0, "Idle"},
    };
    for (const Row& row : rows) {
        if (row.event != nullptr) {
            graph.SendEvent(row.event);
        } else {
            Step(row.seconds);
            // The graph is a plain member of the fixture, so the test updates it by hand once the
            // clock has moved.
            graph.Update();
        }
        EXPECT_EQ(graph.CurrentState(), row.state) << (row.event ? row.event : "frame");
    }
    // Greet was entered twice, by "begin" and by the "no" of Check, and its call runs at each
    // entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"say hello player", "say hello player"}));
    EXPECT_EQ(fsm::AsText(graph.Variable("said")), "said");

    // Same path again, but Check now stores true and takes "yes" to End. A single frame of 1.1 s
    // covers the whole wait.
    finished = true;
    graph.SendEvent("begin");
    graph.SendEvent("next");
    Step(1.1);
    graph.Update();
    EXPECT_EQ(graph.CurrentState(), "End");
}

TEST_F(FsmGraphTest, EnableRestartsFromTheStartWithTheFirstValues) {
    graph.LoadText(kFixture);
    graph.Enable();
    graph.SendEvent("begin");
    // Overwrites a starting value, so the second Enable has something to put back besides the
    // state.
    graph.SetVariable("who", std::string("someone else"));
    graph.Enable();
    EXPECT_EQ(graph.CurrentState(), "Idle");
    EXPECT_EQ(fsm::AsText(graph.Variable("who")), "player");
    graph.Disable();
    graph.SendEvent("begin");
    EXPECT_EQ(graph.CurrentState(), "") << "a disabled graph hears nothing";
}

TEST_F(FsmGraphTest, AMoveAskedByAnActionHappensOnceTheActionIsDone) {
    graph.LoadText(R"({"start": "A", "states": [
        {"name": "A", "actions": [{"action": "Call", "operation": "jump"},
                                  {"action": "Call", "operation": "say", "args": ["never", ""]}]},
        {"name": "End"}]})");
    graph.Enable();
    // The second action of A would log "say never " if the graph went on through the list after
    // the move.
    EXPECT_EQ(graph.CurrentState(), "End");
    EXPECT_EQ(calls, std::vector<std::string>{"after jump"}) << "the rest of A is not entered";
}

// The faults are searched for as parts of the message, so its other words may change. One graph
// object takes all the texts in turn, so a refused load must not stop the next one from being
// checked.
TEST_F(FsmGraphTest, AGraphThatDoesNotParseIsRefusedWithItsFault) {
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {"[1]", "no object"},
        {R"({"states": []})", "no \"start\""},
        {R"({"start": "A", "states": [{"name": "B"}]})", "start state \"A\" is not listed"},
        {R"({"start": "A", "states": [{"name": "A"}, {"name": "A"}]})", "listed twice"},
        {R"({"start": "A", "states": [{"name": "A", "on": {"go": "Nowhere"}}]})", "unknown \"Nowhere\""},
        {R"({"start": "A", "states": [{"name": "A", "actions": [{"action": "Fly"}]}]})",
         "\"Fly\" of \"A\" is unknown"},
        {R"({"start": "A", "states": [{"name": "A", "actions": [{}]}]})", "no \"action\" type"},
        {"{not json", "no JSON"},
    };
    for (const auto& c : cases) {
        try {
            graph.LoadText(c.json);
            // Reached only when nothing was thrown. An exception of another type leaves the loop
            // and fails the test as well.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const GraphError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.json << ": " << e.what();
        }
    }
}

// A and B finish at once and lead to each other, so without a limit Enable would never return.
// Which of the two it stops in depends on that limit, and either is accepted.
TEST_F(FsmGraphTest, AGraphThatLoopsWithoutWaitingStops) {
    graph.LoadText(R"({"start": "A", "states": [
        {"name": "A", "actions": [{"action": "Call", "operation": "wait"}], "on": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"action": "Call", "operation": "wait"}], "on": {"FINISHED": "A"}}]})");
    graph.Enable();  // returns
    EXPECT_TRUE(graph.CurrentState() == "A" || graph.CurrentState() == "B");
}

}  // namespace
}  // namespace bluegray
