/*
 * Runs the HUD container against fakes that write down what it asks for. Calls to the widgets and
 * to the game land in one shared log, which Take() returns and empties, so a test usually clears
 * it just before the part it measures. Time moves only through Steps, at 0.1 s a step, which makes
 * the one-second refresh countable. Each test starts with the game not loaded and sets GameLoaded
 * itself when it needs the refresh. The clouds and the registration of the container are tested
 * without the log, through object states and the service locator.
 */
#include "ui_fixture.hpp"

#include "foundation/engine/service_locator.hpp"
#include "ui/core/ui_component_widget_window_handler.hpp"

namespace bluegray::testing {
namespace {

// The two flags are the answers the HUD gets when it asks about the hospital button; tests set
// them beforehand. The log pointer must be set before the first call, which SetUp takes care of.
struct RecordingHud : HudWidgets {
    std::shared_ptr<Calls> calls;
    bool hospital = true;
    bool injured = false;
    void UpdateResourcesDisplay() override { calls->push_back("hud:resources"); }
    void CheckForNotifications() override { calls->push_back("hud:gold badge"); }
    void SpecialPromosCheckForPromos() override { calls->push_back("hud:special promos"); }
    void AnimatedPromoCheckForPromos() override { calls->push_back("hud:animated promos"); }
    bool HasAvAHospitalButton() const override { return hospital; }
    void ToggleAvAHospitalButton(bool visible) override {
        calls->push_back(std::string("hud:hospital ") + (visible ? "shown" : "hidden"));
    }
    bool HasInjuredAvATroops() const override { return injured; }
    void MapUIViewOnSwitchView(bool inCityView) override {
        calls->push_back(std::string("map hud:switch ") + (inCityView ? "city" : "map"));
    }
};

// The clip never ends by itself: playing stays true until Stop, so the test decides when the
// animation finishes.
struct FakeClip : ClipPlayer {
    bool playing = false;
    int plays = 0;
    bool IsPlaying() const override { return playing; }
    void PlayFromStart() override {
        playing = true;
        ++plays;
    }
    void Stop() override { playing = false; }
};

class MainUIViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        widgets_.calls = calls_;
        // Game is a singleton, so a flag set by an earlier test would otherwise carry over and
        // start the refresh too early.
        Game::Instance().GameLoaded = false;
    }
    // The city canvas is a separate object, not a child of the HUD, and is tied to it only through
    // the list of canvases hidden on the map.
    MainUIView* MakeHud() {
        SceneObject* object = SceneObject::Create("Main UI");
        cityOnly_ = SceneObject::Create("City Canvas");
        auto* hud = object->AddComponent<MainUIView>();
        hud->SetWidgets(&widgets_);
        hud->_mapViewHiddenCanvases.emplace_back(cityOnly_);
        return hud;
    }
    // Counts exact matches only, so other entries in the log do not disturb a test.
    int Count(const Calls& calls, const std::string& what) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }

    RecordingHud widgets_;
    SceneObject* cityOnly_ = nullptr;
};

TEST_F(MainUIViewTest, NothingHappensUntilTheGameHasLoadedThenItShowsAndRefreshesEverySecond) {
    MainUIView* hud = MakeHud();
    // Hiding before the load has no lasting effect: the object stays active, and the first step
    // after loading makes the HUD visible.
    hud->Hide();
    Steps(20);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_TRUE(hud->Object().ActiveSelf()) << "the hidden state is not applied before the game has loaded";

    Game::Instance().GameLoaded = true;
    Steps(1);
    Calls calls = Take();
    EXPECT_TRUE(hud->IsVisible());
    EXPECT_EQ(Count(calls, "hud:resources"), 1) << "first tick at once";
    EXPECT_EQ(Count(calls, "hud:gold badge"), 1);
    EXPECT_EQ(Count(calls, "game:upgrade arrows"), 1);
    Steps(30);  // 3 s
    // The tick made at loading was already taken, so three seconds give the ticks at 1, 2 and 3 s.
    EXPECT_EQ(Count(Take(), "hud:resources"), 3);
}

TEST_F(MainUIViewTest, TheRefreshIgnoresTheTimeScaleAndTheArrowsNeedTheCity) {
    Game::Instance().GameLoaded = true;
    MakeHud();
    Steps(1);
    Take();
    // At scale 0 scaled time stands still, so the two ticks counted below can come only from real
    // time.
    engine_.SetTimeScale(0);
    game_.inCity = false;
    Steps(20);  // 2 s of real time
    Calls calls = Take();
    EXPECT_EQ(Count(calls, "hud:resources"), 2);
    EXPECT_EQ(Count(calls, "game:upgrade arrows"), 0);
}

// Hide does not cancel the running timer; the timer ends when its next tick finds the HUD hidden.
// If Show comes before that tick, the old timer carries on beside the new one.
TEST_F(MainUIViewTest, HidingAndShowingWithinASecondLeavesTwoTimersUntilTheNextHiddenTick) {
    Game::Instance().GameLoaded = true;
    MainUIView* hud = MakeHud();
    Steps(1);
    hud->Hide();
    EXPECT_FALSE(hud->Object().ActiveSelf());
    EXPECT_FALSE(hud->CanvasEnabled());
    hud->Show();
    // Drops what was logged up to here, including any refresh made at once by Show, so that only
    // the timers are counted: one second, one tick each, two in all.
    Take();
    Steps(10);
    EXPECT_EQ(Count(Take(), "hud:resources"), 2) << "both timers tick";
    hud->Hide();
    Steps(30);
    // The tick that finds the HUD hidden ends its timer without refreshing, so not even one last
    // call is logged.
    EXPECT_EQ(Count(Take(), "hud:resources"), 0) << "both stop at their next tick";
}

