// The missions window's refresh countdown played by taps against the local server: once the
// alliance missions' refresh has moved away from the daily missions' one (a collected alliance
// mission, or the server dealing the alliance's list anew), the Commander tab counts down to the
// daily missions' refresh whatever the player did before: the Alliance tab, the "join an alliance"
// popup, the VIP activation popup, or the window closed and opened again.
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "quests/ui/missions_rules.hpp"
#include "quests/ui/ui_component_expandable_mission.hpp"
#include "quests/ui/ui_window_missions.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::integration {
namespace {

const std::string kMissions = "Interface/Canvas/Safe Area/Screens/Window - Missions";

// The refresh lines of the two kinds are this far apart once the alliance's has moved (its list
// dealt once more), far more than the countdown can drift while a test waits.
constexpr int kApart = 6 * 60 * 60;

class MissionsRefreshTest : public AllianceTapsTest {
  protected:
    explicit MissionsRefreshTest(bool member) : AllianceTapsTest(member) {}

    static bool DailyQuestsIn() {
        const GameManager* controller = GameManager::Instance();
        return controller != nullptr && controller->dailyQuests.size() == 3;
    }
    static UIWindowMissions* Window() {
        const ScreenManager* screens = ScreenManager::Find();
        auto* window = dynamic_cast<UIWindowMissions*>(screens ? screens->Current.Get() : nullptr);
        return window != nullptr && window->Object().ActiveInHierarchy() && !window->IsTransitioning()
                   ? window
                   : nullptr;
    }
    static UIWindowGeneralPopup* Popup() {
        const ScreenManager* screens = ScreenManager::Find();
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(screens ? screens->Current.Get() : nullptr);
        return popup != nullptr && !popup->IsTransitioning() ? popup : nullptr;
    }
    bool Open() {
        return Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/Bottom Menu/Missions"); }) &&
               Pump([] { return Window() != nullptr; });
    }
    bool Close() {
        return Pump([] { return Window() != nullptr && PlayerInput::TapIfReached(kMissions + "/Close"); }) &&
               Pump([] {
                   const ScreenManager* screens = ScreenManager::Find();
                   return screens != nullptr &&
                          dynamic_cast<UIWindowMissions*>(screens->Current.Get()) == nullptr;
               });
    }
    // After the alliance popup's cancel: the window, closed by the cancel or by its close button,
    // opened again.
    bool Reopen() {
        if (!Pump([] {
                const ScreenManager* screens = ScreenManager::Find();
                return (screens != nullptr && screens->Current.Get() == nullptr) || Window() != nullptr;
            }))
            return false;
        if (Window() != nullptr && !Close()) return false;
        return Open();
    }
    static bool TabOn(const std::string& name) {
        const SceneObject* tab = PlayerInput::Find(kMissions + "/Tabs/" + name);
        return tab != nullptr && tab->GetComponent<Toggle>()->isOn();
    }
    bool TapTab(const std::string& name) {
        return Pump([name] { return PlayerInput::TapIfReached(kMissions + "/Tabs/" + name); }) &&
               Pump([name] { return TabOn(name); });
    }
    // The tab's popup (the alliance's or the VIP activation's) comes, and its cancel closes it.
    bool CancelPopupOf(const std::string& tab) {
        UIWindowGeneralPopup* popup = nullptr;
        return Pump([tab] { return PlayerInput::TapIfReached(kMissions + "/Tabs/" + tab); }) &&
               Pump([&] { return (popup = Popup()) != nullptr; }) &&
               PlayerInput::Tap(popup->cancelButton.Get()->Object()) &&
               Pump([] { return Popup() == nullptr; });
    }
    static int SecondsTo(Clock::TimePoint refresh) {
        return missions::SecondsUntil(Clock::UtcNow(), refresh);
    }
    // The footer shows the countdown to `refresh`: its once-a-second tick may fall behind the clock
    // on a loaded machine, by a minute at most here, still hours from the other kind's refresh.
    bool FooterCountsTo(Clock::TimePoint refresh) {
        return Pump([refresh] {
            const UIWindowMissions* window = Window();
            const Text* label = window ? window->_refreshStatusLabel.Get() : nullptr;
            if (label == nullptr || !label->Object().ActiveInHierarchy()) return false;
            const int left = SecondsTo(refresh);
            for (int drift = -3; drift <= 60; ++drift)
                if (label->text ==
                    missions::FooterText(texts::Term("DailyQuestRefreshQuestsTimer"), left + drift))
                    return true;
            return false;
        });
    }
    static std::string Footer() {
        const UIWindowMissions* window = Window();
        const Text* label = window ? window->_refreshStatusLabel.Get() : nullptr;
        return label ? label->text : "(no footer)";
    }
    static bool Apart() {
        return SecondsTo(GameManager::dateForAllianceQuestsRefresh) -
                   SecondsTo(GameManager::dateForDailyQuestsRefresh) >=
               kApart;
    }
};

class MissionsRefreshMemberTest : public MissionsRefreshTest {
  protected:
    MissionsRefreshMemberTest() : MissionsRefreshTest(true) {}
};

class MissionsRefreshLoneTest : public MissionsRefreshTest {
  protected:
    MissionsRefreshLoneTest() : MissionsRefreshTest(false) {}
};

// A member collects the alliance's finished mission (the server deals the list anew), then each
// way back to the Commander tab shows the daily missions' refresh.
TEST_F(MissionsRefreshMemberTest, TheCommanderTabCountsToTheDailyRefreshAfterTheAllianceTab) {
    ASSERT_TRUE(Loaded(DailyQuestsIn) && CityShown());
    ASSERT_TRUE(Game::Instance().m_User->IsInAlliance());
    const Clock::TimePoint daily = GameManager::dateForDailyQuestsRefresh;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();

    ASSERT_TRUE(TapTab("Alliance"));
    ASSERT_TRUE(Pump([] {
        UIWindowMissions* window = Window();
        MissionsObjectPool* pool = window ? window->_missionsObjectPool.Get() : nullptr;
        if (pool == nullptr) return false;
        for (UIComponentExpandableMission* row : pool->Shown()) {
            SceneObject* action =
                row->_baseQuest && row->_baseQuest->Id == 52 ? row->Object().Find("Body/Action") : nullptr;
            if (action != nullptr) return PlayerInput::TapIfReached(*action);
        }
        return false;
    }));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->allianceQuests.size() == 1 && Apart(); }));
    EXPECT_EQ(GameManager::dateForDailyQuestsRefresh, daily) << "the daily missions were not dealt";
    EXPECT_TRUE(FooterCountsTo(GameManager::dateForAllianceQuestsRefresh)) << Footer();

    // Straight from the Alliance tab.
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    // From the Alliance tab through the VIP activation's popup, cancelled.
    ASSERT_TRUE(TapTab("Alliance"));
    ASSERT_TRUE(CancelPopupOf("Vip"));
    ASSERT_TRUE(Pump([] { return TabOn("Alliance"); }));
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    // The window closed on the Alliance tab and opened again.
    ASSERT_TRUE(TapTab("Alliance"));
    ASSERT_TRUE(Close());
    ASSERT_TRUE(Open());
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    ASSERT_TRUE(TapTab("Alliance"));
    EXPECT_TRUE(FooterCountsTo(GameManager::dateForAllianceQuestsRefresh)) << Footer();
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

