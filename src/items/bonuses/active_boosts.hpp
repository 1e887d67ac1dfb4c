// The changes of the player's running boosts (Game::ActiveBoosts) that need the booster catalogue
// or the controller: a monument bonus of a gathered tile, a new peace shield, the end of a shield
// and the castle-state push. The plain list operations are the game model's (Game::AddActiveBoost
// and the others).
//
// Points of attention:
// - Every change of the list runs on the main thread (the push handlers run there).
// - A monument bonus whose type has no monument booster changes nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/json/json.hpp"

namespace bluegray {

class Game;
class Item;

// The booster a gathered tile grants, as the map reports it (a gathering report's "booster": its
// bonus type, value and duration); the map's own record of a tile's bonus holds more.
struct TileBooster {
    std::int32_t BonusType = 0;
    std::uint32_t BonusValue = 0;
    std::uint32_t BonusDuration = 0;  // seconds
};

struct ActiveBoosts {
    // Replaces every monument booster by the one of the tile booster's type; false (nothing
    // changes) when no monument booster has that type.
    static bool AddActiveBoostMonument(Game& game, const TileBooster& tileBonus);
    // A peace shield just used: the incoming attacks and scouts are turned away; then, on the main
    // thread, the toast, the incoming-marches button when marches or rallies are still coming and the
    // city has a watchtower, and the incoming-marches event.
    static void AddPieceShield(const std::shared_ptr<Item>& item);
    // The push "onPeaceShieldExpired": every peace shield goes; the body is not read.
    static void OnPeaceShieldExpired(Game& game);
    // The push "onRefreshCastleState": war frenzy ends and the shield of the body ("finishAt",
    // "bonus") replaces any other.
    static void OnRefreshCastleState(Game& game, const JsonNode& body);
};

}  // namespace bluegray
