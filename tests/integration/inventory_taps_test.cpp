// The inventory as a player reaches it by taps from the bottom menu's items button against the local
// game server: with the store packs and temporary items of the variant world, the packs' push brings
// the temporary items, whose cell carries the temporary marker, heads its list and is titled as
// temporary, while an item whose date has passed is not; the side change item's use shows the side
// choice and reports it from the inventory.
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/city_taps_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/analytics_port.hpp"

#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
}  // namespace bluegray::integration
