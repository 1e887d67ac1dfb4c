// The use-items list and the bonus rows, and the item-needed popup driven as a player would.
#include "items/ui/use_items_helper.hpp"

#include <gtest/gtest.h>

#include "items/item_windows_fixture.hpp"
#include "items/model/item_pushes.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "model/items/item.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// Helpers shared by the tests below. Lists are built inside the fixture's safe area, counts arrive
// as pushes, and the popup is read back through the screen stack, so the tests go through the same
// entry points as the game.
class ItemListsTest : public testing::ItemWindowsTest {
  protected:
    // The holder is stretched over the safe area before the list is built in it, and one step runs
    // before the list is handed back. The caller still has to call Setup, which picks the items to
    // show.
    UseItemsHelper* MakeList() {
        SceneObject* holder = SceneObject::Create("Holder", ui->Object().Find("Canvas/Safe Area"));
        holder->AddComponent<RectTransform>()->Stretch();
        UseItemsHelper* list = UseItemsHelper::Build(*holder, "Use Items");
        Steps(1);
        return list;
    }
    // The ids in display order. A row whose reference is empty gives -1, so it shows up as a
    // mismatch instead of being dereferenced.
    static std::vector<std::int32_t> Ids(const UseItemsHelper& list) {
        std::vector<std::int32_t> ids;
        for (const auto& row : list.displayedItems) ids.push_back(row ? row->AttachedItem->IntegerId() : -1);
        return ids;
    }
    // Takes the JSON text of an object from item id to new count and wraps it as {"items": ...},
    // the shape OnRefreshItems is given.
    void Push(const std::string& counts) {
        OnRefreshItems(boost::json::parse(R"({"items":)" + counts + "}"));
    }
    // Null when the current screen is of another type or there is none, so a test should assert on
    // it before using it.
    UIModalGetUseItemNeeded* Modal() {
        return dynamic_cast<UIModalGetUseItemNeeded*>(Screens()->Current.Get());
    }
};

TEST_F(ItemListsTest, TheLordXpListRunsFromTheSmallestQuantityAndFollowsThePushes) {
    Own({{114, 2}, {115, 1}, {116, 3}});
    UseItemsHelper* list = MakeList();
    std::vector<std::pair<std::int32_t, std::int32_t>> used;
    // The callback writes into the vector declared just above. That order matters: locals are
    // destroyed in reverse, so the vector outlives the subscription.
    Subscription uses = list->onUseItem.Subscribe(
        [&](std::shared_ptr<Item> item, std::int32_t count) { used.emplace_back(item->IntegerId(), count); });
    list->Setup("lordXp");
    // The owned counts in this order are 1, 3, 2, and the ids are not sorted either, so the
    // expected order can come neither from what the player owns nor from the ids.
    EXPECT_EQ(Ids(*list), (std::vector<std::int32_t>{115, 116, 114}));
    EXPECT_FALSE(list->noItemsFoundContainer->ActiveSelf());
    UIItemForUse* row = list->displayedItems[1].Get();
    EXPECT_EQ(row->itemsOwned->text, "OwnItems: 3");

    // Several at once: no more than the player owns.
    list->EnableMultipleUse(items.GetItem(116), 10);
    EXPECT_TRUE(row->multipleUseButton->Object().ActiveSelf());
    EXPECT_EQ(row->multipleUseButtonLabel->text, "x3");
    EXPECT_FALSE(list->displayedItems[0]->multipleUseButton->Object().ActiveSelf());
    // Both taps hit the same row: the multiple-use button reports the 3 on its label, the plain
    // one reports 1. No push arrives in between, so the owned count plays no part in the second.
    ASSERT_TRUE(PlayerInput::Tap(row->multipleUseButton->Object()));
    ASSERT_TRUE(PlayerInput::Tap(*row->Object().Find("Use")));
    EXPECT_EQ(used, (std::vector<std::pair<std::int32_t, std::int32_t>>{{116, 3}, {116, 1}}));
    EXPECT_FALSE(row->multipleUseButton->Object().ActiveSelf());
    // Enabled with 2 first, so that the following call with 0 has a visible button to hide.
    list->EnableMultipleUse(items.GetItem(116), 2);
    list->EnableMultipleUse(items.GetItem(116), 0);
    EXPECT_FALSE(row->multipleUseButton->Object().ActiveSelf());

    // The last of the middle row is used: it goes at the push, the others keep their order.
    Push(R"({"116": 0, "114": 5})");
    Steps(1);
    // Item 115 is not named in the push and keeps its row: a push changes the items it lists and
    // leaves the others alone.
    EXPECT_EQ(Ids(*list), (std::vector<std::int32_t>{115, 114}));
    EXPECT_EQ(list->displayedItems[1]->itemsOwned->text, "OwnItems: 5");
    EXPECT_EQ(list->itemsContainer->ChildCount(), 2u);
}

