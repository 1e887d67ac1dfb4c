// The troop requests: training (ordinary, instant for gold, or an upgrade from a lower tier),
// healing and liberation. Bodies keep their keys in the order the server reads them; the heal and
// liberation selection travels as its JSON text inside a string. Only code 200 is success.
// Main thread only (the routines run on the controller's routine host).
#pragma once

#include <cstdint>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::military {

class TroopRequests {
  public:
    static constexpr const char* StartTrainRoute = "city.cityHandler.startTrain";
    static constexpr const char* InstantTrainRoute = "city.cityHandler.instantTrain";
    static constexpr const char* StartHealRoute = "city.cityHandler.startHeal";
    static constexpr const char* StartLiberateRoute = "city.cityHandler.startLiberate";
    // The battlefield hospital of the alliance event.
    static constexpr const char* StartBattlefieldHealRoute = "city.battlefieldHandler.startHeal";

    // {"tier", "type", "amount"[, "goldCost"][, "upgradeFrom"]}: the last two only when not 0.
    static JsonObject TrainBody(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                                std::uint32_t goldCost, std::uint32_t upgradeFrom);
    static const char* TrainRoute(std::uint32_t goldCost) {
        return goldCost != 0 ? InstantTrainRoute : StartTrainRoute;
    }
    // {"troops": the selection's JSON text, "instant": flag}
    static JsonObject SelectionBody(const JsonObject& troops, bool instant);

    static Routine Train(std::uint32_t tier, std::uint32_t type, std::uint32_t amount, Response& response,
                         std::uint32_t goldCost, std::uint32_t upgradeFrom);
    static Routine StartHeal(Response& response, const JsonObject& troops, bool instantHeal);
    static Routine StartLiberate(Response& response, const JsonObject& troops, bool instantHeal);
    static Routine StartBattlefieldHeal(Response& response, const JsonObject& troops, bool instantHeal);
};

}  // namespace bluegray::military
