/*
 * Drives UIModal through a simulated scene and checks what is open, visible and reported after a
 * chosen number of frames. Show and Hide take a delay in seconds, and Steps(n) moves the clock on
 * by n frames of 0.1 s, so each count below is a time. Views are compared by name through the
 * modal history, while the open flag is compared through the changes it reported. Later tests add
 * the action queued for when the last modal goes, and the buttons and overlay that drive modals by
 * clicks.
 */
#include "ui_fixture.hpp"

#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray::testing {
namespace {

class UIModalTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        modals_ = Modals();
        open_ = modals_->IsModalOpen.Subscribe([this](bool open) { seen_.push_back(open); });
        // Drops whatever the subscription delivered up to here, so a test's expected list starts
        // with its own first change.
        seen_.clear();
    }
    // Names the open modals, oldest first: showing Old and then View gives {"Old", "View"}.
    static std::vector<std::string> Open() { return Names(UIModal::ModalHistory()); }

    UIModal* modals_ = nullptr;
    std::vector<bool> seen_;
    // Declared after seen_, so it is destroyed first and the vector its callback writes to
    // outlives it.
    Subscription open_;
};

TEST_F(UIModalTest, AModalWithoutDelayShowsAtTheEndOfTheFrameThenFadesAndGrows) {
    SceneObject* view = ModalView("Tile Popup");
    modals_->Show(view, 0);
    EXPECT_FALSE(view->ActiveSelf());
    // The view counts as current as soon as Show is called, a frame before it is active.
    EXPECT_EQ(UIModal::current(), view);
    Steps(1);
    ASSERT_TRUE(view->ActiveSelf());
    auto* panel = view->GetComponent<WidgetPanel>();
    // The first visible frame is the start of the animation: alpha 0 and scale 0.8. Two more
    // frames of 0.1 s take alpha through 0.5 to 1, so the fade lasts 0.2 s.
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*view).localScale.x, 0.8f);
    EXPECT_EQ(seen_, std::vector<bool>{true});
    Steps(1);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*view).localScale.x, 1);
}