TEST_F(ItemListsTest, AnEmptyCategoryShowsTheNoItemsFoundView) {
    UseItemsHelper* list = MakeList();
    list->Setup(ItemCategory::CommanderRankPoint, ItemRarity::Common);
    EXPECT_EQ(list->DisplayedItemsCount(), 0);
    EXPECT_TRUE(list->noItemsFoundContainer->ActiveSelf());
    // Setup is repeated with the same arguments after the item is owned, which shows that an
    // earlier empty answer does not stick.
    Own({{110, 4}});
    list->Setup(ItemCategory::CommanderRankPoint, ItemRarity::Common);
    EXPECT_EQ(Ids(*list), std::vector<std::int32_t>{110});
    // Disabling empties the list.
    list->Object().SetActive(false);
    Steps(1);
    EXPECT_EQ(list->DisplayedItemsCount(), 0);
}

TEST_F(ItemListsTest, BonusRows) {
    BonusItem* row = BonusItem::Build(*SceneObject::Create("Holder"), "Bonus");
    // An upgrade of 0 hides both the arrow and the label. A percentage upgrade gets a plus sign
    // and a percent sign, a plain one neither: 1000 reads "+1,000%" but 3000 reads "3,000". Both
    // forms group thousands.
    const struct {
        bool percentage;
        int value, upgrade;
        const char* valueText;
        bool upgradeShown;
        const char* upgradeText;
    } cases[] = {
        {true, 5, 0, "5%", false, ""},
        {true, 5, 25, "5%", true, "+25%"},
        {true, 5, 1000, "5%", true, "+1,000%"},
        {false, 1200, 3000, "1,200", true, "3,000"},
    };
    for (const auto& c : cases) {
        // One row serves all the cases, so the label is emptied first. Any text found afterwards
        // was written by this call and not left over from the case before.
        row->upgradeValueLabel->text = "";
        if (c.percentage) {
            row->SetupForPercentage("Attack", c.value, c.upgrade);
        } else {
            row->Setup("Attack", c.value, c.upgrade);
        }
        EXPECT_EQ(row->bonusValueLabel->text, c.valueText);
        EXPECT_EQ(row->upgradeArrow->ActiveSelf(), c.upgradeShown) << c.upgrade;
        EXPECT_EQ(row->upgradeValueLabel->Object().ActiveSelf(), c.upgradeShown);
        EXPECT_EQ(row->upgradeValueLabel->text, c.upgradeText);
    }
}

