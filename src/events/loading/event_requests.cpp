/*
 * Pairs each event route with its JSON body and passes both, with the caller's Response, to the
 * shared RequestManager, which gives back the Routine to step. The body builders are pure
 * functions of their arguments, so a body can be checked without sending anything. The request
 * functions are plain functions, not coroutines: the body is built during the call itself, before
 * Send runs, and an exception from a builder reaches the caller there and not while the routine is
 * stepped.
 */
#include "events/loading/event_requests.hpp"

#include <stdexcept>

#include "core/net/request_manager.hpp"

namespace bluegray {

// The two ids travel in different JSON types: event 12 with prize 3 and an empty kvkType gives
// {"prizeId": 3, "eventId": "12"}. Changing either type changes what the server receives.
JsonObject EventRequests::ClaimEventRewardBody(std::int32_t eventId, std::int32_t prizeId,
                                               const std::string& kvkType) {
    JsonObject body;
    body["prizeId"] = prizeId;
    // The server reads this event id as text.
    body["eventId"] = std::to_string(eventId);
    // An empty text means no scope, so the key is left out altogether and not sent as "".
    if (!kvkType.empty()) body["kvkScope"] = kvkType;
    return body;
}

// Chooses the "type" text by scope; for event 7 an alliance event gives {"eventId": "7", "type":
// "alliance"}.
JsonObject EventRequests::UserEventRankingsBody(GameEvent::EventScope eventType, std::int32_t eventId) {
    using Scope = GameEvent::EventScope;
    JsonObject body;
    body["eventId"] = std::to_string(eventId);
    switch (eventType) {
        // An event without a scope shares the players' board with the solo events.
        case Scope::None:
        case Scope::UserEvent:
            body["type"] = "user";
            break;
        case Scope::AllianceEvent:
            body["type"] = "alliance";
            break;
        case Scope::KVKEvent:
            body["type"] = "kvk";
            break;
        // This case has to stay although it adds nothing: without it the scope would reach the
        // default and throw, while now the body goes out with the event id alone.
        case Scope::BattleRoyaleEvent:
            break;
        case Scope::SuperWonder:
            body["type"] = "superwonder";
            break;
        // A scope newly added to the enum ends here until it gets its own case.
        default:
            throw std::out_of_range("eventType");
    }
    return body;
}

// Event 7 is sent as 7 here, but as "7" by ClaimEventLeaderboardRewardBody, though both go to the
// same route. Merging the two builders would change the message of one of the callers.
JsonObject EventRequests::ClaimEventLeaderboardBody(std::int32_t eventId, const std::string& kvkType) {
    JsonObject body;
    body["eventId"] = eventId;
    if (!kvkType.empty()) body["kvkScope"] = kvkType;
    return body;
}

JsonObject EventRequests::ClaimEventLeaderboardRewardBody(std::int32_t eventId, const std::string& kvkType) {
    JsonObject body;
    body["eventId"] = std::to_string(eventId);
    if (!kvkType.empty()) body["kvkScope"] = kvkType;
    return body;
}

JsonObject EventRequests::ClaimTasksEventTaskRewardBody(std::int32_t eventId, std::int32_t taskId) {
    JsonObject body;
    body["eventId"] = eventId;
    body["taskId"] = taskId;
    return body;
}

JsonObject EventRequests::AllianceEventMembersBody(std::int32_t eventId) {
    JsonObject body;
    body["eventId"] = eventId;
    return body;
}

// The routine writes its result through this reference, so the caller reads the Response only
// after the routine has ended.
Routine EventRequests::GetEvents(Response& response) {
    return RequestManager::Instance().Send(GetEventsRoute, JsonObject{}, response);
}

Routine EventRequests::ClaimEventReward(Response& response, std::int32_t eventId, std::int32_t prizeId,
                                        std::string kvkType) {
    return RequestManager::Instance().Send(ClaimEventPrizeRoute,
                                           ClaimEventRewardBody(eventId, prizeId, kvkType), response);
}

Routine EventRequests::ClaimEventLeaderboard(Response& response, std::int32_t eventId, std::string kvkType) {
    return RequestManager::Instance().Send(ClaimLeaderboardPrizeRoute,
                                           ClaimEventLeaderboardBody(eventId, kvkType), response);
}

Routine EventRequests::ClaimEventLeaderboardReward(Response& response, std::int32_t eventId,
                                                   std::string kvkType) {
    return RequestManager::Instance().Send(ClaimLeaderboardPrizeRoute,
                                           ClaimEventLeaderboardRewardBody(eventId, kvkType), response);
}

Routine EventRequests::ClaimTasksEventTaskReward(Response& response, std::int32_t eventId,
                                                 std::int32_t taskId) {
    return RequestManager::Instance().Send(ClaimEventTaskRewardsRoute,
                                           ClaimTasksEventTaskRewardBody(eventId, taskId), response);
}

Routine EventRequests::GetEventCalendarEvents(Response& response) {
    return RequestManager::Instance().Send(GetCalendarRoute, JsonObject{}, response);
}

// Throws std::out_of_range for a scope without rankings. As the body is an argument of Send,
// nothing has been sent by then, and a caller that wants to catch it must guard this call.
Routine EventRequests::GetUserEventRankings(Response& response, GameEvent::EventScope eventType,
                                            std::int32_t eventId) {
    return RequestManager::Instance().Send(GetUserEventRankingsRoute,
                                           UserEventRankingsBody(eventType, eventId), response);
}

// Starting and claiming share this body; only the route tells the two requests apart.
JsonObject EventRequests::ExternalQuestBody(std::int32_t eventId, std::int32_t taskId) {
    JsonObject body;
    body["eventId"] = eventId;
    body["taskId"] = taskId;
    return body;
}

Routine EventRequests::StartExternalQuestEvent(Response& response, std::int32_t eventId,
                                               std::int32_t taskId) {
    return RequestManager::Instance().Send(StartExternalQuestRoute, ExternalQuestBody(eventId, taskId),
                                           response);
}

Routine EventRequests::ClaimExternalQuestRewards(Response& response, std::int32_t eventId,
                                                 std::int32_t taskId) {
    return RequestManager::Instance().Send(ClaimExternalQuestRoute, ExternalQuestBody(eventId, taskId),
                                           response);
}

Routine EventRequests::GetWebShopToken(Response& response) {
    return RequestManager::Instance().Send(WebShopTokenRoute, JsonObject{}, response);
}

Routine EventRequests::GetAllianceEventMembers(Response& response, std::int32_t eventId) {
    return RequestManager::Instance().Send(EventMembersRoute, AllianceEventMembersBody(eventId), response);
}

Routine EventRequests::GetAllianceSuperWonderEventMembers(Response& response) {
    return RequestManager::Instance().Send(SuperWonderEventMembersRoute, JsonObject{}, response);
}

Routine EventRequests::GetAllianceEventHistory(Response& response) {
    return RequestManager::Instance().Send(AllianceEventsHistoryRoute, JsonObject{}, response);
}

Routine EventRequests::GetUserEventHistory(Response& response) {
    return RequestManager::Instance().Send(UserEventsHistoryRoute, JsonObject{}, response);
}

}  // namespace bluegray
