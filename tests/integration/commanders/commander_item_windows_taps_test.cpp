// The commander items as a player reaches them by taps against the local server: the bottom menu's
// commanders button, a commander, one of its slots opens "Commander Items" with the pieces for
// that slot. An expanded row's Upgrade opens the upgrade modal, whose instant upgrade the server
// plays with its push; the set button opens the set details. Taking a piece from another commander
// asks first and closing the window sends the equip; an unequip goes out the same way; a commander
// on a march is refused before anything is sent.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_item_rules.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_modal_supply.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// The fixture world: commander 7 wears the helmet (piece 1, level 2 with the 3 copies of level 3)
// and the mail, commander 8 the sabre (piece 3) and the boots, all four of the iron set (tiers at 2
// and 4 pieces); commander 12 is on a march.
constexpr std::size_t kHelmetSlot = 0;
constexpr std::size_t kWeaponSlot = 4;
constexpr std::size_t kSupplySlot = 7;

class CommanderItemWindowsTapsTest : public CityTapsTest {
  protected:
    CommanderItemWindowsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderItemWindowsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    ::testing::AssertionResult ToastShown(const std::string& text) {
        std::vector<std::string> seen;
        const bool shown = Pump([&] {
            for (const std::string& toast : testing::QueuedToastTexts()) {
                if (toast == text) return true;
                if (std::find(seen.begin(), seen.end(), toast) == seen.end()) seen.push_back(toast);
            }
            return false;
        });
        if (shown) return ::testing::AssertionSuccess();
        std::string all;
        for (const std::string& toast : seen) all += "[" + toast + "] ";
        return ::testing::AssertionFailure() << "toasts seen: " << all;
    }
    std::int64_t ServerWearer(std::int64_t piece) const {
        const JsonObject state = dev.State();
        for (const JsonNode& record : state.at("equipment").as_array()) {
            const JsonObject& object = record.as_object();
            if (object.at("id").to_number<std::int64_t>() != piece) continue;
            const JsonNode* commander = object.if_contains("commanderId");
            return commander != nullptr ? commander->to_number<std::int64_t>() : 0;
        }
        return -1;
    }
    // Bottom menu → commanders → the commander, past the description that opens over it once.
    UIWindowCommandersFullscreen* OpenCommander(std::uint32_t id) {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2.Get())) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        if (ShowsWithinFrames("Commander Description", 30)) {
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
            screen = CurrentAs<UIWindowCommandersFullscreen>();
            if (screen == nullptr) return nullptr;
        }
        for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != id; ++i)
            if (!TapWhenReady(screen->nextButton.Get())) return nullptr;
        return screen->selectedCommanderId == id ? screen : nullptr;
    }
    // The slot's tap: the items window with its rows.
    UIWindowCommanderItems* OpenSlot(UIWindowCommandersFullscreen& screen, std::size_t slot) {
        if (!TapWhenReady(screen.slots[slot].button.Get())) return nullptr;
        return CurrentAs<UIWindowCommanderItems>();
    }
    static UICommanderItemListing* Row(UIWindowCommanderItems& window, std::int32_t pieceId) {
        for (const auto& weak : window._commanderItems) {
            UICommanderItemListing* row = weak.Get();
            if (row != nullptr && row->_commanderEquipmentItem &&
                row->_commanderEquipmentItem->ItemId == pieceId)
                return row;
        }
        return nullptr;
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
    ::testing::AssertionResult CloseItems(UIWindowCommanderItems& window) {
        SceneObject* close = window.Object().Find("Close");
        const ::testing::AssertionResult tapped =
            TapWhenReady(close != nullptr ? close->GetComponent<Button>() : nullptr);
        if (!tapped) return tapped;
        if (!Pump([] {
                return dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get()) != nullptr;
            }))
            return ::testing::AssertionFailure() << "still showing " << Current();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(CommanderItemWindowsTapsTest, TheHelmetSlotListsTheHelmetWhoseUpgradeAtOnceTheServerPlays) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander(7);
    ASSERT_NE(screen, nullptr) << Current();
    UIWindowCommanderItems* items = OpenSlot(*screen, kHelmetSlot);
    ASSERT_NE(items, nullptr) << Current();
    EXPECT_EQ(UIWindowCommanderItems::ViewType, commander_item_rules::ItemsView::Equipment);
    EXPECT_EQ(Label(items->_titleLabel), Localization::Instance().Get("EquipmentType_helmet"));
    UICommanderItemListing* helmet = Row(*items, 1);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(items->_commanderItems.size(), 1u);
    // The commander's own piece: expanded, equipped, with its copies against level 3's.
    EXPECT_EQ(Label(helmet->_titleLabel), "Iron helm");
    EXPECT_EQ(Label(helmet->_equippedStatusLabel), Localization::Instance().Get("EquipmentEquipped"));
    ASSERT_TRUE(Pump([&] { return helmet->GetExpandedState(); }));
    EXPECT_EQ(Label(helmet->_commanderItemAvatar.Get()->_itemsCountLabel), "<color=#0CFF00>3</color> / 3");
    EXPECT_EQ(Label(helmet->_commanderItemAvatar.Get()->_levelLabel), "Lv 2");

    // Upgrade: the modal preselects level 3, which the three copies reach.
    ASSERT_TRUE(TapWhenReady(helmet->_upgradeButton.Get()));
    auto* modal = CurrentAs<UIModalCommanderItemUpgrade>();
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return modal->_selectedLevel == 3; }));
    EXPECT_EQ(modal->_instantUpgradeButton.Get()->State(), ScaleButton::ButtonState::Enabled);
    ASSERT_TRUE(TapWhenReady(modal->_instantUpgradeButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.instantUpgradeEquipment").size() == 1; }));
    EXPECT_EQ(Body("city.heroHandler.instantUpgradeEquipment"),
              fmt::format(R"({{"equipmentId":1,"currentLevel":2,"level":3,"upgradeCost":{}}})",
                          modal->_instantPrice));
    // The success hides the modal; the server's push of the copies redraws the row.
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == items; })) << Current();
    ASSERT_TRUE(Pump([&] {
        return Label(helmet->_commanderItemAvatar.Get()->_levelLabel) == "Lv 3" &&
               Label(helmet->_commanderItemAvatar.Get()->_itemsCountLabel) == "<color=#FFFFFF>0</color> / 4";
    })) << Label(helmet->_commanderItemAvatar.Get()->_itemsCountLabel);
    EXPECT_TRUE(helmet->GetExpandedState());

    // The set button: the iron set, two pieces worn by commander 7, so the two-piece tier is marked.
    ASSERT_TRUE(TapWhenReady(helmet->_setInfoButton.Get()));
    auto* set = CurrentAs<UIModalCommanderItemSetDetails>();
    ASSERT_NE(set, nullptr) << Current();
    EXPECT_EQ(Label(set->_title), "Iron set");
    EXPECT_EQ(set->_equipmentsGroup.Get()->Children().size(), 4u);
    EXPECT_EQ(UIModalCommanderItemSetDetails::EquippedItemsCount, 2);
    const auto tiers = set->_bonusesGroup.Get()->GetComponentsInChildren<UICommanderSetBonusListing>();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_TRUE(tiers[0]->_tickImage.Get()->ActiveSelf());
    EXPECT_FALSE(tiers[1]->_tickImage.Get()->ActiveSelf());
    Screens()->Hide(set);
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == items; })) << Current();

    // Closing the window sends nothing: no piece changed places.
    ASSERT_TRUE(CloseItems(*items)) << Current();
    EXPECT_TRUE(dev.Requests("city.heroHandler.equip").empty());
    EXPECT_TRUE(dev.Requests("city.heroHandler.unequip").empty());
}

