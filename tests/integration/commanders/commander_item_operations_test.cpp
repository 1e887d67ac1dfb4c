// The commander item and preset operations in the program against the local game server, which
// plays its side: the pending edit's equip and unequip with the server's refusal of a commander
// away from the city putting the piece back, taking everything off, the automatic equip, the
// upgrades with time and at once, the supplies put on, taken off and crafted with the server's
// stack pushes, the presets saved, applied and cleared, and the player who taps Items and uses an
// equipment or a supplies chest sees the received-items popup list what it gave.
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/items/item.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/toast_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

class CommanderItemOperationsTest : public LoadedGameTest {
  protected:
    CommanderItemOperationsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderItemOperationsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    static bool BottomMenuIn() { return UIComponentBottomMenu::Find() != nullptr; }
    static void Select(std::uint32_t commanderId) {
        CommandersHandler::Instance().SelectedCommander =
            CommandersHandler::Instance().GetCommander(commanderId);
    }
    static std::shared_ptr<CommanderEquipmentItem> Piece(std::int32_t id) {
        return equipment_state::GetEquipmentItemState(id);
    }
    static Commander& Get(std::uint32_t id) { return *CommandersHandler::Instance().GetCommander(id); }
    // The server's record of a piece or supply: its "commanderId" (0 for none).
    const JsonObject* ServerPiece(std::int32_t id) const {
        static JsonObject state;
        state = dev.State();
        for (const JsonNode& piece : state.at("equipment").as_array()) {
            if (piece.as_object().at("id").to_number<std::int64_t>() == id) return &piece.as_object();
        }
        return nullptr;
    }
    static std::int64_t Wearer(const JsonObject* record) {
        const JsonNode* commander = record ? record->if_contains("commanderId") : nullptr;
        return commander ? commander->to_number<std::int64_t>() : 0;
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
};

TEST_F(CommanderItemOperationsTest, EquipmentChangesReachTheServerAndARefusalPutsThePieceBack) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    // Commander 7 takes the boots that 8 wears: one equip, and the server moves them.
    Select(7);
    equipment_state::StoreInitialState("boots", 1);
    equipment_state::EquipEquipmentItem(Piece(4), 1);
    EXPECT_EQ(Get(8).GetItemSlot("boots", 1)->ItemID, 0);
    equipment_state::CommitModifiedState(false);
    ASSERT_TRUE(Pump([&] { return dev.Requests(equipment_operations::kEquip).size() == 1; }));
    EXPECT_EQ(Body(equipment_operations::kEquip, 0), R"({"equipmentId":4,"slot":1,"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return Wearer(ServerPiece(4)) == 7; }));
    EXPECT_TRUE(dev.Requests(equipment_operations::kUnequip).empty());

    // Commander 12 is on a march: the server refuses, and the helmet goes back to 7.
    Select(12);
    equipment_state::StoreInitialState("helmet", 1);
    equipment_state::EquipEquipmentItem(Piece(1), 1);
    equipment_state::CommitModifiedState(false);
    ASSERT_TRUE(ToastShown("Error | Please try again later."));
    EXPECT_EQ(Piece(1)->CommanderId, 7u);
    EXPECT_EQ(Get(7).GetItemSlot("helmet", 1)->ItemID, 1);
    EXPECT_EQ(Get(12).GetItemSlot("helmet", 1)->ItemID, 0);
    EXPECT_EQ(Wearer(ServerPiece(1)), 7);

    // A reply without a code (a replaced connection) is no success either.
    Select(7);
    dev.Reply(equipment_operations::kUnequip, JsonObject{{"msg", JsonObject{}}});
    equipment_state::StoreInitialState("helmet", 1);
    equipment_state::UnEquipEquipmentItem(Piece(1), 1);
    equipment_state::CommitModifiedState(false);
    ASSERT_TRUE(Pump([&] { return dev.Requests(equipment_operations::kUnequip).size() == 1; }));
    ASSERT_TRUE(Pump([&] { return Piece(1)->CommanderId == 7u; }));
    EXPECT_EQ(Get(7).GetItemSlot("helmet", 1)->ItemID, 1);
    // Sent again, the unequip is played.
    equipment_state::StoreInitialState("helmet", 1);
    equipment_state::UnEquipEquipmentItem(Piece(1), 1);
    equipment_state::CommitModifiedState(false);
    ASSERT_TRUE(Pump([&] {
        return Wearer(ServerPiece(1)) == 0 && dev.Requests(equipment_operations::kUnequip).size() == 2;
    }));
    EXPECT_EQ(Body(equipment_operations::kUnequip, 1), R"({"equipmentId":1,"slot":1,"commanderId":7})");

    // Everything off commander 7.
    std::vector<std::shared_ptr<CommanderEquipmentItem>> worn;
    for (const auto& piece : Game::Instance().CommanderEquipmentItems)
        if (piece->CommanderId == 7) worn.push_back(piece);
    ASSERT_EQ(worn.size(), 2u);  // the mail and the boots
    equipment_operations::ClearAllEquipment(worn, 7);
    ASSERT_TRUE(Pump([&] { return Get(7).GetItemSlot("boots", 1)->ItemID == 0; }));
    EXPECT_EQ(Body(equipment_operations::kUnequipAll, 0), R"({"commanderId":7})");
    EXPECT_EQ(Get(7).GetItemSlot("bodyarmor", 1)->ItemID, 0);
    EXPECT_EQ(Get(7).GetItemSlot("boots", 1)->ItemID, 0);
    EXPECT_EQ(Wearer(ServerPiece(2)), 0);

    // The automatic equip for the purpose Fight puts the helmet and mail on 8.
    Select(8);
    auto helmet = std::const_pointer_cast<EquipmentItem>(FindEquipmentItemDefinition(1));
    auto mail = std::const_pointer_cast<EquipmentItem>(FindEquipmentItemDefinition(2));
    ASSERT_TRUE(helmet && mail);
    helmet->ToBeEqOnSlotID = 1;
    mail->ToBeEqOnSlotID = 1;
    equipment_operations::AutoEquipEquipment({helmet, mail}, 8, true, "Fight");
    ASSERT_TRUE(Pump([&] { return Get(8).GetItemSlot("helmet", 1)->ItemID == 1; }));
    EXPECT_EQ(Body(equipment_operations::kAutoEquip, 0),
              R"({"equipment":{"1":"1","2":"1"},"commanderId":8,"fromOthers":true,"preset":"Fight"})");
    EXPECT_EQ(Get(8).GetItemSlot("helmet", 1)->ItemID, 1);
    EXPECT_EQ(Wearer(ServerPiece(2)), 8);
    EXPECT_TRUE(Game::Instance().ItemsEquipped.empty());
}

