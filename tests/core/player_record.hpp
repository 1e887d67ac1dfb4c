// The player's power in the game model, for tests whose files also use the engine's reactive
// headers (which cannot share a translation unit with the model's).
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray::testing {

// Gives the model a player record with `power`, or removes the record for none.
void SetPlayerPower(std::optional<std::int64_t> power);
std::int64_t PlayerPower();

}  // namespace bluegray::testing
