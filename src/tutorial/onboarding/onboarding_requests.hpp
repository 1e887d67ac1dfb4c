// The tutorial's requests with their exact bodies (keys in this order; numbers are JSON numbers):
//   "city.trackingHandler.onboarding"  step:        {"onboardingType", "onboardingStep", then
//                                                    "skip": "True" (a text) when skipped, else
//                                                    "state", then "spawnMonster": true when asked}
//                                      new tutorial: {"onboardingType", "onboardingStep", "state",
//                                                    then "spawnMonster": true when asked}
//                                      blocker:     {"onboardingType", "onboardingStep", "userId"
//                                                    (a number), "blocker": "blocker"}
//   "city.cityHandler.setSide"         {"side": 1 or 2}
// Each send is a frame-stepped routine that fills the caller's Response (which must outlive it)
// and ends when the reply has come, or with code 0 when there is no connection or it ended first.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::tutorial {

// The onboarding variants the server and the player data name (there is no 3).
enum class TutorialABTest : std::int32_t {
    AnimatedHand = 1,
    StaticHand = 2,
    NoIntro = 4,
    Intro = 5,
    NewTutorial = 6
};

class OnboardingRequests {
  public:
    static constexpr const char* OnboardingRoute = "city.trackingHandler.onboarding";
    static constexpr const char* SetSideRoute = "city.cityHandler.setSide";

    static JsonObject StepBody(std::int32_t onboardingStep, TutorialABTest abTestType, bool skip,
                               const std::string& state, bool spawnMonster);
    static JsonObject NewTutorialStepBody(std::int32_t onboardingStep, TutorialABTest abTestType,
                                          const std::string& state, bool spawnMonster);
    static JsonObject BlockerBody(std::uint64_t userId, std::int32_t onboardingStep,
                                  TutorialABTest abTestType);
    static JsonObject SetSideBody(std::int32_t side);

    static Routine LogOnboardingStep(std::int32_t onboardingStep, TutorialABTest abTestType, bool skip,
                                     std::string state, bool spawnMonster, Response& response);
    static Routine LogOnboardingStepNewTutorial(std::int32_t onboardingStep, TutorialABTest abTestType,
                                                std::string state, bool spawnMonster, Response& response);
    static Routine LogOnboardingBlocker(std::uint64_t userId, std::int32_t onboardingStep,
                                        TutorialABTest abTestType, Response& response);
    static Routine SetPlayerSide(std::int32_t side, Response& response);
};

}  // namespace bluegray::tutorial
