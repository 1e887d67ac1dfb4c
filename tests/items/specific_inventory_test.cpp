// The specific inventory in a main scene, driven as a player would: each of the four modes on a
// fixture, the item type that every filling sets afresh, the VIP items' bottom panel, the spend
// confirmation at 90 % of the gold held, and the one-second lock of the rows after a boost.
#include "items/ui/ui_window_specific_inventory.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// 201-203 peace shields (3600, 600, 28800 s), 204 a troop training boost the VIP shop sells;
// 205/206 books of war (quantities 5 and 1), 207 a book-of-war pack (10), 208 a golden scroll;
// 209/210 VIP points, 211 VIP time; 212/213 daily refresh items, 214 an alliance one.
constexpr const char* kSpecificInventoryItems = R"({
  "201": {"category": "peaceShield", "seconds": 3600},
  "202": {"category": "peaceShield", "seconds": 600},
  "203": {"category": "peaceShield", "seconds": 28800},
  "204": {"category": "trainingCapacityBooster", "seconds": 3600, "bonusValue": 10},
  "205": {"category": "bookOfWar", "amount": 5},
  "206": {"category": "bookOfWar", "amount": 1},
  "207": {"category": "bookOfWarPack", "amount": 10},
  "208": {"category": "goldenScroll", "amount": 1},
  "209": {"category": "vipPoints", "amount": 1000},
  "210": {"category": "vipPoints", "amount": 100},
  "211": {"category": "vipTime", "seconds": 86400},
  "212": {"category": "refreshMissions", "type": "daily"},
  "214": {"category": "refreshMissions", "type": "alliance"}
})";

class SpecificInventoryTest : public testing::ItemWindowsTest {
  protected:
    SpecificInventoryTest() {
        items.ItemDetails(boost::json::parse(kSpecificInventoryItems));
        window = UIWindowSpecificInventory::Instance();
    }
    ~SpecificInventoryTest() override { Game::Instance().m_GoldAmount = 0; }

    // Shows the filled window as its callers do: by name, after the filling.
    void Show() {
        Screens()->HideAll();
        Steps(4);
        Screens()->Show(UIWindowSpecificInventory::kScreenName);
        Steps(4);
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& item : window->_data) ids.push_back(item->IntegerId());
        return ids;
    }
    UISpecificInventoryItem* Row(int index) {
        return dynamic_cast<UISpecificInventoryItem*>(window->_scroller->GetCellViewAtDataIndex(index));
    }
    UIWindowGeneralPopup* Popup() { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()); }
    static bool Shown(const Weak<Button>& button) { return button && button->Object().ActiveInHierarchy(); }

    UIWindowSpecificInventory* window = nullptr;
};

TEST_F(SpecificInventoryTest, BoostersModeListsOwnedAndSoldItemsSmallestFirst) {
    ASSERT_NE(window, nullptr) << "the window is placed in the main scene and registered";
    Own({{201, 2}, {202, 0}});
    Sell({{203, 150}, {202, 40}});
    window->SetAsBoosterItems("peaceShield");
    Show();
    ASSERT_EQ(Screens()->Current.Get(), window);
    // The owned copy with a count of 0 is left out; the store copy of 203 stays.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{201, 203}));
    EXPECT_EQ(window->_titleText->text, "peaceShieldTitle");
    EXPECT_FALSE(window->_ownedTextContainer->ActiveSelf());
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->Object().Name(), "Cell 0");
    EXPECT_TRUE(Shown(Row(0)->_actionButton));
    EXPECT_EQ(Row(0)->_actionButtonLabel->text, "Use");
    EXPECT_EQ(Row(0)->_owned->text, "2");
    EXPECT_TRUE(Shown(Row(1)->_goldActionButton));
    EXPECT_EQ(Row(1)->_goldActionButtonLabel->text, "BuyAndUse");
    EXPECT_EQ(Row(1)->_itemCost->text, "150");
}

