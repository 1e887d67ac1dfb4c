// The commander item screens in a main scene with the commanders installed: a slot tile's set
// marker and supply countdown, the slot cell of its own, and the upgrade modal at level six, the
// top of every piece, and with copies for two levels.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_window_sections.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "commanders/ui/ui_modal_commander_item_upgrade.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "core/game/game_manager.hpp"
#include "items/ports/item_city_port.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/resource.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Pieces 1 and 2 of set 4, piece 3 of no set, the accessory 21 of set 5; the boots (4) list six
// level records, the last with its bonus, under a maximum of 8.
constexpr const char* kItemScreensConfig = R"({
  "commanders": {"7": {}},
  "heroEquipment": {"pieces": {
      "1": {"id": 1, "type": "Helmet", "set": 4, "maxLevel": 6, "levels": [{}, {"requirements": 2, "silver": 1000, "time": 30},
            {"requirements": 3, "silver": 2000, "time": 60}, {"requirements": 4}]},
      "2": {"id": 2, "type": "BodyArmor", "set": 4, "maxLevel": 6, "levels": [{}]},
      "3": {"id": 3, "type": "Weapon", "maxLevel": 6, "levels": [{}]},
      "21": {"id": 21, "type": "Accessory", "set": 5, "maxLevel": 6, "levels": [{}]},
      "4": {"id": 4, "type": "Boots", "maxLevel": 8, "levels": [{}, {"requirements": 1}, {"requirements": 1}, {"requirements": 1}, {"requirements": 1},
            {"requirements": 1, "bonuses": {"13": 5}}]}}},
  "supplies": {"1": {"id": 1, "maxLevel": 6, "levels": [{"duration": 600}]}}
})";

constexpr std::int64_t kItemScreensNow = 1798372800;  // 2026-12-27 12:00:00 UTC

class CommanderItemScreensTest : public testing::SceneTest {
  protected:
    CommanderItemScreensTest() {
        BuildScene<CommandersModule>();
        ProvideController();
        Game& game = Game::Instance();
        const JsonNode config = boost::json::parse(kItemScreensConfig);
        Game::List<EquipmentItem> equipment;
        for (const auto& [id, piece] : config.at("heroEquipment").at("pieces").as_object())
            equipment.push_back(std::make_shared<EquipmentItem>(piece));
        game.EquipmentItemsDefinitions = std::move(equipment);
        game.SupplyItemsDefinitions =
            Game::List<SupplyItem>{std::make_shared<SupplyItem>(config.at("supplies").at("1"))};
        lifecycle.ConfigData.Invoke(config);
        CommandersHandler::Instance().SelectedCommander = CommandersHandler::Instance().GetCommander(7);
        Steps(1);
    }
    ~CommanderItemScreensTest() override {
        equipment_state::ResetPendingEdit();
        Game& game = Game::Instance();
        game.CommanderEquipmentItems.clear();
        game.CommanderSupplyItems.clear();
        game.EquipmentItemsDefinitions.reset();
        game.SupplyItemsDefinitions.reset();
        CommandersHandler::Instance().SelectedCommander = nullptr;
    }
    // The player data's owned pieces ("equipment") or supplies ("supplies"), then the commanders'
    // items.
    static void Read(const char* key, const char* records) {
        LoginDataReaders::Instance().Read(LoginMessage::Player, JsonObject{{key, boost::json::parse(records)},
                                                                           {"commanders", JsonArray{}}});
    }
    // A clickable tile standing for slot `index` of commander 7.
    UICommanderItemAvatar* SlotTile(std::size_t index) {
        SceneObject* row = SceneObject::Create("Slot Row");
        row->AddComponent<RectTransform>();
        UICommanderItemAvatar* tile = nullptr;
        for (std::size_t i = 0; i <= index; ++i) tile = UICommanderItemAvatar::Build(*row, 100, true);
        tile->SetAsEquipmentSlot(CommandersHandler::Instance().GetCommander(7));
        return tile;
    }
    UIModalCommanderItemUpgrade* OpenUpgrade(std::int32_t pieceId) {
        const auto piece = equipment_state::GetEquipmentItemState(pieceId);
        commander_items_windows::OpenEquipmentUpgrade(piece, FindEquipmentItemDefinition(pieceId), {});
        Steps(5);
        return dynamic_cast<UIModalCommanderItemUpgrade*>(Screens()->Current.Get());
    }
    static bool Shown(const Weak<SceneObject>& part) {
        return part.Get() != nullptr && part.Get()->ActiveSelf();
    }

    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0), std::chrono::hours(0)};
    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

