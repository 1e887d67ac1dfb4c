// The trail scene's cameras: the rig frames its targets with offsets scaled to the view and
// covers and uncovers the view; the manager's moves kill the opposite move where it stands, move
// the landmark view's follow target and recentre it.
#include "trail/scene/veldtrek_camera_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

class VeldtrekCameraTest : public ::testing::Test {
  protected:
    VeldtrekCameraTest() {
        // The view's shape comes from this size, and the expected half widths below are worked out
        // from it.
        Screen::SetSize(1080, 1920);
        manager = VeldtrekCameraManager::Build();
    }
    // The tween runner is shared by the process; a tween still running would go on to touch
    // cameras that are gone.
    ~VeldtrekCameraTest() override { TweenRunner::Instance().Clear(); }
    void Seconds(float seconds) {
        // Whole frames of 20 ms, fifty to the second. Adding 0.5 rounds before the cut: 0.26 s is
        // meant as 13 frames, and a float just under 13 would otherwise give 12.
        for (int i = 0, n = static_cast<int>(seconds * 50 + 0.5f); i < n; ++i) engine_.Step(0.02);
    }
    Camera& Trail() { return *manager->TrailCamera.Get(); }
    CameraRig& TrailRig() { return *manager->TrailCameraRig.Get(); }
    Camera& Landmark() { return *manager->LandmarkCamera.Get(); }
    CameraRig& LandmarkRig() { return *manager->LandmarkCameraRig.Get(); }

    Engine engine_;
    VeldtrekCameraManager* manager = nullptr;
};

TEST_F(VeldtrekCameraTest, TheRigFramesItsTargetsWeightedWithOffsetsOfTheViewsHalfExtent) {
    CameraRig& rig = TrailRig();
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    WidgetTransform::Of(*a).localPosition = {10, 4, 0};
    WidgetTransform::Of(*b).localPosition = {20, 8, 0};
    rig.AddCameraTarget(*a, 1, 1);
    // With sideways weights 1 and 1 the x is (10 + 20) / 2 = 15; with upright weights 1 and 0 the
    // y stays at A's 4.
    rig.AddCameraTarget(*b, 1, 0);  // pulls only sideways
    rig.horizontalFollowOffset = -0.5f;
    rig.verticalFollowOffset = 0.25f;
    Seconds(0.1f);
    // Half height 14, half width 14 x 1080 / 1920 = 7.875.
    const Vector3 at = Trail().position();
    // 15 - 3.9375 = 11.0625 across and 4 + 3.5 = 7.5 up: the offsets are shares of the half
    // extents and not world units.
    EXPECT_NEAR(at.x, 15 - 0.5f * 7.875f, 1e-3f);
    EXPECT_NEAR(at.y, 4 + 0.25f * 14, 1e-3f);
    EXPECT_EQ(at.z, -10) << "the depth is kept";
    EXPECT_NEAR(rig.WorldToViewport({at.x, at.y, 0}).x, 0.5f, 1e-4f) << "the framed point is the centre";

    // B is destroyed without being taken off the rig, so the rig must notice the dead target
    // itself. Only A is left: 10 - 3.9375 = 6.0625.
    DestroyImmediate(b);
    Seconds(0.1f);
    EXPECT_NEAR(Trail().position().x, 10 - 0.5f * 7.875f, 1e-3f) << "a target gone is skipped";
    rig.RemoveAllCameraTargets();
    // The follow offsets are still set, yet the camera ends exactly at 3 and 2, so they apply only
    // while there is a target to follow.
    rig.MoveCameraInstantlyToPosition({3, 2});
    Seconds(0.1f);
    EXPECT_NEAR(Trail().position().x, 3, 1e-4f) << "without targets the camera stands where it was put";
    EXPECT_NEAR(Trail().position().y, 2, 1e-4f);
}