TEST_F(SpecificInventoryTest, ABoosterTheVipShopSellsRedirectsThereWhenNoneIsOwned) {
    window->SetAsBoosterItems("trainingCapacityBooster");
    Show();
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{204}) << "every catalogue item of the booster, owned or not";
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->_actionButtonLabel->text, "BoostersVipShopRedirectButton");
    EXPECT_EQ(Row(0)->_itemDescription->text, "BoostersVipShopRedirectText");
}

TEST_F(SpecificInventoryTest, SpecialItemsListTheAskedFamilyFromTheStoreWithTheOwnedLine) {
    Own({{205, 3}});
    Sell({{205, 50}, {206, 10}, {207, 400}, {208, 90}});
    window->SetAsSpecialItems(7, items.GetItem(205));
    Show();
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{206, 205, 207}))
        << "books and packs, smallest quantity first";
    EXPECT_TRUE(window->_ownedTextContainer->ActiveSelf());
    EXPECT_EQ(window->_ownedText->text, "WarScrollsRequired 3/7");
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->_goldActionButtonLabel->text, "Purchase") << "special items are bought, not used";

    // Another kind outside the five families: an empty list and only the title.
    window->SetAsSpecialItems(1, items.GetItem(209));
    Show();
    EXPECT_TRUE(window->_data.empty());
    EXPECT_EQ(window->_titleText->text, items.GetItem(209)->GetTitle());
}

// The opener the other domains use (a requirement's item row, the prison camp's passes) shows the
// window filled for the item asked, never unfilled or with an earlier caller's rows.
TEST_F(SpecificInventoryTest, TheOpenerShowsTheWindowFilledForTheAskedItem) {
    Own({{205, 3}});
    Sell({{205, 50}, {206, 10}, {207, 400}, {208, 90}});
    window->SetAsSpecialItems(1, items.GetItem(208));
    Screens()->HideAll();
    Steps(4);
    items_windows::OpenSpecificInventory(7, items.GetItem(205));
    Steps(6);
    ASSERT_EQ(Screens()->Current.Get(), window);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{206, 205, 207}));
    EXPECT_EQ(window->_ownedText->text, "WarScrollsRequired 3/7");
}

TEST_F(SpecificInventoryTest, RefreshQuestsModeOffersTheOwnedItemThenTheStoreOne) {
    Own({{212, 1}});
    Sell({{212, 30}});
    window->SetAsRefreshQuestsItem(1, items.GetItem(212));
    Show();
    ASSERT_EQ(window->_data.size(), 2u);
    EXPECT_EQ(window->_data[0]->ItemKind, ItemKind::MyItem);
    EXPECT_EQ(window->_data[1]->ItemKind, ItemKind::StoreItem);
    EXPECT_EQ(Row(1)->_goldActionButtonLabel->text, "BuyAndUse");

    // Neither owned nor sold for alliance quests: nothing to list.
    window->SetAsRefreshQuestsItem(1, items.GetItem(214));
    Show();
    EXPECT_TRUE(window->_data.empty());
}

TEST_F(SpecificInventoryTest, VipItemsShowTheProgressAndOpenTheBottomPanelForAnAmount) {
    Own({{209, 4}});
    Sell({{210, 25}});
    Game::Instance().m_GoldAmount = 1000;
    window->SetAsVipItems("vipPoints");
    Show();
    EXPECT_EQ(window->_titleText->text, "vipPointsDialogTitle");
    EXPECT_TRUE(window->_vipItemsProgressBarContainer->ActiveSelf());
    EXPECT_EQ(window->_progressBarValueText->text, "0") << "no next level known: the points alone";
    EXPECT_FLOAT_EQ(window->_progressBar->value(), 1.0f);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{210, 209}));

    ASSERT_TRUE(PlayerInput::Tap(Row(1)->_actionButton->Object()));
    Steps(2);
    UIInventoryBottomMenu* menu = window->_bottomMenu.Get();
    ASSERT_TRUE(menu->Object().ActiveSelf());
    EXPECT_EQ(menu->SelectedItem->IntegerId(), 209);
    EXPECT_EQ(menu->Type, InventoryWindowType::MyItems);
    EXPECT_TRUE(menu->_useButton->Object().ActiveSelf());
    EXPECT_EQ(menu->MaxBuyableAmount, 4);

    ASSERT_TRUE(PlayerInput::Tap(Row(0)->_goldActionButton->Object()));
    Steps(2);
    EXPECT_EQ(menu->Type, InventoryWindowType::GoldShop);
    EXPECT_TRUE(menu->_getAndUseButton->Object().ActiveSelf()) << "the specific inventory buys and uses";
    EXPECT_EQ(menu->MaxBuyableAmount, 40);
}

