// The black-market, resources, speed-up and specific-inventory windows in the running game against
// the local server: the black market opened by its screen name refreshes its offers, buys the gold
// offer, and for the food offer the player cannot pay sends the player on to the resources window,
// which uses an owned food item; the speed-up window shortens a building timer with one item and
// then several until the timer ends; the specific inventory buys and uses a store item; the boosters
// window opened by its screen manager's opener lists the town boosts and sends the player to a
// boost's items, and lists them again when that inventory closes; each request as the server
// receives it.
#include "items/ports/items_windows.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_castle.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "game/game_root.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/market/ui_window_black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "items/use/item_requests.hpp"
#include "items/use/item_use.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace bluegray::integration {
namespace {

class ItemsWindowsTest : public LoadedGameTest {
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
        return Pump([] { return Game::Instance().GameLoaded && LoadedGame::SplashGone(); });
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
    items_windows::OpenBlackMarketWindow();
    UIWindowBlackMarket* market = CurrentAs<UIWindowBlackMarket>();
    ASSERT_NE(market, nullptr);

    // The refresh is free in this world: a tap brings the server's next offers, one in each slot.
    const std::uint32_t refreshes = Game::Instance().m_blackMarketRefreshesCount;
    ASSERT_TRUE(PlayerInput::Tap(market->_refreshItemsButton->Object()));
    ASSERT_TRUE(Pump([&] { return market->Rows().size() == 4; }));
    EXPECT_EQ(dev.Requests(item_requests::kBlackMarketRefresh),
              (JsonArray{JsonObject{{"count", refreshes}}}));
    EXPECT_EQ(market->Rows()[0]->Object().Name(), "firstItem");

    // The gold offer: 100 of the 760 gold held, bought at once; the server charges it and moves the
    // slot on to its next offer.
    UIBlackMarketItem* gold = Offer(*market, "firstItem");
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->_discountButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(gold->_discountButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(item_requests::kBlackMarketPurchase).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kBlackMarketPurchase).at(0)),
              R"({"itemId":1002,"price":100,"position":"firstItem","currency":6})");
    ASSERT_TRUE(
        Pump([&] { return market->Rows().size() == 4 && market->Rows()[0]->_discountButton->interactable; }));
    EXPECT_TRUE(Pump([] { return Game::Instance().GoldAmount() == 660u; }));
    EXPECT_EQ(dev.State().at("gold"), 660);

    // The food offer costs 5,000 food and the player holds 1,000: the popup's OK opens the resources
    // window for the 4,000 missing, and one of the owned 10,000-food items covers it.
    Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
        R"({"type": 4, "amount": 1000, "production": 0, "productionBonus": 0, "capacity": 100000, "capacityBonus": 0,
            "updated_at": "2026-12-28 12:00:00"})")));
    UIBlackMarketItem* food = Offer(*market, "secondItem");
    ASSERT_NE(food, nullptr);
    // Its price sits on a nearly black plate, where the red of a price the player cannot pay reads.
    const Text* price = food->_exclusiveButtonLabel.Get();
    ASSERT_NE(price, nullptr);
    const Image* plate = price->Object().Parent()->GetComponent<Image>();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->Object().Name(), "Price Plate");
    EXPECT_GE(plate->color.a, 0.85f);
    EXPECT_LT(plate->color.r + plate->color.g + plate->color.b, 0.1f);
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
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItems).at(0)),
              R"({"items":[{"id":1003,"amount":1}]})");
    // Opened for what was missing: done once the server has answered.
    EXPECT_TRUE(Pump([&] { return Screens()->Current.Get() == market; }));
}

