/*
 * Turns a commander's stored level, rank and talents into plain numbers and flags for display.
 * ProgressFor works out what remains to the next level or rank, and UseSeveralCount turns such a
 * remainder into a number of items. TalentSlotsStatus gives a snapshot of the slots, and
 * UnlockedTalentSlot compares an earlier snapshot with a later one to find what a promotion
 * opened.
 */
#include "commanders/ui/commander_upgrade_rules.hpp"

#include <algorithm>

#include "commanders/model/commander.hpp"

namespace bluegray::commander_upgrade {

Progress ProgressFor(const Commander& commander, PopupType type) {
    Progress progress;
    const Commander::PlayerData& data = commander.playerData;
    const std::uint32_t cap = commander.GetMaxLevelForRank(data.Rank);
    if (type == PopupType::IncreaseRank) {
        progress.need = commander.GetRankPointsNeededForRank(data.Rank);
        progress.current = data.CurrentRankPoints;
        // The amounts are unsigned, so points beyond the need have to give 0 here; a bare
        // subtraction would wrap to a huge remainder.
        progress.remaining = progress.need > progress.current ? progress.need - progress.current : 0;
        const std::uint32_t next = commander.GetMaxLevelForRank(data.Rank + 1);
        progress.levelsAdded = next > cap ? next - cap : 0;
        return progress;
    }
    progress.level = std::max(data.Level, 1);
    if (static_cast<std::uint32_t>(progress.level) < cap) {
        progress.need = commander.GetLevelExperienceCap(progress.level + 1);
        progress.current = data.CurrentLevelXP;
        progress.nextLevel = progress.level + 1;
        progress.remaining = progress.need > progress.current ? progress.need - progress.current : 0;
    } else {
        progress.need = commander.GetLevelExperienceCap(progress.level);
        // At the cap the current amount equals the need, so progress reads full and remaining
        // keeps its 0, for which UseSeveralCount returns 0.
        progress.current = progress.need;
        progress.nextLevel = progress.level;
    }
    return progress;
}

std::int32_t UseSeveralCount(PopupType type, std::uint64_t remaining, std::uint32_t quantity,
                             std::int32_t owned) {
    if (remaining == 0 || quantity == 0 || owned < 1) return 0;
    // With 250 remaining and a quantity of 100 this gives 2; the level mode adds one for the rest
    // of 50, the promotion mode stays at 2.
    std::uint64_t count = remaining / quantity;
    if (type == PopupType::IncreaseLevel && remaining % quantity != 0) ++count;
    return static_cast<std::int32_t>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(owned)));
}

std::vector<std::int32_t> SourceOrigins(PopupType type) {
    if (type == PopupType::IncreaseLevel) return {1, 2, 3, 4, 5, 6};
    return {1, 2, 3, 6};
}

std::vector<bool> TalentSlotsStatus(const Commander& commander) {
    std::vector<bool> status;
    for (const auto& talent : commander.staticData.Talents)
        status.push_back(talent && talent->CurrentLevel > 0);
    return status;
}

std::int32_t UnlockedTalentSlot(const std::vector<bool>& atOpen, const std::vector<bool>& now) {
    for (std::size_t i = 0; i < now.size(); ++i) {
        const bool before = i < atOpen.size() && atOpen[i];
        if (now[i] && !before) return static_cast<std::int32_t>(i);
    }
    return -1;
}

LevelCapRow LevelCapRowFor(const Commander& commander) {
    LevelCapRow row;
    const std::int32_t rank = commander.playerData.Rank;
    // A negative level is raised to 0 before the cast, which would otherwise make it a huge number
    // and hide the row.
    row.shown =
        static_cast<std::uint32_t>(std::max(commander.playerData.Level, 0)) < commander.staticData.MaxLevel;
    row.cap = commander.GetMaxLevelForRank(rank);
    const std::uint32_t before = commander.GetMaxLevelForRank(rank - 1);
    row.added = row.cap > before ? row.cap - before : 0;
    return row;
}

}  // namespace bluegray::commander_upgrade
