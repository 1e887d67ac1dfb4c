// The welcome-back letter's wait and popup: shown in the first frame in which the game is ready, the
// days and the side's pictures, and what each button does.
#include "mail/welcome_back.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/mail_fixture.hpp"
#include "mail/mail_module.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/ui_modal_welcome_back.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray {
namespace {

using mail::MailRequests;
using mail::WelcomeBack;
using testing::ScopedPort;

// One object answers both ports, so a test changes a flag and the next question sees it. The
// defaults describe a game that is ready, and each test spoils only what it needs; packShown runs
// the other way, as true holds the popup back.
struct Readiness : TutorialPort, StorePort {
    bool tutorialDone = true, productsLoaded = true, packShown = false;
    bool IsTutorialCompleted() const override { return tutorialDone; }
    bool ProductsLoaded() const override { return productsLoaded; }
    bool IsFeaturedPackVisible() const override { return packShown; }
};

// Keeps the metric names in the order they were logged and drops their parameters.
struct MetricController : testing::FakeController {
    std::vector<std::string> logged;
    void LogMetric(const std::string& name, const MetricParameters&) override { logged.push_back(name); }
};

// The days go in as previousLogin, the number the popup prints. The id 901 is what the dismiss
// request has to carry.
std::shared_ptr<MailThreadSystemMessage> Letter(int days) {
    return std::make_shared<MailThreadSystemMessage>(
        testing::Json(R"({"id": 901, "details": {"type": "welcomeBackLetter", "previousLogin": )" +
                      std::to_string(days) + "}}"));
}

class WelcomeBackTest : public testing::SceneTest {
  protected:
    // The members below are initialised before this body runs, so the ports, the fake controller
    // and the terms are in place when the scene is built.
    WelcomeBackTest() {
        BuildScene<MailModule>();
        metrics.host = SceneObject::Create("Routine Host")->AddComponent<testing::RoutineHostComponent>();
        Steps(1);
        Connect();
    }
    // Null both when no screen is current and when the current one is something other than this
    // popup.
    UIModalWelcomeBack* Shown() { return dynamic_cast<UIModalWelcomeBack*>(Screens()->Current.Get()); }
    // Steps until the popup has come in and takes taps; none when it is not shown.
    UIModalWelcomeBack* Settled() {
        // The state is checked before each step, so a popup that has already settled costs no
        // frame. The limit of 20 turns a popup that never arrives into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 20; ++i) {
            UIModalWelcomeBack* modal = Shown();
            if (modal != nullptr && !modal->IsTransitioning() && !Screens()->IsChangePending()) return modal;
            Steps(1);
        }
        return nullptr;
    }
    // An object that is gone counts as inactive, so a false result alone does not prove that a
    // picture exists and is hidden.
    static bool Active(const Weak<SceneObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }

    // The fakes are declared before the ports that refer to them. Members are destroyed in reverse
    // order, so each port goes before its object does.
    Readiness ready;
    ScopedPort<TutorialPort> tutorialCalls{ready};
    ScopedPort<StorePort> storeCalls{ready};
    MetricController metrics;
    ScopedPort<GameControllerPort> controllerCalls{metrics};
    testing::MailTerms terms{{{"WelcomeBackLetterPopUpTitle", "Welcome back"},
                              {"WelcomeBackLetterPopUpDescription", "Away for {days} days ({days})"},
                              {"Error", "Error"}}};
};

TEST_F(WelcomeBackTest, ThePopupWaitsForEachConditionAndShowsInTheFirstReadyFrame) {
    struct Case {
        const char* missing;
        std::function<void(Readiness&, bool)> set;
    };
    // Each entry takes true for a condition that holds. The featured pack's entry negates it,
    // because there the condition is that no pack is shown.
    const std::vector<Case> cases = {
        {"the tutorial", [](Readiness& r, bool ok) { r.tutorialDone = ok; }},
        {"the store's products", [](Readiness& r, bool ok) { r.productsLoaded = ok; }},
        {"the featured pack gone", [](Readiness& r, bool ok) { r.packShown = !ok; }},
    };
    for (const Case& c : cases) {
        // The player lives for one pass of the loop, which is why the last check of the test finds
        // none.
        testing::MailPlayer player;
        c.set(ready, false);
        EXPECT_FALSE(WelcomeBack::IsReady()) << c.missing;
        WelcomeBack::ShowWelcomeBackModal(Letter(9));
        Steps(5);
        EXPECT_EQ(Shown(), nullptr) << "without " << c.missing;
        // The letter is not handed over again: the wait begun above must notice the change by
        // itself.
        c.set(ready, true);
        Steps(2);  // shown in the first ready frame, current at the screen manager's next turn
        ASSERT_NE(Shown(), nullptr) << "once " << c.missing << " holds";
        // The popup has to be gone before the next case, which begins by expecting none.
        Screens()->HideAll();
        Steps(5);
    }
    // A player who has not chosen a side.
    {
        // The loop left every flag in its ready state, so only the missing side can make this
        // false.
        testing::MailPlayer player(PlayerSide::None);
        EXPECT_FALSE(WelcomeBack::IsReady());
    }
    EXPECT_FALSE(WelcomeBack::IsReady()) << "no player at all";
}

