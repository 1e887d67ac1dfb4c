// The resources window in a main scene, opened by the screen manager's openers and driven as a
// player would: the preset, the rows (bought with gold first), the amount panel's buttons, the
// confirmation of large gold spends, the empty states, the tabs, and what follows a buy-and-use.
#include "items/ui/ui_window_resources.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Wood: 201 gives 1,000, 202 gives 100, 203 gives 10,000; food: 204 gives 1,000; bookmark slots:
// 205 and 206 give 1 and 5 slots.
constexpr const char* kResourceItems = R"({
  "201": {"category": "resources", "resourceType": 2, "quantity": 1000},
  "202": {"category": "resources", "resourceType": 2, "quantity": 100},
  "203": {"category": "resources", "resourceType": 2, "quantity": 10000},
  "204": {"category": "resources", "resourceType": 4, "quantity": 1000},
  "205": {"category": "bookmarkSlots", "amount": 1},
  "206": {"category": "bookmarkSlots", "amount": 5}
})";

struct ResourceRow {
    std::int32_t id;
    std::int64_t units;
    bool bought;
    bool operator==(const ResourceRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ResourceRow& row) {
    return out << row.id << " x" << row.units << (row.bought ? " bought" : " owned");
}

class ResourcesWindowTest : public testing::ItemWindowsTest {
  protected:
    ResourcesWindowTest() {
        items.ItemDetails(boost::json::parse(kResourceItems));
        Game& game = Game::Instance();
        savedGold = game.m_GoldAmount;
        game.m_GoldAmount = 1000;
    }
    ~ResourcesWindowTest() override {
        Game& game = Game::Instance();
        game.m_GoldAmount = savedGold;
        game.m_BookmarksCapacity = 0;
        game.m_MaxBookmarksCapacity = 0;
        for (auto& resource : game.m_Resources) resource = nullptr;
    }

    static void Stock(std::int32_t type, std::int64_t amount, std::int64_t upkeep = 0) {
        Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
            R"({"type": )" + std::to_string(type) + R"(, "amount": )" + std::to_string(amount) +
            R"(, "production": 0, "productionBonus": 0, "capacity": 100000000, "capacityBonus": 0, "upkeep": )" +
            std::to_string(upkeep) + R"(, "updated_at": "2026-12-28 12:00:00"})")));
    }

    UIWindowResources* Current() { return dynamic_cast<UIWindowResources*>(Screens()->Current.Get()); }
    UIWindowResources* OpenFor(std::int32_t type, std::uint32_t preselected) {
        items_windows::OpenResourcesWindow(type, preselected);
        Steps(6);
        window = Current();
        return window;
    }
    UIWindowResources* OpenFor(ItemCategoryTypeNames group, std::uint32_t preselected) {
        items_windows::OpenResourcesWindow(group, preselected);
        Steps(6);
        window = Current();
        return window;
    }
    UIResourcesSlider& Panel() { return *window->_slider; }
    std::vector<ResourceRow> Rows() const {
        std::vector<ResourceRow> rows;
        for (const SortedItem& row : window->_data)
            rows.push_back({row.Itm->IntegerId(), row.AmountUsed, row.BuyWithGold});
        return rows;
    }
    UIResourceItemListing* ListRow(int index) {
        return dynamic_cast<UIResourceItemListing*>(window->_scroller->GetCellViewAtDataIndex(index));
    }
    bool Tap(const Weak<Button>& button) { return PlayerInput::Tap(button->Object()); }
    bool Shown(const Weak<Button>& button) { return button->Object().ActiveInHierarchy(); }

    std::uint32_t savedGold = 0;
    UIWindowResources* window = nullptr;
};

