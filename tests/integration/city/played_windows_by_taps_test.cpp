// The windows of the city and the HUD as a player reaches them by taps against the local server: a
// house built on a free tile from the build menu; an owned food item used and a speed-up bought
// from the inventory of the bottom menu's items button; the storehouse's construction sped up with
// an owned item from its building window; the prison camp's pass pack offered in the specific
// inventory, and prisoners freed with the owned passes; a boost from the HUD's boosts button; the black
// market beside the castle, reached by panning the city, sells its gold offer; the resources window from the
// top bar's food; help-all on the members' help requests of the player data; the back key's question to leave
// the game, declined and then accepted. Each step is checked in what the player sees and in the server's
// state.
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/market/ui_window_black_market.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "items/use/item_requests.hpp"
#include "military/troops/troop.hpp"
#include "military/ui/ui_hospital_troop_listing_row.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "military/ui/ui_window_prison_camp.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace bluegray::integration {
namespace {

constexpr std::int32_t kPrisonCampTile = 2;
constexpr std::int32_t kStorehouseTile = 3;
constexpr std::int32_t kFreeUrbanTile = 5;
// The world's items: the 5-minute building speed-up (two owned, 50 gold in the store) and the
// 10,000-food item (five owned).
constexpr std::int32_t kSpeedUp = 1001;
constexpr std::int32_t kFood = 1003;
// The food production boost (25 %, a day), one owned.
constexpr std::int32_t kFoodBoost = 1032;
// The liberation pass (ten owned) and its pack (ten passes), sold for 150 gold.
constexpr std::int32_t kLiberationPass = 1021;
constexpr std::int32_t kPassPack = 1046;

class PlayedWindowsByTapsTest : public CityTapsTest {
  protected:
    PlayedWindowsByTapsTest() {
        MakeRoot();
        root->Start();
    }

    std::int64_t Number(std::initializer_list<std::string_view> path) const {
        const JsonNode node = StateAt(path);
        return node.is_int64()    ? node.as_int64()
               : node.is_double() ? static_cast<std::int64_t>(node.as_double())
                                  : -1;
    }
    std::int64_t OwnedOnServer(std::int32_t item) const {
        const JsonNode node = StateAt({"items", std::to_string(item)});
        return node.is_int64() ? node.as_int64() : 0;
    }
    // The server's building on the tile as [tile, type, level], or null.
    JsonNode ServerBuilding(std::int32_t tile) const {
        const JsonObject state = dev.State();
        for (const JsonNode& entry : state.at("buildings").as_array()) {
            const JsonArray* row = entry.if_array();
            if (row != nullptr && !row->empty() && row->at(0) == tile) return entry;
        }
        return nullptr;
    }
    // Every screen closed, as the player leaves them, so that the city and the HUD take taps.
    // The manager takes a new screen once it has dealt with the hiding, a frame later.
    bool OnlyTheCity() {
        if (Screens()->Current.Get() == nullptr) return true;
        Screens()->HideAll();
        return Pump([] {
                   const BaseScreen* current = Screens()->Current.Get();
                   if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                   return current == nullptr;
               }) &&
               Pump([n = 0]() mutable { return ++n > 2; });
    }
    // A tap on a control once it is shown and takes touches; the failure names what lies on top.
    ::testing::AssertionResult TapObject(SceneObject& object) {
        if (!OnTop(object) || !PlayerInput::TapIfReached(object))
            return ::testing::AssertionFailure() << "on top of " << object.Path() << ": " << Topmost(object);
        return ::testing::AssertionSuccess();
    }
    // The inventory's cell of the item among the rows on screen.
    static ItemDisplayInventory* Cell(UIWindowInventory& window, std::int32_t item) {
        for (auto* cell : window.Object().GetComponentsInChildren<ItemDisplayInventory>()) {
            if (cell->Object().ActiveInHierarchy() && cell->ItemData() &&
                cell->ItemData()->IntegerId() == item)
                return cell;
        }
        return nullptr;
    }
};

TEST_F(PlayedWindowsByTapsTest, AHouseIsBuiltOnAFreeTileFromTheBuildMenu) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    ASSERT_TRUE(Tile(kFreeUrbanTile)->TileIsEmpty);
    ASSERT_TRUE(TapObject(Tile(kFreeUrbanTile)->Object()));
    UIDrawerBuildMenu* menu = CurrentAs<UIDrawerBuildMenu>();
    ASSERT_NE(menu, nullptr) << Current();
    UIBuildMenuItem* house = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIBuildMenuItem* item : menu->Items()) {
            if (item->BuildingId() == BuildingsTypes::HOUSE) house = item;
        }
        return house != nullptr;
    }));
    ASSERT_TRUE(TapObject(house->Object()));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find();
    EXPECT_EQ(requirements->_selectedTypeLevel(), 1);

    // A minute's construction is free and done at once: the tile shows the house as the request
    // leaves, and the server places it when the request arrives.
    UIUpgradeRequirementsStatusHelper* status = requirements->_uiUpgradeRequirementsStatusHelper.Get();
    ASSERT_TRUE(TapWhenReady(status->_freeActionButton.Get()));
    ASSERT_TRUE(Pump([&] { return !Tile(kFreeUrbanTile)->TileIsEmpty; }));
    EXPECT_TRUE(Pump([&] { return !ServerBuilding(kFreeUrbanTile).is_null(); }));
    EXPECT_EQ(ServerBuilding(kFreeUrbanTile), (JsonArray{kFreeUrbanTile, BuildingsTypes::HOUSE, 1}));
    EXPECT_EQ(GameBuildings::Of().GetBuilding(kFreeUrbanTile)->Type(), BuildingsTypes::HOUSE);
    ASSERT_TRUE(TapBuilding(kFreeUrbanTile)) << Current();
    EXPECT_NE(
        UIWindowBuildingDetails::Find()->_buildingsStatusHelper->_upgradeBuildingLevelText->text.find("1/"),
        std::string::npos);
}

