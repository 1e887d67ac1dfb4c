// The player's commander items as the player data brings them (the owned equipment and supplies,
// read into the records the game model holds) and the equipment upgrade timer: shown in the queue
// display when the data carries one, refreshed (with the player's own help request kept up to
// date) and finished by the server's pushes. Main thread only: the pushes arrive there in order.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::equipment_timer {

// The player's owned equipment and supplies of the login: each list is made anew, one record per
// element.
void ReadEquipmentItems(const JsonArray& elements);
void ReadSupplyItems(const JsonArray& elements);
// Shows the model's equipment upgrade timer (the one the loader read) in the queue display.
void SetUpgradeEquipmentTimer(const JsonNode& node);
// A started upgrade's "upgradeEquipmentTimer": stored as the model's timer and shown.
void StoreUpgradeEquipmentTimer(const JsonNode& timer);

// "onRefreshEquipmentTimer": {"time_left", "real_time", "helps_requested", "helps_received"}.
void OnRefreshEquipmentTimer(const JsonNode& body);
// "onFinishEquipmentTimer": the body is not read.
void OnFinishEquipmentTimer(const JsonNode& body);

}  // namespace bluegray::equipment_timer