// A resource requirement's tap asks for 8,000 wood: the five 1,000s and three 100s owned give
// 5,300; the gold store covers the other 2,700 with two 1,000s and seven 100s (305 gold), the
// lightest of its combinations. The bought rows come first.
TEST_F(ResourcesWindowTest, OwnedItemsThatFallShortAreToppedUpWithBoughtRowsListedFirst) {
    Own({{201, 5}, {202, 3}});
    Sell({{201, 100}, {202, 15}, {203, 900}});
    ASSERT_NE(OpenFor(2, 8000), nullptr);
    EXPECT_EQ(window->_windowTitle->text, "Resources");
    EXPECT_TRUE(window->_tabsHolder->ActiveSelf());
    EXPECT_TRUE(window->_woodTabButton->isOn());
    EXPECT_EQ(Rows(),
              (std::vector<ResourceRow>{{201, 2, true}, {202, 7, true}, {201, 5, false}, {202, 3, false}}));
    EXPECT_EQ(Panel()._computedAmount, 8000);
    EXPECT_EQ(Panel()._totalCostInGold, 305);
    EXPECT_TRUE(Panel()._neededValueHolder->ActiveSelf());
    EXPECT_EQ(Panel()._neededValueLabel->text, "8,000");
    EXPECT_EQ(Panel()._amountInput->text(), "8,000");
    EXPECT_FALSE(Shown(Panel()._useButton));
    ASSERT_TRUE(Shown(Panel()._getAndUseButton));
    EXPECT_EQ(Panel()._getAndUseButtonItemCost->text, "305");
    EXPECT_TRUE(Panel()._getAndUseButton->interactable);
    EXPECT_FALSE(window->_noItemsHolder->ActiveSelf());

    // The rows on screen: "Cell n", the units, and the unit price only on a bought row.
    UIResourceItemListing* first = ListRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "Cell 0");
    EXPECT_EQ(first->_item->_amount->text, "x2");
    EXPECT_TRUE(first->_priceInGoldHolder->ActiveSelf());
    EXPECT_EQ(first->_goldPriceLabel->text, "100");
    ASSERT_NE(ListRow(2), nullptr);
    EXPECT_EQ(ListRow(2)->_item->_amount->text, "x5");
    EXPECT_FALSE(ListRow(2)->_priceInGoldHolder->ActiveSelf());
}

TEST_F(ResourcesWindowTest, WithoutAPreselectionThePresetIsATenthOfTheOwnedTotalAndFoodAddsItsUpkeep) {
    Own({{201, 5}, {204, 30}});
    Sell({{201, 100}});
    ASSERT_NE(OpenFor(2, 0), nullptr);
    EXPECT_EQ(window->_presetQuantity, 500) << "a tenth of 5,000";
    EXPECT_FALSE(Panel()._neededValueHolder->ActiveSelf());
    // 500 is covered by one 1,000 owned: nothing is bought and the use button is shown.
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{201, 1, false}}));
    EXPECT_EQ(Panel()._computedAmount, 1000);
    EXPECT_EQ(Panel()._totalCostInGold, 0);
    EXPECT_TRUE(Shown(Panel()._useButton));
    EXPECT_TRUE(Panel()._useButton->interactable);
    EXPECT_FALSE(Shown(Panel()._getAndUseButton));
    EXPECT_FALSE(Shown(Panel()._buyButton));
    // The slider runs from one item's quantity to all that the items and the gold give (5,000 owned
    // and ten bought with 1,000 gold).
    EXPECT_EQ(Panel()._minValue, 1000u);
    EXPECT_EQ(Panel()._slider->maxValue, 15000.0f);

    // Food: a tenth of 30,000, plus the upkeep of 2,400,000 an hour divided by 1,200.
    Stock(4, 0, 2400000);
    Screens()->HideAll();
    Steps(4);
    ASSERT_NE(OpenFor(4, 0), nullptr);
    EXPECT_EQ(window->_presetQuantity, 3000);
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{204, 5, false}})) << "3,000 + 2,000";

    // Nothing owned: a tenth of the maximum, here of what the gold buys.
    Screens()->HideAll();
    Steps(4);
    ASSERT_NE(OpenFor(2, 0), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(window->_foodTabButton->Object()));
    Own({{201, 0}});
    ASSERT_TRUE(PlayerInput::Tap(window->_woodTabButton->Object()));
    EXPECT_EQ(window->_presetQuantity, 1000) << "a tenth of ten bought";
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{201, 1, true}}));
}

