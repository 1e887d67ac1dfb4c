// The inventory's bottom menu, driven through the inventory window as a player would: the amount
// range of each view, plus, minus and a typed amount, the spend confirmation, the owned view's use
// with and without amount controls, the expired temporary item, a pack's contents and the
// new-items badge.
#include "items/ui/ui_inventory_bottom_menu.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Fixture for the bottom menu. A test first sets owned counts or store prices and the player's
// gold, then opens the inventory on one view with an item selected, and from there acts through
// taps and typed text and reads the widgets. The menu belongs to the window, so a pointer to it is
// good only while that window is open.
class BottomMenuTest : public testing::ItemWindowsTest {
  protected:
    // Game is a single shared object that outlives the test, so gold left here would change the
    // amount range of the next one.
    ~BottomMenuTest() override { Game::Instance().m_GoldAmount = 0; }

    // Opens the inventory on a view and selects the item's cell, as a player taps it.
    UIInventoryBottomMenu* Select(InventoryWindowType type, std::int32_t id) {
        // Opening is a task, and GetItem hands over a copy that carries the owned count. The steps
        // must run before the result is read.
        Task<UIWindowInventory*> task = UIWindowInventory::OpenInventoryWindow(items.GetItem(id), type);
        Steps(6);
        window = task.IsCompleted() ? task.Result() : nullptr;
        // Null when the window has not opened in time or another item is selected, so callers
        // assert on the pointer before using it.
        if (window == nullptr || !window->SelectedItem || window->SelectedItem->IntegerId() != id)
            return nullptr;
        return window->_bottomMenu.Get();
    }
    // A destroyed button counts as not shown. ActiveInHierarchy also turns false when a parent is
    // hidden, which ActiveSelf would miss.
    static bool Shown(const Weak<Button>& button) { return button && button->Object().ActiveInHierarchy(); }
    // Null when the current screen is of another kind, so it also answers whether a popup is up.
    UIWindowGeneralPopup* Popup() { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()); }

    UIWindowInventory* window = nullptr;
};

TEST_F(BottomMenuTest, TheGoldShopCapsTheAmountAtWhatTheGoldBuys) {
    Sell({{105, 100}});
    // At 100 each, 450 gold buys 4 whole items; the remaining 50 does not count.
    Game::Instance().m_GoldAmount = 450;
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::GoldShop, 105);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetPurchaseType(), UIInventoryBottomMenu::PurchaseType::Gold);
    EXPECT_EQ(menu->MaxBuyableAmount, 4);
    EXPECT_EQ(menu->SelectedAmount(), 1);
    EXPECT_TRUE(menu->_sliderHolder->ActiveSelf());
    EXPECT_TRUE(Shown(menu->_buyButton));
    EXPECT_EQ(menu->_buyButtonItemCost->text, "100");
    // The amount starts at 1, which is also the lowest, so minus is off from the beginning.
    EXPECT_FALSE(menu->_decreaseAmount->interactable);
    // Three taps go from 1 to 4. A tap that does not land fails the test here rather than as a
    // wrong amount later.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlayerInput::Tap(menu->_increaseAmount->Object()));
    EXPECT_EQ(menu->SelectedAmount(), 4);
    EXPECT_FALSE(menu->_increaseAmount->interactable) << "plus stops at the maximum";
    // The button shows the total and not the unit price: 4 x 100.
    EXPECT_EQ(menu->_buyButtonItemCost->text, "400");

    InputField* field = menu->_amountInput.Get();
    field->ActivateInputField();
    // The limit is applied while the field is still being edited, and the corrected number is
    // written back into it.
    field->SetText("9");
    EXPECT_EQ(menu->SelectedAmount(), 4) << "a typed amount above the maximum becomes the maximum";
    EXPECT_EQ(field->text(), "4");
    // Text that is no number keeps the last good amount, 4, but blocks buying, so the player
    // cannot spend on an amount the field does not show.
    field->SetText("x");
    EXPECT_FALSE(menu->_buyButton->interactable) << "not a number: the buttons wait for a correction";
    EXPECT_EQ(menu->SelectedAmount(), 4);
    field->DeactivateInputField();
    EXPECT_TRUE(menu->_buyButton->interactable);
    EXPECT_EQ(menu->SelectedAmount(), 1) << "leaving the field with no number restarts at 1";
}

