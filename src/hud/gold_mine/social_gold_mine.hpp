// The social gold mine's records and requests: the friends the social network lists (FBUser), the
// gold gifts received from them (FBGoldReceived, kept in arrival order for the current login), the
// gold mine's collection limit, and the three server requests of the gift exchange. Main thread
// only.
//
// Points of attention:
// - A sender id goes into a social-graph query path, so only ids of decimal digits are accepted:
//   a gift of any other sender (from the login data or a push) is dropped and logged.
// - Only code 200 sends gold: any other code, 0 (a lost connection) included, is a failure.
// - The received gifts are the domain's own list; a reset before every login empties it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/response.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

struct FBUser {
    std::string m_UserId;
    std::string m_UserName;
    std::string m_UserPictureURL;
    bool UserPictureIsSilhouette = false;
    // Seconds until the player may gift this friend again; 0 or less means now.
    std::int32_t GoldReceivedTimeLeft = 0;

    // A friend object {"id", "name", "picture": {"data": {"url", "is_silhouette"}}}; missing keys
    // read as empty.
    static FBUser FromJson(const JsonNode& friendJson);
};

struct FBGoldReceived {
    std::string m_SenderId;
    std::int32_t m_TimeLeft = 0;
    Clock::TimePoint m_ExpireTime = kMinDateTime;
    bool m_IsCollected = false;

    // A gift of the player record: "senderId", "timeLeft", "sentOn" (expires 24 hours after it;
    // unreadable: already expired), "collected" ("yes").
    static FBGoldReceived FromJson(const JsonNode& giftJson);
    bool IsExpired() const { return m_ExpireTime <= Clock::ServerNow(); }
};

namespace social_gold_mine {

inline constexpr const char* kFriendsQuery = "me/friends?fields=id,name,picture";
inline constexpr int kMaxFailRetry = 2;
// The client's wait after its own gift, until the server's next list.
inline constexpr std::int32_t kGiftWaitSeconds = 86399;
inline constexpr std::int32_t kGoldRewarded = 10;
inline constexpr std::int32_t kGoldMineType = 15;

// True for a social-network id the graph path may carry: 1 to 32 decimal digits.
bool IsSocialId(std::string_view id);
// The sender's graph query (id + "/?fields=name,picture"), or none for an id that is not one.
std::optional<std::string> SenderQuery(std::string_view senderId);

// GameManager's received gifts, in arrival order.
std::vector<FBGoldReceived>& Received();
// The player record's "fbGoldReceived" array: a new list, gifts of refused senders left out.
void LoadReceived(const JsonNode& gifts);
// The push "onFbGoldReceived" {"fbSenderId", "fbName"}: records a gift from that sender expiring
// 24 hours after now unless one from it is recorded, and shows the gift toast with the escaped name.
// False when the sender id is refused (nothing recorded, nothing shown).
bool OnGoldReceived(const JsonNode& push);

// Game::GoldCollectLimit: 0 without a gold mine; else the total collection limit of the highest
// gold mine's level (-1 in the table reads as 4294967295).
std::uint32_t GoldCollectLimit();

// Requests (frame-stepped; `response` must outlive the routine).
Routine RequestGoldSent(Response& response);
Routine SendGold(JsonArray users, std::string myFBUserName, Response& response);
Routine CollectGoldReceived(Response& response);

inline bool GoldSent(const Response& response) { return response.Code() == Response::OK; }

}  // namespace social_gold_mine
}  // namespace bluegray