TEST_F(ResourcesWindowTest, PlusAndMinusHalveAndGrowTheAmountWithinTheSliderRange) {
    // Quantity-1 items make every amount exact.
    items.ItemDetails(
        boost::json::parse(R"({"301": {"category": "resources", "resourceType": 3, "quantity": 1}})"));
    Own({{301, 5000}});
    ASSERT_NE(OpenFor(3, 1000), nullptr);
    EXPECT_EQ(Panel()._computedAmount, 1000);
    struct Step {
        const char* button;
        std::int64_t expected;
    };
    const Step steps[] = {
        {"Plus", 1500},  {"Plus", 2250},  {"Plus", 3375}, {"Plus", 5000},  // capped at the maximum
        {"Minus", 2500}, {"Minus", 1250}, {"Minus", 625}, {"Minus", 313}, {"Minus", 157},
        {"Minus", 79},   {"Minus", 40},   {"Minus", 20},  {"Minus", 10},  {"Minus", 5},
        {"Minus", 3},    {"Minus", 2},    {"Minus", 1}};
    for (const Step& step : steps) {
        ASSERT_TRUE(PlayerInput::Tap(Panel().Object().Find(step.button)
                                         ? *Panel().Object().Find(step.button)
                                         : throw std::logic_error(step.button)));
        EXPECT_EQ(Panel()._computedAmount, step.expected) << step.button;
    }
    // At the minimum (one item's quantity) minus is disabled; at the maximum plus is.
    EXPECT_FALSE(Panel()._decreaseButton->interactable);
    EXPECT_TRUE(Panel()._increaseButton->interactable);
    Panel()._slider->SetValue(5000);
    EXPECT_EQ(Panel()._computedAmount, 5000) << "the slider computes the list";
    EXPECT_FALSE(Panel()._increaseButton->interactable);
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{301, 5000, false}}));
}

TEST_F(ResourcesWindowTest, ALargeOrHeavyGoldSpendAsksFirst) {
    Own({{201, 1}});
    Sell({{201, 100}, {203, 900}});
    struct Case {
        std::uint32_t gold;
        std::uint32_t wanted;
        std::int64_t cost;
        bool asks;
    };
    const Case cases[] = {
        {1000, 2000, 100, false},     // 100 is below 900
        {1000, 10000, 900, true},     // 900 is 90 % of 1,000
        {100000, 60000, 5400, true},  // 5,000 or more
        {0, 1000, 0, false},          // owned items only: no gold spent, nothing to confirm
    };
    for (const Case& c : cases) {
        Game::Instance().m_GoldAmount = c.gold;
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(OpenFor(2, c.wanted), nullptr);
        ASSERT_EQ(Panel()._totalCostInGold, c.cost) << c.wanted;
        const Weak<Button>& button = c.cost > 0 ? Panel()._getAndUseButton : Panel()._useButton;
        int completions = 0;
        Subscription watch = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([&] { ++completions; });
        ASSERT_TRUE(Tap(button));
        Steps(4);
        auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        EXPECT_EQ(popup != nullptr, c.asks) << c.wanted;
        if (popup != nullptr) {
            EXPECT_EQ(popup->header->text, "Notice");
            EXPECT_EQ(popup->content->text, "GoldSpendConfirmationPopupText");
            EXPECT_EQ(completions, 0);
            // Cancel closes the popup only; OK then sends.
            ASSERT_TRUE(PlayerInput::Tap(popup->cancelButton->Object()));
            Steps(6);
            EXPECT_EQ(Current(), window);
            EXPECT_EQ(completions, 0);
            ASSERT_TRUE(Tap(button));
            Steps(4);
            popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(PlayerInput::Tap(popup->okButton->Object()));
            Steps(4);
        }
        EXPECT_EQ(completions, 1) << "sent (and, without a connection, answered as lost)";
    }
}