TEST_F(PlayedWindowsByTapsTest, TheInventoryUsesAnOwnedItemAndBuysOneFromTheGoldShop) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    const std::int64_t food = Number({"resources", "4", "amount"});
    ASSERT_TRUE(TapObject(PlayerInput::Get("Interface/Main UI/Bottom Menu/Items")));
    UIWindowInventory* window = CurrentAs<UIWindowInventory>();
    ASSERT_NE(window, nullptr) << Current();

    // My items, resources: the food item, its bottom menu, its use.
    ASSERT_TRUE(TapObject(window->_resourcesTabButton->Object()));
    ItemDisplayInventory* cell = nullptr;
    ASSERT_TRUE(Pump([&] { return (cell = Cell(*window, kFood)) != nullptr; }));
    ASSERT_TRUE(TapObject(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(Pump([&] { return menu->Object().ActiveInHierarchy() && menu->SelectedItem != nullptr; }));
    EXPECT_EQ(menu->SelectedItem->IntegerId(), kFood);
    ASSERT_TRUE(TapWhenReady(menu->_useButton.Get()));
    ASSERT_TRUE(Pump([&] { return OwnedOnServer(kFood) == 4; }));
    EXPECT_GE(Number({"resources", "4", "amount"}), food + 10000);
    EXPECT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(kFood) == 4; }));

    // The gold shop: the speed-up bought for 50 of the 760 gold.
    ASSERT_TRUE(TapObject(window->_goldShopWindowToggle->Object()));
    ASSERT_TRUE(Pump([&] { return window->ActiveType == InventoryWindowType::GoldShop; }));
    ASSERT_TRUE(TapObject(window->_speedupsTabButton->Object()));
    ASSERT_TRUE(Pump([&] { return (cell = Cell(*window, kSpeedUp)) != nullptr; }));
    ASSERT_TRUE(TapObject(cell->Object()));
    ASSERT_TRUE(
        Pump([&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == kSpeedUp; }));
    ASSERT_TRUE(TapWhenReady(menu->_buyButton.Get()));
    ASSERT_TRUE(Pump([&] { return OwnedOnServer(kSpeedUp) == 3; }));
    EXPECT_EQ(Number({"gold"}), 710);
    EXPECT_TRUE(Pump([] { return Game::Instance().GoldAmount() == 710u; }));
}

