// The item information modal through the screen stack, the new-item badges of the older widget kit
// after a push and after marking a category seen, and the mini item cell's frames and amounts.
#include <gtest/gtest.h>

#include "core/game/game_manager.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/model/item_pushes.hpp"
#include "items/ui/new_item_badges.hpp"
#include "items/ui/ui_mini_item_display.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "model/items/item.hpp"
#include "model/items/store_product_display.hpp"
#include "model/state/game.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// 501 a stamina item (several at a time), 502 a map fort summon (one at a time), 503 a random and
// 504 a beginner teleport, 505 rank points, 506 a pack of two resource items, 507 an avatar.
constexpr const char* kBadgeItems = R"({
  "501": {"category": "heroStamina", "amount": 10},
  "502": {"category": "fortMap", "type": 1, "level": 2},
  "503": {"category": "teleport", "type": "random"},
  "504": {"category": "teleport", "type": "beginner"},
  "505": {"category": "rankPoints", "amount": 20},
  "506": {"category": "chest", "type": "resourcesPack1", "gameItems": [{"id": 105, "amount": 2}]},
  "507": {"category": "vanityAvatar", "side": 2, "id": "625"}
})";

// Both item tests open the modal through the real screen stack, so they look at it after running
// the fixture's steps and not straight after a call. The modal pointer is replaced by the next
// Open, and in between it also serves as the address to compare with the current screen.
class ItemInformationTest : public testing::ItemWindowsTest {
  protected:
    // The extra definitions are merged over the fixture's own and handed over in one ItemDetails
    // call. An id present in both sets would take the entry from kBadgeItems, since assigning
    // through the key overwrites the earlier value.
    ItemInformationTest() {
        JsonObject all = boost::json::parse(testing::kWindowItems).as_object();
        const JsonNode extra = boost::json::parse(kBadgeItems);
        for (const auto& [key, value] : extra.as_object()) all[key] = value;
        items.ItemDetails(all);
    }
    // Game is shared by the tests of the process, so the gold that the shop test sets is taken
    // away again here and can't reach the next test.
    ~ItemInformationTest() override { Game::Instance().m_GoldAmount = 0; }

    // Opening is asynchronous: the task gets six steps to finish before its result is read. If it
    // hasn't finished by then the result is null, which is why callers assert on the return value
    // before they touch modal.
    UIModalItemInformation* Open(std::int32_t id, InventoryWindowType type) {
        Task<UIModalItemInformation*> task = UIModalItemInformation::Open(items.GetItem(id), type);
        Steps(6);
        modal = task.IsCompleted() ? task.Result() : nullptr;
        return modal;
    }
    // The cast gives null when the current screen is of another kind, so this doubles as the test
    // for whether a popup is on top.
    UIWindowGeneralPopup* Popup() { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()); }

    UIModalItemInformation* modal = nullptr;
};