TEST_F(ResourcesWindowTest, AfterABuyAndUseAPreselectedWindowHidesAndAnOtherReloads) {
    Own({{201, 5}});
    ASSERT_NE(OpenFor(2, 2000), nullptr);
    ASSERT_TRUE(Tap(Panel()._useButton));
    Steps(6);
    EXPECT_EQ(Current(), nullptr) << "opened for 2,000 missing: done";

    ASSERT_NE(OpenFor(2, 0), nullptr);
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{201, 1, false}}));
    Own({{201, 2}});  // the server's count arrives before the reply
    ASSERT_TRUE(Tap(Panel()._useButton));
    Steps(6);
    ASSERT_EQ(Current(), window) << "opened without a preselection: it stays";
    EXPECT_EQ(Panel()._minValue, 1000u);
    EXPECT_EQ(Panel()._slider->maxValue, 2000.0f) << "fresh counts";
}

TEST_F(ResourcesWindowTest, NothingToUseOrBuyShowsTheEmptyStateWithTheStoreButton) {
    Game::Instance().m_GoldAmount = 0;
    Sell({{201, 100}});
    ASSERT_NE(OpenFor(2, 3000), nullptr);
    EXPECT_TRUE(window->_noItemsHolder->ActiveSelf());
    EXPECT_EQ(window->_noItemsText->text, "NotEnoughGoldGoToStoreToPurchase");
    EXPECT_TRUE(window->_storeButton->Object().ActiveSelf());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown(Panel()._useButton));
    EXPECT_FALSE(Panel()._useButton->interactable);
    ASSERT_TRUE(Tap(window->_storeButton));
    Steps(6);
    EXPECT_EQ(Screens()->Current->Object().Name(), "Window - Store");
}

// With nothing owned and nothing sold there is nothing to use: Use cannot be tapped and no empty
// "useItems" goes out to be announced as a success.
TEST_F(ResourcesWindowTest, NothingOwnedOrSoldLeavesUseDisabledAndSendsNothing) {
    // Any "useItems" sent ends, answered or lost (no connection here), with this event.
    int ended = 0;
    Subscription watch = GameManagerEvents::OnBuyUseItemAmountAction.Subscribe([&] { ++ended; });
    for (const std::uint32_t preselected : {0u, 3000u}) {
        ASSERT_NE(OpenFor(2, preselected), nullptr) << preselected;
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(Shown(Panel()._useButton)) << preselected;
        EXPECT_FALSE(Panel()._useButton->interactable) << preselected;
        Tap(Panel()._useButton);
        window->UseItems(preselected);  // and if something called it all the same
        Steps(6);
        EXPECT_EQ(ended, 0) << preselected << ": nothing was sent";
        EXPECT_TRUE(Toasts().empty()) << preselected;
        Screens()->Hide(window);
        Steps(2);
    }
}

