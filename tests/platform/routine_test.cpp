/*
 * Checks in which part of which frame a waiting routine goes on, and when its coroutine frame is
 * freed. Routines write to a shared list of calls and raise a shared counter while they live;
 * tests start them on a component or on the engine, step frames and compare both. Parameters are
 * copied into the coroutine frame, so the shared pointers passed by value stay valid however long
 * a routine is suspended.
 */
#include "engine_fixture.hpp"

namespace bluegray::testing {
namespace {

// A component that only hosts routines.
struct Plain : Component {};

class RoutineTest : public EngineTest {
  protected:
    // Plain overrides no callbacks, so what Take() returns in these tests comes from the routines
    // alone.
    Component* Host(const std::string& name = "host") {
        return SceneObject::Create(name)->AddComponent<Plain>();
    }
};

// Counts live routine frames: a Guard lives in each routine below, so a frame freed without
// resuming still brings the count back to zero.
struct Guard {
    explicit Guard(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    // A copy made by default would not raise the count but would still lower it, so one frame
    // would be counted out twice.
    Guard(const Guard&) = delete;
    ~Guard() { --*count_; }
    std::shared_ptr<int> count_;
};

// The part before the first wait runs inside StartRoutine; the guard goes when the body ends or
// the suspended frame is destroyed.
Routine Record(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames) {
    Guard guard(frames);
    calls->push_back("r:begin");
    co_await NextFrame{};
    calls->push_back("r:next frame");
    co_await EndOfFrame{};
    calls->push_back("r:end of frame");
}

// One step covers both waits: NextFrame resumes between Update and LateUpdate, and EndOfFrame
// after LateUpdate of that same frame.
TEST_F(RoutineTest, RoutinesRunInTheirPhasesOfTheFrame) {
    auto frames = std::make_shared<int>(0);
    Probe* probe = AddProbe(SceneObject::Create("a"), "a");
    probe->StartRoutine(Record(calls_, frames));
    EXPECT_EQ(Take(), (Calls{"a:Awake", "a:OnEnable", "r:begin"}));
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "r:next frame", "a:LateUpdate", "r:end of frame"}));
    EXPECT_EQ(*frames, 0);
}

// Writes only once the wait is over, so the frame in which the name appears is the frame of
// resumption. The awaitable is a parameter and so lives in the coroutine frame during the wait.
Routine Mark(std::shared_ptr<Calls> calls, std::string name, auto wait) {
    co_await wait;
    calls->push_back(name);
}

TEST_F(RoutineTest, EachWaitResumesWhenItsClockSaysSo) {
    // Frames of 0.25 s of real time with a time scale of 0.5: game time moves 0.125 s a frame.
    struct Case {
        const char* name;
        std::function<Routine(std::shared_ptr<Calls>)> make;
        // -1 means the routine went on within StartRoutine, before any frame.
        int resumedInFrame;  // 0: not within 20 frames
    };
    bool flag = false;
    // The second waits follow from the frame length: 1 s of game time at 0.125 s a frame takes 8
    // frames, 1 s of real time at 0.25 s takes 4.
    const std::vector<Case> cases = {
        {"next frame", [](auto c) { return Mark(c, "x", NextFrame{}); }, 1},
        {"end of frame from outside a frame", [](auto c) { return Mark(c, "x", EndOfFrame{}); }, 1},
        {"one game second", [](auto c) { return Mark(c, "x", WaitSeconds{1}); }, 8},
        {"one real second", [](auto c) { return Mark(c, "x", WaitRealtime{1}); }, 4},
        {"zero game seconds still waits a frame", [](auto c) { return Mark(c, "x", WaitSeconds{0}); }, 1},
        {"until a flag set in frame 3", [&](auto c) { return Mark(c, "x", WaitUntil{[&] { return flag; }}); },
         3},
        {"until something already true", [](auto c) { return Mark(c, "x", WaitUntil{[] { return true; }}); },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before Host() is called: Create is given no engine, and the routine has to be
        // resumed by stepping this one.
        Engine fresh;
        fresh.SetTimeScale(0.5);
        flag = false;
        calls_->clear();
        Component* host = Host();
        host->StartRoutine(c.make(calls_));
        // A name already written means that the wait did not suspend; -1 then also skips the loop
        // below.
        int resumed = calls_->empty() ? 0 : -1;
        for (int frame = 1; frame <= 20 && resumed == 0; ++frame) {
            // Set before the step, so the check made in frame 3 already sees it.
            if (frame == 3) flag = true;
            fresh.Step(0.25);
            if (!calls_->empty()) resumed = frame;
        }
        EXPECT_EQ(resumed, c.resumedInFrame);
    }
}

Routine WaitForFlag(std::shared_ptr<Calls> calls, std::shared_ptr<bool> flag) {
    auto raised = [flag] { return *flag; };  // named: see WaitUntil
    co_await WaitUntil(raised);
    calls->push_back("flag seen");
}

// Raising the flag between frames resumes nothing by itself; the routine goes on at the check made
// by the next step.
TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    auto flag = std::make_shared<bool>(false);
    Host()->StartRoutine(WaitForFlag(calls_, flag));
    Steps(3);
    *flag = true;
    EXPECT_EQ(Take(), Calls{});
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"flag seen"}));
}