// A player in no alliance whose alliance list the server dealt anew: the "join an alliance" popup,
// cancelled (the window then closes) from the Town tab or from the Commander tab, leaves the Commander tab on
// the daily missions' refresh.
TEST_F(MissionsRefreshLoneTest, TheCommanderTabCountsToTheDailyRefreshAfterTheJoinAlliancePopup) {
    ASSERT_TRUE(Loaded(DailyQuestsIn) && CityShown());
    ASSERT_FALSE(Game::Instance().m_User->IsInAlliance());
    const Clock::TimePoint daily = GameManager::dateForDailyQuestsRefresh;
    const JsonObject push{{"route", "onRefreshAllianceQuests"}, {"body", JsonArray{}}};
    ASSERT_EQ(dev.Call("POST", "/push", &push).status, 200U);
    ASSERT_TRUE(Pump([] { return Apart(); }));

    // From the Town tab: the cancel closes the window; opened again, the Commander tab.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(CancelPopupOf("Alliance"));
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    // From the Commander tab: the popup, cancelled, then the window again.
    ASSERT_TRUE(CancelPopupOf("Alliance"));
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    // The VIP activation's popup, cancelled, brings the Commander tab back on its own refresh.
    ASSERT_TRUE(CancelPopupOf("Vip"));
    ASSERT_TRUE(Pump([] { return TabOn("Commander"); }));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    ASSERT_TRUE(TapTab("Daily Tasks"));
    ASSERT_TRUE(TapTab("Commander"));
    EXPECT_TRUE(FooterCountsTo(daily)) << Footer();
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
