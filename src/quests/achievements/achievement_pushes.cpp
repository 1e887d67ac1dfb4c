/*
 * Applies the server's achievement pushes to the record held in Game and announces the changes.
 * Routes ties the push names to handlers, with one handler serving the four categories through a
 * captured Category. A handler changes the record at once and hands the events to
 * GameManager::ScheduleTask, after the change, so listeners read the new values. Category::None in
 * an event stands for the overall points and chests.
 */
#include "quests/achievements/achievement_pushes.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::quests {

namespace tj = tolerant_json;

namespace {

using Category = AchievementCategoryData::Category;

// The icon of the completion toast (the atlas's name for the quests' icon).
constexpr const char* kAchievementNoticeIcon = "quests_icon";

// A borrowed pointer: Game owns the record, and a new load can replace it. Handlers therefore ask
// again for each push and must not keep the result.
AchievementsData* HeldAchievements() {
    return Game::Instance().m_AchievementsData.get();
}

// A number of the body, or none when it is missing or -1 ("no value"). The -1 is told apart before
// the tolerant read, which reads every negative number as 0: read first, a "no value" push would
// set the points to 0.
std::optional<std::int32_t> AchievementPushValue(const JsonNode& body, std::string_view key) {
    const JsonNode* node = tj::Member(body, key);
    if (node == nullptr) return std::nullopt;
    // The same marker is recognised as an integer, a double or a string. So 5 gives 5 and -1 or
    // "-1" gives none, while -5 passes this test and is left to the tolerant read.
    const bool noValue = (node->is_int64() && node->get_int64() == -1) ||
                         (node->is_double() && node->get_double() == -1.0) ||
                         (node->is_string() && node->get_string() == "-1");
    if (noValue) return std::nullopt;
    return tj::Int(node, key);
}

// The profile window listens to this event while it is open, to show or hide its settings marker.
void QueueNotifications() {
    GameManager::ScheduleTask([] { GameManager::OnRefreshAchievementNotifications.Invoke(); });
}

void QueueThresholdPoints(Category category) {
    // Queued ahead of the general notification. The category is captured by value because the task
    // runs after this call may have returned.
    GameManager::ScheduleTask([category] { GameManager::OnRefreshCategoryThresholdPoints.Invoke(category); });
    QueueNotifications();
}

void QueueChestCollected(Category category) {
    GameManager::ScheduleTask(
        [category] { GameManager::OnCollectAchievementThresholdChest.Invoke(category); });
    QueueNotifications();
}

// Picks the first chest whose threshold equals the points exactly. With chests at 50 and 100, a
// push of 100 updates the second and a push of 75 updates none. Null entries are skipped.
void CollectChest(std::vector<std::shared_ptr<AchievementThreshold>>& chests, std::int32_t points) {
    const auto found = std::find_if(chests.begin(), chests.end(), [points](const auto& chest) {
        return chest && chest->ThresholdPoints == points;
    });
    if (found != chests.end()) (*found)->UpdateStatus();
}

}  // namespace

// A TimesAmount other than 0 decides alone, and HowMany counts only without it. With TimesAmount 3
// and HowMany 500 the target is 3; with TimesAmount 0 it is 500. Reaching the target exactly is
// enough.
bool AchievementPushes::ReachesTarget(const Achievement& achievement, std::uint32_t progress) {
    if (achievement.TimesAmount != 0) return progress >= achievement.TimesAmount;
    return progress >= achievement.HowMany;
}

void AchievementPushes::ShowCompletionNotice(const Achievement& achievement) {
    UINotification* toasts = UINotification::Instance();
    if (toasts == nullptr) return;
    const std::string title = texts::Term("AchievementTaskFinishedNotificationTitle");
    toasts->Show(title, title + ": " + achievement.GetTitle(), kAchievementNoticeIcon);
}

void AchievementPushes::OnUpdatedAchievement(Category category, const JsonNode& body) {
    AchievementsData* data = HeldAchievements();
    if (data == nullptr) return;
    AchievementCategoryData* held = data->FindCategory(category);
    // The body is an object keyed by achievement id, so one push can update several achievements.
    // Anything but an object is ignored.
    const JsonObject* entries = body.if_object();
    if (entries == nullptr) return;
    for (const auto& entry : *entries) {
        const std::int32_t id = tj::KeyInt(entry.key());
        const JsonNode* progressNode = tj::Member(entry.value(), "progress");
        if (progressNode == nullptr) continue;
        const std::uint32_t progress = tj::UInt(progressNode, "achievement progress");
        // Skipping leaves the other entries of the push unaffected. Progress 0 neither resets an
        // achievement nor queues an event.
        if (progress == 0 || id == -1 || held == nullptr) continue;
        const auto& list = held->CategoryAchievementsList;
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const auto& a) { return a && a->Id == id; });
        if (found == list.end()) continue;
        // A shared copy, not a reference into the list: reordering below may put another
        // achievement in the found place, and the queued notice needs this one alive even if the
        // record is replaced first.
        const std::shared_ptr<Achievement> achievement = *found;
        achievement->UpdateProgress(progress);
        bool reload = false;
        // The collected test keeps a late progress push from moving an achievement back from
        // collected to completed, and from announcing it again.
        if (ReachesTarget(*achievement, progress) && !achievement->IsCollected()) {
            GameManager::ScheduleTask([achievement] { ShowCompletionNotice(*achievement); });
            achievement->UpdateStatus(Achievement::Status::Completed);
            // Ordered after the status change, so that the order can take the new status into
            // account.
            held->OrderAchievementsList(false);
            reload = true;
        }
        // `reload` is true only when the list was reordered, which lets listeners tell a changed
        // order from a mere change of progress.
        GameManager::ScheduleTask(
            [category, id, reload] { GameManager::OnUpdateAchievements.Invoke(category, id, reload); });
        QueueNotifications();
    }
}

