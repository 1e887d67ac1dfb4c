// The commander items' state and operations in a main scene with the commanders installed and a
// fake server: the pending edit's commit (the net change per slot, a refusal putting the pieces
// back), the supplies' stock, running and taken-off records, crafting, expiry and order, a supplies
// chest, and the equipment and supply pushes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager_events.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/clock/clock.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

// A small config with just what the cases need. The two helmets compete for one slot, the two
// accessories fill slots 1 and 2, and supply 2 outranks supply 1 by rarity. A step up costs 3
// copies of a supply, which the crafting and chooser tests count on. There is no supply 99, and
// the chest test needs it to stay that way.
constexpr const char* kItemsStateConfig = R"({
  "commanders": {"7": {}, "8": {}},
  "heroEquipment": {"pieces": {
      "1": {"id": 1, "type": "Helmet", "maxLevel": 6, "levels": [{}, {"requirements": 2}]},
      "11": {"id": 11, "type": "Helmet", "maxLevel": 6, "levels": [{}, {"requirements": 2}]},
      "21": {"id": 21, "type": "Accessory", "maxLevel": 6, "levels": [{}]},
      "22": {"id": 22, "type": "Accessory", "maxLevel": 6, "levels": [{}]}}},
  "supplies": {
      "1": {"id": 1, "maxLevel": 6, "rarity": 1, "levels": [{"duration": 600}, {"requirements": 3}, {"requirements": 3}]},
      "2": {"id": 2, "maxLevel": 6, "rarity": 3, "levels": [{"duration": 600}, {"requirements": 3}]}}
})";

// Seconds since 1970 of the test clock's now.
constexpr std::int64_t kItemsStateNow = 1798372800;  // 2026-12-27 12:00:00 UTC

