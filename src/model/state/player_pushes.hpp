// The model side of the four player-record pushes: the player's resources, power, record and gold.
// Each function takes the push's body and writes the game model; what the interface does about the
// change (events, chat, windows) is the caller's, which is the main-scene controller's push
// registration.
//
// Points of attention:
// - Main thread only, like every write of the model: the controller's handlers hand each push to
//   the main thread first, in arrival order.
// - A body without the member a route expects changes nothing and says so through the result.
// - Resources are stored in the order "2", "1", "3", "4", "5" (members that are absent are
//   skipped), each in the slot of the type inside its object, not of the member's name. A member
//   whose "amount" is negative or not a number raises (FormatError, std::overflow_error): the
//   members after it are not stored.
#pragma once

#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"

#include <cstdint>
#include <optional>

namespace bluegray::PlayerPushes {

// "onRefreshResources".
void ApplyResources(Game& game, const JsonNode& body);

// "onRefreshPower": the record's power from "power" (the profile mirror is left alone). False
// without "power" or without a player record.
bool ApplyPower(Game& game, const JsonNode& body);

// What "onRefreshUser" changed that the interface follows.
struct UserRefresh {
    std::int32_t previousAllianceId = 0;
    PlayerSide previousSide = PlayerSide::None;
    std::int32_t allianceId = 0;
    PlayerSide side = PlayerSide::None;
};
// "onRefreshUser": updates the record from "user", keeping its kingdom pass and profile object.
// None without "user" or without a player record. Errors inside the update are handled there.
std::optional<UserRefresh> ApplyUser(Game& game, const JsonNode& body);

// "onRefreshGold": the gold amount from "gold"."amount" (unsigned 32-bit). False without them.
bool ApplyGold(Game& game, const JsonNode& body);

// Whether the body holds the member (a JSON null counts as absent). Reads only; any thread.
bool HasMember(const JsonNode& body, std::string_view key);

}  // namespace bluegray::PlayerPushes