TEST_F(CommanderItemScreensTest, TheSetMarkerShowsFromTwoPiecesOfTheSet) {
    // One piece of set 4 and one of no set: no marker.
    Read(
        "equipment",
        R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1}, {"id": 3, "level": 1, "commanderId": 7, "slot": 1}])");
    UICommanderItemAvatar* helmet = SlotTile(0);
    EXPECT_EQ(helmet->SlotIndex(), 0);
    EXPECT_FALSE(Shown(helmet->_setIndicator));
    EXPECT_FALSE(Shown(helmet->_border));
    // A second piece of the set: the marker.
    Read(
        "equipment",
        R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1}, {"id": 3, "level": 1, "commanderId": 7, "slot": 1},
             {"id": 2, "level": 1, "commanderId": 7, "slot": 1}])");
    helmet->SetAsEquipmentSlot(CommandersHandler::Instance().GetCommander(7));
    EXPECT_TRUE(Shown(helmet->_setIndicator));
    EXPECT_EQ(helmet->_levelLabel.Get()->text, "LevelShort 1");
}

// The slot cell of its own: the helmet slot of owned commander 7 shows the worn piece's level and
// opens the commander items window on the helmets; a commander the player does not own says so.
TEST_F(CommanderItemScreensTest, TheSlotCellShowsItsSlotAndActsOnATapAsTheItemTileDoes) {
    Read("equipment", R"([{"id": 1, "level": 3, "commanderId": 7, "slot": 1}])");
    SceneObject* row = SceneObject::Create("Cell Row");
    row->AddComponent<RectTransform>();
    CommanderWindowExtraItemSlot* cell = CommanderWindowExtraItemSlot::Build(*row, 100);
    EXPECT_EQ(cell->SlotIndex(), 0) << "the first of its siblings: the helmet";
    const auto commander = CommandersHandler::Instance().GetCommander(7);
    ASSERT_NE(commander, nullptr);
    cell->Setup(commander);
    ASSERT_NE(cell->AttachedSlot(), nullptr);
    EXPECT_EQ(cell->AttachedSlot()->SlotType, "Helmet");
    EXPECT_EQ(cell->itemLevel->text, "3");
    EXPECT_TRUE(cell->itemLevel->Object().ActiveSelf());
    EXPECT_FALSE(cell->lockedObject->ActiveSelf());
    EXPECT_EQ(cell->itemImage->spriteName, cell->AttachedSlot()->GetIconName());

    // Not owned: the tap says so and opens nothing.
    ASSERT_FALSE(commander->IsUnlocked());
    const std::size_t toasts = Toasts().size();
    cell->OnClick();
    Steps(5);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), "Error | CommanderIsLockedError");
    EXPECT_NE(CurrentScreen(), UIWindowCommanderItems::kScreenName);
    // Owned: the tap opens the items window on the helmets.
    commander->playerData.Level = 5;
    cell->Setup(commander);
    cell->OnClick();
    Steps(5);
    EXPECT_EQ(CurrentScreen(), UIWindowCommanderItems::kScreenName);
}

TEST_F(CommanderItemScreensTest, ARunningSupplysCountdownEndsInTheEmptySupplyLook) {
    Read("supplies",
         fmt::format(R"([{{"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": {}}}])",
                     kItemScreensNow + 3)
             .c_str());
    UICommanderItemAvatar* supply = SlotTile(7);  // the first supply slot
    ASSERT_TRUE(supply->Object().ActiveInHierarchy());
    Steps(1);
    EXPECT_TRUE(supply->CountdownRunning());
    EXPECT_TRUE(Shown(supply->_border));
    EXPECT_EQ(supply->_timerLabel.Get()->text, "00:03");
    // Past its end the tile is an empty supply slot.
    clock.Advance(std::chrono::seconds(5));
    Steps(12);
    EXPECT_FALSE(supply->CountdownRunning());
    EXPECT_EQ(supply->_itemImage.Get()->spriteName, "commander_supplies_supply");
    EXPECT_FALSE(supply->_timerLabel.Get()->Object().Parent()->ActiveSelf());
    EXPECT_FALSE(Shown(supply->_border));
}