// Runs one table row per item kind and reads back the action, the modal's height and which
// controls are active. 504 stands apart from 503: both are teleports that are owned once, yet the
// beginner one gets no action, no button and the lowest modal.
TEST_F(ItemInformationTest, EachKindGetsItsActionAndHeight) {
    using A = UIModalItemInformation::ItemAction;
    // selectorAlpha is separate from selector because a single-use item keeps its amount selector
    // active and only dims it to 0.5, while 504 and 505 have an inactive selector whose alpha is
    // still 1.
    struct Case {
        std::int32_t id;
        A action;
        float height;
        bool use, goTo, selector;
        float selectorAlpha;
    };
    Own({{501, 3}, {502, 1}, {503, 1}, {504, 1}, {505, 4}, {506, 1}});
    // 506 has to stay the last row. The check of the pack's contents after the loop reads the
    // modal that the final pass left open.
    const Case cases[] = {
        {501, A::MultipleUse, 800, true, false, true, 1.0f},
        {502, A::SingleUse, 800, true, false, true, 0.5f},
        {503, A::SingleUse, 800, true, false, true, 0.5f},
        {504, A::None, 550, false, false, false, 1.0f},
        {505, A::Information, 700, false, true, false, 1.0f},
        {506, A::Pack, 1100, true, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        // The modal of the previous row is hidden and given four steps to go, so that the values
        // read below belong to the item of this row.
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(Open(c.id, InventoryWindowType::MyItems), nullptr) << c.id;
        EXPECT_EQ(modal->_itemAction, c.action) << c.id;
        EXPECT_FLOAT_EQ(modal->_modalRect->sizeDelta.y, c.height) << c.id;
        EXPECT_EQ(modal->_useButton->Object().ActiveSelf(), c.use) << c.id;
        EXPECT_EQ(modal->_goToButton->Object().ActiveSelf(), c.goTo) << c.id;
        EXPECT_EQ(modal->_amountSelector->ActiveSelf(), c.selector) << c.id;
        EXPECT_FLOAT_EQ(modal->_amountSelectorGroup->alpha, c.selectorAlpha) << c.id;
        // The items are opened as owned ones, so the buy button stays hidden in each row. The gold
        // shop test checks the opposite for 501.
        EXPECT_FALSE(modal->_buyButton->Object().ActiveSelf()) << c.id;
    }
    // The pack lists its contents.
    EXPECT_EQ(modal->_packContentsParent->GetComponentsInChildren<IconValueAmount>().size(), 1u);
}

// Covers both ways of changing the amount, the buttons and the typed field, against the limits 1
// and 3. A button that can't move the amount any further stops being interactable.
TEST_F(ItemInformationTest, TheAmountStaysBetweenOneAndWhatIsOwned) {
    Own({{501, 3}});
    ASSERT_NE(Open(501, InventoryWindowType::MyItems), nullptr);
    EXPECT_EQ(modal->_rarityLabel->text, "ItemRarityTextCommon");
    EXPECT_FALSE(modal->_decreaseButton->interactable);
    // The amount starts at 1, so two taps bring it to 3, the number owned. The third tap still has
    // to reach the button but must leave the amount at 3.
    ASSERT_TRUE(PlayerInput::Tap(modal->_increaseButton->Object()));
    ASSERT_TRUE(PlayerInput::Tap(modal->_increaseButton->Object()));
    ASSERT_TRUE(PlayerInput::Tap(modal->_increaseButton->Object()));
    EXPECT_EQ(modal->SelectedAmount(), 3);
    EXPECT_FALSE(modal->_increaseButton->interactable);
    InputField* field = modal->_amountInput.Get();
    // A typed amount is clamped and not rejected: 9 becomes 3, and the field's text is rewritten
    // to match. Further down, 0 becomes 1, which also disables the decrease button again.
    field->SetText("9");
    EXPECT_EQ(modal->SelectedAmount(), 3);
    EXPECT_EQ(field->text(), "3");
    field->SetText("0");
    EXPECT_EQ(modal->SelectedAmount(), 1);
    EXPECT_FALSE(modal->_decreaseButton->interactable);
    ASSERT_TRUE(PlayerInput::Tap(modal->_useButton->Object()));
    Steps(4);
    EXPECT_NE(Screens()->Current.Get(), modal) << "closed 0.2 s after the use";
}

// The limit is the gold divided by the price, rounded down but at least 1: 1000 / 300 gives 3,
// 10000 / 4999 gives 2, and 100 / 300 would give 0 but is raised to 1.
TEST_F(ItemInformationTest, TheGoldShopCapsByGoldAndAsksBeforeLargeSpends) {
    struct Case {
        std::int32_t price;
        std::uint32_t gold;
        std::int32_t amount;
        std::int32_t maxBuyable;
        // The popup's text after the purchase tap; none when it buys at once.
        const char* question;
    };
    constexpr const char* kAsk = "GoldSpendConfirmationPopupText";
    // Too little gold for even one: the slider still allows 1 and the store is offered instead.
    constexpr const char* kStore = "store offer";
    // The rows sit in pairs on both sides of the question. Of 10000 gold, 4999 is spent at once
    // and 5000 asks; of 1000 gold, 899 is spent at once and 900 asks. Since 900 asks where 4999
    // does not, the gold owned counts as well as the cost. The first row reaches 900 through three
    // pieces at 300.
    for (const Case& c :
         {Case{300, 1000, 3, 3, kAsk}, Case{4999, 10000, 1, 2, nullptr}, Case{5000, 10000, 1, 2, kAsk},
          Case{899, 1000, 1, 1, nullptr}, Case{900, 1000, 1, 1, kAsk}, Case{300, 100, 1, 1, kStore}}) {
        Sell({{501, c.price}});
        Game::Instance().m_GoldAmount = c.gold;
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(Open(501, InventoryWindowType::GoldShop), nullptr);
        EXPECT_EQ(modal->MaxBuyableAmount, c.maxBuyable) << c.price;
        EXPECT_FLOAT_EQ(modal->_slider->maxValue, static_cast<float>(c.maxBuyable)) << c.price;
        EXPECT_TRUE(modal->_buyButton->Object().ActiveSelf());
        EXPECT_EQ(modal->_itemAction, UIModalItemInformation::ItemAction::MultipleUse);
        // The count starts at 1 because the modal opens with one piece selected: an amount of 3
        // takes two taps and an amount of 1 takes none.
        for (int i = 1; i < c.amount; ++i) ASSERT_TRUE(PlayerInput::Tap(modal->_increaseButton->Object()));
        ASSERT_TRUE(PlayerInput::Tap(modal->_buyButton->Object()));
        Steps(4);
        const std::string context =
            std::to_string(c.price) + " x " + std::to_string(c.amount) + " of " + std::to_string(c.gold);
        // This has to be an assertion that stops the test, since the lines below read the popup's
        // text and cancel button without testing for null again.
        ASSERT_EQ(Popup() != nullptr, c.question != nullptr) << context;
        if (c.question == nullptr) {
            EXPECT_NE(Screens()->Current.Get(), modal) << context << ": bought, the modal closes";
            continue;
        }
        // This compares addresses, not text. It holds because the rows copy the pointers kAsk and
        // kStore; a row with its own literal of the same words might not match.
        if (c.question == kAsk) {
            EXPECT_EQ(Popup()->content->text, kAsk) << context;
        } else {
            EXPECT_NE(Popup()->content->text, kAsk) << context << ": the store offer, not the question";
        }
        // Both popups are cancelled, with different results for the modal underneath. Refusing the
        // spend question closes the modal too, while refusing the store offer returns to it.
        ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));
        Steps(6);
        if (c.question == kAsk) {
            EXPECT_NE(Screens()->Current.Get(), modal) << context << ": the modal closes after its question";
        } else {
            EXPECT_EQ(Screens()->Current.Get(), modal) << context << ": nothing bought, the modal stays";
        }
    }
}

