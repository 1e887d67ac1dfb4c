// The commanders' answers to what the other domains ask of them: the skill table and the selected
// commander's skills and bonuses for the city's stats modal, the castle's two leaders, a hero
// skill's name and reward for the troop stats modal, the commanders' red-badge state for the HUD's
// bottom menu, the mayor, defender and lord with their sums for the bonuses, the selected
// commander's remaining experience for the item use, the hero's skill reset after a reset item,
// the equipment names and sets, what an opened equipment or supplies chest gave, and forgetting the
// preset choices at log-out, and the castle's commander picker.
// Main thread only.
#pragma once

#include "city/ports/city_commanders_port.hpp"
#include "commanders/ports/marches_commanders_port.hpp"
#include "core/ports/commanders_port.hpp"
#include "hud/ports/hud_commanders_port.hpp"
#include "items/ports/commander_experience_port.hpp"
#include "items/ports/item_cells_port.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "military/ports/military_commanders_port.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/ports/commander_names_port.hpp"

namespace bluegray {

class CommandersAnswers final : public CityCommandersPort,
                                public military::MilitaryCommandersPort,
                                public HudCommandersPort,
                                public CommanderBonusesPort,
                                public CommandersPort,
                                public ItemCommandersPort,
                                public ItemCellsPort,
                                public CommanderExperiencePort,
                                public MarchesCommandersPort,
                                public CommanderNamesPort {
  public:
    // The 58 rows of the skill table in table order, names in the current language.
    std::vector<SkillDetail> SkillDetails() const override;
    // The skill's name in the current language; empty for a type without a row.
    std::string SkillName(std::int32_t skillId) const override;
    std::optional<CommanderSkillNode> CommanderSkill(std::int32_t skillId, bool isPreset,
                                                     std::int32_t presetSlot) const override;
    void OpenAssignSkills(std::int32_t skillId, bool requirementsMet, bool isPreset,
                          std::int32_t presetSlot) override;
    std::optional<std::vector<CommanderBadge>> CommanderBadges() const override;
    // The commander's skill sums at its applied skill levels; the single hero's (no commander) stay
    // 0 until the hero is read.
    float GetBonusEquivalentValue(const Commander* commander, std::int32_t type) const override;
    std::int32_t GetSkillGroupBonusValue(const Commander* commander, Skill skill) const override;
    float GetBonusOnCommanderFromSkills(const Commander& commander, std::int32_t type) const override;

    // The city.
    bool HasSelectedCommander() const override;
    std::int32_t GetSkillCurrentLevel(std::int32_t skill,
                                      std::optional<std::int32_t> presetSlot) const override;
    float GetSkillReward(std::int32_t skill, std::int32_t level) const override;
    float GetBonusValue(std::int32_t bonusType) const override;
    std::optional<Leader> GetLeader(Role role) const override;
    std::optional<Unlocked> GetCommander(std::uint32_t commanderId) const override;
    void SelectCommander(std::uint32_t commanderId) override;
    void SetCommanderRole(Role role, std::uint32_t commanderId, std::function<void()> onAccepted) override;
    bool ShowCommanderPicker(std::uint32_t selectedId,
                             std::function<void(std::uint32_t)> onSelected) override;

    // The troop stats modal: the hero's reward of the skill at its current level.
    float GetSkillReward(std::int32_t skillId) const override;

    // The bonuses.
    const Commander* GetMayor() const override;
    const Commander* GetDefender() const override;
    bool IsLordCaptured() const override;
    float GetCommanderBonusValue(const Commander& commander, std::int32_t type) const override;
    std::vector<std::int32_t> EquippedSetIds(const Commander& commander) const override;
    std::optional<std::vector<SetTier>> SetBonuses(std::int32_t setId) const override;

    // The accounts, the items.
    void DeleteCommanderPresetPrefs(std::uint64_t commanderId) override;
    std::optional<std::string> TalentPartCommanderImage(std::uint32_t itemId) const override;
    void OpenCommandersWindow(ItemRarity rarity, std::shared_ptr<Item> item) override;
    void RefreshEquipmentUpgradeAfterPurchase() override;
    SceneObject* BuildEventCommanderPrize(SceneObject& holder, std::uint32_t commanderId) override;
    void ResetHeroSkillTree() override;
    std::string EquipmentName(std::int32_t equipmentId) const override;
    // The received-items popup of an opened chest; supplies are booked into stock at once.
    void EquipmentChestOpened(const JsonArray* items) override;
    void SuppliesChestOpened(const JsonArray* items) override;
    std::string TalentPartCommanderNameForSide(std::uint32_t itemId, PlayerSide side) const override;
    // ItemCellsPort: the talent medal of the commander whose talent part the item is.
    std::optional<std::string> TalentImagePathOfTalentPart(std::uint32_t itemId) const override;
    std::optional<std::int64_t> SelectedCommanderRemainingExperience() const override;

    // The marches' slots.
    std::int32_t NrOfAvailableCommanders() const override;
    std::int32_t NrOfUnlockedCommanders() const override;

    // The achievement texts.
    std::string CommanderName(std::uint32_t commanderId, PlayerSide side) const override;
    std::optional<std::string> LastTalentName(std::uint32_t commanderId) const override;
};

}  // namespace bluegray
