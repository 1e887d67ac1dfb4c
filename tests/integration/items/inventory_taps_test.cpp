// The inventory as a player reaches it by taps from the bottom menu's items button against the local
// game server: with the store packs and temporary items of the variant world, the packs' push brings
// the temporary items, whose cell carries the temporary marker, heads its list and is titled as
// temporary, while an item whose date has passed is not; the side change item's use shows the side
// choice and reports it from the inventory.
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/analytics_port.hpp"
#include "ui/widgets/recycling_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bluegray::integration {
namespace {

class InventoryTapsTest : public CityTapsTest {
  protected:
    void Play() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // The inventory opened by the bottom menu's items button.
    UIWindowInventory* OpenInventory() {
        SceneObject* items = PlayerInput::Find("Interface/Main UI/Bottom Menu/Items");
        if (items == nullptr || !OnTop(*items) || !PlayerInput::TapIfReached(*items)) return nullptr;
        return CurrentAs<UIWindowInventory>();
    }
    // The cell of the item on screen, looking through the sub-tabs by taps; none when no tab has it.
    ItemDisplayInventory* FindCell(UIWindowInventory& window, std::int32_t item) {
        for (const Weak<UITabButton>* weak :
             {&window._specialTabButton, &window._resourcesTabButton, &window._commandersTabButton,
              &window._speedupsTabButton, &window._warTabButton, &window._chestsTabButton}) {
            UITabButton* tab = weak->Get();
            if (tab == nullptr || !OnTop(tab->Object()) || !PlayerInput::TapIfReached(tab->Object()))
                continue;
            ItemDisplayInventory* found = nullptr;
            const bool shown = Pump(
                [&] {
                    for (auto* cell : window.Object().GetComponentsInChildren<ItemDisplayInventory>()) {
                        if (cell->Object().ActiveInHierarchy() && cell->ItemData() &&
                            cell->ItemData()->IntegerId() == item)
                            found = cell;
                    }
                    return found != nullptr;
                },
                std::chrono::milliseconds(700));
            if (shown) return found;
        }
        return nullptr;
    }
};

// The variant world's store packs and temporary items: the food boost (1032) lasts a day more, the
// food item (1003) ended a minute ago.
class InventoryTemporaryItemsTapsTest : public InventoryTapsTest {
  protected:
    InventoryTemporaryItemsTapsTest() {
        dev.Reset();
        Play();
    }
    ScopedFixtureFile world_{"temporary-items.json", "temporary-items.json"};
};

TEST_F(InventoryTemporaryItemsTapsTest, ThePushedPacksBringTheTemporaryItemsThatLeadTheirList) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return Game::Instance().StorePacks.size() == 1; }));
    ASSERT_TRUE(Pump([] { return ItemsHandler::Instance().IsTemporaryItem("1032"); }));
    EXPECT_EQ(dev.Requests("city.cityHandler.getTemporaryItemsList").size(), 1u);
    EXPECT_FALSE(ItemsHandler::Instance().IsTemporaryItem("1003")) << "its date has passed";

    UIWindowInventory* window = OpenInventory();
    ASSERT_NE(window, nullptr) << Current();
    ItemDisplayInventory* boost = FindCell(*window, 1032);
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->_temporaryIcon->Object().ActiveSelf());
    EXPECT_EQ(boost->ItemIndex, 0) << "a temporary item heads its list";
    ASSERT_TRUE(OnTop(boost->Object()) && PlayerInput::TapIfReached(boost->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(
        Pump([&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == 1032; }));
    const std::string title = menu->_itemTitle->text;
    EXPECT_EQ(title.rfind(texts::Term("Temporary") + " ", 0), 0u) << title;

    ItemDisplayInventory* food = FindCell(*window, 1003);
    ASSERT_NE(food, nullptr);
    EXPECT_FALSE(food->_temporaryIcon->Object().ActiveSelf());
}

// The analytics events the game logs, by name with their values.
struct RecordedAnalytics final : AnalyticsPort {
    std::vector<std::pair<std::string, MetricParameters>> events;
    void LogEvent(const std::string& name, const MetricParameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

class InventorySideChangeTapsTest : public InventoryTapsTest {
  protected:
    InventorySideChangeTapsTest() { Play(); }
    RecordedAnalytics analytics;
    ::bluegray::testing::ScopedPort<AnalyticsPort> recorded{analytics};
};

TEST_F(InventorySideChangeTapsTest, TheSideChangeItemsUseShowsTheSideChoiceAndReportsIt) {
    ASSERT_TRUE(CityShown());
    UIWindowInventory* window = OpenInventory();
    ASSERT_NE(window, nullptr) << Current();
    // The world's side change item (1041).
    ItemDisplayInventory* cell = FindCell(*window, 1041);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(OnTop(cell->Object()) && PlayerInput::TapIfReached(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(
        Pump([&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == 1041; }));
    ASSERT_TRUE(TapWhenReady(menu->_useButton.Get()));
    ASSERT_TRUE(Showing("Choose Player Side - Modal")) << Current();
    const MetricParameters expected{{"location", "inventory"}, {"type", "modal"}};
    EXPECT_TRUE(Pump([&] {
        for (const auto& [name, parameters] : analytics.events)
            if (name == "showChooseSide" && parameters == expected) return true;
        return false;
    }));
}

class InventoryInformationTapsTest : public InventoryTapsTest {
  protected:
    InventoryInformationTapsTest() { Play(); }
};

// The bottom menu's info button opens the selected item's information modal; its plus raises the
// amount, and its use spends that many on the server and closes the modal.
TEST_F(InventoryInformationTapsTest, TheInformationModalUsesTheAmountChosenByTaps) {
    ASSERT_TRUE(CityShown());
    UIWindowInventory* window = OpenInventory();
    ASSERT_NE(window, nullptr) << Current();
    // The world's food item (1003), five owned.
    ItemDisplayInventory* food = FindCell(*window, 1003);
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(OnTop(food->Object()) && PlayerInput::TapIfReached(food->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(
        Pump([&] { return menu->SelectedItem != nullptr && menu->SelectedItem->IntegerId() == 1003; }));
    ASSERT_TRUE(TapWhenReady(menu->_infoButton.Get()));
    ASSERT_TRUE(Showing(UIModalItemInformation::kScreenName)) << Current();
    UIModalItemInformation* modal = CurrentAs<UIModalItemInformation>();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_itemAction, UIModalItemInformation::ItemAction::MultipleUse);
    EXPECT_EQ(modal->SelectedAmount(), 1);
    EXPECT_FALSE(modal->_decreaseButton.Get()->interactable) << "never below 1";
    EXPECT_EQ(SettledLayoutProblems(), "");
    ASSERT_TRUE(TapWhenReady(modal->_increaseButton.Get()));
    ASSERT_TRUE(Pump([&] { return modal->SelectedAmount() == 2; }));
    ASSERT_TRUE(TapWhenReady(modal->_useButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.useItem").empty(); }));
    const std::string body = boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]);
    EXPECT_NE(body.find("\"amount\":2"), std::string::npos) << body;
    EXPECT_NE(body.find("1003"), std::string::npos) << body;
    ASSERT_TRUE(Pump([&] { return UnsettledCurrent() != UIModalItemInformation::kScreenName; })) << Current();
    ASSERT_TRUE(Pump([&] {
        const JsonObject state = dev.State();
        const JsonNode* items = state.if_contains("items");
        const JsonNode* left =
            items != nullptr && items->is_object() ? items->as_object().if_contains("1003") : nullptr;
        return left != nullptr && left->is_int64() && left->as_int64() == 3;
    })) << boost::json::serialize(dev.State());
}

// A player whose gold does not pay for one item of the gold shop: the selected item's buy button
// shows its price in red, stays in reach, and its tap offers the store instead of buying.
TEST_F(InventoryInformationTapsTest, TheGoldShopShowsAPriceTheGoldDoesNotPayInRed) {
    ASSERT_TRUE(CityShown());
    UIWindowInventory* window = OpenInventory();
    ASSERT_NE(window, nullptr) << Current();
    Toggle* shop = window->_goldShopWindowToggle.Get();
    ASSERT_TRUE(shop != nullptr && OnTop(shop->Object()) && PlayerInput::TapIfReached(shop->Object()));
    ASSERT_TRUE(Pump([&] { return shop->isOn() && !window->Data().empty(); }));
    Game::Instance().m_GoldAmount = 0;
    ItemDisplayInventory* cell = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* shown : window->Object().GetComponentsInChildren<ItemDisplayInventory>())
            if (shown->Object().ActiveInHierarchy() && shown->ItemData()) cell = shown;
        return cell != nullptr;
    }));
    ASSERT_TRUE(OnTop(cell->Object()) && PlayerInput::TapIfReached(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(Pump([&] { return menu->SelectedItem != nullptr && menu->Object().ActiveInHierarchy(); }));
    Text* cost = menu->_buyButtonItemCost.Get();
    EXPECT_EQ(cost->color, (Color{1, 0, 0, 1})) << cost->text;
    EXPECT_TRUE(menu->_buyButton.Get()->interactable);
    EXPECT_EQ(SettledLayoutProblems(), "");
    ASSERT_TRUE(TapWhenReady(menu->_buyButton.Get()));
    EXPECT_TRUE(Pump([] { return UnsettledCurrent() != UIWindowInventory::kScreenName; }))
        << "the store's offer";
    EXPECT_TRUE(dev.Requests("city.storeItemsHandler.purchaseItem").empty());
}

// The lowest and highest y of an object's corners on the canvas.
std::pair<float, float> Span(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) return {0, 0};
    const auto corners = rect->GetWorldCorners();
    float low = corners[0].y, high = corners[0].y;
    for (const auto& corner : corners) {
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    return {low, high};
}

class InventoryGridTapsTest : public InventoryTapsTest {
  protected:
    InventoryGridTapsTest() { Play(); }
    bool Tap(SceneObject& object) { return OnTop(object) && PlayerInput::TapIfReached(object); }
    // Every row on screen lies whole inside the grid, and the grid holds whole rows.
    static std::string CutRows(UIWindowInventory& window) {
        const auto grid = Span(window._scrollRect->Object());
        std::string cut;
        const float rows = (grid.second - grid.first) / window._rowHeight;
        if (std::abs(rows - std::round(rows)) > 0.01f)
            cut += "the grid holds " + std::to_string(rows) + " rows; ";
        for (RecyclingCellView* view : window._scroller->ActiveCellViews()) {
            const auto row = Span(view->Object());
            if (row.first < grid.first - 0.5f || row.second > grid.second + 0.5f)
                cut += view->Object().Name() + " at " + std::to_string(row.first) + ".." +
                       std::to_string(row.second) + "; ";
        }
        return cut;
    }
};

// The grid fills the window below the sub-tabs down to the screen's foot with whole rows; with an
// item chosen it ends above the bottom menu, again with whole rows, and takes the foot back once the
// choice is cleared.
TEST_F(InventoryGridTapsTest, TheGridFillsTheWindowWithWholeRowsAndMakesRoomForTheMenu) {
    ASSERT_TRUE(CityShown());
    UIWindowInventory* window = OpenInventory();
    ASSERT_NE(window, nullptr) << Current();
    // The longest sub-tab of both views, more rows than the grid shows above the menu.
    Toggle* longestView = nullptr;
    UITabButton* longest = nullptr;
    std::size_t most = 0;
    for (Toggle* view : {window->_myItemsWindowToggle.Get(), window->_goldShopWindowToggle.Get()}) {
        ASSERT_TRUE(view != nullptr && Tap(view->Object()));
        ASSERT_TRUE(Pump([&] { return view->isOn(); }));
        for (const Weak<UITabButton>* weak :
             {&window->_specialTabButton, &window->_resourcesTabButton, &window->_commandersTabButton,
              &window->_speedupsTabButton, &window->_warTabButton, &window->_chestsTabButton}) {
            UITabButton* tab = weak->Get();
            ASSERT_TRUE(tab != nullptr && Tap(tab->Object()));
            Pump([n = 0]() mutable { return ++n > 2; });
            if (window->Data().size() > most) {
                most = window->Data().size();
                longest = tab;
                longestView = view;
            }
        }
    }
    ASSERT_TRUE(longest != nullptr && longestView != nullptr);
    ASSERT_TRUE(Tap(longestView->Object()));
    ASSERT_TRUE(Pump([&] { return longestView->isOn(); }));
    ASSERT_TRUE(Tap(longest->Object()));
    ASSERT_TRUE(Pump([&] { return window->Data().size() == most; }));
    ASSERT_GT(most, static_cast<std::size_t>(UIWindowInventory::kRowsAboveMenu) * 4) << "too few items";
    Pump([n = 0]() mutable { return ++n > 3; });

    const auto screen = Span(window->Object());
    const auto tabs = Span(window->_specialTabButton->Object());
    const auto grid = Span(window->_scrollRect->Object());
    EXPECT_LE(grid.second, tabs.first + 0.5f) << "the grid starts below the sub-tabs";
    EXPECT_GE(grid.first, screen.first);
    EXPECT_LT(grid.first - screen.first, window->_rowHeight) << "the grid reaches the screen's foot";
    EXPECT_EQ(CutRows(*window), "");

    // An item chosen: the grid ends above the menu.
    ItemDisplayInventory* cell = nullptr;
    for (auto* shown : window->Object().GetComponentsInChildren<ItemDisplayInventory>())
        if (cell == nullptr && shown->Object().ActiveInHierarchy() && OnTop(shown->Object())) cell = shown;
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(PlayerInput::TapIfReached(cell->Object()));
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(Pump([&] { return menu->SelectedItem != nullptr && menu->Object().ActiveInHierarchy(); }));
    Pump([n = 0]() mutable { return ++n > 3; });
    EXPECT_GE(Span(window->_scrollRect->Object()).first, Span(menu->Object()).second - 0.5f);
    EXPECT_EQ(Span(window->_scrollRect->Object()).second, grid.second);
    EXPECT_EQ(CutRows(*window), "");
    EXPECT_TRUE(OnTop(menu->Object())) << "the menu lies over nothing of the grid";

    // The choice cleared by a tap on the chosen cell, the grid takes the foot again.
    ASSERT_TRUE(PlayerInput::TapIfReached(cell->Object()));
    EXPECT_TRUE(Pump([&] { return Span(window->_scrollRect->Object()).first == grid.first; }));
    EXPECT_EQ(CutRows(*window), "");
}

}  // namespace
}  // namespace bluegray::integration