// Ten frames of 0.25 s make 2.5 s of real time and none of game time, so only the real wait ends.
// Frames are still counted.
TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeOnly) {
    engine_.SetTimeScale(0);
    Component* host = Host();
    host->StartRoutine(Mark(calls_, "game", WaitSeconds{1}));
    host->StartRoutine(Mark(calls_, "real", WaitRealtime{1}));
    Steps(10, 0.25);
    EXPECT_EQ(Take(), (Calls{"real"}));
    EXPECT_DOUBLE_EQ(engine_.Time(), 0);
    EXPECT_DOUBLE_EQ(engine_.UnscaledTime(), 2.5);
    EXPECT_EQ(engine_.FrameCount(), 10);
}

Routine Child(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames, int waits) {
    Guard guard(frames);
    calls->push_back("child:begin");
    for (int i = 0; i < waits; ++i) co_await NextFrame{};
    calls->push_back("child:end");
}

Routine Parent(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames) {
    Guard guard(frames);
    calls->push_back("parent:begin");
    // The child starts at once, without waiting for a frame, and the parent goes on in the same
    // frame in which the child ends.
    co_await Child(calls, frames, 2);
    calls->push_back("parent:after child");
    co_await NextFrame{};
    calls->push_back("parent:end");
}

// The count follows the nesting: 2 while the child waits out its two frames, 1 once it has ended
// and the parent waits alone, 0 at the end.
TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeItsParentGoesOn) {
    auto frames = std::make_shared<int>(0);
    RoutineHandle handle = Host()->StartRoutine(Parent(calls_, frames));
    EXPECT_EQ(Take(), (Calls{"parent:begin", "child:begin"}));
    EXPECT_EQ(*frames, 2);
    engine_.Step(0.1);
    EXPECT_EQ(Take(), Calls{});
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"child:end", "parent:after child"}));
    EXPECT_EQ(*frames, 1);
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"parent:end"}));
    EXPECT_EQ(*frames, 0);
    EXPECT_FALSE(handle.IsRunning());
}

Routine Failing(std::shared_ptr<int> frames) {
    Guard guard(frames);
    // Waiting first makes the exception come out of a frame step and not out of StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("lost");
}

Routine AwaitsFailing(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames) {
    Guard guard(frames);
    co_await Failing(frames);
    calls->push_back("parent went on");
}

// The exception leaves Failing, ends AwaitsFailing at its co_await and goes no further: Steps
// returns normally and both guards are gone.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndTheRoutinesAwaitingIt) {
    auto frames = std::make_shared<int>(0);
    RoutineHandle handle = Host()->StartRoutine(AwaitsFailing(calls_, frames));
    Steps(3);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(*frames, 0);
    EXPECT_FALSE(handle.IsRunning());
}

Routine Forever(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames) {
    Guard guard(frames);
    // Far more waits than any test here steps through, so these two nested frames end only by
    // being stopped.
    co_await Child(calls, frames, 1000);
}

