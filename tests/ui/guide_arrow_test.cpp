/*
 * Tests the arrows that guide a player to a control, which the UI manager places a short time
 * after being asked. The canvas arrow is copied from a template and becomes a child of the guided
 * control or of the safe area. The widget arrow is one existing object that is shown, placed
 * through a hook and hidden again. Tests move the clock with Wait() to get past the delay, then
 * look at the active arrow, its parent and its placement. Clicks, disabling and an explicit call
 * each remove it.
 */
#include <gtest/gtest.h>

#include "canvas_ui_test_scene.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;
using testing::MakeRect;

class GuideArrowTest : public CanvasUiTest {
  protected:
    // The screen is registered before the manager starts, and the template is parented to an
    // inactive object. That keeps the template itself out of sight while copies under an active
    // control can show.
    GuideArrowTest() {
        AddScreen("Window - Store");
        StartManager();
        SceneObject* safeArea = MakeRect("Safe Area", canvas_, {}, true);
        ui_ = safeArea->AddComponent<UIManager>();
        SceneObject* templates = SceneObject::Create("[Templates]");
        templates->SetActive(false);
        arrowTemplate_ = MakeRect("Arrow", templates, {80, 120});
        ui_->GuideArrow = Weak<SceneObject>(arrowTemplate_);
    }
    // A button whose centre sits at world height `y`.
    SceneObject* Control(const std::string& name, float y) {
        SceneObject* control = MakeRect(name, canvas_, {200, 100});
        control->AddComponent<Image>();
        control->AddComponent<Button>();
        control->GetComponent<RectTransform>()->SetPosition({540, y, 0});
        return control;
    }
    // Runs the engine in steps of 0.05 s, so Wait(0.15) makes three. The tiny margin stops a
    // rounding error in the sum from adding one step too many.
    void Wait(double seconds) {
        for (double t = 0; t + 1e-9 < seconds; t += 0.05) engine_.Step(0.05);
    }

    UIManager* ui_ = nullptr;
    SceneObject* arrowTemplate_ = nullptr;
};

// The limit is a world height of 0.5: a control at 0.6 or 1400 gets the arrow turned by 180
// degrees, one at 0.5 or 0.25 gets it unturned. The value 0.5 itself belongs to the lower side.
TEST_F(GuideArrowTest, TheArrowPointsFromAboveOrBelowByTheControlsHeight) {
    struct Case {
        float y;
        Vector2 anchor;
        Quaternion rotation;
    };
    for (const Case& c :
         {Case{1400, {0.5f, 0}, Quaternion::AboutZ(180)}, Case{0.6f, {0.5f, 0}, Quaternion::AboutZ(180)},
          Case{0.5f, {0.5f, 1}, Quaternion::Identity()}, Case{0.25f, {0.5f, 1}, Quaternion::Identity()}}) {
        SceneObject* control = Control("Build", c.y);
        ui_->AddGuideArrow(control);
        Wait(0.15);
        EXPECT_EQ(ui_->ActiveGuideArrow(), nullptr) << c.y;  // placed 0.2 s after the call
        Wait(0.1);
        SceneObject* arrow = ui_->ActiveGuideArrow();
        ASSERT_NE(arrow, nullptr) << c.y;
        EXPECT_EQ(arrow->Name(), "Guide Arrow");
        EXPECT_EQ(arrow->Parent(), control);
        // The template is 120 high, so the expected y is 150 - 60 = 90 with the pivot at the
        // bottom and 150 + 60 = 210 with the pivot at the top.
        auto* rect = arrow->GetComponent<RectTransform>();
        EXPECT_EQ(rect->anchorMin, c.anchor) << c.y;
        EXPECT_EQ(rect->pivot, c.anchor) << c.y;
        EXPECT_TRUE(rect->localRotation.IsValid()) << c.y;
        // Half-angles make up a quaternion: 180 degrees about Z is z = 1, w = 0, and no turn is z
        // = 0, w = 1.
        EXPECT_NEAR(rect->localRotation.z, c.rotation.z, 1e-6) << c.y;
        EXPECT_NEAR(rect->localRotation.w, c.rotation.w, 1e-6) << c.y;
        // Anchored 150 above, then the pivot moved to the preset point without moving the arrow.
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 150 - 120 * (0.5f - c.anchor.y)) << c.y;
        // The arrow is a child of the control and goes with it, so the next case can again expect
        // no arrow after 0.15 s.
        DestroyImmediate(control);
    }
}