// Builds small widget trees by hand and connects them to the components under test. Pushes go
// through OnRefreshItems, so the badges are checked from the incoming message to the label's text.
class NewItemBadgesTest : public testing::ItemWindowsTest {
  protected:
    NewItemBadgesTest() { items.ItemDetails(boost::json::parse(testing::kWindowItems)); }
    // Creates a holder with the label inside it and returns the label. Shown relies on this
    // nesting: it reads the active flag of the label's parent, because the badge is hidden by its
    // holder and the label's own flag says nothing about it.
    WidgetLabel* Badge(SceneObject& holder) {
        SceneObject* badge = SceneObject::Create("Badge", &holder);
        return SceneObject::Create("Label", badge)->AddComponent<WidgetLabel>();
    }
    static bool Shown(const WidgetLabel* label) { return label->Object().Parent()->ActiveSelf(); }
    // The argument is the JSON object that maps item ids to amounts, as text; it is wrapped under
    // "items" to form the message.
    void Push(const std::string& owned) { OnRefreshItems(boost::json::parse(R"({"items":)" + owned + "}")); }
};

// A push brings 3 speed-ups (104) and 2 war items (108): the tab shows 5, the sub-tabs their own.
TEST_F(NewItemBadgesTest, BadgesCountAPushAndMarkingACategorySeenClearsIt) {
    SceneObject* root = SceneObject::Create("Badges");
    root->AddComponent<WidgetPanel>()->depth = 50;
    // The tree stays inactive while it is built and is activated once the kinds, labels and
    // holders are all assigned, so the components don't become active with their fields half set.
    root->SetActive(false);
    auto* tab = SceneObject::Create("Tab", root)->AddComponent<UIItemsCategoryTabButton>();
    WidgetLabel* tabLabel = Badge(tab->Object());
    tab->notificationIndicator = Weak<WidgetLabel>(tabLabel);
    // Makes one sub-tab with its toggle and badge. The label comes back through the reference
    // parameter, as the return value is already taken by the button.
    const auto subTab = [&](UIItemsSubTabButton::SubTabButton kind, WidgetLabel*& label) {
        SceneObject* object = SceneObject::Create("Sub Tab", root);
        // The speed-up sub-tab sits in the middle of the screen, where a tap reaches it.
        if (kind == UIItemsSubTabButton::SubTabButton::Speedup) {
            WidgetTransform::Of(*object).localPosition = {500, 500, 0};
            object->AddComponent<WidgetCollider>()->size = {200, 200, 1};
        }
        object->AddComponent<WidgetToggle>();
        auto* button = object->AddComponent<UIItemsSubTabButton>();
        button->subTabButton = kind;
        label = Badge(*object);
        button->notificationIndicator = Weak<WidgetLabel>(label);
        return button;
    };
    WidgetLabel *speedLabel = nullptr, *warLabel = nullptr, *resourceLabel = nullptr;
    UIItemsSubTabButton* speed = subTab(UIItemsSubTabButton::SubTabButton::Speedup, speedLabel);
    subTab(UIItemsSubTabButton::SubTabButton::War, warLabel);
    subTab(UIItemsSubTabButton::SubTabButton::Resource, resourceLabel);
    auto* storeTab = SceneObject::Create("Store Tab", root)->AddComponent<UIItemsCategoryTabButton>();
    storeTab->parentTab = UIItemsCategoryTabButton::ParentTab::Store;
    WidgetLabel* storeLabel = Badge(storeTab->Object());
    // The store badge starts out hidden, so finding it hidden after the push shows that the push
    // did not turn it on.
    storeLabel->Object().Parent()->SetActive(false);
    storeTab->notificationIndicator = Weak<WidgetLabel>(storeLabel);
    SceneObject* counterHolder = SceneObject::Create("Counter", root);
    counterHolder->AddComponent<Widget>();
    auto* counter = counterHolder->AddComponent<UINewItemsNotify>();
    WidgetLabel* counterLabel = SceneObject::Create("Label", counterHolder)->AddComponent<WidgetLabel>();
    counter->newItemsLabel = Weak<WidgetLabel>(counterLabel);
    counter->uncollectedQuestsHolder = Weak<SceneObject>(counterHolder);
    root->SetActive(true);
    Steps(1);

    // The category tab adds up all three entries, 3 + 2 + 1 = 6. The separate counter leaves out
    // item 113 and shows 5. Nothing here belongs to the resource sub-tab, so its badge must be
    // hidden.
    Push(R"({"104": 3, "108": 2, "113": 1})");
    Steps(4);
    EXPECT_TRUE(Shown(tabLabel));
    EXPECT_EQ(tabLabel->text, "6");
    EXPECT_EQ(speedLabel->text, "3");
    EXPECT_EQ(warLabel->text, "2");
    EXPECT_FALSE(Shown(resourceLabel));
    EXPECT_EQ(counterLabel->text, "5") << "the avatar does not count on the counter";
    EXPECT_FLOAT_EQ(counter->HolderAlpha(), 1.0f);
    EXPECT_FALSE(Shown(storeLabel)) << "the store tab never counts";

    // Leaving the speed-up sub-tab marks its items seen.
    ASSERT_TRUE(PlayerInput::Tap(speed->Object()));
    EXPECT_TRUE(speed->toggle->value);
    // The first tap switches the toggle on and the second switches it off, which is the moment of
    // leaving. The three speed-ups then drop out of the tab's total, 6 - 3 = 3, while the war
    // badge keeps its 2.
    ASSERT_TRUE(PlayerInput::Tap(speed->Object()));
    EXPECT_FALSE(speed->toggle->value);
    Steps(4);
    EXPECT_EQ(tabLabel->text, "3");
    EXPECT_FALSE(Shown(speedLabel));
    EXPECT_EQ(warLabel->text, "2");
    Destroy(root);
}

