// The upgrade requirements window: its rows (unmet first, in collection order, each with its fix),
// the buttons by the free completion limit and the requirements, the confirmations before large
// gold spending and while the builders are busy, and the two-second pause after a press.
#include <gtest/gtest.h>

#include "city/building_windows_fixture.hpp"
#include "city/construction/building_requests.hpp"
#include "city/model/buildings_types.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using RowType = UIUpgradeRequirementsHelper::RequirementRowType;

class UpgradeRequirementsWindowTest : public testing::BuildingWindowsTest {
  protected:
    UpgradeRequirementsWindowTest() {
        // The castle's level 2 needs a level-10 farm, a barracks, 5,000 stone and two of item 7;
        // level 3 needs nothing and takes the time the test sets.
        SetTable(R"({"time": 301, "buildings": {"6": 10, "10": 1}, "resources": {"1": 5000},
                     "requirements": {"items": [{"id": 7, "amount": 2}]}, "rewards": {"power": 5}})");
        Place(BuildingsTypes::CASTLE, 0, 1);
        Place(BuildingsTypes::FARM, 25, 9);
        Place(BuildingsTypes::BARRACKS, 2, 3);
        SetStone(4000);
        // The castle stands on tile 0, so this makes it the building whose next level the window
        // shows. With the farm one level short, 1,000 stone missing and no item 7, three
        // requirements are unmet and only the barracks is met.
        GameManager::activeTileId = 0;
    }
    // The resources live in the shared game instance, so they are cleared for the next test.
    ~UpgradeRequirementsWindowTest() override { Game::Instance().m_Resources = {}; }

    // Takes the whole JSON object of the castle's level 2 and replaces every other requirement
    // with it. The levels around it are empty, and type 15, the gold mine, keeps a 60-second first
    // level for the test that builds one.
    void SetTable(const std::string& castleLevel2) {
        Game::Instance().m_Requirements =
            testing::RequirementsOf(R"({"1": {"levels": {"1": {}, "2": )" + castleLevel2 +
                                    R"(, "3": {}, "4": {}}},
            "15": {"levels": {"1": {"time": 60}}}})");
    }
    // Production and bonuses are 0, so the amount stays put while a test steps through time. The
    // capacity is far above any amount used here.
    static void SetStone(int amount) {
        Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
            R"({"type": 1, "amount": )" + std::to_string(amount) +
            R"(, "updated_at": 0, "production": 0, "productionBonus": 0, "capacityBonus": 0, "capacity": 100000})")));
    }
    static UIWindowUpgradeRequirements* Window() { return UIWindowUpgradeRequirements::Find(); }
    static UIUpgradeRequirementsStatusHelper* Status() {
        return Window()->_uiUpgradeRequirementsStatusHelper.Get();
    }
    // The requirements of the building on the active tile's next level, shown as the panel does.
    void ShowUpgrade(std::int32_t level) {
        // The level is the one the building has now: 1 shows what level 2 needs, and 0 shows a new
        // building. A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(Window(), nullptr);
        ASSERT_TRUE(Window()->ShowConstructionRequirements(level));
        Open(UIWindowUpgradeRequirements::kScreenName);
        ASSERT_EQ(Current(), UIWindowUpgradeRequirements::kScreenName);
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (UIComponentDynamicValuesRow* row : Window()->_uiUpgradeRequirementsHelper->Rows()) {
            // Each line is the row object's name followed by its label. The lines keep the order
            // on screen, which is not the order of the numbers in the names; a second row with the
            // same number has "(2)" after it.
            rows.push_back(row->Object().Name() + " " + row->_itemName->text);
        }
        return rows;
    }
    static UIComponentDynamicValuesRow* Row(std::size_t index) {
        return Window()->_uiUpgradeRequirementsHelper->Rows().at(index);
    }
    // The result tells whether the tap reached the row's action area, so tests can assert on it
    // before they wait for the fix.
    static bool TapRow(std::size_t index) { return PlayerInput::Tap(Row(index)->_actionArea->Object()); }
    static std::string Buttons() {
        std::string shown;
        UIUpgradeRequirementsStatusHelper* status = Status();
        for (const auto& [name, button] :
             {std::pair{"action", &status->_actionButton},
              std::pair{"instant", &status->_instantActionButton},
              std::pair{"free", &status->_freeActionButton}, std::pair{"speedup", &status->_speedUpButton}}) {
            // A hidden button is left out, and a visible one that cannot be pressed gets "(off)".
            // Two blocked buttons read "action(off) instant(off)".
            if (!(*button)->Object().ActiveSelf()) continue;
            shown += std::string(shown.empty() ? "" : " ") + name + ((*button)->interactable ? "" : "(off)");
        }
        return shown;
    }
    static std::string Unmet(const std::string& text) { return "<color=#CC0000>" + text + "</color>"; }
    static std::string Met(const std::string& text) { return "<color=#121212>" + text + "</color>"; }
};

