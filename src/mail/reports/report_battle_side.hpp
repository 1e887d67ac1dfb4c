// The two sides of a fight, as the battle report and the buffs comparison name them.
#pragma once

#include <cstdint>

namespace bluegray {

enum class ReportBattleSide : std::int32_t { Attacker = 0, Defender = 1 };

}  // namespace bluegray
