// The automatic equip window's choices as tables: the equipment plan's order and who may give a
// piece, the slots it fills, the skill purpose's budget, and the filter thresholds.
#include "commanders/ui/commander_auto_equip_rules.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commanders/model/commander_extra_item_slot.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

namespace auto_equip = commander_auto_equip;
using commander_item_rules::ItemsView;

// The planner's tests turn on these three roles: the commander being equipped, another whose
// pieces may be taken when the box is checked, and one whose pieces may not be taken at all.
constexpr std::uint32_t kSelected = 7;
constexpr std::uint32_t kOtherAtHome = 8;
constexpr std::uint32_t kOtherAway = 9;

// One level whose bonus 19 is `bonus` percent: the purpose below weighs it 100, so the weight is
// `bonus`.
std::shared_ptr<EquipmentItem> AutoPiece(std::int32_t id, const char* type, float bonus) {
    boost::json::object level{{"bonuses", boost::json::object{{"19", bonus}}}};
    boost::json::object json{
        {"id", id}, {"type", type}, {"maxLevel", 1}, {"levels", boost::json::array{level}}};
    return std::make_shared<EquipmentItem>(boost::json::value(json));
}

// Commander 0 means that nobody wears the piece; the wearer, slot and equipped fields are then
// left out altogether and the slot argument is ignored.
std::shared_ptr<CommanderEquipmentItem> AutoOwned(std::int32_t id, std::uint32_t commander = 0,
                                                  std::int32_t slot = 0) {
    boost::json::object json{{"id", id}, {"level", 1}, {"items", 0}};
    if (commander != 0) {
        json["commanderId"] = commander;
        json["slot"] = slot;
        json["equipped"] = true;
    }
    return std::make_shared<CommanderEquipmentItem>(boost::json::value(json));
}

// Weighing the bonus at 100 lets the filter limits of 1 and 5 be compared directly with the
// bonuses given to the pieces.
CommanderPurpose FightPurpose() {
    return CommanderPurpose("Fight", boost::json::value(boost::json::object{{"19", 100}}));
}

// Passed to the planner as its question about a wearer. It answers false for the commander away
// and for an unknown id alike, so the planner treats both the same way.
bool AutoAtHome(std::uint32_t id) {
    return id == kSelected || id == kOtherAtHome;
}

// Holds one set of definitions both as a member and in the global game. The planner receives them
// as an argument, while the equipment filter is given none and relies on the game's, so both must
// be in place.
class CommanderAutoEquipRulesTest : public ::testing::Test {
  protected:
    CommanderAutoEquipRulesTest() {
        // Weights are 8, 5 and 5 for the accessories, 9 and 3 for the helmets, 0.5 for the weapon
        // and 2 for the boots. The order matters: a test reads helmet 1 as definitions[3].
        definitions = {AutoPiece(21, "accessory", 8), AutoPiece(22, "accessory", 5),
                       AutoPiece(23, "accessory", 5), AutoPiece(1, "helmet", 9),
                       AutoPiece(2, "helmet", 3),     AutoPiece(30, "weapon", 0.5f),
                       AutoPiece(40, "boots", 2)};
        Game::Instance().EquipmentItemsDefinitions = definitions;
    }
    ~CommanderAutoEquipRulesTest() override { Game::Instance().EquipmentItemsDefinitions.reset(); }

    // Turns a missing piece into 0, so an expected 0 in the tables means that the slot stays
    // empty.
    static std::int32_t IdOf(const std::shared_ptr<EquipmentItem>& item) { return item ? item->ItemId : 0; }

    Game::List<EquipmentItem> definitions;
    CommanderPurpose purpose = FightPurpose();
};

