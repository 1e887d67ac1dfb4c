// A player whom the logged-in player blocked: the alliance tag (may be empty), the name and the
// player id. The login data lists them ("blockedUsers": {"allianceAcronym", "userName", "id"}), a
// block adds one, an unblock removes one; the mail, the chat and the player menus read them through
// the controller's table. A plain record; values that do not convert read as empty or 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class BlockedUser {
  public:
    BlockedUser() = default;
    BlockedUser(std::string allianceAcronym, std::string userName, std::uint64_t userId);
    // {"allianceAcronym", "userName", "id"}; a missing key leaves its field empty or 0.
    explicit BlockedUser(const JsonNode& node);

    const std::string& AllianceAcronym() const { return m_AllianceAcronym; }
    const std::string& UserName() const { return m_UserName; }
    std::uint64_t UserId() const { return m_UserId; }

  private:
    std::string m_AllianceAcronym;
    std::string m_UserName;
    std::uint64_t m_UserId = 0;
};

}  // namespace bluegray
