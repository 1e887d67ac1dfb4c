// The item cells: amounts, the loot extras, the merged name, the icon atlases, the tooltip cell's
// states, the row's cells, and the new-item bubble of a recycled inventory cell.
#include "items/ui/item_display.hpp"
#include "model/items/store_product_display.hpp"

#include <gtest/gtest.h>

#include "items/item_windows_fixture.hpp"
#include "model/items/item.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"

namespace bluegray {
namespace {

class ItemCellsTest : public testing::ItemWindowsTest {
  protected:
    ItemCellsTest() { holder = SceneObject::Create("Cells"); }
    template <typename Cell>
    Cell* Make(Cell* (*build)(SceneObject&, const std::string&)) {
        Cell* cell = build(*holder, "Cell");
        Steps(1);
        return cell;
    }
    SceneObject* holder = nullptr;
};

TEST_F(ItemCellsTest, TheAmountLabelShowsTheShortNumberOnlyAboveZero) {
    ItemDisplay* cell = Make(&item_cells::BuildItemDisplay);
    cell->UpdateAmount(15000);
    EXPECT_EQ(cell->_amount->text, "15k");
    EXPECT_TRUE(cell->_amount->Object().ActiveSelf());
    cell->UpdateAmount(0);
    EXPECT_FALSE(cell->_amount->Object().ActiveSelf());
}

TEST_F(ItemCellsTest, TheLootExtrasOfAPurchaseReport) {
    using E = StorePackReportLootExceptions;
    const struct {
        E exception;
        int amount, days;
        bool isBonus;
        const char* details;
        const char* amountText;
        const char* tooltipTitle;
        const char* tooltipBody;
    } cases[] = {
        {E::Gold, 100, 3, false, "Gold", "300", "Gold", "Amount: 300"},
        {E::Gold, 100, 1, false, "Gold", "100", "Gold", "Amount: 100"},
        {E::Gold, 100, 0, true, "Bonus Gold", "100", "Bonus Gold", "Amount: 100"},
        {E::OneTimeGold, 40, 5, false, "Gold", "40", "Gold", "Amount: 40"},
        {E::SecondBuilder, 1, 0, false, "2ndBuilderName", "1", "2ndBuilderName", "Amount: 1"},
        {E::SecondResearch, 2, 0, false, "2ndResearchName", "2", "2ndResearchName", "Amount: 2"},
        {static_cast<E>(9), 7, 0, false, "", "0", "", "Amount: "},
    };
    ItemDisplayWithTooltip* cell = Make(&item_cells::BuildTooltipCell);
    for (const auto& c : cases) {
        cell->SetData(c.exception, c.amount, c.days, c.isBonus);
        EXPECT_EQ(cell->_details->text, c.details) << c.details;
        EXPECT_EQ(cell->_amount->text, c.amountText) << c.details;
        EXPECT_EQ(cell->_background->spriteName, cell->_commonColor);
        const auto& parameters = cell->TooltipTriggerOf()->Parameters();
        EXPECT_EQ(parameters.at("TitleText"), c.tooltipTitle);
        EXPECT_EQ(parameters.at("BodyText"), c.tooltipBody);
    }
    // The gold icon comes from the item atlas.
    cell->SetData(E::Gold, 1, 0, false);
    EXPECT_EQ(cell->_icon->spriteName, "gold_l");
    EXPECT_EQ(cell->_icon->atlasName, "items_tex");
}

// The cell's tooltip is put away by a tap beside it (it blocks the screen and does not stay open):
// in a list of rewards nothing else would close it.
TEST_F(ItemCellsTest, ATooltipCellOpensATooltipAboveItThatATapClosesAndARecycledCellDropsTheOldDescription) {
    ItemDisplayWithTooltip* cell = Make(&item_cells::BuildTooltipCell);
    cell->SetTooltip("Food", "Gives 1,000 food");
    const TooltipTrigger* trigger = cell->TooltipTriggerOf();
    const TooltipOptions& options = trigger->options;
    EXPECT_EQ(options.styleName, "CleanSimpleTitle");
    EXPECT_TRUE(options.blocking);
    EXPECT_EQ(options.position, TooltipPosition::Above);
    EXPECT_EQ(options.alignment, TooltipAlignment::Middle);
    EXPECT_EQ(options.maxTextWidth, 300);
    EXPECT_FALSE(options.staysOpen);
    EXPECT_TRUE(options.openedByCode);
    EXPECT_EQ(trigger->Parameters().at("BodyText"), "Gives 1,000 food");

    // The cell reused for a line without a description: the title style, and no old body.
    cell->SetTooltip("Gold", "");
    EXPECT_EQ(options.styleName, "CleanSimpleJustTitle");
    EXPECT_EQ(trigger->Parameters().at("TitleText"), "Gold");
    EXPECT_EQ(trigger->Parameters().at("BodyText"), "");
}

TEST_F(ItemCellsTest, AnItemShowsItsNameCountIconAndRarity) {
    items.playerOwnedItemsDict.Set(104, 1234);
    ItemDisplay* cell = Make(&item_cells::BuildItemDisplay);
    ASSERT_NE(cell->_itemName.Get(), nullptr);
    std::shared_ptr<Item> item = items.GetItem(104);
    item->Rarity() = ItemRarity::None;
    cell->SetData(item, false, true, true);
    EXPECT_EQ(cell->_itemName->text, item->GetTooltipTitle() + ": <color=#378300>1,234</color>");
    EXPECT_FALSE(cell->_amount->Object().ActiveSelf()) << "merged into the name";
    EXPECT_EQ(cell->_background->spriteName, cell->_commonColor) << "rarity None shows the common background";
    cell->SetData(item, false, true, false);
    EXPECT_EQ(cell->_amount->text, "1,234");
    item->Rarity() = ItemRarity::Epic;
    cell->SetData(item, false, true, false);
    EXPECT_EQ(cell->_background->spriteName, cell->_epicColor);
    // No item: the cell hides itself.
    cell->SetData(nullptr, false, true, false);
    EXPECT_FALSE(cell->Object().ActiveSelf());
}

TEST_F(ItemCellsTest, TheIconAtlasFollowsTheNameAndTheInstantResearchIconComesFromTheInterfaceAtlas) {
    EXPECT_EQ(ItemDisplay::GetIconAtlas("commander_equipment_12"), &helper->HeroEquipmentAtlas);
    EXPECT_EQ(ItemDisplay::GetIconAtlas("x_commander_supplies_3"), &helper->HeroEquipmentAtlas);
    EXPECT_EQ(ItemDisplay::GetIconAtlas("dailytask_threshold_2"), &helper->GameAtlas);
    EXPECT_EQ(ItemDisplay::GetIconAtlas("speedup_l_1"), &helper->GameItems);
    EXPECT_EQ(ItemDisplay::GetIconAtlas("Commander_Equipment_12"), &helper->GameItems) << "case-sensitive";

    ItemDisplay* cell = Make(&item_cells::BuildItemDisplay);
    cell->SetDataForItemsWithNoId("Title", 3, "ui_only", ItemRarity::Rare, true, "Type", true);
    EXPECT_EQ(cell->_icon->atlasName, "Main UI") << "a name missing from the item atlas falls back";
    EXPECT_EQ(cell->_icon->spriteName, "ui_only(Clone)");
    EXPECT_EQ(cell->_background->spriteName, cell->_rareColor);
    EXPECT_TRUE(cell->_detailsHolder->ActiveSelf());
    // A name no atlas has: the icon asks for it by name, and a picture without art shows that name,
    // so that cells without art can be told apart.
    cell->SetDataForItemsWithNoId("Title", 3, "no_such_icon", ItemRarity::Rare, true, "Type", true);
    EXPECT_EQ(cell->_icon->spriteName, "no_such_icon");
    EXPECT_EQ(cell->_icon->atlasName, "");
}

// A store pack's content line: a line that is no item by its label with amount 1, an item line as
// the item, a line of another kind with its own icon by its tooltip text; a tooltip cell gets its
// tooltip for each.
TEST_F(ItemCellsTest, AStoreLineShowsAsItsKindAsks) {
    using T = StoreProductDisplay::TypeException;
    items.playerOwnedItemsDict.Set(104, 3);
    const std::string itemTitle = items.GetItem(104)->GetTooltipTitle();
    // An item line's details frame is its item's: shown with the item's short label.
    const bool itemDetails = !items.GetItem(104)->GetStoreTypeDisplay().empty();
    const struct {
        std::int32_t id;
        T kind;
        const char* icon;
        float value;
        const char* text;
        std::string name;  // the name label
        const char* amount;
        bool details;
        std::string tooltipTitle;
    } cases[] = {
        {-1, T::None, "perk_icon", 2500, "", "type", "1", true, "type"},
        {104, T::None, "", -1, "", itemTitle, "3", itemDetails, itemTitle},
        {104, T::Gold, "", 500, "500 gold", itemTitle, "3", itemDetails, itemTitle},
        {61, T::Gold, "gold_l", 500, "500 gold", "GoldPack", "0", false, "GoldPack"},
        {2, T::SecondBuilder, "second_construction_icon", -1, "2nd builder", "2nd builder", "0", false,
         "2nd builder"},
    };
    ItemDisplay* cell = Make(&item_cells::BuildItemDisplay);
    ItemDisplayWithTooltip* tooltipCell = Make(&item_cells::BuildTooltipCell);
    for (const auto& c : cases) {
        StoreProductDisplay line;
        line.id = c.id;
        line.typeException = c.kind;
        line.displayIcon = c.icon;
        line.defaultValue = c.value;
        line.displayText = c.text;
        line.typeDisplay = "type";
        cell->SetData(line, false, true, false);
        tooltipCell->SetData(line, false, true, false);
        const std::string what = std::to_string(c.id) + " " + std::to_string(static_cast<int>(c.kind));
        ASSERT_TRUE(cell->Object().ActiveSelf()) << what;
        EXPECT_EQ(cell->_itemName->text, c.name) << what;
        EXPECT_EQ(cell->_amount->Object().ActiveSelf() ? cell->_amount->text : std::string("0"), c.amount)
            << what;
        EXPECT_EQ(cell->_detailsHolder->ActiveSelf(), c.details) << what;
        EXPECT_EQ(tooltipCell->TooltipTriggerOf()->Parameters().at("TitleText"), c.tooltipTitle) << what;
    }
    // A line that is no item takes the rarity of its value.
    StoreProductDisplay rare;
    rare.defaultValue = 500;
    cell->SetData(rare, false, true, false);
    EXPECT_EQ(cell->_background->spriteName, cell->_rareColor);
}

TEST_F(ItemCellsTest, TheTooltipCellsLockClaimAndVisibility) {
    ItemDisplayWithTooltip* cell = Make(&item_cells::BuildTooltipCell);
    cell->LockItem(true, true);
    EXPECT_FALSE(cell->_lockHolder->ActiveSelf());
    cell->LockItem(true, false);
    EXPECT_TRUE(cell->_lockHolder->ActiveSelf());
    cell->MarkItemAsClaimed(true);
    EXPECT_EQ(cell->_icon->material, "greyscale");
    cell->MarkAsSeasonItem(true);
    cell->MarkItemAsClaimed(true);
    EXPECT_EQ(cell->_icon->material, "") << "a season item keeps its default material";
    cell->SetVisibility(false);
    EXPECT_FLOAT_EQ(cell->_canvas->alpha, 0);
    EXPECT_FALSE(cell->_canvas->blocksRaycasts);

    // A temporary item's expiry goes into the tooltip; a later ordinary item does not keep it.
    items.TemporaryItems.Set("104", "2026-12-30T00:00:00.000Z");
    cell->SetData(items.GetItem(104), false, true, false);
    EXPECT_EQ(cell->TooltipTriggerOf()->Parameters().at("DynamicText"), "2026-12-30T00:00:00.000Z");
    EXPECT_TRUE(cell->_temporaryIcon->Object().ActiveSelf());
    cell->SetData(items.GetItem(105), false, true, false);
    EXPECT_EQ(cell->TooltipTriggerOf()->Parameters().at("DynamicText"), "");
    EXPECT_FALSE(cell->_temporaryIcon->Object().ActiveSelf());
}

TEST_F(ItemCellsTest, ARowHasNoCellOutsideItsRange) {
    InventoryRowView* row = item_cells::BuildRow(*holder, 4, 240, 200);
    EXPECT_EQ(row->GetCell(-1), nullptr);
    EXPECT_EQ(row->GetCell(4), nullptr);
    EXPECT_NE(row->GetCell(3), nullptr);
}

// A recycled cell: each fill's timers mark only the item they were started for, and a new fill or
// a hidden cell stops them, so a cell refilled after one second never marks its new item early.
TEST_F(ItemCellsTest, ARecycledCellMarksOnlyTheItemItShowedForTwoSeconds) {
    GameManager::_recentItems = {{104, 1}, {105, 1}, {108, 1}};
    items.playerOwnedItemsDict.Set(104, 1);
    items.playerOwnedItemsDict.Set(105, 1);
    ItemDisplayInventory* cell = Make(&item_cells::BuildInventoryCell);
    int notifications = 0;
    Subscription counting = GameManager::UpdateRecentItems.Subscribe([&](const bool&) { ++notifications; });
    notifications = 0;

    cell->SetData(items.GetItem(104), true, true, false);
    EXPECT_TRUE(cell->_newBubble->ActiveSelf());
    Steps(10);  // 1 s
    cell->SetData(items.GetItem(105), true, true, false);
    Steps(11);  // 2.1 s after the first fill: its timers are gone
    EXPECT_TRUE(GameManager::_recentItems.contains(104)) << "the first item was shown only one second";
    EXPECT_TRUE(GameManager::_recentItems.contains(105)) << "the second has been shown 1.1 s";
    EXPECT_EQ(notifications, 0);
    Steps(10);
    EXPECT_FALSE(GameManager::_recentItems.contains(105));
    EXPECT_FALSE(cell->_newBubble->ActiveSelf());
    EXPECT_GE(notifications, 1);

    // Hidden before its two seconds, a cell marks nothing.
    cell->SetData(items.GetItem(108), true, true, false);
    Steps(5);
    cell->SetData(nullptr, true, true, false);
    EXPECT_FALSE(cell->HasPendingMark());
    Steps(30);
    EXPECT_TRUE(GameManager::_recentItems.contains(108));
}

TEST_F(ItemCellsTest, AnAmountRefreshMarksTheItemOfThatFillOnly) {
    GameManager::_recentItems = {{104, 1}, {105, 1}};
    items.playerOwnedItemsDict.Set(104, 2);
    items.playerOwnedItemsDict.Set(105, 1);
    ItemDisplayInventory* cell = Make(&item_cells::BuildInventoryCell);
    cell->SetData(items.GetItem(104), true, true, false);
    Steps(15);
    cell->UpdateAmount(false);  // the push's refresh restarts the amount timer for 104
    cell->SetData(items.GetItem(105), true, true, false);
    Steps(15);  // 3 s after the first fill, 1.5 s after the refresh
    EXPECT_TRUE(GameManager::_recentItems.contains(104));
    EXPECT_TRUE(GameManager::_recentItems.contains(105));
}

}  // namespace
}  // namespace bluegray