TEST_F(CommanderItemWindowsTapsTest, TakingAPieceFromAnotherCommanderAsksAndClosingTheWindowSendsTheChanges) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander(7);
    ASSERT_NE(screen, nullptr) << Current();
    // The weapon slot lists commander 8's sabre with its wearer.
    UIWindowCommanderItems* items = OpenSlot(*screen, kWeaponSlot);
    ASSERT_NE(items, nullptr) << Current();
    UICommanderItemListing* sabre = Row(*items, 3);
    ASSERT_NE(sabre, nullptr);
    EXPECT_EQ(Label(sabre->_equippedStatusLabel), Localization::Instance().Get("EquipmentEquippedBy"));
    // The wearer's avatar names the wearer when tapped.
    const std::string wearer = CommandersHandler::Instance().GetCommander(8)->Name();
    CommanderPopupButton* wearerAvatar = sabre->_commanderPopupButton.Get();
    ASSERT_NE(wearerAvatar, nullptr);
    ASSERT_TRUE(Pump([&] { return wearerAvatar->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(PlayerInput::Tap(wearerAvatar->Object()));
    ASSERT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        return tooltips != nullptr && tooltips->Current() != nullptr;
    }));
    EXPECT_EQ(wearerAvatar->Object().GetComponent<TooltipTrigger>()->Parameters().at("TitleText"), wearer);
    TooltipManager::Instance()->Hide();
    ASSERT_TRUE(Pump([&] { return sabre->_equipButton.Get()->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(TapWhenReady(sabre->_equipButton.Get()));
    // Asked first; confirming puts it on in the pending edit and the window closes by itself.
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_NE(Label(popup->content).find(wearer), std::string::npos) << Label(popup->content);
    ASSERT_TRUE(TapWhenReady(popup->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.equip").size() == 1; })) << Current();
    EXPECT_EQ(Body("city.heroHandler.equip"), R"({"equipmentId":3,"slot":1,"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(3) == 7; }));
    ASSERT_TRUE(Pump(
        [] { return dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get()) != nullptr; }));

    // The helmet off commander 7: the unequip goes out when the window closes.
    items = OpenSlot(*screen, kHelmetSlot);
    ASSERT_NE(items, nullptr) << Current();
    UICommanderItemListing* helmet = Row(*items, 1);
    ASSERT_NE(helmet, nullptr);
    ASSERT_TRUE(TapWhenReady(helmet->_unEquipButton.Get()));
    ASSERT_TRUE(Pump([&] { return helmet->_equipButton.Get()->Object().ActiveSelf(); }));
    EXPECT_EQ(Label(helmet->_equippedStatusLabel), Localization::Instance().Get("EquipmentNotEquipped"));
    EXPECT_TRUE(dev.Requests("city.heroHandler.unequip").empty());
    ASSERT_TRUE(CloseItems(*items)) << Current();
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.unequip").size() == 1; }));
    EXPECT_EQ(Body("city.heroHandler.unequip"), R"({"equipmentId":1,"slot":1,"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return ServerWearer(1) == 0; }));
    EXPECT_TRUE(CommandersHandler::Instance().GetCommander(7)->GetItemSlot("helmet", 1)->IsEmpty());
}

