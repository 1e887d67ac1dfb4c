// The minimaps' data: the marker records read from the two replies, the battlefield minimap's
// display switches, and the two routines that request a kingdom's wonders
// ("city.wonderHandler.getWonders") and a battlefield's or kingdom's buildings
// ("city.battlefieldHandler.getMiniMap") into Game::MiniMapWonders and Game::MiniMapBuildings.
//
// Points of attention:
// - Only 200 is a success; any other code shows the "Error" toast, keeps the wonder list as it was
//   and leaves the building list empty without calling back.
// - A wonder is occupied only when "allianceId" is present and above 0. "occupyingStartedAt" is read
//   exactly as "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"; other text leaves no timer.
// - The wonder list is sorted by type id, stably.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/state/map_tools_records.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

// The battlefield minimap's label switches, shared by all its markers; reset to on whenever that
// window is created.
struct MiniMapSettings {
    static inline bool PointsVisible = true;
    static inline bool NamesVisible = true;
    static inline bool StatusVisible = true;
    static void Reset() { PointsVisible = NamesVisible = StatusVisible = true; }
};

namespace minimap_data {

inline constexpr const char* kWondersRoute = "city.wonderHandler.getWonders";
inline constexpr const char* kMiniMapRoute = "city.battlefieldHandler.getMiniMap";

// A building list's wonder: every key, "timeLeft" and "occupyingStartedAt" included.
std::shared_ptr<MiniMapWonder> ReadWonder(const JsonNode& json, MiniMapBuilding::BuildingType type);
// A kingdom list's wonder: placed on the configured wonder tile of its type when there is one.
std::shared_ptr<MiniMapWonder> ReadKingdomWonder(const JsonNode& json);
// The "wonders" array, sorted by type id.
std::vector<std::shared_ptr<MiniMapWonder>> ReadWonders(const JsonNode& wonders);
// The getMiniMap reply: gatherings, resources, wonders, then alliance members.
std::vector<std::shared_ptr<MiniMapBuilding>> ReadBuildings(const JsonNode& message);

// GameManager::IGetMinimapWonders: fills Game::MiniMapWonders, then `onWonders` (the window's
// SetWonders).
Routine IGetMinimapWonders(std::int32_t kingdomId, std::function<void()> onWonders);
// GameManager::IGetMiniMapBuildings.
Routine IGetMiniMapBuildings(std::int32_t kingdomId, std::function<void()> callback);

}  // namespace minimap_data
}  // namespace bluegray
