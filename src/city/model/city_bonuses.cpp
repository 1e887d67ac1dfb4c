/*
 * Passes the city's bonus questions on to the object that Bonuses::Current() returns, fetched anew
 * at each call, so no bonus value is cached here.
 */
#include "city/model/city_bonuses.hpp"

#include "model/items/bonuses.hpp"

namespace bluegray::city_bonuses {

float Value(std::int32_t bonusType) {
    return Bonuses::Current()->GetBonusValue(static_cast<BonusTypes::Type>(bonusType), true);
}

std::int32_t NewConstructionRealTime(std::int32_t time) {
    return Bonuses::Current()->GetNewConstructionRealTime(time);
}

std::int32_t NewResearchRealTime(std::int32_t time) {
    return Bonuses::Current()->GetNewResearchRealTime(time);
}

}  // namespace bluegray::city_bonuses
