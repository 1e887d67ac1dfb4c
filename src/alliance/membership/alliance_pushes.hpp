// The alliance pushes that need no request: the player's alliance points, the server's suggestion
// of an alliance to join, and the applications to the player's alliance.
//
// Points of attention:
// - Absent keys take their defaults (numbers 0, texts empty); a suggestion without texts still
//   opens the join modal.
// - An application push carrying "isRemoved", whatever its value, removes every application of
//   "playerId"; any other is an application, listed once per player id.
// - The events fire only when something listens.
// Main thread only (the connection posts each push to the main thread in arrival order).
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::alliance_pushes {

// "onRefreshAlliancePoints" {"total", "pointsFromHelping"}
void OnRefreshAlliancePoints(const JsonNode& body);
// "onAutoInviteAlliance" {"leaderAvatarId", "leaderSide", "leaderName", "allianceAcronym", "allianceName"}
void OnAutoInviteAlliance(const JsonNode& body);
// "onApplicationRefresh" {"isRemoved", "playerId"} or one application record
void OnApplicationRefresh(const JsonNode& body);

}  // namespace bluegray::alliance_pushes
