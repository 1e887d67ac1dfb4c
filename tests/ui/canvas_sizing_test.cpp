/*
 * Checks how cameras, canvases and widgets adapt to the screen's shape: bands on screens taller
 * than 9:16, insets from the safe area, canvas sizes converted to widget units, and a loading
 * spinner scaled by the screen controller. Pure calculations are compared with tables, and the
 * components are then run in small scenes. The screen's size and safe area are static, so a test
 * sets them before creating components that read them on waking. Objects whose components need
 * their fields set by then are kept inactive until the fields are filled in.
 */
#include "ui/core/canvas_sizing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/engine/ports.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_anchor.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/loading_indicator.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

class CanvasSizingTest : public ::testing::Test {
  protected:
    // Screen size and registered textures outlive a test, so both are put back for the next one.
    ~CanvasSizingTest() override {
        Screen::SetSize(1080, 1920);
        TextureResources::Clear();
    }
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    Engine engine_;
};

// The zone keeps the full width, takes 16/9 of it as height and is centred. For 1440x3200 the
// height is 1440 * 16 / 9 = 2560 and y is (3200 - 2560) / 2 = 320; as fractions of 3200 these are
// 0.8 and 0.1. One pixel too many is enough to resize: 1921 rows leave a margin of 0.5.
TEST_F(CanvasSizingTest, LetterboxBandForATableOfScreens) {
    const struct {
        int width, height;
        bool resize;
        Rect zone;      // pixels
        Rect viewport;  // fractions
    } cases[] = {
        {1080, 1920, false, {}, {}},
        {720, 1280, false, {}, {}},
        {1536, 2048, false, {}, {}},  // a tablet, wider than 9:16
        {1080, 2340, true, {0, 210, 1080, 1920}, {0, 210.0f / 2340, 1, 1920.0f / 2340}},
        {1440, 3200, true, {0, 320, 1440, 2560}, {0, 0.1f, 1, 0.8f}},
        {1125, 2436, true, {0, 218, 1125, 2000}, {0, 218.0f / 2436, 1, 2000.0f / 2436}},
        {1080, 1921, true, {0, 0.5f, 1080, 1920}, {0, 0.5f / 1921, 1, 1920.0f / 1921}},
    };
    for (const auto& c : cases) {
        const LetterboxDecision decision = DecideLetterbox(c.width, c.height);
        EXPECT_EQ(decision.resize, c.resize) << c.width << "x" << c.height;
        // Without a resize the table holds no zone or viewport to compare with.
        if (!c.resize) continue;
        EXPECT_NEAR(decision.zone.y, c.zone.y, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(decision.zone.height, c.zone.height, 0.01) << c.width << "x" << c.height;
        EXPECT_EQ(decision.zone.width, c.zone.width);
        const Rect viewport = LetterboxViewport(decision.zone, c.width, c.height);
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(viewport.height, c.viewport.height, 1e-5) << c.width << "x" << c.height;
        EXPECT_EQ(viewport.x, 0);
        EXPECT_EQ(viewport.width, 1);
    }
    // A screen of no size must give a plain no, although its aspect ratio cannot be computed.
    EXPECT_FALSE(DecideLetterbox(0, 0).resize);
}

// The decision is taken on creation: (2340 - 1920) / 2 = 210 pixels below the zone. Changing to a
// 9:16 screen afterwards leaves it as it was, even after further frames.
TEST_F(CanvasSizingTest, WidgetFillPanelsDecidesOnceWhenCreated) {
    Screen::SetSize(1080, 2340);
    auto* panels = SceneObject::Create("WidgetFillPanels")->AddComponent<WidgetFillPanels>();
    EXPECT_TRUE(panels->ResizeOnAndroid);
    EXPECT_FALSE(panels->SimulateIPhoneX);
    EXPECT_NEAR(panels->AndroidSafeZone.y, 210, 0.01);
    Screen::SetSize(1080, 1920);
    Steps(2);
    EXPECT_TRUE(panels->ResizeOnAndroid);
}

struct GameManagerHere : GameControllerPort {
    bool Exists() const override { return true; }
};

// The main scene's cameras: the widget camera, the canvas-layer and tutorial cameras of the registry.
struct LetterboxScene {
    Camera* widget = nullptr;
    Camera* canvas = nullptr;
    Camera* tutorial = nullptr;
    int changed = 0;
};

// Fills the given struct with the cameras it creates, so the caller can inspect them after the
// load. The panels are created first because their letterbox decision is made at creation, before
// the resizing component joins the widget camera.
void BuildLetterboxScene(LetterboxScene& scene) {
    SceneObject::Create("WidgetFillPanels")->AddComponent<WidgetFillPanels>();
    auto* registry = SceneObject::Create("UIManager")->AddComponent<UIManager>();
    SceneObject* canvasCamera = SceneObject::Create("CanvasUiCamera");
    scene.canvas = canvasCamera->AddComponent<Camera>();
    registry->CanvasUiCamera = Weak<SceneObject>(canvasCamera);
    SceneObject* tutorialCamera = SceneObject::Create("TutorialCamera");
    scene.tutorial = tutorialCamera->AddComponent<Camera>();
    registry->TutorialCanvasUiCamera = Weak<SceneObject>(tutorialCamera);
    SceneObject* widgetCamera = SceneObject::Create("WidgetCamera");
    scene.widget = widgetCamera->AddComponent<Camera>();
    auto* resize = widgetCamera->AddComponent<WidgetResizeCanvas>();
    resize->mCamera = Weak<Camera>(scene.widget);
    // Counts the notifications, which lets the test tell one change of the rectangle from repeated
    // ones.
    resize->OnCameraRectChanged.AddListener([&scene] { ++scene.changed; });
}

// The widget camera is letterboxed in either scene when the screen is tall, but the two registry
// cameras only in the main scene. The third case separates the two rules: same tall screen, other
// scene, and only the widget camera moves.
TEST_F(CanvasSizingTest, CamerasAreLetterboxedOnceInTheMainScene) {
    GameManagerHere services;
    Ports::Provide<GameControllerPort>(services);
    const struct {
        const char* scene;
        int width, height;
        bool widget, canvas;
    } cases[] = {
        {"Main", 1080, 2340, true, true},
        {"Main", 1080, 1920, false, false},
        {"Start", 1080, 2340, true, false},
    };
    for (const auto& c : cases) {
        // The size has to be set before the scene is loaded, since the panels read it when they
        // are created.
        Screen::SetSize(c.width, c.height);
        LetterboxScene scene;
        engine_.Scenes().RegisterScene(c.scene, [&scene](Scene&) { BuildLetterboxScene(scene); });
        engine_.Scenes().LoadScene(c.scene);
        Steps(2);
        // The viewport is in fractions of the screen: y is about 0.0897 and the height about
        // 0.8205, which leaves equal margins above and below.
        const Rect band{0, 210.0f / 2340, 1, 1920.0f / 2340};
        const Rect whole{0, 0, 1, 1};
        ASSERT_NE(scene.widget, nullptr) << c.scene;
        EXPECT_NEAR(scene.widget->rect.y, (c.widget ? band : whole).y, 1e-5) << c.scene << c.height;
        EXPECT_NEAR(scene.widget->rect.height, (c.widget ? band : whole).height, 1e-5) << c.scene << c.height;
        EXPECT_NEAR(scene.canvas->rect.y, (c.canvas ? band : whole).y, 1e-5) << c.scene << c.height;
        EXPECT_NEAR(scene.tutorial->rect.height, (c.canvas ? band : whole).height, 1e-5)
            << c.scene << c.height;
        // The event fires once when the rectangle is changed and not at all when the camera keeps
        // the whole screen.
        EXPECT_EQ(scene.changed, c.widget ? 1 : 0) << c.scene << c.height;
        // Later changes of the screen do not move the band.
        Screen::SetSize(1080, 1920);
        Steps(1);
        EXPECT_NEAR(scene.widget->rect.height, (c.widget ? band : whole).height, 1e-5);
    }
    Ports::Withdraw<GameControllerPort>(services);
}

// The anchors are the area's two corners divided by the screen size. With y = 90 and height 2130
// on 2340 rows, the lower anchor is 90 / 2340 and the upper one (90 + 2130) / 2340. In landscape
// the same happens along x: 132 + 2076 = 2208.
TEST_F(CanvasSizingTest, SafeAreaCanvasesFollowTheAreaAtTheNextFrame) {
    const struct {
        int width, height;
        Rect area;
        AnchorFractions anchors;
    } cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, {{0, 0}, {1, 1}}},
        {1080, 2340, {0, 90, 1080, 2130}, {{0, 90.0f / 2340}, {1, 2220.0f / 2340}}},
        {2340, 1080, {132, 0, 2076, 1080}, {{132.0f / 2340, 0}, {2208.0f / 2340, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeAreaAnchors(c.area, c.width, c.height), c.anchors);
    }

    Screen::SetSize(1080, 2340);
    SceneObject* canvas = SceneObject::Create("SafeCanvas");
    auto* rect = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<SetCanvasBounds>();
    Steps(1);
    EXPECT_EQ(rect->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax, (Vector2{1, 1}));
    Screen::SetSafeArea({0, 90, 1080, 2130});
    // Setting the area does not touch the rectangle at once; the canvas picks up the change in its
    // frame update.
    EXPECT_EQ(rect->anchorMax, (Vector2{1, 1}));
    Steps(1);
    EXPECT_EQ(rect->anchorMin, (Vector2{0, 90.0f / 2340}));
    EXPECT_EQ(rect->anchorMax, (Vector2{1, 2220.0f / 2340}));

    // The rectangle and canvas are added after this component, so the update call has to find them
    // itself. It works without a frame step: the given order and the additional one are summed,
    // 100 + 5 = 105, and the safe area's anchors are applied.
    auto* overrider = SceneObject::Create("Popups")->AddComponent<CanvasPropertyOverrider>();
    auto* popupRect = overrider->Object().AddComponent<RectTransform>();
    auto* popupCanvas = overrider->Object().AddComponent<Canvas>();
    overrider->additionalSortingOrder = 5;
    overrider->UpdateCanvasProperty(100);
    EXPECT_EQ(popupCanvas->sortingOrder, 105);
    EXPECT_EQ(popupRect->anchorMin, (Vector2{0, 90.0f / 2340}));
    // With the flag off the anchors set by hand stay, while the sorting order is still written: 0
    // + 5 = 5.
    overrider->isSafeCanvas = false;
    popupRect->anchorMin = {0, 0};
    overrider->UpdateCanvasProperty(0);
    EXPECT_EQ(popupRect->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(popupCanvas->sortingOrder, 5);
}

TEST_F(CanvasSizingTest, WidgetAnchorsMoveByTheInsets) {
    // 2340 high, 100 pixels lost at the top and 60 at the bottom.
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 60, 1080, 2180});
    using Side = WidgetAnchor::Side;
    const struct {
        Side side;
        float offset;
    } anchors[] = {
        {Side::TopLeft, -100}, {Side::Top, -100},       {Side::TopRight, -100}, {Side::BottomLeft, 60},
        {Side::Bottom, 60},    {Side::BottomRight, 60}, {Side::Left, 0},        {Side::Center, 0},
    };
    // An anchor moves by the whole inset on its side: down by 100 at the top, up by 60 at the
    // bottom. Sides that touch neither edge do not move vertically.
    for (const auto& a : anchors) {
        SceneObject* object = SceneObject::Create("Anchored");
        // The bounds component adjusts its neighbour as soon as the object becomes active, so the
        // side must be set before that. No frame is stepped before the check.
        object->SetActive(false);
        auto* anchor = object->AddComponent<WidgetAnchor>();
        anchor->side = a.side;
        object->AddComponent<SetWidgetBounds>();
        object->SetActive(true);
        EXPECT_EQ(anchor->pixelOffset.y, a.offset) << static_cast<int>(a.side);
    }
    SceneObject* ignored = SceneObject::Create("Ignored");
    ignored->SetActive(false);
    auto* topAnchor = ignored->AddComponent<WidgetAnchor>();
    topAnchor->side = Side::Top;
    // The flag drops the top inset, so the anchor stays at 0 instead of moving to -100.
    ignored->AddComponent<SetWidgetBounds>()->m_IsIgnoreTop = true;
    ignored->SetActive(true);
    EXPECT_EQ(topAnchor->pixelOffset.y, 0);

    // Widget edges move by half the inset, unlike the anchors above: -100 / 2 = -50 at the top and
    // 60 / 2 = 30 at the bottom. Each edge follows the screen edge it is tied to, and a bottom
    // edge that moves gets a further -27, so the stretched widget ends at -50 and 3.
    const struct {
        float top, bottom;  // relative anchor points
        int topAbsolute, bottomAbsolute;
    } rects[] = {
        {1, 1, -50, -50 - 27},  // tied to the top
        {0, 0, 30, 30 - 27},    // tied to the bottom
        {1, 0, -50, 30 - 27},   // stretched
        {0.5f, 0.5f, 0, 0},     // centred: no offset, and no -27 for a bottom offset of 0
    };
    for (const auto& r : rects) {
        SceneObject* object = SceneObject::Create("Rect");
        object->SetActive(false);
        auto* widget = object->AddComponent<Widget>();
        widget->topAnchor.relative = r.top;
        widget->bottomAnchor.relative = r.bottom;
        object->AddComponent<SetWidgetBounds>();
        object->SetActive(true);
        EXPECT_EQ(widget->topAnchor.absolute, r.topAbsolute) << r.top << "/" << r.bottom;
        EXPECT_EQ(widget->bottomAnchor.absolute, r.bottomAbsolute) << r.top << "/" << r.bottom;
    }

    // A screen without insets moves nothing.
    Screen::SetSize(1080, 1920);
    SceneObject* plain = SceneObject::Create("Plain");
    plain->SetActive(false);
    auto* bottom = plain->AddComponent<WidgetAnchor>();
    bottom->side = Side::Bottom;
    // Starting from 40 shows that a missing inset leaves the offset alone rather than writing 0
    // over it.
    bottom->pixelOffset = {0, 40};
    plain->AddComponent<SetWidgetBounds>();
    plain->SetActive(true);
    EXPECT_EQ(bottom->pixelOffset.y, 40);
}

