// The kingdom pass kept in step with the server: the push "onRefreshKingdomPass" updates the
// user's pass and the active boosts: one that counts down to the pass's end while it is active,
// and, while a super-wonder event runs, one per event-wide buff for a castle in the super
// kingdom (a castle elsewhere loses them). Main thread only.
//
// Points of attention:
// - A push without "fromKingdomId" ends the pass but keeps its earlier expiry in the record.
// - Outside a running super-wonder event the event-wide boosts are left as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
class Game;
}

namespace bluegray::store {

class KingdomPass {
  public:
    struct EventBuff {
        std::string name;
        std::uint32_t bonusValue = 0;
    };
    // What the boosts follow besides the pass: a running super-wonder event's seconds to its
    // finish (none when no such event runs), its buffs and where the castle stands.
    struct SuperWonder {
        bool running = false;
        std::uint32_t secondsToFinish = 0;
        std::vector<EventBuff> buffs;
        bool castleInSuperKingdom = false;
    };

    // The push handler.
    static void OnRefreshKingdomPass(const JsonNode& body);
    // The boosts after the user's pass was set (the handler's second and third steps).
    static void ApplyBoosts(Game& game, const SuperWonder& superWonder);
    // The live super-wonder facts of the model and the events' buffs.
    static SuperWonder LiveSuperWonder();
};

}  // namespace bluegray::store
