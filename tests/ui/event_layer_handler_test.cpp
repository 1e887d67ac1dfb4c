/*
 * Drives the event layer handler and its neighbours, which decide whether the canvas layer or the
 * widget layer may answer a touch. Fakes for the canvas, the game and the HUD write to one shared
 * call list, and the tests compare that list with the state of the blocker objects. The first
 * fixture calls the handler directly as canvas screens open and close. The derived fixture adds
 * real canvases, widget panels and an input module, then taps one point to see which buttons
 * answer. Take() both returns and empties the list, so tests call it first to drop entries from
 * their own preparation.
 */
#include "ui/core/ui_manager.hpp"
#include "ui_fixture.hpp"

#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/canvas_block_collider.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/ui_component_widget_window_handler.hpp"

namespace bluegray::testing {
namespace {

// Shares the fixture's call list, so HUD entries land between the canvas and game entries in true
// order. The pointer is used without a check, so it has to be set before the HUD view gets these
// widgets.
struct FakeHud : HudWidgets {
    std::shared_ptr<Calls> calls;
    void SetMainGoldButtonVisible(bool visible) override {
        calls->push_back(std::string("hud:gold button ") + (visible ? "shown" : "hidden"));
    }
};

class EventLayerHandlerTest : public UiTest {
  protected:
    // Fills hud_.calls before SetWidgets, since a HUD call on an empty pointer would crash. The
    // single step and the Take() at the end discard what start-up logs, so each test compares its
    // own calls alone.
    void SetUp() override {
        UiTest::SetUp();
        hud_.calls = calls_;
        SceneObject::Create("HUD")->AddComponent<MainUIView>()->SetWidgets(&hud_);
        layers_ = Layers();
        Steps(1);
        Take();
    }
    // Full() and ChatOnly() read the two blockers of the widget layer. An open canvas screen turns
    // on one or the other, depending on whether the chat has to stay usable, and closing turns
    // both off.
    bool Full() const { return layers_->widgetFullWindowBlocker->ActiveSelf(); }
    bool ChatOnly() const { return layers_->widgetWindowBlockerShowChat->ActiveSelf(); }

