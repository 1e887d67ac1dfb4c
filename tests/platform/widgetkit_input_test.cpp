/*
 * Drives WidgetCameraInput with taps at given points and KeyInput with key changes between frames,
 * then checks who was told. The fixture builds buttons whose click handlers append "click:" and
 * their name to the shared call list, and Take returns that list and empties it. An empty list
 * therefore means that no button accepted the tap. Taps are delivered within the call, so the tap
 * tests run no engine steps; the key test does, because a key press is measured in frames.
 */
#include "engine_fixture.hpp"

#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <functional>
#include <string>

namespace bluegray::testing {
namespace {

class WidgetInputTest : public EngineTest {
  protected:
    // Key state is static and outlives a test, so it is cleared on both sides: a key left held
    // would show up in the next test.
    void SetUp() override { KeyInput::Reset(); }
    void TearDown() override { KeyInput::Reset(); }

    // A clickable 100x100 widget at (x, y) under a panel of the given depth.
    SceneObject* Clickable(const std::string& name, SceneObject* panelObject, float x, float y,
                           int depth = 0) {
        SceneObject* object = SceneObject::Create(name, panelObject);
        WidgetTransform::Of(*object).localPosition = {x, y, 0};
        object->AddComponent<WidgetSprite>()->depth = depth;
        // Takes its size from the sprite, which therefore has to be added first.
        object->AddComponent<WidgetCollider>()->ResizeToWidget();
        auto* button = object->AddComponent<WidgetButton>();
        // The name is copied into the handler, as the parameter is gone by the time of a tap.
        button->onClick.push_back([this, name] { calls_->push_back("click:" + name); });
        return object;
    }
    SceneObject* Panel(const std::string& name, int depth) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<WidgetPanel>()->depth = depth;
        return object;
    }
};

// Panel depth is compared before widget depth: "under" has widget depth 50 but panel depth 1, and
// loses to "over" with 0 in panel 2. In x, "under" covers -50 to 50 and "over" -10 to 90, so they
// overlap at 0 but not at -40.
TEST_F(WidgetInputTest, TheTopmostColliderUnderThePointTakesTheTap) {
    auto* camera = SceneObject::Create("camera")->AddComponent<WidgetCameraInput>();
    SceneObject* low = Panel("low", 1);
    SceneObject* high = Panel("high", 2);
    Clickable("under", low, 0, 0, 50);
    SceneObject* over = Clickable("over", high, 40, 0, 0);
    Clickable("beside", low, 300, 0);

    struct Case {
        float x, y;
        const char* clicked;  // none: nothing under the point
    };
    const Case cases[] = {
        {0, 0, "over"},       // both panels; the deeper panel wins over a deeper widget
        {-40, 0, "under"},    // only the lower one reaches there
        {300, 49, "beside"},  // edges belong to the rectangle
        {300, 51, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Drops what an earlier case may have left, so that the check sees this tap alone.
        Take();
        camera->Tap(c.x, c.y);
        EXPECT_EQ(Take(), c.clicked ? Calls{std::string("click:") + c.clicked} : Calls{});
    }
    // The last case hit nothing, so a fresh tap on "over" is made before the selection is read.
    camera->Tap(0, 0);
    EXPECT_EQ(WidgetCameraInput::SelectedObject(), over);
}

// Each obstacle but the last is undone or moved past before the next is tried, so that each empty
// result has a single cause.
TEST_F(WidgetInputTest, MasksInactiveObjectsAndReleasesElsewhereStopTheClick) {
    auto* camera = SceneObject::Create("camera")->AddComponent<WidgetCameraInput>();
    SceneObject* panel = Panel("panel", 0);
    SceneObject* target = Clickable("target", panel, 0, 0);

    target->SetLayer(5);
    // Clears bit 5 alone: the camera still listens to the other layers, but not to the target's.
    camera->eventReceiverMask = ~(1 << 5);
    camera->Tap(0, 0);
    EXPECT_EQ(Take(), Calls{}) << "layer outside the event mask";

    camera->eventReceiverMask = WidgetCameraInput::kAllLayers;
    panel->SetActive(false);
    camera->Tap(0, 0);
    EXPECT_EQ(Take(), Calls{}) << "inactive parent";

    panel->SetActive(true);
    // Tap is split here into its two halves. The press lands on the target and is remembered; the
    // release at (500, 500) is far outside its -50 to 50 square, so the pair makes no click.
    camera->Press(0, 0);
    EXPECT_EQ(WidgetCameraInput::PressedObject(), target);
    camera->Release(500, 500);
    EXPECT_EQ(Take(), Calls{}) << "released off the button";

    // The object and its collider stay active; the flag on the button alone holds back the click.
    target->GetComponent<WidgetButton>()->isEnabled = false;
    camera->Tap(0, 0);
    EXPECT_EQ(Take(), Calls{}) << "disabled button";
}

TEST_F(WidgetInputTest, AFullScreenBlockerOnTopSwallowsEveryTap) {
    auto* camera = SceneObject::Create("camera")->AddComponent<WidgetCameraInput>();
    Clickable("button", Panel("window", 1), 0, 0);
    SceneObject* blocker = Panel("blocker", 10);
    // The blocker has a collider but no button: as the topmost hit it takes the tap and nothing is
    // called, and the tap is not passed down to the button below. It spans -2000 to 2000 in both
    // directions.
    auto* box = blocker->AddComponent<WidgetCollider>();
    box->size = {4000, 4000, 1};

    camera->Tap(0, 0);
    EXPECT_EQ(Take(), Calls{});
    blocker->SetActive(false);
    camera->Tap(0, 0);
    EXPECT_EQ(Take(), Calls{"click:button"});
}

// Of colliders with the same panel and widget depths, the one later in the tree is drawn last and
// takes the tap, whatever order they were enabled in; a child comes after its parent.
TEST_F(WidgetInputTest, OfEqualDepthsTheLaterInTheTreeTakesTheTapWhateverOrderTheyWereEnabledIn) {
    auto* camera = SceneObject::Create("camera")->AddComponent<WidgetCameraInput>();
    SceneObject* panel = Panel("panel", 0);
    SceneObject* first = Clickable("first", panel, 0, 0);
    SceneObject* second = Clickable("second", panel, 0, 0);
    SceneObject* child = nullptr;

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* clicked;
    };
    // The steps share one tree and build on each other, so their order matters: "child" is null
    // until the fourth step creates it, and the later steps use it through the captured reference.
    // Enabling "second" again leaves "first" on top, since the order in the tree decides and not
    // the time of enabling.
    const Step steps[] = {
        {"the later sibling", [] {}, "second"},
        {"moved last", [&] { first->SetAsLastSibling(); }, "first"},
        {"enabled again, still earlier",
         [&] {
             second->SetActive(false);
             second->SetActive(true);
         },
         "first"},
        {"a child over its parent", [&] { child = Clickable("child", first, 0, 0); }, "child"},
        {"its collider off", [&] { child->GetComponent<WidgetCollider>()->SetEnabled(false); }, "first"},
        {"its collider on again", [&] { child->GetComponent<WidgetCollider>()->SetEnabled(true); }, "child"},
        {"the child destroyed", [&] { DestroyImmediate(child); }, "first"},
        {"moved first", [&] { first->SetAsFirstSibling(); }, "second"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The change comes before Take, so calls it might cause are not mistaken for the tap's.
        step.change();
        Take();
        camera->Tap(0, 0);
        EXPECT_EQ(Take(), Calls{std::string("click:") + step.clicked});
    }
}

// Two facts are kept apart: "down" is true in the first frame after a press, "held" as long as the
// key is not released. The six frames read: pressed, held, held, released, tapped, idle. In the
// tapped frame the key is down though no longer held, so a tap shorter than a frame is not lost.
TEST_F(WidgetInputTest, AKeyIsDownInOneFrameAndHeldUntilReleased) {
    KeyInput::SetKey(Key::Escape, true);
    std::vector<std::pair<bool, bool>> seen;  // (down, held) per frame
    struct Reader : Component {
        // Points at the test's local vector, so no frame may run once the test body has returned.
        std::vector<std::pair<bool, bool>>* seen;
        explicit Reader(std::vector<std::pair<bool, bool>>* s) : seen(s) {}
        void Update() override {
            seen->emplace_back(KeyInput::GetKeyDown(Key::Escape), KeyInput::GetKey(Key::Escape));
        }
    };
    SceneObject::Create("reader")->AddComponent<Reader>(&seen);
    Steps(3);
    KeyInput::SetKey(Key::Escape, false);
    Steps(1);
    KeyInput::SetKey(Key::Escape, true);
    KeyInput::SetKey(Key::Escape, false);  // a tap between two frames
    Steps(2);
    EXPECT_EQ(
        seen,
        (std::vector<std::pair<bool, bool>>{
            {true, true}, {false, true}, {false, true}, {false, false}, {true, false}, {false, false}}));
}

}  // namespace
}  // namespace bluegray::testing