TEST_F(BottomMenuTest, SpendingAskesFirstAtFiveThousandOrNinetyPercentOfTheGold) {
    struct Case {
        std::int32_t price;
        std::uint32_t gold;
        bool asks;
    };
    // The first pair straddles the fixed limit: 5000 is just 5% of the gold, so the price alone
    // makes it ask. The second straddles the share: 90 of 100 is exactly 90% and asks, 89 does
    // not.
    const Case cases[] = {{5000, 100000, true}, {4999, 100000, false}, {90, 100, true}, {89, 100, false}};
    for (const Case& c : cases) {
        Sell({{105, c.price}});
        Game::Instance().m_GoldAmount = c.gold;
        // Closes the window left by the previous case, so that Select opens a new one with this
        // case's price and gold.
        Screens()->HideAll();
        Steps(4);
        UIInventoryBottomMenu* menu = Select(InventoryWindowType::GoldShop, 105);
        ASSERT_NE(menu, nullptr) << c.price;
        ASSERT_TRUE(PlayerInput::Tap(menu->_buyButton->Object()));
        Steps(4);
        EXPECT_EQ(Popup() != nullptr, c.asks) << c.price << " of " << c.gold;
        // Dismissing the popup keeps it from being taken for the next case's answer.
        if (Popup() != nullptr) {
            EXPECT_EQ(Popup()->content->text, "GoldSpendConfirmationPopupText");
            ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));
            Steps(6);
        }
    }
    // The same share limit asked of the rule directly, price first and then gold, without any
    // window.
    EXPECT_TRUE(GoldSpendNeedsConfirmation(90, 100));
    EXPECT_FALSE(GoldSpendNeedsConfirmation(89, 100));
}

// The info button opens the item information modal on the selected item, for the view it was
// selected in.
TEST_F(BottomMenuTest, TheInfoButtonOpensTheItemInformation) {
    Own({{105, 5}});
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::MyItems, 105);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu->_infoButton));
    ASSERT_TRUE(PlayerInput::Tap(menu->_infoButton->Object()));
    Steps(6);
    // The modal is now the current screen in place of the inventory; the cast gives null if
    // anything else is.
    auto* modal = dynamic_cast<UIModalItemInformation*>(Screens()->Current.Get());
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->_item, nullptr);
    EXPECT_EQ(modal->_item->IntegerId(), 105);
    EXPECT_EQ(modal->ParentWindowType, InventoryWindowType::MyItems);
    EXPECT_EQ(modal->_title->text, modal->_item->GetTitle());
    EXPECT_TRUE(modal->_useButton->Object().ActiveSelf());
}

TEST_F(BottomMenuTest, TheOwnedViewOffersAmountsOnlyForItemsUsedSeveralAtATime) {
    Own({{101, 3}, {105, 5}});
    // A teleport is used one at a time: no amount controls.
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::MyItems, 101);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->_sliderHolder->ActiveSelf());

    // The window is hidden and given time to close before the second item is selected, since the
    // amount controls are set up for the item shown.
    Screens()->HideAll();
    Steps(4);
    menu = Select(InventoryWindowType::MyItems, 105);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->_sliderHolder->ActiveSelf());
    EXPECT_TRUE(Shown(menu->_useButton));
    EXPECT_FALSE(Shown(menu->_buyButton));
    // In the owned view the maximum is the owned count, 5, whatever the gold.
    EXPECT_EQ(menu->MaxBuyableAmount, 5);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayerInput::Tap(menu->_increaseAmount->Object()));
    EXPECT_EQ(menu->SelectedAmount(), 5);
    EXPECT_FALSE(menu->_increaseAmount->interactable) << "no more than owned";
    // Not sold in the gold store: no switch to it.
    EXPECT_FALSE(Shown(menu->_buyButtonSmall));
    ASSERT_TRUE(PlayerInput::Tap(menu->_useButton->Object()));
    // All 5 selected are used, so 5 - 5 leaves 0. It is read straight after the tap, with no steps
    // between, so the count must change at once.
    EXPECT_EQ(menu->SelectedItem->Amount, 0) << "the shown count drops by the amount used";
}