    FakeHud hud_;
    EventLayerHandler* layers_ = nullptr;
};

// The overlay appears for a popup or an alert, but not for a normal screen or a popup that shows
// the chat. In every row "overlay hidden" comes first, because the overlay is taken down before
// the new screen's needs are applied. The handler isn't reset between rows, so going from row two
// to row three also proves that the chat blocker gives way to the full one.
TEST_F(EventLayerHandlerTest, ACanvasScreenBecomingCurrentBlocksTheWidgetLayer) {
    struct Case {
        const char* name;
        CanvasScreenPriority priority;
        bool showChat;
        bool showGoldButton;
        Calls calls;
        bool full;
        bool chatOnly;
    };
    using P = CanvasScreenPriority;
    const std::vector<Case> cases = {
        {"a popup without settings: overlay, no gold button, all blocked",
         P::Popup,
         false,
         false,
         {"canvas:overlay hidden", "canvas:overlay shown", "hud:gold button hidden"},
         true,
         false},
        {"a popup that shows the chat: no overlay, the chat stays usable",
         P::Popup,
         true,
         false,
         {"canvas:overlay hidden", "hud:gold button hidden"},
         false,
         true},
        {"a normal screen: no overlay, still all blocked",
         P::Normal,
         false,
         false,
         {"canvas:overlay hidden", "hud:gold button hidden"},
         true,
         false},
        {"an alert that keeps the gold button",
         P::Alert,
         false,
         true,
         {"canvas:overlay hidden", "canvas:overlay shown", "hud:gold button shown"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas_.screens = {"Screen"};
        canvas_.top = {true, c.priority, c.showChat, c.showGoldButton};
        layers_->OnOpenCanvasUi();
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(Full(), c.full);
        EXPECT_EQ(ChatOnly(), c.chatOnly);
    }
}

// Closing gives back what opening took: the overlay goes, the gold button returns and both
// blockers are off. Pan and zoom are switched on only with the kingdom camera, so the third call
// is expected in the map round alone.
TEST_F(EventLayerHandlerTest, TheLastCanvasScreenClosingFreesTheWidgetLayerAndTheMap) {
    for (bool onMap : {false, true}) {
        SCOPED_TRACE(onMap ? "on the kingdom map" : "in the city");
        game_.kingdomCamera = onMap;
        canvas_.screens = {"Screen"};
        layers_->OnOpenCanvasUi();
        // Drops the calls made by opening, which would otherwise stand before the expected closing
        // calls.
        Take();
        layers_->OnCloseCanvasUi();
        Calls expected = {"canvas:overlay hidden", "hud:gold button shown"};
        if (onMap) expected.push_back("game:pan zoom on");
        EXPECT_EQ(Take(), expected);
        EXPECT_FALSE(Full());
        EXPECT_FALSE(ChatOnly());
    }
}

// The blocking canvas has two independent holders here, a window and a modal overlay, and must
// stay until both are gone. The test lets go of them in both orders: first the overlay ends while
// the window is up, then the window ends while the overlay is up. Only the last SetActive(false)
// leaves no holder and turns the canvas off.
TEST_F(EventLayerHandlerTest, TheBlockingCanvasStaysWhileAnOverCanvasWindowOrAModalOverlayIsUp) {
    UIWindow::Add(Window("City", true));
    SceneObject* window = Window("Full Window");
    // Hiding the chat is what gives the layout value 0 and switches the chat raycaster off. The
    // next test leaves this flag at its default and gets 120.
    window->AddComponent<UIOverCanvasUIHelper>()->IsChatVisible = false;
    SceneObject* overlay = SceneObject::Create("Overlay");
    // Inactive before the component is added, so the overlay does not count as shown until the
    // test activates it.
    overlay->SetActive(false);
    overlay->AddComponent<UIModalOverlay>();

    UIWindow::Show(window, true);
    EXPECT_EQ(canvas_.blocking, (BlockingCanvasLayout{true, 0}));
    EXPECT_FALSE(canvas_.chatRaycaster) << "the chat preview takes no touches under a window hiding it";
    overlay->SetActive(true);
    overlay->SetActive(false);
    EXPECT_TRUE(canvas_.blocking.active) << "the window still needs it";
    overlay->SetActive(true);
    UIWindow::GoBack();
    EXPECT_TRUE(canvas_.blocking.active) << "the modal overlay still needs it";
    EXPECT_TRUE(canvas_.chatRaycaster);
    overlay->SetActive(false);
    EXPECT_FALSE(canvas_.blocking.active);
}

// Here the layout value is 120 instead of 0, since the chat stays in use. The raycaster is
// switched off beforehand to show that leaving the window does not restore the earlier value: it
// sets the input to on.
TEST_F(EventLayerHandlerTest, AWindowThatLeavesTheChatUsableRaisesTheBlockingCanvasOverTheChat) {
    UIWindow::Add(Window("City", true));
    SceneObject* window = Window("Half Window");
    window->AddComponent<UIOverCanvasUIHelper>();
    canvas_.chatRaycaster = false;  // off for some other reason
    UIWindow::Show(window, true);
    EXPECT_EQ(canvas_.blocking, (BlockingCanvasLayout{true, 120}));
    UIWindow::GoBack();
    EXPECT_TRUE(canvas_.chatRaycaster) << "leaving switches the chat input back on in any case";
}

// Which layer gets a tap at one point where a HUD button (canvas, sorting 5), a widget window's
// button (widget panel, sorting 10) and, when shown, a canvas popup's button (sorting 20) overlap.
// The tap goes through the input module, which hands it to both layers: only the blockers keep a
// layer from answering.
class WhoGetsTheTap : public EventLayerHandlerTest {
  protected:
    // Places three buttons round the point (500, 500) so that sorting and blockers alone decide
    // who answers. The base set-up has to run first, because it supplies layers_, whose blockers
    // get their panels and colliders here.
    void SetUp() override {
        EventLayerHandlerTest::SetUp();
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<InterfaceInput>();
        camera_ = SceneObject::Create("Widget Camera")->AddComponent<WidgetCameraInput>();
        SceneObject::Create("UIManager")->AddComponent<UIManager>()->WidgetCamera = camera_;
        hudCanvas_ = Canvas("HUD Canvas", 5);
        hudButton_ = Image("HUD Button", hudCanvas_, {200, 200});
        popupCanvas_ = Canvas("Popup Canvas", 20);
        Image("Popup Button", popupCanvas_, {100, 100});
        // The popup sorts above the HUD, 20 against 5, so if it were left active its button would
        // take the taps meant for the HUD.
        popupCanvas_->SetActive(false);

        // The widget layer's blockers cover the whole screen above every window.
        for (SceneObject* blocker :
             {layers_->widgetFullWindowBlocker.Get(), layers_->widgetWindowBlockerShowChat.Get()}) {
            // Depth 100 lies above the shop's 1 and the later banner's 50. The blocker has no
            // click handler, so a touch it takes leaves no entry in the list.
            blocker->AddComponent<WidgetPanel>()->depth = 100;
            auto* box = blocker->AddComponent<WidgetCollider>();
            // A size of 2000 centred on 500 reaches from -500 to 1500 on both axes, well past the
            // 1000 by 1000 screen.
            box->size = {2000, 2000, 1};
            box->center = {500, 500, 0};
        }
        UIWindow::Add(Window("City", true));
        shop_ = Window("Shop");
        auto* panel = shop_->GetComponent<WidgetPanel>();
        panel->sortingOrder = 10;
        panel->depth = 1;
        SceneObject* buy = SceneObject::Create("Buy", shop_);
        // Centred on 500 and 200 wide, the button spans 400 to 600, the same square as the HUD
        // button. The popup's button is 100 wide and spans 450 to 550.
        WidgetTransform::Of(*buy).localPosition = {500, 500, 0};
        auto* box = buy->AddComponent<WidgetCollider>();
        box->size = {200, 200, 1};
        buy->AddComponent<WidgetButton>()->onClick.push_back([this] { calls_->push_back("widget:Buy"); });
    }
    static SceneObject* Canvas(const std::string& name, int sortingOrder) {
        SceneObject* root = SceneObject::Create(name);
        root->AddComponent<RectTransform>();
        // The namespace is needed because this member function's name hides the class of the same
        // name. The same holds for Image below.
        auto* canvas = root->AddComponent<bluegray::Canvas>();
        canvas->sortingOrder = sortingOrder;
        canvas->FitScreen({1000, 1000});
        // Makes the canvas give way to widget panels in front of it. Without this mode the HUD
        // button would also answer under an open shop window.
        root->AddComponent<GraphicRaycasterWidget>()->m_BlockingObjects =
            GraphicRaycasterWidget::BlockingObjects::Widget;
        return root;
    }
    // A canvas button of `size` in the middle of the screen, plus `offset`.
    SceneObject* Image(const std::string& name, SceneObject* parent, Vector2 size, Vector2 offset = {}) {
        SceneObject* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = offset;
        object->AddComponent<bluegray::Image>();
        // The name is captured by value, because the listener outlives the reference passed to
        // this function.
        object->AddComponent<Button>()->onClick.AddListener(
            [this, name] { calls_->push_back("canvas:" + name); });
        return object;
    }

    // Everything that answered one tap, in the order the layers got it.
    Calls Tap() {
        Take();
        InterfaceInput::Tap({point_.first, point_.second});
        return Take();
    }
    // Two steps make up an open popup: the active canvas supplies a button to hit, and the
    // handler's call raises the full widget blocker. The settings are those of the first row in
    // the blocker test, with neither chat nor gold button.
    void OpenPopup() {
        popupCanvas_->SetActive(true);
        canvas_.screens = {"Popup"};
        canvas_.top = {true, CanvasScreenPriority::Popup, false, false};
        layers_->OnOpenCanvasUi();
    }

    WidgetCameraInput* camera_ = nullptr;
    SceneObject* hudCanvas_ = nullptr;
    SceneObject* popupCanvas_ = nullptr;
    SceneObject* shop_ = nullptr;
    SceneObject* hudButton_ = nullptr;
    std::pair<float, float> point_{500, 500};
};

// An entry in `takers` is a button that answered. Two entries mean that both layers reacted to the
// same touch, and an empty list means that neither did.
TEST_F(WhoGetsTheTap, WhenBothLayersShowSomething) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Calls takers;
    };
    const std::vector<Case> cases = {
        {"only the HUD", [] {}, {"canvas:HUD Button"}},
        {"a widget window over the HUD", [this] { UIWindow::Show(shop_, true); }, {"widget:Buy"}},
        {"a faded-out window lets the HUD have it, and still takes its own touch",
         [this] {
             UIWindow::Show(shop_, true);
             // At alpha 0.001 the panel is too faint to hold back the canvas, yet its collider
             // still takes the touch, so both layers answer.
             shop_->GetComponent<WidgetPanel>()->alpha = 0.001f;
         },
         {"canvas:HUD Button", "widget:Buy"}},
        {"a canvas popup over the widget window",
         [this] {
             UIWindow::Show(shop_, true);
             OpenPopup();
         },
         {"canvas:Popup Button"}},
        {"without the widget blocker the window under the popup answers the same touch",
         [this] {
             UIWindow::Show(shop_, true);
             OpenPopup();
             // Takes away just the blocker and leaves the popup open. The second answer shows that
             // a canvas hit does not stop the widget layer by itself.
             layers_->widgetFullWindowBlocker->SetActive(false);
         },
         {"canvas:Popup Button", "widget:Buy"}},
        {"beside the popup's button: the window is blocked and the HUD is under it",
         [this] {
             UIWindow::Show(shop_, true);
             OpenPopup();
             // 420 is inside the HUD button and Buy (400 to 600) but outside the popup's button
             // (450 to 550). The blocker keeps Buy from answering and the shop window keeps the
             // HUD from answering.
             point_ = {420, 420};
         },
         {}},
        {"the popup closed: the window has it again",
         [this] {
             UIWindow::Show(shop_, true);
             OpenPopup();
             popupCanvas_->SetActive(false);
             canvas_.screens.clear();
             layers_->OnCloseCanvasUi();
         },
         {"widget:Buy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the point, popup, shown window and alpha are put back
        // before each. Otherwise the alpha of 0.001 or the point at 420 would carry over into the
        // next case.
        point_ = {500, 500};
        popupCanvas_->SetActive(false);
        canvas_.screens.clear();
        layers_->OnCloseCanvasUi();
        UIWindow::ShowClean(nullptr, false, false);
        shop_->GetComponent<WidgetPanel>()->alpha = 1;
        Steps(1);
        c.arrange();
        EXPECT_EQ(Tap(), c.takers);
    }
}

// The block collider takes effect with a delay. With steps of 0.1 s, nine steps give 0.9 s and Buy
// still answers; two more give 1.1 s and the banner stops the touch. The taps go straight to the
// widget camera, so the banner's own canvas button is not asked.
TEST_F(WhoGetsTheTap, ACanvasElementWithABlockColliderStopsWidgetTouchesOnlyAfterOneSecond) {
    UIWindow::Show(shop_, true);
    SceneObject* banner = Image("Banner", hudCanvas_, {100, 100});
    banner->AddComponent<WidgetPanel>()->depth = 50;
    banner->AddComponent<Canvas_BlockCollider>();
    Take();
    camera_->Tap(500, 500);
    EXPECT_EQ(Take(), Calls{"widget:Buy"});
    Steps(9);
    Take();  // the HUD's refresh
    camera_->Tap(500, 500);
    EXPECT_EQ(Take(), Calls{"widget:Buy"}) << "0.9 s after enabling";
    Steps(2);
    Take();
    camera_->Tap(500, 500);
    EXPECT_EQ(Take(), Calls{}) << "the collider has the banner's size and place";
    // The banner spans 450 to 550, so 560 misses it while still lying within Buy.
    camera_->Tap(560, 500);
    EXPECT_EQ(Take(), Calls{"widget:Buy"}) << "beside the banner";
}

// Opening the window hides the listed canvases and shows the HUD blocker at once. The return is
// checked one step after GoBack().
TEST_F(EventLayerHandlerTest, AWidgetWindowHandlerHidesTheHudCanvasesWhileItsWindowIsOpen) {
    MainUIView* hud = MainUIView::Instance();
    SceneObject* bottom = SceneObject::Create("Bottom Canvas");
    hud->_widgetHiddenCanvases.emplace_back(bottom);
    SceneObject* blocker = SceneObject::Create("HUD Blocker");
    blocker->SetActive(false);
    hud->Blocker = blocker;
    SceneObject* window = Window("Shop");
    window->AddComponent<UIComponentWidgetWindowHandler>();
    UIWindow::Add(Window("City", true));

    UIWindow::Show(window, true);
    EXPECT_FALSE(bottom->ActiveSelf());
    EXPECT_TRUE(blocker->ActiveSelf());
    // This call would bring the canvases back although the shop is still open. The shop's handler
    // has to notice and hide them again within a step.
    hud->OnWidgetWindowHide();  // another window's handler closed
    Steps(1);
    EXPECT_FALSE(bottom->ActiveSelf()) << "the open window's handler hides them again";
    UIWindow::GoBack();
    Steps(1);
    EXPECT_TRUE(bottom->ActiveSelf());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FALSE(hud->IsWidgetWindowVisible);
}

}  // namespace
}  // namespace bluegray::testing