TEST_F(UpgradeRequirementsWindowTest, UnmetRowsComeFirstInCollectionOrderAndBlockTheButtons) {
    ShowUpgrade(1);
    const std::string farm = BuildingsTypes::names()[6] + " Level 10";
    const std::string barracks = BuildingsTypes::names()[10] + " Level 1";
    // The three unmet rows keep their collection order and the met barracks goes last. The item
    // row reads 0 of 2, and the stone row colours only the amount held.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"0003 " + Unmet(farm), "0002 " + Unmet("#7 0 / 2"),
                                                "0004 <color=#CC0000>4,000</color> / 5,000",
                                                "0003 (2) " + Met(barracks)}));
    // The icon is the one for the required level 10, not for the farm's present level 9.
    EXPECT_EQ(Row(0)->_iconBuilding->spriteName,
              "farm_" + std::to_string(Utils::GetBuildingLevelIcon(10, 6)));
    EXPECT_EQ(Row(2)->_icon->spriteName, "stone_l");
    EXPECT_FALSE(Window()->AreRequirementsMet);
    EXPECT_EQ(Buttons(), "action(off) instant(off)")
        << "301 s is above the free limit; nothing is usable while unmet";
    EXPECT_EQ(Window()->_windowTitleLabel->text, BuildingsTypes::names()[1]);
    const auto* rewards = Window()->_uiUpgradeRewardsHelper.Get();
    ASSERT_EQ(rewards->Data().size(), 1u);
    EXPECT_EQ(rewards->Data()[0].Text, "Power");
    EXPECT_EQ(rewards->DrawnRows(), 1u);
}

// An item's title is text from the server: its row shows it as written and it opens no tag.
TEST_F(UpgradeRequirementsWindowTest, AnItemTitleIsEscapedInItsRequirementRow) {
    // The term for the item's category starts with a colour tag that is never closed. If it
    // reached the label unescaped, the rest of the row would take that colour.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "Gold" ? std::string("<color=#00FF00>Gold") : std::string(key);
    });
    ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({"7": {"category": "gold", "quantity": 5}})"));
    const auto item = ItemsHandler::Instance().GetItem(7);
    ASSERT_NE(item, nullptr);
    const std::string title = item->GetTitle();
    // Makes sure that the raw title really holds the tag; otherwise the escaping check below would
    // prove nothing.
    ASSERT_NE(title.find("<color=#00FF00>"), std::string::npos);
    ShowUpgrade(1);
    EXPECT_EQ(Rows().at(1), "0002 " + Unmet(Utils::EscapeRichText(title) + " 0 / 2"));
    // The item details and the term lookup are shared by all city tests, so the items are emptied
    // and the lookup that returns keys is put back.
    ItemsHandler::Instance().ItemDetails(boost::json::parse("{}"));
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

