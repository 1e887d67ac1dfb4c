// A commander preset: a saved loadout of one commander in one numbered preset slot (which owned
// equipment pieces go into which places, how its skill points are spread, and a name), read from
// the player data's "presets" → "commander" entries, built up locally as a draft and saved to the
// server. Also the map from an equipment type and slot to the seven preset item places, and the two
// plain preset records. The commander's preset list owns its presets; a draft owns its restore copy.
// Main thread only.
//
// Points of attention:
// - At most one preset of a commander is the draft (InEditMode); the windows start a draft only when
//   none is in progress.
// - Editing a PartiallySet preset keeps a restore copy (InitialPreset) with its own maps, which
//   discarding the draft puts back.
// - A piece whose type and slot name none of the seven places counts for no place: it leaves every
//   place editable and never stops the reading of the player data.
// - Keys and values are read as numbers or decimal texts; the save writes both as decimal texts.
// - The events carry SelectedPresetSlot (the presets window's selected slot), not the preset's own
//   slot: the windows set it before they start an edit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {

class Commander;
class EquipmentItem;

class CommanderPreset : public std::enable_shared_from_this<CommanderPreset> {
  public:
    enum class CommanderPresetState : std::int32_t { Set = 0, PartiallySet = 1, InEditMode = 2 };
    using IntMap = std::map<std::int32_t, std::int32_t>;

    // The presets window's selected slot, which the edit events carry.
    static inline std::int32_t SelectedPresetSlot = 0;

    // A new draft for the selected commander in that slot: its name the default, every place
    // editable and every skill point unassigned. It is appended to the commander's presets, then
    // OnUpdateCommanderPreset(slot) and the all-presets event fire. None without a selected commander.
    static std::shared_ptr<CommanderPreset> NewDraft(std::int32_t slot);
    // One preset entry of the player data ({"name", "preset": {"equipment", "skills"}}).
    CommanderPreset(std::int32_t slot, const JsonNode& json, std::uint32_t commanderId);
    CommanderPreset() = default;

    // "{0} {1}": the term "HeroPreset" and the slot.
    std::string DefaultName() const;
    // The points the preset gives the skill; 0 when absent.
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId) const;
    // Seven places with the extra equipment slot unlocked, else six.
    bool OccupiedAllEquipmentSlots() const;
    bool UsedAllSkillPoints() const { return AvailableSkillPoints == 0; }
    // The selected commander's draft has this slot and a restore copy.
    bool IsPartiallySetDraft() const;
    // The place (1 to 7) of the first owned piece of that id in that slot; 0 when it is not owned,
    // has no type, or its type and slot name no place.
    static std::int32_t GetSlotIndexByEquipmentId(std::int32_t equipmentId, std::int32_t slot);
    // The preset's pieces worn by commanders other than the selected one: their definitions, each
    // marked with the wearer (CommanderId, IsEquipped), once per matching owned piece.
    std::vector<std::shared_ptr<EquipmentItem>> GetItemsEquippedOnOtherCommanders() const;

    // Edits of the draft.
    void UpdateName(std::string value);
    void AddEquipment(std::int32_t equipmentId, std::int32_t slot);
    // Replaces the pieces by each definition's id → its ToBeEqOnSlotID.
    void AddEquipment(const std::vector<std::shared_ptr<EquipmentItem>>& items);
    void RemoveEquipment(std::int32_t equipmentId);
    // The skill takes updateValue; the unassigned points change by currentValue - updateValue.
    void AddOrUpdateSkillPoints(std::int32_t skillId, std::int32_t updateValue, std::int32_t currentValue);
    // Adds each member's points (skill id → points, numbers or texts) to its skill.
    void AddOrUpdateSkillPoints(const JsonObject& skillPoints);
    void SetAsDraft();
    // Writes the request's two objects, takes its saved state and sends it; `onSaved` runs once the
    // server accepted, `onRefused` after a refusal has given the draft back.
    void Save(std::function<void()> onSaved = {}, std::function<void()> onRefused = {});

    void SetState(CommanderPresetState state);
    // Set or PartiallySet by what the preset holds for that commander's points; nothing when the
    // commander is unknown.
    void SetInitialState(std::uint32_t commanderId);
    std::shared_ptr<CommanderPreset> Clone() const;
    void SetEditableItemSlots();
    void SetAvailableSkillPoints(const Commander& commander);

    std::int32_t Slot = 0;
    std::string Name;
    IntMap Equipments;
    IntMap Skills;
    CommanderPresetState State = CommanderPresetState::Set;
    std::int32_t AvailableSkillPoints = 0;
    std::uint32_t CommanderId = 0;
    JsonObject SkillsJson;
    JsonObject EquipmentJson;
    std::optional<std::vector<std::int32_t>> EditableItemSlots;
    std::shared_ptr<CommanderPreset> InitialPreset;
};

// The preset item places of the preset rows' item tiles.
struct CommanderPresetItemSlot {
    enum class PresetType : std::int32_t {
        Helmet = 0,
        BodyArmor = 1,
        Weapon = 2,
        Gauntlet = 3,
        Boots = 4,
        Accessory = 5
    };

    // "helmet_1" 1, "bodyarmor_1" 2, "weapon_1" 3, "gauntlet_1" 4, "boots_1" 5, "accessory_1" 6,
    // "accessory_2" 7.
    static const std::map<std::string, std::int32_t, std::less<>>& PresetsBySlot();
    // The place of the type's first slot; 0 for any other text.
    static std::int32_t GetPresetSlotId(std::string_view itemType);

    PresetType Type = PresetType::Helmet;
    std::int32_t Slot = 1;
    std::int32_t ItemIndex = 1;
};

// The two plain preset records; nothing reads them yet.
struct EquipmentPresetDefinition {
    EquipmentPresetDefinition& Init(std::int32_t slot, std::string name,
                                    std::map<std::int32_t, std::int32_t> values);
    std::int32_t SlotId = 0;
    std::string SlotName;
    std::map<std::int32_t, std::int32_t> PresetValues;
};

struct SkillsPresetDefinition {
    using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    SkillsPresetDefinition& Init(std::int32_t slot, std::string name,
                                 const std::map<std::int32_t, std::int32_t>& presetValues);
    static Pairs GetPresetSkills(const std::map<std::int32_t, std::int32_t>& presetValues);
    std::int32_t SlotId = 0;
    std::string SlotName;
    Pairs AvailablePresetsSkills;
    std::map<std::int32_t, std::int32_t> RemainingSkillPoints;
    std::map<std::int32_t, Pairs> LocalSkillsPresets;
};

}  // namespace bluegray