TEST_F(CommanderItemScreensTest, ASupplyRunningForDecadesCountsDownInDaysAndKeepsRunning) {
    // Past the 32-bit range of seconds (the local server gives a supply that lasts until 2100).
    Read("supplies",
         fmt::format(R"([{{"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": {}}}])",
                     kItemScreensNow + 3'000'000'000LL)
             .c_str());
    UICommanderItemAvatar* supply = SlotTile(7);
    Steps(1);
    clock.Advance(std::chrono::seconds(2));
    Steps(12);
    EXPECT_TRUE(supply->CountdownRunning());
    // 34722 days, 5 hours and 19:58 are left: the badge shows the days and hours.
    EXPECT_EQ(supply->_timerLabel.Get()->text, "34722d 5h");
    // It keeps counting: twenty minutes on, its hour has run out.
    clock.Advance(std::chrono::minutes(20));
    Steps(12);
    EXPECT_TRUE(supply->CountdownRunning());
    EXPECT_EQ(supply->_timerLabel.Get()->text, "34722d 4h");
}

TEST_F(CommanderItemScreensTest, TheUpgradeModalStopsAtLevelSixWithTheTopLevelsBonuses) {
    // Level 6 is the top, whatever maximum the definition gives: the buttons give way to the
    // top-level part, and the bonus rows show the last record's values, not nothing.
    Read("equipment", R"([{"id": 4, "level": 6, "items": 3}])");
    UIModalCommanderItemUpgrade* modal = OpenUpgrade(4);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_TRUE(modal->_isItemMaxLevel);
    EXPECT_TRUE(Shown(modal->_maxLevelReachedContainer));
    EXPECT_FALSE(Shown(modal->_buttonContainer));
    const auto lines = modal->_requirements.Get()->Children();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]->GetComponentInChildren<Text>()->text, "3</color>");
    const auto rows = modal->_bonusesGroup.Get()->GetComponentsInChildren<UIComponentDynamicValuesRow>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_normalText.Get()->text, "");
    EXPECT_EQ(rows[0]->_greenText.Get()->text, "+5%");
    // No level selector can be chosen beyond it.
    for (const auto& selector : modal->_levelSelectors) EXPECT_TRUE(selector.Get()->Disabled());
}

TEST_F(CommanderItemScreensTest, LevelFiveOfAnEightLevelPieceStillUpgrades) {
    Read("equipment", R"([{"id": 4, "level": 5, "items": 3}])");
    UIModalCommanderItemUpgrade* modal = OpenUpgrade(4);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_FALSE(modal->_isItemMaxLevel);
    EXPECT_EQ(modal->_selectedLevel, 6);
    EXPECT_TRUE(Shown(modal->_buttonContainer));
}

TEST_F(CommanderItemScreensTest, CopiesForTwoLevelsPreselectTheLevelTwoAbove) {
    // The helmet at level 1 with 5 copies: 2 for level 2 and 3 for level 3.
    Read("equipment", R"([{"id": 1, "level": 1, "items": 5}])");
    UIModalCommanderItemUpgrade* modal = OpenUpgrade(1);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_EQ(modal->_selectedLevel, 3);
    EXPECT_EQ(modal->_instantUpgradeButton.Get()->State(), ScaleButton::ButtonState::Enabled);
    // Level 4 would need 4 more: chosen, the buttons turn to their refusal.
    Toggle* four = modal->_levelSelectors[2].Get()->_extensionsToggle.Get();
    four->SetIsOn(true);
    Steps(1);
    EXPECT_EQ(modal->_selectedLevel, 4);
    EXPECT_EQ(modal->_upgradeButton.Get()->State(), ScaleButton::ButtonState::Disabled);
    EXPECT_EQ(modal->_requirements.Get()->Children()[0]->GetComponentInChildren<Text>()->text,
              "<color=#E5001A>5</color> / 9");
}

