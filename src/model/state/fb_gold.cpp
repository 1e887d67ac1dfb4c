/*
 * Builds the gift and friend records from JSON, or a gift from its sender's id alone, and works
 * out when a gift expires.
 */
#include "model/state/fb_gold.hpp"

#include <chrono>

#include "foundation/format/date_format.hpp"
#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace {

constexpr Clock::Ticks kGiftLifetime = std::chrono::hours(24);

}  // namespace

// Only the exact text "yes" counts as collected.
FBGoldReceived::FBGoldReceived(const JsonNode& json)
    : m_SenderId(tolerant_json::Text(tolerant_json::Member(json, "senderId"))),
      m_TimeLeft(tolerant_json::Int(tolerant_json::Member(json, "timeLeft"), "timeLeft")),
      m_Timestamp(tolerant_json::Text(tolerant_json::Member(json, "sentOn"))),
      m_IsCollected(tolerant_json::Text(tolerant_json::Member(json, "collected")) == "yes") {
    // The expiry counts from the sending time, not from the login, so a gift sent 20 hours ago has
    // 4 hours left.
    if (const auto sent = Utils::ParseExactUtc(m_Timestamp, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'"))
        m_ExpireTime = *sent + kGiftLifetime;
}

// The timestamp stays empty and TimeLeft 0 here, so only ExpireTime tells how long this gift
// lasts.
FBGoldReceived::FBGoldReceived(std::string senderId)
    : m_SenderId(std::move(senderId)), m_ExpireTime(Clock::ServerNow() + kGiftLifetime) {}

FBUser::FBUser(const JsonNode& json)
    : m_UserId(tolerant_json::Text(tolerant_json::Member(json, "id"))),
      m_UserName(tolerant_json::Text(tolerant_json::Member(json, "name"))) {
    // The picture's fields lie two levels down, under "picture" and then "data".
    const JsonNode* picture = tolerant_json::Member(tolerant_json::Member(json, "picture"), "data");
    m_UserPictureURL = tolerant_json::Text(tolerant_json::Member(picture, "url"));
    UserPictureIsSilhouette = tolerant_json::Bool(tolerant_json::Member(picture, "is_silhouette"));
}

}  // namespace bluegray
