// Push routes of commander equipment, with stand-in handlers until commanders are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

const std::vector<std::string>& push_routes::HeroEquipment() {
    static const std::vector<std::string> routes = {
        "onRefreshEquipment",
        "onRefreshEquipmentTimer",
        "onFinishEquipmentTimer",
    };
    return routes;
}

void DefineGameEventDelegatesHeroEquipment(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::HeroEquipment()); }

}  // namespace bluegray
