/*
 * Checks when colliders in the scene take a hit away from a canvas that lies behind them. The
 * fixture sets up an orthographic camera, a canvas with one button in its centre and a raycaster,
 * and asks the event system for hits at that point. Tests then vary the blocking mode, render
 * mode, plane distance and layer mask. The last one lets the transition manager set up the canvas
 * and repeats the same hit test.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/main_ui_transition_manager.hpp"

namespace bluegray {
namespace {

using Mode = GraphicRaycasterWidget::BlockingObjects;

class RaycastBlockingTest : public testing::CanvasTest {
  protected:
    // Builds the parts but leaves the render mode, camera and blocking mode to each test, since
    // those are what decide whether a blocker counts.
    RaycastBlockingTest() {
        // The fixture's canvas would answer the same point; it stays out of the way.
        canvas_->SetActive(false);
        SceneObject* cameraObject = SceneObject::Create("UI Camera");
        camera_ = cameraObject->AddComponent<Camera>();
        camera_->orthographic = true;
        // The orthographic size is half the height of the view, so 960 gives 1920 units for a
        // canvas 1920 pixels high.
        camera_->orthographicSize = 960;  // one world unit a pixel around the screen's centre
        hud_ = SceneObject::Create("HUD");
        hud_->AddComponent<RectTransform>();
        hudCanvas_ = hud_->AddComponent<Canvas>();
        hudCanvas_->FitScreen({1080, 1920});
        raycaster_ = hud_->AddComponent<GraphicRaycasterWidget>();
        button_ = MakeRect("Button", hud_, {200, 200}, {0, 0});
        button_->AddComponent<Image>();
    }
    // A blocker in front of the screen's centre, 45 to 55 units in front of the camera.
    SceneObject* AddBlocker(bool twoD) {
        SceneObject* object = SceneObject::Create(twoD ? "Sprite" : "Building");
        WidgetTransform::Of(*object).localPosition = {0, 0, 50};
        if (twoD) {
            object->AddComponent<BoxCollider2D>()->size = {100, 100};
        } else {
            object->AddComponent<BoxCollider>()->size = {100, 100, 10};
        }
        return object;
    }
    // (540, 960) is the centre of the 1080 by 1920 canvas, where both the button and the blocker
    // lie. Comparing the first hit means that something in front of the button also counts as a
    // miss.
    bool HitsButton() {
        const auto hits = system_->RaycastAll({540, 960});
        return !hits.empty() && hits.front().object.Get() == button_;
    }

    Camera* camera_ = nullptr;
    SceneObject* hud_ = nullptr;
    Canvas* hudCanvas_ = nullptr;
    GraphicRaycasterWidget* raycaster_ = nullptr;
    SceneObject* button_ = nullptr;
};

// A hit is lost only when the mode covers the blocker's kind and the blocker is nearer than the
// canvas. The 3D box fills distances 45 to 55: a canvas at 100 is behind it and is blocked, one at
// 30 is before it and keeps its hit. An overlay canvas keeps its hit even in mode All.
TEST_F(RaycastBlockingTest, SceneObjectsInFrontOfACameraCanvasBlockItsHits) {
    const struct {
        const char* what;
        Mode mode;
        Canvas::RenderMode render;
        bool twoD;
        float planeDistance;
        bool hits;
    } cases[] = {
        {"3D blocker, 3D mode", Mode::ThreeD, Canvas::RenderMode::ScreenSpaceCamera, false, 100, false},
        {"3D blocker, all", Mode::All, Canvas::RenderMode::ScreenSpaceCamera, false, 100, false},
        {"3D blocker, 2D mode", Mode::TwoD, Canvas::RenderMode::ScreenSpaceCamera, false, 100, true},
        {"2D blocker, 2D mode", Mode::TwoD, Canvas::RenderMode::ScreenSpaceCamera, true, 100, false},
        {"2D blocker, 3D mode", Mode::ThreeD, Canvas::RenderMode::ScreenSpaceCamera, true, 100, true},
        {"no blocking", Mode::None, Canvas::RenderMode::ScreenSpaceCamera, false, 100, true},
        {"widget mode only", Mode::Widget, Canvas::RenderMode::ScreenSpaceCamera, false, 100, true},
        {"canvas in front of the blocker", Mode::All, Canvas::RenderMode::ScreenSpaceCamera, false, 30, true},
        {"overlay canvas", Mode::All, Canvas::RenderMode::ScreenSpaceOverlay, false, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* blocker = AddBlocker(c.twoD);
        raycaster_->m_BlockingObjects = c.mode;
        hudCanvas_->renderMode = c.render;
        // Set for the overlay row too, so that row differs from the blocked ones by its render
        // mode and not by a missing camera.
        hudCanvas_->worldCamera = camera_;
        hudCanvas_->planeDistance = c.planeDistance;
        EXPECT_EQ(HitsButton(), c.hits);
        // Removed at once, because a blocker left over from one row would also stand in front of
        // the next row's canvas.
        DestroyImmediate(blocker);
    }
}

// The mask holds one bit for each layer. 1 << 8 has just the bit of layer 8, so a blocker on layer
// 0 is passed over; the first check shows that the default mask includes layer 0.
TEST_F(RaycastBlockingTest, TheBlockingMaskChoosesTheLayers) {
    AddBlocker(false);
    raycaster_->m_BlockingObjects = Mode::ThreeD;
    hudCanvas_->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    hudCanvas_->worldCamera = camera_;
    EXPECT_FALSE(HitsButton());
    raycaster_->m_BlockingMask = 1 << 8;
    EXPECT_TRUE(HitsButton()) << "the blocker's layer 0 is not in the mask";
}

TEST_F(RaycastBlockingTest, ACameraCanvasWithoutItsCameraIsNotBlockedAndOutsideTheViewNothingHits) {
    AddBlocker(false);
    raycaster_->m_BlockingObjects = Mode::All;
    hudCanvas_->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    // Without a world camera there is no event camera to measure a blocker's distance from, so the
    // button is hit despite mode All.
    EXPECT_EQ(raycaster_->eventCamera(), nullptr);
    EXPECT_TRUE(HitsButton());
    hudCanvas_->worldCamera = camera_;
    camera_->rect = {0.5f, 0, 0.5f, 1};  // the camera draws the right half only
    EXPECT_TRUE(system_->RaycastAll({100, 960}).empty());
}

TEST_F(RaycastBlockingTest, TheTransitionManagerPutsACanvasInFrontOfTheCanvasCamera) {
    SceneObject* holder = SceneObject::Create("Transitions");
    auto* transitions = holder->AddComponent<MainUITransitionManager>();
    transitions->_canvasUICamera = camera_;
    transitions->_screenManagerCanvas = hudCanvas_;
    // Switched off first, so that the check after SetupCanvas() proves the manager activates the
    // canvas object itself.
    hud_->SetActive(false);
    transitions->SetupCanvas(*hud_);
    EXPECT_TRUE(hud_->ActiveSelf());
    EXPECT_EQ(hudCanvas_->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(hudCanvas_->worldCamera.Get(), camera_);
    EXPECT_EQ(hudCanvas_->sortingOrder, 1);
    // Mode ThreeD would let the box block the canvas if it were nearer. The hit survives because 0
    // is less than the box's front at 45, not because blocking is off.
    raycaster_->m_BlockingObjects = Mode::ThreeD;
    EXPECT_TRUE(HitsButton()) << "at plane distance 0 the canvas lies on the near plane, before any blocker";
    AddBlocker(false);
    EXPECT_TRUE(HitsButton());
    transitions->ChangeCanvasUICameraDepth(7);
    EXPECT_EQ(camera_->depth, 7);
    // Disables the canvas component; the check reads the component and not the active state of its
    // object.
    transitions->ToggleScreenManagerCanvas(false);
    EXPECT_FALSE(hudCanvas_->Enabled());
}

}  // namespace
}  // namespace bluegray
