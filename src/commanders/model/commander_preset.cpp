/*
 * Builds, edits, saves and restores the saved loadouts of a commander. An entry of the player data
 * is parsed and then judged complete or partial against the commander's skill points and equipment
 * places, while a new draft starts with nothing assigned. Edits that call SetState do so before
 * they touch the maps, because that call may clone the preset as the copy to restore. Save turns
 * the maps into JSON, settles the new state locally before the server answers, and hands the
 * request two callbacks, of which the refusal one rolls the draft back. Listeners learn of changes
 * through GameManagerEvents.
 */
#include "commanders/model/commander_preset.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "city/ports/city_research_port.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/presets/preset_operations.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

// Research Combat_EquipmentSlot opens the second accessory place.
constexpr std::int32_t kExtraEquipmentSlotResearch = 39;
// Numbering starts at 1, which leaves 0 free to mean "no place" in the lookups below.
constexpr std::int32_t kPresetPlaces = 7;

// A member's key or value as an integer, whether a number or a decimal text.
std::int32_t PresetInteger(const JsonNode& node) {
    return ConvertJson::ToInt32(node);
}

std::int32_t PresetKeyInteger(std::string_view key) {
    return tolerant_json::KeyInt(key);
}

// A missing or non-object node leaves the map as it was. Two keys that convert to the same integer
// end as one entry holding the later value.
void ReadPresetMap(const JsonNode* node, CommanderPreset::IntMap& into) {
    if (node == nullptr || !node->is_object()) return;
    for (const auto& [key, value] : node->as_object()) into[PresetKeyInteger(key)] = PresetInteger(value);
}

std::int32_t AssignedPoints(const CommanderPreset::IntMap& skills) {
    std::int32_t sum = 0;
    for (const auto& [skill, points] : skills) sum += points;
    return sum;
}

// For example {101: 2} becomes {"101": "2"}.
JsonObject DecimalTexts(const CommanderPreset::IntMap& map) {
    JsonObject object;
    for (const auto& [key, value] : map) object[std::to_string(key)] = std::to_string(value);
    return object;
}

// NewDraft and the refusal path of Save don't use this helper, since they announce the slot of the
// preset itself.
void FirePresetChanged() {
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(CommanderPreset::SelectedPresetSlot);
}

// Place 7 is in the list whether or not the research has opened the second accessory place.
std::vector<std::int32_t> AllPresetPlaces() {
    std::vector<std::int32_t> places;
    for (std::int32_t place = 1; place <= kPresetPlaces; ++place) places.push_back(place);
    return places;
}

}  // namespace

// State is set directly rather than through SetState, so the draft has no restore copy, and
// discarding it simply removes it.
std::shared_ptr<CommanderPreset> CommanderPreset::NewDraft(std::int32_t slot) {
    const auto commander = CommandersHandler::Instance().SelectedCommander;
    if (!commander) return nullptr;
    auto preset = std::make_shared<CommanderPreset>();
    preset->Slot = slot;
    // DefaultName reads Slot, so the slot has to be set first.
    preset->Name = preset->DefaultName();
    preset->State = CommanderPresetState::InEditMode;
    preset->AvailableSkillPoints = commander->GetAllSkillPoints();
    preset->EditableItemSlots = AllPresetPlaces();
    // The draft joins the list before the events fire, so a listener that asks the commander for
    // its draft finds it.
    commander->Presets.push_back(preset);
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(slot);
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(0);
    return preset;
}

// An entry without "name" keeps an empty name, and one without "preset" keeps both maps empty.
CommanderPreset::CommanderPreset(std::int32_t slot, const JsonNode& json, std::uint32_t commanderId)
    : Slot(slot) {
    if (const JsonNode* name = tolerant_json::Member(json, "name")) Name = tolerant_json::Text(name);
    const JsonNode* preset = tolerant_json::Member(json, "preset");
    if (preset != nullptr) {
        ReadPresetMap(tolerant_json::Member(preset, "equipment"), Equipments);
        ReadPresetMap(tolerant_json::Member(preset, "skills"), Skills);
    }
    // Comes last because completeness is judged from the two maps filled above.
    SetInitialState(commanderId);
}