// Both ways of finishing with the control take the arrow down. The step after each lets the
// removal take effect before the check.
TEST_F(GuideArrowTest, DisablingOrClickingTheGuidedControlRemovesTheArrowForGood) {
    SceneObject* build = Control("Build", 1000);
    ui_->AddGuideArrow(build);
    Wait(0.25);
    ASSERT_NE(ui_->ActiveGuideArrow(), nullptr);
    EXPECT_TRUE(PlayerInput::Tap(*build));
    Wait(0.05);
    EXPECT_EQ(ui_->ActiveGuideArrow(), nullptr);

    // A later arrow elsewhere is also removed by a later disable of the first control.
    SceneObject* other = Control("Other", 400);
    ui_->AddGuideArrow(other);
    Wait(0.25);
    ASSERT_NE(ui_->ActiveGuideArrow(), nullptr);
    // The first control's reaction to being disabled outlives its own arrow. It removes whichever
    // arrow is active, even one on another control.
    build->SetActive(false);
    Wait(0.05);
    EXPECT_EQ(ui_->ActiveGuideArrow(), nullptr);
}

// The first placement is due at 0.2 s and the second at 0.3 s, since B is asked for 0.1 s later.
// Both have run by the check at 0.45 s, and the later one must have replaced the earlier arrow on
// A.
TEST_F(GuideArrowTest, OnlyOneArrowAndTheLaterOfTwoPlacementsWins) {
    SceneObject* a = Control("A", 1000);
    SceneObject* b = Control("B", 400);
    ui_->AddGuideArrow(a->GetComponent<RectTransform>());
    Wait(0.1);
    ui_->AddGuideArrow(b->GetComponent<RectTransform>());
    Wait(0.35);
    ASSERT_NE(ui_->ActiveGuideArrow(), nullptr);
    EXPECT_EQ(ui_->ActiveGuideArrow()->Parent(), b);
    EXPECT_EQ(a->ChildCount(), 0u);
    ui_->DestroyActiveGuideArrow();
    Wait(0.05);
    EXPECT_EQ(b->ChildCount(), 0u);
    EXPECT_FALSE(ui_->IsGuideArrowVisible);
}

TEST_F(GuideArrowTest, RepeatingArrowsWaitForAClearScreen) {
    SceneObject* build = Control("Build", 1000);
    ui_->ScaleButtonIsPressed = true;
    ui_->AddRepeatingGuideArrow(build);
    Wait(0.3);
    EXPECT_EQ(ui_->ActiveGuideArrow(), nullptr);
    ui_->ScaleButtonIsPressed = false;
    manager_->Show("Window - Store");
    Tick();
    EXPECT_FALSE(ui_->CanShowGuideArrow());
    ui_->AddRepeatingGuideArrow(build);
    Wait(0.3);
    EXPECT_EQ(ui_->ActiveGuideArrow(), nullptr);
    manager_->Hide();
    Tick();
    EXPECT_TRUE(ui_->CanShowGuideArrow());
    ui_->AddRepeatingGuideArrow(build);
    Wait(0.3);
    EXPECT_NE(ui_->ActiveGuideArrow(), nullptr);
}