// Each test loads owned items through the login reader, acts on them through the state functions,
// the requests or the pushes, and then compares the items, the commanders' slots and what was
// sent. The scene and the connection are set up once per test, while the table tests reload the
// items for each case.
class CommanderItemsStateTest : public testing::SceneTest {
  protected:
    // Fills the definitions before the config is announced and looks up commander 7 only after it,
    // since the commanders are named in that config. The definitions are built by hand from the
    // same JSON, so the two agree on the ids.
    CommanderItemsStateTest() {
        BuildScene<CommandersModule>();
        ProvideController();
        Connect();
        // Collects the push handlers by name, so a test can pass a payload straight to one of them
        // with handlers.Handler(name) and see its effect at once, without a server message or a
        // step in between.
        pushes.DefineAll(handlers);
        Game& game = Game::Instance();
        const JsonNode config = boost::json::parse(kItemsStateConfig);
        Game::List<EquipmentItem> equipment;
        // Only the value is passed on, so an item's id has to come from its own "id" field. The
        // key beside it is ignored, here and for the supplies.
        for (const auto& [id, piece] : config.at("heroEquipment").at("pieces").as_object())
            equipment.push_back(std::make_shared<EquipmentItem>(piece));
        game.EquipmentItemsDefinitions = std::move(equipment);
        Game::List<SupplyItem> supplies;
        for (const auto& [id, supply] : config.at("supplies").as_object())
            supplies.push_back(std::make_shared<SupplyItem>(supply));
        game.SupplyItemsDefinitions = std::move(supplies);
        lifecycle.ConfigData.Invoke(config);
        // EquipEquipmentItem takes a piece and a slot but no commander. This selection is what
        // makes 7 the commander in the expected requests, even for a piece that commander 8 wears.
        CommandersHandler::Instance().SelectedCommander = CommandersHandler::Instance().GetCommander(7);
        Steps(1);
    }
    // The game and the commanders handler are singletons that outlive the fixture, so a pending
    // edit, items, definitions or a selection left here would be seen by the next test in the same
    // process.
    ~CommanderItemsStateTest() override {
        equipment_state::ResetPendingEdit();
        Game& game = Game::Instance();
        game.CommanderEquipmentItems.clear();
        game.CommanderSupplyItems.clear();
        game.EquipmentItemsDefinitions.reset();
        game.SupplyItemsDefinitions.reset();
        CommandersHandler::Instance().SelectedCommander = nullptr;
    }
    // The player data's owned pieces or supplies, then the commanders' items.
    static void ReadPieces(const char* equipment) { ReadOwned("equipment", equipment); }
    static void ReadSupplies(const char* supplies) { ReadOwned("supplies", supplies); }
    // Uses the login path, so the records have the form the server sends and may leave fields out:
    // without "commanderId", "slot" and "finishAt" a supply is read as stock. A second read of the
    // same key replaces that list, which lets the table tests run case after case. The list under
    // the other key stays, so pieces and supplies can be loaded one after the other.
    static void ReadOwned(const char* key, const char* records) {
        LoginDataReaders::Instance().Read(LoginMessage::Player, JsonObject{{key, boost::json::parse(records)},
                                                                           {"commanders", JsonArray{}}});
    }
    // Looks the piece up at each call. After another ReadPieces a pointer kept from before may no
    // longer be the owned record, so the tests ask again.
    static std::shared_ptr<CommanderEquipmentItem> Piece(std::int32_t id) {
        return equipment_state::GetEquipmentItemState(id);
    }
    // Dereferences the look-up without a check, so only the configured ids 7 and 8 may be passed.
    static Commander& Get(std::uint32_t id) { return *CommandersHandler::Instance().GetCommander(id); }
    // Every equip and unequip request since `from`, in order: "equip {body}".
    std::vector<std::string> EquipRequests(std::size_t from = 0) {
        std::vector<std::string> sent;
        // Goes through all requests in the order they were sent and keeps just the two equipment
        // routes, so other traffic in the scene can't disturb the comparison.
        for (const auto& request : testing::FakeServer::Requests(server.Last())) {
            if (request.route == equipment_operations::kEquip)
                sent.push_back("equip " + boost::json::serialize(request.body));
            if (request.route == equipment_operations::kUnequip)
                sent.push_back("unequip " + boost::json::serialize(request.body));
        }
        // The start is capped at the list's size, so a `from` past the end gives an empty list and
        // not an iterator out of range.
        return std::vector<std::string>(
            sent.begin() + static_cast<std::ptrdiff_t>(std::min(from, sent.size())), sent.end());
    }
    // A supply's records as "id/level/count/commander/slot/seconds left (or -1 in stock)".
    static std::vector<std::string> SupplyRecords() {
        std::vector<std::string> records;
        for (const auto& s : Game::Instance().CommanderSupplyItems) {
            // An end time of 0 or below prints as -1. A record booked with -1 therefore looks like
            // stock in its last field, even when its commander and slot are set.
            const std::int64_t left = s->FinishAt > 0 ? supply_state::RemainingTime(s->FinishAt) : -1;
            records.push_back(std::to_string(s->ItemId) + "/" + std::to_string(s->CurrentLevel) + "/" +
                              std::to_string(s->ItemsOwned) + "/" + std::to_string(s->CommanderId) + "/" +
                              std::to_string(s->SlotId) + "/" + std::to_string(left));
        }
        return records;
    }

    // Being a member, the clock is set before the constructor's body builds the scene, and it is
    // still in place while the destructor's body runs. The exact seconds left that the tests
    // expect all count from this time, the same as kItemsStateNow: an end at 1798373400 leaves
    // 600.
    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0), std::chrono::hours(0)};
    testing::FakeNeighbours neighbours;
    testing::PushRecorder handlers;
};