TEST_F(CommanderItemOperationsTest, UpgradesWithTimeAndAtOnceReachTheServer) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    // At once: the helmet from level 2 to 3 with its three copies.
    int succeeded = 0;
    equipment_operations::InstantUpgradeEquipment(1, 2, 3, 300, [&] { ++succeeded; });
    ASSERT_TRUE(Pump([&] { return succeeded == 1; }));
    EXPECT_EQ(Body(equipment_operations::kInstantUpgradeEquipment, 0),
              R"({"equipmentId":1,"currentLevel":2,"level":3,"upgradeCost":300})");
    EXPECT_EQ(Piece(1)->CurrentLevel, 3);
    ASSERT_TRUE(Pump([&] { return Piece(1)->ItemsOwned == 0; }));  // the server's push of the copies

    // With time, while the weapon's upgrade runs: refused, and the player is told.
    equipment_operations::UpgradeEquipment(4, 1, 2, [&] { ++succeeded; });
    ASSERT_TRUE(ToastShown("Error | Please try again later."));
    EXPECT_EQ(succeeded, 1);
    // Once it has ended, the boots' upgrade starts: the timer is stored and the listing told twice.
    dev.AdvanceClock(3600);
    ASSERT_TRUE(Pump([] { return !GameManager::isEquipmentUpgradeInProgress; }));
    ASSERT_TRUE(Pump([&] { return Piece(3)->CurrentLevel == 4; }));  // the finish's piece push
    std::vector<std::int32_t> told;
    auto listing =
        GameManagerEvents::OnUpdateCommanderItem.Subscribe([&](std::int32_t id) { told.push_back(id); });
    // The listing is told before and after the success callback (the copies' push tells it too,
    // before or after the reply).
    std::ptrdiff_t toldAtSuccess = -1;
    equipment_operations::UpgradeEquipment(4, 1, 2, [&] {
        ++succeeded;
        toldAtSuccess = std::count(told.begin(), told.end(), 4);
    });
    ASSERT_TRUE(Pump([&] { return succeeded == 2; }));
    EXPECT_EQ(Body(equipment_operations::kUpgradeEquipment, 1),
              R"({"equipmentId":4,"level":2,"currentLevel":1})");
    EXPECT_TRUE(GameManager::isEquipmentUpgradeInProgress);
    ASSERT_NE(Game::Instance().UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(Game::Instance().UpgradeEquipmentTimer->EquipmentId, 4);
    ASSERT_TRUE(Pump([&] { return std::count(told.begin(), told.end(), 4) == 3; }));
    EXPECT_GE(toldAtSuccess, 1);
    EXPECT_LE(toldAtSuccess, 2);
}