// A second tap on Use while the first use waits for its reply is refused: the count the menu
// shows drops once, for the use the server receives.
TEST_F(PlayedWindowsByTapsTest, TheInventorysCountDropsOnlyForTheUseThatIsSent) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    ASSERT_TRUE(TapObject(PlayerInput::Get("Interface/Main UI/Bottom Menu/Items")));
    UIWindowInventory* window = CurrentAs<UIWindowInventory>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(TapObject(window->_resourcesTabButton->Object()));
    ItemDisplayInventory* cell = nullptr;
    ASSERT_TRUE(Pump([&] { return (cell = Cell(*window, kFood)) != nullptr; }));
    ASSERT_TRUE(TapObject(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(
        Pump([&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == kFood; }));
    ASSERT_EQ(menu->SelectedItem->Amount, 5);

    dev.Silence(item_requests::kUseItem);
    ASSERT_TRUE(TapWhenReady(menu->_useButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(item_requests::kUseItem).size() == 1; }));
    ASSERT_TRUE(TapWhenReady(menu->_useButton.Get()));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 10; }));
    EXPECT_EQ(menu->SelectedItem->Amount, 4);
    EXPECT_EQ(dev.Requests(item_requests::kUseItem).size(), 1u);
}

TEST_F(PlayedWindowsByTapsTest, TheStorehousesConstructionIsSpedUpWithAnOwnedItem) {
    ASSERT_TRUE(CityShown());
    const std::int64_t left = Number({"builders", "slots", "1", "time_left"});
    ASSERT_GT(left, 600);
    ASSERT_TRUE(TapBuilding(kStorehouseTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(panel->_speedupUpgradeHolder->ActiveSelf());
    ASSERT_TRUE(TapWhenReady(panel->_speedupButton.Get()));
    UIWindowSpeedup* speedups = CurrentAs<UIWindowSpeedup>();
    ASSERT_NE(speedups, nullptr) << Current();
    UISpeedUpItem* owned = nullptr;
    ASSERT_TRUE(Pump([&] {
        owned = nullptr;
        for (UISpeedUpItem* row : speedups->UiSpeedUpItemsHelper()->ShownRows()) {
            if (row->_item && row->_item->ItemKind == ItemKind::MyItem && row->_item->IntegerId() == kSpeedUp)
                owned = row;
        }
        return owned != nullptr && owned->useButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(owned->useButton.Get()));
    // Five minutes off the server's timer, and its refresh reaches the builder's timer.
    ASSERT_TRUE(Pump([&] { return OwnedOnServer(kSpeedUp) == 1; }));
    EXPECT_LE(Number({"builders", "slots", "1", "time_left"}), left - 300);
    EXPECT_TRUE(Pump([&] {
        const auto& timer = Game::Instance().m_buildingTimers[1];
        return timer != nullptr && timer->TimeLeft() <= left - 300;
    }));
}

// The camp holds 35 prisoners and the player 10 liberation passes: a tap on Liberate offers the
// pass pack, and its OK opens the specific inventory on the passes' family with the pack for sale.
TEST_F(PlayedWindowsByTapsTest, ThePrisonCampOffersThePassPackInTheSpecificInventory) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kPrisonCampTile)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::PrisonCamp);
    ASSERT_NE(content, nullptr);
    auto* camp = content->GetComponent<military::UIWindowPrisonCamp>();
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded == 35; }));
    ASSERT_TRUE(TapObject(camp->_liberateButton->Object()));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->okButton.Get()));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    ASSERT_TRUE(Pump([&] {
        return std::any_of(inventory->_data.begin(), inventory->_data.end(),
                           [](const auto& item) { return item && item->IntegerId() == kPassPack; });
    }));
    EXPECT_TRUE(dev.Requests("city.cityHandler.startLiberate").empty()) << "nothing is liberated yet";
}

