// Push routes of achievements, with stand-in handlers until quests are built.
#include "core/game/push_registry.hpp"
#include "core/game/push_routes.hpp"

namespace bluegray {

// The list is built on the first call and shared by reference afterwards. Its 14 entries are in
// registration order: the points routes put warfare before coalition, while the update and
// threshold routes put coalition first, so don't sort them alike.
const std::vector<std::string>& push_routes::Achievements() {
    static const std::vector<std::string> routes = {
        "onUpdatedAdministrationAchievement",
        "onUpdatedCommunityAchievement",
        "onUpdatedCoalitionAchievement",
        "onUpdatedWarfareAchievement",
        "onRefreshAdministrationAchievementPoints",
        "onRefreshCommunityAchievementPoints",
        "onRefreshWarfareAchievementPoints",
        "onRefreshCoalitionAchievementPoints",
        "onRefreshAchievementPoints",
        "onCollectAdministrationAchievementThreshold",
        "onCollectCommunityAchievementThreshold",
        "onCollectCoalitionAchievementThreshold",
        "onCollectWarfareAchievementThreshold",
        "onCollectAchievementThresholdChest",
    };
    return routes;
}

// Registers directly on the target it is given, without going through PushRegistry's entries.
void DefineGameEventDelegatesAchievements(PushRouteTarget& target) { RegisterStandInRoutes(target, push_routes::Achievements()); }

}  // namespace bluegray