TEST_F(VeldtrekCameraTest, TheTransitionUncoversOnEnteringAndCoversOnExitingWithItsEvents) {
    CameraRig& rig = TrailRig();
    rig.transitionDuration = 0.5f;
    // Declared before the subscriptions, so it is destroyed after them and their handlers never
    // write to a vector that is gone.
    std::vector<std::string> seen;
    auto a = rig.OnTransitionEnterStarted.Subscribe([&] { seen.push_back("enter started"); });
    auto b = rig.OnTransitionEnterEnded.Subscribe([&] { seen.push_back("enter ended"); });
    auto c = rig.OnTransitionExitStarted.Subscribe([&] { seen.push_back("exit started"); });
    auto d = rig.OnTransitionExitEnded.Subscribe([&] { seen.push_back("exit ended"); });
    manager->EnterTransitionTrailCamera();
    EXPECT_EQ(rig.CoverAmount(), 1) << "entering starts covered";
    // 0.26 of 0.5 s is just past the middle, so about half of the cover is left. The next 0.3 s
    // bring the total to 0.56 s, beyond the end.
    Seconds(0.26f);
    EXPECT_NEAR(rig.CoverAmount(), 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_EQ(rig.CoverAmount(), 0);
    manager->ExitTransitionTrailCamera();
    Seconds(0.6f);
    EXPECT_EQ(rig.CoverAmount(), 1);
    // The four events are compared as one list, so an event that came twice or out of turn would
    // fail as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter started", "enter ended", "exit started", "exit ended"}));
}

TEST_F(VeldtrekCameraTest, AZoomInDuringAZoomOutStopsItAndTweensBackFromWhereItStands) {
    // From 14 to 18 in 3 s, stopped at half time. The bounds of 15 and 18 are wide enough not to
    // depend on the curve of the tween.
    manager->ZoomOutTrailCamera(18, 3, -0.339f, 0);
    Seconds(1.5f);
    const float halfway = Trail().orthographicSize;
    EXPECT_GT(halfway, 15);
    EXPECT_LT(halfway, 18);
    EXPECT_LT(TrailRig().horizontalFollowOffset, -0.1f) << "the offset moves with the size";
    manager->ZoomInTrailCamera(14, 1.5f, 0, 0);
    Seconds(0.04f);
    EXPECT_LT(Trail().orthographicSize, halfway) << "from the current size, not from 18";
    // Long enough for both moves: the zoom-in needs 1.5 s and the zoom-out had 1.5 s left. Had the
    // old tween survived, the size would not rest at 14.
    Seconds(3);
    EXPECT_NEAR(Trail().orthographicSize, 14, 1e-4f) << "the zoom-out did not take over again";
    EXPECT_NEAR(TrailRig().horizontalFollowOffset, 0, 1e-4f);
}

TEST_F(VeldtrekCameraTest, TheLandmarkViewFollowsItsFigureAndItsZoomOutClearsTheTrailOffsets) {
    SceneObject* figure = SceneObject::Create("Figure");
    WidgetTransform::Of(*figure).localPosition = {6, -3, 0};
    // The figure becomes the landmark rig's one target while the size goes to 10, so position and
    // zoom have to be right together after the 1.6 s.
    manager->ZoomInLandmarkCamera(10, 1.5f, figure);
    ASSERT_EQ(LandmarkRig().CameraTargets().size(), 1u);
    Seconds(1.6f);
    EXPECT_NEAR(Landmark().orthographicSize, 10, 1e-4f);
    EXPECT_NEAR(Landmark().position().x, 6, 1e-4f);
    EXPECT_NEAR(Landmark().position().y, -3, 1e-4f);

    // Set by hand to the kind of values a trail zoom-out leaves, so that the landmark zoom-out has
    // something to clear.
    TrailRig().horizontalFollowOffset = -0.339f;
    TrailRig().verticalFollowOffset = 0.2f;
    manager->ZoomOutLandmarkCamera(15, 1.5f, nullptr);
    EXPECT_TRUE(LandmarkRig().CameraTargets().empty()) << "no target: the rig follows nothing";
    Seconds(1.6f);
    EXPECT_NEAR(Landmark().orthographicSize, 15, 1e-4f);
    EXPECT_NEAR(TrailRig().horizontalFollowOffset, 0, 1e-4f) << "with no trail zoom-in after it";
    EXPECT_NEAR(TrailRig().verticalFollowOffset, 0, 1e-4f);

    // No frame is stepped between this call and the checks, so the camera has to be moved by the
    // call and not by a tween or by the rig's next update.
    manager->RecenterLandmarkCamera();
    EXPECT_NEAR(Landmark().position().x, 0, 1e-4f) << "at once";
    EXPECT_NEAR(Landmark().position().y, 0, 1e-4f);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
