// The commanders' item slots, equipment answers and the equipment upgrade timer in a main scene with
// the commanders installed: slots before and after their research, the owned items read from the
// player data placed in their commanders' slots, the set and name answers, and the timer's refresh
// and finish pushes (the help entry, the closing of the windows, the toast).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/clock/clock.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {
namespace {

// Six levels for each piece: level L needs L copies and gives bonus 1 = L and bonus 1 = 0.5 again
// (a type named twice), bonus 13 = 2 x L.
constexpr const char* kConfig = R"({
  "commanders": {"7": {}, "8": {}},
  "heroEquipment": {"set": {
      "1": {"id": 1, "type": "Helmet", "set": 4, "maxLevel": 6, "levels": {
        "1": {"bonuses": {"1": 1, "13": 2}}, "2": {"requirements": 2, "bonuses": {"1": 2, "13": 4}},
        "3": {"requirements": 3, "bonuses": {"1": 3, "13": 6}}}},
      "3": {"id": 3, "type": "Weapon", "set": 4, "maxLevel": 6, "levels": [
        {"bonuses": {"1": 2.5, "13": 1.5}}, {"requirements": 2}, {"requirements": 3}]}},
    "loose": {"5": {"id": 5, "type": "Gauntlet", "maxLevel": 6, "levels": [{"bonuses": {"2": 1}}]},
              "21": {"id": 21, "type": "Accessory", "maxLevel": 6, "levels": [{"bonuses": {"2": 1}}]}}},
  "supplies": {"1": {"id": 1, "maxLevel": 6, "levels": [{"duration": 60, "bonuses": {"1": 7}}, {"requirements": 3}]}},
  "setBonuses": {"4": {"2": {"1": 5}, "4": {"1": 10}}}
})";

// Keeps the timers it is handed instead of drawing them, so a test can check how many arrived and
// that they are the same objects as the game's.
struct FakeHud : HudPort {
    std::vector<std::shared_ptr<QueueTimer>> shown;
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override { shown.push_back(timer); }
};

// Builds the scene with the commanders installed, fills the shared Game with a player and the item
// definitions, and then announces the configuration. Much of this lives in singletons that outlast
// a test, so whatever the tests set there is reset by the constructor or the destructor.
class CommanderEquipmentTest : public testing::SceneTest {
  protected:
    CommanderEquipmentTest() {
        BuildScene<CommandersModule>();
        // Collects the push routes by name; Push later looks its handler up here.
        pushes.DefineAll(handlers);
        // 39 is the research that the second accessory slot waits for; its name ends up in that
        // slot's locked text.
        neighbours.researches[39] = {"Second accessory", "research_39"};
        neighbours.terms["ResearchEquipmentSlotNotificationGeneric"] = "Needs {RESEARCH_NAME}";
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        // The id and the name come back as "77" and "Lee" in the help entry of the timer test.
        game.m_User->Id = 77;
        game.m_User->Name = "Lee";
        const JsonNode config = boost::json::parse(kConfig);
        // The model's tables as the configuration loader fills them.
        Game::List<EquipmentItem> equipment;
        // The group names "set" and "loose" are dropped and the pieces end in one flat list. A
        // piece's set comes from its own "set" field.
        for (const auto& [group, pieces] : config.at("heroEquipment").as_object())
            for (const auto& [id, piece] : pieces.as_object())
                equipment.push_back(std::make_shared<EquipmentItem>(piece));
        game.EquipmentItemsDefinitions = std::move(equipment);
        game.SupplyItemsDefinitions =
            Game::List<SupplyItem>{std::make_shared<SupplyItem>(config.at("supplies").at("1"))};
        // Set 4 has two tiers: two pieces give bonus 1 = 5, four pieces give bonus 1 = 10.
        game.CommanderSetsBonuses = {
            std::make_shared<CommanderSetBonuses>(4, config.at("setBonuses").at("4"))};
        // Comes after the tables above are filled, so whatever listens to the configuration
        // already finds the item definitions in place.
        lifecycle.ConfigData.Invoke(config);
        GameManager::isEquipmentUpgradeInProgress = false;
        // The callbacks write into fired through this, so the subscriptions are kept in events and
        // must end before the fixture goes.
        events.push_back(
            GameManagerEvents::UpdateHelpRequestsView.Subscribe([this] { fired.push_back("helps"); }));
        events.push_back(
            GameManagerEvents::UpdateSpeedupWindow.Subscribe([this] { fired.push_back("speedup"); }));
        Steps(1);
    }
    ~CommanderEquipmentTest() override {
        // Must be done in the body: fired is declared after events and so is destroyed before it,
        // and a callback coming between the two would write into a dead vector.
        events.clear();
        Game& game = Game::Instance();
        game.m_User = nullptr;
        game.m_UserHelpRequests.clear();
        game.UpgradeEquipmentTimer = nullptr;
        GameManager::isEquipmentUpgradeInProgress = false;
        CommandersHandler::Instance().SelectedCommander = nullptr;
    }
    // The player data's "equipment" and "supplies" as the commanders read them, then the commanders'
    // items ("commanders", here without commanders of its own).
    static void ReadOwned(const char* equipment, const char* supplies) {
        LoginDataReaders::Instance().Read(LoginMessage::Player,
                                          JsonObject{{"equipment", boost::json::parse(equipment)},
                                                     {"supplies", boost::json::parse(supplies)},
                                                     {"commanders", JsonArray{}}});
    }
    // The pointer is dereferenced without a check, so ask for 7 or 8, the two commanders that
    // kConfig lists.
    static Commander& Get(std::uint32_t id) { return *CommandersHandler::Instance().GetCommander(id); }
    // Calls the handler directly, so its immediate effects can be checked on the next line; what
    // needs a frame has to wait for Steps.
    void Push(const std::string& route, const char* body) {
        handlers.Handler(route)(boost::json::parse(body));
    }

