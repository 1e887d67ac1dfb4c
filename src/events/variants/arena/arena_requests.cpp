/*
 * Pairs each arena route with its body and hands both to RequestManager, which returns the routine
 * the caller has to step. The body builders stand apart from the sending, so a body can be made
 * without a request.
 */
#include "events/variants/arena/arena_requests.hpp"

#include "core/net/request_manager.hpp"

namespace bluegray::arena {

// The troop selection goes in as given, with no check for an empty one.
JsonObject JoinArenaBody(const std::string& id, const JsonNode& troops) {
    JsonObject body;
    body["id"] = id;
    body["troops"] = troops;
    return body;
}

JsonObject PurchaseArenaTicketBody(const std::string& id) {
    JsonObject body;
    body["id"] = id;
    return body;
}

// The index travels as text: slot 2 becomes "2", not the number 2.
JsonObject UnlockArenaPresetBody(std::int32_t slotIndex) {
    JsonObject body;
    body["slot"] = std::to_string(slotIndex);
    return body;
}

Routine JoinArena(Response& response, const std::string& id, const JsonNode& troops) {
    return RequestManager::Instance().Send(JoinArenaRoute, JoinArenaBody(id, troops), response);
}

Routine CancelJoinArena(Response& response) {
    // A route without parameters still sends an empty object as its body.
    return RequestManager::Instance().Send(CancelJoinArenaRoute, JsonObject{}, response);
}

Routine ExitArena(Response& response) {
    return RequestManager::Instance().Send(ExitArenaRoute, JsonObject{}, response);
}

Routine PurchaseArenaTicket(Response& response, const std::string& id) {
    return RequestManager::Instance().Send(PurchaseArenaTicketRoute, PurchaseArenaTicketBody(id), response);
}

Routine UnlockArenaPreset(Response& response, std::int32_t slotIndex) {
    return RequestManager::Instance().Send(UnlockArenaPresetRoute, UnlockArenaPresetBody(slotIndex),
                                           response);
}

Routine GetBattleRoyaleEventHistory(Response& response) {
    return RequestManager::Instance().Send(RoyaleEventHistoryRoute, JsonObject{}, response);
}

}  // namespace bluegray::arena