// Equipping and unequipping change only the local state. The commit compares the slots with the
// stored start and sends the difference, so the number of steps in between doesn't matter.
TEST_F(CommanderItemsStateTest, TheCommitSendsTheNetChangeOfEachSlot) {
    using Step = std::pair<char, std::int32_t>;  // '+' equip in slot 1 ('2': slot 2), '-' unequip
    struct Case {
        const char* name;
        const char* pieces;
        const char* type;
        std::vector<Step> steps;
        std::vector<std::string> sent;
    };
    // In the case names, A is piece 1, worn by commander 7 in slot 1, and B is piece 11, owned but
    // worn by nobody.
    const char* aHeld =
        R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1, "equipped": true}, {"id": 11, "level": 1}])";
    // An equip for a filled slot also covers the piece that was in it: "A off, B on" sends one
    // equip for 11 and no unequip for 1. A slot that ends as it began sends nothing, as with 11 on
    // and then 1 back on. A piece worn by commander 8 needs no unequip there either, because its
    // equip for 7 moves it.
    const Case cases[] = {
        {"B on", aHeld, "helmet", {{'+', 11}}, {R"(equip {"equipmentId":11,"slot":1,"commanderId":7})"}},
        {"A off", aHeld, "helmet", {{'-', 1}}, {R"(unequip {"equipmentId":1,"slot":1,"commanderId":7})"}},
        {"A off, B on",
         aHeld,
         "helmet",
         {{'-', 1}, {'+', 11}},
         {R"(equip {"equipmentId":11,"slot":1,"commanderId":7})"}},
        {"B, then A back", aHeld, "helmet", {{'+', 11}, {'+', 1}}, {}},
        {"A off and on again", aHeld, "helmet", {{'-', 1}, {'+', 1}}, {}},
        {"an empty slot filled",
         R"([{"id": 1, "level": 1}])",
         "helmet",
         {{'+', 1}},
         {R"(equip {"equipmentId":1,"slot":1,"commanderId":7})"}},
        {"B taken from commander 8",
         R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1, "equipped": true},
             {"id": 11, "level": 1, "commanderId": 8, "slot": 1, "equipped": true}])",
         "helmet",
         {{'+', 11}},
         {R"(equip {"equipmentId":11,"slot":1,"commanderId":7})"}},
        // The ring moves from the first accessory slot to the second: its equip moves it, no unequip.
        {"a ring moved to slot 2",
         R"([{"id": 21, "level": 1, "commanderId": 7, "slot": 1, "equipped": true},
             {"id": 22, "level": 1, "commanderId": 7, "slot": 2, "equipped": true}])",
         "accessory",
         {{'2', 21}},
         {R"(equip {"equipmentId":21,"slot":2,"commanderId":7})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadPieces(c.pieces);
        // Requests pile up over the cases on one connection, so each case compares only those sent
        // after this count.
        const std::size_t before = EquipRequests().size();
        // Must come before the steps, as it records the state the commit compares with. The ring
        // case opens slot 1 but changes slot 2 as well, and its request is for slot 2, so the
        // comparison can't stop at the slot that was opened.
        equipment_state::StoreInitialState(c.type, 1);
        for (const auto& [op, id] : c.steps) {
            if (op == '-') {
                equipment_state::UnEquipEquipmentItem(Piece(id), 1);
            } else {
                // Slot 2 is used only for the step '2', and the unequip steps work on slot 1.
                equipment_state::EquipEquipmentItem(Piece(id), op == '2' ? 2 : 1);
            }
        }
        equipment_state::CommitModifiedState(false);
        Steps(1);
        EXPECT_EQ(EquipRequests(before), c.sent);
        // The edit is closed by the commit itself. No reply has been given at this point, so these
        // fields must not wait for one.
        EXPECT_TRUE(Game::Instance().ItemsEquipped.empty());
        EXPECT_EQ(Game::Instance().ItemJustEquipped, nullptr);
    }
}

TEST_F(CommanderItemsStateTest, ARefusedEquipPutsThePiecesBackAndTellsThePlayer) {
    // A reply with an error code and one with no code at all both count as a refusal. The pieces
    // are read anew for each, so the second run doesn't depend on the first one's roll-back.
    for (const char* reply : {R"({"code": 500})", R"({"msg": {}})"}) {
        SCOPED_TRACE(reply);
        ReadPieces(R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1, "equipped": true},
                       {"id": 11, "level": 1, "commanderId": 8, "slot": 1, "equipped": true}])");
        equipment_state::StoreInitialState("helmet", 1);
        equipment_state::EquipEquipmentItem(Piece(11), 1);
        // Before anything is sent, the pieces have already moved: 11 is in commander 7's slot, and
        // commander 8's slot holds 0, which means empty.
        ASSERT_EQ(Get(7).GetItemSlot("helmet", 1)->ItemID, 11);
        ASSERT_EQ(Get(8).GetItemSlot("helmet", 1)->ItemID, 0);
        equipment_state::CommitModifiedState(false);
        Steps(1);
        Answer(equipment_operations::kEquip, reply);
        // The roll-back has to restore two commanders: 11 returns to 8, and 1, which it had pushed
        // out, returns to 7. Both the pieces' owners and the commanders' slots are checked, since
        // the two are kept separately and must agree.
        EXPECT_EQ(Piece(11)->CommanderId, 8u);
        EXPECT_EQ(Piece(1)->CommanderId, 7u);
        EXPECT_EQ(Get(7).GetItemSlot("helmet", 1)->ItemID, 1);
        EXPECT_EQ(Get(8).GetItemSlot("helmet", 1)->ItemID, 11);
        const auto toasts = Toasts();
        // Stops the test here when there is no toast, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), "Error | PleaseTryAgainLater");
    }
    // A refused unequip puts the piece back into its slot.
    ReadPieces(R"([{"id": 1, "level": 1, "commanderId": 7, "slot": 1, "equipped": true}])");
    equipment_state::StoreInitialState("helmet", 1);
    equipment_state::UnEquipEquipmentItem(Piece(1), 1);
    equipment_state::CommitModifiedState(false);
    Steps(1);
    Answer(equipment_operations::kUnequip, R"({"code": 500})");
    EXPECT_EQ(Piece(1)->CommanderId, 7u);
    EXPECT_EQ(Get(7).GetItemSlot("helmet", 1)->ItemID, 1);
}

