/*
 * Exercises the small scene helpers: references that are kept as an object and as a path, animator
 * state listeners found by token, clearing and searching the object tree, and the snow effect that
 * follows a switch. Every test builds its own objects in the fixture's engine and looks at them
 * directly. Several checks turn on timing, such as whether children go at once or at the end of
 * the frame, and whether a component is wired up before it is enabled.
 */
#include "foundation/engine/ports.hpp"
#include "foundation/engine/ref_object.hpp"
#include "foundation/engine/snow_switch_port.hpp"

#include <gtest/gtest.h>

#include "foundation/engine/log_capture.hpp"
#include "platform/loop/engine.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace {

// An empty component that serves only to be found by its type.
struct Marker : Component {};

class SceneRefTest : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(SceneRefTest, ADestroyedImageReadsAsUnset) {
    SceneObject* object = SceneObject::Create("Icon");
    RefImage ref;
    ref.Set(object->AddComponent<Image>());
    ASSERT_TRUE(ref.IsSet());
    EXPECT_EQ(ref.transform(), object);
    // The reference is not told about this. It has to find out by itself that its image is gone,
    // and every accessor below must cope with that.
    DestroyImmediate(object);
    EXPECT_FALSE(ref.IsSet());
    EXPECT_EQ(ref.transform(), nullptr);
    EXPECT_EQ(ref.sceneObject(), nullptr);
    ref.SetActive(false);  // nothing to do, no crash
    EXPECT_EQ(ref.GetComponent<Marker>(), nullptr);
}

TEST_F(SceneRefTest, EditorPathsRoundTripAndAMissingPathIsHandledPerKind) {
    SceneObject* root = SceneObject::Create("Canvas");
    SceneObject* panel = SceneObject::Create("Panel", root);
    SceneObject* ok = SceneObject::Create("Ok", panel);
    Marker* marker = ok->AddComponent<Marker>();

    RefObjectOf<Marker> component;
    component.Set(marker);
    // The path is made of the object names from the root down, joined with "/".
    component.Editor_SetPath();
    EXPECT_EQ(component.Path, "Canvas/Panel/Ok");
    // With the value emptied, the marker can only come back by way of the path.
    component.Value.Reset();
    component.Editor_SetReference();
    EXPECT_EQ(component.Value.Get(), marker);

    RefSceneObject object;
    object.Path = "Canvas/Panel";
    object.Editor_SetReference();
    EXPECT_EQ(object.Value.Get(), panel);

    // The path no longer exists: a component reference logs and keeps its value, an object
    // reference is cleared.
    testing::LogCapture logs;
    component.Path = "Canvas/Gone";
    component.Editor_SetReference();
    // The old marker must survive a failed lookup, while the object reference further down loses
    // its value. Code that relies on one kind must not assume the same of the other.
    EXPECT_EQ(component.Value.Get(), marker);
    const auto messages = logs.Messages(spdlog::level::err);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Path not found: Canvas/Gone");
    object.Path = "Canvas/Gone";
    object.Editor_SetReference();
    EXPECT_EQ(object.Value.Get(), nullptr);
}

TEST_F(SceneRefTest, OnlyTheFirstListenerEntryOfATokenFires) {
    SceneObject* animator = SceneObject::Create("Animator");
    auto* listener = animator->AddComponent<AnimatorStateMachineListener>();
    int first = 0, second = 0, exits = 0;
    listener->listeners.emplace_back();
    listener->listeners.emplace_back();
    listener->listeners[0].token = "open";
    // The same token on purpose: the search ends at the first match, so this entry is never
    // reached.
    listener->listeners[1].token = "open";
    listener->listeners[0].OnStateEnterListener = [&] { ++first; };
    listener->listeners[1].OnStateEnterListener = [&] { ++second; };
    listener->listeners[0].OnStateExitListener = [&] { ++exits; };
    // The helper holds only the token; it finds the listener on the object it is handed, which is
    // how one state can serve any animator.
    const AnimatorStateMachineHelper state{"open"};
    state.OnStateEnter(*animator);
    state.OnStateExit(*animator);
    // A token that no entry has is passed over, so the counts below must not include this call.
    AnimatorStateMachineHelper{"unknown"}.OnStateEnter(*animator);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(exits, 1);
}

TEST_F(SceneRefTest, ClearingChildren) {
    SceneObject* parent = SceneObject::Create("List");
    for (int i = 0; i < 3; ++i) SceneObject::Create("Row", parent);
    // Two helpers with nearly the same name differ in when the children go. After this one the
    // parent is empty on the next line; after TransformExtensions::Clear they are still counted
    // until the frame ends.
    TransformEx::Clear(*parent);
    EXPECT_EQ(parent->ChildCount(), 0u);  // at once

    for (int i = 0; i < 2; ++i) SceneObject::Create("Row", parent);
    TransformExtensions::Clear(*parent);
    EXPECT_EQ(parent->ChildCount(), 2u);  // at the end of the frame
    engine.Step(0.02);
    EXPECT_EQ(parent->ChildCount(), 0u);

    SceneObject* child = SceneObject::Create("Row", parent);
    // Hidden children stay in the tree and are merely switched off.
    TransformEx::HideChildren(*parent);
    EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(SceneRefTest, TheFirstComponentInParentsSkipsTheOwnObject) {
    SceneObject* top = SceneObject::Create("Top");
    Marker* topMarker = top->AddComponent<Marker>();
    SceneObject* middle = SceneObject::Create("Middle", top);
    SceneObject* leaf = SceneObject::Create("Leaf", middle);
    Marker* own = leaf->AddComponent<Marker>();
    // The leaf has a Marker itself, which is skipped; Middle has none, so the search goes on up to
    // Top.
    EXPECT_EQ(TransformExtensions::GetFirstComponentInParents<Marker>(*own), topMarker);
    // Top has no parent, so its own Marker does not count and the result is null.
    EXPECT_EQ(TransformExtensions::GetFirstComponentInParents<Marker>(*topMarker), nullptr);
}

TEST_F(SceneRefTest, SnowFollowsTheSwitchWhenEnabled) {
    struct Switch : SnowSwitchPort {
        bool on = false;
        bool IsSnowFXOn() const override { return on; }
    } snowSwitch;
    bool& on = snowSwitch.on;
    Ports::Provide<SnowSwitchPort>(snowSwitch);
    SceneObject* fx = SceneObject::Create("Snow");
    SceneObject* holder = SceneObject::Create("Holder");
    // The holder is off while the component is added and given its target, so it is enabled for
    // the first time with snowFx already set.
    holder->SetActive(false);
    auto* snow = holder->AddComponent<SnowFX>();
    snow->snowFx = fx;
    holder->SetActive(true);
    EXPECT_FALSE(fx->ActiveSelf());
    on = true;
    // The switch is read when the component is enabled, so the new value is brought in by turning
    // the holder off and on again.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(fx->ActiveSelf());
    // The switch is a local variable while the registration is process-wide, so it has to be
    // withdrawn before the test returns.
    Ports::Withdraw<SnowSwitchPort>(snowSwitch);
}

}  // namespace
}  // namespace bluegray