TEST_F(UIModalTest, ADelayedShowIsDroppedWhenTheViewChangesOrItsModalIsGone) {
    struct Case {
        const char* name;
        std::function<void(FakeGame&, SceneObject*)> duringDelay;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"nothing happens meanwhile", nullptr, true},
        {"the player switches to the map", [](FakeGame& g, SceneObject*) { g.inCity = false; }, false},
        {"the modal is destroyed", [](FakeGame&, SceneObject* v) { DestroyImmediate(v); }, false},
        {"all modals are hidden meanwhile: the show still comes",
         [](FakeGame&, SceneObject*) { UIModal::Instance()->HideAll(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the city or left a modal open, so both are put back before
        // the next view is made.
        game_.inCity = true;
        modals_->HideAll();
        SceneObject* view = ModalView("Delayed");
        // One case destroys the view during the delay. The raw pointer would then dangle, so the
        // checks below go through the weak one, which turns false instead.
        Weak<SceneObject> weak(view);
        modals_->Show(view, 0.6f);
        Steps(3);  // 0.3 s
        if (c.duringDelay) c.duringDelay(game_, view);
        EXPECT_FALSE(weak && weak->ActiveSelf());
        Steps(5);  // 0.8 s: the delay ran from the end of the first frame
        EXPECT_EQ(weak && weak->ActiveSelf(), c.shown);
        EXPECT_EQ(UIModal::HasDisplayedModals(), c.shown);
    }
}

TEST_F(UIModalTest, TheQueuedTilePopupReopensOnceAfterTheLastTimedHide) {
    SceneObject* popup = ModalView("Tile Popup");
    SceneObject* tile = SceneObject::Create("Tile");
    auto* tileButton = tile->AddComponent<UIModalButton>();
    tileButton->view = popup;
    game_.kingdomTile = tile;
    SceneObject* a = ModalView("Scout");
    SceneObject* b = ModalView("Confirm");
    modals_->Show(a, 0);
    modals_->Show(b, 0);
    Steps(1);
    // The queued action must wait for an empty modal list. Hiding Scout leaves Confirm open and
    // the action in place, and hiding Confirm uses it up.
    game_.SetExecuteAfterHideAll(QueueAction::OpenTilePopup);

    modals_->Hide(a, 0);
    Steps(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"Confirm"});
    EXPECT_EQ(game_.ExecuteAfterHideAll(), QueueAction::OpenTilePopup) << "not yet: a modal is left";
    modals_->Hide(b, 0.2f);
    // Three frames are 0.3 s, enough for the 0.2 s hide delay to end and the queue to run, but not
    // for the popup to appear.
    Steps(3);
    EXPECT_EQ(game_.ExecuteAfterHideAll(), QueueAction::None);
    EXPECT_FALSE(popup->ActiveSelf()) << "the tile button shows its popup after its own delay";
    Steps(8);
    EXPECT_EQ(Open(), std::vector<std::string>{"Tile Popup"});
    // Two modals shown together report one true, and hiding the first reports nothing. The flag
    // changes again when the list empties and when the popup opens.
    EXPECT_EQ(seen_, (std::vector<bool>{true, false, true}));
}

TEST_F(UIModalTest, TheBackKeyKeepsTheQueueAndTheOverlayTapClearsIt) {
    SceneObject* a = ModalView("A");
    SceneObject* b = ModalView("B");
    modals_->Show(a, 0);
    modals_->Show(b, 0);
    Steps(1);
    game_.SetExecuteAfterHideAll(QueueAction::OpenTilePopup);
    modals_->HideLast();
    // HideLast takes the newest entry off the history at once, with no frame in between.
    EXPECT_EQ(Open(), std::vector<std::string>{"A"});
    modals_->HideLast();
    EXPECT_EQ(game_.ExecuteAfterHideAll(), QueueAction::OpenTilePopup) << "hide-last never runs the queue";
    EXPECT_FALSE(modals_->IsModalOpen.Value());

    // A modal has to be open again for the overlay tap to have something to hide; the queued
    // action is still pending from above.
    modals_->Show(a, 0);
    Steps(1);
    SceneObject* overlay = SceneObject::Create("Overlay");
    overlay->AddComponent<UIModalOverlay>();
    SendWidgetClick(*overlay);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(game_.ExecuteAfterHideAll(), QueueAction::None);
}

TEST_F(UIModalTest, AViewShownTwiceHasTwoEntries) {
    SceneObject* view = ModalView("Info");
    modals_->Show(view, 0);
    modals_->Show(view, 0);
    Steps(1);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Info", "Info"}));
    modals_->HideLast();
    EXPECT_EQ(Open(), std::vector<std::string>{"Info"});
    // Entries are counted, not views: removing one of the two leaves the flag true, while HideAll
    // further down removes both.
    EXPECT_TRUE(modals_->IsModalOpen.Value());
    modals_->Show(view, 0);
    Steps(1);
    modals_->HideAll();
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(modals_->IsModalOpen.Value());
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(UIModalTest, ModalButtonsActOnModalsOrScreensThenRunTheirCallbacks) {
    struct Case {
        const char* name;
        UIModalButton::ModalAction action;
        bool withView;
        std::string screen;
        std::vector<std::string> open;  // after 1 s
        // Canvas commands and the button's callback go into the same log, so this list also fixes
        // their order: the screen command first, then the callback.
        Calls calls;
    };
    using A = UIModalButton::ModalAction;
    const std::vector<Case> cases = {
        {"show the view after its delay", A::Show, true, "", {"Old", "View"}, {"callback"}},
        {"replace the open modals", A::HideExistingAndShow, true, "", {"View"}, {"callback"}},
        {"hide the view", A::Hide, true, "", {"Old"}, {"callback"}},
        {"show a screen",
         A::Show,
         false,
         "Window - Store",
         {"Old"},
         {"canvas:show Window - Store", "callback"}},
        {"replace everything with a screen",
         A::HideExistingAndShow,
         false,
         "Window - Store",
         {},
         {"canvas:hide all and show Window - Store", "callback"}},
        {"hide with a screen name hides the screens, not the view",
         A::Hide,
         true,
         "Window - Store",
         {"Old", "View"},
         {"canvas:hide all", "callback"}},
        {"neither view nor screen: only the callbacks", A::Show, false, "", {"Old"}, {"callback"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modals_->HideAll();
        SceneObject* old = ModalView("Old");
        SceneObject* view = ModalView("View");
        modals_->Show(old, 0);
        // Hide cases need their view open beforehand, or a missing view afterwards would prove
        // nothing.
        if (c.action == A::Hide && c.withView) modals_->Show(view, 0);
        Steps(1);
        // Empties the call log, so that the later Take returns just what the click caused.
        Take();
        auto* button = SceneObject::Create("Button")->AddComponent<UIModalButton>();
        button->mAction = c.action;
        if (c.withView) button->view = view;
        button->screenName = c.screen;
        button->onClick.push_back([this] { calls_->push_back("callback"); });
        SendWidgetClick(button->Object());
        Steps(10);
        EXPECT_EQ(Open(), c.open);
        EXPECT_EQ(Take(), c.calls);
        DestroyImmediate(old);
        DestroyImmediate(view);
    }
}

}  // namespace
}  // namespace bluegray::testing
