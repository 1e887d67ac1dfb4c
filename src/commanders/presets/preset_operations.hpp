// The player's commander preset actions, each one request sent from a frame-stepped routine:
// saving a draft ("city.presetsHandler.save", which also carries the march presets with their own
// body), applying a saved preset with a consumable item and clearing a preset slot with another
// ("city.cityHandler.useItem"). Also the applied-preset marker, the local setting that remembers
// per player and commander the preset slot last applied, and the preset events. Main thread only.
//
// Points of attention:
// - The save writes "slot" and "commanderId" as numbers and the two maps with decimal texts as
//   keys and values; the march preset on the same route writes its own body.
// - Only code 200 is success. A refused save puts the draft back into edit mode, as it was before
//   the save; the applied-preset marker of an edited applied preset is gone either way (the save
//   deletes it before the request).
// - A refused application or reset says "NotEnoughGold" only when the item was to be bought and
//   the player's gold is below its price; any other refusal shows the error toast.
// - The application's body leaves "commanderId" out when it is 0; the reset's always has it, after
//   "spendGold".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class CommanderPreset;

namespace preset_operations {

inline constexpr const char* kSavePreset = "city.presetsHandler.save";
inline constexpr const char* kUsePresetItem = "city.cityHandler.useItem";

// {"type": "commander", "name", "slot", "commanderId", "preset": {"equipment", "skills"}}.
JsonObject SaveCommanderPresetBody(const CommanderPreset& preset);
// {"type", "name", "slot", "commanderId", "preset": {"equipment", "skills"}}.
JsonObject SaveHeroPresetBody(const std::string& presetType, const std::string& presetName,
                              std::int32_t presetSlot, const JsonObject& skillPreset,
                              const JsonObject& equipmentPreset, std::uint32_t commanderId);
// {"id" (text), "slot", "commanderId" (not 0), "spendGold" (true, when bought)}.
JsonObject UsePresetItemBody(const std::string& itemId, std::int32_t slotIndex, std::uint32_t commanderId,
                             bool getAndUse);
// {"id", "slot", "spendGold" (when bought), "commanderId"}.
JsonObject UsePresetItemHeroBody(const std::string& itemId, std::int32_t slotIndex, std::uint32_t commanderId,
                                 bool getAndUse);

// Sends the draft that CommanderPreset::Save prepared; on 200 it replaces the presets of its slot,
// opens the commanders screen and runs `onSaved`; otherwise it runs `onRefused`.
void SaveCommanderPreset(std::shared_ptr<CommanderPreset> draft, std::function<void()> onSaved = {},
                         std::function<void()> onRefused = {});
void SaveHeroPreset(std::string presetType, std::string presetName, std::int32_t presetSlot,
                    JsonObject skillPreset, JsonObject equipmentPreset, std::uint32_t commanderId);
// Applies the preset of that slot with the item (bought with `getAndUse`, at `goldCost`); `succes`
// applies it to the local model.
void EquipHeroPreset(std::string itemId, std::int32_t slotIndex, std::function<void()> succes,
                     std::uint32_t commanderId, bool getAndUse,
                     std::optional<std::int64_t> goldCost = std::nullopt);
// Clears the preset slot with the reset item.
void ResetHeroPreset(std::string itemId, std::int32_t slotIndex, std::uint32_t commanderId, bool getAndUse,
                     std::optional<std::int64_t> goldCost = std::nullopt);

void FireOnUpdateCommanderPreset(std::int32_t slot);
void FireOnUpdateAllCommanderPresets();
void FireOnUpdateCommanderSetPresetItem(std::int32_t equipmentId);
void FireOnUpdateCommanderSetItem(std::int32_t equipmentId);
// The commander's marker (0: the selected commander's) goes, and its old slot is announced.
void FireOnRemoveAppliedPreset(std::uint32_t commanderId);

}  // namespace preset_operations
}  // namespace bluegray