// A supply has up to three kinds of record: stock with no end time, running in a slot, and taken
// off, which has an end time but no commander or slot. The cases follow records as they pass from
// one kind to another.
TEST_F(CommanderItemsStateTest, TakingSuppliesOffPoolsTheirTimeAndPuttingThemOnUsesTheStock) {
    struct Case {
        const char* name;
        const char* supplies;
        std::function<void()> act;
        std::vector<std::string> records;
    };
    // Picks a record by its place in the loaded list. The cases call it inside their lambdas,
    // which run after ReadSupplies, so it finds that case's records. at() throws on a wrong index.
    const auto record = [](std::int32_t index) { return Game::Instance().CommanderSupplyItems.at(index); };
    // Pooling adds the seconds left: 300 taken off before and 600 from the slot become one record
    // with 900. Replacing by the same kind doesn't add: the 300 left are dropped for the given
    // 900, and the stock falls from 3 to 2. A taken-off supply keeps its own 300 and ignores the
    // 9999 passed in. For expiry, an end equal to now is already over, an end 100 seconds ahead
    // stays, and stock is left alone.
    const Case cases[] = {
        {"taken off alone: the record stays with its end time",
         R"([{"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798373400}])",
         [&] { supply_state::UnEquipSupplyItem(record(0)); },
         {"1/1/1/0/0/600"}},
        {"taken off beside one taken off before: the times pool",
         R"([{"id": 1, "level": 1, "amount": 1, "finishAt": 1798373100},
             {"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798373400}])",
         [&] { supply_state::UnEquipSupplyItem(record(1)); },
         {"1/1/1/0/0/900"}},
        {"from a stack of one into an empty slot",
         R"([{"id": 1, "level": 1, "amount": 1}])",
         [&] { supply_state::EquipSupplyOnEmptySlot(record(0), 1, kItemsStateNow + 600, 7); },
         {"1/1/1/7/1/600"}},
        {"a taken-off supply goes back with its own time",
         R"([{"id": 1, "level": 1, "amount": 1, "finishAt": 1798373100}])",
         [&] { supply_state::EquipSupplyOnEmptySlot(record(0), 2, kItemsStateNow + 9999, 7); },
         {"1/1/1/7/2/300"}},
        {"replaced by the same kind: the reply's end time, one from stock",
         R"([{"id": 1, "level": 1, "amount": 3}, {"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798373100}])",
         [&] { supply_state::ReplaceSupplyOnSlot(record(0), record(1), 1, kItemsStateNow + 900, 7); },
         {"1/1/2/0/0/-1", "1/1/1/7/1/900"}},
        {"replaced by another kind: the old one taken off",
         R"([{"id": 2, "level": 1, "amount": 1}, {"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798373100}])",
         [&] { supply_state::ReplaceSupplyOnSlot(record(0), record(1), 1, kItemsStateNow + 600, 7); },
         {"1/1/1/0/0/300", "2/1/1/7/1/600"}},
        {"expiry: the running and the taken-off ones whose time is up go",
         R"([{"id": 1, "level": 1, "amount": 2}, {"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798372800},
             {"id": 2, "level": 1, "amount": 1, "finishAt": 1798372700}, {"id": 2, "level": 1, "amount": 1, "finishAt": 1798372900}])",
         [] { supply_state::ClearExpiredSupplies(); },
         {"1/1/2/0/0/-1", "2/1/1/0/0/100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadSupplies(c.supplies);
        c.act();
        // Compares the order too, so a change in where a record is inserted or kept in the list
        // fails here.
        EXPECT_EQ(SupplyRecords(), c.records);
    }
    // The slot follows: the expired supply left commander 7's first supply slot.
    EXPECT_EQ(Get(7).GetItemSlot("supply", 1)->ItemID, 0);
}