TEST_F(MainUIViewTest, ShowOnAVisibleHudLeavesTheHospitalButtonAlone) {
    Game::Instance().GameLoaded = true;
    MainUIView* hud = MakeHud();
    Steps(1);
    Take();
    hud->Show();
    // Show on a visible HUD must do nothing at all, so the whole log is compared and not just the
    // hospital entry.
    EXPECT_EQ(Take(), Calls{});
    hud->Hide();
    // Set while the HUD is hidden, so the next Show is what finds the injured troops. The hospital
    // flag is true by default, so there is a button to show.
    widgets_.injured = true;
    hud->Show();
    Calls calls = Take();
    EXPECT_EQ(Count(calls, "hud:hospital shown"), 1);
}

TEST_F(MainUIViewTest, CityOnlyCanvasesFollowTheViewAndStayOffOnTheMapAroundAWidgetWindow) {
    Game::Instance().GameLoaded = true;
    MainUIView* hud = MakeHud();
    EXPECT_TRUE(cityOnly_->ActiveSelf()) << "the current value arrives at creation";
    hud->SetInCityView(false);
    EXPECT_FALSE(cityOnly_->ActiveSelf());

    // The canvas is now in both lists. Closing the window would bring it back, but the map view
    // still has to keep it off.
    hud->_widgetHiddenCanvases.emplace_back(cityOnly_);
    UIWindow::Add(Window("Kingdom", true));
    SceneObject* window = Window("Mail");
    window->AddComponent<UIComponentWidgetWindowHandler>();
    Take();
    UIWindow::Show(window, true);
    UIWindow::GoBack();
    Steps(1);
    EXPECT_FALSE(cityOnly_->ActiveSelf()) << "closing the window on the map leaves them off";
    // The log was emptied before the window opened, so this count covers its opening and closing
    // alone.
    EXPECT_EQ(Count(Take(), "map hud:switch map"), 1);
    hud->SetInCityView(true);
    EXPECT_TRUE(cityOnly_->ActiveSelf());
}

TEST_F(MainUIViewTest, TheCloudsStopAtTheEndOfTheirClip) {
    Game::Instance().GameLoaded = true;
    MakeHud();
    SceneObject* clouds = SceneObject::Create("Clouds");
    clouds->SetActive(false);
    FakeClip clip;
    auto* handler = SceneObject::Create("Clouds Handler")->AddComponent<CloudsAnimationsHandler>();
    handler->cloudsObject = clouds;
    handler->_cloudsAnimation = &clip;
    auto* end = clouds->AddComponent<SwitchViewCloudsAnimation>();

    MainUIView::ToggleCloudsAnimation(true);
    EXPECT_TRUE(clouds->ActiveSelf());
    EXPECT_EQ(clip.plays, 1);
    MainUIView::ToggleCloudsAnimation(true);
    // FakeClip still reports that it is playing, so the second call must leave it running; a
    // restart would make this 2.
    EXPECT_EQ(clip.plays, 1) << "a playing clip is not restarted";
    end->OnAnimationFinished();
    EXPECT_FALSE(clouds->ActiveSelf());

    MainUIView::ToggleCloudsAnimation(true);
    // Disabling the handler in the middle of the clip has to clean up both sides, hiding the
    // clouds and stopping the clip, and it also ends the handler's listening to the toggle.
    handler->SetEnabled(false);
    EXPECT_FALSE(clouds->ActiveSelf());
    EXPECT_FALSE(clip.playing);
    MainUIView::ToggleCloudsAnimation(true);
    EXPECT_FALSE(clouds->ActiveSelf()) << "no longer subscribed";
}

TEST_F(MainUIViewTest, PromosAreCheckedSpecialFirst) {
    MainUIView* hud = MakeHud();
    Take();
    hud->CheckForPromos();
    // Compares the whole log, since the order is the point. The game is not loaded and no step is
    // taken, so no refresh can mix in.
    EXPECT_EQ(Take(), (Calls{"hud:special promos", "hud:animated promos"}));
}

TEST_F(MainUIViewTest, TheFirstContainerIsRegisteredAndALaterOneGoes) {
    MainUIView* first = MakeHud();
    SceneObject* second = SceneObject::Create("Second UI");
    second->AddComponent<MainUIView>();
    // The weak reference lets the test see that the second object was destroyed without touching a
    // dangling pointer.
    Weak<SceneObject> weak(second);
    Steps(1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(ServiceLocator::Get<MainUIView>(), first);
    DestroyImmediate(&first->Object());
    // Destroying the registered container removes its entry too, so the locator never hands out a
    // dead HUD.
    EXPECT_FALSE(ServiceLocator::Has<MainUIView>());
}

}  // namespace
}  // namespace bluegray::testing
