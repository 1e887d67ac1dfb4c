// The commanders screen's preset slot buttons as tables: which buttons show for the open slots,
// which slot is marked applied, and what a tap on each does.
#include "commanders/ui/commander_window_presets_helper.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bluegray {
namespace {

namespace slots = commander_preset_slots;
using slots::CommanderPresetSlotState;
using slots::SlotAction;
using slots::SlotShown;

// A button is open while its index is below the number of open slots, locked when the two are
// equal, and hidden beyond that. With three open, indexes 0 to 2 are open, 3 is locked and the
// rest are hidden.
TEST(CommanderPresetSlotsTest, TheOpenSlotsShowThenOneLockedAndTheRestAreHidden) {
    struct Case {
        std::int32_t unlocked;
        std::vector<SlotShown> shown;  // buttons 1 to 10
    };
    const SlotShown O = SlotShown::Open, L = SlotShown::Locked, H = SlotShown::Hidden;
    const std::vector<Case> cases = {
        {3, {O, O, O, L, H, H, H, H, H, H}},
        {0, {L, H, H, H, H, H, H, H, H, H}},
        {10, {O, O, O, O, O, O, O, O, O, O}},
        {12, {O, O, O, O, O, O, O, O, O, O}},
    };
    for (const Case& c : cases) {
        std::vector<SlotShown> shown;
        // The index counts from 0 here. With ten or more open slots no index reaches the number,
        // so no locked button appears.
        for (std::int32_t i = 0; i < 10; ++i) shown.push_back(slots::ShownFor(i, c.unlocked));
        EXPECT_EQ(shown, c.shown) << c.unlocked;
    }
}

// A slot is selected when its number equals the marker. Markers 0 and -1 match none of the slots
// here, so those stay active. A tap on an active slot applies its preset, or opens the settings
// when it has none; the selected slot does nothing.
TEST(CommanderPresetSlotsTest, TheAppliedSlotIsSelectedAndOnlyAnotherSlotsPresetApplies) {
    struct Case {
        std::int32_t index, marker;
        bool hasPreset;
        CommanderPresetSlotState state;
        SlotAction action;
    };
    const std::vector<Case> cases = {
        {1, 0, true, CommanderPresetSlotState::Active, SlotAction::EquipPreset},  // nothing applied
        {1, 1, true, CommanderPresetSlotState::Selected, SlotAction::None},       // the applied one
        {2, 1, true, CommanderPresetSlotState::Active, SlotAction::EquipPreset},
        {2, 1, false, CommanderPresetSlotState::Active, SlotAction::OpenPresetSettings},  // empty
        {3, -1, false, CommanderPresetSlotState::Active, SlotAction::OpenPresetSettings},
    };
    for (const Case& c : cases) {
        const CommanderPresetSlotState state = slots::StateFor(c.index, c.marker);
        EXPECT_EQ(state, c.state) << c.index << " " << c.marker;
        EXPECT_EQ(slots::ActionFor(state, c.hasPreset), c.action) << c.index << " " << c.marker;
    }
    // A locked slot leads to the research whether or not it holds a preset, so the lock is decided
    // before the content.
    EXPECT_EQ(slots::ActionFor(CommanderPresetSlotState::Locked, true), SlotAction::OpenResearch);
    EXPECT_EQ(slots::ActionFor(CommanderPresetSlotState::Locked, false), SlotAction::OpenResearch);
}

}  // namespace
}  // namespace bluegray
