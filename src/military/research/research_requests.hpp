// The research requests: a timed start in a free research queue and an instant start for gold.
// Bodies carry integers only, keys in the order the server reads them; only code 200 is success.
// Main thread only (the routines run on the controller's routine host).
#pragma once

#include <cstdint>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::military {

class ResearchRequests {
  public:
    static constexpr const char* StartRoute = "city.researchHandler.start";
    static constexpr const char* InstantResearchRoute = "city.researchHandler.instantResearch";

    // {"researchType", "level", "slot"}
    static JsonObject ResearchBody(std::int32_t researchId, std::int32_t level, std::int32_t slot);
    // {"researchType", "level", "goldCost", "realTime", "slot"}
    static JsonObject InstantResearchBody(std::int32_t researchId, std::int32_t level, std::int32_t realTime,
                                          std::int32_t gold, std::int32_t slot);

    // RequestManager::Research / InstantResearch: send once, then yield until `response` is filled.
    static Routine Research(std::int32_t researchId, std::int32_t level, std::int32_t slot,
                            Response& response);
    static Routine InstantResearch(std::int32_t researchId, std::int32_t level, std::int32_t realTime,
                                   std::int32_t gold, std::int32_t slot, Response& response);
};

}  // namespace bluegray::military