// The world's player owns two 5-minute building speed-ups (1001); the gold store sells them at 50.
TEST_F(ItemsWindowsTest, TheSpeedUpWindowShortensABuildingTimerWithSeveralItemsUntilItEnds) {
    ASSERT_TRUE(Playable());
    auto timer = std::make_shared<UpgradeBuildingTimer>(1);
    timer->RealTime(3000);
    timer->TimeLeft(900);
    // As the building windows open it: the timer through the items, then the screen by name.
    Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
    Screens()->Show(UIWindowSpeedup::kScreenName);
    UIWindowSpeedup* window = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(window, nullptr);
    const auto owned = [&]() -> UISpeedUpItem* {
        for (UISpeedUpItem* row : window->UiSpeedUpItemsHelper()->ShownRows()) {
            if (row->_item && row->_item->ItemKind == ItemKind::MyItem) return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(Pump([&] { return owned() != nullptr && owned()->useButton->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(window->UiSpeedUpItemsHelper()->ShownRows().front()->Object().Name(), "Free Speedup");
    ASSERT_TRUE(PlayerInput::Tap(owned()->useButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(item_requests::kUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItem).at(0)),
              R"({"id":"1001","amount":1,"speedUpType":"upgrade"})");

    // The timer push follows the reply (until the reply a second use of the item is refused):
    // about 700 left, of which 300 are free, so one more item fits and the row offers it.
    ASSERT_TRUE(Pump([] { return !ItemUse::Instance().IsInFlight(1001); }));
    timer->TimeLeft(700);
    GameManager::UpdateSpeedupWindow.Invoke();
    ASSERT_TRUE(Pump([&] {
        return owned() != nullptr && owned()->Base()->multipleUseButton->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(owned()->Base()->multipleUseButtonLabel->text, "x1");
    ASSERT_TRUE(PlayerInput::Tap(owned()->Base()->multipleUseButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(item_requests::kUseItem).size() == 2; }));

    // The last push ends the timer: the window closes itself.
    timer->TimeLeft(0);
    GameManager::UpdateSpeedupWindow.Invoke();
    EXPECT_TRUE(Pump([&] { return Screens()->Current.Get() != window; }));
    EXPECT_EQ(window->TimerDisplay->_queueTimerDescriptionLabel->text, "Idle ...");
}

TEST_F(ItemsWindowsTest, TheSpecificInventoryBuysAndUsesAStoreItem) {
    ASSERT_TRUE(Playable());
    UIWindowSpecificInventory* window = UIWindowSpecificInventory::Instance();
    ASSERT_NE(window, nullptr);
    ItemsHandler::Instance().storeItemsDict.Set(1005, 100);
    window->SetAsBoosterItems("researchSpeedBooster");
    Screens()->Show(UIWindowSpecificInventory::kScreenName);
    ASSERT_EQ(CurrentAs<UIWindowSpecificInventory>(), window);
    UISpecificInventoryItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = dynamic_cast<UISpecificInventoryItem*>(window->_scroller->GetCellViewAtDataIndex(0));
        return row != nullptr && row->_goldActionButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(row->_goldActionButton->Object()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(item_requests::kUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItem).at(0)),
              R"({"id":"1005","amount":1,"spendGold":true})");
    ItemsHandler::Instance().storeItemsDict.Erase(1005);
}

TEST_F(ItemsWindowsTest, TheBoostersWindowListsTheTownBoostsAndSendsThePlayerToTheirItems) {
    ASSERT_TRUE(Playable());
    items_windows::OpenWindowBoosters(0);
    UIWindowBoosters* window = CurrentAs<UIWindowBoosters>();
    ASSERT_NE(window, nullptr);
    const auto listed = [window](const std::string& name) {
        return std::any_of(window->_data.begin(), window->_data.end(),
                           [&](const BoosterUiData& row) { return row.BoosterName == name; });
    };
    ASSERT_TRUE(Pump([&] { return listed("peaceShield"); }));
    EXPECT_EQ(window->_currentTab, UIWindowBoosters::Tab::Town);
    EXPECT_FALSE(window->_expertiseToggle->Object().ActiveSelf()) << "the player has no alliance";

    // The server's beginner pack on offer holds a research boost sold only for a time (item 1005):
    // the window lists that boost while the pack is on offer, owned or not.
    ASSERT_TRUE(StorePacksArrived());
    ASSERT_EQ(BoosterCatalogue::BoostsInActiveStorePacks().count("1005"), 1u);
    window->LoadView();
    EXPECT_TRUE(listed("researchSpeedBooster"));
    // From here on no pack on offer holds a boost.
    BoosterCatalogue::BoostsInActiveStorePacks().clear();
    BoosterCatalogue::PromoPacksWithTempBoosts().clear();
    window->LoadView();
    ASSERT_FALSE(listed("researchSpeedBooster"));

    // A boost sold only for a time is listed once the player owns one of its items; its get
    // button opens its items, and closing them lists the boosts again.
    ItemsHandler::Instance().playerOwnedItemsDict.Set(1005, 2);
    window->LoadView();
    ASSERT_TRUE(listed("researchSpeedBooster"));
    UIBoosterItem* row = nullptr;
    for (std::size_t i = 0; i < window->_data.size(); ++i) {
        if (window->_data[i].BoosterName != "researchSpeedBooster") continue;
        window->_scroller->JumpToDataIndex(static_cast<std::int32_t>(i));
        ASSERT_TRUE(Pump([&] {
            row = dynamic_cast<UIBoosterItem*>(
                window->_scroller->GetCellViewAtDataIndex(static_cast<std::int32_t>(i)));
            return row != nullptr && row->_getButton->Object().ActiveInHierarchy();
        }));
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(row->_getButton->Object()));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->_itemType, "researchSpeedBooster");
    ASSERT_FALSE(inventory->_data.empty());
    EXPECT_EQ(inventory->_data[0]->IntegerId(), 1005);
    ItemsHandler::Instance().playerOwnedItemsDict.Erase(1005);

    window->_data.clear();
    SceneObject* close = inventory->Object().Find("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*close));
    EXPECT_EQ(CurrentAs<UIWindowBoosters>(), window);
    EXPECT_TRUE(listed("peaceShield")) << "the list is built again";
    EXPECT_FALSE(listed("researchSpeedBooster")) << "none of its items is owned any more";
}

// The castle skin's row sends the player to the castle's building details on its skins.
TEST_F(ItemsWindowsTest, TheBoostersWindowsCastleSkinRowOpensTheCastlesSkins) {
    ASSERT_TRUE(Playable());
    items_windows::OpenWindowBoosters(0);
    UIWindowBoosters* window = CurrentAs<UIWindowBoosters>();
    ASSERT_NE(window, nullptr);
    // The skin's row is on the troops tab.
    ASSERT_TRUE(PlayerInput::Tap(window->_troopsToggle->Object()));
    ASSERT_TRUE(Pump([&] { return window->_currentTab == UIWindowBoosters::Tab::Troops; }));
    std::optional<std::size_t> at;
    ASSERT_TRUE(Pump([&] {
        for (std::size_t i = 0; i < window->_data.size(); ++i) {
            if (window->_data[i].BoosterName == "castleSkin") at = i;
        }
        return at.has_value();
    })) << "the login data's skin is in use";
    window->_scroller->JumpToDataIndex(static_cast<std::int32_t>(*at));
    UIBoosterItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = dynamic_cast<UIBoosterItem*>(
            window->_scroller->GetCellViewAtDataIndex(static_cast<std::int32_t>(*at)));
        return row != nullptr && row->_getButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(row->_getButton->Object()));
    UIWindowBuildingDetails* details = CurrentAs<UIWindowBuildingDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->IsCastleActive());
    SceneObject* content = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (content = details->ContentView(UIWindowBuildingDetails::BuildingContentType::Castle)) !=
               nullptr;
    }));
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_NE(castle, nullptr);
    EXPECT_TRUE(Pump([&] { return castle->_skinsView->ActiveInHierarchy() && castle->_skinsTab->isOn(); }));
}

}  // namespace
}  // namespace bluegray::integration
