// The fourteen achievement pushes: progress and completion per category, the points of a category
// and of all categories, and the chests collected per category and overall. Each applies its
// change to Game::m_AchievementsData in its own main-thread step and queues what it announces
// (the completion notice, then the controller's events) through the controller's main-thread
// queue, in the order of its entries.
//
// Points of attention:
// - "points" and "threshold" of -1 mean no value: nothing changes, the events are still queued.
// - Before the achievements load has made the record the category pushes are dropped; the
//   total-points and overall-chest pushes still queue their events when they carry no value (-1 or
//   missing).
// - An achievement already Collected whose progress reaches its target stays Collected: no
//   notice, no re-sort (its reward was claimed; completing it again would offer a second claim).
// - Entries without "progress", with progress 0, with id -1 or naming an achievement the category
//   lacks are skipped and queue nothing.
// Main thread only.
#pragma once

#include <vector>

#include "core/game/domain_module.hpp"
#include "model/state/achievement_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray::quests {

class AchievementPushes {
  public:
    using Category = AchievementCategoryData::Category;

    // "onUpdated{Category}Achievement": {"<id>": {"progress"}, ...}.
    static void OnUpdatedAchievement(Category category, const JsonNode& body);
    // "onRefresh{Category}AchievementPoints": {"points"}.
    static void OnRefreshCategoryPoints(Category category, const JsonNode& body);
    // "onRefreshAchievementPoints": {"points"}.
    static void OnRefreshAchievementPoints(const JsonNode& body);
    // "onCollect{Category}AchievementThreshold": {"threshold"}.
    static void OnCollectCategoryThreshold(Category category, const JsonNode& body);
    // "onCollectAchievementThresholdChest": {"threshold"}.
    static void OnCollectAchievementThresholdChest(const JsonNode& body);

    // The completion test: the times target when there is one, else the count target.
    static bool ReachesTarget(const Achievement& achievement, std::uint32_t progress);
    // The toast of a completed achievement.
    static void ShowCompletionNotice(const Achievement& achievement);

    // The fourteen routes with their handlers, in the route list's order.
    static std::vector<DomainContext::Push> Routes();
};

}  // namespace bluegray::quests