// The canvas size is turned into widget units by the ratio of the two scales: 1080 * 0.25 / 0.5 =
// 540 and 2340 * 0.25 / 0.5 = 1170.
TEST_F(CanvasSizingTest, TheCanvasSizedRectangleIsMeasuredInWidgetUnits) {
    SceneObject* root = SceneObject::Create("UIRoot");
    WidgetTransform::Of(*root).localScale = {0.5f, 0.5f, 0.5f};
    SceneObject* dummy = SceneObject::Create("DummyCanvas");
    auto* dummyRect = dummy->AddComponent<RectTransform>();
    dummyRect->sizeDelta = {1080, 2340};
    dummyRect->localScale = {0.25f, 0.25f, 0.25f};
    // The dummy starts switched off to show that waking the holder turns it on. It stays on for
    // the frame in which it is measured and is off again after the next one.
    dummy->SetActive(false);
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* target = SceneObject::Create("CanvasRect", holder)->AddComponent<RectTransform>();
    auto* resize = holder->AddComponent<CanvasUIResizeCanvas>();
    resize->widgetRoot = Weak<SceneObject>(root);
    resize->dummyCanvas = Weak<RectTransform>(dummyRect);
    resize->canvasRect = Weak<RectTransform>(target);
    holder->SetActive(true);
    EXPECT_TRUE(dummy->ActiveSelf());
    Steps(1);
    EXPECT_EQ(target->sizeDelta, (Vector2{540, 1170}));
    EXPECT_EQ(resize->scaleCanvas, 0.25f);
    EXPECT_EQ(resize->scaleWidget, 0.5f);
    Steps(1);
    EXPECT_FALSE(dummy->ActiveSelf());
}

