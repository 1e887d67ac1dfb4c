// The inventory window in a main scene, driven as a player would: the views, sub-tabs and their
// order on a fixture, the rows of the grid, selecting and using up an item, the new-item dots and
// bubbles, scrolling to an item, and the start values of each showing.
#include "items/ui/ui_window_inventory.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_context.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/model/item_pushes.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray {
namespace {

// Drives the inventory window through simulated taps, pushes of item counts and stepped time, then
// reads back its list, cells and marks. A test fills the item data first, then calls Open or
// OpenAt, which store the shown window in the window field. Ids, Tab, Row and Cell read that field
// without a null check, so each test asserts that the opening succeeded before it uses them.
class InventoryWindowTest : public testing::ItemWindowsTest {
  protected:
    // Opens the inventory as the main screen's items button does (no view type) or with one.
    UIWindowInventory* Open(InventoryWindowType type = InventoryWindowType::None) {
        // Opening returns a task, so the scene has to be stepped before the result can be read. If
        // four steps are not enough, the window becomes null and the caller's assertion fails
        // instead of reading an unfinished result.
        Task<UIWindowInventory*> task = UIWindowInventory::OpenInventoryWindow(type);
        Steps(4);
        window = task.IsCompleted() ? task.Result() : nullptr;
        return window;
    }
    UIWindowInventory* OpenAt(std::shared_ptr<Item> item, InventoryWindowType type) {
        Task<UIWindowInventory*> task = UIWindowInventory::OpenInventoryWindow(std::move(item), type);
        Steps(4);
        window = task.IsCompleted() ? task.Result() : nullptr;
        return window;
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& item : window->Data()) ids.push_back(item->IntegerId());
        return ids;
    }
    SceneObject& Tab(const std::string& name) {
        // A misspelt or missing tab throws with its name, so the test stops there instead of going
        // through a null pointer.
        return window->Object().Find("Sub Tabs/" + name) ? *window->Object().Find("Sub Tabs/" + name)
                                                         : throw std::logic_error(name);
    }
    InventoryRowView* Row(int row) {
        // A row without a cell view, past the end of the list or scrolled off, gives null, because
        // dynamic_cast passes a null pointer through. Tests use this to show that a row is not
        // there.
        return dynamic_cast<InventoryRowView*>(window->_scroller->GetCellViewAtDataIndex(row));
    }
    ItemDisplayInventory* Cell(int row, int column) {
        InventoryRowView* view = Row(row);
        // Null when the row has no view. Most callers go straight through the result, so they must
        // ask for a row that is on the screen.
        return view ? view->GetCell(column) : nullptr;
    }
    bool Dot(const Weak<UITabButton>& button) { return button->_notifier->ActiveSelf(); }
    // A push of new counts, as the server sends them.
    void Push(const std::string& items) { OnRefreshItems(boost::json::parse(R"({"items":)" + items + "}")); }

    // Not owned by the fixture; each Open or OpenAt replaces it, with null if the opening did not
    // finish.
    UIWindowInventory* window = nullptr;
};

