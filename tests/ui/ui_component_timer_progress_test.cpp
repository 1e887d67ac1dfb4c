/*
 * Runs the timer bar against fake alliance, item and research ports and a test clock. A test sets
 * up the user or the ports, hands a timer to Set, and reads the icon, caption, fill and time from
 * the bar's widgets. Pressing the action button ends either in the alliance fake, which holds the
 * reply until the test sends it, or in the items fake and the speed-up screen. Ports, user and
 * localization terms are shared beyond one test, so the fixture sets them up and takes them down
 * each time.
 */
#include "ui/widgets/ui_component_timer_progress.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas_ui_test_scene.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "ui/core/components_color_library.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/research_port.hpp"

namespace bluegray {
namespace {

struct FakeAlliance : AllianceHelpPort {
    int requests = 0;
    // The reply is kept here instead of being called at once, so a test can check the bar between
    // the request and its answer.
    std::function<void()> pending;
    void RequestHelp(std::shared_ptr<QueueTimer>, std::function<void()> onDone) override {
        ++requests;
        pending = std::move(onDone);
    }
};

struct FakeItems : ItemsPort {
    std::shared_ptr<QueueTimer> pressed;
    void SetSpeedupTimer(std::shared_ptr<QueueTimer> timer) override { pressed = std::move(timer); }
};

struct FakeResearch : ResearchPort {
    int queues = 1;
    int AvailableResearchesQueues() const override { return queues; }
};

// A healing timer whose help request the test can set.
struct HealTimer : HealTroopsTimer {
    HealTimer(int timeLeft, int realTime, bool helped)
        : HealTroopsTimer(JsonNode{{"time_left", timeLeft}, {"real_time", realTime}}) {
        // A count of 1 marks help as already requested, which turns the button from help to speed
        // up.
        m_HelpsRequested = helped ? 1 : 0;
    }
};

// Both times are in seconds: Training(62, 120) has 62 left of 120, so 58 have passed. With
// `upgrade` the JSON also carries "upgradeFrom", and the bar then shows the upgrade icon instead
// of the training one.
std::shared_ptr<TrainTroopsTimer> Training(int timeLeft, int realTime, bool upgrade = false) {
    JsonObject json{{"time_left", timeLeft}, {"real_time", realTime}};
    if (upgrade) json["upgradeFrom"] = 1;
    return std::make_shared<TrainTroopsTimer>(JsonNode(json));
}

class TimerProgressTest : public testing::CanvasUiTest {
  protected:
    TimerProgressTest() : clock_(UtcDateTime(2026, 3, 1, 12)) {
        Localization& terms = Localization::Instance();
        // The terms live in a singleton, so whatever was loaded before is dropped and captions
        // depend only on the two terms below.
        terms.Clear();
        terms.SetTerm("Help", "English", "Help");
        terms.SetTerm("SpeedUp", "English", "Speed up");
        terms.SetLanguage("English");
        // The ports are in place before the manager starts and the bar is built and woken.
        Ports::Provide<AllianceHelpPort>(alliance_);
        Ports::Provide<ItemsPort>(items_);
        Ports::Provide<ResearchPort>(research_);

        AddScreen("SpeedUps");
        StartManager();
        bar_ = MakeBar();
        Steps(1);
    }
    // The body runs before the fakes are destroyed as members, so the ports are withdrawn while
    // the objects behind them still exist.
    ~TimerProgressTest() override {
        Ports::Withdraw<AllianceHelpPort>(alliance_);
        Ports::Withdraw<ItemsPort>(items_);
        Ports::Withdraw<ResearchPort>(research_);
        Game::Instance().m_User.reset();
        Localization::Instance().Clear();
    }