// Troops freed by taps: the selection cleared, a few of the first kind chosen on its slider, which
// the owned passes cover, and Liberate; the server takes the passes and the prisoners, and brings
// them home when the camp's time has run.
TEST_F(PlayedWindowsByTapsTest, PrisonersAreFreedWithTheOwnedPassesAndComeHome) {
    ASSERT_TRUE(CityShown());
    const std::int64_t ready = Number({"troops", "ready", "1", "1"});
    ASSERT_TRUE(TapBuilding(kPrisonCampTile)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::PrisonCamp);
    ASSERT_NE(content, nullptr);
    auto* camp = content->GetComponent<military::UIWindowPrisonCamp>();
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded == 35; }));
    // Each row's slider runs to the prisoners the server holds of its kind, all chosen at first, and
    // its badge shows how many are left unchosen: none, then all of them once the selection is cleared.
    const auto held = [this](const military::UIHospitalTroopListingRow& row) {
        const auto& troop = row.AttachedTroop();
        return Number({"troops", "imprisoned", std::to_string(troop->Tier), std::to_string(troop->Type)});
    };
    ASSERT_EQ(camp->_visibleTroopList.size(), 2u);
    for (const auto& weak : camp->_visibleTroopList) {
        const military::UIHospitalTroopListingRow* row = weak.Get();
        ASSERT_NE(row, nullptr);
        EXPECT_GT(held(*row), 0);
        EXPECT_EQ(row->_slider->maxValue, static_cast<float>(held(*row)));
        EXPECT_EQ(row->_slider->value(), static_cast<float>(held(*row)));
        EXPECT_EQ(row->_troopCount->text, "0");
    }
    ASSERT_TRUE(TapWhenReady(camp->_clearAllButton.Get()));
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded == 0; }));
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));
    ASSERT_FALSE(camp->_visibleTroopList.empty());
    for (const auto& weak : camp->_visibleTroopList) {
        const military::UIHospitalTroopListingRow* row = weak.Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_slider->value(), 0.0f);
        EXPECT_EQ(row->_troopCount->text, Utils::FormatNumber(held(*row)));
    }
    SceneObject& slider = camp->_visibleTroopList[0]->_slider->Object();
    ASSERT_TRUE(OnTop(slider));
    ASSERT_TRUE(PlayerInput::Drag(slider, {-150, 0}));
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded > 0 && camp->_canLiberate; }))
        << camp->_liberateItemsNeeded;
    const auto chosen = static_cast<std::int64_t>(camp->_liberateItemsNeeded);
    ASSERT_LE(chosen, 10);
    ASSERT_TRUE(TapObject(camp->_liberateButton->Object()));

    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.startLiberate").empty(); }));
    ASSERT_TRUE(Pump([&] {
        return Number({"troops", "imprisoned", "1", "1"}) == 25 - chosen;
    })) << boost::json::serialize(dev.Requests("city.cityHandler.startLiberate"));
    EXPECT_EQ(Number({"troops", "imprisoned", "1", "4"}), 10) << "the cleared kind stays";
    EXPECT_EQ(OwnedOnServer(kLiberationPass), 10 - chosen);
    EXPECT_TRUE(Pump([] { return GameManager::isLiberatingTroopsInProgress; }));
    dev.AdvanceClock(600);
    ASSERT_TRUE(Pump([] { return !GameManager::isLiberatingTroopsInProgress; }));
    EXPECT_EQ(Number({"troops", "ready", "1", "1"}), ready + chosen);
}

// The HUD's boosts button: the food production boost's row leads to its items, and the owned one
// is used; the server runs the boost.
TEST_F(PlayedWindowsByTapsTest, TheBoostsButtonLeadsToAFoodBoostThatIsUsed) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    ASSERT_TRUE(StateAt({"boosts", "foodProduction"}).is_null());
    ASSERT_TRUE(TapObject(PlayerInput::Get("Interface/Main UI/Boosts Button")));
    UIWindowBoosters* boosters = CurrentAs<UIWindowBoosters>();
    ASSERT_NE(boosters, nullptr) << Current();
    std::optional<std::size_t> at;
    ASSERT_TRUE(Pump([&] {
        for (std::size_t i = 0; i < boosters->_data.size(); ++i) {
            if (boosters->_data[i].BoosterName == "foodProductionBooster") at = i;
        }
        return at.has_value();
    }));
    const auto index = static_cast<std::int32_t>(*at);
    boosters->_scroller->JumpToDataIndex(index);
    UIBoosterItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = dynamic_cast<UIBoosterItem*>(boosters->_scroller->GetCellViewAtDataIndex(index));
        return row != nullptr && row->_getButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(row->_getButton.Get()));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UISpecificInventoryItem* owned = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* cell : inventory->Object().GetComponentsInChildren<UISpecificInventoryItem>()) {
            if (cell->_item && cell->_item->IntegerId() == kFoodBoost &&
                cell->_actionButton->Object().ActiveInHierarchy())
                owned = cell;
        }
        return owned != nullptr;
    }));
    ASSERT_TRUE(TapWhenReady(owned->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return !StateAt({"boosts", "foodProduction"}).is_null(); }));
    EXPECT_EQ(OwnedOnServer(kFoodBoost), 0);
    EXPECT_EQ(StateAt({"boosts", "foodProduction", "bonus"}), 25);
}

