// The quests' pushes and the controller's quest operations that follow them: the town-quest lists
// and the recommended quest, the timed missions with their running timers, the daily tasks with
// their points and activity chests, the tasks-event task progress, the two badge counters, and the
// reward notices of a collect.
//
// Points of attention:
// - Every handler runs on the main thread in arrival order (the push registry posts each push
//   once) and builds and applies its records in that one step; the toasts, timers and events it
//   raises run there too.
// - Bad or missing values leave the entry as it was; entries naming unknown ids (daily tasks,
//   chests, events, event tasks) are skipped. Nothing runs without a main-scene controller.
// - "onRefreshQuests" waits (frame by frame) for the item catalogue, as quest rewards need it.
// - "onUpdatedEventTask" reads its members in document order: a task member counts only when an
//   "eventId" member follows it.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/quest_records.hpp"
#include "platform/json/json.hpp"
#include "ui/widgets/ui_notification_item.hpp"

namespace bluegray {

class GameManager;
class QueueTimer;

namespace quests {

// A milestone quest: the castle level of the rate-the-app prompt (0: none) and the platform
// achievement it unlocks (none: none).
struct MilestoneQuest {
    std::int32_t questId = 0;
    std::int32_t rateLevel = 0;
    const char* achievement = nullptr;
};
const MilestoneQuest* Milestone(std::int32_t questId);

class QuestPushes {
  public:
    // ---- the pushes
    static void OnQuestCompleted(const JsonNode& body);
    static void OnRefreshQuests(const JsonNode& body);
    static void OnRefreshTimeBasedQuests(TimeBasedQuestType kind, const JsonNode& body);
    static void OnRefreshQuestsTimer(TimeBasedQuestType kind, const JsonNode& body);
    static void OnTimeBasedQuestCompleted(TimeBasedQuestType kind);
    static void OnRefreshDailyTasks(const JsonNode& body);
    static void OnUpdatedDailyTask(const JsonNode& body);
    static void OnRefreshPoints(const JsonNode& body);
    static void OnRefreshThreshold(const JsonNode& body);
    static void OnCollectThresholdChest(const JsonNode& body);
    static void OnUpdatedEventTask(const JsonNode& body);
    static void OnRefreshChapters(const JsonNode& body);
    static void OnRefreshGoogleEvent(const JsonNode& body);

    // ---- the controller's operations
    // Rebuilds cityQuests and recommendedQuest from a quests message; raises nothing.
    static void SetCityQuests(GameManager& controller, const JsonNode& quests);
    static void UpdateAllCompletedQuests();
    static void UpdateAllAvailableQuests();
    // At the end of the frame, the recommended quest to the HUD's widget.
    static void IUpdateQuestsWindows();
    // The running mission timer of a kind: updated in place while its mission runs, else replaced
    // and shown in the queue display.
    static void SetQuestTimer(TimeBasedQuestType kind, const std::shared_ptr<QueueTimer>& timer);
    static void ShowCollectNotification(const BaseQuest& quest);
    static void ShowCollectAllNotification(const std::vector<const BaseQuest*>& quests);

    // ---- the rules, without a scene
    // The reward lines of one collect: icon to amount text, experience raised by the bonus
    // (percent), items but commander experience; equal icons add up.
    static RewardList CollectNotificationRewards(const BaseQuest& quest, float commanderXpBonus);
    // The summed rewards of several quests, icons in the order first met (GetRewardsDictionary).
    static std::vector<std::pair<std::string, std::int64_t>> GetRewardsDictionary(
        const std::vector<const BaseQuest*>& quests);
    // Collectable tasks first, the order kept within both groups.
    static void OrderDailyTasks(std::vector<std::shared_ptr<DailyTask>>& tasks);
    // The list of a kind on the controller.
    static std::vector<std::shared_ptr<TimeBasedQuest>>& Missions(GameManager& controller,
                                                                  TimeBasedQuestType kind);
    static const std::vector<std::shared_ptr<TimeBasedQuest>>& Missions(const GameManager& controller,
                                                                        TimeBasedQuestType kind);
};

}  // namespace quests
}  // namespace bluegray
