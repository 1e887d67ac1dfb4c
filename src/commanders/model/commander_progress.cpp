// The player's half of a commander: its state object, the questions about its level, skills and
// whereabouts, its bonus and item slots, and its saved presets. Main thread only.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/definition_json.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/bonuses.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {
namespace {

using tolerant_json::Int;
using tolerant_json::KeyInt;
using tolerant_json::Member;
using tolerant_json::UInt;

// A node that isn't an object yields an empty map, which clears the levels where the caller
// assigns it.
std::map<std::int32_t, std::int32_t> SkillLevels(const JsonNode& skills) {
    std::map<std::int32_t, std::int32_t> levels;
    if (!skills.is_object()) return levels;
    for (const auto& [key, value] : skills.as_object()) levels[KeyInt(key)] = Int(&value, "a skill level");
    return levels;
}

// Any text other than the two named here counts as InMarch, so InOffice never comes from this
// reader.
Commander::Status ReadStatus(const JsonNode& node) {
    const std::string status = tolerant_json::Text(&node);
    if (status == "resting") return Commander::Status::Resting;
    if (status == "captured") return Commander::Status::Captured;
    return Commander::Status::InMarch;
}

}  // namespace

// Only the members present in the JSON are applied, so a partial update leaves the other fields
// untouched. Points and skills have to be read before the level, because a level rise makes the
// presets recount from them.
void Commander::SetCommanderPlayerData(const JsonNode& json) {
    PlayerData& data = playerData;
    if (const JsonNode* xp = Member(json, "xp"))
        data.CurrentLevelXP = definition_json::UInt64(xp, "a commander's xp");
    if (const JsonNode* sp = Member(json, "sp")) {
        data.AvailableSkillPoints = Int(sp, "a commander's sp");
        // The server copy records what was last received. AddPoint and ModifySkillPoints change
        // only the current values, so the two differ while there are local changes.
        data.AvailableServerSkillPoints = data.AvailableSkillPoints;
    }
    if (const JsonNode* rank = Member(json, "rank")) data.Rank = Int(rank, "a commander's rank");
    if (const JsonNode* points = Member(json, "rankPoints")) {
        data.CurrentRankPoints = UInt(points, "a commander's rankPoints");
    }
    if (const JsonNode* skills = Member(json, "skills")) {
        // The whole map is replaced, so a skill missing from the JSON drops out instead of keeping
        // its old level.
        data.SkillsCurrentLevel = SkillLevels(*skills);
        data.SkillsServerLevel = data.SkillsCurrentLevel;
    }
    if (const JsonNode* talents = Member(json, "talents"); talents != nullptr && talents->is_object()) {
        for (const auto& [key, value] : talents->as_object()) {
            const std::int32_t slot = KeyInt(key);
            // Talent keys count from 1 and the vector from 0, so key "1" fills index 0. Keys
            // outside the range are ignored.
            if (slot < 1 || slot > MAX_TALENT_SLOTS) continue;
            const auto index = static_cast<std::size_t>(slot - 1);
            // Levels are stored on the talent definitions, so these must be loaded first; a level
            // without its talent is dropped.
            if (index >= staticData.Talents.size() || !staticData.Talents[index]) continue;
            staticData.Talents[index]->CurrentLevel = Int(&value, "a talent level");
        }
    }
    if (const JsonNode* status = Member(json, "status")) data.CommanderStatus = ReadStatus(*status);
    if (const JsonNode* level = Member(json, "level")) {
        const std::int32_t newLevel = Int(level, "a commander's level");
        // The presets spread the new total, read above with the points and skills.
        if (newLevel > data.Level) {
            // With a new total of 12, a preset that assigns 10 now shows 2 available.
            for (const auto& preset : Presets) {
                if (preset) preset->SetAvailableSkillPoints(*this);
            }
        }
        data.Level = newLevel;
    }
    if (const JsonNode* favorite = Member(json, "favorite")) {
        data.LineUpPosition = Int(favorite, "a commander's favorite");
    }
}

bool Commander::IsHome() const {
    return playerData.CommanderStatus == Status::Resting || playerData.CommanderStatus == Status::InOffice;
}

// Clears the id, experience, level, rank, free points and line-up position. Skill levels, status,
// item slots and presets stay as they are.
void Commander::Reset() {
    CommanderID = 0;
    playerData.CurrentLevelXP = 0;
    playerData.Level = 0;
    playerData.Rank = 0;
    playerData.AvailableSkillPoints = 0;
    playerData.LineUpPosition = 0;
}

// A level without a definition counts as power 0.
std::uint32_t Commander::GetCommanderPower() const {
    const Level* level = LevelAt(playerData.Level);
    return level ? level->totalPower : 0;
}

// Applies only below level 1. The parts owned for the first talent are compared with what its
// first level requires: with 10 required, 9 owned is not enough and 10 is.
bool Commander::IsSummonable() const {
    if (playerData.Level >= 1) return false;
    if (staticData.Talents.empty() || !staticData.Talents[0]) return false;
    const CommanderTalent& first = *staticData.Talents[0];
    if (first.Levels.empty()) return false;
    const auto part =
        Ports::Get<ItemsPort>().DescribeItem(static_cast<std::int32_t>(first.TalentPartGameItemID));
    // An item the port can't describe counts as none owned.
    const std::int32_t owned = part ? part->Owned : 0;
    return owned >= first.Levels.front().PartsRequired;
}

