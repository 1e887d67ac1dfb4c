// The theme an event (and the whole game, GameManager::EventTheme) is dressed in. The values are the
// server's and skip 11; the names, case included, build term keys and sprite names (their one table
// is the items' event_themes.cpp). Stateless; any thread.
#pragma once

#include <cstdint>

namespace bluegray {

enum class EventTheme : std::int32_t {
    Generic = 0,
    Halloween = 1,
    Christmas = 2,
    ThanksGiving = 3,
    Chinese = 4,
    stPatrick = 5,
    easter = 6,
    fourthofjuly = 7,
    supershop = 8,
    gettysburg = 9,
    BlackFriday = 10,
    Valentine = 12,
    Spring = 13,
    chickamagua = 14,
    NewPlayer = 15,
    fisherBattle = 16,
    Wilderness = 17,
    MemorialDay = 18,
    FathersDay = 19,
    Anniversary = 20,
    Veldtrek = 21,
};

}  // namespace bluegray