// The resources window opened for silver, and a price of one gold a second.
struct ShortfallPorts : ItemsPort, ItemCityPort {
    std::vector<std::pair<std::int32_t, std::uint32_t>> opened;
    void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) override {
        opened.emplace_back(resource, quantity);
    }
    std::optional<std::uint32_t> GetGoldNeeded(std::int32_t seconds) const override {
        return static_cast<std::uint32_t>(seconds);
    }
};

TEST_F(CommanderItemScreensTest, EachShortfallLeadsWhereThePlayerCanMakeItUp) {
    ShortfallPorts ports;
    testing::ScopedPort<ItemsPort> items(ports);
    testing::ScopedPort<ItemCityPort> city(ports);
    Read("equipment", R"([{"id": 1, "level": 1, "items": 5}])");
    UIModalCommanderItemUpgrade* modal = OpenUpgrade(1);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    ASSERT_EQ(modal->_selectedLevel, 3);
    // Level 3's own 60 seconds at one gold each.
    EXPECT_EQ(modal->_instantPrice, 60);
    // No silver: the resources window for the 3,000 of levels 2 and 3.
    modal->OnUpgrade();
    modal->OnInstantUpgrade();
    EXPECT_EQ(ports.opened, (std::vector<std::pair<std::int32_t, std::uint32_t>>{{5, 3000}, {5, 3000}}));
    // Silver enough but no gold: the offer of the store.
    Game::Instance().m_Resources[5] = std::make_shared<Resource>(boost::json::parse(
        R"({"type": 5, "amount": 5000, "updated_at": 0, "production": 0, "productionBonus": 0, "capacityBonus": 0, "capacity": 9000})"));
    Game::Instance().m_GoldAmount = 0;
    modal->OnInstantUpgrade();
    EXPECT_EQ(ports.opened.size(), 2u);
    auto* store = Current<UIWindowGeneralPopup>();
    ASSERT_NE(store, nullptr) << CurrentScreen();
    Screens()->Hide(store);
    Steps(3);
    // Another piece's upgrade under way: the popup says so.
    GameManager::isEquipmentUpgradeInProgress = true;
    modal->OnUpgrade();
    GameManager::isEquipmentUpgradeInProgress = false;
    auto* busy = Current<UIWindowGeneralPopup>();
    ASSERT_NE(busy, nullptr) << CurrentScreen();
    EXPECT_EQ(busy->header.Get()->text, "EquipmentUpgradeInProgressPopupTitle");
    // Short of copies or supplies: the disabled buttons' toasts.
    modal->OnDisabledUpgrade();
    modal->OnDisabledSupplyUpgrade();
    Steps(1);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(),
                        "EquipmentUpgradeNotEnoughPartsNotificationTitle | "
                        "EquipmentUpgradeNotEnoughPartsNotificationText"),
              toasts.end());
    EXPECT_NE(
        std::find(
            toasts.begin(), toasts.end(),
            "SupplyUpgradeNotEnoughPartsNotificationTitle | SupplyUpgradeNotEnoughPartsNotificationText"),
        toasts.end());
    Game::Instance().m_Resources[5] = nullptr;
}

TEST_F(CommanderItemScreensTest, EquippingFromTheSetDetailsUsesTheFirstSlot) {
    Read("equipment", R"([{"id": 21, "level": 1}])");
    UIWindowCommanderItems::ViewType = commander_item_rules::ItemsView::Equipment;
    commander_items_windows::OpenSetDetails(5);
    Steps(5);
    auto* details = dynamic_cast<UIModalCommanderItemSetDetails*>(Screens()->Current.Get());
    ASSERT_NE(details, nullptr) << CurrentScreen();
    const auto rows = details->Object().GetComponentsInChildren<UICommanderItemSetListing>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->_equipButton.Get()->Object().ActiveSelf());
    rows[0]->OnEquip();
    Steps(1);
    const auto piece = equipment_state::GetEquipmentItemState(21);
    EXPECT_EQ(piece->CommanderId, 7u);
    EXPECT_EQ(piece->SlotId, 1);
    // The item-changed event redrew the modal: the piece is worn here now.
    const auto redrawn = details->Object().GetComponentsInChildren<UICommanderItemSetListing>();
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_FALSE(redrawn[0]->_equipButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(UIModalCommanderItemSetDetails::EquippedItemsCount, 1);
}

}  // namespace
}  // namespace bluegray