    // Time comes from this clock, which lets the tests compare a timer's time left with an exact
    // number.
    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0), std::chrono::hours(1)};
    testing::FakeNeighbours neighbours;
    FakeHud hud;
    // Declared after hud, so it is destroyed first and the port does not outlive the object it
    // points to.
    testing::ScopedPort<HudPort> hudPort{hud};
    testing::PushRecorder handlers;
    std::vector<Subscription> events;
    std::vector<std::string> fired;
};

TEST_F(CommanderEquipmentTest, TheOwnedItemsFillTheirCommandersSlots) {
    // The helmet and the weapon name commander 7 and a slot; pieces 5 and 21 name none and stay
    // spare. The supply appears twice, as three spare ones at level 1 and as one at level 2 in 7's
    // slot.
    ReadOwned(R"([{"id": 1, "level": 2, "items": 3, "commanderId": 7, "slot": 1, "equipped": true},
                  {"id": 3, "level": 1, "commanderId": 7, "slot": 1, "equipped": true},
                  {"id": 5, "level": 1, "items": 1}, {"id": 21, "level": 1}])",
              R"([{"id": 1, "level": 1, "amount": 3}, {"id": 1, "level": 2, "amount": 1, "commanderId": 7,
                  "slot": 1, "finishAt": 4102444800}])");
    Commander& seven = Get(7);
    // Slots are asked for in lower case although their SlotType is written "Helmet", "Weapon" and
    // "Supply".
    CommanderExtraItemSlot* helmet = seven.GetItemSlot("helmet", 1);
    CommanderExtraItemSlot* weapon = seven.GetItemSlot("weapon", 1);
    CommanderExtraItemSlot* supply = seven.GetItemSlot("supply", 1);
    ASSERT_TRUE(helmet && weapon && supply);
    EXPECT_EQ(helmet->ItemID, 1);
    EXPECT_EQ(helmet->GetLevel(), 2);
    EXPECT_EQ(helmet->GetIconName(), "commander_equipment_1");
    EXPECT_EQ(helmet->GetFrameIconName(), "frame-equipment-active");
    EXPECT_TRUE(helmet->CanBeUpgraded());  // 3 copies, level 3 needs 3
    // In the array form the first element is level 1, so the weapon at level 1 gives the 2.5
    // written there.
    EXPECT_FLOAT_EQ(weapon->GetBonusValue(1), 2.5f);
    EXPECT_FLOAT_EQ(helmet->GetBonusValue(13), 4.0f);
    EXPECT_EQ(supply->ItemID, 1);
    // The level is that of the placed supply, not of the three spare ones with the same id.
    EXPECT_EQ(supply->GetLevel(), 2);
    EXPECT_EQ(supply->GetFrameIconName(), "frame-supplies-active");
    EXPECT_FALSE(supply->CanBeUpgraded());
    // The commander's own bonus: its helmet, its weapon and the two-piece tier of set 4.
    EXPECT_FLOAT_EQ(seven.GetBonusValue(1), 2.0f + 2.5f + 5.0f);

    const auto& answers = Ports::Get<CommanderBonusesPort>();
    // The answer has one id per worn piece and keeps duplicates, so the number of 4s tells how
    // many pieces of the set are worn.
    EXPECT_EQ(answers.EquippedSetIds(seven), (std::vector<std::int32_t>{4, 4}));
    EXPECT_TRUE(answers.EquippedSetIds(Get(8)).empty());
    const auto tiers = answers.SetBonuses(4);
    ASSERT_TRUE(tiers);
    ASSERT_EQ(tiers->size(), 2u);
    EXPECT_EQ((*tiers)[1].ItemsCount, 4);
    // A set without definitions gives an empty answer that tests as false, so callers must check
    // before they dereference.
    EXPECT_FALSE(answers.SetBonuses(9));
    // This test sets no term for the piece, and the key itself comes back. An id without a
    // definition gives an empty string instead.
    EXPECT_EQ(Ports::Get<ItemCommandersPort>().EquipmentName(3), "EquipmentItem3");
    EXPECT_EQ(Ports::Get<ItemCommandersPort>().EquipmentName(99), "");

    // Putting the weapon on 8 empties 7's weapon slot and fills 8's.
    Game::Instance().CommanderEquipmentItems[1]->Equip(8);
    // The slot belongs to the commander and not to the item, so the pointer taken earlier stays
    // usable after the weapon has moved.
    EXPECT_TRUE(weapon->IsEmpty());
    EXPECT_EQ(Get(8).GetItemSlot("weapon", 1)->ItemID, 3);
    // An empty slot builds its icon name from its type in lower case; a filled one builds it from
    // the item's id.
    EXPECT_EQ(weapon->GetIconName(), "commander_equipment_weapon");
    EXPECT_EQ(weapon->GetFrameIconName(), "frame-equipment-inactive");
    // Level and bonus can be asked of an empty slot and are 0.
    EXPECT_EQ(weapon->GetLevel(), 0);
    EXPECT_FLOAT_EQ(weapon->GetBonusValue(1), 0);
}

