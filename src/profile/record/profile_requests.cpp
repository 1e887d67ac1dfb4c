/*
 * Pairs each profile route with its JSON body and returns the routine of RequestManager::Send for
 * the caller to await. Requests with a single value go through SendProfileRequest; the others pass
 * an empty object or the caller's own. Nothing here waits for or inspects a reply: code and
 * message land in the Response the caller passed by reference.
 */
#include "profile/record/profile_requests.hpp"

#include <utility>

#include "core/net/request_manager.hpp"

namespace bluegray::profile {
namespace {

// Builds a body of exactly one member: key "userId" with value 42 gives {"userId": 42}. It is a
// plain function, not a coroutine, so the body is complete before the routine is returned.
Routine SendProfileRequest(const char* route, const char* key, JsonNode value, Response& response) {
    JsonObject body;
    body[key] = std::move(value);
    return RequestManager::Instance().Send(route, std::move(body), response);
}

}  // namespace

Routine ProfileRequests::GetPublicProfile(std::uint64_t userId, Response& response) {
    return SendProfileRequest(GetPublicProfileRoute, "userId", JsonNode(userId), response);
}

Routine ProfileRequests::ChangePublicProfileDescription(std::string description, Response& response) {
    return SendProfileRequest(ChangeDescriptionRoute, "description", JsonNode(std::move(description)),
                              response);
}

Routine ProfileRequests::GetFavoriteAchievements(std::uint64_t userId, Response& response) {
    return SendProfileRequest(GetFavoriteAchievementsRoute, "userId", JsonNode(userId), response);
}

Routine ProfileRequests::ChangePlayerAvatar(std::int32_t avatarId, Response& response) {
    return SendProfileRequest(ChangePlayerAvatarRoute, "avatarId", JsonNode(avatarId), response);
}

Routine ProfileRequests::ChangePlayerFrame(std::int32_t frameId, Response& response) {
    return SendProfileRequest(ChangePlayerFrameRoute, "frameId", JsonNode(frameId), response);
}

Routine ProfileRequests::GetCommanderLineUp(std::uint64_t userId, Response& response) {
    return SendProfileRequest(GetCommanderLineUpRoute, "userId", JsonNode(userId), response);
}

// The caller's object is nested under "commanders", not sent as the body itself.
Routine ProfileRequests::ChangeCommanderLineUp(JsonObject commanders, Response& response) {
    return SendProfileRequest(ChangeCommanderLineUpRoute, "commanders", JsonNode(std::move(commanders)),
                              response);
}

// Both routes take the same body, so the flag alone decides whose country changes: "FR" goes out
// as {"code": "FR"} either way.
Routine ProfileRequests::SetCountryCode(std::string code, bool isAlliance, Response& response) {
    return SendProfileRequest(isAlliance ? SetAllianceCountryRoute : SetPlayerCountryRoute, "code",
                              JsonNode(std::move(code)), response);
}

Routine ProfileRequests::GetFrequentlyAskedQuestions(Response& response) {
    return RequestManager::Instance().Send(GetFaqRoute, JsonObject(), response);
}

Routine ProfileRequests::SetReferrer(std::string referralCode, Response& response) {
    return SendProfileRequest(SetReferrerRoute, "referralCode", JsonNode(std::move(referralCode)), response);
}

Routine ProfileRequests::GetReferrals(Response& response) {
    return RequestManager::Instance().Send(GetReferralsRoute, JsonObject(), response);
}

// The object is the whole body, so its keys are the caller's responsibility.
Routine ProfileRequests::LogInviteRequest(JsonObject data, Response& response) {
    return RequestManager::Instance().Send(LogInviteRequestRoute, std::move(data), response);
}

Routine ProfileRequests::ConsumeCoupon(std::string couponCode, Response& response) {
    return SendProfileRequest(ConsumeCouponRoute, "code", JsonNode(std::move(couponCode)), response);
}

}  // namespace bluegray::profile