TEST_F(InventoryWindowTest, MyItemsListsEachSubTabInTheSortedOrderWithTemporaryItemsFirst) {
    Own({{101, 1}, {102, 2}, {103, 1}, {106, 1}, {107, 1}, {112, 4}, {104, 3}, {105, 9}});
    // Equal order, rarity and quantity: the Special items come before the Token in the query's order.
    for (int id : {101, 102, 103, 112}) {
        items.GetItemConfig(id)->OrderIndex() = 5;
        items.GetItemConfig(id)->Quantity() = 1;
        items.GetItemConfig(id)->Rarity() = ItemRarity::Common;
    }
    // With order index and quantity equal, rarity decides: 112 goes behind the Common items 102
    // and 103.
    items.GetItemConfig(112)->Rarity() = ItemRarity::Rare;
    // The lower order index moves 101 to the front, so the list should read 101, 103, 102, 112.
    items.GetItemConfig(101)->OrderIndex() = 4;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(window->ActiveType, InventoryWindowType::MyItems);
    EXPECT_EQ(window->ActiveView(), InventoryView::Special);
    EXPECT_TRUE(window->_myItemsWindowToggle->isOn());
    // The book-of-war pack and the castle skin are never listed.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{101, 103, 102, 112}));
    // The name holds the first and last data index of the row: four cells a row, so row 0 covers 0
    // to 3.
    EXPECT_EQ(Row(0)->Object().Name(), "Cell 0 to 3");
    EXPECT_EQ(Cell(0, 1)->ItemData()->IntegerId(), 103);

    // A listed temporary item comes first, even with the highest order index.
    items.TemporaryItems.Set("112", "2026-12-30T00:00:00.000Z");
    // Going to another sub-tab and back makes the window list Special again, now with 112 marked
    // as temporary. It moves from last to first while the other three keep their order.
    ASSERT_TRUE(PlayerInput::Tap(Tab("Resources")));
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{105});
    ASSERT_TRUE(PlayerInput::Tap(Tab("Special")));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{112, 101, 103, 102}));
    ASSERT_TRUE(PlayerInput::Tap(Tab("SpeedUps")));
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{104});
    ASSERT_TRUE(PlayerInput::Tap(Tab("War")));
    EXPECT_TRUE(window->Data().empty());
    EXPECT_TRUE(window->_emptyState->ActiveSelf());
    EXPECT_EQ(Row(0), nullptr);
}

TEST_F(InventoryWindowTest, TheGoldShopListsTheStoreItemsOfTheSubTab) {
    // The pairs are item id and gold price, as the GoldCost check on 101 shows. 106 is for sale
    // too but must not appear under Special, and 104 belongs to SpeedUps.
    Sell({{101, 50}, {102, 10}, {104, 30}, {106, 5}});
    Own({{104, 2}});
    for (int id : {101, 102}) {
        items.GetItemConfig(id)->OrderIndex() = 5;
        items.GetItemConfig(id)->Quantity() = 1;
    }
    ASSERT_NE(Open(InventoryWindowType::GoldShop), nullptr);
    EXPECT_EQ(window->ActiveType, InventoryWindowType::GoldShop);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{101, 102}));
    EXPECT_EQ(window->Data()[0]->GoldCost, 50);
    // The switch changes the list but keeps the sub-tab. The owned 104 is a speed-up, so Special
    // is empty here although the player does own something.
    ASSERT_TRUE(PlayerInput::Tap(window->_myItemsWindowToggle->Object()));
    EXPECT_EQ(window->ActiveType, InventoryWindowType::MyItems);
    EXPECT_TRUE(window->Data().empty()) << "nothing of the Special sub-tab is owned";
    ASSERT_TRUE(PlayerInput::Tap(window->_goldShopWindowToggle->Object()));
    ASSERT_TRUE(PlayerInput::Tap(Tab("SpeedUps")));
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{104});
}

TEST_F(InventoryWindowTest, NineItemsMakeThreeRowsAndTheLastRowHidesItsEmptyCells) {
    std::string catalogue = "{";
    for (int id = 300; id < 309; ++id) {
        // The comma goes before every entry but the first, which keeps the joined text valid JSON.
        catalogue += (id > 300 ? "," : "") + std::string("\"") + std::to_string(id) +
                     R"(":{"category":"speedUp","seconds":60})";
        Own({{id, 1}});
    }
    items.ItemDetails(boost::json::parse(catalogue + "}"));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Tab("SpeedUps")));
    // Nine items at four a row fill two rows and leave one item, index 8, for a third.
    EXPECT_EQ(window->GetNumberOfCells(*window->_scroller), 3);
    ASSERT_NE(Row(2), nullptr);
    // The name gives the row's full range, 8 to 11, though the data ends at index 8.
    EXPECT_EQ(Row(2)->Object().Name(), "Cell 8 to 11");
    EXPECT_TRUE(Cell(2, 0)->Object().ActiveSelf());
    // The spare cells exist but are inactive, so Cell returns them and their state can be read.
    for (int column = 1; column < 4; ++column) EXPECT_FALSE(Cell(2, column)->Object().ActiveSelf()) << column;
    EXPECT_EQ(Row(3), nullptr);
}

