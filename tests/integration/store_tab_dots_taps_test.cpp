// The store's red dots played by taps against the local server: the HUD's gold button carries the
// store's badge; in the store, the promos' "!" shows until the player has looked at them and stays
// away at the next opening, while the daily deals' dot stays for as long as the login reward waits
// (a small dot).
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/game_root_fixture.hpp"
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

constexpr const char* kDotsGoldButton = "Interface/Main UI/Main Gold Button";

class StoreTabDotsTapsTest : public GameRootTest {
  protected:
    StoreTabDotsTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    bool Loaded() {
        return Pump([this] {
            if (!TermsIn()) return false;
            const MainUIView* hud = MainUIView::Find();
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            const SceneObject* gold = PlayerInput::Find(kDotsGoldButton);
            const auto* button = gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
            return Game::Instance().GameLoaded && !InterfaceBlocking::Instance().BlockUIActive &&
                   hud != nullptr && hud->InCityView() &&
                   (splash == nullptr || !splash->ActiveInHierarchy()) && GameManager::isStoreLoaded &&
                   button != nullptr && button->interactable &&
                   !Game::Instance().m_InAppPurchaseStoreItems.empty() &&
                   !Game::Instance().m_InAppPurchaseStoreItems.front()->Price().empty();
        });
    }
    static UIWindowStore* Store() { return ServiceLocator::Get<UIWindowStore>(); }
    static const BaseScreen* Current() {
        const ScreenManager* screens = ScreenManager::Find();
        return screens != nullptr ? screens->Current.Get() : nullptr;
    }
    static bool StoreShown() {
        const BaseScreen* current = Current();
        return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
               !current->IsTransitioning();
    }
    bool OpenStore() {
        return Pump([] {
            if (StoreShown()) return true;
            if (Current() == nullptr) PlayerInput::TapIfReached(kDotsGoldButton);
            return false;
        });
    }
    bool CloseStore() {
        return Pump([] {
            if (!StoreShown()) return Current() == nullptr;
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Close");
            return false;
        });
    }
    bool OnTab(const std::string& tab, StoreTab which) {
        return Pump([&] {
            if (Store()->CurrentTab != which)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - " + tab);
            return Store()->CurrentTab == which;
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
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(Settings::Instance().HasKey("promoListHash"));
    // The gold button's badge: the promos and the daily reward are news.
    const auto* badge =
        PlayerInput::Find(std::string(kDotsGoldButton) + "/Red Dot")->GetComponent<UIComponentRedDot>();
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

    // The next opening: the promos stay quiet and no "!" is left; the reward's dot is still there.
    ASSERT_TRUE(CloseStore());
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Pump([] { return TabDot(StoreTab::DailyDeals); }));
    EXPECT_FALSE(TabDot(StoreTab::Promos));
    EXPECT_FALSE(store::StoreNotifications::HasExclamationMark());
}

}  // namespace
}  // namespace bluegray::integration