    UIComponentTimerProgress* MakeBar() {
        SceneObject* root = MakeRect("TimerBar", canvas_, {800, 100});
        // Kept inactive while the references are filled in, so the bar does not wake with empty
        // ones.
        root->SetActive(false);
        Slider* slider = MakeControl<Slider>("Slider", root, {600, 40});
        slider->fillRect = Weak<RectTransform>(
            MakeImage("Fill", &slider->Object(), {600, 40})->GetComponent<RectTransform>());
        Button* button = MakeControl<Button>("Action", root, {150, 80});
        auto* bar = root->AddComponent<UIComponentTimerProgress>();
        bar->_slider = Weak<Slider>(slider);
        bar->_sliderDescription = Weak<Text>(MakeRect("Description", root, {400, 40})->AddComponent<Text>());
        bar->_sliderTimer = Weak<Text>(MakeRect("Time", root, {200, 40})->AddComponent<Text>());
        bar->_actionButton = Weak<Button>(button);
        bar->_actionButtonText =
            Weak<Text>(MakeRect("Caption", &button->Object(), {150, 80})->AddComponent<Text>());
        bar->_icon = Weak<Image>(MakeImage("Icon", root, {80, 80})->GetComponent<Image>());
        root->SetActive(true);  // wakes with its references set, as a template does
        // The bar starts out hidden, so a test that finds it active knows that Set did it.
        root->SetActive(false);
        return bar;
    }
    // Installs a fresh user each time; a nonzero AllianceId means membership and 0 means none.
    void JoinAlliance(bool member) {
        auto user = std::make_shared<User>();
        user->AllianceId = member ? 77 : 0;
        Game::Instance().m_User = user;
    }
    // One second of real time and of the clock the timers read.
    void Second(int seconds = 1) {
        // Goes second by second so the bar gets a frame for each one. The clock moves before the
        // step, so that frame already sees the new time.
        for (int i = 0; i < seconds; ++i) {
            clock_.Advance(Seconds(1));
            Steps(1, 1.0);
        }
    }
    std::string Caption() const { return bar_->_actionButtonText->text; }
    Color ButtonColor() const { return bar_->_actionButton->targetGraphic->color; }

