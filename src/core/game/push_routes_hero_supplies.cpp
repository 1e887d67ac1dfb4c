// Push routes of commander supplies, with stand-in handlers until commanders are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

const std::vector<std::string>& push_routes::HeroSupplies() {
    static const std::vector<std::string> routes = {
        "onRefreshSupply",
        "onRefreshSupplyTimer",
    };
    return routes;
}

void DefineGameEventDelegatesHeroSupplies(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::HeroSupplies()); }

}  // namespace bluegray
