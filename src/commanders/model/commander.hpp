// One commander of the game, owned or not: its definition (StaticData, read once from its entry of
// the configuration's "commanders" object), the player's state of it (PlayerData, which the
// player's data fills in), and the keys of its names, descriptions and pictures. One object per
// configured commander lives as long as the configuration; nothing is shared between commanders.
// Main thread only.
//
// Points of attention:
// - Levels, skill ids, talent slots and ranks count from 1; their lists are indexed by the number
//   minus 1. The lookups answer their defaults outside the lists (see each).
// - Skill keys are read for skills 1 to 60, the skill types that exist; entry 61 of the skill
//   list is the enumeration's count and stays empty.
// - A rank below 0 is read as rank 0 by the rank lookups.
// - Texts and pictures follow the player's side (north or south), except for side-less
//   commanders; a side of None counts as North.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commander_source.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/compact_map.hpp"
#include "commanders/model/hero_skill_types.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/assets/assets.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// The items subsystem's rarity: Common 1, Rare 2, Epic 3, Legendary 4, None 99.
enum class ItemRarity : std::int32_t;

class CommanderPreset;

class Commander final : public HeroSkillTypes::SkillOwner {
  public:
    static constexpr std::int32_t MAX_TALENT_SLOTS = 4;
    static constexpr std::int32_t MAX_EXTRA_ITEMS_SLOTS = 9;
    // The skill list's length: the enumeration's None and skills 1 to 60.
    static constexpr std::int32_t SKILL_ENTRIES = 61;

    enum class Status : std::int32_t { Resting = 0, InMarch = 1, Captured = 2, InOffice = 3 };
    enum class Role : std::int32_t { None = 0, Mayor = 1, Defender = 2 };

    struct LevelReward {
        std::int32_t sp = 0;
        std::uint32_t power = 0;
    };
    struct Level {
        std::uint64_t requiredXp = 0;
        LevelReward levelReward;
        std::int32_t totalSkillPoints = 0;
        std::uint32_t totalPower = 0;
    };
    class SkillTable;
    // A skill's definition; its levels' bonuses and its prerequisites lie in its table's lists
    // (SkillTable::Levels and UnlockBy read them).
    struct Skill {
        std::int32_t bonusType = 0;
        std::int32_t maxlevels = 0;
        // The level of this skill the others require of it, never above maxlevels; 0 when none does.
        std::int32_t minLevelUnlock = 0;

      private:
        friend class SkillTable;
        std::uint32_t levelsAt_ = 0;
        std::uint32_t levels_ = 0;
        std::uint32_t unlockAt_ = 0;
        std::uint32_t unlocks_ = 0;
    };
    // The skills by id, SKILL_ENTRIES entries, entry s - 1 for skill s: only the skills a
    // commander's entry configures take room (hundreds of commanders each configure some of the
    // sixty), the others read as an empty skill. The skills' level bonuses and prerequisites are
    // kept in two lists of the table, so that a skill costs no allocation of its own.
    class SkillTable {
      public:
        std::size_t size() const { return SKILL_ENTRIES; }
        // The entry; an empty skill outside the table too.
        const Skill& operator[](std::size_t entry) const;
        // The entry to write, added when absent; a reference only until the next one is added.
        Skill& Configure(std::size_t entry);
        // `visit(skill)` for each configured entry.
        template <typename Visit>
        void ForEachConfigured(Visit&& visit) {
            for (Skill& skill : skills_) visit(skill);
        }
        // The bonus of each level of a skill of this table, level k at k - 1.
        std::span<const float> Levels(const Skill& skill) const;
        // The prerequisites of a skill of this table, skill id to level, ordered by id.
        CompactMapView<std::int32_t, std::int32_t> UnlockBy(const Skill& skill) const;
        // Gives the skill these level bonuses, in place of those it had.
        void SetLevels(Skill& skill, std::span<const float> levels);
        // Gives the skill these prerequisites (sorted here; a skill given twice keeps its last level),
        // in place of those it had.
        void SetUnlockBy(Skill& skill, std::vector<std::pair<std::int32_t, std::int32_t>>& unlockBy);
        // Gives back the room kept for more entries.
        void Compact();

      private:
        std::array<std::uint8_t, SKILL_ENTRIES> slot_{};  // 1 + the place in skills_; 0 when none
        std::vector<Skill> skills_;
        std::vector<float> levels_;
        std::vector<std::pair<std::int32_t, std::int32_t>> unlocks_;
    };
    struct Specialization {
        std::string Key;  // e.g. "Aviation"
        // The term "CommanderSpec" + key, in the current language.
        std::string Title() const;
        // "specialization-" + key, in lower case.
        std::string IconName() const;
        // That sprite of the interface atlas; none when it lacks it.
        SpritePtr Icon() const;
    };