TEST_F(CommanderEquipmentTest, AResearchOpensTheSecondAccessoryAndTheSupplySlots) {
    ReadOwned(R"([{"id": 5, "level": 1}, {"id": 21, "level": 1}])",
              R"([{"id": 1, "level": 1, "amount": 3}])");
    Commander& seven = Get(7);
    CommandersHandler::Instance().SelectedCommander = CommandersHandler::Instance().GetCommander(7);
    CommanderExtraItemSlot* second = seven.GetItemSlot("accessory", 2);
    CommanderExtraItemSlot* first = seven.GetItemSlot("accessory", 1);
    CommanderExtraItemSlot* helmet = seven.GetItemSlot("helmet", 1);
    CommanderExtraItemSlot* gauntlet = seven.GetItemSlot("gauntlet", 1);
    CommanderExtraItemSlot* supply = seven.GetItemSlot("supply", 1);
    // Holds pointers to slots, so the same slots can be asked again after the research levels
    // change.
    struct Row {
        const char* what;
        CommanderExtraItemSlot* slot;
        bool unlocked;
        bool fillable;
        std::int32_t count;
    };
    const auto check = [](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            EXPECT_EQ(row.slot->IsUnlocked(), row.unlocked) << row.what;
            EXPECT_EQ(row.slot->EmptyButCanBeFilled(), row.fillable) << row.what;
            EXPECT_EQ(row.slot->GetItemsOfTypeCount(), row.count) << row.what;
        }
    };
    // Accessory 21 is spare and counts for the first slot, but the second reports 0 while it is
    // locked. The helmet slot shows the reverse: it is open, yet cannot be filled because the
    // player owns no helmet.
    check({{"second accessory before", second, false, false, 0},
           {"first accessory", first, true, true, 1},
           {"helmet without a spare helmet", helmet, true, false, 0},
           {"gauntlet", gauntlet, true, true, 1},
           {"supply before", supply, false, false, 0}});
    // The research's name replaces {RESEARCH_NAME} in the term set by the fixture. A slot that
    // waits for no research has no such text.
    EXPECT_EQ(second->GetLockedText(), "Needs Second accessory");
    EXPECT_EQ(first->GetLockedText(), "");
    EXPECT_EQ(supply->GetIconName(), "commander_supplies_supply");
    EXPECT_EQ(helmet->GetIconName(), "commander_equipment_helmet");

    // Nothing is announced or read again after this change, so a slot must look up the research
    // level whenever it is asked. Level 1 is enough, as it equals the slots' ResearchLevel.
    neighbours.researchLevels = {{39, 1}, {47, 1}};
    // One accessory now counts for both slots, since it is worn in neither. Research 59 has no
    // level here, so the second supply slot stays locked.
    check({{"second accessory after", second, true, true, 1},
           {"supply after", supply, true, true, 1},
           {"second supply slot", seven.GetItemSlot("supply", 2), false, false, 0}});
    EXPECT_EQ(second->GetLockedText(), "Needs Second accessory");  // whether or not it is done
}