// A VIP filling leaves its item type behind; the next filling of another mode must not inherit it,
// or its purchases would open the VIP bottom panel instead of buying.
TEST_F(SpecificInventoryTest, EveryFillingResetsTheItemTypeSoAStaleVipTypeNeverOpensTheBottomPanel) {
    Sell({{206, 10}, {212, 30}});
    Game::Instance().m_GoldAmount = 1000;
    window->SetAsVipItems("vipTime");
    Show();
    EXPECT_EQ(window->_itemType, "vipTime");

    struct Case {
        std::function<void()> fill;
        int row;
    };
    const Case cases[] = {
        {[&] { window->SetAsSpecialItems(2, items.GetItem(206)); }, 0},
        {[&] { window->SetAsRefreshQuestsItem(1, items.GetItem(212)); }, 0},
    };
    for (const Case& c : cases) {
        window->SetAsVipItems("vipPoints");
        c.fill();
        EXPECT_TRUE(window->_itemType.empty());
        Show();
        ASSERT_NE(Row(c.row), nullptr);
        EXPECT_TRUE(Row(c.row)->_boostName.empty());
        ASSERT_TRUE(PlayerInput::Tap(Row(c.row)->_goldActionButton->Object()));
        Steps(2);
        EXPECT_FALSE(window->_bottomMenu->Object().ActiveSelf())
            << "bought at once, not sent to the VIP panel";
    }
}

TEST_F(SpecificInventoryTest, APurchaseAboveNinetyPercentOfTheGoldAsksFirst) {
    struct Case {
        std::int32_t price;
        std::uint32_t gold;
        bool asks;
    };
    for (const Case& c : {Case{90, 100, false}, Case{91, 100, true}}) {
        Sell({{206, c.price}});
        Game::Instance().m_GoldAmount = c.gold;
        window->SetAsSpecialItems(1, items.GetItem(206));
        Show();
        ASSERT_NE(Row(0), nullptr);
        ASSERT_TRUE(PlayerInput::Tap(Row(0)->_goldActionButton->Object()));
        Steps(4);
        UIWindowGeneralPopup* popup = Popup();
        EXPECT_EQ(popup != nullptr, c.asks) << c.price;
        if (popup != nullptr) {
            EXPECT_EQ(popup->content->text, "GoldSpendConfirmationPopupText");
            ASSERT_TRUE(PlayerInput::Tap(popup->cancelButton->Object()));
            Steps(6);
        }
    }
}

TEST_F(SpecificInventoryTest, UsingABoostLocksEveryRowForOneSecond) {
    Own({{201, 2}});
    Sell({{203, 150}});
    window->SetAsBoosterItems("peaceShield");
    Show();
    ASSERT_NE(Row(1), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(Row(0)->_actionButton->Object()));
    EXPECT_FALSE(Row(0)->_actionButton->interactable);
    EXPECT_FALSE(Row(1)->_goldActionButton->interactable) << "both buttons of every row";
    Steps(5);
    EXPECT_FALSE(Row(0)->_actionButton->interactable);
    Steps(6);
    EXPECT_TRUE(Row(0)->_actionButton->interactable);
    EXPECT_TRUE(Row(1)->_goldActionButton->interactable);
}

TEST_F(SpecificInventoryTest, AnItemPushRedrawsTheRowsFromTheSameList) {
    Own({{201, 2}});
    window->SetAsBoosterItems("peaceShield");
    Show();
    ASSERT_NE(Row(0), nullptr);
    items.playerOwnedItemsDict.Set(201, 5);
    GameManager::OnRefreshPlayerItems.Invoke();
    Steps(1);
    EXPECT_EQ(Row(0)->_owned->text, "5");
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{201});
}

}  // namespace
}  // namespace bluegray
