#include "city/model/city_bonuses.hpp"

namespace bluegray::city_bonuses {

// TEMP until the items subsystem's bonus table lands: no bonus from any source.
float Value(std::int32_t /*bonusType*/) { return 0; }
std::int32_t NewConstructionRealTime(std::int32_t time) { return time; }
std::int32_t NewResearchRealTime(std::int32_t time) { return time; }

}  // namespace bluegray::city_bonuses
