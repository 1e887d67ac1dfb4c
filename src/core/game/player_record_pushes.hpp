// The handlers of the four player-record pushes ("onRefreshResources", "onRefreshPower",
// "onRefreshUser", "onRefreshGold"). Like every push handler they run on the main thread, in
// arrival order: each writes the model and then fires the shared events.
#pragma once

#include "core/game/push_registry.hpp"

#include <string>

namespace bluegray {

void OnRefreshResourcesPush(const JsonNode& body);
void OnRefreshPowerPush(const JsonNode& body);
void OnRefreshUserPush(const JsonNode& body);
void OnRefreshGoldPush(const JsonNode& body);

// The handler of a player-record route; empty for any other route.
PushHandler PlayerRecordPushHandler(const std::string& route);

}  // namespace bluegray
