// The presets window's rules without a scene: the rows the open slots give, a row's buttons by
// what it holds, and the name editor's look.
#include <gtest/gtest.h>

#include <vector>

#include "commanders/ui/commander_preset_rules.hpp"

namespace bluegray {
namespace {

namespace preset_rules = commander_presets;
using PresetKind = preset_rules::RowPreset;

// Open slots give rows numbered from 1, capped at ten, and a single locked row follows only while
// fewer than ten are open. Three open slots give 1, 2, 3 and the locked row; twelve give the same
// ten rows as ten.
TEST(CommanderPresetRulesTest, TheOpenSlotsGiveRowsAndOneLockedRowUpToTen) {
    struct Case {
        std::int32_t unlocked;
        std::vector<std::int32_t> rows;  // 0: the locked row
    };
    const Case cases[] = {
        {0, {0}},
        {3, {1, 2, 3, 0}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        EXPECT_EQ(preset_rules::Rows(c.unlocked), c.rows);
    }
}

// Saving and assigning skills show for an empty row or a draft, the equip group for a saved or
// partial preset. Editing shows only on a partial preset while no draft exists, so a second draft
// cannot be started from there.
TEST(CommanderPresetRulesTest, ARowsButtonsFollowWhatItHolds) {
    struct Case {
        const char* name;
        // The values after the preset kind are, in order: a draft exists in some row, this preset
        // is applied, the draft edits a saved preset, the draft has content.
        preset_rules::RowState row;
        // The first five say whether a button shows, the last three whether it can be used. The
        // two differ: an empty row shows its save button switched off, and with another row's
        // draft open its skills button is off as well.
        bool save, group, edit, autoEquip, skills, saveOn, skillsOn, equipOn;
    };
    const Case cases[] = {
        {"empty, no draft",
         {PresetKind::None, false, false, false, false},
         true,
         false,
         false,
         true,
         true,
         false,
         true,
         false},
        {"empty while another row's draft is edited",
         {PresetKind::None, true, false, false, false},
         true,
         false,
         false,
         true,
         true,
         false,
         false,
         false},
        {"saved",
         {PresetKind::Set, false, false, false, false},
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         true},
        {"saved and applied",
         {PresetKind::Set, false, true, false, false},
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         false},
        {"partial, no draft",
         {PresetKind::PartiallySet, false, false, false, false},
         false,
         true,
         true,
         false,
         false,
         false,
         false,
         true},
        {"partial while a draft exists",
         {PresetKind::PartiallySet, true, false, false, false},
         false,
         true,
         false,
         false,
         false,
         false,
         false,
         true},
        {"a new draft without content",
         {PresetKind::Draft, true, false, false, false},
         true,
         false,
         false,
         true,
         true,
         false,
         true,
         false},
        {"a draft with content",
         {PresetKind::Draft, true, false, false, true},
         true,
         false,
         false,
         true,
         true,
         true,
         true,
         false},
        {"an edit of a partial preset",
         {PresetKind::Draft, true, false, true, true},
         true,
         false,
         false,
         false,
         true,
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const preset_rules::RowButtons b = preset_rules::ButtonsFor(c.row);
        EXPECT_EQ(b.save, c.save);
        // One flag covers the whole group of equip, clear and bonuses, while equipOn switches the
        // equip button alone: a saved preset that is already applied keeps the group but cannot be
        // equipped again.
        EXPECT_EQ(b.equipClearBonuses, c.group);
        EXPECT_EQ(b.edit, c.edit);
        EXPECT_EQ(b.autoEquip, c.autoEquip);
        EXPECT_EQ(b.assignSkills, c.skills);
        EXPECT_EQ(b.saveOn, c.saveOn);
        EXPECT_EQ(b.assignSkillsOn, c.skillsOn);
        EXPECT_EQ(b.equipOn, c.equipOn);
    }
}

// The label and the input field exclude each other. The edit button needs a name that is still
// free to change, so it shows with no preset or a new draft, but not for a saved or partial
// preset, nor for a draft that carries a restore copy.
TEST(CommanderPresetRulesTest, TheNameEditorOffersEditingOnlyWhereANameCanChange) {
    struct Case {
        const char* name;
        std::optional<PresetKind> preset;
        bool editing, restoreCopy;
        bool label, input, edit;
    };
    const Case cases[] = {
        {"no preset", std::nullopt, false, false, true, false, true},
        {"no preset, editing", std::nullopt, true, false, false, true, false},
        {"saved", PresetKind::Set, false, false, true, false, false},
        {"partial", PresetKind::PartiallySet, false, false, true, false, false},
        {"a new draft", PresetKind::Draft, false, false, true, false, true},
        {"an edit of a saved preset", PresetKind::Draft, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const preset_rules::NameLook look = preset_rules::NameLookFor(c.preset, c.editing, c.restoreCopy);
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(look.input, c.input);
        // The save button has no column of its own, because it has to show exactly when the input
        // field does.
        EXPECT_EQ(look.save, c.input);
        EXPECT_EQ(look.edit, c.edit);
    }
    // The colours come back as C strings, so the text is compared; a plain equality check would
    // compare pointers.
    EXPECT_STREQ(preset_rules::RowBackground(true), "CFECA8");
    EXPECT_STREQ(preset_rules::RowBackground(false), "EDE2AC");
}

}  // namespace
}  // namespace bluegray
