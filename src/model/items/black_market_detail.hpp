// The black-market offer record of one item definition. Every definition carries one, so all
// copies of an item see its latest offer. The black market fills it from its offers; until then
// it is empty. Main thread only, like the catalogue that holds it.
#pragma once

#include <cstdint>

namespace bluegray {

struct BlackMarketDetail {
    enum class BlackMarketPosition : std::int32_t {
        firstItem = 0,
        secondItem = 1,
        thirdItem = 2,
        fourthItem = 3
    };
    // Values 1 to 5 are the resource types of the player's resources; the VIP shop uses it too.
    enum class CurrencyType : std::int32_t {
        None = 0,
        Stone = 1,
        Wood = 2,
        Iron = 3,
        Food = 4,
        Silver = 5,
        Gold = 6
    };

    bool IsExclusive = false;
    std::int32_t PreviousGoldCost = 0;
    BlackMarketPosition Position = BlackMarketPosition::firstItem;
    CurrencyType Currency = CurrencyType::None;
    std::int32_t Price = 0;
};

}  // namespace bluegray