TEST_F(CommanderAutoEquipRulesTest, ThePlanTakesTheHeaviestThenUnwornThenHighestIdAndSlotTwoTheSecond) {
    // Weight 8 unworn, 5 worn by a commander at home (id 23), 5 unworn (id 22).
    const commander_item_rules::Pieces owned = {AutoOwned(21), AutoOwned(23, kOtherAtHome, 1), AutoOwned(22)};
    struct Case {
        bool fromOthers;
        std::int32_t slot1, slot2;
    };
    // Piece 21 takes slot 1 in both cases. For slot 2, pieces 22 and 23 tie at weight 5, and 23
    // has the higher id but is worn. Unworn is compared before the id, so 22 wins even when the
    // box is checked.
    for (const Case c : {Case{false, 21, 22}, Case{true, 21, 22}}) {
        const auto_equip::EquipmentPlanner planner(owned, definitions, purpose, kSelected, c.fromOthers,
                                                   &AutoAtHome);
        EXPECT_EQ(IdOf(planner.GetEquipmentBySlot("Accessory", 1)), c.slot1) << c.fromOthers;
        EXPECT_EQ(IdOf(planner.GetEquipmentBySlot("Accessory", 2)), c.slot2) << c.fromOthers;
    }
    // Only the worn piece left beside the best: it fills slot 2 only when the box is checked.
    const commander_item_rules::Pieces two = {AutoOwned(21), AutoOwned(23, kOtherAtHome, 1)};
    for (const bool fromOthers : {false, true}) {
        const auto_equip::EquipmentPlanner planner(two, definitions, purpose, kSelected, fromOthers,
                                                   &AutoAtHome);
        // Piece 21 is already used for slot 1, so with the box unchecked slot 2 stays empty
        // instead of naming the same piece twice.
        EXPECT_EQ(IdOf(planner.GetEquipmentBySlot("Accessory", 2)), fromOthers ? 23 : 0) << fromOthers;
    }
}

TEST_F(CommanderAutoEquipRulesTest, WhoMayGiveAPieceToThePlan) {
    struct Case {
        std::uint32_t wearer;
        bool fromOthers;
        std::int32_t helmet;  // the best helmet (1, weight 9) or the unworn one (2)
    };
    // Helmet 1 weighs 9 against 3, so it wins whenever its wearer may give it. Helmet 2 is unworn
    // in each case, which guarantees a choice even when helmet 1 is refused.
    const std::vector<Case> cases = {
        {0, false, 1},             // nobody wears it
        {kSelected, false, 1},     // the selected commander wears it
        {kOtherAtHome, false, 2},  // another commander, box unchecked
        {kOtherAtHome, true, 1},   // another commander at home, box checked
        {kOtherAway, false, 2},    // a commander away: never
        {kOtherAway, true, 2},
        {99, true, 2},  // a wearer nobody knows
    };
    for (const Case& c : cases) {
        const commander_item_rules::Pieces owned = {AutoOwned(1, c.wearer, c.wearer != 0 ? 1 : 0),
                                                    AutoOwned(2)};
        const auto_equip::EquipmentPlanner planner(owned, definitions, purpose, kSelected, c.fromOthers,
                                                   &AutoAtHome);
        const auto chosen = planner.GetEquipmentBySlot("Helmet", 1);
        EXPECT_EQ(IdOf(chosen), c.helmet) << c.wearer << " " << c.fromOthers;
        // IdOf accepts a missing piece, but the two checks below read through the pointer, so the
        // test has to stop here if it is null.
        ASSERT_NE(chosen, nullptr);
        // The planner marks its choice with the slot it is meant for, and the plan later carries
        // that mark along with the piece.
        EXPECT_EQ(chosen->ToBeEqOnSlotType, "Helmet");
        EXPECT_EQ(chosen->ToBeEqOnSlotID, 1);
    }
    // This is helmet 1, chosen in several cases above. The marks therefore go on a copy; on the
    // shared definition they would carry over into later plans.
    EXPECT_EQ(definitions[3]->ToBeEqOnSlotID, 0) << "the configuration's definition stays unmarked";
}

