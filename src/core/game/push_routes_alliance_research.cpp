// Push routes of alliance research, with stand-in handlers until alliances are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

// Eight routes in registration order, built once and returned by reference. The spelling must
// match the pushed route exactly: expertise is singular in the refresh route but plural in the
// reset route.
const std::vector<std::string>& push_routes::AllianceResearch() {
    static const std::vector<std::string> routes = {
        "onStartUnlockAllianceResearch",
        "onRefreshAllianceStorage",
        "onRefreshAllianceResearch",
        "onRefreshAllianceExpertise",
        "onResetAllianceResearch",
        "onRefreshAllianceResearchDonations",
        "onRefreshAllianceBonuses",
        "onResetAllianceExpertises",
    };
    return routes;
}

void DefineGameEventDelegatesAllianceResearch(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::AllianceResearch()); }

}  // namespace bluegray
