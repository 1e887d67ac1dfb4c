// The few operations of the neighbouring records that the model uses.
#include "model/state/neighbour_records.hpp"

#include <cmath>
#include <string_view>

#include "foundation/format/date_format.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

std::string WholeNumber(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

std::string TroopTypes::Name(std::int32_t type) {
    static constexpr std::string_view kTerms[] = {"", "InfantryTroops", "RangedTroops", "CavalryTroops",
                                                  "SiegeTroops"};
    return type > 0 && type < static_cast<std::int32_t>(std::size(kTerms)) ? texts::Term(kTerms[type])
                                                                           : std::string();
}

std::int32_t KingdomsHandler::GetDisplayKingdomId(std::int32_t realKingdomId) const {
    const auto found = DisplayIds.find(realKingdomId);
    return found == DisplayIds.end() ? realKingdomId : found->second;
}

std::string KingdomsHandler::GetDisplayCoordinatesString(float x, float y) {
    return "X:" + WholeNumber(x) + " Y:" + WholeNumber(y);
}

std::string KingdomsHandler::GetDisplayCoordinatesWithKingdomString(float x, float y) {
    return GetDisplayCoordinatesString(x, y);
}

}  // namespace bluegray
