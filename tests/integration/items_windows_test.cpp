// The black-market and resources windows in the running game against the local server: the black
// market opened by its screen name refreshes its offers, buys the gold offer, and for the food
// offer the player cannot pay sends the player on to the resources window, which uses an owned
// food item; each request as the server receives it.
#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "game/game_root.hpp"
#include "integration/engine_pump.hpp"
#include "integration/game_root_fixture.hpp"
#include "items/market/ui_window_black_market.hpp"
#include "items/model/item.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/use/item_requests.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

namespace bluegray::integration {
namespace {

class ItemsWindowsTest : public GameRootTest {
  protected:
    ItemsWindowsTest() {
        MakeRoot();
        root->Start();
    }
    ~ItemsWindowsTest() override {
        EndGame();
        Game::Instance().BlackMarketItems.clear();
    }

    // The game is loaded and its start scene's splash no longer covers the screens.
    bool Playable() {
        return Pump([] {
            const SceneObject* splash = PlayerInput::Find("Start Scene/Splash Screen");
            return Game::Instance().GameLoaded && (splash == nullptr || !splash->ActiveInHierarchy());
        });
    }
    ScreenManager* Screens() { return ServiceLocator::Get<ScreenManager>(); }
    // The current screen as T once its transition has ended (until then it takes no touches).
    template <typename T>
    T* CurrentAs() {
        T* screen = nullptr;
        const bool ready = Pump([&] {
            screen = dynamic_cast<T*>(Screens()->Current.Get());
            return screen != nullptr && screen->isVisible && !screen->IsTransitioning();
        });
        return ready ? screen : nullptr;
    }
    UIBlackMarketItem* Offer(UIWindowBlackMarket& window, const std::string& slot) {
        for (UIBlackMarketItem* row : window.Rows()) {
            if (row->Object().Name() == slot) return row;
        }
        return nullptr;
    }
};

TEST_F(ItemsWindowsTest, TheBlackMarketRefreshesBuysAndSendsThePlayerOnToTheResourcesWindow) {
    ASSERT_TRUE(Playable());
    Screens()->OpenBlackMarketWindow();
    UIWindowBlackMarket* market = CurrentAs<UIWindowBlackMarket>();
    ASSERT_NE(market, nullptr);

    // The refresh is free in this world: a tap brings the server's two offers.
    const std::uint32_t refreshes = Game::Instance().m_blackMarketRefreshesCount;
    ASSERT_TRUE(PlayerInput::Tap(market->_refreshItemsButton->Object()));
    ASSERT_TRUE(Pump([&] { return market->Rows().size() == 2; }));
    EXPECT_EQ(dev.Requests(item_requests::kBlackMarketRefresh), (JsonArray{JsonObject{{"count", refreshes}}}));
    EXPECT_EQ(market->Rows()[0]->Object().Name(), "firstItem");

    // The gold offer: 30 of the 750 gold held, bought at once.
    UIBlackMarketItem* gold = Offer(*market, "firstItem");
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->_discountButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(gold->_discountButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(item_requests::kBlackMarketPurchase).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kBlackMarketPurchase).at(0)),
              R"({"itemId":1001,"price":30,"position":"firstItem","currency":6})");
    ASSERT_TRUE(Pump([&] { return market->Rows().size() == 2 && market->Rows()[0]->_discountButton->interactable; }));

    // The food offer costs 5,000 food and the player holds 1,000: the popup's OK opens the resources
    // window for the 4,000 missing, and one of the owned 10,000-food items covers it.
    Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
        R"({"type": 4, "amount": 1000, "production": 0, "productionBonus": 0, "capacity": 100000, "capacityBonus": 0,
            "updated_at": "2026-12-28 12:00:00"})")));
    UIBlackMarketItem* food = Offer(*market, "secondItem");
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(food->_exclusiveButton->Object()));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
    UIWindowResources* resources = CurrentAs<UIWindowResources>();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->_resourceType, 4);
    EXPECT_EQ(resources->_preSelectedQuantity, 4000);
    UIResourcesSlider* panel = resources->_slider.Get();
    ASSERT_TRUE(panel->_useButton->Object().ActiveInHierarchy());
    EXPECT_EQ(panel->_computedAmount, 10000);
    ASSERT_TRUE(PlayerInput::Tap(panel->_useButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(item_requests::kUseItems).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItems).at(0)), R"({"items":[{"id":1003,"amount":1}]})");
    // Opened for what was missing: done once the server has answered.
    EXPECT_TRUE(Pump([&] { return Screens()->Current.Get() == market; }));
}

}  // namespace
}  // namespace bluegray::integration