    struct StaticData {
        std::vector<Level> LevelsDefinition;  // MaxLevel entries
        SkillTable SkillsDefinition;          // SKILL_ENTRIES entries; skill s is entry s - 1
        std::uint32_t MaxLevel = 0;
        // MAX_TALENT_SLOTS entries; none where the configuration has no talent for the slot.
        std::vector<std::shared_ptr<CommanderTalent>> Talents;
        std::vector<CommanderRank> Ranks;  // MaxRanks entries
        std::int32_t MaxRanks = 0;
        std::string CountryCode;
        ItemRarity CommanderRarity{};
        std::vector<Specialization> Specializations;  // exactly one
        std::shared_ptr<CommanderSource> Source;
        std::vector<std::shared_ptr<CommanderExtraItemSlot>> CommanderExtraItems;  // the nine slots
        bool HasSide = true;
    };

    // The player's half, as the player's data leaves it; all zero until then.
    struct PlayerData {
        std::int32_t Rank = 0;
        std::uint32_t CurrentRankPoints = 0;
        std::int32_t Level = 0;  // 0 while the player does not own the commander
        std::uint64_t CurrentLevelXP = 0;
        std::int32_t AvailableSkillPoints = 0;
        std::int32_t AvailableServerSkillPoints = 0;
        std::map<std::int32_t, std::int32_t> SkillsCurrentLevel;
        std::map<std::int32_t, std::int32_t> SkillsServerLevel;
        Status CommanderStatus = Status::Resting;
        Role CommanderRole = Role::None;
        std::int32_t LineUpPosition = 0;
    };

    // Builds the definition from the configuration entry and an empty player state.
    Commander(std::uint32_t id, const JsonNode& json);

    // The localised name and description for a side; the commander is looked up by id when none
    // is given. A commander with a side, or one not found, takes the side's name (None: North).
    static std::string GetCommanderName(std::uint32_t commanderID, PlayerSide side,
                                        const Commander* cmd = nullptr);
    static std::string GetCommanderDescription(std::uint32_t commanderID, PlayerSide side,
                                               const Commander* cmd = nullptr);
    // The picture address: the avatar (neither flag), the portrait (bigSprite) or the talent medal
    // (talentPath, which needs the commander for its rarity).
    static std::string GetCommanderImagePath(std::uint32_t commanderID, PlayerSide side, bool bigSprite,
                                             bool talentPath, const Commander* cmd = nullptr);

    // On the current player's side; empty (Name, NameWithSide) when no player record is loaded.
    std::string Name() const;
    std::string NameWithSide(PlayerSide playerSide) const;
    std::string Description() const;
    std::string SmallImagePath() const;
    std::string LargeImagePath() const;
    std::string LargeImagePathWithSide(PlayerSide side) const;
    std::string TalentImagePath() const;
    std::string GetCommanderAvatarPathWithSide(PlayerSide side) const;
    // The term "PlayerSide" + the current side's name, e.g. PlayerSideNorth.
    std::string CountryName() const;
    // The current side's flag (NORTH or SOUTH) of the game atlas.
    SpritePtr CountryFlagSprite() const;

