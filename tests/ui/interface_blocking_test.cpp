/*
 * Drives the InterfaceBlocking singleton and watches what it does to a loading screen and to a
 * fake game behind the ports. BlockUI shows the loader, whose UIOverlayLoader then runs a
 * watchdog, and after thirty seconds of stepped time that watchdog calls InitGame on the fake.
 * UnBlockUI hides the loader again once no block is left. Because the singleton outlives a test,
 * the fixture resets it and withdraws the fake on the way out.
 */
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "foundation/engine/ports.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

// The game core as the blocking operations see it, recording what they call.
class FakeGame : public GameControllerPort, public SignInOverlayPort, public ChatPort, public HudPort {
  public:
    bool Exists() const override { return exists; }
    void InitGame(bool blockUI) override { initGames.push_back(blockUI); }
    void LogMetric(const std::string& name, const MetricParameters& parameters) override {
        std::string line = name;
        // Flattens a metric into one line, such as "blockUiScreen source=gameStart state=show", so
        // a test can compare whole calls, with the parameters in the order of their container.
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        metrics.push_back(line);
    }
    bool IsActive() const override { return signingIn; }
    SceneObject* FullWindow() const override { return chat; }
    ScaleButton* SwitchViewButton() const override { return switchButton; }

    bool exists = true;
    bool signingIn = false;
    SceneObject* chat = nullptr;
    ScaleButton* switchButton = nullptr;
    std::vector<bool> initGames;
    std::vector<std::string> metrics;
};

class BlockingTest : public testing::CanvasTest {
  protected:
    BlockingTest() {
        Ports::Provide<GameControllerPort>(game_);
        Ports::Provide<SignInOverlayPort>(game_);
        Ports::Provide<ChatPort>(game_);
        Ports::Provide<HudPort>(game_);
        SceneObject* holder = MakeRect("Holder", canvas_, {1080, 1920});
        // The holder is inactive while the loader is built, so the components are wired to each
        // other before they sit in an active hierarchy. The loader itself stays inactive after the
        // holder is switched on, ready for BlockUI to show it.
        holder->SetActive(false);
        loader_ = MakeRect("Loading Screen", holder, {1080, 1920});
        loader_->SetActive(false);
        animator_ = loader_->AddComponent<UIImageAnimator>();
        overlay_ = loader_->AddComponent<UIOverlayLoader>();
        overlay_->_loadingAnimator = Weak<UIImageAnimator>(animator_);
        holder->SetActive(true);
        blocking().canvasUILoadingScreen = Weak<SceneObject>(loader_);
    }
    ~BlockingTest() override {
        // The counts and the loader handle live in the singleton, so they are cleared here; the
        // ports go too, since they refer to game_, which dies with the fixture.
        blocking().Reset();
        blocking().canvasUILoadingScreen.Reset();
        Ports::Withdraw<GameControllerPort>(game_);
        Ports::Withdraw<SignInOverlayPort>(game_);
        Ports::Withdraw<ChatPort>(game_);
        Ports::Withdraw<HudPort>(game_);
    }
    static InterfaceBlocking& blocking() { return InterfaceBlocking::Instance(); }
    // Time passes in half-second steps, with the added 0.5 rounding to the nearest one: 29.5 gives
    // int(59.5), so 59 steps, one short of thirty seconds.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds * 2 + 0.5), 0.5); }

    FakeGame game_;
    SceneObject* loader_ = nullptr;
    UIImageAnimator* animator_ = nullptr;
    UIOverlayLoader* overlay_ = nullptr;
};

