// The commander items in the program against the local game server: the login's equipment and
// supplies fill the commanders' slots (the supply slot that research 47 opens, not the one of
// research 59), the running equipment upgrade shows in the main screen's queue display with its
// description, a help asked for it comes back as the player's own help entry, its end shows the
// toast, and the player who taps Items finds the commander items with their names, icons and
// descriptions.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/items/item.hpp"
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

#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

class CommanderItemsTapsTest : public LoadedGameTest {
  protected:
    // The server's term table is in before the login (as a player's cached one is), so that the
    // records built at the login read their texts.
    CommanderItemsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommanderItemsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    // The game loaded, the interface free and the server's term table in.
    static bool UpgradeTermAndBottomMenuIn() {
        return texts::Term("EquipmentUpgradeProcessBar") != "" && UIComponentBottomMenu::Find() != nullptr;
    }
    // The queue display's row of the equipment upgrade; none while it shows none.
    static UIComponentNewQueueDisplayItem* UpgradeRow() {
        UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
        if (panel == nullptr) return nullptr;
        for (auto* row : panel->SpawnedRows()) {
            if (row && row->QueueTimer() && row->QueueTimer() == Game::Instance().UpgradeEquipmentTimer)
                return row;
        }
        return nullptr;
    }
};

TEST_F(CommanderItemsTapsTest, TheUpgradeShowsInTheQueueAndTheItemsShowTheCommanderItems) {
    ASSERT_TRUE(Loaded(UpgradeTermAndBottomMenuIn));
    // The login's equipment and supplies sit in their commanders' slots.
    const auto seven = CommandersHandler::Instance().GetCommander(7);
    const auto eight = CommandersHandler::Instance().GetCommander(8);
    ASSERT_TRUE(seven && eight);
    EXPECT_EQ(seven->GetItemSlot("helmet", 1)->GetIconName(), "commander_equipment_1");
    EXPECT_EQ(seven->GetItemSlot("helmet", 1)->GetLevel(), 2);
    EXPECT_EQ(eight->GetItemSlot("weapon", 1)->ItemID, 3);
    EXPECT_EQ(seven->GetItemSlot("supply", 1)->ItemID, 2);
    // The researches arrive by the server's push after the login.
    EXPECT_TRUE(Pump([&] { return seven->GetItemSlot("supply", 1)->IsUnlocked(); }));
    EXPECT_FALSE(seven->GetItemSlot("supply", 2)->IsUnlocked());
    EXPECT_TRUE(seven->GetItemSlot("accessory", 2)->EmptyButCanBeFilled());  // the spare ring
    // Set 4's helmet and mail on 7: the two-piece tier adds its 5 to the helmet's bonus 19.
    EXPECT_FLOAT_EQ(seven->GetBonusValue(19), 4.0f + 5.0f);

    // The running upgrade of the weapon to level 4, described in the queue display.
    ASSERT_TRUE(GameManager::isEquipmentUpgradeInProgress);
    UIComponentNewQueueDisplayItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (row = UpgradeRow()) != nullptr && row->_description &&
               row->_description->text == "Upgrading Weapon to level 4";
    })) << (row && row->_description ? row->_description->text : "no row");

    // The player taps Items, then the commanders' tab: the talent parts, the universal part, the
    // rank points and the skill reset are listed; tapping one shows its name and description.
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    ASSERT_TRUE(PlayerInput::Tap(menu->_menuButton3->Object()));
    UIWindowInventory* inventory = nullptr;
    ASSERT_TRUE(Pump([&] {
        inventory = FindObjectOfType<UIWindowInventory>();
        return inventory != nullptr && inventory->Object().ActiveInHierarchy();
    }));
    SceneObject* tab = inventory->Object().Find("Sub Tabs/Commanders");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*tab));
    struct Expected {
        std::int32_t id;
        const char* icon;
        const char* title;
        const char* description;
    };
    const Expected expected[] = {
        {2121, "commanderTalent121", "Supply train", "Raises a talent of "},
        {2201, "commander_universal_talent_epic", "Epic universal talent part",
         "Converts into any commander's talent parts."},
        {2211, "commander_rank_point_Epic", "Epic rank points", "Gives 10 rank points to an epic commander."},
        {2302, "resetHeroSkillTree", "Skill reset", "Gives back every skill point of a commander."},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        ItemDisplayInventory* cell = nullptr;
        ASSERT_TRUE(Pump([&] {
            for (ItemDisplayInventory* c :
                 inventory->Object().GetComponentsInChildren<ItemDisplayInventory>()) {
                if (c->Object().ActiveInHierarchy() && c->ItemData() && c->ItemData()->IntegerId() == e.id)
                    cell = c;
            }
            return cell != nullptr;
        }));
        EXPECT_EQ(cell->ItemData()->GetIconSpriteName(), e.icon);
        ASSERT_TRUE(PlayerInput::Tap(cell->Object()));
        UIInventoryBottomMenu* details = inventory->_bottomMenu.Get();
        ASSERT_TRUE(Pump([&] { return details->_itemTitle->text.find(e.title) != std::string::npos; }))
            << details->_itemTitle->text;
        if (*e.description != '\0') {
            EXPECT_NE(details->_itemDescription->text.find(e.description), std::string::npos)
                << details->_itemDescription->text;
        }
    }
}

TEST_F(CommanderItemsTapsTest, AHelpForTheUpgradeComesBackAndItsEndShowsTheToast) {
    ASSERT_TRUE(Loaded(UpgradeTermAndBottomMenuIn));
    ASSERT_TRUE(Game::Instance().UpgradeEquipmentTimer);
    // The fixture's player is in no alliance, so the queue row offers no help; the timer is marked
    // as one whose help may be asked (as the row does for a member) and the player taps Help All.
    // The server's refresh then brings the player's own help entry.
    Game& game = Game::Instance();
    game._helpRequests.SetValue(1);
    game.TimersWithHelpAvailableRx.SetValue({game.UpgradeEquipmentTimer});
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Help All Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([] { return UIComponentHelpAllButton::Find()->IsShown(); }));
    ASSERT_TRUE(PlayerInput::Tap(*button));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.cityHandler.requestHelp").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.requestHelp").at(0)),
              R"({"type":"upgradeEquipment"})");
    ASSERT_TRUE(Pump([] {
        for (const auto& help : Game::Instance().m_UserHelpRequests) {
            const JsonObject* entry = help.if_object();
            if (entry && entry->contains("type") && entry->at("type") == "upgradeEquipment") return true;
        }
        return false;
    }));

    // The server's clock runs to the end of the upgrade.
    dev.AdvanceClock(3600);
    ASSERT_TRUE(Pump([] { return !GameManager::isEquipmentUpgradeInProgress; }));
    EXPECT_EQ(Game::Instance().UpgradeEquipmentTimer, nullptr);
    ASSERT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast == "Equipment upgraded | Iron sabre reached level 4.") return true;
        return false;
    }));
}

}  // namespace
}  // namespace bluegray::integration