bool Commander::CanUpgradeAnyTalent() const {
    if (!IsUnlocked()) return false;
    return std::any_of(staticData.Talents.begin(), staticData.Talents.end(),
                       [](const auto& talent) { return talent && talent->CanUpgrade(); });
}

// The slot is a zero-based index here, unlike the talent keys in the player data, which start at
// 1.
std::shared_ptr<CommanderTalent> Commander::TalentAt(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= staticData.Talents.size()) return nullptr;
    return staticData.Talents[static_cast<std::size_t>(slot)];
}

// Sums the experience of each level above the current one up to the rank's top level, then takes
// off what is already collected. At level 3 with a top level of 5, caps of 100 and 200 and 50
// collected, the answer is 250. Ranks below 1 are treated as rank 1.
std::uint64_t Commander::GeMaxRemainingExperience() const {
    const std::int32_t rank = playerData.Rank < 2 ? 1 : playerData.Rank;
    const auto cap = static_cast<std::int64_t>(GetMaxLevelForRank(rank));
    std::uint64_t sum = 0;
    // The 64-bit counter can't overflow on the last increment, even if the top level were the
    // largest 32-bit value.
    for (std::int64_t level = std::max<std::int64_t>(playerData.Level + 1, 1); level <= cap; ++level) {
        sum += GetLevelExperienceCap(static_cast<std::int32_t>(level));
    }
    // At the rank's top level the experience already collected may exceed what is left: nothing
    // more can be taken, rather than a wrapped-around huge amount.
    return sum > playerData.CurrentLevelXP ? sum - playerData.CurrentLevelXP : 0;
}

// Returns the first match and skips null entries. The result shares ownership, so it outlives a
// removal from the list.
std::shared_ptr<CommanderPreset> Commander::GetPresetBySlot(std::int32_t slot) const {
    const auto found =
        std::find_if(Presets.begin(), Presets.end(), [slot](const auto& p) { return p && p->Slot == slot; });
    return found == Presets.end() ? nullptr : *found;
}

std::shared_ptr<CommanderPreset> Commander::GetDraftPreset() const {
    const auto found = std::find_if(Presets.begin(), Presets.end(), [](const auto& p) {
        return p && p->State == CommanderPreset::CommanderPresetState::InEditMode;
    });
    return found == Presets.end() ? nullptr : *found;
}

// Without a draft nothing changes and no event fires.
void Commander::DeleteDraftPreset() {
    const auto draft = GetDraftPreset();
    if (!draft) return;
    const auto initial = draft->InitialPreset;
    // Removes by state, which spares the restore copy: it was cloned while still PartiallySet and
    // isn't in the list yet.
    std::erase_if(Presets, [](const auto& p) {
        return p && p->State == CommanderPreset::CommanderPresetState::InEditMode;
    });
    // The restored preset goes to the end, so the list order can change; lookups go by Slot, not
    // by position.
    if (initial) Presets.push_back(initial);
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(0);
}

// Drops null entries along with every preset of that slot, and fires no event.
void Commander::ResetCommanderPreset(std::int32_t slot) {
    std::erase_if(Presets, [slot](const auto& p) { return !p || p->Slot == slot; });
}

// Reads the level planned in the preset, not the one the commander has. An unknown preset slot
// gives 0.
std::int32_t Commander::GetSkillCurrentLevel(std::int32_t skillId, std::int32_t presetSlot) const {
    const auto preset = GetPresetBySlot(presetSlot);
    return preset ? preset->GetSkillCurrentLevel(skillId) : 0;
}

// Each skill level counts as one spent point, so 3 free points and skills at 4 and 3 make 10.
// Presets are measured against this total.
std::int32_t Commander::GetAllSkillPoints() const {
    std::int32_t sum = playerData.AvailableSkillPoints;
    for (const auto& [skill, level] : playerData.SkillsCurrentLevel) sum += level;
    return sum;
}

// The total of GetAllSkillPoints stays the same only if diffValue is the new level minus the old
// one: going from 2 to 5 needs 3.
void Commander::ModifySkillPoints(std::int32_t key, std::int32_t updateValue, std::int32_t diffValue) {
    playerData.SkillsCurrentLevel[key] = updateValue;
    playerData.AvailableSkillPoints -= diffValue;
}

// A skill not yet in the map starts at 0 and so becomes 1. The total of free and spent points
// doesn't change.
void Commander::AddPoint(std::int32_t skillId) {
    ++playerData.SkillsCurrentLevel[skillId];
    --playerData.AvailableSkillPoints;
}

void Commander::RemovePointFromSkill(std::int32_t skillId) {
    const auto found = playerData.SkillsCurrentLevel.find(skillId);
    if (found != playerData.SkillsCurrentLevel.end()) --found->second;
}