    // Declared before the fakes and the bar pointer, so the test clock is set up first and removed
    // after them.
    ScopedTestClock clock_;
    FakeAlliance alliance_;
    FakeItems items_;
    FakeResearch research_;
    UIComponentTimerProgress* bar_ = nullptr;
};

TEST_F(TimerProgressTest, FillAndTimeFollowTheClockUntilTheTimerEnds) {
    bar_->Set(Training(62, 120));
    ASSERT_TRUE(bar_->Object().ActiveSelf());
    EXPECT_EQ(bar_->_icon->spriteName, "train_icon");
    // The fill is the share of time already passed: (120 - 62) / 120, about 0.48.
    EXPECT_FLOAT_EQ(bar_->_slider->value(), 58.0f / 120.0f);
    EXPECT_EQ(bar_->_sliderTimer->text, "01:02");

    // Two seconds on, 60 of 120 are left, which gives half a fill and "01:00".
    Second(2);
    EXPECT_FLOAT_EQ(bar_->_slider->value(), 0.5f);
    EXPECT_EQ(bar_->_sliderTimer->text, "01:00");
    EXPECT_EQ(bar_->_slider->fillRect->Object().GetComponent<Image>()->color,
              ComponentsColorLibrary::Instance().blueSlider);

    // 60 - 59 leaves one second: the bar must still be up at "00:01" and go only with the next
    // second.
    Second(59);
    EXPECT_TRUE(bar_->Object().ActiveSelf());
    EXPECT_EQ(bar_->_sliderTimer->text, "00:01");
    Second();
    EXPECT_FALSE(bar_->Object().ActiveSelf());
    EXPECT_FALSE(bar_->IsRefreshing());
}

TEST_F(TimerProgressTest, ATimerThatHasRunOutLeavesTheBarHidden) {
    bar_->Set(Training(0, 120));
    EXPECT_FALSE(bar_->Object().ActiveSelf());
    // An empty pointer is accepted and treated like a timer that has run out.
    bar_->Set(std::shared_ptr<TrainTroopsTimer>());
    EXPECT_FALSE(bar_->Object().ActiveSelf());
}

TEST_F(TimerProgressTest, ResearchShowsOnlyWithOneQueue) {
    // The queue count matters when Set is called: two equal timers give different results as the
    // port's answer changes from 2 to 1.
    research_.queues = 2;
    bar_->Set(std::make_shared<ResearchTimer>(100, 200));
    EXPECT_FALSE(bar_->Object().ActiveSelf());
    research_.queues = 1;
    bar_->Set(std::make_shared<ResearchTimer>(100, 200));
    EXPECT_TRUE(bar_->Object().ActiveSelf());
    EXPECT_EQ(bar_->_icon->spriteName, "research_icon");
}

// Help is offered for healing and research when the user is in an alliance. Training, the duel
// hospital, a user without an alliance and a timer already helped all get speed up.
TEST_F(TimerProgressTest, HelpOrSpeedUpByTimerKindAllianceAndEarlierRequest) {
    const ComponentsColorLibrary& colors = ComponentsColorLibrary::Instance();
    struct Case {
        const char* what;
        bool member;
        // A function per row, because the timer kinds need different Set calls and only healing
        // passes the duel hospital flag.
        std::function<void(UIComponentTimerProgress&)> set;
        bool help;
    } cases[] = {
        {"healing, member", true,
         [](auto& bar) { bar.Set(std::make_shared<HealTimer>(50, 100, false), false); }, true},
        {"healing, no alliance", false,
         [](auto& bar) { bar.Set(std::make_shared<HealTimer>(50, 100, false), false); }, false},
        {"healing, helped", true,
         [](auto& bar) { bar.Set(std::make_shared<HealTimer>(50, 100, true), false); }, false},
        {"duel hospital", true, [](auto& bar) { bar.Set(std::make_shared<HealTimer>(50, 100, false), true); },
         false},
        {"training", true, [](auto& bar) { bar.Set(Training(50, 100)); }, false},
        {"research", true, [](auto& bar) { bar.Set(std::make_shared<ResearchTimer>(50, 100)); }, true},
    };
    for (const Case& c : cases) {
        // The user must be in place before Set, since caption and colour are checked right after
        // it with no frame between.
        JoinAlliance(c.member);
        c.set(*bar_);
        EXPECT_EQ(Caption(), c.help ? "Help" : "Speed up") << c.what;
        EXPECT_EQ(ButtonColor(), c.help ? colors.orangeButton : colors.blueButton) << c.what;
        // Disabling hides the bar and drops the duel hospital flag, so the training row does not
        // inherit it from the row before.
        bar_->Object().SetActive(false);
    }
}

TEST_F(TimerProgressTest, DisablingForgetsTheDuelHospital) {
    JoinAlliance(true);
    bar_->Set(std::make_shared<HealTimer>(50, 100, false), true);
    EXPECT_TRUE(bar_->IsAvAHospital());
    bar_->Object().SetActive(false);
    // Checked before the next Set, which passes false itself and would cover up a flag that was
    // kept.
    EXPECT_FALSE(bar_->IsAvAHospital());
    bar_->Set(std::make_shared<HealTimer>(50, 100, false), false);
    EXPECT_EQ(bar_->_icon->spriteName, "heal_icon");
    EXPECT_EQ(Caption(), "Help");
}

TEST_F(TimerProgressTest, HelpRequestRefreshesTheButtonWhenTheReplyArrives) {
    JoinAlliance(true);
    auto timer = std::make_shared<HealTimer>(50, 100, false);
    bar_->Set(timer, false);
    bar_->_actionButton->Press();
    EXPECT_EQ(alliance_.requests, 1);
    // The press only sends the request; the caption stays on help until the reply comes.
    EXPECT_EQ(Caption(), "Help");
    // The reply records the request on the timer, then calls back.
    timer->m_HelpsRequested = 1;
    alliance_.pending();
    EXPECT_EQ(Caption(), "Speed up");
    // A press on help must not hand the timer to the speed-up port as well.
    EXPECT_EQ(items_.pressed, nullptr);
}

TEST_F(TimerProgressTest, SpeedUpOpensTheSpeedUpScreenOnTheTimer) {
    JoinAlliance(false);
    auto timer = Training(50, 100, true);
    bar_->Set(timer);
    EXPECT_EQ(bar_->_icon->spriteName, "upgrade_troops_icon");
    bar_->_actionButton->Press();
    // Compares pointers, so the port must receive the very timer given to Set, not an equal copy.
    EXPECT_EQ(items_.pressed, timer);
    EXPECT_EQ(alliance_.requests, 0);
    // The screen name is read only after a tick, which lets the manager carry out the opening.
    Tick();
    EXPECT_EQ(CurrentName(), "SpeedUps");
}

TEST_F(TimerProgressTest, MissionTimersShowTheirDescriptionAndTheQuestIcon) {
    // The fixture loads only the two button captions, so the mission's description needs its own
    // term.
    Localization::Instance().SetTerm("DailyQuest", "English", "Daily mission");
    bar_->Set(std::make_shared<DailyQuestTimer>(JsonNode{{"time_left", 30}, {"real_time", 60}}));
    EXPECT_EQ(bar_->_icon->spriteName, "quest_icon");
    EXPECT_EQ(bar_->_sliderDescription->text, "Daily mission");
    EXPECT_TRUE(bar_->_actionButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace bluegray
