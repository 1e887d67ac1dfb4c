// The player's march presets as the select-troops window uses them: how many slots the research
// has unlocked, each slot's state, and resetting a slot with the player's reset item.
//
// Points of attention:
// - A slot is set when the player's presets hold an entry with its number; the first entry wins.
// - A reset removes every entry of the slot, and only on the server's 200; a refusal leaves the
//   list as it was and closes the current screen.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class Item;

namespace march_presets {

inline constexpr const char* kUseItem = "city.cityHandler.useItem";
inline constexpr std::uint8_t kSlots = 10;
// The local setting whose presence shows every set slot as selected.
inline constexpr const char* kMarchPresetIndexKey = "MarchPresetIndex";

// UIMarchPresetButton::PresetState.
enum class PresetState : std::int32_t { Locked = 0, Active = 1, NotSet = 2, Selected = 3 };

// The slots the march-preset research has unlocked at its current level.
std::int32_t UnlockedMarchPresets();
PresetState StateOf(std::uint8_t index, std::int32_t unlocked, const Game::List<MarchPreset>& presets,
                    bool presetIndexKeyPresent);
std::shared_ptr<MarchPreset> FirstOf(const Game::List<MarchPreset>& presets, std::uint8_t slot);
void RemoveSlot(Game::List<MarchPreset>& presets, std::uint8_t slot);

JsonObject ResetBody(const std::string& itemId, std::int32_t slot);
// GameManager::ResetMarchPreset: uses the item on the slot; on 200 the slot empties and the
// select-troops window opens to fill it anew.
Routine ResetMarchPreset(std::shared_ptr<Item> item, std::int32_t slot);

}  // namespace march_presets
}  // namespace bluegray
