/*
 * Feeds finger and wheel changes to the engine's input device and reads them back through the
 * static Input calls after a step. What is set between two steps shows up together as the state of
 * one frame, so the tests alternate device calls with Step. The pinch tests add a recognizer
 * component to a scene object and collect its reports through a subscription.
 */
#include "platform/input/input.hpp"
#include "platform/input/pinch_recognizer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bluegray {
namespace {

class InputTest : public ::testing::Test {
  protected:
    Engine engine_;
    // Refers into engine_, which therefore has to be declared first.
    InputDevice& device_ = engine_.Input();
};

TEST_F(InputTest, AFingerBeginsMovesRestsEndsAndIsGone) {
    // One row is one frame: act changes the device, a step follows, then the touch is compared.
    // Phase and delta are checked only when count is 1, so their values in the last row have no
    // effect.
    struct Frame {
        void (*act)(InputDevice&);
        int count;
        TouchPhase phase;
        Vector2 delta;
    };
    const Frame frames[] = {
        {[](InputDevice& d) {
             d.SetFinger(7, {10, 10});
         },
         1,
         TouchPhase::Began,
         {0, 0}},
        {[](InputDevice& d) {
             // From (10, 10) to (14, 7) gives the delta (4, -3).
             d.SetFinger(7, {14, 7});
         },
         1,
         TouchPhase::Moved,
         {4, -3}},
        {[](InputDevice&) {}, 1, TouchPhase::Stationary, {0, 0}},
        {[](InputDevice& d) { d.LiftFinger(7); }, 1, TouchPhase::Ended, {0, 0}},
        {[](InputDevice&) {}, 0, TouchPhase::Began, {0, 0}},
    };
    int i = 0;
    for (const Frame& f : frames) {
        f.act(device_);
        engine_.Step(0.1);
        // Stops the test on a wrong count, because GetTouch(0) below relies on a touch being
        // there.
        ASSERT_EQ(Input::touchCount(), f.count) << "frame " << i;
        if (f.count == 1) {
            EXPECT_EQ(Input::GetTouch(0).phase, f.phase) << "frame " << i;
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, f.delta) << "frame " << i;
            EXPECT_EQ(Input::mousePosition(), Input::GetTouch(0).position)
                << "the pointer follows the finger";
        }
        ++i;
    }
}

TEST_F(InputTest, WheelTurnsAddUpForTheNextFrameOnly) {
    device_.Scroll(0.5f);
    device_.Scroll(0.25f);
    engine_.Step(0.1);
    EXPECT_FLOAT_EQ(Input::MouseScrollWheel(), 0.75f);
    engine_.Step(0.1);
    EXPECT_FLOAT_EQ(Input::MouseScrollWheel(), 0.0f);
}

TEST_F(InputTest, APinchReportsEachChangeOfDistanceInCentimetres) {
    Screen::SetDpi(254);  // 100 pixels a centimetre
    auto* recognizer = SceneObject::Create("Zoom")->AddComponent<PinchRecognizer>();
    std::vector<float> deltas;
    Subscription sub =
        recognizer->OnPinch.Subscribe([&](const PinchGesture& g) { deltas.push_back(g.deltaCentimeters); });
    // The distance grows from 200 to 500 pixels in 3 steps, so each step adds 100 pixels, which is
    // 1 cm at this dpi.
    PlayerInput::Pinch({500, 500}, 200, 500, 3);
    ASSERT_EQ(deltas.size(), 3u);
    for (float d : deltas) EXPECT_NEAR(d, 1.0f, 1e-4f);
    EXPECT_FALSE(recognizer->IsPinching()) << "lifting the fingers ends the pinch";
    // One step from 500 down to 300 pixels is -200 pixels, or -2 cm, and adds a fourth report to
    // the list.
    PlayerInput::Pinch({500, 500}, 500, 300, 1);
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_NEAR(deltas.back(), -2.0f, 1e-4f) << "closing the fingers is negative";
    // The dpi is set on Screen and not on this test's engine, so 254 must not be left behind for
    // later tests.
    Screen::SetDpi(420);
}

TEST_F(InputTest, AThirdFingerEndsThePinch) {
    auto* recognizer = SceneObject::Create("Zoom")->AddComponent<PinchRecognizer>();
    int calls = 0;
    Subscription sub = recognizer->OnPinch.Subscribe([&](const PinchGesture&) { ++calls; });
    device_.SetFinger(1, {0, 0});
    device_.SetFinger(2, {100, 0});
    engine_.Step(0.1);
    // The third finger arrives in the same frame in which the first two go from 100 to 300 pixels
    // apart, a change that would be reported if the pinch were still going on.
    device_.SetFinger(3, {50, 50});
    device_.SetFinger(2, {300, 0});
    engine_.Step(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(recognizer->IsPinching());
}

// With multi-touch off only the first finger counts: a second one put down is never seen, not even
// after the first is lifted, and a finger put down after the switch is back on counts again.
TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    auto ids = [] {
        std::vector<int> seen;
        for (int i = 0; i < Input::touchCount(); ++i) seen.push_back(Input::GetTouch(i).fingerId);
        return seen;
    };
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    device_.SetFinger(1, {10, 10});
    device_.SetFinger(2, {200, 10});
    engine_.Step(0.1);
    EXPECT_EQ(ids(), std::vector<int>{1});
    device_.LiftFinger(1);
    // Moving the ignored finger must not make it count as newly put down. The lifted first finger
    // is still listed for this one frame.
    device_.SetFinger(2, {220, 10});
    engine_.Step(0.1);
    EXPECT_EQ(ids(), std::vector<int>{1}) << "the first finger ends";
    engine_.Step(0.1);
    EXPECT_EQ(ids(), std::vector<int>{}) << "the second finger stays ignored while it is down";
    Input::SetMultiTouchEnabled(true);
    device_.SetFinger(3, {400, 10});
    engine_.Step(0.1);
    EXPECT_EQ(ids(), std::vector<int>{3});
    // Lifted and put down with no step between, finger 2 still counts as a new touch and is listed
    // after finger 3.
    device_.LiftFinger(2);
    device_.SetFinger(2, {200, 300});
    engine_.Step(0.1);
    EXPECT_EQ(ids(), (std::vector<int>{3, 2})) << "put down again, the second finger counts";
}

// Switched off during a pinch, the second finger is cancelled and the pinch ends.
TEST_F(InputTest, SwitchingMultiTouchOffCancelsAllButTheFirstFinger) {
    auto* recognizer = SceneObject::Create("Zoom")->AddComponent<PinchRecognizer>();
    int calls = 0;
    Subscription sub = recognizer->OnPinch.Subscribe([&](const PinchGesture&) { ++calls; });
    device_.SetFinger(1, {0, 0});
    device_.SetFinger(2, {100, 0});
    engine_.Step(0.1);
    ASSERT_EQ(Input::touchCount(), 2);
    device_.SetMultiTouchEnabled(false);
    device_.SetFinger(2, {300, 0});
    engine_.Step(0.1);
    // A cancelled touch stays in the list for one frame so that its end can be seen, and is gone
    // after the next step.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    engine_.Step(0.1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(calls, 0) << "the moved second finger pinches nothing";
    EXPECT_FALSE(recognizer->IsPinching());
}

}  // namespace
}  // namespace bluegray
