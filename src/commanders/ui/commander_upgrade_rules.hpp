// What the commander upgrade window and the promotion result work out: the progress towards the
// next level or rank, how many of the item used last the use-several button offers, where items
// come from when the player has none, the talent slot a promotion unlocked and the result's rows.
// Stateless; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bluegray {

class Commander;

namespace commander_upgrade {

enum class PopupType : std::int32_t { IncreaseLevel = 0, IncreaseRank = 1 };

struct Progress {
    std::uint64_t current = 0;
    std::uint64_t need = 0;
    std::uint64_t remaining = 0;
    std::int32_t level = 1;         // the level mode's current level, at least 1
    std::int32_t nextLevel = 1;     // the level after it; the same at the cap
    std::uint32_t levelsAdded = 0;  // the promotion mode: the levels the next rank adds to the cap
};
Progress ProgressFor(const Commander& commander, PopupType type);

// The level mode rounds up (the last item may pass the need), the promotion mode down; capped at
// the owned amount; 0 without a quantity or anything remaining.
std::int32_t UseSeveralCount(PopupType type, std::uint64_t remaining, std::uint32_t quantity,
                             std::int32_t owned);

// The item origins the source rows list, in order: shop 1, tavern 2, event 3, supplies 4, store 5,
// black market 6; the promotion mode has no supplies or store.
std::vector<std::int32_t> SourceOrigins(PopupType type);

// For each talent slot, whether its talent is unlocked (a level above 0).
std::vector<bool> TalentSlotsStatus(const Commander& commander);
// The first slot unlocked now that was locked at opening; -1 for none.
std::int32_t UnlockedTalentSlot(const std::vector<bool>& atOpen, const std::vector<bool>& now);

// The promotion result's level-cap row, shown while the level is below the commander's MaxLevel.
struct LevelCapRow {
    bool shown = false;
    std::uint32_t cap = 0;
    std::uint32_t added = 0;
};
LevelCapRow LevelCapRowFor(const Commander& commander);

}  // namespace commander_upgrade
}  // namespace bluegray