TEST_F(UpgradeRequirementsWindowTest, TheStockReachingItsAmountMakesTheButtonsUsableWithinASecond) {
    // Stone is now the only requirement, so nothing else can keep the buttons blocked.
    SetTable(R"({"time": 301, "resources": {"1": 5000}})");
    ShowUpgrade(1);
    ASSERT_EQ(Buttons(), "action(off) instant(off)");
    SetStone(5000);
    // A step is a tenth of a second, so this is 1.1 s. The window is not reopened: it has to
    // notice the new stock by itself.
    Steps(11);
    EXPECT_TRUE(Window()->AreRequirementsMet);
    EXPECT_EQ(Buttons(), "action instant");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0004 <color=#121212>5,000</color> / 5,000"}));
}

TEST_F(UpgradeRequirementsWindowTest, EachUnmetRowsTapOpensItsFix) {
    ShowUpgrade(1);
    // The resource row: the resources window on stone with the 1,000 missing.
    ASSERT_TRUE(TapRow(2));
    Steps(6);
    // The pair is the resource type, 1 for stone, and the shortfall: 5,000 needed less 4,000 held.
    EXPECT_EQ(testing::FakeResourcesWindow::opened, (std::vector<std::pair<int, int>>{{1, 1000}}));

    // The item row: the specific inventory.
    Screens()->HideAll();
    // The fix has led away from the window, so it is shown again before the next row is tapped.
    ShowUpgrade(1);
    ASSERT_TRUE(TapRow(1));
    Steps(4);
    EXPECT_EQ(Current(), "Specific Inventory");

    // The building row: every screen closes and the city leads to the farm.
    Screens()->HideAll();
    ShowUpgrade(1);
    ASSERT_TRUE(TapRow(0));
    Steps(4);
    EXPECT_EQ(Current(), "");

    // A met row has no fix.
    Screens()->HideAll();
    ShowUpgrade(1);
    // Index 3 is the met barracks, which comes after the three unmet rows.
    EXPECT_FALSE(static_cast<bool>(Window()->_uiUpgradeRequirementsHelper->Data()[3].second->Callback));
}

TEST_F(UpgradeRequirementsWindowTest, TheGoldMineNeedsFacebookAndItsRowOpensTheConnectModal) {
    // The tile has no building yet, so the type to build comes from the build menu's selection. It
    // is static and is set back to 0 at the end.
    UIDrawerBuildMenu::SelectedBuildingId = BuildingsTypes::GOLD_MINE;
    GameManager::activeTileId = 30;
    ShowUpgrade(0);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"0001 " + Unmet("ConnectToFacebook")}));
    EXPECT_EQ(Row(0)->_icon->spriteName, "fb_menu_icon");
    // 60 s is within the free limit, so the free button replaces the paid ones, but the missing
    // connection keeps it off. The row's own tap still works.
    EXPECT_EQ(Buttons(), "free(off)") << "a new building of 60 s: the free button, blocked";
    EXPECT_EQ(Status()->_freeActionButtonLabel->text, "Build");
    ASSERT_TRUE(TapRow(0));
    Steps(4);
    EXPECT_EQ(Current(), "Modal - Facebook Connect");
    UIDrawerBuildMenu::SelectedBuildingId = 0;
}