TEST_F(PlayedWindowsByTapsTest, TheBlackMarketBesideTheCastleSellsItsGoldOffer) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    // The market stands left of the castle, off the first view: the player pans the city to it.
    const std::string city = "Interface/Widget Layer/Windows/City View/Scroll View";
    SceneObject& market = PlayerInput::Get(city + "/Content/Black Market");
    ASSERT_TRUE(PlayerInput::Drag(city, {500, 400}));
    const Vector2 at = PlayerInput::ScreenCenter(market);
    ASSERT_GT(at.x, 0);
    ASSERT_GT(at.y, 0);
    ASSERT_TRUE(TapObject(market));
    UIWindowBlackMarket* window = CurrentAs<UIWindowBlackMarket>();
    ASSERT_NE(window, nullptr) << Current();
    UIBlackMarketItem* gold = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIBlackMarketItem* row : window->Rows()) {
            if (row->Object().Name() == "firstItem") gold = row;
        }
        return gold != nullptr;
    }));
    // The world's first offer: the 5-minute speed-up for 30 of the 760 gold.
    ASSERT_EQ(StateAt({"blackMarket", "firstItem", "price"}), 30);
    ASSERT_TRUE(TapWhenReady(gold->_discountButton.Get()));
    ASSERT_TRUE(Pump([&] { return Number({"gold"}) == 730; }));
    EXPECT_EQ(OwnedOnServer(kSpeedUp), 3);
    EXPECT_TRUE(Pump([] { return Game::Instance().GoldAmount() == 730u; }));
    EXPECT_TRUE(Pump([] { return ItemsHandler::Instance().GetItemsNoOwned(kSpeedUp) == 3; }));
}

TEST_F(PlayedWindowsByTapsTest, TheTopBarsFoodOpensTheResourcesWindowWhichUsesAFoodItem) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    const std::int64_t food = Number({"resources", "4", "amount"});
    ASSERT_TRUE(TapObject(PlayerInput::Get("Interface/Main UI/Resources Display/Resource 1")));
    UIWindowResources* window = CurrentAs<UIWindowResources>();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(window->_resourceType, 4);
    ASSERT_TRUE(TapWhenReady(window->_slider->_useButton.Get()));
    ASSERT_TRUE(Pump([&] { return OwnedOnServer(kFood) == 4; }));
    EXPECT_GE(Number({"resources", "4", "amount"}), food + 10000);
    EXPECT_EQ(boost::json::serialize(dev.Requests(item_requests::kUseItems).at(0)),
              R"({"items":[{"id":1003,"amount":1}]})");
}

TEST_F(PlayedWindowsByTapsTest, HelpAllAnswersTheMembersRequestsOfThePlayerData) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    // Two members asked; the player's own request of the same list is not theirs to help.
    ASSERT_TRUE(Pump([] { return Game::Instance().HelpRequests() == 2; }));
    ASSERT_TRUE(Pump([] { return UIComponentHelpAllButton::Find()->IsShown(); }));
    ASSERT_TRUE(TapObject(PlayerInput::Get("Interface/Main UI/Help All Button")));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.helpAll").empty(); }));
    const JsonArray sent = dev.Requests("city.cityHandler.helpAll").at(0).at("helpRequests").as_array();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.at(0).at("userId"), "2002");
    EXPECT_EQ(sent.at(1).at("userId"), "2003");
    // The server keeps only the player's own request, and its push leaves nothing to help.
    ASSERT_TRUE(Pump([&] { return StateAt({"helpRequests"}).as_array().size() == 1; }));
    EXPECT_TRUE(Pump([] { return Game::Instance().HelpRequests() == 0; }));
    EXPECT_FALSE(UIComponentHelpAllButton::Find()->IsShown());
}

TEST_F(PlayedWindowsByTapsTest, TheBackKeyAsksBeforeTheGameIsLeft) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(OnlyTheCity());
    InterfaceInput::Back();
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->cancelButton.Get()));
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; })) << Current();
    EXPECT_FALSE(engine->IsQuitRequested());

    // Asked again once the question has gone (a second press so soon is the same press), and left.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 30; }));
    InterfaceInput::Back();
    popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->okButton.Get()));
    EXPECT_TRUE(Pump([&] { return engine->IsQuitRequested(); }));
}

}  // namespace
}  // namespace bluegray::integration
