/*
 * Exercises the agents' state machine from the bottom up: the typed variables of a state, a single
 * state with its transitions, then the controller that runs states on the engine's frames. The
 * controller tests follow one order of calls: SetStates initialises the states, SelectStartState
 * picks the first one, StartLoop enters it, and each engine frame then steps the active state.
 * States made by Logged write their callbacks into one shared log, so most controller tests
 * compare an exact sequence of events.
 */
#include "city/agents/agent_states.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
namespace {

using AgentStates::State;
using AgentStates::StateController;
using AgentStates::StatePtr;
using AgentStates::StateVars;

class AgentStatesTest : public ::testing::Test {
  protected:
    AgentStatesTest() { controller_ = SceneObject::Create("Agent")->AddComponent<StateController>(); }

    // A state that logs its callbacks and is done after `steps` steps (never when negative).
    StatePtr Logged(const std::string& name, int priority, int steps, bool* canEnter = nullptr) {
        // The start, step and completion callbacks share this counter and keep it alive by holding
        // the pointer. Start sets it to 0, so a state that is entered again needs its full number
        // of steps once more. With steps = 0 the state is complete at its first check.
        auto counter = std::make_shared<int>(0);
        return std::make_shared<State>(
            name, priority, [this](State& s) { log_.push_back("init " + s.Name); },
            [this, counter](State& s, State* p) {
                *counter = 0;
                // The previous state is null when the loop enters its start state, which is logged
                // as "none".
                log_.push_back("start " + s.Name + " from " + (p != nullptr ? p->Name : "none"));
            },
            [this, counter](State& s) {
                ++*counter;
                log_.push_back("step " + s.Name);
            },
            [canEnter](State&, State*) { return canEnter == nullptr || *canEnter; },
            [steps, counter](State&) { return steps >= 0 && *counter >= steps; });
    }
    // Each frame gives one step of the active state, whatever timesPerSecond says, so the tests
    // can count steps in frames.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }

    Engine engine_;
    StateController* controller_ = nullptr;
    std::vector<std::string> log_;
};

TEST(StateVarsTest, ReadsStoredValuesAndDefaultsForAbsentNames) {
    StateVars vars;
    vars.Set<int>("count", 3);
    vars.Set<float>("speed", 0.03f);
    vars.Set<Vector2>("point", Vector2{1, 2});
    EXPECT_EQ(vars.Get<int>("count"), 3);
    EXPECT_FLOAT_EQ(vars.Get<float>("speed"), 0.03f);
    EXPECT_EQ(vars.Get<Vector2>("point"), (Vector2{1, 2}));
    EXPECT_EQ(vars.Get<int>("missing"), 0);
    EXPECT_FALSE(vars.Get<bool>("missing"));
    EXPECT_EQ(vars.Get<State*>("missing"), nullptr);
    EXPECT_EQ(vars.Get<Vector2>("missing"), Vector2{});

    int value = 9;
    // A failed TryGet still writes to its output: the 9 is replaced by the default value 0, so a
    // caller can't keep a fallback in that variable.
    EXPECT_FALSE(vars.TryGet<int>("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(vars.TryGet<int>("count", value));
    EXPECT_EQ(value, 3);

    vars.Set<int>("count", 4);
    EXPECT_EQ(vars.Get<int>("count"), 4);
    vars.Clear();
    EXPECT_EQ(vars.Count(), 0u);
}

// The type given to Get must be exactly the one given to Set; a stored float 2.0 does not become
// the int 2. TryGet throws as well, so its false result means an absent name and not a wrong type.
TEST(StateVarsTest, AValueOfAnotherTypeIsAnErrorNotAConversion) {
    StateVars vars;
    vars.Set<float>("speed", 2.0f);
    EXPECT_THROW(vars.Get<int>("speed"), std::bad_any_cast);
    int value = 0;
    EXPECT_THROW(vars.TryGet<int>("speed", value), std::bad_any_cast);
}

TEST(StateTest, TransitionsSortByFallingPriorityAndEqualOnesKeepTheirOrder) {
    State from("from"), low("low", 0), highA("highA", 2), mid("mid", 1), highB("highB", 2);
    // The priorities arrive as 0, 2, 1, 2 and end as 2, 2, 1, 0. The sort has to be stable, or
    // highA and highB could change places and another state would be tried first. Transitions
    // holds plain pointers, so the states have to outlive their use there.
    from.AddTransitions({&low, &highA, &mid, &highB});
    std::vector<std::string> names;
    for (State* s : from.Transitions) names.push_back(s->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"highA", "highB", "mid", "low"}));

    State other("other");
    // With false the state is appended unsorted, so low with priority 0 stays ahead of highA with
    // 2. The later call with true sorts the whole list, not just the new entry.
    other.AddTransition(&low, false);
    other.AddTransition(&highA, false);
    EXPECT_EQ(other.Transitions.front(), &low);
    other.AddTransition(&mid, true);
    EXPECT_EQ(other.Transitions.front(), &highA);
}

TEST(StateTest, DefaultsNeverEndAndAlwaysAccept) {
    State plain("plain");
    EXPECT_FALSE(plain.IsComplete());
    EXPECT_TRUE(plain.CanEnter(nullptr));
    int started = 0;
    auto subscription = plain.Started.Subscribe([&](State&) { ++started; });
    plain.Init();
    plain.Start(nullptr);
    // Started must have fired once after all three calls, so Init and Iterate do not raise it. All
    // callbacks are absent here and are skipped.
    plain.Iterate();
    EXPECT_EQ(started, 1);
}

TEST(StateTest, EndEntersTheFirstTransitionThatAccepts) {
    bool no = false;
    State done("done");
    State refuses(
        "refuses", 5, nullptr, nullptr, nullptr, [&](State&, State*) { return no; }, nullptr);
    State* enteredFrom = nullptr;
    State accepts(
        "accepts", 1, nullptr, [&](State&, State* p) { enteredFrom = p; }, nullptr, nullptr, nullptr);
    State later(
        "later", 0, nullptr, [&](State&, State*) { FAIL() << "only the first accepting one starts"; },
        nullptr, nullptr, nullptr);
    // Sorted by priority the candidates are refuses (5), accepts (1) and later (0). End skips the
    // first because its entry check returns false, starts the second with the ended state as its
    // predecessor, and stops there.
    done.AddTransitions({&later, &accepts, &refuses});
    int completed = 0;
    auto subscription = done.Completed.Subscribe([&](State&) { ++completed; });
    done.End();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(enteredFrom, &done);
}

TEST_F(AgentStatesTest, TheLoopStepsTheActiveStateOncePerFrameAndFollowsTransitions) {
    StatePtr a = Logged("A", 0, 2);
    StatePtr b = Logged("B", 0, -1);
    a->AddTransitions({b.get()});
    controller_->SetStates({a, b});
    EXPECT_EQ(log_, (std::vector<std::string>{"init A", "init B"}));
    log_.clear();

    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    // StartLoop enters the start state at once, before any frame has run.
    EXPECT_EQ(controller_->ActiveState(), a.get());
    // Frame 1 brings A's count to 1. Frame 2 brings it to 2, which completes A and starts B, and
    // frame 3 steps B for the first time.
    Steps(3);
    // The step that ends A enters B at once; B's first step comes on the next frame.
    EXPECT_EQ(log_, (std::vector<std::string>{"start A from none", "step A", "step A", "start B from A",
                                              "step B"}));
    EXPECT_EQ(controller_->ActiveState(), b.get());
}

// A step's length is 1 / timesPerSecond once the loop steps (1/60 before any step).
TEST_F(AgentStatesTest, EachStepPublishesItsLengthFromTheStepsPerSecond) {
    StatePtr a = Logged("A", 0, -1);
    controller_->SetStates({a});
    controller_->SelectStartState(a.get());
    EXPECT_FLOAT_EQ(controller_->timesPerSecond, 5);
    // The published length depends on this rate and not on the frame, which stays at 1/60 s: 8
    // gives 0.125. The rate is read again while the loop runs, so changing it to 5 gives 0.2 at
    // the next step. DeltaTime is static and thus shared by the controllers.
    controller_->timesPerSecond = 8;
    controller_->StartLoop();
    Steps(2);
    EXPECT_FLOAT_EQ(StateController::DeltaTime, 1.0f / 8);
    controller_->timesPerSecond = 5;
    Steps(1);
    EXPECT_FLOAT_EQ(StateController::DeltaTime, 0.2f);
}

TEST_F(AgentStatesTest, StartLoopTwiceEntersOnceAndRunsOneLoop) {
    StatePtr a = Logged("A", 0, -1);
    controller_->SetStates({a});
    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    // A second loop would step A twice per frame and leave four "step A" entries after two frames;
    // a second entry would repeat the start line.
    controller_->StartLoop();
    Steps(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"init A", "start A from none", "step A", "step A"}));
}