TEST_F(InventoryWindowTest, ATappedCellIsSelectedAndUsingItsLastPieceReloadsTheSubTab) {
    Own({{101, 1}, {103, 2}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 0)->Object()));
    ASSERT_NE(window->SelectedItem, nullptr);
    EXPECT_EQ(window->SelectedItem->IntegerId(), 101);
    // The index is the position in the listed data, not the item id.
    EXPECT_EQ(window->SelectedItemIndex, 0);
    EXPECT_TRUE(window->_bottomMenu->Object().ActiveSelf());
    EXPECT_EQ(window->_bottomMenu->Data().item->IntegerId(), 101);
    EXPECT_TRUE(Cell(0, 0)->_selectedState->ActiveSelf());
    // Another cell takes the selection.
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 1)->Object()));
    EXPECT_EQ(window->SelectedItem->IntegerId(), 103);
    EXPECT_FALSE(Cell(0, 0)->_selectedState->ActiveSelf());
    // Selects 101 again, so that the push below uses up the selected item and not a neighbour.
    ASSERT_TRUE(PlayerInput::Tap(Cell(0, 0)->Object()));

    // The last teleport is used: its cell goes, the sub-tab reloads, the selection and menu with it.
    Push(R"({"101": 0, "103": 1})");
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{103});
    EXPECT_EQ(window->SelectedItem, nullptr);
    // -1 stands for no selection; 0 would point at 103, which has now moved up into the first
    // cell.
    EXPECT_EQ(window->SelectedItemIndex, -1);
    EXPECT_FALSE(window->_bottomMenu->Object().ActiveSelf());
    EXPECT_EQ(Cell(0, 0)->ItemData()->IntegerId(), 103);
    EXPECT_EQ(Cell(0, 0)->_amount->text, "1") << "the new count";
}

TEST_F(InventoryWindowTest, ANewItemLightsTheDotOfItsSubTabUntilItsCellHasBeenShownTwoSeconds) {
    Own({{101, 1}});
    ASSERT_NE(Open(), nullptr);
    // 108 was not owned before, so the push makes it a recent item, kept under its id with the
    // count 2.
    Push(R"({"108": 2})");
    EXPECT_EQ(GameManager::_recentItems.at(108), 2);
    EXPECT_TRUE(Dot(window->_warTabButton));
    for (const auto* button :
         {&window->_specialTabButton, &window->_resourcesTabButton, &window->_commandersTabButton,
          &window->_speedupsTabButton, &window->_chestsTabButton}) {
        EXPECT_FALSE(Dot(*button));
    }
    // The dot carries no number, even though two pieces arrived.
    EXPECT_EQ(window->_warTabButton->_notifierLabel->text, "");
    // The Gold Shop shows no dot.
    ASSERT_TRUE(PlayerInput::Tap(window->_goldShopWindowToggle->Object()));
    EXPECT_FALSE(Dot(window->_warTabButton));
    ASSERT_TRUE(PlayerInput::Tap(window->_myItemsWindowToggle->Object()));
    // The visit to the Gold Shop only hid the dot; the recent mark itself was kept.
    EXPECT_TRUE(Dot(window->_warTabButton));

    ASSERT_TRUE(PlayerInput::Tap(Tab("War")));
    ItemDisplayInventory* cell = Cell(0, 0);
    ASSERT_EQ(cell->ItemData()->IntegerId(), 108);
    EXPECT_TRUE(cell->_newBubble->ActiveSelf());
    Steps(19);  // 1.9 s
    EXPECT_TRUE(GameManager::_recentItems.contains(108));
    // A step is a tenth of a second, so these two bring the cell from 1.9 to 2.1 seconds, past the
    // limit. The mark, the bubble and the dot must then go together.
    Steps(2);
    EXPECT_FALSE(GameManager::_recentItems.contains(108));
    EXPECT_FALSE(cell->_newBubble->ActiveSelf());
    EXPECT_FALSE(Dot(window->_warTabButton));
}