// Follows the supply requests from the body sent to the state after the reply. The slot's record
// gets its end time from the reply, not from the 600 seconds in the config.
TEST_F(CommanderItemsStateTest, ASupplyRequestBooksTheRepliesEndTimeAndATakeOffEndsItsBoost) {
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 2}, {"id": 2, "level": 1, "amount": 1}])");
    // A reply without "finishAt" books -1.
    equipment_operations::EquipSupply(nullptr, supply_state::GetSupplyItemByLevel(2, 1), 2, 7);
    Steps(1);
    EXPECT_EQ(boost::json::serialize(Sent(equipment_operations::kEquipSupply).back().body),
              R"({"id":2,"level":1,"slot":2,"commanderId":7})");
    Answer(equipment_operations::kEquipSupply, R"({"code": 200, "msg": {}})");
    // Looks the record up by supply, commander and slot, and stops if there is none, as the next
    // line dereferences it.
    ASSERT_NE(supply_state::GetSupplyItemState(2, 7, 2), nullptr);
    EXPECT_EQ(supply_state::GetSupplyItemState(2, 7, 2)->FinishAt, -1);
    equipment_operations::EquipSupply(nullptr, supply_state::GetSupplyItemByLevel(1, 1), 1, 7);
    Steps(1);
    Answer(equipment_operations::kEquipSupply, R"({"code": 200, "msg": {"finishAt": 1798373400}})");
    const auto running = supply_state::GetSupplyItemState(1, 7, 1);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->FinishAt, 1798373400);

    // Taken out of slot 1 of commander 7: the boost of that slot and commander goes, the other stays.
    auto& boosts = Game::Instance().ActiveBoosts;
    boosts = {
        std::make_shared<Booster>("suppliesSlot1Commander7", 5, Clock::ServerNow() + std::chrono::hours(1)),
        std::make_shared<Booster>("suppliesSlot2Commander7", 5, Clock::ServerNow() + std::chrono::hours(1))};
    equipment_operations::UnEquipSupply(running, 1, false);
    Steps(1);
    // The body names the slot and the commander but not the supply, since a slot holds one supply
    // at a time.
    EXPECT_EQ(boost::json::serialize(Sent(equipment_operations::kUnequipSupply).back().body),
              R"({"slot":1,"commanderId":7})");
    Answer(equipment_operations::kUnequipSupply, R"({"code": 200})");
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0]->BoosterName, "suppliesSlot2Commander7");
    // No other supply of this kind was taken off before, so nothing is pooled. The same record
    // stays and only loses its commander, which is why the pointer taken earlier shows the change.
    EXPECT_EQ(running->CommanderId, 0u);
    // The fixture's destructor doesn't reset the boosts, so the test empties the list itself.
    boosts.clear();
}

TEST_F(CommanderItemsStateTest, CraftingTakesEveryConsumedStackOrNone) {
    ReadSupplies(
        R"([{"id": 1, "level": 1, "amount": 4}, {"id": 1, "level": 2, "amount": 1}, {"id": 1, "level": 3, "amount": 1}])");
    // One stack short: nothing is taken, no toast.
    EXPECT_FALSE(supply_state::CraftSupply(1, 3, {{1, 4}, {2, 2}}));
    // The level 1 stack had the 4 asked for, yet it is untouched because level 2 has 1 of the 2
    // needed. All stacks have to be checked before the first one is reduced.
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"1/1/4/0/0/-1", "1/2/1/0/0/-1", "1/3/1/0/0/-1"}));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(supply_state::CraftSupply(1, 3, {{1, 4}, {2, 1}}));
    // Both consumed stacks reach 0 and their records go. The level 3 stack stays at 1: CraftSupply
    // takes what is consumed and doesn't book the crafted supply.
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"1/3/1/0/0/-1"}));
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], "SuppliesUpgradedNotificationTitle | SuppliesUpgradedNotificationDescription");
    // A timed upgrade needs the copies of the next step in the stack below.
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 2}])");
    EXPECT_FALSE(supply_state::UpgradeStarted(1, 2));
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"1/1/2/0/0/-1"}));
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 3}])");
    EXPECT_TRUE(supply_state::UpgradeStarted(1, 2));
    // The upgrade to level 2 costs 3 of level 1, so a stack of 2 is refused and left whole, while
    // a stack of 3 is used up and its record removed. No level 2 record appears when the upgrade
    // starts.
    EXPECT_TRUE(SupplyRecords().empty());
}