TEST_F(UpgradeRequirementsWindowTest, BusyBuildersCountDownWithoutBlockingAndAskAboutTheSpeedUp) {
    SetTable(R"({"time": 301})");
    const auto timer = RunTimer(1, 2, BuildingsTypes::BARRACKS, 3);
    ShowUpgrade(1);
    ASSERT_EQ(Rows().size(), 1u);
    // Only the start of the text is compared, because the countdown after it changes with time.
    EXPECT_EQ(Rows()[0].rfind("0001 <color=#CC0000>BuildingInProgress ", 0), 0u) << Rows()[0];
    EXPECT_TRUE(Window()->AreRequirementsMet) << "the busy row ignores its status";
    EXPECT_EQ(Buttons(), "action instant");

    // Building while busy asks first; OK opens the speed-ups on the fastest builder.
    ASSERT_TRUE(PlayerInput::Tap(Status()->_actionButton->Object()));
    Steps(4);
    EXPECT_EQ(PopupTexts(), "BuildingInProgress / BuildInProgressSpeedUpCurrentBuild");
    // Nothing may be sent before the question is answered.
    EXPECT_TRUE(Sent(BuildingRequests::StartUpgradeRoute).empty());
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    Steps(4);
    EXPECT_EQ(windowNeighbours.speedupTimer, timer);

    // The row's tap does the same; its countdown's end turns it met.
    Screens()->HideAll();
    ShowUpgrade(1);
    // Cleared so that the second check cannot pass on the timer recorded by the first.
    windowNeighbours.speedupTimer = nullptr;
    ASSERT_TRUE(TapRow(0));
    Steps(4);
    EXPECT_EQ(Current(), "SpeedUps");
    EXPECT_EQ(windowNeighbours.speedupTimer, timer);
    Screens()->HideAll();
    ShowUpgrade(1);
    // Four seconds are enough for the countdown to run out; the row then turns met without the
    // window being shown again.
    Steps(40);
    EXPECT_EQ(Rows()[0], "0001 " + Met("BuildingInProgress eventfinishedstate"));
}

TEST_F(UpgradeRequirementsWindowTest, AResearchRowTurnsTheWindowIntoThatResearch) {
    // Research 4 needs research 7 at level 1. Tapping the row does not open another screen but
    // changes this window's own type and selection.
    Window()->ShowResearchRequirements(4, false);
    Open(UIWindowUpgradeRequirements::kScreenName);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"0002 " + Unmet("research7 Level 1")}));
    ASSERT_TRUE(TapRow(0));
    Steps(2);
    EXPECT_EQ(Window()->Type(), Requirements::RequirementType::Research);
    EXPECT_EQ(Window()->_selectedType(), 7);
    EXPECT_EQ(Window()->_windowTitleLabel->text, "research7");
    // The rows are built anew for research 7, which needs nothing, so the old row must be gone.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Status()->_actionButtonLabel->text, "Research");
}

TEST_F(UpgradeRequirementsWindowTest, TheFreeLimitChoosesTheButtons) {
    // The limit itself is still free: 300 s without a VIP value, and 15 minutes, or 900 s, with
    // one. One second more brings the paid buttons.
    struct Case {
        int seconds;
        std::optional<std::int32_t> vipMinutes;
        const char* buttons;
    } cases[] = {
        {299, std::nullopt, "free"}, {300, std::nullopt, "free"}, {301, std::nullopt, "action instant"},
        {900, 15, "free"},           {901, 15, "action instant"},
    };
    for (const Case& c : cases) {
        SetTable(R"({"time": )" + std::to_string(c.seconds) + "}");
        neighbours.vipMinutes = c.vipMinutes;
        Screens()->HideAll();
        Steps(3);
        ShowUpgrade(1);
        EXPECT_EQ(Buttons(), c.buttons) << c.seconds << " s";
        EXPECT_EQ(Status()->_freeActionButtonLabel->text, "Upgrade");
        // The price label is kept up to date even in the cases where the instant button is hidden.
        EXPECT_EQ(Status()->_instantActionCostLabel->text, Utils::FormatNumber(Status()->GoldCost()));
    }
}

// A level without a construction time in the configuration is refused by the construction: no
// button of the window may start it, the free one included.
TEST_F(UpgradeRequirementsWindowTest, ALevelWithoutATimeOffersNoUsableButton) {
    SetTable("{}");
    ShowUpgrade(1);
    ASSERT_TRUE(Window()->AreRequirementsMet);
    EXPECT_EQ(Buttons(), "free(off)");
    // The result of the tap is ignored on purpose: what counts is that no request goes out,
    // whether or not the tap is delivered.
    PlayerInput::Tap(Status()->_freeActionButton->Object());
    Steps(2);
    EXPECT_TRUE(Sent(BuildingRequests::InstantBuildRoute).empty());
}

