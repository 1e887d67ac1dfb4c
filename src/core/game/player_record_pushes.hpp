// The handlers of the four player-record pushes ("onRefreshResources", "onRefreshPower",
// "onRefreshUser", "onRefreshGold"). On the receive thread a handler only checks that the body holds
// what its route expects and copies it; the model is written on the main thread, in the task handed
// over with GameManager::ScheduleTask, which then fires the shared events. So a main-thread reader
// never sees the model change under it, and tasks of successive pushes run in arrival order.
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
