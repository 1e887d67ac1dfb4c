// The event domain's requests, with their exact bodies (keys in this order):
//   "city.cityHandler.getEvents"                {}
//   "city.eventHandler.claimEventPrize"         {"prizeId": number, "eventId": text of digits,
//                                                "kvkScope": text, sent only when not empty}
//   "city.eventHandler.claimLeaderboardPrize"   {"eventId": number, "kvkScope": text, sent only
//                                                when not empty}
//   "city.eventHandler.claimEventTaskRewards"   {"eventId": number, "taskId": number}
//   "city.eventHandler.getCalendar"             {}
//   "city.leaderboardHandler.getUserEventRankings" {"eventId": text of digits, "type": "user" (no
//                                                scope and solo), "alliance", "kvk", "superwonder";
//                                                left out for the battle-royale scope}
//   "city.eventHandler.startQuest"              {"eventId": number, "taskId": number}
//   "city.eventHandler.claimQuest"              {"eventId": number, "taskId": number}
//   "city.zoltTokenHandler.refresh"             {} (the store's web-shop token)
//   "city.allianceHandler.eventMembers"         {"eventId": number}
//   "city.allianceHandler.superWonderEventMembers" {}
//   "city.allianceHandler.getEventsHistory"     {}
//   "city.cityHandler.getEventsHistory"         {}
// Each is a frame-stepped routine that fills the caller's Response (which must outlive it) and ends
// when the reply has come, or with code 0 when there is no connection or it ended first.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

class EventRequests {
  public:
    static constexpr const char* GetEventsRoute = "city.cityHandler.getEvents";
    static constexpr const char* ClaimEventPrizeRoute = "city.eventHandler.claimEventPrize";
    static constexpr const char* ClaimLeaderboardPrizeRoute = "city.eventHandler.claimLeaderboardPrize";
    static constexpr const char* ClaimEventTaskRewardsRoute = "city.eventHandler.claimEventTaskRewards";

    static constexpr const char* GetCalendarRoute = "city.eventHandler.getCalendar";
    static constexpr const char* GetUserEventRankingsRoute = "city.leaderboardHandler.getUserEventRankings";
    static constexpr const char* StartExternalQuestRoute = "city.eventHandler.startQuest";
    static constexpr const char* ClaimExternalQuestRoute = "city.eventHandler.claimQuest";
    static constexpr const char* WebShopTokenRoute = "city.zoltTokenHandler.refresh";
    static constexpr const char* EventMembersRoute = "city.allianceHandler.eventMembers";
    static constexpr const char* SuperWonderEventMembersRoute =
        "city.allianceHandler.superWonderEventMembers";
    static constexpr const char* AllianceEventsHistoryRoute = "city.allianceHandler.getEventsHistory";
    static constexpr const char* UserEventsHistoryRoute = "city.cityHandler.getEventsHistory";

    // Throws std::out_of_range (naming "eventType") for a scope the rankings do not know: shop,
    // immigration and alliance-versus-alliance events have none.
    static JsonObject UserEventRankingsBody(GameEvent::EventScope eventType, std::int32_t eventId);
    static JsonObject ClaimEventRewardBody(std::int32_t eventId, std::int32_t prizeId,
                                           const std::string& kvkType);
    // The leaderboard claim of the events' loading (GameManager::ClaimEventLeaderboard) sends the
    // event id as a number; the rankings modal's claim (ClaimEventLeaderboardReward) as its text.
    static JsonObject ClaimEventLeaderboardBody(std::int32_t eventId, const std::string& kvkType);
    static JsonObject ClaimEventLeaderboardRewardBody(std::int32_t eventId, const std::string& kvkType);
    static JsonObject ClaimTasksEventTaskRewardBody(std::int32_t eventId, std::int32_t taskId);
    static JsonObject AllianceEventMembersBody(std::int32_t eventId);

    static Routine GetEvents(Response& response);
    static Routine ClaimEventReward(Response& response, std::int32_t eventId, std::int32_t prizeId,
                                    std::string kvkType);
    static Routine ClaimEventLeaderboard(Response& response, std::int32_t eventId, std::string kvkType);
    static Routine ClaimEventLeaderboardReward(Response& response, std::int32_t eventId, std::string kvkType);
    // RequestManager::ClaimTasksEventTaskReward. Its callers count only code 200 as a claimed task;
    // any other code (0 included) changes nothing.
    static Routine ClaimTasksEventTaskReward(Response& response, std::int32_t eventId, std::int32_t taskId);
    static Routine GetEventCalendarEvents(Response& response);
    static Routine GetUserEventRankings(Response& response, GameEvent::EventScope eventType,
                                        std::int32_t eventId);

    // A cross-promotion task: its start (a success may carry the task's "oneLink") and its reward.
    static JsonObject ExternalQuestBody(std::int32_t eventId, std::int32_t taskId);
    static Routine StartExternalQuestEvent(Response& response, std::int32_t eventId, std::int32_t taskId);
    static Routine ClaimExternalQuestRewards(Response& response, std::int32_t eventId, std::int32_t taskId);
    // The web shop's sign-in token ({"zoltToken": {"token", "expireAt"}}), as the store asks for it.
    static Routine GetWebShopToken(Response& response);
    // The members of the player's alliance in an alliance event (the reply's "members"; the caller
    // keeps them in Game::AllianceEventMembers).
    static Routine GetAllianceEventMembers(Response& response, std::int32_t eventId);
    static Routine GetAllianceSuperWonderEventMembers(Response& response);
    // The two event histories; nothing reads their replies yet.
    static Routine GetAllianceEventHistory(Response& response);
    static Routine GetUserEventHistory(Response& response);
};

}  // namespace bluegray
