// The commander item screens' rules as tables: the tile's count and arrow, where slot and preset-slot
// taps lead, the items window's lists, the upgrade modal's selectors, texts and instant price, and
// the set details' marked tier.
#include "commanders/ui/commander_item_rules.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

namespace item_rules = commander_item_rules;
using item_rules::ItemsView;

// Six levels; reaching level L needs L copies, L * 100 silver and L * 60 seconds.
std::shared_ptr<EquipmentItem> RulesPiece(std::int32_t id, const char* type, std::int32_t rarity,
                                          std::int32_t maxLevel = 6) {
    boost::json::object json{{"id", id}, {"type", type}, {"rarity", rarity}, {"maxLevel", maxLevel}};
    boost::json::array levels;
    for (int level = 1; level <= 6; ++level)
        levels.push_back(boost::json::object{{"requirements", level == 1 ? 0 : level},
                                             {"silver", level * 100},
                                             {"time", level == 1 ? 0 : level * 60}});
    json["levels"] = levels;
    return std::make_shared<EquipmentItem>(boost::json::value(json));
}

std::shared_ptr<CommanderEquipmentItem> RulesOwned(std::int32_t id, std::int32_t level, std::int32_t copies,
                                                   std::uint32_t commander = 0, std::int32_t slot = 0) {
    boost::json::object json{{"id", id}, {"level", level}, {"items", copies}};
    if (commander != 0) {
        json["commanderId"] = commander;
        json["slot"] = slot;
    }
    return std::make_shared<CommanderEquipmentItem>(boost::json::value(json));
}

class CommanderItemRulesTest : public ::testing::Test {
  protected:
    CommanderItemRulesTest() {
        Game::Instance().EquipmentItemsDefinitions = Game::List<EquipmentItem>{
            RulesPiece(1, "helmet", 1),     RulesPiece(2, "helmet", 3),     RulesPiece(3, "helmet", 4),
            RulesPiece(21, "accessory", 2), RulesPiece(22, "accessory", 3), RulesPiece(9, "boots", 2, 4)};
    }
    ~CommanderItemRulesTest() override { Game::Instance().EquipmentItemsDefinitions.reset(); }

    static std::vector<std::int32_t> Ids(const item_rules::Pieces& pieces) {
        std::vector<std::int32_t> ids;
        for (const auto& piece : pieces) ids.push_back(piece->ItemId);
        return ids;
    }
};

TEST_F(CommanderItemRulesTest, TheTileCountsCopiesAgainstTheNextLevel) {
    struct Case {
        std::int32_t id, level, copies;
        bool toBeUnEquipped;
        const char* text;
        bool arrow, badge;
    };
    const std::vector<Case> cases = {
        {1, 2, 1, false, "<color=#FFFFFF>1</color> / 3", false, true},  // short
        {1, 2, 3, false, "<color=#0CFF00>3</color> / 3", true, true},   // enough
        {1, 6, 5, false, "<color=#0CFF00>5</color>", false, true},      // top level: no " / "
        {9, 4, 9, false, "<color=#0CFF00>9</color>", false, true},      // its own top level is 4
        {1, 2, 3, true, "<color=#0CFF00>3</color> / 3", false, false},  // about to be taken off
    };
    for (const Case& c : cases) {
        const auto owned = RulesOwned(c.id, c.level, c.copies);
        const item_rules::EquipmentCount count =
            item_rules::EquipmentTileCount(*owned->GetItemDefinition(), *owned, c.toBeUnEquipped);
        EXPECT_EQ(count.text, c.text) << c.id << " at " << c.level;
        EXPECT_EQ(count.arrowShown, c.arrow) << c.id << " at " << c.level;
        EXPECT_EQ(count.badgeShown, c.badge) << c.id << " at " << c.level;
    }
    // A next level that needs no copies shows no arrow, whatever is owned.
    EquipmentItem free(
        boost::json::parse(R"({"id": 5, "maxLevel": 6, "levels": [{}, {"requirements": 0}]})"));
    CommanderOwnedItem held;
    held.CurrentLevel = 1;
    held.ItemsOwned = 4;
    EXPECT_FALSE(item_rules::EquipmentTileCount(free, held, false).arrowShown);
    // A supply stack's count shows only for one or more.
    EXPECT_FALSE(item_rules::SupplyCountShown(0));
    EXPECT_TRUE(item_rules::SupplyCountShown(1));
    EXPECT_EQ(item_rules::SupplyCountText(3), "<color=#0CFF00>x3</color>");
}

