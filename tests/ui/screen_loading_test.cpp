/*
 * Checks how the screen manager loads a screen by name and shows it. A name that is already
 * registered completes at once with the existing screen; otherwise its builder runs on a later
 * frame, the result is registered, and a following tick shows it. While a load is pending the name
 * is marked as loading, which refuses a second request until the load finishes, fails or has its
 * task dropped. The tests drive frames and ticks by hand and count the builder's runs, so they can
 * tell a reused screen from a rebuilt one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;

// Derives from the tweened screen because the last test needs a fade-out that takes several ticks.
class StoreWindow : public SimpleTweenScreen {};
class WelcomeBack : public BaseScreen {};

class ScreenLoadingTest : public CanvasUiTest {
  protected:
    void SetUp() override {
        // Placed before the manager starts, so this screen is registered from the beginning, while
        // the store exists only as a builder.
        AddScreen<WelcomeBack>("Modal - Welcome Back");
        StartManager();
        ScreenBuilders::Instance().Register("Window - Store", [this](SceneObject& parent) {
            ++builds_;
            // Built under a name with the "(Clone)" suffix, to show that loading restores the
            // plain name.
            auto* screen = testing::BuildScreen<StoreWindow>(parent, "Window - Store(Clone)");
            return &screen->Object();
        });
        // Has a builder, but one that yields no object. This is a different failure from a name
        // with no builder at all.
        ScreenBuilders::Instance().Register("Window - Broken",
                                            [](SceneObject&) -> SceneObject* { return nullptr; });
    }
    // Reading the result of a failed task rethrows its exception; the message is returned for
    // comparison, or an empty text if nothing was thrown.
    static std::string ErrorOf(const Task<StoreWindow*>& task) {
        try {
            (void)task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    int builds_ = 0;
};

TEST_F(ScreenLoadingTest, AScreenIsLoadedOnAFrameAfterTheCallThenRegisteredAndShown) {
    Task<StoreWindow*> task = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(manager_->IsLoading("Window - Store"));
    Frames(1, 0.02);
    ASSERT_TRUE(task.IsCompleted());
    StoreWindow* store = task.Result();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Object().Name(), "Window - Store");  // "(Clone)" removed
    EXPECT_EQ(store->Object().Parent(), screens_);
    EXPECT_TRUE(manager_->HasScreen("Window - Store"));
    EXPECT_EQ(ServiceLocator::Get<StoreWindow>(), store);
    EXPECT_FALSE(manager_->IsLoading("Window - Store"));
    EXPECT_FALSE(store->Object().ActiveSelf());  // shown at the next tick, set-up may run first
    Tick();
    EXPECT_EQ(manager_->Current.Get(), store);

    // Loaded once: a second open never builds again and completes at once.
    Task<StoreWindow*> again = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    // No frame is run between the call and this check: a registered screen needs no waiting.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), store);
    EXPECT_EQ(builds_, 1);
}

TEST_F(ScreenLoadingTest, LoadingANameTwiceBeforeTheFirstFinishesFailsTheSecond) {
    Task<StoreWindow*> first = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    Task<StoreWindow*> second = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    // The refusal comes at once, without a frame, and leaves the first load running: it still
    // delivers its screen from a single build.
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_EQ(ErrorOf(second),
              "ScreenManager: LoadScreen failed. Screen 'Window - Store' is already being loaded.");
    Frames(1, 0.02);
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(builds_, 1);
}

TEST_F(ScreenLoadingTest, ALoadWhoseTaskIsDroppedCanBeAskedForAgain) {
    {
        Task<StoreWindow*> dropped = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
        EXPECT_TRUE(manager_->IsLoading("Window - Store"));
    }  // the caller let go of the task before the load finished: the load ends there
    EXPECT_FALSE(manager_->IsLoading("Window - Store"));
    // Frames are run so that a load that had survived its task would show up as a build.
    Frames(2, 0.02);
    EXPECT_EQ(builds_, 0);
    EXPECT_FALSE(manager_->HasScreen("Window - Store"));

    Task<StoreWindow*> again = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    Frames(1, 0.02);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_NE(again.Result(), nullptr) << "not refused as already being loaded";
    EXPECT_EQ(builds_, 1);
}

// Built inactive, a screen's creation hooks run when it is registered, before anyone sets it up.
class Wired : public BaseScreen {
  public:
    // The order of the entries tells whether the creation hook ran before or after the caller's
    // set-up.
    std::vector<std::string> log;
    void Configure() { log.push_back("set up"); }

  protected:
    void Awake() override {
        BaseScreen::Awake();
        log.push_back("awake");
    }
};

TEST_F(ScreenLoadingTest, LoadedAndCopiedScreensWakeBeforeTheCallersSetUp) {
    ScreenBuilders::Instance().Register("Modal - Wired", [](SceneObject& parent) {
        return &testing::BuildScreen<Wired>(parent, "Modal - Wired", LayerPriority::Popup, false)->Object();
    });
    Task<Wired*> load = manager_->LoadAndShowScreen<Wired>("Modal - Wired", false);
    Frames(1, 0.02);
    Wired* loaded = load.Result();
    ASSERT_NE(loaded, nullptr);
    loaded->Configure();
    // Configure was called as soon as the load completed, and the hook had already run by then.
    EXPECT_EQ(loaded->log, (std::vector<std::string>{"awake", "set up"}));
    Tick(3);

    Wired* copy = manager_->ShowPopup<Wired>("Modal - Wired");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->log.back(), "awake") << "woken before ShowPopup returns";
    copy->log.clear();  // copied with the template's fields; the copy's own hook has run
    copy->Configure();
    Tick(3);
    // Three ticks showed the copy without running its hook again, so nothing can overwrite what
    // the caller set up.
    EXPECT_EQ(copy->log, (std::vector<std::string>{"set up"})) << "no creation hook after the set-up";
}

TEST_F(ScreenLoadingTest, FailedLoadsReleaseTheirCallerAndLeaveTheRegistryUnchanged) {
    struct Case {
        std::string name;
        std::string message;
    };
    for (const Case& c : {Case{"Window - Nowhere",
                               "ScreenManager: LoadScreen failed. Resource 'Window - Nowhere' could "
                               "not be loaded."},
                          Case{"Window - Broken",
                               "ScreenManager: LoadScreen failed. Resource 'Window - Broken' could "
                               "not be instantiated."}}) {
        // A failed load must clear its loading mark. If it stayed, the second attempt would report
        // that the name is already being loaded instead of the same message.
        for (int attempt = 0; attempt < 2; ++attempt) {  // the name can be loaded again afterwards
            Task<StoreWindow*> task = manager_->LoadAndShowScreen<StoreWindow>(c.name, false);
            Frames(1, 0.02);
            ASSERT_TRUE(task.IsFaulted()) << c.name;
            EXPECT_EQ(ErrorOf(task), c.message);
            EXPECT_FALSE(manager_->HasScreen(c.name));
            EXPECT_FALSE(manager_->IsLoading(c.name));
        }
    }
    // Just the screen placed in SetUp remains, both in the registry and in the scene: four failed
    // loads left no entry and no stray object.
    EXPECT_EQ(manager_->Screens().size(), 1u);
    EXPECT_EQ(screens_->ChildCount(), 1u);
}

TEST_F(ScreenLoadingTest, ARegisteredScreenIsShownWithoutTouchingTheResources) {
    // Registered under the name of a screen that is already placed. If the manager asked this
    // builder, the count would rise and the result would be null.
    ScreenBuilders::Instance().Register("Modal - Welcome Back", [this](SceneObject&) -> SceneObject* {
        ++builds_;
        return nullptr;
    });
    Task<StoreWindow*> wrongType = manager_->LoadAndShowScreen<StoreWindow>("Modal - Welcome Back", false);
    ASSERT_TRUE(wrongType.IsCompleted());
    // A type mismatch completes normally with null; it does not fault the task or build a second
    // screen.
    EXPECT_EQ(wrongType.Result(), nullptr);  // a screen of another class
    Task<WelcomeBack*> task = manager_->LoadAndShowScreen<WelcomeBack>("Modal - Welcome Back", false);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(builds_, 0);
    Tick();
    EXPECT_EQ(manager_->Current.Get(), task.Result());

    // With hideCurrent the current screen closes and the loaded one is placed on top.
    Task<StoreWindow*> store = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", true);
    Frames(1, 0.02);
    Tick();
    EXPECT_EQ(manager_->Current.Get(), store.Result());
    // The replaced screen is inactive, not merely covered by the store.
    EXPECT_FALSE(task.Result()->Object().ActiveSelf());
}

TEST_F(ScreenLoadingTest, AScreenAskedForAgainWhileItFadesOutIsShownOnceTheFadeEnds) {
    Task<StoreWindow*> task = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    Frames(1, 0.02);
    StoreWindow* store = task.Result();
    ASSERT_NE(store, nullptr);
    Tick(4);  // shown, its fade-in over
    ASSERT_EQ(manager_->Current.Get(), store);
    ASSERT_FALSE(store->IsTransitioning());

    // Hiding is a request: the fade-out starts on the tick that follows.
    manager_->Hide();
    Tick();  // the tick that closes it: its fade-out has started
    ASSERT_TRUE(store->isTransitioningOut);
    ASSERT_TRUE(store->Object().ActiveSelf());

    Task<StoreWindow*> again = manager_->LoadAndShowScreen<StoreWindow>("Window - Store", false);
    // The screen is still registered while it fades, so the request completes at once although
    // nothing can be shown yet.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), store);
    // Enough ticks for the fade-out to end and the new showing to finish its own fade-in. The end
    // of the old fade must not switch off the screen that was asked for again.
    Tick(6);
    EXPECT_EQ(manager_->Current.Get(), store);
    EXPECT_TRUE(store->Object().ActiveSelf()) << "the fade-out's end hid it for good";
    EXPECT_TRUE(store->isVisible);
    EXPECT_FALSE(store->IsTransitioning());
    // The same object was reused throughout; the second request did not build another.
    EXPECT_EQ(builds_, 1);
}

}  // namespace
}  // namespace bluegray
