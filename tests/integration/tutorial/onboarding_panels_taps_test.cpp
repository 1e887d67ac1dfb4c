// The older onboarding panels as a player meets them against the local server: a login that offers
// the training and research onboardings ("tutorialTypes") greets the player with the adviser's
// panel over the city; Continue completes it and the training panel follows, then the research
// panel, each completing its own onboarding; three quick taps close a panel without completing it,
// and the city takes taps again. A session the server ends while the adviser's panel shows meets
// the lost-connection popup over the panel and its shade, and logs in again by one tap on Reconnect.
// A player short of the wood that training needs meets the training
// panel saying so: its Continue leaves the training onboarding open and the research panel follows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::integration {
namespace {

using tutorial::UIOnboarding;
using tutorial::UIOnboardingHolder;

class OnboardingPanelsTaps : public CityTapsTest {
  protected:
    void StartGame() {
        Screen::SetSize(1080, 1920);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // The panel of that name is the holder's current one and shows.
    static bool PanelShows(const std::string& name) {
        const UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
        const UIOnboarding* panel = holder != nullptr ? holder->currentOnboarding.Get() : nullptr;
        return panel != nullptr && panel->Object().Name() == name && panel->Object().ActiveInHierarchy() &&
               Ports::Get<TutorialPort>().IsOnboardingShowing();
    }
    static SceneObject& PanelPart(const std::string& panel, const std::string& part) {
        return PlayerInput::Get("Interface/Onboarding Holder/" + panel + "/Panel/" + part);
    }
    static std::string Words(const std::string& panel) {
        return PanelPart(panel, "Words").GetComponent<Text>()->text;
    }
    // The HUD's holders that the interface has (its notifications; no overlay holder) at that
    // opacity.
    static bool HudHolders(float alpha) {
        const UIManager* manager = UIManager::Instance();
        if (manager == nullptr || manager->uiComponents == nullptr) return false;
        int found = 0;
        for (const Weak<SceneObject>* holder :
             {&manager->uiComponents->overlayHolder, &manager->uiComponents->notificationHolder}) {
            const SceneObject* object = holder->Get();
            if (object == nullptr) continue;
            const CanvasGroup* group = object->GetComponent<CanvasGroup>();
            if (group == nullptr || group->alpha != alpha) return false;
            ++found;
        }
        return found > 0;
    }
    ::testing::AssertionResult TapContinue(const std::string& panel) {
        SceneObject& next = PanelPart(panel, "Continue Button");
        if (!OnTop(next)) return ::testing::AssertionFailure() << "on top of Continue: " << Topmost(next);
        if (!PlayerInput::TapIfReached(next)) return ::testing::AssertionFailure() << "Continue took no tap";
        return ::testing::AssertionSuccess();
    }
};

class OnboardingPanelsTapsTest : public OnboardingPanelsTaps {
  protected:
    ScopedFixtureFile panels{"scenarios/onboarding-panels.json", "onboarding-panels.json"};
};

// The same offer to a player with 40 wood, which neither grows nor is spent on the server.
class ShortOfResourcesPanelsTapsTest : public OnboardingPanelsTaps {
  protected:
    ScopedFixtureFile panels{"scenarios/onboarding-panels-short.json", "onboarding-panels.json"};
};

TEST_F(OnboardingPanelsTapsTest, TheOfferedOnboardingsGreetThePlayerOneAfterAnotherAndEachCompletes) {
    StartGame();
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(GameManager::isOnboardingTrainAvailable && GameManager::isOnboardingResearchAvailable);

    // The adviser's greeting first, naming the northern adviser (the player's side), over the city.
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kGeneralPanel); }));
    EXPECT_TRUE(GameManager::isOnboardingActive);
    const std::string greeting = Words(UIOnboardingHolder::kGeneralPanel);
    EXPECT_NE(greeting.find(texts::Term("NorthSideAdviserName")), std::string::npos) << greeting;
    EXPECT_EQ(greeting.find("{NAME}"), std::string::npos) << greeting;
    EXPECT_TRUE(HudHolders(0)) << "the panel's graph dims the HUD's holders";
    EXPECT_EQ(SettledLayoutProblems(), "");
    // The city under the shade takes no tap.
    SceneObject& castle = Tile(0)->Object();
    EXPECT_NE(Topmost(castle).find("Onboarding Holder/Onboarding Tutorial"), std::string::npos)
        << Topmost(castle);
    EXPECT_EQ(Settings::Instance().GetInt(UIOnboarding::kStepKey, -1), 0);

    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kGeneralPanel));
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kTrainPanel); }));
    EXPECT_EQ(Settings::Instance().GetInt("onboardingCompleted", 0), 1);
    EXPECT_EQ(Settings::Instance().GetInt(UIOnboarding::kStepKey, -1), 1);
    EXPECT_FALSE(PlayerInput::Find("Interface/Onboarding Holder/Onboarding Tutorial")->ActiveSelf());
    // The fixture player's stores pay for troops: the training panel invites.
    EXPECT_EQ(Words(UIOnboardingHolder::kTrainPanel), texts::Term("OnboardingTrainText"));
    EXPECT_EQ(SettledLayoutProblems(), "");

    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kTrainPanel));
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kResearchPanel); }));
    EXPECT_EQ(Settings::Instance().GetInt("onboardingTrainCompleted", 0), 1);
    EXPECT_EQ(Words(UIOnboardingHolder::kResearchPanel), texts::Term("OnboardingResearchText"));

    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kResearchPanel));
    ASSERT_TRUE(Pump([] { return !Ports::Get<TutorialPort>().IsOnboardingShowing(); }));
    EXPECT_EQ(Settings::Instance().GetInt("onboardingResearchCompleted", 0), 1);
    // Everything the panels took is back, and the city takes taps again.
    EXPECT_TRUE(HudHolders(1));
    EXPECT_FALSE(GameManager::isOnboardingActive);
    ASSERT_TRUE(TapBuilding(0));
}

