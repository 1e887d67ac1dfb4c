/*
 * Works out what the presets window shows, from the arguments alone and with no stored state.
 */
#include "commanders/ui/commander_preset_rules.hpp"

namespace bluegray::commander_presets {

// Three open slots give 1, 2, 3, 0. Ten give no locked row, because the loop never reaches 11;
// zero gives just the locked row.
std::vector<std::int32_t> Rows(std::int32_t unlocked) {
    std::vector<std::int32_t> rows;
    for (std::int32_t i = 1; i <= 10; ++i) {
        if (i <= unlocked) rows.push_back(i);
        if (i == unlocked + 1) rows.push_back(0);
    }
    return rows;
}

RowButtons ButtonsFor(const RowState& row) {
    RowButtons b;
    switch (row.preset) {
        case RowPreset::None:
            // Shown but not tappable, since saveOn stays false: an empty row has nothing to save.
            b.save = true;
            b.autoEquip = b.assignSkills = true;
            b.assignSkillsOn = !row.draftExists;
            break;
        case RowPreset::Set:
        case RowPreset::PartiallySet:
            b.equipClearBonuses = true;
            // One draft at a time: a partial preset offers editing only while no draft exists.
            b.edit = row.preset == RowPreset::PartiallySet && !row.draftExists;
            b.equipOn = !row.applied;
            break;
        case RowPreset::Draft:
            b.save = true;
            b.assignSkills = true;
            b.autoEquip = !row.partiallySetDraft;
            b.saveOn = row.draftHasContent;
            b.assignSkillsOn = true;
            break;
    }
    return b;
}

NameLook NameLookFor(std::optional<RowPreset> preset, bool editing, bool hasRestoreCopy) {
    NameLook look;
    look.label = !editing;
    look.input = look.save = editing;
    if (!preset || *preset == RowPreset::None) {
        look.edit = !editing;
    } else if (*preset == RowPreset::Draft) {
        // A complete or partial saved preset falls through both branches and offers no name
        // editing.
        look.edit = !editing && !hasRestoreCopy;
    }
    return look;
}

}  // namespace bluegray::commander_presets