void AchievementPushes::OnRefreshCategoryPoints(Category category, const JsonNode& body) {
    AchievementsData* data = HeldAchievements();
    if (data == nullptr) return;
    AchievementCategoryData* held = data->FindCategory(category);
    // A push without a usable value, or for a category the record lacks, writes nothing; the
    // refresh below is still queued.
    if (const auto points = AchievementPushValue(body, "points"); points && held != nullptr)
        held->UpdatePoints(*points);
    QueueThresholdPoints(category);
}

void AchievementPushes::OnRefreshAchievementPoints(const JsonNode& body) {
    // The record is looked up only when there is a value to write, so a push without one queues
    // its refresh even before any record is loaded.
    if (const auto points = AchievementPushValue(body, "points")) {
        AchievementsData* data = HeldAchievements();
        if (data == nullptr) return;
        data->SetTotalPoints(*points);
    }
    QueueThresholdPoints(Category::None);
}

void AchievementPushes::OnCollectCategoryThreshold(Category category, const JsonNode& body) {
    AchievementsData* data = HeldAchievements();
    if (data == nullptr) return;
    AchievementCategoryData* held = data->FindCategory(category);
    // The chest is named by its threshold in points, not by its position in the list.
    if (const auto threshold = AchievementPushValue(body, "threshold"); threshold && held != nullptr)
        CollectChest(held->AchievementThresholds, *threshold);
    // Queued even when no chest matched, so listeners must read the chest's state from the record.
    QueueChestCollected(category);
}

void AchievementPushes::OnCollectAchievementThresholdChest(const JsonNode& body) {
    if (const auto threshold = AchievementPushValue(body, "threshold")) {
        AchievementsData* data = HeldAchievements();
        if (data == nullptr) return;
        // The overall chests are a list of their own, apart from the categories' thresholds, so
        // equal point values in the two do not mix.
        CollectChest(data->TotalAchievementThresholds, *threshold);
    }
    QueueChestCollected(Category::None);
}

std::vector<DomainContext::Push> AchievementPushes::Routes() {
    // The three makers return a handler that owns its Category by value; a reference would dangle
    // once Routes has returned its list.
    const auto updated = [](Category c) {
        return [c](const JsonNode& body) { OnUpdatedAchievement(c, body); };
    };
    const auto points = [](Category c) {
        return [c](const JsonNode& body) { OnRefreshCategoryPoints(c, body); };
    };
    const auto chest = [](Category c) {
        return [c](const JsonNode& body) { OnCollectCategoryThreshold(c, body); };
    };
    // The two overall pushes have no category to bind, so their functions are entered directly. A
    // new category needs a row for each of the three makers.
    return {
        {"onUpdatedAdministrationAchievement", updated(Category::Administration)},
        {"onUpdatedCommunityAchievement", updated(Category::Community)},
        {"onUpdatedCoalitionAchievement", updated(Category::Coalition)},
        {"onUpdatedWarfareAchievement", updated(Category::Warfare)},
        {"onRefreshAdministrationAchievementPoints", points(Category::Administration)},
        {"onRefreshCommunityAchievementPoints", points(Category::Community)},
        {"onRefreshWarfareAchievementPoints", points(Category::Warfare)},
        {"onRefreshCoalitionAchievementPoints", points(Category::Coalition)},
        {"onRefreshAchievementPoints", &OnRefreshAchievementPoints},
        {"onCollectAdministrationAchievementThreshold", chest(Category::Administration)},
        {"onCollectCommunityAchievementThreshold", chest(Category::Community)},
        {"onCollectCoalitionAchievementThreshold", chest(Category::Coalition)},
        {"onCollectWarfareAchievementThreshold", chest(Category::Warfare)},
        {"onCollectAchievementThresholdChest", &OnCollectAchievementThresholdChest},
    };
}

}  // namespace bluegray::quests