TEST_F(CommanderItemsStateTest, TheSuppliesListRunningOnesFirstThenByRarityIdAndLevel) {
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 2}, {"id": 1, "level": 2, "amount": 1},
                     {"id": 2, "level": 1, "amount": 1}, {"id": 1, "level": 1, "amount": 1, "finishAt": 1798373000},
                     {"id": 1, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798379999},
                     {"id": 2, "level": 1, "amount": 1, "finishAt": 1798374000}])");
    std::vector<std::string> order;
    // Here "running" means taken off with time left. Those come first, ordered by rarity and not
    // by time, and stock follows. Within one supply the higher level leads, so 1/2 stands before
    // 1/1.
    for (const auto& s : supply_state::GetSortedSupplyItems())
        order.push_back(std::to_string(s->ItemId) + "/" + std::to_string(s->CurrentLevel) + "/" +
                        std::to_string(s->FinishAt > 0 ? supply_state::RemainingTime(s->FinishAt) : -1));
    // Supply 2 is the rarer; the running one in a slot is not listed.
    EXPECT_EQ(order, (std::vector<std::string>{"2/1/1200", "1/1/200", "2/1/-1", "1/2/-1", "1/1/-1"}));

    // The craft chooser: one row per supply that can go up a level, its first stack in that order.
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 3}, {"id": 1, "level": 2, "amount": 5},
                     {"id": 2, "level": 1, "amount": 2}])");
    std::vector<std::string> rows;
    for (const auto& s : supply_state::CraftableSupplyTypes())
        rows.push_back(std::to_string(s->ItemId) + "/" + std::to_string(s->CurrentLevel));
    // Supply 1 could go up from either stack, and level 2 comes first in the sorted order, so it
    // stands for the supply. Supply 2 is missing because it has 2 copies where 3 are needed.
    EXPECT_EQ(rows, (std::vector<std::string>{"1/2"}));
}

TEST_F(CommanderItemsStateTest, ASuppliesChestBooksItsSuppliesAndListsTheKnownOnes) {
    ReadSupplies(R"([{"id": 1, "level": 1, "amount": 2}])");
    // Three entries for three outcomes: supply 1 joins the stack already owned, supply 2 starts a
    // new one, and 99 has no definition and is skipped.
    const JsonNode chest =
        boost::json::parse(R"([{"id": 1, "amount": 3}, {"id": 2, "amount": 1}, {"id": 99, "amount": 5}])");
    Ports::Get<ItemCommandersPort>().SuppliesChestOpened(&chest.as_array());
    // The stack of 2 grows by 3 to 5. The chest gives no level, and its supplies are booked at
    // level 1.
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"1/1/5/0/0/-1", "2/1/1/0/0/-1"}));
    ASSERT_EQ(neighbours.received.size(), 1u);
    EXPECT_TRUE(neighbours.received[0].first);
    // The list shows what the chest gave, so supply 1 appears with 3 and not with its new total of
    // 5. The unknown 99 is left out here as well.
    EXPECT_EQ(neighbours.received[0].second,
              (std::vector<std::pair<std::string, std::int32_t>>{{"SupplyItem1", 3}, {"SupplyItem2", 1}}));
    // An equipment chest lists its pieces and leaves the owned ones to the server's pushes.
    ReadPieces(R"([{"id": 1, "level": 2, "items": 1}])");
    const JsonNode pieces = boost::json::parse(R"([{"id": 11, "amount": 1}, {"id": 1, "amount": 2}])");
    Ports::Get<ItemCommandersPort>().EquipmentChestOpened(&pieces.as_array());
    ASSERT_EQ(neighbours.received.size(), 2u);
    EXPECT_FALSE(neighbours.received[1].first);
    EXPECT_EQ(neighbours.received[1].second, (std::vector<std::pair<std::string, std::int32_t>>{
                                                 {"EquipmentItem11", 1}, {"EquipmentItem1", 2}}));
    // Piece 11 was shown but not added, and piece 1 keeps its count of 1. Booking them here too
    // would count them twice once the push arrives.
    EXPECT_EQ(Game::Instance().CommanderEquipmentItems.size(), 1u);
    EXPECT_EQ(Piece(1)->ItemsOwned, 1);
}

