// A purchase that outlives the game, played by taps against the local server: the daily deal is
// bought and the game closes before the server has delivered it; the platform keeps the purchase
// unconsumed. When the server delivered it meanwhile, the next start completes it (the toast, the
// gold) and consumes it; when the delivery comes after the next login, it completes then. Nothing is
// consumed before the server's delivery shows.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

class StorePurchaseRestartTapsTest : public StoreTapsTest {
  protected:
    StorePurchaseRestartTapsTest() { StartGame(); }
    // The game closes as the program ends; the platform's memory goes too, its file stays.
    void RestartGame() {
        EndGame();
        InAppStore::Instance().Reset();
        Settings::ResetInstance();
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
        Game::Instance().GameLoaded = false;
        InterfaceBlocking::Instance().Reset();
        ASSERT_TRUE(dev.EndSessions(std::chrono::seconds(30)));
        engine = std::make_unique<Engine>();
        StartGame();
    }
    static UIComponentStorePack* DealCard() {
        if (Store() == nullptr) return nullptr;
        for (UIComponentStorePack* card : Store()->Cards(StoreTab::DailyDeals))
            if (card->_currentProduct && card->_currentProduct->ProductBackEndId == "22" &&
                card->Object().ActiveInHierarchy())
                return card;
        return nullptr;
    }
    // The daily deal bought by taps: the platform's purchase went through, the server has not
    // delivered.
    bool BuyTheDailyDeal() {
        return Pump([] {
                   if (!TapTowardsTheStore()) return false;
                   if (Store()->CurrentTab != StoreTab::DailyDeals)
                       PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Daily Deals");
                   return Store()->CurrentTab == StoreTab::DailyDeals && DealCard() != nullptr;
               }) &&
               PlayerInput::Tap(DealCard()->_buyButton->Object()) && Pump([] {
                   return !store::PackPurchase::AwaitingDelivery().empty() &&
                          InAppStore::Instance().Pending() == 0;
               });
    }
    static std::vector<std::string> UnconsumedProducts() {
        std::vector<std::string> products;
        for (const InAppStore::OwnedPurchase& owned : InAppStore::Instance().Unconsumed())
            products.push_back(owned.productId);
        return products;
    }
    static bool PurchaseCompletedToast() {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("Purchase completed") != std::string::npos) return true;
        return false;
    }
    bool PlatformDelivers() const {
        JsonObject body;
        body["packId"] = 22;
        return dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered");
    }
};

TEST_F(StorePurchaseRestartTapsTest,
       APurchaseTheServerDeliveredWhileTheGameWasClosedCompletesAtTheNextStart) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(BuyTheDailyDeal());
    EXPECT_EQ(UnconsumedProducts(), std::vector<std::string>{"bg.offer.limited"});
    const std::int64_t gold = ServerGold();

    RestartGame();
    EXPECT_EQ(UnconsumedProducts(), std::vector<std::string>{"bg.offer.limited"})
        << "kept across the restart";
    ASSERT_TRUE(PlatformDelivers());
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(Pump([] { return PurchaseCompletedToast() && UnconsumedProducts().empty(); }));
    EXPECT_EQ(static_cast<std::int64_t>(Game::Instance().m_GoldAmount), gold + 300);
    EXPECT_TRUE(store::PackPurchase::AwaitingDelivery().empty());
}

TEST_F(StorePurchaseRestartTapsTest,
       APurchaseStillUndeliveredAtTheNextStartCompletesWhenTheServerDeliversIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(BuyTheDailyDeal());

    RestartGame();
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(Pump([] { return !store::PackPurchase::AwaitingDelivery().empty(); }))
        << "the unconsumed purchase is awaited again";
    EXPECT_EQ(UnconsumedProducts(), std::vector<std::string>{"bg.offer.limited"});
    EXPECT_FALSE(PurchaseCompletedToast());

    ASSERT_TRUE(PlatformDelivers());
    ASSERT_TRUE(Pump([] { return PurchaseCompletedToast() && UnconsumedProducts().empty(); }));
    EXPECT_TRUE(store::PackPurchase::AwaitingDelivery().empty());
}

}  // namespace
}  // namespace bluegray::integration
