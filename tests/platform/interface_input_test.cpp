// The input module hands every touch to both interface layers (the canvas first) and the back key to
// the event system's cancel; which layer answers is decided by the blockers each layer holds.
#include "engine_fixture.hpp"

#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::testing {
namespace {

// Sets up one event system with the input module, a canvas fitted to 1000 x 1000 and one widget
// camera. The buttons of both layers are centred on (500, 500), so a single tap there can reach
// both, and the shared call list shows which answered and in what order.
class InterfaceInputTest : public EngineTest {
  protected:
    void SetUp() override {
        // The key state is static and outlives the engine, so it is cleared before and after each
        // test; a key left down would carry over into the next one.
        KeyInput::Reset();
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<InterfaceInput>();
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>()->FitScreen({1000, 1000});
        canvas_->AddComponent<GraphicRaycaster>();
        camera_ = SceneObject::Create("Widget Camera")->AddComponent<WidgetCameraInput>();
    }
    void TearDown() override { KeyInput::Reset(); }

    // A canvas button of 200 x 200 in the middle of the screen.
    Button* CanvasButton(const std::string& name) {
        SceneObject* object = SceneObject::Create(name, canvas_);
        object->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([this, name] { calls_->push_back("canvas:" + name); });
        return button;
    }
    // A widget-kit button of 200 x 200 in the middle of the screen, in a panel of `depth`.
    SceneObject* WidgetButtonAt(const std::string& name, int depth, bool clickable = true) {
        // The depth belongs to the panel and the button is its child. The panel is returned so
        // that a test can hide the whole piece, and GetChild(0) leads to the button.
        SceneObject* panel = SceneObject::Create(name + " Panel");
        panel->AddComponent<WidgetPanel>()->depth = depth;
        SceneObject* object = SceneObject::Create(name, panel);
        WidgetTransform::Of(*object).localPosition = {500, 500, 0};
        auto* box = object->AddComponent<WidgetCollider>();
        box->size = {200, 200, 1};
        // Without a button the collider still takes the touch but records nothing, which is how a
        // blocker is made.
        if (clickable) {
            object->AddComponent<WidgetButton>()->onClick.push_back(
                [this, name] { calls_->push_back("widget:" + name); });
        }
        return panel;
    }

    SceneObject* canvas_ = nullptr;
    WidgetCameraInput* camera_ = nullptr;
};

TEST_F(InterfaceInputTest, OneTouchReachesBothLayersUnlessTheWidgetLayerIsBlocked) {
    CanvasButton("Popup Ok");
    WidgetButtonAt("Shop Buy", 1);
    InterfaceInput::Tap({500, 500});
    EXPECT_EQ(Take(), (Calls{"canvas:Popup Ok", "widget:Shop Buy"}))
        << "no blocker: the window under the popup is hit too";

    // Depth 100 puts it above the shop's depth of 1. It stops only the widget layer, so the canvas
    // button still answers.
    SceneObject* blocker = WidgetButtonAt("Blocker", 100, false);
    InterfaceInput::Tap({500, 500});
    EXPECT_EQ(Take(), (Calls{"canvas:Popup Ok"})) << "the blocker over the widget layer takes its touch";

    blocker->SetActive(false);
    // The buttons cover 400 to 600 on both axes, so this point misses them all.
    InterfaceInput::Tap({900, 900});
    EXPECT_EQ(Take(), Calls{}) << "nothing under the point";
}

TEST_F(InterfaceInputTest, TheDeepestWidgetCameraWithAHitTakesThePressAndItsRelease) {
    auto* map = SceneObject::Create("Kingdom Camera")->AddComponent<WidgetCameraInput>();
    map->depth = -1;
    // Bit 3 selects layer 3, where the tile is moved below; the other camera's bit 0 selects layer
    // 0, where the window stays. Each camera thus sees just one of the two.
    map->cullingMask = 1 << 3;
    camera_->depth = 5;
    camera_->cullingMask = 1 << 0;
    SceneObject* tile = WidgetButtonAt("Tile", 0);
    for (SceneObject* o : {tile, tile->GetChild(0)}) o->SetLayer(3);
    WidgetButtonAt("Window", 0);

    // Both cameras have something under this point, and depth 5 goes before -1. The press is not
    // passed on, so the tile records nothing.
    InterfaceInput::Tap({500, 500});
    EXPECT_EQ(Take(), (Calls{"widget:Window"}));
    camera_->SetEnabled(false);
    InterfaceInput::Tap({500, 500});
    EXPECT_EQ(Take(), (Calls{"widget:Tile"})) << "only the map's camera is left";
}

TEST_F(InterfaceInputTest, PlayerTapsGoThroughTheModuleInEitherLayer) {
    Button* ok = CanvasButton("Ok");
    SceneObject* shop = WidgetButtonAt("Buy", 1);
    // The tap aims at the widget's place on the screen, not at the widget alone, so the canvas
    // button at the same point answers too, and first. Aiming at the canvas button below gives the
    // same two calls.
    EXPECT_TRUE(PlayerInput::Tap(*shop->GetChild(0)));
    EXPECT_EQ(Take(), (Calls{"canvas:Ok", "widget:Buy"}));
    EXPECT_TRUE(PlayerInput::Tap(ok->Object()));
    EXPECT_EQ(Take(), (Calls{"canvas:Ok", "widget:Buy"}));
}

// Records a cancel that reaches the selected object; being selected needs no answer here, so
// OnSelect is empty.
struct Cancellable : Component, ISelectHandler, ICancelHandler {
    std::shared_ptr<Calls> calls;
    explicit Cancellable(std::shared_ptr<Calls> c) : calls(std::move(c)) {}
    void OnSelect() override {}
    void OnCancel(PointerEventData&) override { calls->push_back("cancel"); }
};

TEST_F(InterfaceInputTest, TheBackKeyIsTheEventSystemsCancelInTheFrameItGoesDown) {
    SceneObject* field = SceneObject::Create("Field", canvas_);
    field->AddComponent<Cancellable>(calls_);
    // Cancel goes to the selected object, so the field has to be selected before the key goes
    // down.
    EventSystem::current()->SetSelectedSceneObject(field);
    InterfaceInput::Back();
    EXPECT_EQ(Take(), Calls{}) << "answered in the next frame";
    Steps(1);
    EXPECT_EQ(Take(), Calls{"cancel"});
    EXPECT_FALSE(KeyInput::GetKey(Key::Escape)) << "released again";
    Steps(1);
    EXPECT_EQ(Take(), Calls{}) << "one press, one cancel";
}

TEST_F(InterfaceInputTest, WakingATreeRunsTheCreationHooksOfInactiveObjectsOnly) {
    SceneObject* root = SceneObject::Create("Template");
    // Switched off before the probes are added, so adding them runs no hooks yet.
    root->SetActive(false);
    AddProbe(root, "root");
    AddProbe(SceneObject::Create("Child", root), "child");
    EXPECT_EQ(Take(), Calls{});
    // Runs Awake from the parent down and leaves OnEnable for the moment the tree is shown.
    root->WakeTree();
    EXPECT_EQ(Take(), (Calls{"root:Awake", "child:Awake"}));
    root->WakeTree();
    EXPECT_EQ(Take(), Calls{}) << "once";
    // The child was never switched off itself, so showing the root enables both. Start is absent
    // because no frame has run.
    root->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"root:OnEnable", "child:OnEnable"})) << "no second Awake when it is shown";
}

}  // namespace
}  // namespace bluegray::testing
