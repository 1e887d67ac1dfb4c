/*
 * Builds the JSON bodies for the two research calls and passes them with their route to the
 * request manager. The response is handed on by reference and filled while the routine runs, so
 * the caller must keep it alive until the routine ends.
 */
#include "military/research/research_requests.hpp"

#include "core/net/request_manager.hpp"

namespace bluegray::military {

JsonObject ResearchRequests::ResearchBody(std::int32_t researchId, std::int32_t level, std::int32_t slot) {
    JsonObject body;
    body["researchType"] = researchId;
    body["level"] = level;
    body["slot"] = slot;
    return body;
}

// The parameters take realTime before gold, while the body writes goldCost before realTime. Both
// are plain integers, so swapped arguments would compile unnoticed; check the order at the call.
JsonObject ResearchRequests::InstantResearchBody(std::int32_t researchId, std::int32_t level,
                                                 std::int32_t realTime, std::int32_t gold,
                                                 std::int32_t slot) {
    JsonObject body;
    body["researchType"] = researchId;
    body["level"] = level;
    body["goldCost"] = gold;
    body["realTime"] = realTime;
    body["slot"] = slot;
    return body;
}

Routine ResearchRequests::Research(std::int32_t researchId, std::int32_t level, std::int32_t slot,
                                   Response& response) {
    return RequestManager::Instance().Send(StartRoute, ResearchBody(researchId, level, slot), response);
}

Routine ResearchRequests::InstantResearch(std::int32_t researchId, std::int32_t level, std::int32_t realTime,
                                          std::int32_t gold, std::int32_t slot, Response& response) {
    return RequestManager::Instance().Send(
        InstantResearchRoute, InstantResearchBody(researchId, level, realTime, gold, slot), response);
}

}  // namespace bluegray::military
