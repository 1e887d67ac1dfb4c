// The daily login reward in the store, played by taps against the local server: the store's
// daily deals tab shows the day's reward and its buttons; watching a video collects it with the video
// flag (the server doubles it and pushes the items), and so does the watch button when no video is
// ready; the panel then shows the reward collected, a copy at twice its size at the right edge and
// no buttons, also when the store opens again; the server refuses a second collection the same day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/event_theme.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/daily/daily_bonus.hpp"
#include "store/ui/daily/ui_daily_rewards.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

class StoreDailyRewardTapsTest : public StoreTapsTest {
  protected:
    StoreDailyRewardTapsTest() {
        RewardedVideos::Instance().Reset();
        StartGame();
    }
    ~StoreDailyRewardTapsTest() override { RewardedVideos::Instance().Reset(); }
    static bool PanelShown() {
        const UIDailyRewards* panel = UIDailyRewards::Find();
        return panel != nullptr && panel->Object().ActiveInHierarchy();
    }
    JsonObject Daily() const { return dev.State().at("dailyBonus").as_object(); }
    // Opens the store from the HUD on the daily deals tab, whose panel it is.
    bool OpenPanel() {
        return OpenStore() && Pump([] {
                   if (!PanelShown()) TapInStore("Tabs/Tab - Daily Deals");
                   return PanelShown();
               });
    }
    // The collected look: no buttons, no dot, the reward's cell hidden and its copy grown to twice
    // its size at the panel's right edge.
    static bool ShowsCollected() {
        const UIDailyRewards* panel = UIDailyRewards::Find();
        if (panel == nullptr || panel->_collectButton->Object().ActiveSelf() ||
            panel->_watchAdButton->Object().ActiveSelf() || panel->_redDot->Object().ActiveSelf() ||
            panel->_itemDisplay->Object().ActiveSelf() || !panel->_collectedLabel->Object().ActiveSelf())
            return false;
        const SceneObject* clone = panel->_clone.Get();
        const RectTransform* rect = clone != nullptr ? clone->GetComponent<RectTransform>() : nullptr;
        return rect != nullptr && clone->ActiveInHierarchy() && rect->anchorMin == Vector2{1, 0.5f} &&
               rect->anchorMax == Vector2{1, 0.5f} && rect->anchoredPosition == Vector2{-50, -25} &&
               rect->localScale == Vector3{2, 2, 2} &&
               clone->GetComponent<Image>()->spriteName == panel->_itemDisplay->spriteName;
    }
};