TEST_F(AgentStatesTest, StartLoopWithoutAStartStateDoesNothing) {
    StatePtr a = Logged("A", 0, -1);
    controller_->SetStates({a});
    controller_->StartLoop();
    Steps(2);
    EXPECT_FALSE(controller_->IsRunning());
    EXPECT_EQ(controller_->ActiveState(), nullptr);
    EXPECT_EQ(log_, (std::vector<std::string>{"init A"}));
}

TEST_F(AgentStatesTest, ADoneStateWhoseTransitionRefusesCompletesEveryFrameUntilItAccepts) {
    bool open = false;
    StatePtr a = Logged("A", 0, 0);
    // The state keeps a pointer to open, so the flag can change while the loop runs and is read
    // afresh at each attempt.
    StatePtr b = Logged("B", 0, -1, &open);
    a->AddTransitions({b.get()});
    int completed = 0;
    auto subscription = a->Completed.Subscribe([&](State&) { ++completed; });
    controller_->SetStates({a, b});
    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    // A is complete from its first step, so each of the three frames raises Completed, finds B
    // refusing and leaves A active. The fourth frame raises it once more and moves on.
    Steps(3);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(controller_->ActiveState(), a.get());
    open = true;
    Steps(1);
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(controller_->ActiveState(), b.get());
}

TEST_F(AgentStatesTest, GetVarReadsTheActiveStateAndDefaultsWithoutOne) {
    StatePtr a = Logged("A", 0, -1);
    a->Vars.Set<int>("count", 7);
    controller_->SetStates({a});
    // SetStates alone makes no state active, so the 7 stored in A is not seen yet. It also leaves
    // the variables in place, since the same 7 is read once the loop has started.
    EXPECT_EQ(controller_->GetVar<int>("count"), 0);
    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    EXPECT_EQ(controller_->GetVar<int>("count"), 7);
    EXPECT_EQ(controller_->GetVar<int>("never set"), 0);
}

TEST_F(AgentStatesTest, ResetEmptiesVariablesRunsSetUpAgainInOrderAndStartsFromTheStartState) {
    StatePtr a = Logged("A", 0, 1);
    StatePtr b = Logged("B", 0, -1);
    a->AddTransitions({b.get()});
    controller_->SetStates({a, b});
    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    // A ends in the first frame and B is stepped in the second, so the reset below has to leave a
    // state other than the start state.
    Steps(2);
    b->Vars.Set<int>("seen", 1);
    log_.clear();

    controller_->ResetStates();
    EXPECT_FALSE(controller_->IsRunning());
    EXPECT_EQ(controller_->ActiveState(), nullptr);
    EXPECT_EQ(b->Vars.Count(), 0u);
    EXPECT_EQ(log_, (std::vector<std::string>{"init A", "init B"}));
    Steps(2);
    EXPECT_EQ(log_.size(), 2u) << "a reset loop stays stopped";

    // The selected start state survives the reset, so the loop can start without another
    // SelectStartState.
    controller_->StartLoop();
    EXPECT_EQ(controller_->ActiveState(), a.get());
}

TEST_F(AgentStatesTest, DisablingStopsTheLoopAndEnablingGoesOnWithTheSameState) {
    StatePtr a = Logged("A", 0, -1);
    controller_->SetStates({a});
    controller_->SelectStartState(a.get());
    controller_->StartLoop();
    Steps(1);
    controller_->SetEnabled(false);
    Steps(2);
    controller_->SetEnabled(true);
    Steps(1);
    // The single start line shows that enabling resumes A without entering it again, and the two
    // disabled frames add no steps.
    EXPECT_EQ(log_, (std::vector<std::string>{"init A", "start A from none", "step A", "step A"}));
}

}  // namespace
}  // namespace bluegray