std::string CommanderPreset::DefaultName() const {
    return fmt::format("{0} {1}", texts::Term("HeroPreset"), Slot);
}

std::int32_t CommanderPreset::GetSkillCurrentLevel(std::int32_t skillId) const {
    const auto found = Skills.find(skillId);
    return found == Skills.end() ? 0 : found->second;
}

// Pieces are counted, not the places they fill, and the count has to match exactly: with the
// research 6 pieces are incomplete, without it they are complete.
bool CommanderPreset::OccupiedAllEquipmentSlots() const {
    const CityResearchPort& research = Ports::Get<CityResearchPort>();
    const bool extra = research.GetTotalBenefits(kExtraEquipmentSlotResearch,
                                                 research.CurrentLevel(kExtraEquipmentSlotResearch)) > 0;
    return Equipments.size() == static_cast<std::size_t>(extra ? 7 : 6);
}

// InitialPreset exists only when editing began from PartiallySet, so a brand-new draft and an
// edited Set preset both answer false.
bool CommanderPreset::IsPartiallySetDraft() const {
    const auto commander = CommandersHandler::Instance().SelectedCommander;
    const auto draft = commander ? commander->GetDraftPreset() : nullptr;
    return draft && draft->Slot == Slot && draft->InitialPreset != nullptr;
}

// Type and slot are joined into a key, so an "accessory" piece in slot 2 gives "accessory_2" and
// place 7. The keys are lower case and must match exactly. The first owned piece with the id
// decides, even when its type is empty.
std::int32_t CommanderPreset::GetSlotIndexByEquipmentId(std::int32_t equipmentId, std::int32_t slot) {
    for (const auto& item : Game::Instance().CommanderEquipmentItems) {
        if (!item || item->ItemId != equipmentId) continue;
        if (item->ItemTypeKey.empty()) return 0;
        const auto& places = CommanderPresetItemSlot::PresetsBySlot();
        const auto found = places.find(fmt::format("{0}_{1}", item->ItemTypeKey, slot));
        return found == places.end() ? 0 : found->second;
    }
    return 0;
}

// Pieces nobody wears (CommanderId 0) and those of the selected commander are skipped.
std::vector<std::shared_ptr<EquipmentItem>> CommanderPreset::GetItemsEquippedOnOtherCommanders() const {
    std::vector<std::shared_ptr<EquipmentItem>> worn;
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    const Game& game = Game::Instance();
    for (const auto& [pieceId, slot] : Equipments) {
        for (const auto& item : game.CommanderEquipmentItems) {
            if (!item || item->ItemId != pieceId || item->CommanderId == 0 || item->CommanderId == selected)
                continue;
            if (!game.EquipmentItemsDefinitions) continue;
            for (const auto& definition : *game.EquipmentItemsDefinitions) {
                if (!definition || definition->ItemId != pieceId) continue;
                // This writes to the shared definition in the game state, not to a copy, so other
                // holders of that definition see the wearer too.
                definition->CommanderId = item->CommanderId;
                definition->IsEquipped = true;
                worn.push_back(definition);
                break;
            }
        }
    }
    return worn;
}

void CommanderPreset::UpdateName(std::string value) {
    Name = std::move(value);
    FirePresetChanged();
}

void CommanderPreset::AddEquipment(std::int32_t equipmentId, std::int32_t slot) {
    SetState(CommanderPresetState::InEditMode);
    // emplace never overwrites: a piece already in the preset keeps its earlier slot.
    Equipments.emplace(equipmentId, slot);
    FirePresetChanged();
    GameManagerEvents::OnUpdateCommanderSetPresetItem.Invoke(equipmentId);
}

// Null entries are skipped, and for a repeated id the first entry wins. SetState runs before the
// old map is replaced, so that a restore copy still holds the old pieces.
void CommanderPreset::AddEquipment(const std::vector<std::shared_ptr<EquipmentItem>>& items) {
    SetState(CommanderPresetState::InEditMode);
    IntMap pieces;
    for (const auto& item : items) {
        if (item) pieces.emplace(item->ItemId, item->ToBeEqOnSlotID);
    }
    Equipments = std::move(pieces);
    FirePresetChanged();
}