TEST_F(BottomMenuTest, TheViewSwitchFlipsBetweenOwnedAndGoldShop) {
    Own({{105, 2}});
    Sell({{105, 10}});
    // 100 gold at 10 each gives the maximum of 10 expected after the switch, easily told from the
    // 2 owned.
    Game::Instance().m_GoldAmount = 100;
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::MyItems, 105);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu->_buyButtonSmall));
    ASSERT_TRUE(PlayerInput::Tap(menu->_buyButtonSmall->Object()));
    Steps(3);
    // The menu pointer from before the tap is still used: the switch changes the view of the same
    // menu instead of building another.
    EXPECT_EQ(menu->Type, InventoryWindowType::GoldShop);
    EXPECT_TRUE(Shown(menu->_buyButton));
    EXPECT_EQ(menu->MaxBuyableAmount, 10);
    // The pair of buttons has swapped roles: buying is now the main action, and the small use
    // button leads back.
    EXPECT_TRUE(Shown(menu->_useButtonSmall));
}

TEST_F(BottomMenuTest, AnExpiredTemporaryItemShowsOnlyItsExpiredTitle) {
    Own({{105, 1}});
    // The end time is stored under the item's text id. It has to lie before the current time the
    // game reads for the title to say expired.
    items.TemporaryItems.Set("105", "2026-12-27T00:00:00.000Z");
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::MyItems, 105);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->_itemTitle->text, "Temporary " + items.GetItem(105)->GetTitle() + " EXPIREDALLIANCEGIFT");
    EXPECT_EQ(menu->_itemDescription->text, "") << "nothing below the title is filled";
}

TEST_F(BottomMenuTest, AResourcePackListsItsContents) {
    Own({{109, 1}});
    UIInventoryBottomMenu* menu = Select(InventoryWindowType::MyItems, 109);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->wagonContent->ActiveSelf());
    const auto rows = menu->wagonItemsRoot->GetComponentsInChildren<UIInventoryWagonItem>();
    ASSERT_EQ(rows.size(), 1u);
    // The row's amount is what the pack holds of that item, 2, while just 1 pack is owned.
    EXPECT_EQ(rows[0]->itemAmount->text, "2");
    EXPECT_EQ(rows[0]->itemTitle->text, items.GetItem(104)->GetTitle());
}

TEST_F(BottomMenuTest, TheNewItemsBadgeCountsMarkedEntries) {
    SceneObject* holder = SceneObject::Create("Badge Holder");
    // The holder stays inactive until the helper's references are set, so that whatever runs on
    // activation finds the badge and its label.
    holder->SetActive(false);
    SceneObject* badge = views::MakeRect("Badge", holder, {40, 40});
    auto* helper = holder->AddComponent<UIInventoryItemsNotificationHelper>();
    helper->_notifier = Weak<SceneObject>(badge);
    helper->_notifierLabel = Weak<Text>(views::Label("Text", badge, {40, 40}, {}));
    // The recent items are static and shared between tests; they must be empty before activation
    // for the badge to start hidden.
    GameManager::_recentItems.clear();
    holder->SetActive(true);
    EXPECT_FALSE(badge->ActiveSelf());
    // A thousand different ids marked once each: the first count that the label shortens, to
    // "1K+".
    for (int id = 0; id < 1000; ++id) GameManager::_recentItems[id] = 1;
    // Filling the map is followed by a notification, which is what makes the badge count again.
    // Forcing it sends it even when the value has not changed.
    GameManager::UpdateRecentItems.SetValueAndForceNotify(true);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(helper->_notifierLabel->text, "1K+");
    GameManager::_recentItems.clear();
    GameManager::UpdateRecentItems.SetValueAndForceNotify(false);
    EXPECT_FALSE(badge->ActiveSelf());
    // The badge hangs under the holder and goes with it, so no helper stays behind to react to
    // later tests.
    Destroy(holder);
}

}  // namespace
}  // namespace bluegray
