// The trail's action requests on "city.miniGameHandler", each body an object of JSON integers in
// this order:
//   ".startTrail"            {"type"}
//   ".chooseOption"          {"trailType", "eventType", "option", "chosenCharacter" only above 0}
//   ".changePaceAndRations"  {"trailType", "mile", "pace" only above 0, "rations" only above 0}
//   ".markAsReached"         {"trailType"}
//   ".collectReward"         {"trailType", "landmarkIndex"}
// Each returns an awaitable that completes on the main thread with the reply (code 0 when the
// connection ended first). Only 200 is success; 409 means the trail changed on the server.
// A choice is awaited for a limited time only (EventChooseOptionWithin): a server that keeps the
// connection alive but never answers would otherwise hold the player at the event for ever.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray::ZOLT::Veldtrek {

class TrailRequests {
  public:
    static constexpr const char* StartTrailRoute = "city.miniGameHandler.startTrail";
    static constexpr const char* ChooseOptionRoute = "city.miniGameHandler.chooseOption";
    static constexpr const char* ChangePaceAndRationsRoute = "city.miniGameHandler.changePaceAndRations";
    static constexpr const char* MarkAsReachedRoute = "city.miniGameHandler.markAsReached";
    static constexpr const char* CollectRewardRoute = "city.miniGameHandler.collectReward";

    static JsonObject StartTrailBody(std::int32_t trailId);
    static JsonObject ChooseOptionBody(std::int32_t trailType, std::int32_t eventType, std::int32_t option,
                                       std::int32_t chosenCharacterId);
    static JsonObject ChangePaceAndRationsBody(std::int32_t trailType, std::int32_t mile, std::int32_t pace,
                                               std::int32_t rations);
    static JsonObject MarkAsReachedBody(std::int32_t trailType);
    static JsonObject CollectRewardBody(std::int32_t trailType, std::int32_t landmarkIndex);

    static Task<Response> StartTrail(std::int32_t trailId);
    static Task<Response> EventChooseOption(std::int32_t trailType, std::int32_t eventType,
                                            std::int32_t option, std::int32_t chosenCharacterId);
    static Task<Response> ChangePaceAndRations(std::int32_t trailType, std::int32_t mile, std::int32_t pace,
                                               std::int32_t rations);
    static Task<Response> MarkEventAsReached(std::int32_t trailType);
    // The choice, awaited for at most `seconds` of unscaled engine time: completes with the reply,
    // or with nothing once the time has passed (a reply after that is dropped). Throws as the
    // request layer does when there is no connection to send on.
    static Task<std::optional<Response>> EventChooseOptionWithin(double seconds, std::int32_t trailType,
                                                                 std::int32_t eventType, std::int32_t option,
                                                                 std::int32_t chosenCharacterId);
    // Any route's reply awaited as above.
    static Task<std::optional<Response>> RequestWithin(std::string route, JsonObject body, double seconds);
    static Task<Response> CollectLandmarkRewards(std::int32_t trailType, std::int32_t landmarkIndex);
};

}  // namespace bluegray::ZOLT::Veldtrek