// Calls the handlers directly and checks both the records and the events they raise. Pieces and
// supplies are loaded with commander 7 wearing one of each.
TEST_F(CommanderItemsStateTest, ThePushesRefreshPiecesAndStacks) {
    ReadPieces(R"([{"id": 1, "level": 1, "items": 1, "commanderId": 7, "slot": 1, "equipped": true}])");
    ReadSupplies(
        R"([{"id": 1, "level": 1, "amount": 2}, {"id": 2, "level": 1, "amount": 1, "commanderId": 7, "slot": 1, "finishAt": 1798373400}])");
    // Declared before the subscriptions, whose lambdas write to these lists by reference, so the
    // lists are destroyed after them.
    std::vector<std::int32_t> changed;
    std::vector<std::uint32_t> expired;
    auto a =
        GameManagerEvents::OnUpdateCommanderItem.Subscribe([&](std::int32_t id) { changed.push_back(id); });
    auto b = GameManagerEvents::OnSupplyExpired.Subscribe([&](std::uint32_t id) { expired.push_back(id); });
    // An owned piece takes the pushed level and copies, not the pushed commander; a new one is added.
    handlers.Handler("onRefreshEquipment")(
        boost::json::parse(R"({"id": 1, "level": 3, "items": 4, "commanderId": 8, "slot": 1})"));
    // This push gives the copies as "amount" and the one before as "items"; both set ItemsOwned.
    handlers.Handler("onRefreshEquipment")(boost::json::parse(R"({"id": 11, "level": 1, "amount": 2})"));
    EXPECT_EQ(Piece(1)->CurrentLevel, 3);
    EXPECT_EQ(Piece(1)->ItemsOwned, 4);
    EXPECT_EQ(Piece(1)->CommanderId, 7u);
    ASSERT_NE(Piece(11), nullptr);
    EXPECT_EQ(Piece(11)->ItemsOwned, 2);
    // One event for each push, whether the piece was updated or added.
    EXPECT_EQ(changed, (std::vector<std::int32_t>{1, 11}));
    // A stack's new count, a new stack, and a stack used up, which goes.
    handlers.Handler("onRefreshSupply")(
        boost::json::parse(R"({"id": 1, "level": 1, "amount": 5, "commanderId": 0})"));
    handlers.Handler("onRefreshSupply")(
        boost::json::parse(R"({"id": 1, "level": 2, "amount": 1, "commanderId": 0})"));
    // The stack is matched by supply and level: level 1 goes from 2 to 5 in place, and level 2
    // gets a record of its own at the end of the list.
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"1/1/5/0/0/-1", "2/1/1/7/1/600", "1/2/1/0/0/-1"}));
    handlers.Handler("onRefreshSupply")(
        boost::json::parse(R"({"id": 1, "level": 1, "amount": 0, "commanderId": 0})"));
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"2/1/1/7/1/600", "1/2/1/0/0/-1"}));
    // An expiry of a supply the player does not hold there changes nothing; the held one comes off.
    handlers.Handler("onSupplyExpired")(boost::json::parse(R"({"id": 2, "level": 2, "slot": 1})"));
    // The push names level 2 while slot 1 holds level 1, so it matches nothing and no event is
    // raised.
    EXPECT_TRUE(expired.empty());
    handlers.Handler("onSupplyExpired")(boost::json::parse(R"({"id": 2, "level": 1, "slot": 1})"));
    EXPECT_EQ(expired, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(Get(7).GetItemSlot("supply", 1)->ItemID, 0);
    // The push clears the slot but doesn't delete the record. By the test's clock there are still
    // 600 seconds left, so it remains as a taken-off supply.
    EXPECT_EQ(SupplyRecords(), (std::vector<std::string>{"2/1/1/0/0/600", "1/2/1/0/0/-1"}));
}

}  // namespace
}  // namespace bluegray