TEST_F(InventoryWindowTest, TheGoldShopNeverMarksItemsSeen) {
    Sell({{108, 20}});
    GameManager::_recentItems[108] = 1;
    ASSERT_NE(Open(InventoryWindowType::GoldShop), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Tab("War")));
    EXPECT_FALSE(Cell(0, 0)->_newBubble->ActiveSelf());
    // Three seconds, longer than the two that clear the mark in My Items, so a running timer would
    // have shown itself.
    Steps(30);
    EXPECT_TRUE(GameManager::_recentItems.contains(108));
}

TEST_F(InventoryWindowTest, ScrollingToAnItemOpensItsSubTabAndSelectsIt) {
    Own({{101, 1}, {102, 1}, {113, 1}});
    ASSERT_NE(OpenAt(items.GetItem(102), InventoryWindowType::MyItems), nullptr);
    Steps(2);
    EXPECT_EQ(window->ActiveView(), InventoryView::Special);
    ASSERT_NE(window->SelectedItem, nullptr);
    EXPECT_EQ(window->SelectedItem->IntegerId(), 102);
    // Hides the window and lets a second pass, so that the next opening is a new showing. Its
    // empty selection then also proves that 102 was not carried over.
    Screens()->Hide();
    Steps(10);
    // A vanity item belongs to no sub-tab: Commanders, and nothing is selected.
    ASSERT_NE(OpenAt(items.GetItem(113), InventoryWindowType::MyItems), nullptr);
    Steps(2);
    EXPECT_EQ(window->ActiveView(), InventoryView::Commanders);
    EXPECT_EQ(window->SelectedItem, nullptr);
}

TEST_F(InventoryWindowTest, ScrollingToAnItemBelowTheScreenJumpsToItsRow) {
    std::string catalogue = "{";
    for (int id = 300; id < 340; ++id) {
        catalogue += (id > 300 ? "," : "") + std::string("\"") + std::to_string(id) +
                     R"(":{"category":"speedUp","seconds":60})";
        Own({{id, 1}});
    }
    items.ItemDetails(boost::json::parse(catalogue + "}"));
    ASSERT_NE(OpenAt(items.GetItem(337), InventoryWindowType::MyItems), nullptr);
    Steps(2);
    EXPECT_EQ(window->ActiveView(), InventoryView::SpeedUps);
    EXPECT_EQ(Row(0), nullptr) << "the first row scrolled off";
    ASSERT_NE(Row(9), nullptr);
    ASSERT_NE(window->SelectedItem, nullptr);
    EXPECT_EQ(window->SelectedItem->IntegerId(), 337);
    // Ids 300 to 339 are listed in order, so 337 has index 37. Divided by four cells a row, that
    // is row 9, column 1, the cell checked below.
    EXPECT_EQ(window->SelectedItemIndex, 37);
    EXPECT_TRUE(Cell(9, 1)->ToggleComponent()->isOn());
}

TEST_F(InventoryWindowTest, EveryShowingWithoutStartValuesBeginsOnMyItemsAndSpecial) {
    Own({{104, 1}});
    Sell({{104, 5}});
    // Gold Shop and SpeedUps both differ from the start values, so anything left over from this
    // showing would be noticed in the next one.
    ASSERT_NE(Open(InventoryWindowType::GoldShop), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Tab("SpeedUps")));
    Screens()->Hide();
    Steps(10);
    EXPECT_FALSE(window->Object().ActiveSelf());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(window->ActiveType, InventoryWindowType::MyItems);
    EXPECT_EQ(window->ActiveView(), InventoryView::Special);
    // The tab toggles are checked apart from the active view, since the highlighted button has to
    // agree with the list shown.
    EXPECT_TRUE(window->_specialTabButton->GetToggle()->isOn());
    EXPECT_FALSE(window->_speedupsTabButton->GetToggle()->isOn());
}

TEST_F(InventoryWindowTest, TheGoldStoreOpenerOfOtherWindowsOpensTheGoldShop) {
    Sell({{101, 50}});
    // This opening does not go through the fixture's Open, so its window field stays null and the
    // shown window is taken from the screens instead.
    ASSERT_TRUE(InterfaceContext::OpenItemsStore());
    Steps(4);
    auto* shown = dynamic_cast<UIWindowInventory*>(Screens()->Current.Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ActiveType, InventoryWindowType::GoldShop);
}

}  // namespace
}  // namespace bluegray
