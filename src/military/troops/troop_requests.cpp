/*
 * Builds the request bodies and hands them to RequestManager with their route. The four senders
 * are plain functions that return the routine from Send, so nothing here looks at the outcome; the
 * caller awaits the routine and then reads its own Response.
 */
#include "military/troops/troop_requests.hpp"

#include "core/net/request_manager.hpp"

namespace bluegray::military {

JsonObject TroopRequests::TrainBody(std::uint32_t tier, std::uint32_t type, std::uint32_t amount,
                                    std::uint32_t goldCost, std::uint32_t upgradeFrom) {
    JsonObject body;
    body["tier"] = tier;
    body["type"] = type;
    body["amount"] = amount;
    // A zero leaves the key out instead of sending 0, and this is the same test by which
    // TrainRoute picks the route. So goldCost 250 gives the instant route with the key, and 0 the
    // ordinary route without it.
    if (goldCost != 0) body["goldCost"] = goldCost;
    if (upgradeFrom != 0) body["upgradeFrom"] = upgradeFrom;
    return body;
}

JsonObject TroopRequests::SelectionBody(const JsonObject& troops, bool instant) {
    JsonObject body;
    body["troops"] = boost::json::serialize(troops);
    body["instant"] = instant;
    return body;
}

Routine TroopRequests::Train(std::uint32_t tier, std::uint32_t type, std::uint32_t amount, Response& response,
                             std::uint32_t goldCost, std::uint32_t upgradeFrom) {
    return RequestManager::Instance().Send(TrainRoute(goldCost),
                                           TrainBody(tier, type, amount, goldCost, upgradeFrom), response);
}

// The selection is turned into text before Send is called, so later changes to `troops` do not
// reach the request. `response` belongs to the caller and must last until the routine has ended.
Routine TroopRequests::StartHeal(Response& response, const JsonObject& troops, bool instantHeal) {
    return RequestManager::Instance().Send(StartHealRoute, SelectionBody(troops, instantHeal), response);
}

Routine TroopRequests::StartLiberate(Response& response, const JsonObject& troops, bool instantHeal) {
    return RequestManager::Instance().Send(StartLiberateRoute, SelectionBody(troops, instantHeal), response);
}

Routine TroopRequests::StartBattlefieldHeal(Response& response, const JsonObject& troops, bool instantHeal) {
    return RequestManager::Instance().Send(StartBattlefieldHealRoute, SelectionBody(troops, instantHeal),
                                           response);
}

}  // namespace bluegray::military