    // requiredXp of the level; 0 below 1 or above MaxLevel.
    std::uint64_t GetLevelExperienceCap(std::int32_t level) const;
    // The highest level of a rank (from 0): LevelRequired of list entry `rank` while it is below
    // MaxRanks, else MaxLevel.
    std::uint32_t GetMaxLevelForRank(std::int32_t rank) const;
    // PointItemsRequiredForUpgrade of list entry `rank` while it is below MaxRanks, else 0.
    std::uint32_t GetRankPointsNeededForRank(std::int32_t rank) const;
    // totalSkillPoints of the level; 10000 above the defined levels.
    std::int32_t GetLevelSkillPoints(std::int32_t level) const;
    // levelReward of the level; zeros above the defined levels.
    LevelReward GetLevelUpRewards(std::int32_t level) const;
    // maxlevels; 1 above the list.
    std::int32_t GetSkillMaxLevel(std::int32_t skillId) const;
    // minLevelUnlock; 1 above the list.
    std::int32_t GetSkillUnlockOthersLevel(std::int32_t skillId) const;
    // The skill's prerequisites; an empty map above the list.
    std::map<std::int32_t, std::int32_t> GetSkillUnlockedBy(std::int32_t skillId) const;
    // The bonus of the skill at that level; 0 above the list, without levels, or for a level
    // outside 1 to the list's length.
    float GetSkillReward(std::int32_t skillId, std::int32_t level) const override;
    // The applied level of the skill (not a preset's); 0 when it has none.
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId) const override;
    // Level above 0: the player owns the commander.
    bool IsUnlocked() const { return playerData.Level > 0; }

    // ---- The player's progress (commander_progress.cpp)
    // Applies a commander state object: each key only when present, in the order xp, sp, rank,
    // rankPoints, skills, talents, status, level, favorite, so that a level rise recomputes the
    // presets from the new points and skills.
    void SetCommanderPlayerData(const JsonNode& json);
    // At home: Resting or InOffice.
    bool IsHome() const;
    void SetLineUpPosition(std::int32_t lineUpPosition) { playerData.LineUpPosition = lineUpPosition; }
    // Zeroes the id, experience, level, rank, unspent points and line-up position.
    void Reset();
    // totalPower of the current level; 0 outside the defined levels.
    std::uint32_t GetCommanderPower() const;
    // Not owned, its first talent has levels, and the player holds the parts its first level needs.
    bool IsSummonable() const;
    // Owned, and one of its talents can be upgraded.
    bool CanUpgradeAnyTalent() const;
    // The talent in that slot; none for a slot outside its talents.
    std::shared_ptr<CommanderTalent> TalentAt(std::int32_t slot) const;
    // The experience it can still take before the highest level of its rank (rank 1 below 2); 0
    // when it already holds as much or more.
    std::uint64_t GeMaxRemainingExperience() const;

    // The level that the preset in that slot assigns the skill; 0 without such a preset.
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId, std::int32_t presetSlot) const;
    // The applied skill levels plus the unspent points.
    std::int32_t GetAllSkillPoints() const;
    void UpdateSkillPoints(std::int32_t key, std::int32_t val) { playerData.SkillsCurrentLevel[key] = val; }
    void ConsumeAvailablePoints(std::int32_t val) { playerData.AvailableSkillPoints -= val; }
    // The skill takes `updateValue` and the unspent points drop by `diffValue`.
    void ModifySkillPoints(std::int32_t key, std::int32_t updateValue, std::int32_t diffValue);
    void AddPoint(std::int32_t skillId);
    // One level less when the skill has one; the unspent points stay.
    void RemovePointFromSkill(std::int32_t skillId);
    void SetAvailableSkillPoints(std::int32_t nr) { playerData.AvailableSkillPoints = nr; }
    // Empties both skill maps and gives back every point of the level; `removePreset` also drops
    // the applied-preset marker.
    void ResetHeroSkillTree(bool removePreset);
    // The prerequisite levels still missing before the skill can be unlocked (from the preset in
    // `presetSlot` when `isPreset`), added to AllSkillsUnlockToHere, which the caller empties first.
    // Each skill is walked once, so a cycle in the configuration ends.
    const std::map<std::int32_t, std::int32_t>& GetAllSkillsUnlockToHere(std::int32_t skillId, bool isPreset,
                                                                         std::int32_t presetSlot);
    // Every skill of the prerequisite chain, itself included, with its maximum level, added to
    // AllSkillsMaxToHere, which the caller empties first; each skill is walked once.
    const std::map<std::int32_t, std::int32_t>& GetAllSkillsMaxToHere(std::int32_t skillId);

    // The commander's own bonus of a type: its talents, its nine item slots and its equipment set.
    float GetBonusValue(std::int32_t type) const;
    // The first slot of that lower-case type and id; none when none matches.
    CommanderExtraItemSlot* GetItemSlot(std::string_view slotType, std::int32_t slotId);
    // The slot at that position (0 to 8); none outside.
    CommanderExtraItemSlot* GetItemSlot(std::int32_t slotIdx);
    // The slot takes the item; item 0 empties it (and forgets the item it held).
    void UpdateExtraItemSlot(std::string_view slotType, std::int32_t slotId, std::int32_t itemId);

    // Appends one preset per key (a slot number) of the object, in document order; the list is not
    // emptied first.
    void SetCommanderPresets(const JsonNode& json);
    // The first preset of that slot; none when absent.
    std::shared_ptr<CommanderPreset> GetPresetBySlot(std::int32_t slot) const;
    // The first preset in edit mode; none when absent.
    std::shared_ptr<CommanderPreset> GetDraftPreset() const;
    bool IsDraftInProgress() const { return GetDraftPreset() != nullptr; }
    // Drops every preset in edit mode and puts the draft's restore copy (when it had one) back at
    // the end of the list; then OnUpdateCommanderPreset(0). Nothing without a draft.
    void DeleteDraftPreset();
    // Drops every preset of that slot.
    void ResetCommanderPreset(std::int32_t slot);

    std::uint32_t CommanderID = 0;
    StaticData staticData;
    PlayerData playerData;
    std::vector<std::shared_ptr<CommanderPreset>> Presets;
    std::map<std::int32_t, std::int32_t> AllSkillsUnlockToHere;
    std::map<std::int32_t, std::int32_t> AllSkillsMaxToHere;

  private:
    const Skill* SkillAt(std::int32_t skillId) const;
    // The entry of a level from 1; none outside the defined levels.
    const Level* LevelAt(std::int32_t level) const;
};

}  // namespace bluegray