// The free points come from the level table rather than from adding up the cleared skills, so
// playerData.Level must be current when this runs.
void Commander::ResetHeroSkillTree(bool removePreset) {
    playerData.SkillsCurrentLevel = {};
    playerData.SkillsServerLevel = {};
    playerData.AvailableSkillPoints = GetLevelSkillPoints(playerData.Level);
    if (removePreset) GameManagerEvents::OnRemoveAppliedPreset.Invoke(0);
}

// Collects the prerequisites of a skill, direct and indirect, that are still below their required
// level. The result is a reference to a member that this method doesn't empty first, so entries of
// earlier calls remain in it and later calls change what the caller sees.
const std::map<std::int32_t, std::int32_t>& Commander::GetAllSkillsUnlockToHere(std::int32_t skillId,
                                                                                bool isPreset,
                                                                                std::int32_t presetSlot) {
    // Depth first with a visited set: a prerequisite shared by several skills, or a cycle in the
    // configuration, is walked once.
    std::set<std::int32_t> visited;
    // A lambda can't name itself, so it receives itself as the first argument in order to recurse.
    const auto walk = [&](auto&& self, std::int32_t skill) -> void {
        if (!visited.insert(skill).second || SkillAt(skill) == nullptr) return;
        for (const auto& [prerequisite, required] : staticData.SkillsDefinition.UnlockBy(*SkillAt(skill))) {
            const std::int32_t current = isPreset ? GetSkillCurrentLevel(prerequisite, presetSlot)
                                                  : GetSkillCurrentLevel(prerequisite);
            // If a prerequisite needs level 3 and stands at 1, the entry is 3, the target level
            // and not the 2 missing points. The walk goes on even through a prerequisite that is
            // already met, since a deeper one may not be.
            if (current < required) AllSkillsUnlockToHere[prerequisite] = required;
            self(self, prerequisite);
        }
    };
    walk(walk, skillId);
    return AllSkillsUnlockToHere;
}

// Unlike the walk above, this one ignores current levels and also records the starting skill. Its
// results pile up in their own member in the same way.
const std::map<std::int32_t, std::int32_t>& Commander::GetAllSkillsMaxToHere(std::int32_t skillId) {
    std::set<std::int32_t> visited;
    const auto walk = [&](auto&& self, std::int32_t skill) -> void {
        if (!visited.insert(skill).second || SkillAt(skill) == nullptr) return;
        for (const auto& [prerequisite, required] : staticData.SkillsDefinition.UnlockBy(*SkillAt(skill))) {
            // Written before the recursion because the walk returns at once for a skill without a
            // definition, which would otherwise get no entry.
            AllSkillsMaxToHere[prerequisite] = GetSkillMaxLevel(prerequisite);
            self(self, prerequisite);
        }
        AllSkillsMaxToHere[skill] = GetSkillMaxLevel(skill);
    };
    walk(walk, skillId);
    return AllSkillsMaxToHere;
}

// Adds up the talents, the nine item slots and the set bonus. Null talents and slots add nothing.
float Commander::GetBonusValue(std::int32_t type) const {
    float total = 0;
    for (const auto& talent : staticData.Talents) {
        if (talent) total += talent->GetBonusValue(type);
    }
    for (const auto& slot : staticData.CommanderExtraItems) {
        if (slot) total += slot->GetBonusValue(type);
    }
    total += Bonuses::GetSetBonusValue(static_cast<Bonuses::Type>(type), *this);
    return total;
}

// The type must be given in lower case, as it is compared with LowerType: "helmet" can match,
// "Helmet" can't. The pointer stays owned by the commander's slot list.
CommanderExtraItemSlot* Commander::GetItemSlot(std::string_view slotType, std::int32_t slotId) {
    for (const auto& slot : staticData.CommanderExtraItems) {
        if (slot && slot->LowerType() == slotType && slot->SlotID == slotId) return slot.get();
    }
    return nullptr;
}

// Takes the position in the list, not the SlotID, which repeats across slot types.
CommanderExtraItemSlot* Commander::GetItemSlot(std::int32_t slotIdx) {
    if (slotIdx < 0 || static_cast<std::size_t>(slotIdx) >= staticData.CommanderExtraItems.size())
        return nullptr;
    return staticData.CommanderExtraItems[static_cast<std::size_t>(slotIdx)].get();
}

void Commander::UpdateExtraItemSlot(std::string_view slotType, std::int32_t slotId, std::int32_t itemId) {
    CommanderExtraItemSlot* slot = GetItemSlot(slotType, slotId);
    if (slot == nullptr) return;
    if (itemId == 0) {
        // Goes through the virtual Clear so that the slot also drops its cached definition and
        // owned record; setting ItemID to 0 alone would leave them behind.
        slot->Clear();
        return;
    }
    slot->ItemID = itemId;
}

// Presets are appended to those already in the list. Each constructor looks the commander up by
// CommanderID and counts its points, so the id and the player data have to be in place before this
// call.
void Commander::SetCommanderPresets(const JsonNode& json) {
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.as_object())
        Presets.push_back(std::make_shared<CommanderPreset>(KeyInt(key), value, CommanderID));
}

}  // namespace bluegray
