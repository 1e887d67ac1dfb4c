// The equip-supply confirmation's stacks and texts, as a table of the slot's three cases.
#include "commanders/equipment/equip_supply_texts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "commanders/commanders_fakes.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

// 2026-12-27 12:00:00 UTC in seconds since 1970.
constexpr std::int64_t kEquipTextsNow = 1798372800;

// Terms, definitions and stacks all live in shared state that Describe reads, so the constructor
// fills them before each test.
class EquipSupplyTextsTest : public ::testing::Test {
  protected:
    EquipSupplyTextsTest() {
        // A term that is not listed here comes back as its own key, which is why some expected
        // texts below are bare keys such as EquipSupplyPopupNormalText2.
        neighbours.terms["SupplyItem1"] = "Rations";
        neighbours.terms["SupplyItem2"] = "War horn";
        neighbours.terms["EquipSupplyPopupIdenticalText2"] = "Together {SUM_REAL_TIME}";
        neighbours.terms["EquipSupplyPopupOtherItemText1"] = "{ITEM_NAME} {ITEM_LEVEL} has {REMAINING_TIME}";
        neighbours.terms["EquipSupplyPopupOtherItemText2"] = "New {REAL_TIME}";
        neighbours.terms["EquipSupplyPopupNormalText1"] = "Runs {REAL_TIME}";
        Game& game = Game::Instance();
        // Each definition has a single level entry, so the stacks in these tests stay at level 1:
        // 600 seconds for supply 1, 900 for supply 2.
        game.SupplyItemsDefinitions = Game::List<SupplyItem>{
            std::make_shared<SupplyItem>(
                boost::json::parse(R"({"id": 1, "maxLevel": 6, "levels": [{"duration": 600}]})")),
            std::make_shared<SupplyItem>(
                boost::json::parse(R"({"id": 2, "maxLevel": 6, "levels": [{"duration": 900}]})"))};
    }
    // Game outlives the fixture, so stacks or definitions left behind would reach the next test.
    ~EquipSupplyTextsTest() override {
        Game::Instance().CommanderSupplyItems.clear();
        Game::Instance().SupplyItemsDefinitions.reset();
    }
    // Puts a level 1 stack into Game's list and returns the same object, so a test can compare
    // pointers. A finishAt of -1 marks a stack not yet started; slot 0 with commander 0 marks one
    // in no slot.
    static std::shared_ptr<CommanderSupplyItem> Add(std::int32_t id, std::int32_t count, std::int32_t slot,
                                                    std::int64_t finishAt, std::uint32_t commander) {
        auto record = std::make_shared<CommanderSupplyItem>();
        record->Init(id, 1, count, slot, finishAt, commander);
        Game::Instance().CommanderSupplyItems.push_back(record);
        return record;
    }

    // Stands at the same instant as kEquipTextsNow, so a finishAt of that constant plus 120 leaves
    // exactly 120 seconds.
    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0), std::chrono::hours(0)};
    testing::FakeNeighbours neighbours;
};

TEST_F(EquipSupplyTextsTest, TheTextsFollowWhatTheSlotHolds) {
    struct Case {
        const char* name;
        std::int32_t slotSupply;  // 0: an empty slot
        std::string first, second;
    };
    // The bonus of 0.5 makes 600 seconds 900. An equal supply in the slot adds its remaining 120
    // for 1020, while another supply is replaced and its 120 seconds are not carried over.
    const Case cases[] = {
        {"empty", 0, "Runs <color=#298300>" + Utils::FormatTime(600.0 * 1.5) + "</color>",
         "EquipSupplyPopupNormalText2"},
        {"the same supply and level", 1, "EquipSupplyPopupIdenticalText1",
         "Together " + Utils::FormatTime(600.0 * 1.5 + 120.0)},
        {"another supply", 2, "War horn 1 has " + Utils::FormatTime(120.0),
         "New " + Utils::FormatTime(600.0 * 1.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Instance().CommanderSupplyItems.clear();
        const auto stack = Add(1, 3, 0, -1, 0);
        // Slot 2 and commander 7 must match the arguments of Describe, or the slot would count as
        // empty.
        if (c.slotSupply != 0) Add(c.slotSupply, 1, 2, kEquipTextsNow + 120, 7);
        const auto confirmation = equip_supply_texts::Describe(*stack, 2, 7, 0.5f);
        EXPECT_EQ(confirmation.Title, "Rations");
        EXPECT_EQ(confirmation.ToPut, stack);
        EXPECT_EQ(confirmation.InSlot != nullptr, c.slotSupply != 0);
        EXPECT_EQ(confirmation.FirstText, c.first);
        EXPECT_EQ(confirmation.SecondText, c.second);
    }
}

// Describe is handed the unstarted stack but picks the started one of the same supply and level,
// so the text shows the 300 seconds left and not the full 600.
TEST_F(EquipSupplyTextsTest, AStartedStackInNoSlotGoesInFirstWithItsTimeLeft) {
    const auto unstarted = Add(1, 3, 0, -1, 0);
    const auto started = Add(1, 1, 0, kEquipTextsNow + 300, 0);
    // Another supply in slot 1 selects the text pair whose second text gives the time of the stack
    // going in.
    Add(2, 1, 1, kEquipTextsNow + 60, 7);
    const auto confirmation = equip_supply_texts::Describe(*unstarted, 1, 7, 0);
    EXPECT_EQ(confirmation.ToPut, started);
    EXPECT_EQ(confirmation.SecondText, "New " + Utils::FormatTime(300.0));
}

}  // namespace
}  // namespace bluegray
