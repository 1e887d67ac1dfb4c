// The presets window's rules without a scene: the rows the open slots give, a row's buttons by its
// preset's state, whether a draft can be saved, and the name editor's look. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace bluegray::commander_presets {

// What a row holds: no preset, a saved one (complete or partial), or the draft being edited.
enum class RowPreset : std::int32_t { None, Set, PartiallySet, Draft };

// The rows for `unlocked` open slots: slots 1 up to 10 open, then one locked row (number 0) while
// fewer than 10 are open.
std::vector<std::int32_t> Rows(std::int32_t unlocked);

struct RowButtons {
    bool save = false;               // the save button, or
    bool equipClearBonuses = false;  // the equip, clear and bonuses buttons
    bool edit = false;
    bool autoEquip = false, assignSkills = false;
    bool saveOn = false, assignSkillsOn = false, equipOn = false;
};

struct RowState {
    RowPreset preset = RowPreset::None;
    bool draftExists = false;        // the commander has a draft (of any slot)
    bool applied = false;            // the row's slot is the applied one
    bool partiallySetDraft = false;  // the draft edits a partially set preset
    bool draftHasContent = false;    // the draft holds a piece, a skill or a name of its own
};
RowButtons ButtonsFor(const RowState& row);

struct NameLook {
    bool label = false, input = false, save = false, edit = false;
};
// `hasRestoreCopy`: the draft edits a saved preset (its name stays).
NameLook NameLookFor(std::optional<RowPreset> preset, bool editing, bool hasRestoreCopy);

// The background of a row: the applied slot's green, else the paper colour.
inline const char* RowBackground(bool applied) {
    return applied ? "CFECA8" : "EDE2AC";
}

}  // namespace bluegray::commander_presets