// Two very different positions give the same anchors and the same y of 110. The arrow for the map
// centre differs only in its height of 256.
TEST_F(GuideArrowTest, TheMiddleArrowIgnoresThePositionGiven) {
    for (Vector3 position : {Vector3{0, 0, 0}, Vector3{900, 100, 5}}) {
        ui_->AddGuideArrow(position);
        Wait(0.25);
        SceneObject* arrow = ui_->ActiveGuideArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->Parent(), &ui_->_safeArea());
        auto* rect = arrow->GetComponent<RectTransform>();
        EXPECT_EQ(rect->anchorMin, (Vector2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 110);
    }
    ui_->AddGuideArrowOnMapCenter();
    Wait(0.25);
    EXPECT_FLOAT_EQ(ui_->ActiveGuideArrow()->GetComponent<RectTransform>()->anchoredPosition.y, 256);
    // Three arrows have been placed by now, so a single child proves that each new one replaced
    // the one before.
    EXPECT_EQ(ui_->_safeArea().ChildCount(), 1u);
}

TEST_F(GuideArrowTest, TheWidgetArrowIsShownAndHidden) {
    UIComponents holders;
    SceneObject* widgetArrow = SceneObject::Create("Widget Guide Arrow");
    widgetArrow->SetActive(false);
    holders.guideArrow = Weak<SceneObject>(widgetArrow);
    ui_->uiComponents = &holders;
    SceneObject* target = Control("Tile", 900);
    int placed = 0;
    // The hook takes over the placing, so the test can check which arrow and target it is given
    // and that the raise is 50. The counter proves it ran exactly once.
    InterfaceHooks::Instance().placeWidgetGuideArrow = [&](SceneObject& arrow, SceneObject& t, float raise) {
        EXPECT_EQ(&arrow, widgetArrow);
        EXPECT_EQ(&t, target);
        EXPECT_FLOAT_EQ(raise, 50);
        ++placed;
    };
    ui_->AddWidgetGuideArrow(target);
    Wait(0.25);
    EXPECT_TRUE(widgetArrow->ActiveSelf());
    EXPECT_TRUE(ui_->IsWidgetGuideArrowVisible());
    EXPECT_EQ(placed, 1);
    ui_->DestroyActiveGuideArrow();
    // Hiding works at once, with no step in between, because the object is only deactivated and
    // not destroyed.
    EXPECT_FALSE(widgetArrow->ActiveSelf());
    EXPECT_FALSE(ui_->IsWidgetGuideArrowVisible());
    // `holders` lives on this function's stack, so the manager must let go of it before the test
    // returns.
    ui_->uiComponents = nullptr;
}

// The guide's reaction is added beside the button's own click action and must not replace it.
// Disabling the tile has to hide the arrow as well, since no click can follow.
TEST_F(GuideArrowTest, AClickOfTheGuidedWidgetButtonOrItsDisablingHidesTheWidgetArrow) {
    UIComponents holders;
    SceneObject* widgetArrow = SceneObject::Create("Widget Guide Arrow");
    widgetArrow->SetActive(false);
    holders.guideArrow = Weak<SceneObject>(widgetArrow);
    ui_->uiComponents = &holders;
    SceneObject* tile = SceneObject::Create("Tile");
    int clicks = 0;
    tile->AddComponent<WidgetButton>()->onClick.push_back([&] { ++clicks; });

    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "clicked" : "disabled");
        tile->SetActive(true);
        ui_->AddWidgetGuideArrow(tile);
        Wait(0.25);
        ASSERT_TRUE(widgetArrow->ActiveSelf());
        if (byClick) {
            SendWidgetClick(*tile);
            EXPECT_EQ(clicks, 1) << "the button's own action still runs";
        } else {
            tile->SetActive(false);
        }
        EXPECT_FALSE(widgetArrow->ActiveSelf());
    }
    ui_->uiComponents = nullptr;
}

// The flag belongs to the manager and not to the arrow, so it has to return to true by itself. It
// goes off with the call and is back on by 0.55 s, ready for the next arrow.
TEST_F(GuideArrowTest, ParticlesAreSwitchedOffForOneArrowOnly) {
    SceneObject* build = Control("Build", 1000);
    ui_->AddGuideArrow(build, false);
    EXPECT_FALSE(ui_->ShowArrowParticles());
    Wait(0.55);
    EXPECT_TRUE(ui_->ShowArrowParticles());
    ui_->Guide("Build Guide New City");
    EXPECT_EQ(ui_->GuideState(), "Build Guide New City");
}

}  // namespace
}  // namespace bluegray
