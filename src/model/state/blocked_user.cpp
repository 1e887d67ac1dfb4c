/*
 * Builds a blocked player's record, either from values already at hand or from a login entry.
 */
#include "model/state/blocked_user.hpp"

#include <utility>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

BlockedUser::BlockedUser(std::string allianceAcronym, std::string userName, std::uint64_t userId)
    : m_AllianceAcronym(std::move(allianceAcronym)), m_UserName(std::move(userName)), m_UserId(userId) {}

// Each field is read separately, so one missing or unreadable value does not disturb the other
// two.
BlockedUser::BlockedUser(const JsonNode& node)
    : m_AllianceAcronym(tolerant_json::Text(tolerant_json::Member(node, "allianceAcronym"))),
      m_UserName(tolerant_json::Text(tolerant_json::Member(node, "userName"))),
      m_UserId(tolerant_json::Id64(tolerant_json::Member(node, "id"), "a blocked player's id")) {}

}  // namespace bluegray
