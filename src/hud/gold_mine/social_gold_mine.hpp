// The social gold mine's rules and requests: which sender ids may go into a social-graph query, the
// gifts received (the controller's list of the current login), the gold mine's collection limit,
// and the three server requests of the gift exchange. Main thread only.
//
// Points of attention:
// - A sender id goes into a social-graph query path, so only ids of decimal digits are accepted;
//   any other id is never queried.
// - Only code 200 sends gold: any other code, 0 (a lost connection) included, is a failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/response.hpp"
#include "model/state/fb_gold.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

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

// GameManager's received gifts, in arrival order (an empty list without a controller).
std::vector<FBGoldReceived>& Received();
bool IsExpired(const FBGoldReceived& gift);

// Game::GoldCollectLimit: 0 without a gold mine; else the total collection limit of the highest
// gold mine's level (-1 in the table reads as 4294967295).
std::uint32_t GoldCollectLimit();

// Requests (frame-stepped; `response` must outlive the routine).
Routine RequestGoldSent(Response& response);
Routine SendGold(JsonArray users, std::string myFBUserName, Response& response);
Routine CollectGoldReceived(Response& response);

inline bool GoldSent(const Response& response) {
    return response.Code() == Response::OK;
}

}  // namespace social_gold_mine
}  // namespace bluegray