TEST_F(CommanderAutoEquipRulesTest, ThePlanFillsTheOpenEquipmentSlotsAndListsThePiecesToTakeOff) {
    const commander_item_rules::Pieces owned = {AutoOwned(21), AutoOwned(1, kOtherAtHome, 1), AutoOwned(30),
                                                AutoOwned(40)};
    using Slot = CommanderExtraItemSlot;
    // Three of the six slots get a piece. The boots slot is locked although boots 40 are owned,
    // the second accessory slot has no accessory left, and the supply slot is not for equipment.
    const std::vector<std::shared_ptr<Slot>> slots = {
        std::make_shared<CommanderEquipmentSlot>("Helmet", 1, kSelected),
        std::make_shared<CommanderEquipmentSlot>("Weapon", 1, kSelected),
        std::make_shared<CommanderEquipmentSlot>("Boots", 1, kSelected, Slot::UnlockState::Locked),
        std::make_shared<CommanderEquipmentSlot>("Accessory", 1, kSelected),
        std::make_shared<CommanderEquipmentSlot>("Accessory", 2, kSelected),
        std::make_shared<CommanderSupplySlot>("Supply", 1, kSelected),
    };
    // The box is checked, as helmet 1 is worn by the other commander at home and could not be
    // planned otherwise.
    const auto_equip::EquipmentPlanner planner(owned, definitions, purpose, kSelected, true, &AutoAtHome);
    struct Case {
        ItemsView view;
        std::size_t unequipped;
    };
    // Both views place the same pieces. Only the equipment view also lists helmet 1 to be taken
    // off its wearer; the preset view leaves that list empty.
    for (const Case c : {Case{ItemsView::Equipment, 1}, Case{ItemsView::Preset, 0}}) {
        const auto_equip::EquipmentPlan plan =
            auto_equip::MakeEquipmentPlan(slots, planner, c.view, kSelected);
        std::vector<std::pair<std::int32_t, std::int32_t>> placed;
        // Collected in plan order, which follows the slots: helmet, weapon, accessory.
        for (const auto& item : plan.ToBeEquippedItems)
            placed.emplace_back(item->ItemId, item->ToBeEqOnSlotID);
        // The weapon's weight of 0.5 still counts: the plan keeps any candidate.
        EXPECT_EQ(placed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {30, 1}, {21, 1}}));
        // Must hold before the first element is read below.
        ASSERT_EQ(plan.ToBeUnEquippedItems.size(), c.unequipped);
        if (c.unequipped == 1) {
            EXPECT_EQ(plan.ToBeUnEquippedItems[0]->CommanderId, kOtherAtHome);
        }
    }
}

TEST(CommanderAutoSkillRulesTest, TheSkillPurposeSpendsItsBudgetAlongTheEntries) {
    // Each case gives the entries, the points to spend and the current levels, and expects the
    // text to be sent and whether the budget stopped an entry short.
    struct Case {
        std::vector<AutoSkillPoint> entries;
        std::int32_t budget;
        std::map<std::int32_t, std::int32_t> levels;  // current levels; maximum 10, skill 5's is 2
        const char* sent;
        bool ranOut;
    };
    const auto entry = [](std::int32_t skill, std::int32_t points) {
        AutoSkillPoint p;
        p.Id = skill;
        p.Points = points;
        return p;
    };
    // In the first case skill 3 takes 4 of the 5 points, leaving 1 for skill 7, so the budget ran
    // out. With 8 points both entries are met exactly, which does not count as running out. In the
    // last case the first entry adds 2, and the skill, now at 2 and still below 4, gets the full 4
    // more. An entry's points are thus an amount to add, not a level to reach.
    const std::vector<Case> cases = {
        {{entry(3, 4), entry(7, 4)}, 5, {{7, 1}}, R"({"3":"4","7":"1"})", true},
        {{entry(3, 4), entry(7, 4)}, 8, {}, R"({"3":"4","7":"4"})", false},
        {{entry(3, 4)}, 5, {{3, 4}}, R"({})", false},                // already at its points: skipped
        {{entry(5, 4)}, 5, {}, R"({"5":"2"})", false},               // capped at the maximum of 2
        {{entry(5, 4)}, 5, {{5, 2}}, R"({})", false},                // at its maximum
        {{entry(3, 4)}, 0, {}, R"({})", false},                      // no points: nothing
        {{entry(3, 2), entry(3, 4)}, 9, {}, R"({"3":"6"})", false},  // named twice: both add
    };
    for (const Case& c : cases) {
        // A copy, because the callbacks change it. Reading a skill that is not in the map inserts
        // level 0, which is why most cases list no levels.
        std::map<std::int32_t, std::int32_t> levels = c.levels;
        // The last callback raises the level at once, so the next entry sees the points already
        // given. The skill named twice depends on this.
        const auto_equip::SkillAssignment result = auto_equip::AssignSkillPoints(
            c.entries, c.budget, [&](std::int32_t s) { return levels[s]; },
            [](std::int32_t s) { return s == 5 ? 2 : 10; },
            [&](std::int32_t s, std::int32_t given) { levels[s] += given; });
        // The comparison is on text, so the order of the skills counts too: they are written in
        // the order in which they first received points.
        EXPECT_EQ(boost::json::serialize(result.skillPoints), c.sent) << c.budget;
        EXPECT_EQ(result.budgetRanOut, c.ranOut) << c.budget;
    }
}