TEST_F(ItemListsTest, TheItemNeededPopupShowsTheGoldCostAndOkRunsTheActionAndCloses) {
    Sell({{101, 1500}});
    // front() needs a non-empty list, which the Sell call above provides.
    std::shared_ptr<Item> teleport = items.GetStoreItems(ItemCategory::Special).front();
    int oks = 0;
    UIModalGetUseItemNeeded* modal =
        UIModalGetUseItemNeeded::ShowModalOnTop([&] { ++oks; }, "You need a teleport", teleport);
    ASSERT_NE(modal, nullptr);
    Steps(5);
    EXPECT_EQ(Modal(), modal);
    EXPECT_EQ(modal->_statementLabel->text, "You need a teleport");
    EXPECT_EQ(modal->_okCostLabel->text, "1500") << "plain digits";
    ASSERT_TRUE(PlayerInput::Tap(modal->_okButton->Object()));
    // Checked before any further step: the action runs within the tap itself, while the closing is
    // given five steps.
    EXPECT_EQ(oks, 1);
    Steps(5);
    EXPECT_FALSE(modal->Object().ActiveSelf());
    EXPECT_EQ(modal->_statementLabel->text, "") << "emptied when it closes";
}

TEST_F(ItemListsTest, ACloseActionRunsOnceAndNoEarlierOkActionRunsFromALaterShowing) {
    Sell({{101, 10}});
    std::shared_ptr<Item> teleport = items.GetStoreItems(ItemCategory::Special).front();
    int oks = 0, closes = 0;
    // This showing is closed without tapping OK, so its OK action must not have run by the end of
    // the test either.
    UIModalGetUseItemNeeded::ShowModalOnTop([&] { ++oks; }, [&] { ++closes; }, "Key needed", teleport);
    Steps(5);
    ASSERT_NE(Modal(), nullptr);
    EXPECT_TRUE(Modal()->HasCloseAction());
    Screens()->Hide();
    Steps(5);
    EXPECT_EQ(closes, 1);

    // A showing without a close action, closed: the earlier one does not run again.
    UIModalGetUseItemNeeded* modal =
        UIModalGetUseItemNeeded::ShowModalOnTop([&] { ++oks; }, "Key needed", teleport);
    Steps(5);
    EXPECT_FALSE(modal->HasCloseAction());
    ASSERT_TRUE(PlayerInput::Tap(modal->_okButton->Object()));
    Steps(5);
    // One tap, one run: the count comes from the second showing alone. If the first showing's
    // action were still attached, it would be 2.
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(closes, 1);

    // Without an item the OK button only closes: the previous showing's action is gone.
    modal = UIModalGetUseItemNeeded::ShowModalOnTop([&] { ++oks; }, "No item", nullptr);
    Steps(5);
    ASSERT_TRUE(PlayerInput::Tap(modal->_okButton->Object()));
    Steps(5);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(modal->Object().ActiveSelf());
}

TEST_F(ItemListsTest, TheReceivedItemsPopupListsTheEquipmentInOrder) {
    UIModalItemsReceived* modal =
        UIModalItemsReceived::ShowEquipment({{{"Sabre", "commander_equipment_1", "frame_epic"}, 2},
                                             {{"Boots", "commander_equipment_2", ""}, 1500}});
    ASSERT_NE(modal, nullptr);
    Steps(3);
    EXPECT_EQ(modal->titleLabel->text, "EquipmentItemReceived");
    ASSERT_EQ(modal->rows.size(), 2u);
    EXPECT_EQ(modal->rows[0]->label->text, "Sabre");
    EXPECT_EQ(modal->rows[1]->amount->text, "1,500");
    // The second entry has an empty frame name. Its background is made fully transparent, so no
    // blank square is drawn behind the icon.
    EXPECT_FLOAT_EQ(modal->rows[1]->iconBackground->color.a, 0) << "no frame";
    modal = UIModalItemsReceived::ShowSupplies({{{"Rations", "commander_supplies_1", "frame"}, 3}});
    Steps(3);
    EXPECT_EQ(modal->descriptionLabel->text, "SuppliesItemReceivedInfo");
    // Row list and grid are both checked, so a row dropped from one but left in the other would be
    // noticed.
    EXPECT_EQ(modal->rows.size(), 1u);
    EXPECT_EQ(modal->itemsGrid->ChildCount(), 1u);
}

}  // namespace
}  // namespace bluegray
