// The few operations of the neighbouring records that the model uses.
#include "model/state/neighbour_records.hpp"

#include <string_view>

#include "foundation/format/date_format.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

std::string TroopTypes::Name(std::int32_t type) {
    static constexpr std::string_view kTerms[] = {"", "InfantryTroops", "RangedTroops", "CavalryTroops",
                                                  "SiegeTroops"};
    return type > 0 && type < static_cast<std::int32_t>(std::size(kTerms)) ? texts::Term(kTerms[type])
                                                                           : std::string();
}

}  // namespace bluegray
