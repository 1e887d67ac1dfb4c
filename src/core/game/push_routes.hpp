// The route list of the push registration: 144 routes in registration order, grouped by the
// registrar that registers them (nine domain registrars, then the controller's own routes).
#pragma once

#include <string>
#include <vector>

namespace bluegray {

struct PushRouteGroup {
    std::string registrar;  // "DefineGameEventDelegatesTimers", ..., "DefineGameEventDelegates"
    std::vector<std::string> routes;
};

// The ten groups in registration order; the last is the controller's own.
const std::vector<PushRouteGroup>& PushRouteGroups();
// Every route, in registration order.
const std::vector<std::string>& AllPushRoutes();

}  // namespace bluegray
