// The quests' requests with their exact bodies (keys in this order, ids as JSON numbers):
//   "city.cityHandler.collectQuest"           {"questId", "resetQuests": true only when exactly 5
//                                              quests of category Completed are listed as it is
//                                              sent (the collected one already removed)}
//   "city.cityHandler.skipQuest"              {"questId"}
//   "city.questsHandler.collectAllQuests"     {}
//   "city.cityHandler.start{Daily,Alliance,Vip}Quest", "city.cityHandler.collect{Daily,Alliance,
//   Vip}Quest"                                {"questId"}
//   "city.cityHandler.collectAll{Daily,Alliance,Vip}Quests" {}
//   "city.cityHandler.collectDailyTask"       {"taskId"}, or {} to collect every ready task
//   "city.chaptersHandler.collectTask"        {"chapterId", "taskId"}
//   "city.chaptersHandler.collectChapter"     {"chapterId"}
//   "city.cityHandler.collectThresholdChest"  {"threshold"}
//   "city.cityHandler.collectAchievement"     {"taskId", "type"}, or {} for the task id -1
//   "city.cityHandler.collectAchievementsThreshold" {"threshold", "type"}
//   "city.cityHandler.collectAchievementsOverallThreshold" {"threshold"}
//   "city.googleQuestsHandler.start"          {"startAt", "finishAt" (the server's own date form,
//                                              UTC), "milestone", "questId", "eventId" (strings)}
//   "city.googleQuestsHandler.collect"        {"questId"}
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection or it ended first.
// Main thread only. Ids and the milestone go out as exact integers: a pass through single precision
// would round the ones above 16,777,216 to another quest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/response.hpp"
#include "model/state/quest_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class QuestRequests {
  public:
    static constexpr const char* CollectQuestRoute = "city.cityHandler.collectQuest";
    static constexpr const char* SkipQuestRoute = "city.cityHandler.skipQuest";
    static constexpr const char* CollectAllQuestsRoute = "city.questsHandler.collectAllQuests";
    static constexpr const char* CollectDailyTaskRoute = "city.cityHandler.collectDailyTask";
    static constexpr const char* CollectChapterTaskRoute = "city.chaptersHandler.collectTask";
    static constexpr const char* CollectChapterRoute = "city.chaptersHandler.collectChapter";
    static constexpr const char* CollectThresholdChestRoute = "city.cityHandler.collectThresholdChest";
    static constexpr const char* CollectAchievementRoute = "city.cityHandler.collectAchievement";
    static constexpr const char* CollectAchievementThresholdRoute =
        "city.cityHandler.collectAchievementsThreshold";
    static constexpr const char* CollectAchievementOverallThresholdRoute =
        "city.cityHandler.collectAchievementsOverallThreshold";
    static constexpr const char* StartGoogleQuestRoute = "city.googleQuestsHandler.start";
    static constexpr const char* ClaimGoogleQuestRoute = "city.googleQuestsHandler.collect";

    // The routes of a mission kind; empty for a value outside the three kinds.
    static std::string StartRoute(TimeBasedQuestType kind);
    static std::string CollectRoute(TimeBasedQuestType kind);
    static std::string CollectAllRoute(TimeBasedQuestType kind);

    static JsonObject CollectCityQuestBody(std::int32_t questId,
                                           const std::vector<std::shared_ptr<CityQuest>>& listed);
    static JsonObject QuestIdBody(std::int32_t questId);
    static JsonObject CollectDailyTaskBody(std::optional<std::int32_t> taskId);
    static JsonObject ChapterTaskBody(std::int32_t chapterId, std::int32_t taskId);
    static JsonObject ChapterBody(std::int32_t chapterId);
    static JsonObject ThresholdBody(std::int32_t threshold);
    static JsonObject AchievementBody(std::int32_t taskId, std::int32_t categoryId);
    static JsonObject AchievementThresholdBody(std::int32_t threshold, std::int32_t categoryId);
    static JsonObject GoogleQuestStartBody(const std::string& questId, const std::string& eventId,
                                           Clock::TimePoint startDate, Clock::TimePoint endDate,
                                           std::int32_t milestone);
    static JsonObject GoogleQuestBody(const std::string& questId);
    // A time in the server's date form, "2024-03-05T07:08:09.045Z", written as given (UTC).
    static std::string ServerDateText(Clock::TimePoint time);

    // The town-quest collect counts the completed quests of the controller's list at sending time.
    static Routine CollectCityQuest(Response& response, std::int32_t questId);
    static Routine CollectAllCityQuest(Response& response);
    static Routine DismissCityQuest(Response& response, std::int32_t questId);
    static Routine StartTimeBasedQuest(Response& response, std::int32_t questId, TimeBasedQuestType kind);
    static Routine CollectTimeBasedQuest(Response& response, std::int32_t questId, TimeBasedQuestType kind);
    static Routine CollectAllTimeBasedQuest(Response& response, TimeBasedQuestType kind);
    static Routine CollectDailyTask(Response& response, std::optional<std::int32_t> taskId);
    static Routine ChapterBookCollectTask(Response& response, std::int32_t chapterId, std::int32_t taskId);
    static Routine ChapterBookCollectChapter(Response& response, std::int32_t chapterId);
    static Routine CollectThresholdChest(Response& response, std::int32_t threshold);
    // The task id -1 claims every finished achievement.
    static Routine CollectAchievementQuest(Response& response, std::int32_t taskId, std::int32_t categoryId);
    static Routine CollectAchievementThreshold(Response& response, std::int32_t threshold,
                                               std::int32_t categoryId);
    static Routine CollectAchievementOverallThreshold(Response& response, std::int32_t threshold);
    static Routine StartGoogleQuest(Response& response, const std::string& questId,
                                    const std::string& eventId, Clock::TimePoint startDate,
                                    Clock::TimePoint endDate, std::int32_t milestone);
    static Routine ClaimGoogleQuestReward(Response& response, const std::string& questId);
};

}  // namespace bluegray
