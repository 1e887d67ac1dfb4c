/*
 * Builds small widget trees on a 1080x1920 canvas, acts on them as a player would, and checks
 * geometry, events and state. Most touches go through PlayerInput, which finds an object by path
 * or reference and sends the touch to whatever is topmost at its centre; a few tests drive the
 * event system directly to split a press from its release or to move the selection. Layout tests
 * compare positions worked out by hand from the canvas centre at (540, 960). Tests that loop over
 * cases destroy their widgets at the end of each round, since leftovers would cover the next
 * round's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "widgets_test_scene.hpp"

namespace bluegray {
namespace {

using testing::WidgetTest;

// Absolute tolerance, in pixels for positions; it absorbs the float error of chained rotations and
// scales.
constexpr float kTol = 1e-3f;

void ExpectWidgetNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

// ---- rectangles ----

TEST_F(WidgetTest, RectFromAnchorsPivotAndSizeDelta) {
    SceneObject* panel = MakeRect("Panel", canvas_, {400, 200}, {100, 50});
    auto* rect = panel->GetComponent<RectTransform>();
    // The local rectangle is measured from the pivot, here the middle, so it starts at minus half
    // the size and does not show the (100, 50) offset.
    EXPECT_EQ(rect->rect(), (Rect{-200, -100, 400, 200}));
    // The canvas's centre is (540, 960) on the screen.
    ExpectWidgetNear(rect->position(), {640, 1010, 0});
    // Corner 0 is the lower left and corner 2 the upper right: (640 - 200, 1010 - 100) and (640 +
    // 200, 1010 + 100).
    const auto corners = rect->GetWorldCorners();
    ExpectWidgetNear(corners[0], {440, 910, 0});
    ExpectWidgetNear(corners[2], {840, 1110, 0});

    SceneObject* child = MakeRect("Child", panel, {0, 0});
    auto* stretched = child->GetComponent<RectTransform>();
    // Stretching puts the anchors on the parent's corners, after which the offsets act as insets.
    // The width becomes 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140. The upper right
    // corner moves from (840, 1110) to (810, 1070).
    stretched->Stretch();
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    EXPECT_EQ(stretched->rect().size(), (Vector2{360, 140}));
    ExpectWidgetNear(stretched->GetWorldCorners()[0], {450, 930, 0});
    ExpectWidgetNear(stretched->GetWorldCorners()[2], {810, 1070, 0});
}

TEST_F(WidgetTest, ScaleRotationAndWorldPositionRoundTrip) {
    SceneObject* panel = MakeRect("Panel", canvas_, {100, 100});
    auto* rect = panel->GetComponent<RectTransform>();
    rect->localScale = {2, 2, 1};
    rect->localRotation = Quaternion::AboutZ(180);
    SceneObject* child = MakeRect("Child", panel, {10, 10}, {20, 0});
    auto* c = child->GetComponent<RectTransform>();
    ExpectWidgetNear(c->position(), {540 - 40, 960, 0});  // turned half a turn and doubled
    // Setting a world position solves for the anchored one. The target is (60, 40) from the
    // panel's centre; undoing the half turn gives (-60, -40), and undoing the doubling gives (-30,
    // -20).
    c->SetPosition({600, 1000, 0});
    ExpectWidgetNear(c->position(), {600, 1000, 0});
    EXPECT_NEAR(c->anchoredPosition.x, -30, kTol);
    EXPECT_NEAR(c->anchoredPosition.y, -20, kTol);
    // The parent's scale makes the 10x10 child 20 pixels wide and high on the screen, so it
    // reaches 10 pixels from its centre and a point 20 above lies outside.
    EXPECT_TRUE(c->ContainsScreenPoint({600, 1000}));
    EXPECT_FALSE(c->ContainsScreenPoint({600, 1020}));
    EXPECT_TRUE(Quaternion::AboutZ(180).IsValid());
    // A rotation quaternion has length 1. An angle in degrees written straight into a component
    // gives length 180 and is rejected.
    EXPECT_FALSE((Quaternion{0, 0, 180, 0}).IsValid());
}

// ---- pressing as a player ----

// A world point taken into a rectangle three levels down, each level scaled, turned or stretched
// differently, comes back where it was; the hit test agrees with the rectangle's own corners.
TEST_F(WidgetTest, AWorldPointGoesIntoADeepRectangleAndBackAcrossScaledAndTurnedLevels) {
    SceneObject* outer = MakeRect("Outer", canvas_, {300, 200}, {50, -30});
    auto* outerRect = outer->GetComponent<RectTransform>();
    outerRect->localRotation = Quaternion::AboutZ(90);
    SceneObject* middle = MakeRect("Middle", outer, {0, 0});
    auto* middleRect = middle->GetComponent<RectTransform>();
    middleRect->Stretch();
    middleRect->SetOffsetMin({20, 10});
    middleRect->localScale = {0.5f, 2, 1};
    SceneObject* inner = MakeRect("Inner", middle, {40, 30}, {-15, 25});
    auto* innerRect = inner->GetComponent<RectTransform>();
    innerRect->localRotation = Quaternion::AboutZ(30);
    innerRect->localScale = {3, 1, 1};

    // The last point has a depth of 2, so z must survive the round trip as well as x and y.
    for (const Vector3 local : {Vector3{0, 0, 0}, Vector3{-19, 14, 0}, Vector3{7, -3, 2}}) {
        ExpectWidgetNear(innerRect->InverseTransformPoint(innerRect->TransformPoint(local)), local);
    }
    const auto corners = innerRect->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_TRUE(innerRect->ContainsWorldPoint(centre));
    // The two probes lie 5% of the way from the corner to the centre, one inwards and one
    // outwards. Scale and turn cannot blur the result, because both probes come from the
    // rectangle's own corners.
    EXPECT_TRUE(innerRect->ContainsWorldPoint(corners[0] + (centre - corners[0]) * 0.05f));
    EXPECT_FALSE(innerRect->ContainsWorldPoint(corners[0] + (corners[0] - centre) * 0.05f));
    // A level scaled to nothing on an axis gives a point, without dividing by zero.
    middleRect->localScale = {0, 2, 1};
    // With x scaled to 0, many local points map to the same world point, so there is no exact
    // inverse. The test asks for finite numbers and fixes no particular value.
    const Vector3 flattened = innerRect->InverseTransformPoint({600, 900, 0});
    EXPECT_TRUE(std::isfinite(flattened.x) && std::isfinite(flattened.y));
}

TEST_F(WidgetTest, TapClicksAButtonAndRemoveAllListenersKeepsTheBuiltOnes) {
    auto* button = MakeControl<Button>("Ok", canvas_);
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("built"); });
    button->onClick.AddListener([&] { calls.push_back("runtime"); });
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"built", "runtime"}));

    calls.clear();
    // This drops the listeners added with AddListener and keeps the persistent ones, so the second
    // tap records "built" alone.
    button->onClick.RemoveAllListeners();
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"built"}));
}

// Being reached and being clicked are separate results. A button in a group that is not
// interactable still catches the touch, so Tap returns true, but no click follows. In a group that
// does not block raycasts the touch passes the button by, and Tap returns false.
TEST_F(WidgetTest, WhatLiesOnTopDecidesWhoGetsTheTouch) {
    struct Case {
        const char* name;
        bool blockerCatches;  // the cover's raycast target
        bool groupBlocks;     // the button's canvas group blocks raycasts
        bool groupInteractable;
        bool reached;
        int clicks;
    };
    for (const Case& c : {Case{"nothing on top", false, true, true, true, 1},
                          Case{"cover on top", true, true, true, false, 0},
                          Case{"group lets touches through", false, false, true, false, 0},
                          Case{"group not interactable", false, true, false, true, 0}}) {
        SceneObject* panel = MakeRect("Panel", canvas_, {400, 400});
        CanvasGroup* group = panel->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.groupBlocks;
        group->interactable = c.groupInteractable;
        auto* button = MakeControl<Button>("Ok", panel);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        // The cover is a later sibling of the panel on the same canvas, so it is drawn over the
        // button. It fills the screen, and its raycast target alone decides whether it catches the
        // touch.
        SceneObject* cover = MakeImage("Cover", canvas_, {1080, 1920});
        cover->GetComponent<Image>()->raycastTarget = c.blockerCatches;

        EXPECT_EQ(PlayerInput::Tap(button->Object()), c.reached) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // Both go at once rather than at the end of a frame, as no frame runs between the cases.
        DestroyImmediate(panel);
        DestroyImmediate(cover);
    }
}

// A nested canvas on the "Over UI" layer takes the touch over a canvas of any sorting order on
// "Default", and yields it again once back on "Default".
TEST_F(WidgetTest, ACanvasOnTheOverUILayerIsOverEveryDefaultOne) {
    SceneObject* hud = MakeCanvas("HUD", 0);
    // A nested canvas that sorts on its own, as the duel's score board on the HUD.
    SceneObject* widget = SceneObject::Create("Score Board", hud);
    widget->AddComponent<RectTransform>()->Stretch();
    // Without its own sorting, the nested canvas would sort with the HUD and its layer would not
    // count.
    widget->AddComponent<Canvas>()->overrideSorting = true;
    auto* board = MakeControl<Button>("Board", widget);
    SceneObject* popupCanvas = MakeCanvas("Popups", 10);
    auto* popup = MakeControl<Button>("Popup", popupCanvas);
    // Both buttons sit at the centre of the screen, so one point serves the whole test and only
    // the layer changes between the checks.
    const Vector2 at = PlayerInput::ScreenCenter(board->Object());
    EXPECT_EQ(PlayerInput::TopmostAt(at), &popup->Object());
    Canvas* boardCanvas = widget->GetComponent<Canvas>();
    boardCanvas->sortingLayerID = SortingLayer::NameToID("Over UI");
    EXPECT_EQ(boardCanvas->EffectiveSortingLayer(), SortingLayer::OverUI);
    EXPECT_EQ(PlayerInput::TopmostAt(at), &board->Object());
    boardCanvas->sortingLayerID = SortingLayer::NameToID("Default");
    EXPECT_EQ(PlayerInput::TopmostAt(at), &popup->Object());
    // An unknown layer name falls back to Default instead of failing.
    EXPECT_EQ(SortingLayer::NameToID("no such layer"), SortingLayer::Default);
}

// A row scrolled out of a masked list takes no touch: a tab drawn under it, outside the list,
// gets it; inside the list the row does. Both kinds of mask clip.
TEST_F(WidgetTest, AMaskKeepsTouchesOutsideItFromItsChildren) {
    // The viewport reaches 200 pixels above the centre, while the tab and the row above it are
    // centred at 300 and start at 250, wholly outside it. The viewport is made after the tab, so
    // without clipping the row would cover the tab and take its touch.
    for (const bool rectMask : {false, true}) {
        auto* tab = MakeControl<Button>("Tab", canvas_);
        tab->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 300};
        SceneObject* viewport = MakeImage("Viewport", canvas_, {600, 400});
        if (rectMask) {
            viewport->AddComponent<RectMask2D>();
        } else {
            viewport->AddComponent<Mask>();
        }
        auto* outside = MakeControl<Button>("Row Above", viewport);
        outside->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 300};
        auto* inside = MakeControl<Button>("Row", viewport);
        int tabClicks = 0;
        int rowClicks = 0;
        tab->onClick.AddListener([&] { ++tabClicks; });
        outside->onClick.AddListener([&] { ++rowClicks; });
        EXPECT_TRUE(PlayerInput::Tap(tab->Object())) << rectMask;
        EXPECT_EQ(tabClicks, 1) << rectMask;
        EXPECT_EQ(rowClicks, 0) << rectMask;
        // The viewport's own image also lies under this point; the row wins because a child is
        // drawn over its parent.
        EXPECT_EQ(PlayerInput::TopmostAt(PlayerInput::ScreenCenter(inside->Object())), &inside->Object());
        // The rows are children of the viewport and go with it; the tab is its sibling and needs
        // its own call.
        DestroyImmediate(viewport);
        DestroyImmediate(&tab->Object());
    }
}

TEST_F(WidgetTest, AHigherSortingOrderCanvasIsOnTop) {
    auto* below = MakeControl<Button>("Below", canvas_);
    SceneObject* popupCanvas = MakeCanvas("Popups", 10);
    auto* above = MakeControl<Button>("Above", popupCanvas);
    int belowClicks = 0;
    int aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });
    // Tap reports whether the given object got the touch. False here does not mean that nothing
    // happened: the touch landed on the button above, which counts one click.
    EXPECT_FALSE(PlayerInput::Tap(below->Object()));
    EXPECT_EQ(PlayerInput::TopmostAt(PlayerInput::ScreenCenter(below->Object())), &above->Object());
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    // Disabling the canvas component is enough to take its widgets out of the touch search; the
    // objects stay active.
    popupCanvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(PlayerInput::Tap(below->Object()));
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(WidgetTest, PressAndReleaseElsewhereIsNoClick) {
    auto* button = MakeControl<Button>("Ok", canvas_);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 at = PlayerInput::ScreenCenter(button->Object());
    // The event system is driven directly, because a tap would release at the point where it
    // pressed.
    system_->PointerDown(at);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    // The button is 100 high, so a release 500 pixels up is well outside it.
    system_->PointerUp(at + Vector2{0, 500});
    EXPECT_EQ(clicks, 0);
    // The button must leave the pressed state even without a click; which state follows is left
    // open.
    EXPECT_NE(button->CurrentState(), Selectable::State::Pressed);
}

TEST_F(WidgetTest, TogglesOfAGroupSwitchLikeRadioButtons) {
    SceneObject* groupObject = MakeRect("Tabs", canvas_, {600, 100});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle =
            MakeControl<Toggle>("Tab" + std::to_string(i), groupObject, {200, 100}, {-200.0f + 200 * i, 0});
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    // The first toggle goes on before the listeners are added, so this change is not in the
    // record.
    toggles[0]->SetIsOn(true);
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since the loop variable is gone by the time a listener
        // runs.
        toggles[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Tabs/Tab2"));
    // The toggle that was on reports off before the tapped one reports on, so a listener does not
    // see two on at once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    changes.clear();
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Tabs/Tab2"));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    // With this set, tapping the toggle that is on turns it off and the group may be left with
    // none.
    group->allowSwitchOff = true;
    EXPECT_TRUE(PlayerInput::Tap("Canvas/Tabs/Tab2"));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsAPress) {
    auto* slider = MakeControl<Slider>("Amount", canvas_, {400, 40});
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The drag starts at the slider's centre, 200 of 400 pixels, which gives 5. It ends 150
    // further right, where 350 / 400 * 10 = 8.75 rounds to 9.
    EXPECT_TRUE(PlayerInput::Drag("Canvas/Amount", {150, 0}, 3));
    EXPECT_FLOAT_EQ(slider->value(), 9);  // 350 of 400 pixels, rounded
    EXPECT_FLOAT_EQ(values.front(), 5);   // the press at the centre
    slider->SetValueWithoutNotify(2);
    // The value is now 2, but the last one reported is still 9, since the silent setter calls no
    // listener.
    EXPECT_FLOAT_EQ(values.back(), 9);
    slider->SetValue(42);
    // Values beyond the range are clamped, here 42 to the maximum of 10.
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(WidgetTest, TypingIntoAnInputField) {
    auto* field = MakeControl<InputField>("Name", canvas_, {400, 80});
    field->characterLimit = 5;
    int changes = 0;
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    EXPECT_TRUE(PlayerInput::Type("Canvas/Name", "Grünwald"));
    EXPECT_EQ(field->text(), "Grünw");  // five characters, not five bytes
    // One change for each accepted character; the three past the limit are dropped without an
    // event.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(ended, (std::vector<std::string>{"Grünw"}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Grünw"}));
    EXPECT_FALSE(field->isFocused());

    // The last argument keeps the text from being submitted, so the field stays focused with
    // "Grünw" and can be edited further.
    EXPECT_TRUE(PlayerInput::Type("Canvas/Name", "", false));
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "Grü");
    system_->SetSelectedSceneObject(nullptr);  // focus moves away: the edit ends unsubmitted
    EXPECT_EQ(ended.back(), "Grü");
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(WidgetTest, DraggingAScrollViewMovesItsContent) {
    SceneObject* view = MakeImage("List", canvas_, {400, 500});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = MakeRect("Content", view, {400, 1500});
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchors and pivot all lie on the upper edge, so the anchored y is the distance scrolled
    // down. With both anchors on one point, sizeDelta remains the full 400x1500.
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.5f, 1};
    contentRect->anchoredPosition = {0, 0};
    scroll->content = Weak<RectTransform>(contentRect);
    scroll->horizontal = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, kTol);  // at the top
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });
    // The content is 1500 high in a view of 500, which leaves 1000 to scroll. A drag of 500 covers
    // half of it, so the position falls from 1 at the top to 0.5.
    EXPECT_TRUE(PlayerInput::Drag("Canvas/List", {0, 500}, 5));  // swipe up: see further down
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.02f);
    EXPECT_FALSE(positions.empty());
    scroll->SetVerticalNormalizedPosition(0);
    // Normalised position 0 is the bottom, where the content has moved up by the whole 1000.
    EXPECT_NEAR(contentRect->anchoredPosition.y, 1000, kTol);
    EXPECT_TRUE(PlayerInput::Drag("Canvas/List", {0, 300}, 5));  // already at the bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, kTol);
}

TEST_F(WidgetTest, CancelAndSubmitGoToTheSelectedObject) {
    auto* button = MakeControl<Button>("Ok", canvas_);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Nothing is selected yet, so the submit has no receiver and does nothing.
    PlayerInput::Submit();
    EXPECT_EQ(clicks, 0);
    system_->SetSelectedSceneObject(&button->Object());
    EXPECT_EQ(button->CurrentState(), Selectable::State::Selected);
    PlayerInput::Submit();
    EXPECT_EQ(clicks, 1);
    // A wrong path throws, so a mistyped name fails a test loudly instead of passing as an
    // untouched widget.
    EXPECT_THROW(PlayerInput::Get("Canvas/Missing"), std::logic_error);
}

TEST_F(WidgetTest, WidgetTweensRunInTheFrameLoopAndDieWithTheirWidget) {
    SceneObject* panel = MakeRect("Panel", canvas_, {100, 100});
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0;
    bool done = false;
    Fade(*group, 1, 0.4f)->SetEase(Ease::Linear).OnComplete([&] { done = true; });
    engine_.SetTimeScale(0.5);
    // Two frames of 0.1 s at half speed make 0.1 s of game time, a quarter of the 0.4 s fade. The
    // three frames at full speed below add the remaining 0.3 s.
    Steps(2);  // 0.1 s of game time
    EXPECT_NEAR(group->alpha, 0.25f, kTol);
    engine_.SetTimeScale(1);
    Steps(3);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(done);

    auto* rect = panel->GetComponent<RectTransform>();
    bool scaled = false;
    Scale(*rect, 3.0f, 1.0f)->OnComplete([&] { scaled = true; });
    Steps(1);
    DestroyImmediate(panel);
    // Two seconds is longer than the rest of the one-second tween, so a tween still running would
    // have completed by now.
    Steps(20);  // the tween ends quietly instead of writing into the destroyed rectangle
    EXPECT_FALSE(scaled);
}

TEST_F(WidgetTest, ACopiedControlRefersToItsOwnParts) {
    SceneObject* panel = MakeRect("Panel", canvas_, {400, 400});
    auto* button = MakeControl<Button>("Ok", panel);
    // The copy's references into the copied tree must be moved to its own parts. Otherwise the new
    // button would tint the image of the old one.
    SceneObject* copy = InstantiateWithReferences(*panel, canvas_);
    auto* copiedButton = copy->Find("Ok")->GetComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    // The original must keep its own image too, so copying may not change the source.
    EXPECT_EQ(button->targetGraphic.Get(), button->Object().GetComponent<Image>());
    EXPECT_EQ(copiedButton->targetGraphic.Get(), copiedButton->Object().GetComponent<Image>());
}

}  // namespace
}  // namespace bluegray