TEST_F(CommanderEquipmentTest, TheTimerOfTheLoginShowsInTheQueueAndItsRefreshKeepsTheHelpEntry) {
    // A refresh while no upgrade runs changes nothing.
    Push("onRefreshEquipmentTimer", R"({"time_left": 5, "real_time": 10, "helps_requested": 1})");
    // Not even the speedup event is sent, although this push already asks for a help.
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(Game::Instance().m_UserHelpRequests.empty());

    Game& game = Game::Instance();
    const JsonNode timerJson = boost::json::parse(
        R"({"time_left": 300, "real_time": 600, "details": {"id": 3, "level": 2}, "helps_requested": 0})");
    game.UpgradeEquipmentTimer = std::make_shared<UpgradeHeroEquipmentTimer>(timerJson);
    // Set together with the timer, since a refresh is ignored while no upgrade is in progress.
    GameManager::isEquipmentUpgradeInProgress = true;
    LoginDataReaders::Instance().Read(LoginMessage::Player, JsonObject{{"upgradeEquipmentTimer", timerJson}});
    ASSERT_EQ(hud.shown.size(), 1u);
    // Compares pointers: the queue must show the very object that the later refreshes change, or
    // its time would stand still.
    EXPECT_EQ(hud.shown[0], game.UpgradeEquipmentTimer);

    // Helps 0 and 0 with no entry of the player's: none is added.
    Push("onRefreshEquipmentTimer", R"({"time_left": 200, "real_time": 600, "helps_requested": 0})");
    EXPECT_TRUE(game.m_UserHelpRequests.empty());
    // The speedup event comes with a refresh of the running timer even if no help changed; the
    // helps event does not.
    EXPECT_EQ(fired, std::vector<std::string>{"speedup"});
    EXPECT_EQ(game.UpgradeEquipmentTimer->TimeLeft(), 200);

    // A help asked for: the player's own entry, with the timer's level.
    fired.clear();
    Push("onRefreshEquipmentTimer", R"({"time_left": 150, "real_time": 600, "helps_requested": 1})");
    ASSERT_EQ(game.m_UserHelpRequests.size(), 1u);
    // Compares the whole text, so the order of the keys counts, and so does that numbers are
    // written as strings. The push names no received helps, which gives "0"; the level 2 comes
    // from the timer's details.
    EXPECT_EQ(boost::json::serialize(game.m_UserHelpRequests[0]),
              R"({"helps_requested":"1","helps_received":"0","playerName":"Lee","type":"upgradeEquipment",)"
              R"("userId":"77","level":"2"})");
    // Both events are sent now, the helps one first.
    EXPECT_EQ(fired, (std::vector<std::string>{"helps", "speedup"}));
    // A received help updates that entry rather than adding one.
    Push("onRefreshEquipmentTimer", R"({"time_left": 100, "real_time": 600, "helps_requested": 1,
                                        "helps_received": 1})");
    ASSERT_EQ(game.m_UserHelpRequests.size(), 1u);
    // This refresh raises the count from "0" to "1" in the entry that is already there.
    EXPECT_EQ(game.m_UserHelpRequests[0].at("helps_received"), "1");
    EXPECT_EQ(game.UpgradeEquipmentTimer->RealTime(), 600);
}