TEST_F(BlockingTest, BlocksAreCountedPerSource) {
    struct Call {
        bool block;
        const char* source;
        bool upAfter;
    };
    // In the last case the stray unblock must leave no debt, or the block after it would not show
    // the loader. In the one before, "Account Overlay" holds nothing, so neither the unnamed
    // source's count nor that of "gameStart" may drop.
    const struct {
        const char* name;
        std::vector<Call> calls;
    } cases[] = {
        {"one request", {{true, "", true}, {false, "", false}}},
        {"two requests: the first reply leaves the second's block",
         {{true, "", true}, {true, "", true}, {false, "", true}, {false, "", false}}},
        {"start-up and a request",
         {{true, "gameStart", true}, {true, "", true}, {false, "", true}, {false, "gameStart", false}}},
        {"an unblock from a source that holds no block changes nothing",
         {{true, "gameStart", true},
          {true, "", true},
          {false, "Account Overlay", true},
          {false, "", true},
          {false, "gameStart", false}}},
        {"an unblock without a block", {{false, "", false}, {true, "", true}, {false, "", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        blocking().Reset();
        for (const Call& call : c.calls) {
            if (call.block) {
                blocking().BlockUI(call.source);
            } else {
                blocking().UnBlockUI(call.source);
            }
            EXPECT_EQ(blocking().BlockUIActive, call.upAfter) << call.block << " " << call.source;
            EXPECT_EQ(loader_->ActiveSelf(), call.upAfter);
        }
    }
}

TEST_F(BlockingTest, NamedSourcesLogTheMetricAndUnnamedOnesDoNot) {
    blocking().BlockUI("");
    blocking().UnBlockUI("");
    EXPECT_TRUE(game_.metrics.empty());
    blocking().BlockUI("gameStart");
    blocking().UnBlockUI("gameStart");
    // The whole list is compared, so each named call must log exactly one line, and in call order.
    EXPECT_EQ(game_.metrics, (std::vector<std::string>{"blockUiScreen source=gameStart state=show",
                                                       "blockUiScreen source=gameStart state=hide"}));
}

TEST_F(BlockingTest, TheBusyIndicatorStaysOnUntilAsManyHidesAsShows) {
    SceneObject* object = MakeRect("Switch", canvas_, {100, 100});
    object->SetActive(false);
    SceneObject* spinner = MakeRect("Spinner", object, {20, 20});
    auto* button = object->AddComponent<ScaleButton>();
    button->LoadingIndicator = Weak<SceneObject>(spinner);
    object->SetActive(true);
    game_.switchButton = button;

    // The count may fall below zero, unlike the blocks above: after the hide that takes it to -1,
    // one show brings it just to 0 and the indicator stays off until the next show makes it 1.
    const struct {
        bool show;
        int count;
        bool on;
    } steps[] = {{true, 1, true},    {true, 2, true},  {false, 1, true}, {false, 0, false},
                 {false, -1, false}, {true, 0, false}, {true, 1, true}};
    for (const auto& s : steps) {
        blocking().ManageBottomLoader(s.show);
        EXPECT_EQ(blocking().m_NrOfRequestsForBottomLoader, s.count);
        EXPECT_EQ(spinner->ActiveSelf(), s.on) << s.count;
    }
}

TEST_F(BlockingTest, TheWatchdogLogsInAgainEveryThirtySecondsWhileTheLoaderStaysUp) {
    blocking().BlockUI("");
    EXPECT_TRUE(animator_->CanPlay);
    EXPECT_TRUE(overlay_->IsWatchdogRunning());
    Seconds(29.5);
    EXPECT_TRUE(game_.initGames.empty());
    Seconds(0.5);
    EXPECT_EQ(game_.initGames, std::vector<bool>{false});
    // The interval starts over after each call: the second comes after another full thirty
    // seconds, not on the next step.
    Seconds(29.5);
    EXPECT_EQ(game_.initGames.size(), 1u);
    Seconds(0.5);
    EXPECT_EQ(game_.initGames.size(), 2u);

    blocking().UnBlockUI("");
    EXPECT_FALSE(overlay_->IsWatchdogRunning());
    Seconds(60);
    EXPECT_EQ(game_.initGames.size(), 2u);
}

TEST_F(BlockingTest, EachTimeTheLoaderAppearsTheWatchdogStartsFromZero) {
    blocking().BlockUI("");
    Seconds(20);
    blocking().UnBlockUI("");
    blocking().BlockUI("");
    // By the end of this wait the loader has been up for 49.5 seconds in all; a clock carried over
    // from the first 20 would have fired 10 seconds after the second block.
    Seconds(29.5);
    EXPECT_TRUE(game_.initGames.empty());
    Seconds(0.5);
    EXPECT_EQ(game_.initGames.size(), 1u);
}

TEST_F(BlockingTest, NoWatchdogWhileSigningInOrWithoutTheGameManager) {
    const struct {
        bool signingIn;
        bool exists;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        game_.signingIn = c.signingIn;
        game_.exists = c.exists;
        blocking().BlockUI("");
        EXPECT_FALSE(overlay_->IsWatchdogRunning());
        // Long enough for three intervals, so a watchdog that started late would show. The loader
        // itself still comes up; only the watchdog is withheld.
        Seconds(100);
        EXPECT_TRUE(game_.initGames.empty());
        EXPECT_TRUE(loader_->ActiveSelf());
        blocking().UnBlockUI("");
    }
}

TEST_F(BlockingTest, TheOpenChatWindowIsBlockedWhileTheLoaderIsUp) {
    SceneObject* chat = SceneObject::Create("Chat Full Window");
    auto* caster = chat->AddComponent<GraphicRaycasterWidget>();
    SceneObject* blocker = MakeRect("Blocking Canvas", canvas_, {1080, 1920});
    blocker->SetActive(false);
    game_.chat = chat;
    SceneObject::Create("UIManager")->AddComponent<UIManager>()->BlockingCanvas = blocker;

    // With the chat open, the block both switches off the chat's raycaster and shows the blocking
    // canvas, and the unblock undoes both.
    blocking().BlockUI("");
    EXPECT_FALSE(caster->Enabled());
    EXPECT_TRUE(blocker->ActiveSelf());
    blocking().UnBlockUI("");
    EXPECT_TRUE(caster->Enabled());
    EXPECT_FALSE(blocker->ActiveSelf());

    chat->SetActive(false);  // a closed chat is left alone
    blocking().BlockUI("");
    EXPECT_FALSE(blocker->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
