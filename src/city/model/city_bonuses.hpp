// The bonuses the city's numbers are computed with, read from the items subsystem's bonus table
// (the sum of every source, percentages: 25 means +25 %). Main thread only.
#pragma once

#include <cstdint>

namespace bluegray::city_bonuses {

inline constexpr std::int32_t HospitalCapacity = 62;
inline constexpr std::int32_t VaultCapacity = 67;
inline constexpr std::int32_t PrisonCapacity = 68;

// The bonus value of the type with the commanders' shares included.
float Value(std::int32_t bonusType);
// A construction time shortened by the construction speed bonus.
std::int32_t NewConstructionRealTime(std::int32_t time);
// A research time shortened by the research speed bonus.
std::int32_t NewResearchRealTime(std::int32_t time);

}  // namespace bluegray::city_bonuses