void CommanderPreset::RemoveEquipment(std::int32_t equipmentId) {
    Equipments.erase(equipmentId);
    FirePresetChanged();
}

// The caller supplies the old level as currentValue. Raising a skill from 2 to 5 with 10 points
// free leaves 10 + 2 - 5 = 7.
void CommanderPreset::AddOrUpdateSkillPoints(std::int32_t skillId, std::int32_t updateValue,
                                             std::int32_t currentValue) {
    SetState(CommanderPresetState::InEditMode);
    Skills[skillId] = updateValue;
    AvailableSkillPoints += currentValue - updateValue;
    FirePresetChanged();
}

// Points are added to what the skill already has, unlike the overload above, which sets the level.
// The event fires once per member, so an empty object changes the state but announces nothing.
void CommanderPreset::AddOrUpdateSkillPoints(const JsonObject& skillPoints) {
    SetState(CommanderPresetState::InEditMode);
    for (const auto& [key, value] : skillPoints) {
        const std::int32_t points = PresetInteger(value);
        Skills[PresetKeyInteger(key)] += points;
        AvailableSkillPoints -= points;
        FirePresetChanged();
    }
}

void CommanderPreset::SetAsDraft() {
    SetState(CommanderPresetState::InEditMode);
    GameManagerEvents::OnUpdateCommanderPreset.Invoke(0);
}

// The preset must be owned by a shared_ptr, because shared_from_this throws otherwise. Both maps
// and the commander id are stored in members before the request is made.
void CommanderPreset::Save(std::function<void()> onSavedThen, std::function<void()> onRefusedThen) {
    // What a refused save gives back: the draft as it was, still in edit mode.
    const CommanderPresetState editedState = State;
    // These copies are taken before SetState and the reset below overwrite the members.
    const std::shared_ptr<CommanderPreset> restoreCopy = InitialPreset;
    const std::optional<std::vector<std::int32_t>> editablePlaces = EditableItemSlots;

    EquipmentJson = DecimalTexts(Equipments);
    SkillsJson = DecimalTexts(Skills);
    CommandersHandler& handler = CommandersHandler::Instance();
    CommanderId = handler.SelectedCommanderID();
    // One open place or one unspent point is enough for PartiallySet: 5 of 6 pieces with all
    // points spent is still partial.
    const CommanderPresetState saved = !OccupiedAllEquipmentSlots() || AvailableSkillPoints != 0
                                           ? CommanderPresetState::PartiallySet
                                           : CommanderPresetState::Set;
    SetState(saved);
    // An edit of the applied preset: the commander no longer wears the preset of that slot, whether
    // the server keeps the edit or not, so the slot is no longer marked as applied.
    if (InitialPreset && Slot == handler.GetCommanderPresetIndex(CommanderId))
        handler.DeleteCommanderPresetPrefs(CommanderId);
    InitialPreset.reset();
    // A preset saved as Set keeps the editable places it had while being edited.
    if (saved == CommanderPresetState::PartiallySet) SetEditableItemSlots();
    auto onSaved = [then = std::move(onSavedThen)] {
        if (then) then();
    };
    // Held by pointer: g++ 12 at -O3 mistakes an optional vector captured by value for uninitialised.
    auto onRefused = [self = shared_from_this(), editedState, restoreCopy,
                      editable =
                          std::make_shared<const std::optional<std::vector<std::int32_t>>>(editablePlaces),
                      then = std::move(onRefusedThen)] {
        // State is written directly, since going from PartiallySet to InEditMode through SetState
        // would first clone the already saved form.
        self->State = editedState;
        self->InitialPreset = restoreCopy;
        self->EditableItemSlots = *editable;
        GameManagerEvents::OnUpdateCommanderPreset.Invoke(self->Slot);
        if (then) then();
    };
    preset_operations::SaveCommanderPreset(shared_from_this(), std::move(onSaved), std::move(onRefused));
}

