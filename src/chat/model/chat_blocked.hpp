// Whether the player blocked a sender: the controller's table of blocked players, which the mail's
// requests fill and change. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::chat {

// False without a controller or for the id 0.
bool IsSenderBlocked(std::uint64_t playerId);

}  // namespace bluegray::chat