TEST_F(CanvasSizingTest, SpinnerDrawsOnlyWhileOnAndWithItsTexture) {
    SceneObject* object = SceneObject::Create("Screen");
    object->SetActive(false);
    auto* screen = object->AddComponent<ScreenCtrl>();
    screen->resourcePath = {"SD/", "HD/"};
    screen->scaleFactor = {1, 2};
    // Level 1 picks the second entry of both lists, so textures come from HD/ and sizes are
    // doubled.
    screen->currentLevel = 1;
    screen->matrixCenter = {540, 960, 0};
    object->SetActive(true);
    TextureResources::Register("HD/spinner", {"spinner", 64, 64});

    SceneObject* spinnerObject = SceneObject::Create("Spinner");
    spinnerObject->SetActive(false);
    auto* spinner = spinnerObject->AddComponent<LoadingIndicator>();
    // The name is the key for the lookup: the folder prefix and this name give HD/spinner. The
    // rectangle keeps this texture's width of 32, although the texture itself is replaced by the
    // 64-wide copy.
    spinner->loadingIndicatorTex = Texture{"spinner", 32, 32};
    spinnerObject->SetActive(true);
    Steps(1);
    EXPECT_EQ(spinner->texRect.width, 32);
    ASSERT_TRUE(spinner->loadingIndicatorTex.has_value());
    EXPECT_EQ(spinner->loadingIndicatorTex->width, 64);  // the HD copy from the resources folder
    EXPECT_FALSE(spinner->LastDrawn().has_value());

    spinner->Show({10, -5});
    Steps(1);
    ASSERT_TRUE(spinner->LastDrawn().has_value());
    // (round(540) - 540) + (0 - round(16)) * 2 = -32; width 32 * 2.
    EXPECT_EQ(*spinner->LastDrawn(), (Rect{-32, -32, 64, 64}));
    // The position given to Show is scaled as well: 10 * 2 = 20 and -5 * 2 = -10.
    EXPECT_EQ(spinner->matrix.translation, (Vector3{540 - 540 + 20, 960 - 960 - 10, 0}));
    // The spinner turns 200 degrees a second about z. A quaternion's z holds the sine of half the
    // angle, hence 360 rather than 180 in the conversion to radians. At 0.2 s the angle is 40
    // degrees and z is sin(20°), about 0.342.
    EXPECT_NEAR(spinner->quat.z, std::sin(engine_.Time() * 200 * 3.14159265 / 360), 1e-4);
    spinner->Hide();
    Steps(1);
    EXPECT_FALSE(spinner->LastDrawn().has_value());

    // Halves round to even: a 33-wide rectangle's half (16.5) rounds to 16, a 35-wide one's to 18.
    EXPECT_EQ(screen->ScaledRectCenter({0, 0, 33, 35}).x, (540 - 540) + (0 - 16) * 2.0f);
    // Only the x check tells the rounding rules apart: rounding halves up would give 17 and -34
    // there. For y, 17.5 becomes 18 under both rules, giving -36.
    EXPECT_EQ(screen->ScaledRectCenter({0, 0, 33, 35}).y, (960 - 960) + (0 - 18) * 2.0f);

    // Without the resource, the spinner has no texture and draws nothing.
    SceneObject* missing = SceneObject::Create("Missing");
    missing->SetActive(false);
    auto* bare = missing->AddComponent<LoadingIndicator>();
    bare->loadingIndicatorTex = Texture{"nothing", 16, 16};
    missing->SetActive(true);
    bare->Show();
    Steps(1);
    // The texture assigned at the start is dropped when the lookup fails, so Show has nothing to
    // draw.
    EXPECT_FALSE(bare->loadingIndicatorTex.has_value());
    EXPECT_FALSE(bare->LastDrawn().has_value());
}

TEST_F(CanvasSizingTest, AMissingScreenControllerIsReportedAndReadsAsNone) {
    EXPECT_EQ(ScreenCtrl::instance(), nullptr);
    auto* screen = SceneObject::Create("Screen")->AddComponent<ScreenCtrl>();
    EXPECT_EQ(ScreenCtrl::instance(), screen);
    // With no levels filled in, the controller falls back to an empty path and a factor of 1,
    // which leaves sizes unchanged.
    EXPECT_EQ(screen->ResourcePath(), "");
    EXPECT_EQ(screen->ScaleFactor(), 1);
}

}  // namespace
}  // namespace bluegray