TEST_F(RoutineTest, ARoutineDiesWithItsHostAndFreesItsFrames) {
    struct Case {
        const char* name;
        std::function<void(Component*)> kill;
        // True when both frames are freed before the kill returns; false when that takes until the
        // end of the next step.
        bool diesAtOnce;
    };
    const std::vector<Case> cases = {
        {"object destroyed at once", [](Component* h) { DestroyImmediate(&h->Object()); }, true},
        {"object destroyed at the end of the frame", [](Component* h) { Destroy(&h->Object()); }, false},
        {"parent deactivated", [](Component* h) { h->Object().Parent()->SetActive(false); }, true},
        {"host component removed", [](Component* h) { DestroyImmediate(h); }, true},
        {"parent destroyed", [](Component* h) { DestroyImmediate(h->Object().Parent()); }, true},
        {"all routines stopped", [](Component* h) { h->StopAllRoutines(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        auto frames = std::make_shared<int>(0);
        SceneObject* parent = SceneObject::Create("parent");
        Component* host = SceneObject::Create("host", parent)->AddComponent<Plain>();
        RoutineHandle handle = host->StartRoutine(Forever(calls_, frames));
        fresh.Step(0.1);
        EXPECT_EQ(*frames, 2);
        // The host may be destroyed from here on, so only the counter and the handle are read
        // afterwards.
        c.kill(host);
        EXPECT_EQ(*frames, c.diesAtOnce ? 0 : 2);
        fresh.Step(0.1);
        EXPECT_EQ(*frames, 0);
        EXPECT_FALSE(handle.IsRunning());
    }
}

// Unlike deactivating the object, which ends its routines, disabling just the component leaves
// them alone.
TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutinesRunning) {
    Component* host = Host();
    host->StartRoutine(Mark(calls_, "resumed", NextFrame{}));
    host->SetEnabled(false);
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"resumed"}));
}

Routine DestroysItsOwnHost(std::shared_ptr<Calls> calls, std::shared_ptr<int> frames, Component* host) {
    Guard guard(frames);
    co_await NextFrame{};
    // The routine is running at this point, so its frame cannot be freed under it. It may go on
    // with what its own frame holds, but `host` dangles; the frame is freed when it suspends at
    // the next wait.
    DestroyImmediate(&host->Object());
    calls->push_back("still running after destroying the host");
    co_await NextFrame{};
    calls->push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsHostFinishesItsStepAndIsFreedAtItsNextWait) {
    auto frames = std::make_shared<int>(0);
    Component* host = Host();
    host->StartRoutine(DestroysItsOwnHost(calls_, frames, host));
    Steps(3);
    EXPECT_EQ(Take(), (Calls{"still running after destroying the host"}));
    EXPECT_EQ(*frames, 0);
}

// Forever has already written "child:begin" inside StartRoutine, so that entry remains although
// the routine is stopped before the first frame.
TEST_F(RoutineTest, StopEndsOneRoutineAndLeavesTheOthers) {
    auto frames = std::make_shared<int>(0);
    Component* host = Host();
    RoutineHandle stopped = host->StartRoutine(Forever(calls_, frames));
    RoutineHandle kept = host->StartRoutine(Mark(calls_, "kept", WaitSeconds{0.2}));
    host->StopRoutine(stopped);
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(kept.IsRunning());
    Steps(2);
    EXPECT_EQ(Take(), (Calls{"child:begin", "kept"}));
    EXPECT_EQ(*frames, 0);
}

// The body never begins: no "child:begin" is written and no guard raises the count.
TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutineAndTheFrameIsFreed) {
    auto frames = std::make_shared<int>(0);
    Component* host = Host();
    host->Object().SetActive(false);
    RoutineHandle handle = host->StartRoutine(Forever(calls_, frames));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*frames, 0);
    EXPECT_EQ(Take(), Calls{});
}

// Here the engine hosts the routine and the object is only named as its owner. The end is checked
// after one more step, not straight after SetActive as for routines hosted by a component.
TEST_F(RoutineTest, EngineRoutinesTiedToAnObjectEndWithIt) {
    auto frames = std::make_shared<int>(0);
    SceneObject* owner = SceneObject::Create("owner");
    RoutineHandle handle =
        engine_.StartRoutine(Forever(calls_, frames), {.owner = owner, .stopOnDisable = true});
    engine_.Step(0.1);
    EXPECT_TRUE(handle.IsRunning());
    owner->SetActive(false);
    engine_.Step(0.1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*frames, 0);
}

}  // namespace
}  // namespace bluegray::testing
