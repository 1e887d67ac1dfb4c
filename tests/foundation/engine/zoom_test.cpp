/*
 * Drives the pinch and wheel zoom components with simulated fingers and a simulated scroll wheel,
 * then checks the camera or panel they change. The base fixture owns an Engine that tests advance
 * by hand, since smoothing, tweens and finger tracking all progress from frame to frame. Screen
 * density and size are static state shared between tests, so the fixture sets the density on the
 * way in and puts both back on the way out. A derived fixture adds an orthographic camera, a drag
 * component and a zoom control with bounds.
 */
#include "foundation/engine/pinch_zoom.hpp"

#include "platform/input/input.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_drag_camera.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

class ZoomTest : public ::testing::Test {
  protected:
    ZoomTest() { Screen::SetDpi(254); }  // 100 pixels a centimetre
    // Restores the size too, although this class never changes it: ZoomControlTest does, and
    // relies on this destructor to undo it.
    ~ZoomTest() override {
        Screen::SetDpi(420);
        Screen::SetSize(1080, 1920);
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    Engine engine_;
};

// The component looks for its recognizer in the first frame and disables itself if there is none.
// Adding one later does not wake it, so the pinch leaves the field of view at 60.
TEST_F(ZoomTest, PinchToZoomWithoutARecognizerStaysOff) {
    SceneObject* object = SceneObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    auto* zoom = object->AddComponent<UIPinchToZoom>();
    Steps(1);
    EXPECT_FALSE(zoom->Enabled());
    object->AddComponent<PinchRecognizer>();
    PlayerInput::Pinch({500, 500}, 100, 400, 3);
    EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(ZoomTest, PinchToZoomClampsItsTargetAndFollowsItOnTheClock) {
    SceneObject* object = SceneObject::Create("Camera");
    Camera* camera = object->AddComponent<Camera>();
    // The recognizer has to be on the object before the first Steps call, or the zoom turns itself
    // off.
    object->AddComponent<PinchRecognizer>();
    auto* zoom = object->AddComponent<UIPinchToZoom>();
    zoom->zoomSpeed = 0.1f;  // units per centimetre
    Steps(1);
    EXPECT_EQ(zoom->DefaultFov(), 60);

    PlayerInput::Pinch({500, 500}, 100, 200, 1);  // 1 cm apart: target 0.1
    EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 0.1f);
    // Each 0.1 s frame covers 0.1 x 4 = 40% of the rest of the way.
    const float before = zoom->ZoomAmount();
    // The pinch has already run a frame of its own, so the check starts from the amount read just
    // before this step rather than from 0.
    Steps(1);
    EXPECT_NEAR(zoom->ZoomAmount(), before + (0.1f - before) * 0.4f, 1e-5f);
    // Each frame leaves 60% of the gap, so after 60 frames the remainder is far below the
    // tolerance.
    Steps(60);
    EXPECT_NEAR(zoom->ZoomAmount(), 0.1f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 59.9f, 1e-3f);

    // The fingers spread by 1000 pixels, or 10 cm, which adds 10 x 0.1 = 1.0 to the target of 0.1.
    // The sum of 1.1 is cut to the upper bound of 0.5, which ZoomPercent reports as 1.
    PlayerInput::Pinch({500, 500}, 100, 1100, 2);  // 10 cm: far beyond the bound
    EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 0.5f);
    Steps(80);
    EXPECT_NEAR(zoom->ZoomPercent(), 1.0f, 1e-4f);
    zoom->SetIdealZoomAmount(-3);
    EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 0.0f);

    // A big time step is clamped to the whole distance, never beyond.
    zoom->SetIdealZoomAmount(0.25f);
    engine_.Step(5);
    EXPECT_NEAR(zoom->ZoomAmount(), 0.25f, 1e-6f);
}