TEST_F(CommanderItemOperationsTest, SuppliesArePutOnTakenOffAndCraftedWithTheServer) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    const auto stack = [](std::int32_t id, std::int32_t level) {
        return supply_state::GetSupplyItemByLevel(id, level);
    };
    // Three rations of level 1 make one of level 2; the server's pushes bring the new stack.
    bool crafted = false;
    auto upgraded = GameManagerEvents::OnUpgradeCommanderSupply.Subscribe([&] { crafted = true; });
    equipment_operations::UpgradeSupply(1, 2, 500, {{1, 3}});
    ASSERT_TRUE(Pump([&] { return crafted && stack(1, 2) != nullptr; }));
    EXPECT_EQ(Body(equipment_operations::kUpgradeSupply, 0),
              R"({"id":1,"level":2,"cost":500,"consumed":{"1":3}})");
    EXPECT_EQ(stack(1, 1), nullptr);
    EXPECT_TRUE(ToastShown("Supplies crafted | Rations of level 2 is ready."));

    // The new ration on commander 8's empty slot: the server's end time is the running one's.
    equipment_operations::EquipSupply(nullptr, stack(1, 2), 1, 8);
    ASSERT_TRUE(Pump([&] { return supply_state::GetSupplyItemState(1, 8, 1) != nullptr; }));
    EXPECT_EQ(Body(equipment_operations::kEquipSupply, 0), R"({"id":1,"level":2,"slot":1,"commanderId":8})");
    const JsonObject state = dev.State();
    std::int64_t serverEnd = 0;
    for (const JsonNode& s : state.at("supplies").as_array())
        if (s.as_object().contains("commanderId") && s.at("commanderId") == 8)
            serverEnd = s.at("finishAt").to_number<std::int64_t>();
    EXPECT_EQ(supply_state::GetSupplyItemState(1, 8, 1)->FinishAt, serverEnd);
    EXPECT_EQ(stack(1, 2), nullptr);
    EXPECT_EQ(Get(8).GetItemSlot("supply", 1)->ItemID, 1);

    // The war horn off commander 7: it keeps its time, out of the slot.
    const auto horn = supply_state::GetSupplyItemState(2, 7, 1);
    ASSERT_NE(horn, nullptr);
    const std::int64_t hornEnd = horn->FinishAt;
    EXPECT_GT(hornEnd, 0);
    equipment_operations::UnEquipSupply(horn, 1, false);
    ASSERT_TRUE(Pump([&] { return horn->CommanderId == 0; }));
    EXPECT_EQ(Body(equipment_operations::kUnequipSupply, 0), R"({"slot":1,"commanderId":7})");
    EXPECT_EQ(horn->FinishAt, hornEnd);
    EXPECT_EQ(Get(7).GetItemSlot("supply", 1)->ItemID, 0);

    // Commander 12 is away: refused with the text that says so.
    equipment_operations::EquipSupply(nullptr, horn, 1, 12);
    ASSERT_TRUE(ToastShown("Error | The commander must be in the city."));
    EXPECT_EQ(horn->CommanderId, 0u);
}

