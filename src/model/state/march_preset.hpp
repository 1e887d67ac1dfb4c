// One saved march preset: its slot (1 to 10), the commander who leads it, the name the player gave
// it and its troop counts by tier and type, read from the login data's stored form. The player's
// presets are Game::MarchPresetsList; a slot is set when the list holds an entry with its index.
// Main thread only.
//
// Points of attention:
// - Reading troops skips tier and type keys that are not unsigned numbers and counts whose text is
//   not a whole number; no other check applies.
// - The commander is "preset"."commanderId", or "preset"."commander" without it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/state/troops_data.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

struct MarchPreset {
    MarchPreset() = default;
    MarchPreset(std::uint8_t presetIndex, std::uint32_t commanderId, std::string presetName);
    // From the stored form {"name", "preset": {"commanderId" | "commander", "troops"}}.
    MarchPreset(std::uint8_t presetIndex, const JsonNode& jsonNode);
    // Appends the entries of a troops object (tier -> type -> count); none adds nothing.
    void AddTroopsDataFromJson(const JsonNode* jsonNode);
    // The count of that tier and type; 0 when the preset has none.
    std::int32_t CountOf(std::uint32_t tier, std::uint32_t type) const;

    std::uint8_t PresetIndex = 0;
    std::uint32_t CommanderId = 0;
    std::string PresetName;
    std::vector<TroopsData::TroopData> Troops;
};

}  // namespace bluegray
