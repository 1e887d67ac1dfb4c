// Where the set details put an accessory into the draft preset, as a table: an editable accessory
// in slot 1 is replaced first, then one in slot 2, else the accessory goes to the first free slot;
// with both places kept from the saved preset nothing changes.
#include "commanders/ui/ui_commander_item_set_preset_listing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bluegray {
namespace {

TEST(CommanderSetPresetTest, AnAccessoryReplacesAnEditableOneOrTakesTheFirstFreeSlot) {
    struct Case {
        std::int32_t first, second;
        bool firstSaved, secondSaved;
        bool refused;
        std::int32_t removed, slot;
    };
    const std::vector<Case> cases = {
        {0, 0, false, false, false, 0, 1},     // an empty draft: slot 1
        {21, 0, false, false, false, 21, 1},   // slot 1 editable: replaced
        {21, 22, false, false, false, 21, 1},  // both editable: slot 1 first
        {21, 22, true, false, false, 22, 2},   // slot 1 saved: slot 2 replaced
        {21, 0, true, false, false, 0, 2},     // slot 1 saved, slot 2 free
        {0, 22, false, false, false, 22, 2},   // slot 1 empty, slot 2 editable: slot 2 replaced
        {0, 22, false, true, false, 0, 1},     // slot 2 saved: slot 1
        {21, 22, true, true, true, 0, 1},      // both saved: refused, nothing removed
        {0, 0, true, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        const auto target =
            commander_set_preset::AccessoryTargetFor(c.first, c.second, c.firstSaved, c.secondSaved);
        EXPECT_EQ(target.refused, c.refused)
            << c.first << " " << c.second << " " << c.firstSaved << c.secondSaved;
        EXPECT_EQ(target.removed, c.removed)
            << c.first << " " << c.second << " " << c.firstSaved << c.secondSaved;
        EXPECT_EQ(target.slot, c.slot) << c.first << " " << c.second << " " << c.firstSaved << c.secondSaved;
    }
}

}  // namespace
}  // namespace bluegray
