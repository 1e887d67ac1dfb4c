// The push-notification settings the server keeps for the player: read from each login's device
// data into Game::PushSettings (the 17 known kinds in their fixed order), and the changed kinds
// sent back when a settings view closes.
//
//   "city.cityHandler.changePushNotificationSettings"  {"pushNotificationSettings": {"42": "off", ...}}
//
// Points of attention:
// - A known kind missing from the server's object reads as "on"; kinds the table does not know are
//   neither shown nor sent; a key that is no number is skipped.
// - Modified is never cleared after sending: every later close of the login sends the same kinds
//   again. The reply is not read.
// - Nothing is sent while the game shuts down.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::profile_settings {

inline constexpr const char* kChangePushNotificationSettingsRoute =
    "city.cityHandler.changePushNotificationSettings";

struct PushSettingsKind {
    std::uint32_t type;
    std::uint32_t group;
};

// The known kinds, in display order, with their groups (1 to 4).
const std::array<PushSettingsKind, 17>& PushSettingsKinds();

using PushSettingsList = std::vector<std::shared_ptr<PushSettingsItem>>;

// The 17 items read from the server's object (any JSON; a non-object counts as empty).
PushSettingsList ReadPushSettings(const JsonNode& settings);
// Replaces Game::PushSettings with what `settings` holds.
void CreatePushSettingsObject(const JsonNode& settings);
// The request's body for the given items, in their order.
JsonObject PushSettingsBody(const PushSettingsList& items);
// The items of Game::PushSettings the player changed, in table order (empty when there are none).
PushSettingsList ModifiedPushSettings();
// Sends the body for `items` (fire and forget); nothing while the game shuts down.
void ChangePushNotificationSettings(PushSettingsList items);

}  // namespace bluegray::profile_settings
