/*
 * Turns commander lists into display orders and works out positions within them, without keeping
 * any state between calls. The orders share one scheme: null entries and unwanted commanders are
 * filtered out first, then a stable sort compares a tuple of keys and falls back to the commander
 * id. The talent-part count feeds both the summon check and the coloured counter, so the two agree
 * on when there are enough parts. The position helpers work on plain ids and counts, with -1
 * standing for no position.
 */
#include "commanders/ui/commander_picker_order.hpp"

#include <algorithm>
#include <tuple>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "foundation/engine/color_extensions.hpp"
#include "foundation/text/interface_utils.hpp"
#include "ui/widgets/troops_and_commanders_common_data.hpp"

namespace bluegray::commander_picker {

TalentParts FirstTalentParts(const Commander& commander) {
    const auto& talents = commander.staticData.Talents;
    const CommanderTalent* first = talents.empty() ? nullptr : talents.front().get();
    if (first == nullptr || first->Levels.empty()) return {};
    const auto part = first->PartItem();
    // A part item that cannot be found counts as 0 owned, while the need still comes from the
    // first level.
    return {part ? part->Owned : 0, first->Levels.front().PartsRequired};
}

bool CanCommanderBeUnlocked(const Commander& commander) {
    if (commander.IsUnlocked()) return false;
    const auto& talents = commander.staticData.Talents;
    if (talents.empty() || !talents.front() || talents.front()->Levels.empty()) return true;
    const TalentParts parts = FirstTalentParts(commander);
    // Exactly enough parts will do: with a need of 10, having 10 passes and having 9 does not.
    return parts.have >= parts.need;
}

std::string TalentPartsNeededForSummonFormatted(const Commander& commander,
                                                const TroopsAndCommandersCommonData& data) {
    const TalentParts parts = FirstTalentParts(commander);
    // The strict comparison mirrors the summon check, so the enough colour appears as soon as the
    // need is met. With 3 of 10 parts the text is a coloured 3 followed by /10 outside the colour
    // tag.
    const Color colour = parts.have < parts.need ? data.commanderTalentPartsNotEnoughColor
                                                 : data.commanderTalentPartsHaveEnoughColor;
    return "<#" + Utils::ColorToHex(ColorExtensions::ToColor32(colour)) + ">" + std::to_string(parts.have) +
           "</color>/" + std::to_string(parts.need);
}

std::vector<std::shared_ptr<Commander>> PickerOrder(const std::vector<std::shared_ptr<Commander>>& commanders,
                                                    bool showOnlyRestingCommanders) {
    std::vector<std::shared_ptr<Commander>> listed;
    for (const auto& commander : commanders) {
        if (!commander) continue;
        // Locked commanders drop out here as well, so with this filter on the summonable key below
        // is 0 for all that remain.
        if (showOnlyRestingCommanders && (!commander->IsUnlocked() || commander->playerData.CommanderStatus !=
                                                                          Commander::Status::Resting)) {
            continue;
        }
        listed.push_back(commander);
    }
    // Tuples compare from left to right, so a summonable commander with key (1, 0, 2) stands
    // before an owned one with key (0, 30, 4) despite the lower level.
    const auto key = [](const Commander& c) {
        return std::make_tuple(CanCommanderBeUnlocked(c) ? 1 : 0, c.playerData.Level,
                               static_cast<std::int32_t>(c.staticData.CommanderRarity));
    };
    std::stable_sort(listed.begin(), listed.end(), [&key](const auto& a, const auto& b) {
        const auto ka = key(*a);
        const auto kb = key(*b);
        if (ka != kb) return ka > kb;
        // The id runs ascending although the keys run descending; keep it as the last key, or
        // equal commanders would follow the order of the input list.
        return a->CommanderID < b->CommanderID;
    });
    return listed;
}

namespace {

bool PickerOrderIsRestingOwned(const Commander& commander) {
    return commander.IsUnlocked() && commander.playerData.CommanderStatus == Commander::Status::Resting;
}

// Level, then rarity, `descending` or not; the id always ascending as the last key.
void PickerOrderByLevelAndRarity(std::vector<std::shared_ptr<Commander>>& listed, bool descending) {
    const auto key = [](const Commander& c) {
        return std::make_tuple(c.playerData.Level, static_cast<std::int32_t>(c.staticData.CommanderRarity));
    };
    std::stable_sort(listed.begin(), listed.end(), [&key, descending](const auto& a, const auto& b) {
        const auto ka = key(*a);
        const auto kb = key(*b);
        // With keys (10, 2) and (10, 3) the levels tie and rarity decides: descending puts the
        // second first, ascending the first.
        if (ka != kb) return descending ? ka > kb : ka < kb;
        return a->CommanderID < b->CommanderID;
    });
}

}  // namespace

std::vector<std::shared_ptr<Commander>> CastleLeadersOrder(
    const std::vector<std::shared_ptr<Commander>>& commanders, bool showOnlyRestingCommanders) {
    std::vector<std::shared_ptr<Commander>> listed;
    for (const auto& commander : commanders) {
        if (commander && (!showOnlyRestingCommanders || PickerOrderIsRestingOwned(*commander)))
            listed.push_back(commander);
    }
    PickerOrderByLevelAndRarity(listed, true);
    return listed;
}

std::vector<std::shared_ptr<Commander>> LineUpOrder(
    const std::vector<std::shared_ptr<Commander>>& commanders) {
    std::vector<std::shared_ptr<Commander>> listed;
    for (const auto& commander : commanders) {
        if (commander && commander->IsUnlocked()) listed.push_back(commander);
    }
    PickerOrderByLevelAndRarity(listed, false);
    return listed;
}

std::int32_t InitialSelection(const std::vector<std::uint32_t>& ids, std::uint32_t selectedId,
                              std::int32_t selectedIndex) {
    if (ids.empty()) return -1;
    std::int32_t position = 0;
    // An id of 0 means that nothing was chosen by id, so the remembered index decides instead.
    if (selectedId != 0) {
        const auto it = std::find(ids.begin(), ids.end(), selectedId);
        position = it != ids.end() ? static_cast<std::int32_t>(it - ids.begin()) : 0;
    } else {
        position = std::max(selectedIndex, 0);
    }
    // For ids {7, 9, 4}, id 9 gives position 1, the unlisted id 5 gives 0, and id 0 with index 8
    // is cut down to 2.
    return std::min(position, static_cast<std::int32_t>(ids.size()) - 1);
}

std::int32_t Wrapped(std::int32_t position, std::int32_t delta, std::int32_t count) {
    if (count <= 0) return -1;
    const std::int32_t moved = (position + delta) % count;
    // The remainder in C++ keeps the sign of the dividend, so a step left from 0 among 5 gives -1,
    // which becomes 4. A step right from 4 gives 0.
    return moved < 0 ? moved + count : moved;
}

std::int32_t DirectionForItem(const std::vector<std::uint32_t>& ids, std::int32_t selected,
                              std::uint32_t id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return -1;
    // The selected button itself is not before the selection, so its own id gives 1.
    return static_cast<std::int32_t>(it - ids.begin()) < selected ? -1 : 1;
}

}  // namespace bluegray::commander_picker