TEST_F(CommanderItemWindowsTapsTest, ACommanderOnAMarchIsRefusedBeforeAnythingIsSent) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander(12);
    ASSERT_NE(screen, nullptr) << Current();
    UIWindowCommanderItems* items = OpenSlot(*screen, kHelmetSlot);
    ASSERT_NE(items, nullptr) << Current();
    UICommanderItemListing* helmet = Row(*items, 1);
    ASSERT_NE(helmet, nullptr);
    // The equip button of an away commander shows its refusal.
    ASSERT_TRUE(
        Pump([&] { return helmet->_equipButton.Get()->State() == ScaleButton::ButtonState::Disabled; }));
    ASSERT_TRUE(TapWhenReady(helmet->_equipButton.Get()));
    ASSERT_TRUE(ToastShown("Error | The commander must be in the city."));
    EXPECT_EQ(Screens()->Current.Get(), items);
    ASSERT_TRUE(CloseItems(*items)) << Current();
    EXPECT_TRUE(dev.Requests("city.heroHandler.equip").empty());
    EXPECT_EQ(ServerWearer(1), 7);
}

TEST_F(CommanderItemWindowsTapsTest, ASupplySlotListsTheSuppliesWhoseCraftAndEquipTheServerPlays) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenCommander(7);
    ASSERT_NE(screen, nullptr) << Current();
    // The war horn runs two days and four hours from the first login: its slot counts them down.
    UICommanderItemAvatar* slot = screen->slots[kSupplySlot].tile.Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(Pump([&] { return Label(slot->_timerLabel).starts_with("2d "); }))
        << Label(slot->_timerLabel);
    UIWindowCommanderItems* items = OpenSlot(*screen, kSupplySlot);
    ASSERT_NE(items, nullptr) << Current();
    EXPECT_EQ(UIWindowCommanderItems::ViewType, commander_item_rules::ItemsView::Supply);
    // The war horn that runs in the slot first, then the rations in stock.
    ASSERT_EQ(items->_commanderItems.size(), 2u);
    UICommanderItemListing* horn = items->_commanderItems[0].Get();
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->_commanderSupplyItem->ItemId, 2);
    EXPECT_TRUE(horn->_unEquipButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(items->_commanderItems[1].Get()->_commanderSupplyItem->ItemId, 1);

    // Craft: the chooser offers the rations, whose row opens the upgrade modal on level 2.
    ASSERT_TRUE(TapWhenReady(items->_craftButton.Get()));
    auto* chooser = CurrentAs<UIModalSelectSupplyType>();
    ASSERT_NE(chooser, nullptr) << Current();
    const auto rows = chooser->Object().GetComponentsInChildren<UICommanderItemListing>();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(TapWhenReady(rows[0]->_expandButton.Get()));
    auto* modal = CurrentAs<UIModalCommanderItemUpgrade>();
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return modal->_selectedLevel == 2; }));
    EXPECT_EQ(modal->_supplyUpgradeButton.Get()->State(), ScaleButton::ButtonState::Enabled);
    ASSERT_TRUE(TapWhenReady(modal->_supplyUpgradeButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.upgradeSupply").size() == 1; }));
    EXPECT_EQ(Body("city.heroHandler.upgradeSupply"),
              fmt::format(R"({{"id":1,"level":2,"cost":{},"consumed":{{"1":3}}}})", modal->_silverCost));
    ASSERT_TRUE(ToastShown("Supplies crafted | Rations of level 2 is ready."));
    // The craft hides the modal; the chooser under it rebuilt itself: nothing is left to craft.
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == chooser; })) << Current();
    EXPECT_TRUE(chooser->Object().GetComponentsInChildren<UICommanderItemListing>().empty());
    SceneObject* close = chooser->Object().Find("Panel/Close");
    ASSERT_TRUE(TapWhenReady(close != nullptr ? close->GetComponent<Button>() : nullptr));
    ASSERT_TRUE(Pump([&] { return Screens()->Current.Get() == items; })) << Current();

    // The server's push brings the new stack, which fires nothing: the window opened again lists it.
    ASSERT_TRUE(CloseItems(*items)) << Current();
    ASSERT_TRUE(Pump([] {
        const auto& supplies = Game::Instance().CommanderSupplyItems;
        return std::any_of(supplies.begin(), supplies.end(), [](const auto& stack) {
            return stack && stack->ItemId == 1 && stack->CurrentLevel == 2 && stack->SlotId == 0;
        });
    }));
    items = OpenSlot(*screen, kSupplySlot);
    ASSERT_NE(items, nullptr) << Current();
    ASSERT_EQ(items->_commanderItems.size(), 2u);
    ASSERT_EQ(items->_commanderItems[1].Get()->_commanderSupplyItem->CurrentLevel, 2);

    // The new ration into the slot the horn runs in: the confirmation says what happens to it.
    UICommanderItemListing* ration = items->_commanderItems[1].Get();
    ASSERT_TRUE(TapWhenReady(ration->_equipButton.Get()));
    auto* confirm = CurrentAs<UIModalEquipSupply>();
    ASSERT_NE(confirm, nullptr) << Current();
    EXPECT_NE(Label(confirm->_firstDescriptionLabel).find("War horn"), std::string::npos)
        << Label(confirm->_firstDescriptionLabel);
    ASSERT_TRUE(TapWhenReady(confirm->_confirmButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.heroHandler.equipSupply").size() == 1; }));
    EXPECT_EQ(Body("city.heroHandler.equipSupply"), R"({"id":1,"level":2,"slot":1,"commanderId":7})");
    ASSERT_TRUE(Pump([] {
        const auto commander = CommandersHandler::Instance().GetCommander(7);
        return commander->GetItemSlot("supply", 1)->ItemID == 1;
    }));
}

// A set piece worn by another commander, equipped from the set modal of the commander on show:
// asked first with the wearer's name; confirmed, it goes on the commander on show and the
// commanders screen's picker takes every commander again. A commander away from the city is
// refused before anything changes.
TEST_F(CommanderItemWindowsTapsTest, ASetPieceWornByAnotherCommanderAsksFirstAndAnAwayCommanderIsRefused) {
    ASSERT_TRUE(CityShown());
    const auto setRowWornBy = [](UIModalCommanderItemSetDetails& set, std::uint32_t wearer) {
        UICommanderItemSetListing* found = nullptr;
        for (auto* row : set.Object().GetComponentsInChildren<UICommanderItemSetListing>())
            if (row->_commanderEquipmentItem && row->_commanderEquipmentItem->CommanderId == wearer)
                found = row;
        return found;
    };
    const auto openSet = [&](std::uint32_t commander) -> UIModalCommanderItemSetDetails* {
        UIWindowCommandersFullscreen* screen = OpenCommander(commander);
        if (screen == nullptr) return nullptr;
        UIWindowCommanderItems* items = OpenSlot(*screen, kHelmetSlot);
        UICommanderItemListing* helmet = items != nullptr ? Row(*items, 1) : nullptr;
        if (helmet == nullptr || !TapWhenReady(helmet->_setInfoButton.Get())) return nullptr;
        return CurrentAs<UIModalCommanderItemSetDetails>();
    };

    // Commander 12 is on a march: its Equip says so and nothing changes.
    UIModalCommanderItemSetDetails* set = openSet(12);
    ASSERT_NE(set, nullptr) << Current();
    UICommanderItemSetListing* worn = setRowWornBy(*set, 7);
    ASSERT_NE(worn, nullptr);
    ASSERT_TRUE(TapWhenReady(worn->_equipButton.Get()));
    ASSERT_TRUE(ToastShown("Error | The commander must be in the city."));
    EXPECT_EQ(worn->_commanderEquipmentItem->CommanderId, 7u);
    EXPECT_EQ(CurrentAs<UIModalCommanderItemSetDetails>(), set) << Current();

    // Commander 8 at home: asked with 7's name, then the piece is 8's.
    set = openSet(8);
    ASSERT_NE(set, nullptr) << Current();
    worn = setRowWornBy(*set, 7);
    ASSERT_NE(worn, nullptr);
    const std::shared_ptr<CommanderEquipmentItem> piece = worn->_commanderEquipmentItem;
    ASSERT_TRUE(TapWhenReady(worn->_equipButton.Get()));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    const std::string wearer = CommandersHandler::Instance().GetCommander(7)->Name();
    EXPECT_NE(Label(popup->content).find(wearer), std::string::npos) << Label(popup->content);
    ASSERT_TRUE(TapWhenReady(popup->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return piece->CommanderId == 8u; }));
    auto* screen = dynamic_cast<UIWindowCommandersFullscreen*>(
        Screens()->Screens().at(UIWindowCommandersFullscreen::kScreenName).Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PickerIds().size(), CommandersHandler::Instance().commanders.size());
    EXPECT_EQ(screen->selectedCommanderId, 8u);
}

}  // namespace
}  // namespace bluegray::integration
