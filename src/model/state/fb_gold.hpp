// The social gold of the gold mine: one gift received from a friend (FBGoldReceived) and one friend
// as the social network describes them (FBUser). Plain records; the controller keeps the gifts of
// the current login (GameManager::fbGoldReceived), the gold mine windows keep their friends.
//
// Points of attention:
// - Every key is read tolerantly: a missing or unreadable value gives empty text, 0 or false.
// - A gift whose "sentOn" is missing or not "yyyy-MM-dd'T'HH:mm:ss.fff'Z'" keeps the earliest
//   date-time as its expiry, so it counts as expired.
// - A gift announced by a push expires 24 hours after the server-corrected now, the clock every
//   other game date is measured on (the device clock may be off by any amount).
// - Names are the players' own text: escape them before joining them with rich-text markup.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class FBGoldReceived {
  public:
    FBGoldReceived() = default;
    // A gift of the player record's "fbGoldReceived" array.
    explicit FBGoldReceived(const JsonNode& json);
    // A gift announced by the push "onFbGoldReceived": nothing collected, 24 hours to collect it.
    explicit FBGoldReceived(std::string senderId);

    const std::string& SenderId() const { return m_SenderId; }
    std::int32_t TimeLeft() const { return m_TimeLeft; }
    void TimeLeft(std::int32_t value) { m_TimeLeft = value; }
    const std::string& Timestamp() const { return m_Timestamp; }
    Clock::TimePoint ExpireTime() const { return m_ExpireTime; }
    bool IsCollected() const { return m_IsCollected; }

  private:
    std::string m_SenderId;
    std::int32_t m_TimeLeft = 0;
    std::string m_Timestamp;
    Clock::TimePoint m_ExpireTime = kMinDateTime;
    bool m_IsCollected = false;
};

class FBUser {
  public:
    FBUser() = default;
    // A friend of the friends list's "data" array.
    explicit FBUser(const JsonNode& json);

    const std::string& UserId() const { return m_UserId; }
    void UserId(std::string value) { m_UserId = std::move(value); }
    const std::string& UserName() const { return m_UserName; }
    void UserName(std::string value) { m_UserName = std::move(value); }
    const std::string& UserPictureURL() const { return m_UserPictureURL; }
    void UserPictureURL(std::string value) { m_UserPictureURL = std::move(value); }

    bool UserPictureIsSilhouette = false;
    // Seconds until gold may be sent to this friend again; 0 or less means now.
    std::int32_t GoldReceivedTimeLeft = 0;

  private:
    std::string m_UserId;
    std::string m_UserName;
    std::string m_UserPictureURL;
};

}  // namespace bluegray
