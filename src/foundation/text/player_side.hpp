// The side a player belongs to. The server shares the values: 0 is no side chosen yet.
#pragma once

#include <cstdint>

namespace bluegray {

enum class PlayerSide : std::int32_t { None = 0, North = 1, South = 2 };

}  // namespace bluegray