TEST(CommanderItemTapRulesTest, ASlotTapLeadsByTheCommanderTheSlotAndTheSupplies) {
    using item_rules::SlotAction;
    struct Case {
        bool commanderUnlocked;
        std::int32_t state;
        bool slotUnlocked, supply, newSupplies;
        SlotAction action;
    };
    const std::vector<Case> cases = {
        {false, 0, true, false, true, SlotAction::CommanderLocked},
        {true, 2, false, false, true, SlotAction::ComingSoon},
        {true, 1, false, true, true, SlotAction::AskForResearch},
        {true, 0, true, false, false, SlotAction::OpenEquipment},
        {true, 1, true, true, true, SlotAction::OpenSupplies},
        {true, 1, true, true, false, SlotAction::HideTop},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            item_rules::SlotClick(c.commanderUnlocked, c.state, c.slotUnlocked, c.supply, c.newSupplies),
            c.action)
            << c.commanderUnlocked << c.state << c.slotUnlocked << c.supply << c.newSupplies;
}

TEST(CommanderItemTapRulesTest, APresetSlotTapFollowsTheDraft) {
    using item_rules::PresetSlotAction;
    struct Case {
        const char* what;
        item_rules::PresetSlotContext context;
        PresetSlotAction empty, filled;
    };
    const std::vector<Case> cases = {
        {"no draft, no preset",
         {false, 0, false, false, 2},
         PresetSlotAction::OpenList,
         PresetSlotAction::None},
        {"no draft, a saved preset",
         {false, 0, false, true, 2},
         PresetSlotAction::None,
         PresetSlotAction::None},
        {"another slot's draft",
         {true, 1, true, true, 2},
         PresetSlotAction::InProgressToast,
         PresetSlotAction::None},
        {"this draft, editable place",
         {true, 2, true, true, 2},
         PresetSlotAction::OpenList,
         PresetSlotAction::OpenList},
        {"this draft, saved place",
         {true, 2, false, true, 2},
         PresetSlotAction::None,
         PresetSlotAction::MustResetToast},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item_rules::PresetSlotClick(false, c.context), c.empty) << c.what;
        EXPECT_EQ(item_rules::PresetSlotClick(true, c.context), c.filled) << c.what;
    }
}

TEST_F(CommanderItemRulesTest, TheEquipmentListPutsTheCommandersPieceFirstThenTheRarest) {
    const item_rules::Pieces owned = {RulesOwned(1, 1, 0), RulesOwned(2, 1, 0, 8, 1), RulesOwned(3, 1, 0),
                                      RulesOwned(1, 2, 0, 7, 1), RulesOwned(9, 1, 0)};
    // Commander 7 wears the common helmet; commander 8's helmet is listed with the others.
    EXPECT_EQ(Ids(item_rules::EquipmentCandidates(owned, {1, 2, 3}, ItemsView::Equipment, 7, nullptr, 1)),
              (std::vector<std::int32_t>{1, 3, 2, 1}));
    // In the preset view with a draft, the draft's piece comes first instead.
    const std::map<std::int32_t, std::int32_t> draft{{2, 1}};
    EXPECT_EQ(Ids(item_rules::EquipmentCandidates(owned, {1, 2, 3}, ItemsView::Preset, 7, &draft, 1)),
              (std::vector<std::int32_t>{2, 3, 1, 1}));
}

