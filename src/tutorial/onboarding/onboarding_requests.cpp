/*
 * Builds the JSON bodies of the onboarding and side requests and hands each to the shared
 * RequestManager with its route. The body builders depend only on their arguments, so the key
 * rules can be checked without sending anything; the send functions add the route and the caller's
 * Response. No state is kept here between calls.
 */
#include "tutorial/onboarding/onboarding_requests.hpp"

#include <utility>

#include "core/net/request_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The three onboarding bodies start from this head; the type goes in before the step to keep the
// documented key order. The variant travels as its enum number, NewTutorial as 6, so renumbering
// the enum changes what the server receives.
JsonObject Head(std::int32_t onboardingStep, TutorialABTest abTestType) {
    JsonObject body;
    body["onboardingType"] = static_cast<std::int32_t>(abTestType);
    body["onboardingStep"] = onboardingStep;
    return body;
}

}  // namespace

JsonObject OnboardingRequests::StepBody(std::int32_t onboardingStep, TutorialABTest abTestType, bool skip,
                                        const std::string& state, bool spawnMonster) {
    JsonObject body = Head(onboardingStep, abTestType);
    // Skip and state exclude each other: a skipped step drops the passed state. Step 3 of Intro
    // with skip and spawnMonster gives type 5, step 3, skip "True", spawnMonster true.
    if (skip) {
        body["skip"] = "True";
    } else {
        body["state"] = state;
    }
    // The key is left out when false, not sent as false.
    if (spawnMonster) body["spawnMonster"] = true;
    return body;
}

JsonObject OnboardingRequests::NewTutorialStepBody(std::int32_t onboardingStep, TutorialABTest abTestType,
                                                   const std::string& state, bool spawnMonster) {
    JsonObject body = Head(onboardingStep, abTestType);
    body["state"] = state;
    if (spawnMonster) body["spawnMonster"] = true;
    return body;
}

JsonObject OnboardingRequests::BlockerBody(std::uint64_t userId, std::int32_t onboardingStep,
                                           TutorialABTest abTestType) {
    JsonObject body = Head(onboardingStep, abTestType);
    body["userId"] = userId;
    body["blocker"] = "blocker";
    return body;
}

JsonObject OnboardingRequests::SetSideBody(std::int32_t side) {
    JsonObject body;
    body["side"] = side;
    return body;
}

Routine OnboardingRequests::LogOnboardingStep(std::int32_t onboardingStep, TutorialABTest abTestType,
                                              bool skip, std::string state, bool spawnMonster,
                                              Response& response) {
    // Not a coroutine itself: the body is built during this call, and the routine handed back is
    // the one from Send, for the caller to run.
    return RequestManager::Instance().Send(
        OnboardingRoute, StepBody(onboardingStep, abTestType, skip, state, spawnMonster), response);
}

Routine OnboardingRequests::LogOnboardingStepNewTutorial(std::int32_t onboardingStep,
                                                         TutorialABTest abTestType, std::string state,
                                                         bool spawnMonster, Response& response) {
    return RequestManager::Instance().Send(
        OnboardingRoute, NewTutorialStepBody(onboardingStep, abTestType, state, spawnMonster), response);
}

Routine OnboardingRequests::LogOnboardingBlocker(std::uint64_t userId, std::int32_t onboardingStep,
                                                 TutorialABTest abTestType, Response& response) {
    return RequestManager::Instance().Send(OnboardingRoute, BlockerBody(userId, onboardingStep, abTestType),
                                           response);
}

Routine OnboardingRequests::SetPlayerSide(std::int32_t side, Response& response) {
    return RequestManager::Instance().Send(SetSideRoute, SetSideBody(side), response);
}

}  // namespace bluegray::tutorial