TEST_F(ZoomTest, PinchToZoomByPositionAndOrthographicSize) {
    SceneObject* object = SceneObject::Create("Camera");
    WidgetTransform::Of(*object).localPosition = {1, 2, -10};
    Camera* camera = object->AddComponent<Camera>();
    object->AddComponent<PinchRecognizer>();
    auto* zoom = object->AddComponent<UIPinchToZoom>();
    zoom->zoomMethod = UIPinchToZoom::ZoomMethod::Position;
    Steps(1);
    // In Position mode the amount moves the camera along z, from -10 to -9.5, while x and y keep
    // their values.
    zoom->SetZoomAmount(0.5f);
    EXPECT_EQ(camera->position(), (Vector3{1, 2, -9.5f}));

    zoom->zoomMethod = UIPinchToZoom::ZoomMethod::FOV;
    zoom->SmoothSpeed = 0;  // the zoom stays where it is set
    camera->orthographic = true;
    camera->orthographicSize = 0.3f;
    // Takes the size of 0.3 as the new baseline. It must follow the change of mode and size,
    // because zoom amounts are subtracted from the stored default.
    zoom->SetDefaults();
    SceneObject* panel = SceneObject::Create("Panel");
    auto* view = panel->AddComponent<WidgetScrollView>();
    view->viewWidth = 10;
    view->viewHeight = 20;
    zoom->scrollView = panel;
    // 0.3 - 0.5 would give a negative size, so the floor of 0.1 applies.
    zoom->SetZoomAmount(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f) << "never below 0.1";
    // Eleven frames of 0.1 s outlast the tween. The target is the panel size times the new camera
    // size: 10 x 0.1 = 1 and 20 x 0.1 = 2.
    Steps(11);  // the camera's tween of 1 s to the panel's size times the new size
    EXPECT_NEAR(camera->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(camera->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(camera->position().z, 0.0f, 1e-4f);
}

TEST_F(ZoomTest, PinchToScaleJumpsWithoutSmoothingAndLeavesAnUnchangedPanel) {
    SceneObject* object = SceneObject::Create("Scaler");
    object->AddComponent<PinchRecognizer>();
    WidgetTransform::Of(*object).localScale = {100, 50, 1};
    auto* scale = object->AddComponent<UIPinchToScale>();
    auto* view = SceneObject::Create("View")->AddComponent<WidgetScrollView>();
    scale->scrollView = view;
    scale->smoothingSpeed = 0;
    // Weights multiply per axis. At a scale of 1.5 the width is 100 x 1.5 x 1 = 150 and the height
    // is 50 x 1.5 x 2 = 150.
    scale->scaleWeights = {1, 2, 1};
    Steps(1);
    EXPECT_EQ(view->viewWidth, 100) << "the clamped scale equals the current one: the panel is not touched";
    PlayerInput::Pinch({500, 500}, 100, 150, 1);  // half a centimetre
    EXPECT_FLOAT_EQ(scale->ScaleAmount(), 1.5f) << "no smoothing: at the target in one frame";
    EXPECT_FLOAT_EQ(view->viewWidth, 150);
    EXPECT_FLOAT_EQ(view->viewHeight, 150);
    // Three more centimetres would take the scale well past 2, so this checks the upper bound.
    PlayerInput::Pinch({500, 500}, 100, 400, 1);
    EXPECT_FLOAT_EQ(scale->ScaleAmount(), 2.0f);
}

// The base constructor runs first, so the engine exists before any object is created here.
class ZoomControlTest : public ZoomTest {
  protected:
    ZoomControlTest() {
        Screen::SetSize(1000, 1000);
        SceneObject* object = SceneObject::Create("Map Camera");
        camera_ = object->AddComponent<Camera>();
        camera_->orthographic = true;
        camera_->orthographicSize = 1;
        drag_ = object->AddComponent<WidgetDragCamera>();
        control_ = SceneObject::Create("Zoom")->AddComponent<UIZoomControl>();
        control_->zoomCamera = camera_;
        control_->min = 0.5f;
        control_->max = 2;
    }
    Camera* camera_;
    WidgetDragCamera* drag_;
    UIZoomControl* control_;
};

TEST_F(ZoomControlTest, APinchStartsOnlyOnceBothFingersMoveAndEndsWithAFinger) {
    InputDevice& device = engine_.Input();
    Steps(1);
    EXPECT_EQ(control_->fingerOneId, -1) << "the first frame without two fingers clears the ids";
    device.SetFinger(1, {400, 500});
    // Two frames let the finger count as resting, so the later failure to start comes from its
    // lack of movement and not from its having just touched.
    Steps(2);  // the first finger rests
    device.SetFinger(2, {600, 500});
    Steps(1);
    EXPECT_EQ(control_->fingerOneId, -1) << "the first finger did not move";
    EXPECT_FALSE(drag_->Enabled()) << "no dragging with two fingers";
    device.SetFinger(1, {350, 500});
    device.SetFinger(2, {650, 500});
    // Both fingers have moved since the last frame, so their ids are taken and their distance of
    // 300 pixels becomes the reference.
    Steps(1);
    EXPECT_EQ(control_->fingerOneId, 1);
    EXPECT_EQ(control_->fingerTwoId, 2);
    EXPECT_EQ(camera_->orthographicSize, 1) << "tracking counts from the next frame";
    device.SetFinger(1, {320, 500});
    device.SetFinger(2, {680, 500});
    Steps(1);
    // The distance grows from 300 to 360, so 1 - 1.2 = -0.2, doubled to -0.4, which brings the
    // size from 1 to 0.6.
    EXPECT_NEAR(camera_->orthographicSize, 1 * (1 + (1 - 360.0f / 300.0f) * 2), 1e-4f)
        << "spreading zooms in";
    device.LiftFinger(2);
    Steps(2);  // the lifted finger still shows as ended for one frame
    EXPECT_EQ(control_->fingerOneId, -1);
    EXPECT_TRUE(drag_->Enabled());
}

TEST_F(ZoomControlTest, TheWheelZoomsAroundThePointerWithinTheBounds) {
    // The pointer is away from the centre at (500, 500), so keeping this point in place takes a
    // camera move as well as a new size.
    const Vector3 before = camera_->ScreenToWorldPoint({800, 800, 0});
    PlayerInput::Scroll({800, 800}, 2);  // 2 x 0.125: a quarter larger
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 1.25f);
    EXPECT_EQ(drag_->scale, (Vector2{1.25f, 1.25f}));
    const Vector3 after = camera_->ScreenToWorldPoint({800, 800, 0});
    EXPECT_NEAR(after.x, before.x, 1e-4f) << "the point under the pointer stays put";
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    // Ten scrolls of 4 go well past either bound, so the size must stop exactly at max and then at
    // min.
    for (int i = 0; i < 10; ++i) PlayerInput::Scroll({800, 800}, 4);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 2.0f);
    for (int i = 0; i < 10; ++i) PlayerInput::Scroll({800, 800}, -4);
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 0.5f);
    // Reset returns to the size the camera had before any scrolling, not to a bound.
    control_->Reset();
    EXPECT_EQ(camera_->orthographicSize, 1);
    EXPECT_EQ(UIZoomControl::Instance(), control_);
}

// The result is a static flag, so other code can read it without holding the component.
TEST_F(ZoomControlTest, CameraZoomPinchPublishesTwoFingers) {
    SceneObject::Create("Watcher")->AddComponent<CameraZoomPinch>();
    InputDevice& device = engine_.Input();
    device.SetFinger(1, {1, 1});
    device.SetFinger(2, {2, 2});
    Steps(1);
    EXPECT_TRUE(CameraZoomPinch::inZoom);
    device.LiftAllFingers();
    // Two frames are needed, since lifted fingers are still reported as ended in the first.
    Steps(2);
    EXPECT_FALSE(CameraZoomPinch::inZoom);
}

}  // namespace
}  // namespace bluegray
