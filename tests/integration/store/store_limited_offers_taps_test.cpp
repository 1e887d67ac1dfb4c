// The store's limited-offer sections played by taps against the local server: the promos tab
// shows its first pack (tier, then position) on the featured card above the others; when the
// server's timed offers end, the next pack takes the featured card, and once none is left the
// section hides itself. The daily deals list their packs by position without a featured card. The
// welcome-back packs feature their first pack until the last offer ends, which also switches their
// tab off; midweek madness places pooled cards by tier and buys one.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/object_pool.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_featured_promo.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

class StoreLimitedOffersTapsTest : public StoreTapsTest {
  protected:
    StoreLimitedOffersTapsTest() { StartGame(); }
    bool OpenOnTab(const std::string& tab, StoreTab which) {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([&] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
                current->IsTransitioning())
                return false;
            if (Store()->CurrentTab != which)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - " + tab);
            return Store()->CurrentTab == which;
        });
    }
    static SceneObject* Section(const std::string& name) {
        return Store()->Object().Find("Sections/Content - " + name + "/" + name);
    }
    // The shown cards of the tab, top to bottom: the featured card's pack marked "*".
    static std::vector<std::string> Shown(StoreTab tab) {
        std::vector<std::string> ids;
        if (Store() == nullptr) return ids;
        for (UIComponentStorePack* card : Store()->Cards(tab)) {
            if (!card->Object().ActiveInHierarchy() || !card->_currentProduct) continue;
            const bool featured = card->Object().GetComponent<UIStorePackFeaturedPromo>() != nullptr;
            ids.push_back((featured ? "*" : "") + card->_currentProduct->ProductBackEndId);
        }
        return ids;
    }
};

TEST_F(StoreLimitedOffersTapsTest, ThePromosFeaturedCardTakesTheNextPackAsTheServersOffersEnd) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Promos", StoreTab::Promos));
    // Pack 20 (tier 1) before pack 21 (tier 2), whatever their positions.
    ASSERT_TRUE(Pump([] {
        return Shown(StoreTab::Promos) == std::vector<std::string>{"*20", "21"};
    })) << ::testing::PrintToString(Shown(StoreTab::Promos));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The server's offer of pack 20 runs out (two hours); pack 21 moves to the featured card.
    dev.AdvanceClock(7200);
    ASSERT_TRUE(Pump([] { return Shown(StoreTab::Promos) == std::vector<std::string>{"*21"}; }))
        << ::testing::PrintToString(Shown(StoreTab::Promos));
    EXPECT_TRUE(Section("Promos")->ActiveSelf());
    // Then pack 21's (a day): no promo is left and the section hides itself.
    dev.AdvanceClock(86400);
    ASSERT_TRUE(Pump([] { return !Section("Promos")->ActiveSelf(); }))
        << ::testing::PrintToString(Shown(StoreTab::Promos));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The daily deals keep their list without a featured card, one recycled cell a pack.
    ASSERT_TRUE(OnTab("Daily Deals", StoreTab::DailyDeals));
    ASSERT_TRUE(Pump([] { return Shown(StoreTab::DailyDeals) == std::vector<std::string>{"22"}; }))
        << ::testing::PrintToString(Shown(StoreTab::DailyDeals));
    EXPECT_NE(Section("Daily Deals")->Find("List/Content/Cell 0/Pack"), nullptr);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

TEST_F(StoreLimitedOffersTapsTest, WelcomeBackPacksFeatureTheirFirstPackUntilTheLastOfferEndsTheTab) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Welcome Back Packs", StoreTab::WelcomeBackPacks));
    // Pack 71 (position 1) on the featured card, pack 70 (position 2) in the list below.
    ASSERT_TRUE(Pump([] {
        return Shown(StoreTab::WelcomeBackPacks) == std::vector<std::string>{"*71", "70"};
    })) << ::testing::PrintToString(Shown(StoreTab::WelcomeBackPacks));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Pack 71's offer ends after an hour: pack 70 takes the featured card, the list is empty.
    dev.AdvanceClock(3600);
    ASSERT_TRUE(Pump([] { return Shown(StoreTab::WelcomeBackPacks) == std::vector<std::string>{"*70"}; }))
        << ::testing::PrintToString(Shown(StoreTab::WelcomeBackPacks));
    // Then pack 70's: the section hides and its tab is switched off (the button stays).
    dev.AdvanceClock(43200);
    ASSERT_TRUE(Pump([] { return !Section("Welcome Back Packs")->ActiveSelf(); }))
        << ::testing::PrintToString(Shown(StoreTab::WelcomeBackPacks));
    const auto* tab = Store()->Object().Find("Tabs/Tab - Welcome Back Packs")->GetComponent<Toggle>();
    EXPECT_FALSE(tab->isOn());
    EXPECT_TRUE(tab->Object().ActiveSelf());
}

TEST_F(StoreLimitedOffersTapsTest, MidweekMadnessPlacesPooledCardsByTierAndBuysOne) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Midweek Madness", StoreTab::MidweekMadness));
    // Pack 81 (tier 1) before pack 80 (tier 2), no featured card.
    ASSERT_TRUE(Pump([] {
        return Shown(StoreTab::MidweekMadness) == std::vector<std::string>{"81", "80"};
    })) << ::testing::PrintToString(Shown(StoreTab::MidweekMadness));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    const ObjectPool& pool = ObjectPools::Get("MidweekMadnessStorePackPool");
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    const std::size_t made = pool.CreatedCount();

    UIComponentStorePack* small = nullptr;
    for (UIComponentStorePack* card : Store()->Cards(StoreTab::MidweekMadness))
        if (card->Object().ActiveInHierarchy() && card->_currentProduct->ProductBackEndId == "81")
            small = card;
    ASSERT_NE(small, nullptr);
    const std::int64_t gold = ServerGold();
    ASSERT_TRUE(PlayerInput::Tap(small->_buyButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent").back()),
              R"({"packId":"81"})");
    ASSERT_TRUE(Pump([] {
        const auto attempts = InAppStore::Instance().PurchaseAttempts();
        return !attempts.empty() && attempts.back() == "bg.midweek.small" &&
               InAppStore::Instance().Pending() == 0;
    }));
    // The platform tells the server, which delivers and pushes the offers again: the section
    // places its cards once more from the pool, without new copies.
    JsonObject body;
    body["packId"] = 81;
    ASSERT_TRUE(Pump([&] {
        return dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered");
    }));
    EXPECT_EQ(ServerGold(), gold + 900);
    ASSERT_TRUE(Pump([&] { return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) == gold + 900; }));
    ASSERT_TRUE(Pump([] { return Shown(StoreTab::MidweekMadness) == std::vector<std::string>{"81", "80"}; }));
    EXPECT_EQ(pool.CreatedCount(), made);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
}

}  // namespace
}  // namespace bluegray::integration
