// Push routes of reinforcements, with stand-in handlers until marches are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

// Eight routes in registration order, kept in one static list. onRefreshReinforcementsSent,
// onReinforcementsSent and onUpdateReinforcementsSent are three distinct routes, not duplicates to
// merge.
const std::vector<std::string>& push_routes::Reinforcements() {
    static const std::vector<std::string> routes = {
        "onRefreshReinforcementsSent",
        "onReinforcementsSent",
        "onReinforcementsReceived",
        "onReinforcementsReleased",
        "onRefreshEmbassy",
        "onUpdateReinforcementsSent",
        "onUpdateReinforcementsReceived",
        "onUpdateWonderReinforcements",
    };
    return routes;
}

// Takes its routes from the list above, so a route added there is registered here too.
void DefineGameEventDelegatesReinforcements(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::Reinforcements()); }

}  // namespace bluegray