TEST_F(OnboardingPanelsTapsTest, ThreeQuickTapsCloseTheGreetingWithoutCompletingIt) {
    StartGame();
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kGeneralPanel); }));
    SceneObject& shade = PlayerInput::Get("Interface/Onboarding Holder/Onboarding Tutorial");
    // Taps on the shade a frame apart: the third closes the panel.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(PanelShows(UIOnboardingHolder::kGeneralPanel)) << "before tap " << tap + 1;
        ASSERT_TRUE(PlayerInput::TapIfReached(shade)) << Topmost(shade);
        engine->Step(1.0 / 30);
    }
    ASSERT_TRUE(Pump([] { return !PanelShows(UIOnboardingHolder::kGeneralPanel); }));
    EXPECT_FALSE(Settings::Instance().HasKey("onboardingCompleted"));
    EXPECT_TRUE(HudHolders(1));
    EXPECT_FALSE(GameManager::isOnboardingActive);
    // A skipped greeting does not come back in this session; the offered training panel follows
    // only a completed or a declined one, so the city is free.
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsOnboardingShowing());
    ASSERT_TRUE(TapBuilding(0));
}

// The lost-connection popup that shows, or none.
UIWindowGeneralPopup* LostConnectionPopup() {
    for (UIWindowGeneralPopup* popup : FindObjectsOfType<UIWindowGeneralPopup>()) {
        const Text* header = popup->header.Get();
        if (popup->isVisible && header != nullptr && header->text == texts::Term("LostConnection"))
            return popup;
    }
    return nullptr;
}