TEST_F(ResourcesWindowTest, BookmarkSlotsStepByOneItemAndStopAtFullCapacity) {
    Game& game = Game::Instance();
    game.m_BookmarksCapacity = 10;
    game.m_MaxBookmarksCapacity = 10;
    ASSERT_NE(OpenFor(ItemCategoryTypeNames::bookmarkSlots, 0), nullptr);
    EXPECT_EQ(window->_windowTitle->text, "BookmarkSlots");
    EXPECT_FALSE(window->_tabsHolder->ActiveSelf());
    EXPECT_TRUE(window->_noItemsHolder->ActiveSelf());
    EXPECT_EQ(window->_noItemsText->text, "MaximumBookmarkSlotsNotificationDescription");
    EXPECT_FALSE(window->_storeButton->Object().ActiveSelf());

    // Room for 40 more; bought with gold, five slots an item: the preset is one item's five and
    // minus steps down by one item.
    game.m_MaxBookmarksCapacity = 50;
    Sell({{206, 100}});
    Screens()->HideAll();
    Steps(4);
    ASSERT_NE(OpenFor(ItemCategoryTypeNames::bookmarkSlots, 0), nullptr);
    EXPECT_EQ(Panel()._minValue, 5u);
    EXPECT_EQ(Panel()._slider->maxValue, 40.0f);
    EXPECT_EQ(Panel().SliderKey, "bookmarkSlots") << "the use adds slots by this key, not by the shown name";
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{206, 1, true}}));
    ASSERT_TRUE(Tap(Panel()._increaseButton));
    EXPECT_EQ(Panel()._computedAmount, 10) << "plus adds half, rounded to whole items";
    ASSERT_TRUE(Tap(Panel()._increaseButton));
    EXPECT_EQ(Panel()._computedAmount, 15);
    ASSERT_TRUE(Tap(Panel()._decreaseButton));
    EXPECT_EQ(Panel()._computedAmount, 10) << "one item's five";
    ASSERT_TRUE(Tap(Panel()._decreaseButton));
    EXPECT_EQ(Panel()._computedAmount, 5);
    EXPECT_FALSE(Panel()._decreaseButton->interactable);
}

TEST_F(ResourcesWindowTest, ATabShowsItsResourceAndForgetsThePreselection) {
    Own({{201, 5}, {204, 2}});
    Stock(2, 12500);
    Stock(4, 3000);
    ASSERT_NE(OpenFor(2, 3000), nullptr);
    EXPECT_EQ(window->_woodTabButton->Object().GetComponent<UIResourcesTab>()->_label->text,
              Game::Instance().getResource(2)->LabelText());
    ASSERT_TRUE(PlayerInput::Tap(window->_foodTabButton->Object()));
    EXPECT_EQ(window->_resourceType, 4);
    EXPECT_EQ(window->_preSelectedQuantity, 0);
    EXPECT_FALSE(Panel()._neededValueHolder->ActiveSelf());
    EXPECT_EQ(Rows(), (std::vector<ResourceRow>{{204, 1, false}})) << "a tenth of 2,000 is covered by one";
    EXPECT_TRUE(window->_foodTabButton->isOn());
    EXPECT_FALSE(window->_woodTabButton->isOn());

    // The tab labels follow the stock once a second.
    Stock(4, 7000);
    Steps(11);
    EXPECT_EQ(window->_foodTabButton->Object().GetComponent<UIResourcesTab>()->_label->text,
              Game::Instance().getResource(4)->LabelText());
}

TEST_F(ResourcesWindowTest, TheResourcesBarButtonOpensTheWindowOnItsResource) {
    Own({{201, 5}});
    SceneObject* bar = SceneObject::Create("Wood Button", &ui->Object());
    bar->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    bar->AddComponent<Image>();
    bar->AddComponent<Button>();
    bar->AddComponent<SetResourcesItemsResourceType>()->resourceType =
        SetResourcesItemsResourceType::ResourceType::Wood;
    bar->GetComponent<Button>()->Press();
    Steps(6);
    window = Current();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_resourceType, 2);
    EXPECT_EQ(window->_preSelectedQuantity, 0);
    const std::pair<SetResourcesItemsResourceType::ResourceType, std::int32_t> ids[] = {
        {SetResourcesItemsResourceType::ResourceType::None, 4},
        {SetResourcesItemsResourceType::ResourceType::Food, 4},
        {SetResourcesItemsResourceType::ResourceType::Iron, 3},
        {SetResourcesItemsResourceType::ResourceType::Silver, 5},
        {SetResourcesItemsResourceType::ResourceType::Stone, 1},
        {SetResourcesItemsResourceType::ResourceType::Wood, 2}};
    for (const auto& [type, id] : ids) EXPECT_EQ(SetResourcesItemsResourceType::ResourceTypeId(type), id);
}

}  // namespace
}  // namespace bluegray
