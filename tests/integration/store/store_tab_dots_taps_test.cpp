// The store's red dots played by taps against the local server: the HUD's gold button carries the
// store's badge; in the store, the promos' "!" shows until the player has looked at them and stays
// away at the next opening, while the daily deals' dot stays for as long as the login reward waits
// (a small dot).
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/notifications/store_notifications.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray::integration {
namespace {

class StoreTabDotsTapsTest : public StoreTapsTest {
  protected:
    StoreTabDotsTapsTest() { StartGame(); }
    bool OpenStore() {
        return Pump([] {
            if (StoreShown()) return true;
            if (TopScreen() == nullptr) PlayerInput::TapIfReached(kGoldButton);
            return false;
        });
    }
    bool CloseStore() {
        return Pump([] {
            if (!StoreShown()) return TopScreen() == nullptr;
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Close");
            return false;
        });
    }
    static bool Shows(const UIComponentRedDot* dot) {
        const Canvas* canvas = dot != nullptr ? dot->_canvas.Get() : nullptr;
        return canvas != nullptr && canvas->Enabled() && dot->Object().ActiveInHierarchy();
    }
    static bool TabDot(StoreTab tab) { return Shows(Store()->TabNotification(tab)); }
    // An exclamation: the dot at its full size rather than the small one.
    static bool Exclamation(StoreTab tab) {
        const UIComponentRedDot* dot = Store()->TabNotification(tab);
        return TabDot(tab) && dot->_rectTransform->sizeDelta.x > dot->_smallTransformSize.x;
    }
};

TEST_F(StoreTabDotsTapsTest, TheTabsDotsGoOnceSeenAndTheDailyDealsDotStaysWhileTheRewardWaits) {
    ASSERT_TRUE(StoreLoaded());
    EXPECT_FALSE(Settings::Instance().HasKey("promoListHash"));
    // The gold button's badge: the promos and the daily reward are news.
    const auto* badge =
        PlayerInput::Find(std::string(kGoldButton) + "/Red Dot")->GetComponent<UIComponentRedDot>();
    ASSERT_TRUE(Pump([&] { return Shows(badge); }));

    // The store opens on the promos (its first tab here): their "!" goes, the list is remembered.
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Pump([] { return Store()->CurrentTab == StoreTab::Promos && !TabDot(StoreTab::Promos); }));
    EXPECT_TRUE(Settings::Instance().HasKey("promoListHash"));
    ASSERT_TRUE(Pump([] { return TabDot(StoreTab::DailyDeals); }));
    EXPECT_FALSE(Exclamation(StoreTab::DailyDeals)) << "a small dot";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The daily deals: the dot stays while the reward waits.
    ASSERT_TRUE(OnTab("Daily Deals", StoreTab::DailyDeals));
    EXPECT_TRUE(TabDot(StoreTab::DailyDeals));

    // The subscriptions are news until shown; shown, their list is remembered.
    EXPECT_FALSE(Settings::Instance().HasKey("subscriptionsListHash"));
    ASSERT_TRUE(Pump([] { return TabDot(StoreTab::Subscriptions); }));
    ASSERT_TRUE(OnTab("Subscriptions", StoreTab::Subscriptions));
    EXPECT_TRUE(Pump([] { return Settings::Instance().HasKey("subscriptionsListHash"); }));

    // The next opening: the promos stay quiet and no "!" is left; the reward's dot is still there.
    ASSERT_TRUE(CloseStore());
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Pump([] { return TabDot(StoreTab::DailyDeals); }));
    EXPECT_FALSE(TabDot(StoreTab::Promos));
    EXPECT_FALSE(TabDot(StoreTab::Subscriptions));
    EXPECT_FALSE(store::StoreNotifications::HasExclamationMark());
}

// Every tab's caption keeps clear of its dot's corner, the long ones ("Permanent Events") too.
TEST_F(StoreTabDotsTapsTest, NoTabsDotLiesOverItsCaption) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Pump([] { return TabDot(StoreTab::DailyDeals); }));
    // The dots at rest, after their pulse.
    const std::string tabs = Store()->Object().Path() + "/Tabs";
    ASSERT_TRUE(Pump([&] {
        for (const SceneObject* tab : PlayerInput::Get(tabs).Children()) {
            const SceneObject* dot = tab->Find("Red Dot");
            if (dot != nullptr && dot->GetComponent<RectTransform>()->localScale.x != 1) return false;
        }
        return true;
    }));
    int checked = 0;
    for (const SceneObject* tab : PlayerInput::Get(tabs).Children()) {
        const SceneObject* dot = tab->Find("Red Dot");
        const SceneObject* caption = tab->Find("Text");
        if (dot == nullptr || caption == nullptr) continue;
        const float captionRight = caption->GetComponent<RectTransform>()->GetWorldCorners()[2].x;
        const float dotLeft = dot->GetComponent<RectTransform>()->GetWorldCorners()[0].x;
        EXPECT_LT(captionRight, dotLeft) << tab->Name();
        ++checked;
    }
    EXPECT_GT(checked, 5);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