TEST_F(WelcomeBackTest, AResetEndsAWaitThatHasNotShownItsPopup) {
    testing::MailPlayer player;
    // Keeps the letter waiting, so that the reset meets a wait still in progress.
    ready.tutorialDone = false;
    WelcomeBack::ShowWelcomeBackModal(Letter(9));
    Steps(2);
    lifecycle.Reset.Invoke();
    // Without the reset this would let the letter through, and the five frames that follow are
    // more than the two it needs in the test above.
    ready.tutorialDone = true;
    Steps(5);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(WelcomeBackTest, TheLetterShowsItsDaysAndTheSidesPictures) {
    for (const auto& [side, south] :
         std::vector<std::pair<PlayerSide, bool>>{{PlayerSide::South, true}, {PlayerSide::North, false}}) {
        testing::MailPlayer player(side);
        // Zero days is still printed as a number, and both {days} places in the description are
        // filled.
        WelcomeBack::ShowWelcomeBackModal(Letter(0));
        UIModalWelcomeBack* modal = Settled();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->modalTitle.Get()->text, "Welcome back");
        EXPECT_EQ(modal->welcomeBackLabel.Get()->text, "Away for 0 days (0)");
        // Each picture is expected on for one side and off for the other, so over the two passes
        // each is also shown to exist.
        EXPECT_EQ(Active(modal->southFlagImage), south);
        EXPECT_EQ(Active(modal->southAdvisorImage), south);
        EXPECT_EQ(Active(modal->northFlagImage), !south);
        EXPECT_EQ(Active(modal->northAdvisorImage), !south);
        Screens()->HideAll();
        Steps(5);
    }
}

TEST_F(WelcomeBackTest, LaterAndCloseDismissTheLetterAndShowOpensTheMailWithoutDismissing) {
    testing::MailPlayer player;
    const auto show = [this] {
        WelcomeBack::ShowWelcomeBackModal(Letter(9));
        // The popup takes taps only once it has settled, so the buttons are pressed on what this
        // returns.
        return Settled();
    };
    UIModalWelcomeBack* modal = show();
    ASSERT_NE(modal, nullptr);
    modal->OnCatchUpLater();
    Steps(1);
    ASSERT_EQ(Sent(MailRequests::DismissWelcomeBackRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(MailRequests::DismissWelcomeBackRoute).back().body),
              R"({"messageId":901})");
    // A refused dismissal is reported in a toast, yet the popup still goes away, as the check
    // after the next steps shows.
    Answer(MailRequests::DismissWelcomeBackRoute, R"({"code":500,"msg":{}})");
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(),
                        "Error | We encountered a problem while dismissing welcome back modal"),
              toasts.end());
    Steps(5);
    EXPECT_EQ(Shown(), nullptr) << "later hides the popup";

    modal = show();
    ASSERT_NE(modal, nullptr);
    modal->OnClose();
    Steps(1);
    // Closing dismisses the letter just as the later button does, so the count goes from one to
    // two, and both log the same metric name.
    EXPECT_EQ(Sent(MailRequests::DismissWelcomeBackRoute).size(), 2u);
    EXPECT_EQ(metrics.logged,
              (std::vector<std::string>{"welcomeBackLetterTapClosePopup", "welcomeBackLetterTapClosePopup"}));

    // Lets the closed popup leave, so that the next call does not pick up the old one.
    Steps(5);
    modal = show();
    ASSERT_NE(modal, nullptr);
    modal->OnShowMe();
    Steps(3);
    EXPECT_EQ(CurrentScreen(), mail_screens::Mail);
    // The count is still the two from later and close: opening the mail sends no dismissal.
    EXPECT_EQ(Sent(MailRequests::DismissWelcomeBackRoute).size(), 2u) << "reading now keeps the letter";
    EXPECT_EQ(metrics.logged.back(), "welcomeBackLetterTapShowMessage");
}

}  // namespace
}  // namespace bluegray
