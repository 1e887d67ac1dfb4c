/*
 * Builds each quest request's route and JSON body and hands both to RequestManager with the
 * caller's Response. The send functions are plain functions, not coroutines: route and body are
 * made at the call itself, before the returned routine is stepped, so a list or id changed later
 * does not alter them. The body builders work from their arguments alone; CollectCityQuest is the
 * one sender that also reads the controller's live quest list. The mission kinds share one route
 * pattern, while the other claims use the fixed routes of the class.
 */
#include "quests/collection/quest_requests.hpp"

#include <chrono>
#include <cstdio>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"

namespace bluegray {
namespace {

// The server starts a new round of town quests when the last five are being collected.
constexpr std::size_t kCompletedBeforeReset = 5;

// Gives the word a route carries for the kind. It is not always the enumerator's spelling: VIP
// becomes "Vip". A new kind needs its case here before it has routes.
const char* KindName(TimeBasedQuestType kind) {
    switch (kind) {
        case TimeBasedQuestType::Daily:
            return "Daily";
        case TimeBasedQuestType::Alliance:
            return "Alliance";
        case TimeBasedQuestType::VIP:
            return "Vip";
    }
    // Reached by a value outside the enumerators, for instance one cast from an integer; KindRoute
    // turns the null into an empty route.
    return nullptr;
}

// Joins verb, kind and tail: "start", Daily and "Quest" give "city.cityHandler.startDailyQuest".
// The name is tested first because appending a null char pointer to a std::string is undefined
// behaviour.
std::string KindRoute(TimeBasedQuestType kind, const char* verb, const char* tail) {
    const char* name = KindName(kind);
    return name == nullptr ? std::string() : std::string("city.cityHandler.") + verb + name + tail;
}

}  // namespace

std::string QuestRequests::StartRoute(TimeBasedQuestType kind) {
    return KindRoute(kind, "start", "Quest");
}

std::string QuestRequests::CollectRoute(TimeBasedQuestType kind) {
    return KindRoute(kind, "collect", "Quest");
}

std::string QuestRequests::CollectAllRoute(TimeBasedQuestType kind) {
    return KindRoute(kind, "collectAll", "Quests");
}

JsonObject QuestRequests::CollectCityQuestBody(std::int32_t questId,
                                               const std::vector<std::shared_ptr<CityQuest>>& listed) {
    JsonObject body;
    body["questId"] = questId;
    std::size_t completed = 0;
    // Empty pointers in the list are skipped by the count, not dereferenced.
    for (const auto& quest : listed)
        completed += quest && quest->QuestCategory == CityQuest::Category::Completed ? 1 : 0;
    // The test is for equality: 4 or 6 completed quests leave the key out altogether, it is never
    // sent as false. Whether a completed quest being collected has already left the list therefore
    // decides the outcome.
    if (completed == kCompletedBeforeReset) body["resetQuests"] = true;
    return body;
}

JsonObject QuestRequests::QuestIdBody(std::int32_t questId) {
    JsonObject body;
    body["questId"] = questId;
    return body;
}

JsonObject QuestRequests::CollectDailyTaskBody(std::optional<std::int32_t> taskId) {
    JsonObject body;
    // Tests whether an id was given, not whether it is nonzero: task 0 goes out as a task, and
    // only an empty optional gives the bare {} body.
    if (taskId) body["taskId"] = *taskId;
    return body;
}

JsonObject QuestRequests::ChapterTaskBody(std::int32_t chapterId, std::int32_t taskId) {
    JsonObject body;
    body["chapterId"] = chapterId;
    body["taskId"] = taskId;
    return body;
}

JsonObject QuestRequests::ChapterBody(std::int32_t chapterId) {
    JsonObject body;
    body["chapterId"] = chapterId;
    return body;
}

JsonObject QuestRequests::ThresholdBody(std::int32_t threshold) {
    JsonObject body;
    body["threshold"] = threshold;
    return body;
}

JsonObject QuestRequests::AchievementBody(std::int32_t taskId, std::int32_t categoryId) {
    JsonObject body;
    // With -1 the category is dropped as well, so the body is {} whatever categoryId holds.
    if (taskId == -1) return body;
    body["taskId"] = taskId;
    body["type"] = categoryId;
    return body;
}

JsonObject QuestRequests::AchievementThresholdBody(std::int32_t threshold, std::int32_t categoryId) {
    JsonObject body;
    body["threshold"] = threshold;
    body["type"] = categoryId;
    return body;
}

JsonObject QuestRequests::GoogleQuestStartBody(const std::string& questId, const std::string& eventId,
                                               Clock::TimePoint startDate, Clock::TimePoint endDate,
                                               std::int32_t milestone) {
    JsonObject body;
    body["startAt"] = ServerDateText(startDate);
    body["finishAt"] = ServerDateText(endDate);
    body["milestone"] = milestone;
    body["questId"] = questId;
    body["eventId"] = eventId;
    return body;
}

JsonObject QuestRequests::GoogleQuestBody(const std::string& questId) {
    JsonObject body;
    body["questId"] = questId;
    return body;
}

// Splits the time into a calendar day and the time since that day's midnight, then prints both
// zero-padded with a literal Z. No time zone is applied.
std::string QuestRequests::ServerDateText(Clock::TimePoint time) {
    using namespace std::chrono;
    // Rounds down, where a plain cast would round toward zero. One millisecond before 1970 thus
    // falls on 1969-12-31 with 23:59:59.999 left over, and not on 1970-01-01 with a negative rest.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    // Anything finer than a millisecond is cut, not rounded: 45.9 ms prints as 045.
    const auto since = duration_cast<milliseconds>(time - day);
    const hh_mm_ss<milliseconds> clock{since};
    // A four-digit year takes 24 characters and the terminator, so 40 leaves room for the longer
    // years the calendar type can hold.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

Routine QuestRequests::CollectCityQuest(Response& response, std::int32_t questId) {
    // Stands in for the quest list when there is no controller: nothing is counted and the request
    // goes out without "resetQuests". Being a named object, it also lets the conditional below
    // pick a list without copying one.
    static const std::vector<std::shared_ptr<CityQuest>> kNone;
    const GameManager* controller = GameManager::Instance();
    return RequestManager::Instance().Send(
        CollectQuestRoute, CollectCityQuestBody(questId, controller ? controller->cityQuests : kNone),
        response);
}

Routine QuestRequests::CollectAllCityQuest(Response& response) {
    return RequestManager::Instance().Send(CollectAllQuestsRoute, JsonObject{}, response);
}

Routine QuestRequests::DismissCityQuest(Response& response, std::int32_t questId) {
    return RequestManager::Instance().Send(SkipQuestRoute, QuestIdBody(questId), response);
}

Routine QuestRequests::StartTimeBasedQuest(Response& response, std::int32_t questId,
                                           TimeBasedQuestType kind) {
    return RequestManager::Instance().Send(StartRoute(kind), QuestIdBody(questId), response);
}

Routine QuestRequests::CollectTimeBasedQuest(Response& response, std::int32_t questId,
                                             TimeBasedQuestType kind) {
    return RequestManager::Instance().Send(CollectRoute(kind), QuestIdBody(questId), response);
}

Routine QuestRequests::CollectAllTimeBasedQuest(Response& response, TimeBasedQuestType kind) {
    return RequestManager::Instance().Send(CollectAllRoute(kind), JsonObject{}, response);
}

Routine QuestRequests::CollectDailyTask(Response& response, std::optional<std::int32_t> taskId) {
    return RequestManager::Instance().Send(CollectDailyTaskRoute, CollectDailyTaskBody(taskId), response);
}

Routine QuestRequests::ChapterBookCollectTask(Response& response, std::int32_t chapterId,
                                              std::int32_t taskId) {
    return RequestManager::Instance().Send(CollectChapterTaskRoute, ChapterTaskBody(chapterId, taskId),
                                           response);
}

Routine QuestRequests::ChapterBookCollectChapter(Response& response, std::int32_t chapterId) {
    return RequestManager::Instance().Send(CollectChapterRoute, ChapterBody(chapterId), response);
}

Routine QuestRequests::CollectThresholdChest(Response& response, std::int32_t threshold) {
    return RequestManager::Instance().Send(CollectThresholdChestRoute, ThresholdBody(threshold), response);
}

Routine QuestRequests::CollectAchievementQuest(Response& response, std::int32_t taskId,
                                               std::int32_t categoryId) {
    return RequestManager::Instance().Send(CollectAchievementRoute, AchievementBody(taskId, categoryId),
                                           response);
}

Routine QuestRequests::CollectAchievementThreshold(Response& response, std::int32_t threshold,
                                                   std::int32_t categoryId) {
    return RequestManager::Instance().Send(CollectAchievementThresholdRoute,
                                           AchievementThresholdBody(threshold, categoryId), response);
}

// Shares its body form with CollectThresholdChest; only the route tells the two claims apart, and
// no category is sent.
Routine QuestRequests::CollectAchievementOverallThreshold(Response& response, std::int32_t threshold) {
    return RequestManager::Instance().Send(CollectAchievementOverallThresholdRoute, ThresholdBody(threshold),
                                           response);
}

Routine QuestRequests::StartGoogleQuest(Response& response, const std::string& questId,
                                        const std::string& eventId, Clock::TimePoint startDate,
                                        Clock::TimePoint endDate, std::int32_t milestone) {
    return RequestManager::Instance().Send(
        StartGoogleQuestRoute, GoogleQuestStartBody(questId, eventId, startDate, endDate, milestone),
        response);
}

Routine QuestRequests::ClaimGoogleQuestReward(Response& response, const std::string& questId) {
    return RequestManager::Instance().Send(ClaimGoogleQuestRoute, GoogleQuestBody(questId), response);
}

}  // namespace bluegray
