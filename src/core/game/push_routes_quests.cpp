// Push routes of quests and missions, with stand-in handlers until quests are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

// Eighteen routes in registration order. Quests and tasks are separate families with similar
// names: onUpdatedDailyTask concerns a single task by its spelling, onRefreshDailyTasks the
// plural, and both must stay.
const std::vector<std::string>& push_routes::Quests() {
    static const std::vector<std::string> routes = {
        "onQuestCompleted",
        "onRefreshDailyQuests",
        "onUpdatedEventTask",
        "onUpdatedDailyTask",
        "onRefreshDailyTasks",
        "onRefreshPoints",
        "onRefreshThreshold",
        "onCollectThresholdChest",
        "onRefreshAllianceQuests",
        "onRefreshVipQuests",
        "onRefreshDailyQuestsTimer",
        "onRefreshAllianceQuestsTimer",
        "onRefreshVipQuestsTimer",
        "onDailyQuestCompleted",
        "onAllianceQuestCompleted",
        "onVipQuestCompleted",
        "onRefreshQuests",
        "onRefreshGoogleEvent",
    };
    return routes;
}

// The first call builds the list; later calls, such as for a new connection, reuse the same
// strings.
void DefineGameEventDelegatesQuests(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::Quests()); }

}  // namespace bluegray