TEST_F(CommanderItemRulesTest, AnAccessoryInTheOtherSlotIsLeftOut) {
    const item_rules::Pieces owned = {RulesOwned(21, 1, 0, 7, 2), RulesOwned(22, 1, 0, 8, 1)};
    // The selected commander's accessory in slot 2 is not offered for slot 1; another's is.
    EXPECT_EQ(Ids(item_rules::EquipmentCandidates(owned, {21, 22}, ItemsView::Equipment, 7, nullptr, 1)),
              (std::vector<std::int32_t>{22}));
    EXPECT_EQ(Ids(item_rules::EquipmentCandidates(owned, {21, 22}, ItemsView::Equipment, 7, nullptr, 2)),
              (std::vector<std::int32_t>{21, 22}));
    // In the preset view an accessory that the draft places in the other slot is left out.
    const std::map<std::int32_t, std::int32_t> draft{{22, 2}};
    EXPECT_EQ(Ids(item_rules::EquipmentCandidates(owned, {21, 22}, ItemsView::Preset, 7, &draft, 1)),
              (std::vector<std::int32_t>{21}));
}

TEST_F(CommanderItemRulesTest, TheSupplyListStartsWithTheSlotsStackAndLeavesOutTheMarkedOnes) {
    const auto stack = [](std::int32_t id, std::uint32_t commander, std::int32_t slot,
                          bool equipped = false) {
        auto record = std::make_shared<CommanderSupplyItem>();
        record->Init(id, 1, 1, slot, slot != 0 ? 100 : -1, commander);
        record->IsEquipped = equipped;
        return record;
    };
    const auto mine = stack(1, 7, 1);
    const auto others = stack(2, 8, 1);
    const auto stock = stack(3, 0, 0);
    const auto marked = stack(4, 0, 0, true);
    const item_rules::Stacks owned = {others, stock, mine, marked};
    // With nothing listed the slot's own stack is still the first row.
    EXPECT_EQ(item_rules::SupplyRows(owned, {}, 1, 7), (item_rules::Stacks{mine}));
    // The slot's stack is not listed twice; a stack marked equipped is left out.
    EXPECT_EQ(item_rules::SupplyRows(owned, {stock, marked, mine}, 1, 7), (item_rules::Stacks{mine, stock}));
    EXPECT_EQ(item_rules::SupplyRows(owned, {stock}, 2, 7), (item_rules::Stacks{stock}));
}

TEST_F(CommanderItemRulesTest, TheEquipmentSelectorsPreselectTheHighestLevelTheCopiesReach) {
    struct Case {
        std::int32_t id, level, copies;
        std::int32_t on;                        // the selector switched on; level on + 2
        std::vector<bool> reachable, disabled;  // per selector, levels 2 to 6
    };
    const std::vector<Case> cases = {
        // Level 2 with 7 copies: 3 for level 3 and 4 for level 4.
        {1, 2, 7, 2, {false, true, true, false, false}, {true, false, false, false, false}},
        // Too few for the next level: the next level, nothing reachable.
        {1, 2, 2, 1, {false, false, false, false, false}, {true, false, false, false, false}},
        // A definition whose top level is 4: levels 5 and 6 can never be chosen.
        {9, 3, 20, 2, {false, false, true, false, false}, {true, true, false, true, true}},
        // At that top level nothing is switched on.
        {9, 4, 20, -1, {false, false, false, false, false}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        const auto owned = RulesOwned(c.id, c.level, c.copies);
        const item_rules::Selectors selectors =
            item_rules::EquipmentSelectors(*owned->GetItemDefinition(), c.level, c.copies, 5);
        EXPECT_EQ(selectors.on, c.on) << c.id << " at " << c.level;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(selectors.items[i].reachable, c.reachable[i]) << c.id << " at " << c.level << ", " << i;
            EXPECT_EQ(selectors.items[i].disabled, c.disabled[i]) << c.id << " at " << c.level << ", " << i;
        }
    }
}