TEST_F(CommanderItemOperationsTest, PresetsAreSavedAppliedAndClearedWithTheServer) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    CommandersHandler& handler = CommandersHandler::Instance();
    // The login's presets: 7's partial one, 8's full kit.
    ASSERT_NE(Get(7).GetPresetBySlot(1), nullptr);
    EXPECT_EQ(Get(7).GetPresetBySlot(1)->State, CommanderPreset::CommanderPresetState::PartiallySet);
    ASSERT_NE(Get(8).GetPresetBySlot(1), nullptr);
    EXPECT_EQ(Get(8).GetPresetBySlot(1)->State, CommanderPreset::CommanderPresetState::Set);

    // A new draft of slot 2 for 7, saved.
    Select(7);
    const auto draft = CommanderPreset::NewDraft(2);
    draft->AddEquipment(21, 1);
    draft->AddOrUpdateSkillPoints(2, 3, 0);
    draft->Save();
    ASSERT_TRUE(Pump([&] { return !dev.Requests(preset_operations::kSavePreset).empty(); }));
    EXPECT_EQ(Body(preset_operations::kSavePreset, 0),
              R"({"type":"commander","name":"Preset 2","slot":2,"commanderId":7,)"
              R"("preset":{"equipment":{"21":"1"},"skills":{"2":"3"}}})");
    ASSERT_TRUE(Pump([&] {
        const JsonObject state = dev.State();
        const JsonObject& presets = state.at("commanderPresets").as_object();
        return presets.contains("7") && presets.at("7").as_object().contains("2");
    }));

    // Applied with the owned preset item: the ring goes on 7, the marker holds slot 2.
    bool applied = false;
    preset_operations::EquipHeroPreset(
        "2401", 2,
        [&] {
            equipment_state::EquipCommanderPreset(2);
            applied = true;
        },
        7, false);
    ASSERT_TRUE(Pump([&] { return applied; }));
    EXPECT_EQ(Body(preset_operations::kUsePresetItem, 0), R"({"id":"2401","slot":2,"commanderId":7})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(7), 2);
    EXPECT_EQ(Get(7).GetItemSlot("accessory", 1)->ItemID, 21);
    EXPECT_EQ(Get(7).GetSkillCurrentLevel(2), 3);
    ASSERT_TRUE(Pump([&] { return Wearer(ServerPiece(21)) == 7; }));

    // Another application without the item: bought for gold. Slot 9 has no preset: refused.
    preset_operations::EquipHeroPreset("2401", 9, {}, 7, true, 40);
    ASSERT_TRUE(ToastShown("Error | Please try again later."));
    EXPECT_EQ(Body(preset_operations::kUsePresetItem, 1),
              R"({"id":"2401","slot":9,"commanderId":7,"spendGold":true})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(7), 2);

    // Cleared with a bought reset item: "spendGold" before "commanderId"; the marker goes.
    preset_operations::ResetHeroPreset("2402", 2, 7, true, 30);
    ASSERT_TRUE(Pump([&] { return Get(7).GetPresetBySlot(2) == nullptr; }));
    EXPECT_EQ(Body(preset_operations::kUsePresetItem, 2),
              R"({"id":"2402","slot":2,"spendGold":true,"commanderId":7})");
    EXPECT_EQ(handler.GetCommanderPresetIndex(7), -1);
    const JsonObject state = dev.State();
    EXPECT_FALSE(state.at("commanderPresets").at("7").as_object().contains("2"));
}

// The player taps Items, the chests' tab, a chest and Use: the popup lists what it gave.
TEST_F(CommanderItemOperationsTest, UsingACommanderChestShowsTheReceivedItems) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_TRUE(PlayerInput::Tap(menu->_menuButton3->Object()));
    UIWindowInventory* inventory = nullptr;
    ASSERT_TRUE(Pump([&] {
        inventory = FindObjectOfType<UIWindowInventory>();
        return inventory != nullptr && inventory->Object().ActiveInHierarchy();
    }));
    struct Chest {
        std::int32_t id;
        const char* title;
        std::vector<std::string> lines;
    };
    const Chest chests[] = {
        {2501, "Equipment received", {"Leather gloves", "Iron mail"}},
        {2502, "Supplies received", {"War horn"}},
    };
    for (const Chest& chest : chests) {
        SCOPED_TRACE(chest.id);
        ItemDisplayInventory* cell = nullptr;
        for (const char* tab : {"Chests", "Special", "Commanders", "Resources"}) {
            SceneObject* toggle = inventory->Object().Find(std::string("Sub Tabs/") + tab);
            ASSERT_NE(toggle, nullptr);
            ASSERT_TRUE(PlayerInput::Tap(*toggle));
            (void)Pump(
                [&] {
                    for (ItemDisplayInventory* c :
                         inventory->Object().GetComponentsInChildren<ItemDisplayInventory>())
                        if (c->Object().ActiveInHierarchy() && c->ItemData() &&
                            c->ItemData()->IntegerId() == chest.id)
                            cell = c;
                    return cell != nullptr;
                },
                std::chrono::seconds(2));
            if (cell != nullptr) break;
        }
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(PlayerInput::Tap(cell->Object()));
        UIInventoryBottomMenu* details = inventory->_bottomMenu.Get();
        ASSERT_TRUE(
            Pump([&] { return details->_useButton && details->_useButton->Object().ActiveInHierarchy(); }));
        const std::size_t uses = dev.Requests("city.cityHandler.useItem").size();
        ASSERT_TRUE(PlayerInput::Tap(details->_useButton->Object()));
        ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == uses + 1; }));
        UIModalItemsReceived* popup = nullptr;
        ASSERT_TRUE(Pump([&] {
            popup = FindObjectOfType<UIModalItemsReceived>();
            return popup != nullptr && popup->Object().ActiveInHierarchy() && popup->titleLabel &&
                   popup->titleLabel->text == chest.title;
        }));
        std::vector<std::string> lines;
        for (const auto& row : popup->rows)
            if (row && row->label) lines.push_back(row->label->text);
        EXPECT_EQ(lines, chest.lines);
        SceneObject* ok = popup->Object().Find("Body/Ok");
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(PlayerInput::Tap(*ok));
        ASSERT_TRUE(Pump([&] { return !popup->Object().ActiveInHierarchy(); }));
    }
    // The gloves' copies came by the server's push; the horns are booked in stock.
    ASSERT_TRUE(Pump([&] { return Piece(5)->ItemsOwned == 3; }));
    const auto horns = supply_state::GetSupplyItemByLevel(2, 1);
    ASSERT_NE(horns, nullptr);
    EXPECT_EQ(horns->ItemsOwned, 3);
}

}  // namespace
}  // namespace bluegray::integration