TEST_F(CommanderAutoEquipRulesTest, TheFiltersKeepWeightOneForEquipmentAndFiveForSupplies) {
    // Weights 8, 5, 0.5 and 3: the weapon of 0.5 falls out; ties by item id descending.
    Game::Instance().CommanderEquipmentItems = {AutoOwned(30), AutoOwned(2), AutoOwned(22), AutoOwned(21),
                                                AutoOwned(23)};
    // A reference to the game's own list, not a copy, so the filter has to run before the list is
    // cleared below.
    const auto& owned = Game::Instance().CommanderEquipmentItems;
    std::vector<std::int32_t> ids;
    for (const auto& piece : auto_equip::FilterEquipment(owned, owned, purpose)) ids.push_back(piece->ItemId);
    // Both pieces of weight 5 are unworn here, so the higher id, 23, comes first. Unlike the plan,
    // the filter drops the weapon of 0.5.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{21, 23, 22, 2}));
    Game::Instance().CommanderEquipmentItems.clear();

    const auto supply = [](std::int32_t id, float bonus) {
        boost::json::object level{{"bonuses", boost::json::object{{"19", bonus}}}};
        return std::make_shared<SupplyItem>(boost::json::value(
            boost::json::object{{"id", id}, {"maxLevel", 1}, {"levels", boost::json::array{level}}}));
    };
    // Weights 4, 5 and 7 surround the limit: 5 itself is kept and 4 is not.
    Game::Instance().SupplyItemsDefinitions =
        Game::List<SupplyItem>{supply(1, 4), supply(2, 5), supply(3, 7)};
    // The stacks differ only in item id, so their weights come from the definitions set above.
    const auto stack = [](std::int32_t id) {
        auto s = std::make_shared<CommanderSupplyItem>();
        s->Init(id, 1, 1, 0, -1, 0);
        return s;
    };
    struct Case {
        commander_item_rules::Stacks stacks;
        std::vector<std::int32_t> kept;
    };
    const std::vector<Case> cases = {
        {{stack(1), stack(2), stack(3)}, {3, 2}},
        {{stack(1)}, {}},  // the best weighs 4: nothing, and the button reads 0
        {{}, {}},
    };
    // The order is checked as well, heaviest first: supply 3 with 7, then supply 2 with 5.
    for (const Case& c : cases) {
        std::vector<std::int32_t> kept;
        for (const auto& s : auto_equip::FilterSupplies(c.stacks, purpose)) kept.push_back(s->ItemId);
        EXPECT_EQ(kept, c.kept);
    }
    // The fixture's destructor resets only the equipment definitions, so the supplies are removed
    // here to keep them out of later tests.
    Game::Instance().SupplyItemsDefinitions.reset();
    // A count of zero is still written out, not left off the button.
    EXPECT_EQ(auto_equip::FilterButtonText("Filter", 0), "Filter (0)");
}

}  // namespace
}  // namespace bluegray
