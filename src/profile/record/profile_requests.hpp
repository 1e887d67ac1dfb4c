// The profile requests with their exact bodies (ids and numbers as JSON numbers):
//   "city.profileHandler.getPublicProfile"       {"userId"}
//   "city.profileHandler.changeDescription"      {"description"}
//   "city.profileHandler.getFavoriteAchievement" {"userId"}   (singular route; nothing calls it)
//   "city.cityHandler.changePlayerAvatar"        {"avatarId"}
//   "city.cityHandler.changeVanityFrame"         {"frameId"}
//   "city.profileHandler.getFavoritesCommanders"    {"userId"}
//   "city.profileHandler.changeFavoritesCommanders" {"commanders": {"<position>": id, ...}}
//   "city.cityHandler.setCountryCode"            {"code"}   (the player's flag)
//   "city.allianceHandler.setCountryCode"        {"code"}   (the alliance's, set by its leader)
//   "city.cityHandler.getFaq"                    {}
//   "city.facebookHandler.setReferrer"           {"referralCode"}   (a friend's referral code)
//   "city.facebookHandler.getReferrals"          {}
//   "city.facebookHandler.logInviteRequest"      the caller's object as it is
//   "city.couponsHandler.validate"               {"code"}   (a promotional coupon redeemed)
// The favourite pin and unpin are the achievements' own requests. Each is a frame-stepped routine
// that fills the caller's Response (which must outlive it) and ends when the reply has come, or
// with code 0 when there is no connection or it ended first. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray::profile {

class ProfileRequests {
  public:
    static constexpr const char* GetPublicProfileRoute = "city.profileHandler.getPublicProfile";
    static constexpr const char* ChangeDescriptionRoute = "city.profileHandler.changeDescription";
    static constexpr const char* GetFavoriteAchievementsRoute = "city.profileHandler.getFavoriteAchievement";
    static constexpr const char* ChangePlayerAvatarRoute = "city.cityHandler.changePlayerAvatar";
    static constexpr const char* ChangePlayerFrameRoute = "city.cityHandler.changeVanityFrame";
    static constexpr const char* GetCommanderLineUpRoute = "city.profileHandler.getFavoritesCommanders";
    static constexpr const char* ChangeCommanderLineUpRoute = "city.profileHandler.changeFavoritesCommanders";
    static constexpr const char* SetPlayerCountryRoute = "city.cityHandler.setCountryCode";
    static constexpr const char* SetAllianceCountryRoute = "city.allianceHandler.setCountryCode";
    static constexpr const char* GetFaqRoute = "city.cityHandler.getFaq";
    static constexpr const char* SetReferrerRoute = "city.facebookHandler.setReferrer";
    static constexpr const char* GetReferralsRoute = "city.facebookHandler.getReferrals";
    static constexpr const char* LogInviteRequestRoute = "city.facebookHandler.logInviteRequest";
    static constexpr const char* ConsumeCouponRoute = "city.couponsHandler.validate";

    static Routine GetPublicProfile(std::uint64_t userId, Response& response);
    static Routine ChangePublicProfileDescription(std::string description, Response& response);
    static Routine GetFavoriteAchievements(std::uint64_t userId, Response& response);
    static Routine ChangePlayerAvatar(std::int32_t avatarId, Response& response);
    static Routine ChangePlayerFrame(std::int32_t frameId, Response& response);
    static Routine GetCommanderLineUp(std::uint64_t userId, Response& response);
    // `commanders`: the body's "commanders" object.
    static Routine ChangeCommanderLineUp(JsonObject commanders, Response& response);
    // The player's country, or with `isAlliance` the alliance's.
    static Routine SetCountryCode(std::string code, bool isAlliance, Response& response);
    static Routine GetFrequentlyAskedQuestions(Response& response);
    static Routine SetReferrer(std::string referralCode, Response& response);
    static Routine GetReferrals(Response& response);
    // GameManager::SaveReferrer's request: `data` is sent as it is.
    static Routine LogInviteRequest(JsonObject data, Response& response);
    static Routine ConsumeCoupon(std::string couponCode, Response& response);
};

}  // namespace bluegray::profile