TEST_F(StoreDailyRewardTapsTest, AVideoCollectsTheDaysRewardDoubled) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(Game::Instance().m_IsDailyBonusAvailable);
    ASSERT_TRUE(OpenPanel());
    UIDailyRewards* panel = UIDailyRewards::Find();
    EXPECT_TRUE(panel->_collectButton->Object().ActiveSelf());
    EXPECT_TRUE(panel->_redDot->Object().ActiveSelf());
    EXPECT_EQ(panel->_clone.Get(), nullptr);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    RewardedVideos::Instance().SetAvailable(true);
    ASSERT_TRUE(PlayerInput::Tap(panel->_watchAdButton->Object()));
    // The doubled reward: two copies of the reward fly while the reward's cell is hidden.
    ASSERT_TRUE(Pump([panel] { return panel->_flyingCopies.size() == 2; })) << "the video played to its end";
    EXPECT_FALSE(panel->_itemDisplay->Object().ActiveSelf());
    EXPECT_FALSE(panel->_watchAdButton->interactable);
    ASSERT_TRUE(Pump([this] { return !Daily().at("available").as_bool(); }));
    EXPECT_TRUE(Daily().at("videoAd").as_bool());
    EXPECT_EQ(RewardedVideos::Instance().Shown().back(), UIDailyRewards::kVideoPlacement);
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::DailyBonus::kCollectRoute).back()),
              R"({"videoAd":true})");
    ASSERT_TRUE(Pump([] {
        const UIDailyRewards* shown = UIDailyRewards::Find();
        return shown != nullptr && !shown->_collectButton->Object().ActiveSelf() &&
               shown->_collectedLabel->Object().ActiveSelf() && !Game::Instance().m_IsDailyBonusAvailable;
    }));
    EXPECT_FALSE(panel->_redDot->Object().ActiveSelf());
    EXPECT_TRUE(panel->_flyingCopies.empty()) << "the copies go when the animation ends";
    ASSERT_TRUE(Pump([] { return ShowsCollected(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    int code = -1;
    RequestManager::Instance().Request(store::DailyBonus::kCollectRoute,
                                       store::DailyBonus::Body(false, false, false),
                                       [&code](Response response) { code = response.Code(); });
    ASSERT_TRUE(Pump([&] { return code != -1; }));
    EXPECT_EQ(code, Response::FAIL) << "once a server day";
}

// The plain collect button: the day's item once, asked for without any flag.
TEST_F(StoreDailyRewardTapsTest, TheCollectButtonCollectsTheDaysRewardOnce) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(Game::Instance().m_IsDailyBonusAvailable);
    ASSERT_TRUE(OpenPanel());
    UIDailyRewards* panel = UIDailyRewards::Find();
    const JsonObject before = dev.State().at("items").as_object();
    ASSERT_TRUE(PlayerInput::Tap(panel->_collectButton->Object()));
    ASSERT_TRUE(Pump([this] { return !Daily().at("available").as_bool(); }));
    EXPECT_FALSE(Daily().at("videoAd").as_bool());
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::DailyBonus::kCollectRoute).back()), "{}");
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty()) << "no video for the plain collect";
    // One more of a single item: the day's reward, not doubled.
    const JsonObject after = dev.State().at("items").as_object();
    std::int64_t gained = 0;
    for (const auto& [id, amount] : after) {
        const JsonNode* was = before.if_contains(id);
        gained += amount.to_number<std::int64_t>() - (was != nullptr ? was->to_number<std::int64_t>() : 0);
    }
    EXPECT_EQ(gained, 1);
    ASSERT_TRUE(Pump([] { return ShowsCollected() && !Game::Instance().m_IsDailyBonusAvailable; }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

TEST_F(StoreDailyRewardTapsTest, WithNoVideoReadyTheWatchButtonCollectsAtOnceWithTheVideoFlag) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(OpenPanel());
    UIDailyRewards* panel = UIDailyRewards::Find();
    ASSERT_TRUE(PlayerInput::Tap(panel->_watchAdButton->Object()));
    // No video plays, and the reward is collected as after one: doubled, with the video flag.
    ASSERT_TRUE(Pump([panel] { return panel->_flyingCopies.size() == 2; }));
    EXPECT_TRUE(RewardedVideos::Instance().Shown().empty());
    ASSERT_TRUE(Pump([this] { return !Daily().at("available").as_bool(); }));
    EXPECT_TRUE(Daily().at("videoAd").as_bool());
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::DailyBonus::kCollectRoute).back()),
              R"({"videoAd":true})");
    ASSERT_TRUE(Pump([] { return ShowsCollected() && !Game::Instance().m_IsDailyBonusAvailable; }));

    // The store opened again shows the reward collected.
    ASSERT_TRUE(Pump([] {
        if (TopScreen() == nullptr) return true;
        TapInStore("Close");
        return false;
    }));
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(Pump([] { return ShowsCollected(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

TEST_F(StoreDailyRewardTapsTest, AThemedGameDecoratesThePanelWithItsThemesWideDecoration) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    // The theme the configuration dresses the game in ("specialEvent").
    GameManager::Instance()->EventTheme.SetValue(EventTheme::Halloween);
    ASSERT_TRUE(PlayerInput::TapIfReached(kGoldButton));
    ASSERT_TRUE(Pump([] {
        const ScreenManager* screens = ScreenManager::Find();
        const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
        if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
            current->IsTransitioning())
            return false;
        if (!PanelShown()) PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Daily Deals");
        return PanelShown();
    }));
    // Half a second after the panel shows, the panel-wide decoration fades in.
    const Image* decoration = UIDailyRewards::Find()->_themeDecoration.Get();
    ASSERT_TRUE(Pump([&] { return decoration->Object().ActiveInHierarchy() && decoration->color.a >= 1; }));
    EXPECT_EQ(decoration->spriteName, "halloween-decoration-wide");
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