TEST_F(UpgradeRequirementsWindowTest, LargeGoldSpendingIsConfirmedFirst) {
    // Spending is large from 5000 gold upwards, or from nine tenths of what the player holds. Of
    // 4400 that is 3960, so 3960 asks and 3959 does not. 4999 of 10000 stays below both limits.
    struct Case {
        std::int64_t price;
        std::uint32_t gold;
        bool large;
    } cases[] = {{4999, 10000, false},
                 {5000, 10000, true},
                 {4000, 4400, true},
                 {3959, 4400, false},
                 {3960, 4400, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIUpgradeRequirementsStatusHelper::IsLargeSpending(c.price, c.gold), c.large)
            << c.price << " of " << c.gold;
    }

    SetTable(R"({"time": 7200})");
    ShowUpgrade(1);
    // The price is read from the window, and the gold held is then set relative to it, so the test
    // does not depend on the pricing.
    const std::int32_t price = Status()->GoldCost();
    ASSERT_GT(price, 10);
    // Short of gold: the store's offer and nothing sent.
    Game::Instance().m_GoldAmount = static_cast<std::uint32_t>(price - 1);
    ASSERT_TRUE(PlayerInput::Tap(Status()->_instantActionButton->Object()));
    Steps(4);
    ASSERT_NE(Popup(), nullptr) << "the store's offer";
    EXPECT_EQ(Popup()->header->text, Localization::Instance().Get("NotEnoughGold"));
    Screens()->HideAll();

    // All the gold the player holds: asked first; OK sends the instant build.
    Game::Instance().m_GoldAmount = static_cast<std::uint32_t>(price);
    // The player now holds exactly the price. That is enough to pay, and as it is all of the gold,
    // the nine tenths rule asks first whatever the price is.
    ShowUpgrade(1);
    ASSERT_TRUE(PlayerInput::Tap(Status()->_instantActionButton->Object()));
    Steps(4);
    ASSERT_EQ(PopupTexts(), "Notice / GoldSpendConfirmationPopupText");
    EXPECT_TRUE(Sent(BuildingRequests::InstantBuildRoute).empty());
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    Steps(2);
    EXPECT_EQ(Sent(BuildingRequests::InstantBuildRoute).size(), 1u);
}

TEST_F(UpgradeRequirementsWindowTest, APressPausesItsButtonForTwoSeconds) {
    SetTable(R"({"time": 301})");
    ShowUpgrade(1);
    Button* action = Status()->_actionButton.Get();
    ASSERT_TRUE(PlayerInput::Tap(action->Object()));
    Steps(1);
    EXPECT_EQ(Sent(BuildingRequests::StartUpgradeRoute).size(), 1u);
    EXPECT_FALSE(action->interactable);
    // Either outcome is accepted for the second tap, refused or delivered, as long as no second
    // request is sent.
    EXPECT_FALSE(PlayerInput::Tap(action->Object()) && Sent(BuildingRequests::StartUpgradeRoute).size() > 1);
    // With the step after the press this makes 18 steps, or 1.8 s. Three more reach 2.1 s, just
    // past the pause.
    Steps(17);
    EXPECT_FALSE(action->interactable) << "1.8 s after the press";
    Steps(3);
    EXPECT_TRUE(action->interactable);
    EXPECT_EQ(Sent(BuildingRequests::StartUpgradeRoute).size(), 1u);
}

TEST_F(UpgradeRequirementsWindowTest, AnUpgradeOfAnEmptyTileIsRefusedAndReported) {
    // No building stands on tile 40, so there is no level 3 to upgrade from. The window is asked
    // directly because the ShowUpgrade helper insists on success.
    GameManager::activeTileId = 40;
    EXPECT_FALSE(Window()->ShowConstructionRequirements(3));
}

}  // namespace
}  // namespace bluegray
