// Push routes of the commanders, with stand-in handlers until commanders are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

const std::vector<std::string>& push_routes::MultipleCommanders() {
    static const std::vector<std::string> routes = {
        "onRefreshCommander",
        "onSupplyExpired",
    };
    return routes;
}

void DefineGameEventDelegatesMultipleCommanders(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::MultipleCommanders()); }

}  // namespace bluegray
