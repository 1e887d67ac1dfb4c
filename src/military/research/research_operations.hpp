// How research starts and how the client learns of its progress: the timed and instant starts
// (each a routine that sends one request and, on code 200, returns the player to the university's
// building window), the pushes of the research levels, of each queue's timer and of each queue's
// end, storing a timer, the university's badge and whether every research is at its maximum.
//
// Points of attention:
// - Every push step runs on the main thread, in the order the pushes arrived: the level writes and
//   the emptying of a finished queue are made there too, so no reader races them.
// - A reply code other than 200 ends a start without a message, a change or an event.
// - A refresh push for an empty queue without time left (absent, 0 or below) is ignored; for a held
//   timer it moves only its finish and real time ("time_left", "real_time"; camel-case keys are not
//   read there).
// - A finish push for an empty queue still runs its completion steps.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {
class ResearchTimer;
}

namespace bluegray::military {

class ResearchOperations {
  public:
    static constexpr const char* RefreshResearchesRoute = "onRefreshResearches";
    // "onRefreshResearch" / "onFinishResearch" + ("" for queue 1, "2" for queue 2) + "Timer".
    static std::string RefreshTimerRoute(std::int32_t queue);
    static std::string FinishTimerRoute(std::int32_t queue);

    // GameManager::StartResearch / StartInstantResearch: the city-view metric at once, then the
    // routine on the controller's routine host (nothing without one, logged).
    static void StartResearch(std::int32_t researchType, std::int32_t level);
    static void StartInstantResearch(std::int32_t researchType, std::int32_t level, std::int32_t goldCost);
    static Routine IStartResearch(std::int32_t researchType, std::int32_t level);
    static Routine IStartInstantResearch(std::int32_t researchType, std::int32_t level,
                                         std::int32_t goldCost);

    static void SetResearchTimer(const std::shared_ptr<ResearchTimer>& researchTimer);
    static void SetResearchIndicatorForAvailableResearch();
    static bool ResearchesMaxLevelReached();

    // The reset before every login: every research type (0 to 70) back to level 0, so that a player
    // never sees the levels of the one before until the levels push arrives. The maximum levels stay:
    // they are the configuration's, which the next login reads again.
    static void OnReset();

    // The pushes.
    static void OnRefreshResearches(const JsonNode& body);
    static void OnRefreshResearchTimer(std::int32_t queue, const JsonNode& body);
    static void OnFinishResearchTimer(std::int32_t queue);

    // The research time of a level after the research-speed bonus.
    static std::int32_t NewResearchRealTime(std::int32_t time);
};

}  // namespace bluegray::military