// One cell is filled again and again from an item and from store lines, so the checks also show
// what a later Set replaces and what it leaves in place.
TEST_F(NewItemBadgesTest, TheMiniCellShowsTheRarityFrameAndTheAmount) {
    SceneObject* root = SceneObject::Create("Cells");
    UIMiniItemDisplay* cell = UIMiniItemDisplay::Build(*root, "Mini");
    Own({{105, 1234}});
    std::shared_ptr<Item> item = items.GetItem(105);
    // Rarity() gives a reference, so this writes to the item itself. The test sets it back to
    // Common at the end for the same reason.
    item->Rarity() = ItemRarity::Rare;
    cell->Set(item, false);
    EXPECT_EQ(cell->_background->spriteName, "mini-item-holder-blue");
    EXPECT_EQ(cell->_amount->text, "1234");
    EXPECT_EQ(cell->_itemType, "Set1 ItemResource");
    cell->Set(item, true);
    EXPECT_FALSE(cell->_amount->Object().ActiveSelf());
    // The unsigned argument picks the overload that takes an amount, not the one with the flag
    // that hides it. An amount passed in is shown with a thousands separator, 1,234, whereas the
    // owned amount above reads 1234.
    cell->Set(item, 1234u);
    EXPECT_EQ(cell->_amount->text, "1,234");
    item->Rarity() = ItemRarity::Legendary;
    cell->Set(item, false);
    EXPECT_EQ(cell->_background->spriteName, "mini-item-holder-orange");
    // The exception must come before the sprite is touched, so that the cell still shows the
    // orange frame of the last valid rarity.
    EXPECT_THROW(cell->SetBackgroundColor(ItemRarity::None), std::out_of_range);
    EXPECT_EQ(cell->_background->spriteName, "mini-item-holder-orange") << "the frame keeps its sprite";

    // A store line made without a rarity takes its item's; one with neither an icon name nor a
    // bonus icon keeps the icon it had.
    item->Rarity() = ItemRarity::Epic;
    StoreProductDisplay line;
    line.id = 105;
    line.displayAmount = "25K";
    line.typeDisplay = "Food";
    cell->Set(line, false);
    EXPECT_EQ(cell->_background->spriteName, "mini-item-holder-purple");
    EXPECT_EQ(cell->_itemType, "Set2 ItemResource");
    EXPECT_EQ(cell->_amount->text, "25K");
    EXPECT_EQ(cell->_type->text, "Food");
    EXPECT_EQ(cell->ItemData(), nullptr);
    // The icon is remembered here because the gold line below brings none, and the cell must still
    // show this one afterwards.
    const std::string icon = cell->_icon->spriteName;
    StoreProductDisplay gold;
    // No item has the id -1, so the rarity can't be looked up and is derived from defaultValue:
    // 8000 gold gets the orange frame. The flag passed to Set hides the amount, while the text of
    // the line still appears in the type label.
    gold.id = -1;
    gold.defaultValue = 8000;
    gold.typeException = StoreProductDisplay::TypeException::Gold;
    gold.displayText = "8,000";
    cell->Set(gold, true);
    EXPECT_EQ(cell->_background->spriteName, "mini-item-holder-orange")
        << "a line of no item takes the rarity of its value";
    EXPECT_EQ(cell->_icon->spriteName, icon);
    EXPECT_EQ(cell->_type->text, "8,000");
    EXPECT_FALSE(cell->_amount->Object().ActiveSelf());
    item->Rarity() = ItemRarity::Common;
    Destroy(root);
}

}  // namespace
}  // namespace bluegray