TEST(CommanderItemSupplySelectorsTest, EverySupplyLevelIsOnlyTestedForReachability) {
    // Each level needs 3 supplies of the level below.
    const SupplyItem supply(boost::json::parse(R"({"id": 1, "maxLevel": 6, "levels": [
        {}, {"requirements": 3}, {"requirements": 3}, {"requirements": 3}, {"requirements": 3}, {"requirements": 3}]})"));
    // 9 of level 1 reach level 3 (three level-2 supplies made of them), not level 4.
    const item_rules::Selectors nine = item_rules::SupplySelectors(
        supply, 1, [](std::int32_t level) { return level == 1 ? 9 : 0; }, 5);
    EXPECT_EQ(nine.on, 1);
    EXPECT_TRUE(nine.items[0].reachable);
    EXPECT_TRUE(nine.items[1].reachable);
    EXPECT_FALSE(nine.items[2].reachable);
    EXPECT_FALSE(nine.items[0].disabled);
    // With nothing below, the next level is switched on and cannot be made.
    const item_rules::Selectors none = item_rules::SupplySelectors(
        supply, 2, [](std::int32_t) { return 0; }, 5);
    EXPECT_EQ(none.on, 1);
    EXPECT_FALSE(none.items[1].reachable);
}

TEST_F(CommanderItemRulesTest, TheInstantPriceIsThatOfTheTargetLevelsOwnTime) {
    const auto definition = RulesPiece(1, "helmet", 1);
    const auto goldForSeconds = [](std::int32_t seconds) { return seconds * 2; };
    // From level 2 to level 4: level 4's own 240 seconds, not the 420 of levels 3 and 4.
    EXPECT_EQ(item_rules::InstantPrice(*definition, 4, goldForSeconds), 480);
    EXPECT_EQ(item_rules::InstantPrice(*definition, 3, goldForSeconds), 360);
    // A level that takes no time costs nothing.
    EXPECT_EQ(item_rules::InstantPrice(*definition, 1, goldForSeconds), 0);
}

TEST(CommanderItemCostTextsTest, CostTextsAreRedWhileShortAndHaveNoTargetAtTheTopLevel) {
    EXPECT_EQ(item_rules::CopiesText(2, 3, false), "<color=#E5001A>2</color> / 3");
    EXPECT_EQ(item_rules::CopiesText(3, 3, false), "<color=#378300>3</color> / 3");
    EXPECT_EQ(item_rules::CopiesText(3, 0, true), "3</color>");
    EXPECT_EQ(item_rules::SilverText(1500, 2000, false), "<color=#E5001A>1,500</color> / 2,000");
    EXPECT_EQ(item_rules::SilverText(2000, 0, true), "2,000</color>");
}

TEST(CommanderItemSetTiersTest, ATierIsMarkedOnlyAtExactlyTheWornCount) {
    const CommanderSetBonuses set(4, boost::json::parse(R"({"2": {"19": 5}, "4": {"19": 10, "60": 30}})"));
    ASSERT_EQ(set.BonusesPerItemsCount.size(), 2u);
    struct Case {
        std::int32_t worn;
        bool two, four;
    };
    for (const Case c :
         {Case{1, false, false}, Case{2, true, false}, Case{3, false, false}, Case{4, false, true}}) {
        EXPECT_EQ(item_rules::TierReached(set.BonusesPerItemsCount[0], c.worn), c.two) << c.worn;
        EXPECT_EQ(item_rules::TierReached(set.BonusesPerItemsCount[1], c.worn), c.four) << c.worn;
    }
    const auto name = [](std::int32_t bonus) {
        return bonus == 19 ? std::string("Attack") : std::string("Rally");
    };
    EXPECT_EQ(item_rules::TierText(set.BonusesPerItemsCount[1], "4 pieces:", name, "Seconds"),
              "4 pieces: 10% Attack,  30 Seconds Rally");
}

TEST(CommanderItemSetTiersTest, PieceStatesFollowWhoWearsThePiece) {
    using item_rules::SetPieceStatus;
    CommanderEquipmentItem free;
    CommanderEquipmentItem mine;
    mine.CommanderId = 7;
    CommanderEquipmentItem others;
    others.CommanderId = 8;
    EXPECT_EQ(item_rules::PieceStatus(nullptr, 7), SetPieceStatus::NotOwned);
    EXPECT_EQ(item_rules::PieceStatus(&free, 7), SetPieceStatus::Free);
    EXPECT_EQ(item_rules::PieceStatus(&mine, 7), SetPieceStatus::WornHere);
    EXPECT_EQ(item_rules::PieceStatus(&others, 7), SetPieceStatus::WornElsewhere);
}

}  // namespace
}  // namespace bluegray
