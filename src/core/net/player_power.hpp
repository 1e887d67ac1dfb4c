// The one model write of the request shapes: a reply's power bonus added to the player's record.
// Kept apart because the model's headers and the engine's reactive headers cannot share a
// translation unit (both declare a type named Subscription). Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

// Adds `amount` to the logged-in player's power; nothing without a player record.
void AddPlayerPower(std::int64_t amount);

}  // namespace bluegray
