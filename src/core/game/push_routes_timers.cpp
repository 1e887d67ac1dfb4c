// Push routes of the city's queue timers, with stand-in handlers until the city is built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

namespace {

// Queue 1 has no suffix, queue 2 the suffix "2".
void BothQueues(std::vector<std::string>& routes, const std::string& prefix, const std::string& ending) {
    // The suffix goes between prefix and ending, not at the end: "onUpgrade" with "TimerFinished"
    // gives onUpgradeTimerFinished, then onUpgrade2TimerFinished.
    for (const char* suffix : {"", "2"}) routes.push_back(prefix + suffix + ending);
}

}  // namespace

// Four BothQueues calls give 8 routes and the loop adds 9, so the list holds 17. The order of the
// calls is the registration order.
const std::vector<std::string>& push_routes::Timers() {
    // The lambda runs once, on the first call, which lets the generated list be const like the
    // literal ones.
    static const std::vector<std::string> routes = [] {
        std::vector<std::string> built;
        BothQueues(built, "onRefreshUpgrade", "Timer");
        BothQueues(built, "onUpgrade", "TimerFinished");
        BothQueues(built, "onRefreshResearch", "Timer");
        BothQueues(built, "onFinishResearch", "Timer");
        for (const char* route : {"onRefreshBuildings", "onFinishTrainTimer", "onRefreshTrainTimer",
                                  "onRefreshHealTroopsTimer", "onFinishHealTroopsTimer", "onRefreshLiberateTroopsTimer",
                                  "onFinishLiberatedTroopsTimer", "onRefreshBattlefieldHealTimer",
                                  "onFinishBattlefieldHealTimer"}) {
            built.emplace_back(route);
        }
        return built;
    }();
    return routes;
}

void DefineGameEventDelegatesTimers(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::Timers()); }

}  // namespace bluegray
