// Push routes of the kingdom map, with stand-in handlers until the map is built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

const std::vector<std::string>& push_routes::Map() {
    static const std::vector<std::string> routes = {
        "onRefreshTile",
        "onMap",
        "onRefreshKilledMonster",
        "onRefreshMarch",
        "onRefreshIncomingMarch",
        "onFinishIncomingMarch",
        "onStartGathering",
        "onFinishGathering",
        "onStartAllianceGathering",
        "onFinishAllianceGathering",
        "onFinishAttack",
    };
    return routes;
}

void DefineGameEventDelegatesMap(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::Map()); }

}  // namespace bluegray