TEST_F(OnboardingPanelsTapsTest, ALostConnectionOverThePanelIsAnsweredByOneTapOnReconnect) {
    StartGame();
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kGeneralPanel); }));

    ASSERT_EQ(dev.Kick(), 1);
    UIWindowGeneralPopup* popup = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (popup = LostConnectionPopup()) != nullptr && !popup->IsTransitioning(); }));
    EXPECT_TRUE(PanelShows(UIOnboardingHolder::kGeneralPanel)) << "the panel stays beneath";
    SceneObject& reconnect = popup->okButton->Object();
    EXPECT_EQ(popup->okText->text, texts::Term("Reconnect"));
    // The popup's dim lies over the panel and its shade: neither takes a touch.
    EXPECT_EQ(
        Topmost(PanelPart(UIOnboardingHolder::kGeneralPanel, "Continue Button")).find("Onboarding Holder"),
        std::string::npos)
        << Topmost(PanelPart(UIOnboardingHolder::kGeneralPanel, "Continue Button"));
    EXPECT_EQ(Topmost(Tile(0)->Object()).find("Onboarding Holder"), std::string::npos)
        << Topmost(Tile(0)->Object());
    // Nor does the widget layer's city beneath: the popup's own blocker takes the touch there.
    const InterfaceInput::WidgetHit widget =
        InterfaceInput::WidgetAt(PlayerInput::ScreenCenter(Tile(0)->Object()));
    ASSERT_NE(widget.object, nullptr);
    EXPECT_EQ(widget.object->Parent(), &popup->Object()) << widget.object->Path();

    // One tap logs in again: a session of its own on the server, the connection watched again.
    ASSERT_TRUE(dev.WaitForSessions(0, std::chrono::seconds(5)));
    ASSERT_TRUE(PlayerInput::TapIfReached(reconnect)) << Topmost(reconnect);
    int frames = 0;
    ASSERT_TRUE(Pump(
        [&] {
            const NetworkConnectionManager* monitor = NetworkConnectionManager::Instance();
            return ++frames % 10 == 0 && monitor != nullptr &&
                   monitor->GameState() == GameStates::Connected &&
                   !monitor->IsConnectionProblemOverlayVisible() && LostConnectionPopup() == nullptr &&
                   dev.Sessions() == 1;
        },
        std::chrono::seconds(30)))
        << "logged in again";
    ASSERT_TRUE(CityShown());
}

TEST_F(ShortOfResourcesPanelsTapsTest, TheTrainingPanelSaysWhatIsShortAndLeavesItsOnboardingOpen) {
    StartGame();
    ASSERT_TRUE(CityShown());
    const auto wood = Game::Instance().getResource(ResourcesTypes::WOOD);
    ASSERT_NE(wood, nullptr);
    ASSERT_EQ(wood->Amount(), 40u) << "the server's short player";
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kGeneralPanel); }));
    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kGeneralPanel));

    // Short of wood, the training panel says what troops cost instead of inviting.
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kTrainPanel); }));
    EXPECT_EQ(Words(UIOnboardingHolder::kTrainPanel), texts::Term("OnboardingTrainShortText"));
    EXPECT_EQ(SettledLayoutProblems(), "");
    EXPECT_NE(Topmost(Tile(0)->Object()).find("Onboarding Holder/Train"), std::string::npos)
        << Topmost(Tile(0)->Object());

    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kTrainPanel));
    // The research panel follows and invites: the player's silver pays for research.
    ASSERT_TRUE(Pump([] { return PanelShows(UIOnboardingHolder::kResearchPanel); }));
    EXPECT_FALSE(Settings::Instance().HasKey("onboardingTrainCompleted"));
    EXPECT_EQ(Words(UIOnboardingHolder::kResearchPanel), texts::Term("OnboardingResearchText"));
    ASSERT_TRUE(TapContinue(UIOnboardingHolder::kResearchPanel));
    ASSERT_TRUE(Pump([] { return !Ports::Get<TutorialPort>().IsOnboardingShowing(); }));
    EXPECT_EQ(Settings::Instance().GetInt("onboardingResearchCompleted", 0), 1);
    EXPECT_FALSE(Settings::Instance().HasKey("onboardingTrainCompleted"));
    // Nothing was spent, and the declined training panel does not come back in this session.
    EXPECT_EQ(dev.State().at("resources").at("2").at("amount").to_number<std::int64_t>(), 40);
    EXPECT_TRUE(HudHolders(1));
    ASSERT_TRUE(TapBuilding(0));
    EXPECT_FALSE(Ports::Get<TutorialPort>().IsOnboardingShowing());
}

}  // namespace
}  // namespace bluegray::integration