TEST_F(CommanderEquipmentTest, TheFinishTellsThePieceAndLevelAndDropsTheTimer) {
    // EquipmentItem3 is the name key of piece 3, the one in the timer's details, so its term ends
    // up in the toast.
    neighbours.terms["EquipmentItem3"] = "Sabre";
    neighbours.terms["EquipmentUpgradedNotificationTitle"] = "Upgraded";
    neighbours.terms["EquipmentUpgradedNotificationDescription"] = "{ITEM_NAME} is at level {LEVEL}";
    Game& game = Game::Instance();
    // The test keeps its own reference, so the timer can still be checked after the game has
    // dropped it.
    const auto timer = std::make_shared<UpgradeHeroEquipmentTimer>(
        boost::json::parse(R"({"time_left": 300, "real_time": 600, "details": {"id": 3, "level": 4}})"));
    game.UpgradeEquipmentTimer = timer;
    GameManager::isEquipmentUpgradeInProgress = true;

    // Time left 0: the windows close, the timer stays until its finish.
    UIWindow::Show(SceneObject::Create("First Window", &ui->Object()), false);
    UIWindow::Show(SceneObject::Create("Second Window", &ui->Object()), false);
    Steps(1);
    // Without an open window at this point, the empty history checked below would prove nothing.
    ASSERT_FALSE(UIWindow::History().empty());
    Push("onRefreshEquipmentTimer", R"({"time_left": 0, "real_time": 600, "helps_requested": 0})");
    Steps(1);
    EXPECT_TRUE(UIWindow::History().empty());
    EXPECT_EQ(timer->TimeLeft(), 0);
    // Reaching zero does not finish the upgrade; the flag and the timer are given up by the finish
    // push.
    EXPECT_EQ(game.UpgradeEquipmentTimer, timer);

    // The body is empty, so the piece and the level must be taken from the timer before it is
    // dropped.
    Push("onFinishEquipmentTimer", "{}");
    Steps(1);
    EXPECT_FALSE(GameManager::isEquipmentUpgradeInProgress);
    EXPECT_EQ(game.UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(timer->TimeLeft(), 0);
    // Title and description are joined by " | ". The level is the 4 of the timer's details, used
    // as it stands.
    EXPECT_EQ(testing::QueuedToastTexts(), std::vector<std::string>{"Upgraded | Sabre is at level 4"});
    // A second finish without a timer shows nothing more.
    Push("onFinishEquipmentTimer", "{}");
    Steps(1);
    // The queue still holds the first toast, so a size of 1 means that nothing was added.
    EXPECT_EQ(testing::QueuedToastTexts().size(), 1u);
}

}  // namespace
}  // namespace bluegray