// The clone is taken before State changes, so the copy is itself PartiallySet and can go back into
// the list as a normal preset. A further edit while already InEditMode leaves the first copy
// alone. A preset entering edit mode without a list of places gets an empty one, meaning no place
// is editable.
void CommanderPreset::SetState(CommanderPresetState state) {
    if (state == CommanderPresetState::InEditMode && State == CommanderPresetState::PartiallySet)
        InitialPreset = Clone();
    State = state;
    if (state == CommanderPresetState::InEditMode && !EditableItemSlots) EditableItemSlots.emplace();
}

// With a total of 10 points and 8 assigned, the preset becomes PartiallySet with 2 available. A
// complete preset returns early and keeps the default of 0 available points.
void CommanderPreset::SetInitialState(std::uint32_t commanderId) {
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return;
    const bool complete =
        AssignedPoints(Skills) == commander->GetAllSkillPoints() && OccupiedAllEquipmentSlots();
    SetState(complete ? CommanderPresetState::Set : CommanderPresetState::PartiallySet);
    if (complete) return;
    SetEditableItemSlots();
    SetAvailableSkillPoints(*commander);
}

// The copy carries no restore copy of its own, nor the commander id or the JSON of a save.
std::shared_ptr<CommanderPreset> CommanderPreset::Clone() const {
    auto copy = std::make_shared<CommanderPreset>();
    copy->Slot = Slot;
    copy->Name = Name;
    copy->State = State;
    copy->EditableItemSlots = EditableItemSlots;
    copy->AvailableSkillPoints = AvailableSkillPoints;
    copy->Equipments = Equipments;
    copy->Skills = Skills;
    return copy;
}

// Starts from all seven places and strikes out the filled ones. With only a helmet in slot 1,
// places 2 to 7 remain.
void CommanderPreset::SetEditableItemSlots() {
    std::vector<std::int32_t> places = AllPresetPlaces();
    for (const auto& [pieceId, slot] : Equipments) {
        const std::int32_t place = GetSlotIndexByEquipmentId(pieceId, slot);
        if (place != 0) places.erase(std::remove(places.begin(), places.end(), place), places.end());
    }
    EditableItemSlots = std::move(places);
}

void CommanderPreset::SetAvailableSkillPoints(const Commander& commander) {
    AvailableSkillPoints = commander.GetAllSkillPoints() - AssignedPoints(Skills);
}

// ---- CommanderPresetItemSlot

const std::map<std::string, std::int32_t, std::less<>>& CommanderPresetItemSlot::PresetsBySlot() {
    static const std::map<std::string, std::int32_t, std::less<>> places = {
        {"helmet_1", 1}, {"bodyarmor_1", 2}, {"weapon_1", 3},    {"gauntlet_1", 4},
        {"boots_1", 5},  {"accessory_1", 6}, {"accessory_2", 7},
    };
    return places;
}

// "accessory" gives 6 and never 7, and "Helmet" gives 0 because the lookup is case-sensitive.
std::int32_t CommanderPresetItemSlot::GetPresetSlotId(std::string_view itemType) {
    const auto& places = PresetsBySlot();
    const auto found = places.find(std::string(itemType) + "_1");
    return found == places.end() ? 0 : found->second;
}

// ---- the plain records

EquipmentPresetDefinition& EquipmentPresetDefinition::Init(std::int32_t slot, std::string name,
                                                           std::map<std::int32_t, std::int32_t> values) {
    SlotId = slot;
    SlotName = std::move(name);
    PresetValues = std::move(values);
    return *this;
}

// Pairs are appended, so a second Init on the same record adds to the earlier ones, while the slot
// and name are replaced.
SkillsPresetDefinition& SkillsPresetDefinition::Init(
    std::int32_t slot, std::string name, const std::map<std::int32_t, std::int32_t>& presetValues) {
    SlotId = slot;
    SlotName = std::move(name);
    const Pairs pairs = GetPresetSkills(presetValues);
    AvailablePresetsSkills.insert(AvailablePresetsSkills.end(), pairs.begin(), pairs.end());
    return *this;
}

// The pairs come out in ascending skill order, as the map iterates by key.
SkillsPresetDefinition::Pairs SkillsPresetDefinition::GetPresetSkills(
    const std::map<std::int32_t, std::int32_t>& presetValues) {
    return Pairs(presetValues.begin(), presetValues.end());
}

}  // namespace bluegray
