/*
 * Builds the JSON bodies of the trail's actions and sends them through the request manager. Each
 * action has a function that makes its body and one that pairs that body with its route, so a body
 * can be had without sending anything. Most sends wait for the reply with no limit of their own;
 * RequestWithin sends with a callback instead and stops waiting at a deadline.
 */
#include "trail/trail_requests.hpp"

#include <memory>
#include <utility>

#include "core/net/request_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::ZOLT::Veldtrek {

JsonObject TrailRequests::StartTrailBody(std::int32_t trailId) {
    JsonObject body;
    // The key is "type" in this body alone; the others name the trail "trailType".
    body["type"] = trailId;
    return body;
}

JsonObject TrailRequests::ChooseOptionBody(std::int32_t trailType, std::int32_t eventType,
                                           std::int32_t option, std::int32_t chosenCharacterId) {
    JsonObject body;
    body["trailType"] = trailType;
    body["eventType"] = eventType;
    body["option"] = option;
    // An id of 0 or below means that no character was chosen and leaves the key out: 3 adds
    // "chosenCharacter": 3, 0 adds nothing.
    if (chosenCharacterId > 0) body["chosenCharacter"] = chosenCharacterId;
    return body;
}

JsonObject TrailRequests::ChangePaceAndRationsBody(std::int32_t trailType, std::int32_t mile,
                                                   std::int32_t pace, std::int32_t rations) {
    JsonObject body;
    body["trailType"] = trailType;
    body["mile"] = mile;
    // Pace and rations are left out independently, so one can be sent without the other: pace 2
    // with rations 0 sends "pace": 2 and no "rations" key.
    if (pace > 0) body["pace"] = pace;
    if (rations > 0) body["rations"] = rations;
    return body;
}

JsonObject TrailRequests::MarkAsReachedBody(std::int32_t trailType) {
    JsonObject body;
    body["trailType"] = trailType;
    return body;
}

JsonObject TrailRequests::CollectRewardBody(std::int32_t trailType, std::int32_t landmarkIndex) {
    JsonObject body;
    body["trailType"] = trailType;
    body["landmarkIndex"] = landmarkIndex;
    return body;
}

Task<Response> TrailRequests::StartTrail(std::int32_t trailId) {
    return RequestManager::Instance().Request(StartTrailRoute, StartTrailBody(trailId));
}

Task<Response> TrailRequests::EventChooseOption(std::int32_t trailType, std::int32_t eventType,
                                                std::int32_t option, std::int32_t chosenCharacterId) {
    // Sends the same body as EventChooseOptionWithin but sets no time limit here.
    return RequestManager::Instance().Request(
        ChooseOptionRoute, ChooseOptionBody(trailType, eventType, option, chosenCharacterId));
}

Task<Response> TrailRequests::ChangePaceAndRations(std::int32_t trailType, std::int32_t mile,
                                                   std::int32_t pace, std::int32_t rations) {
    return RequestManager::Instance().Request(ChangePaceAndRationsRoute,
                                              ChangePaceAndRationsBody(trailType, mile, pace, rations));
}

Task<std::optional<Response>> TrailRequests::EventChooseOptionWithin(double seconds, std::int32_t trailType,
                                                                     std::int32_t eventType,
                                                                     std::int32_t option,
                                                                     std::int32_t chosenCharacterId) {
    return RequestWithin(ChooseOptionRoute, ChooseOptionBody(trailType, eventType, option, chosenCharacterId),
                         seconds);
}

// The route and body are taken by value, so the coroutine owns them however long it is suspended.
Task<std::optional<Response>> TrailRequests::RequestWithin(std::string route, JsonObject body,
                                                           double seconds) {
    // The reply lands in a slot the callback shares, so one that comes after the wait has ended
    // writes into a slot nobody reads any more.
    auto slot = std::make_shared<std::optional<Response>>();
    // The callback holds its own share of the slot, which keeps the slot alive if the reply comes
    // after this coroutine has gone.
    RequestManager::Instance().Request(route, body, [slot](Response reply) { *slot = std::move(reply); });
    Engine& engine = Engine::Current();
    // Unscaled time, so slowing or stopping the game's time does not stretch the wait. Sent at 100
    // with a limit of 10, the wait ends at 104 if the reply lands then, otherwise at the first
    // check from 110 on.
    const double deadline = engine.UnscaledTime() + seconds;
    auto settled = [&engine, &slot, deadline] {
        return slot->has_value() || engine.UnscaledTime() >= deadline;
    };
    // Passing the deadline ends the wait but does not cancel the request, so the server may still
    // carry out the action.
    co_await WaitUntil(settled);
    // The slot is read after the wait, whichever condition ended it: a reply that is in by now is
    // returned even if the deadline has passed too, and an empty slot means time ran out.
    co_return *slot;
}

Task<Response> TrailRequests::MarkEventAsReached(std::int32_t trailType) {
    return RequestManager::Instance().Request(MarkAsReachedRoute, MarkAsReachedBody(trailType));
}

Task<Response> TrailRequests::CollectLandmarkRewards(std::int32_t trailType, std::int32_t landmarkIndex) {
    // The index goes out as given, with no range check on this side.
    return RequestManager::Instance().Request(CollectRewardRoute,
                                              CollectRewardBody(trailType, landmarkIndex));
}

}  // namespace bluegray::ZOLT::Veldtrek
