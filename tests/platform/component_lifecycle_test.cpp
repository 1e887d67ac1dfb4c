/*
 * Runs components through engine frames and compares the callbacks they leave in a shared record
 * with exact lists, so both the calls and their order are checked. Take() hands back what has
 * gathered since the last call and leaves the record empty, which is why several tests call it
 * once after their setup and ignore the result. Awake, OnEnable and OnDisable are expected at once
 * when an object or component changes, while Start, the updates and the effect of Destroy are
 * expected from the next Step.
 */
#include "engine_fixture.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace bluegray::testing {
namespace {

class LifecycleTest : public EngineTest {};

// Each case: a script of steps; each step acts and then expects the calls recorded during it.
struct Action {
    // Receives the engine made for the case. The lambdas also capture the test's Objects by
    // reference, so a later step can use what an earlier one stored.
    std::function<void(Engine&)> act;
    // Compared as a whole and in order; an empty list means the step must record nothing.
    Calls expected;
};

// Pointers passed from one step of a case to the next. They own nothing and are valid only while
// the engine of that case lives.
struct Objects {
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    Probe* probe = nullptr;
};

TEST_F(LifecycleTest, CallbacksComeInTheEngineOrder) {
    Objects o;
    auto frame = [](Engine& e) { e.Step(0.1); };
    struct Case {
        const char* name;
        std::vector<Action> steps;
    };
    const std::vector<Case> cases = {
        {"created on an active object",
         {{[&](Engine& e [[maybe_unused]]) { o.probe = AddProbe(SceneObject::Create("a"), "a"); },
           {"a:Awake", "a:OnEnable"}},
          {frame, {"a:Start", "a:Update", "a:LateUpdate"}},
          {frame, {"a:Update", "a:LateUpdate"}}}},
        {"created under an inactive parent waits for activation",
         {{[&](Engine& e [[maybe_unused]]) {
               o.parent = SceneObject::Create("p");
               // Deactivated before the child gets its probe; on an active parent Awake and
               // OnEnable would come at once, as in the first case.
               o.parent->SetActive(false);
               o.child = SceneObject::Create("c", o.parent);
               AddProbe(o.child, "c");
           },
           {}},
          {frame, {}},
          {[&](Engine&) { o.parent->SetActive(true); }, {"c:Awake", "c:OnEnable"}},
          {frame, {"c:Start", "c:Update", "c:LateUpdate"}}}},
        {"a disabled component is awake but neither started nor updated",
         {{[&](Engine& e [[maybe_unused]]) {
               o.probe = AddProbe(SceneObject::Create("a"), "a");
               // The probe is enabled when added, so OnEnable has already run and this adds
               // OnDisable. Start stays due and comes in the first frame after enabling.
               o.probe->SetEnabled(false);
           },
           {"a:Awake", "a:OnEnable", "a:OnDisable"}},
          {frame, {}},
          {[&](Engine&) { o.probe->SetEnabled(true); }, {"a:OnEnable"}},
          {frame, {"a:Start", "a:Update", "a:LateUpdate"}}}},
        {"Destroy waits for the end of the frame",
         {{[&](Engine& e [[maybe_unused]]) { o.probe = AddProbe(SceneObject::Create("a"), "a"); },
           {"a:Awake", "a:OnEnable"}},
          {[&](Engine&) { Destroy(&o.probe->Object()); }, {}},
          {frame, {"a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}},
          {frame, {}}}},
        {"DestroyImmediate calls back at once, parent before child",
         {{[&](Engine& e [[maybe_unused]]) {
               // Both objects carry a probe, so the later step can show that teardown makes two
               // passes: OnDisable for parent and child, then OnDestroy for parent and child.
               o.parent = SceneObject::Create("p");
               AddProbe(o.parent, "p");
               AddProbe(SceneObject::Create("c", o.parent), "c");
           },
           {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}},
          {[&](Engine&) { DestroyImmediate(o.parent); },
           {"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}},
          {frame, {}}}},
        {"deactivating a parent disables its children and reactivating enables them without a second Start",
         {{[&](Engine& e [[maybe_unused]]) {
               // The parent has no probe, so the lists hold the child's calls alone.
               o.parent = SceneObject::Create("p");
               AddProbe(SceneObject::Create("c", o.parent), "c");
           },
           {"c:Awake", "c:OnEnable"}},
          {frame, {"c:Start", "c:Update", "c:LateUpdate"}},
          {[&](Engine&) { o.parent->SetActive(false); }, {"c:OnDisable"}},
          {frame, {}},
          {[&](Engine&) { o.parent->SetActive(true); }, {"c:OnEnable"}},
          {frame, {"c:Update", "c:LateUpdate"}}}},
        {"destroying a component alone leaves its object",
         {{[&](Engine& e [[maybe_unused]]) {
               o.parent = SceneObject::Create("p");
               // This pointer is later given to Destroy as a component, not as its object. "x"
               // still gets its Start and a full frame before it goes, and "y" on the same object
               // carries on in the next frame.
               o.probe = AddProbe(o.parent, "x");
               AddProbe(o.parent, "y");
           },
           {"x:Awake", "x:OnEnable", "y:Awake", "y:OnEnable"}},
          {[&](Engine&) { Destroy(o.probe); }, {}},
          {frame,
           {"x:Start", "y:Start", "x:Update", "y:Update", "x:LateUpdate", "y:LateUpdate", "x:OnDisable",
            "x:OnDestroy"}},
          {frame, {"y:Update", "y:LateUpdate"}}}},
        {"pause, resume and quit reach components on active objects",
         {{[&](Engine& e [[maybe_unused]]) {
               AddProbe(SceneObject::Create("a"), "a");
               SceneObject* off = SceneObject::Create("off");
               // Inactive before its probe is added, so "off" gets no Awake, and no Pause, Resume
               // or Quit either.
               off->SetActive(false);
               AddProbe(off, "off");
           },
           {"a:Awake", "a:OnEnable"}},
          {[&](Engine& e [[maybe_unused]]) { e.SetPaused(true); }, {"a:Pause"}},
          {[&](Engine& e [[maybe_unused]]) { e.SetPaused(false); }, {"a:Resume"}},
          {[&](Engine& e [[maybe_unused]]) { e.Quit(); }, {"a:Quit"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a fresh engine of its own, so cases cannot see each other's objects.
        Engine fresh;
        // Drops pointers to objects of the previous case, whose engine is gone by now.
        o = {};
        // Anything recorded after the previous case's last Take() would otherwise count towards
        // step 0.
        calls_->clear();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            c.steps[i].act(fresh);
            // EXPECT rather than ASSERT, so the remaining steps and cases still run after a
            // mismatch.
            EXPECT_EQ(Take(), c.steps[i].expected);
        }
    }
}

// "b" is disabled when the frame begins and is enabled by another component's Start. Its own Start
// must still come before the updates of that same frame.
TEST_F(LifecycleTest, ComponentsEnabledByStartAreStartedInTheSameFrame) {
    struct Starter : Component {
        Probe* other = nullptr;
        void Start() override { other->SetEnabled(true); }
    };
    SceneObject* object = SceneObject::Create("a");
    auto* starter = object->AddComponent<Starter>();
    // Set before the first Step, because Start() dereferences it.
    starter->other = AddProbe(object, "b");
    starter->other->SetEnabled(false);
    Take();
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"b:OnEnable", "b:Start", "b:Update", "b:LateUpdate"}));
}

// The throwing component is created first, so its Update comes before that of "a"; the calls of
// "a" then show that the exception did not end the frame.
TEST_F(LifecycleTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    SceneObject::Create("t")->AddComponent<Thrower>();
    AddProbe(SceneObject::Create("a"), "a");
    Take();
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"a:Start", "a:Update", "a:LateUpdate"}));
}

// The frame calls only the components whose kind has the callback; those that go or come keep
// the rest in creation order, and one left out of the calls is destroyed as any other.
TEST_F(LifecycleTest, OnlyKindsWithTheirOwnUpdateOrLateUpdateAreCalledInCreationOrder) {
    struct Plain : Component {};
    struct UpdateOnly : Component {
        std::shared_ptr<Calls> calls;
        // An action for the next Update, run once.
        std::function<void()> then;
        void Update() override {
            calls->push_back("u:Update");
            // The member is emptied before the action runs, so later frames do not repeat it and
            // create another "c".
            if (then) std::exchange(then, nullptr)();
        }
    };
    struct LateOnly : Component {
        std::shared_ptr<Calls> calls;
        void LateUpdate() override { calls->push_back("l:LateUpdate"); }
    };
    // Creation order is a, n, u, l, b. Update is therefore expected as a, u, b and LateUpdate as
    // a, l, b, with "n" in neither.
    Probe* a = AddProbe(SceneObject::Create("a"), "a");
    SceneObject* plain = SceneObject::Create("n");
    plain->AddComponent<Plain>();
    auto* u = SceneObject::Create("u")->AddComponent<UpdateOnly>();
    u->calls = calls_;
    SceneObject::Create("l")->AddComponent<LateOnly>()->calls = calls_;
    AddProbe(SceneObject::Create("b"), "b");
    Take();
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"a:Start", "b:Start", "a:Update", "u:Update", "b:Update", "a:LateUpdate",
                             "l:LateUpdate", "b:LateUpdate"}));

    // Destroy takes effect at the end of the frame, so "a" still gets its Update and LateUpdate in
    // the next Step.
    Destroy(&a->Object());
    Destroy(plain);
    // Creates an object in the middle of the update pass: "c" wakes at once, but its Start and
    // first Update wait for the following frame.
    u->then = [this] { AddProbe(SceneObject::Create("c"), "c"); };
    engine_.Step(0.1);
    EXPECT_EQ(Take(), (Calls{"a:Update", "u:Update", "c:Awake", "c:OnEnable", "b:Update", "a:LateUpdate",
                             "l:LateUpdate", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    // Two frames in one list: "c" starts in the first of them only, and comes last in each pass as
    // the newest.
    Steps(2);
    EXPECT_EQ(Take(), (Calls{"c:Start", "u:Update", "b:Update", "c:Update", "l:LateUpdate", "b:LateUpdate",
                             "c:LateUpdate", "u:Update", "b:Update", "c:Update", "l:LateUpdate",
                             "b:LateUpdate", "c:LateUpdate"}));
}

// The inner Step must leave no trace: one frame rather than two, and a time of 0.5 rather than
// 1.5.
TEST_F(LifecycleTest, AFrameCannotBeSteppedFromInsideAFrame) {
    struct Reentrant : Component {
        void Update() override { Engine::Current().Step(1); }
    };
    SceneObject::Create("r")->AddComponent<Reentrant>();
    engine_.Step(0.5);
    EXPECT_EQ(engine_.FrameCount(), 1);
    EXPECT_DOUBLE_EQ(engine_.Time(), 0.5);
}

}  // namespace
}  // namespace bluegray::testing
