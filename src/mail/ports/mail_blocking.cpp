/*
 * Hands block and unblock calls from other domains straight to MailActions, so callers need only
 * this small interface.
 */
#include "mail/ports/mail_blocking.hpp"

#include "mail/mail_actions.hpp"

namespace bluegray::mail_blocking {

void BlockUser(const std::string& allianceAcronym, const std::string& userName, std::uint64_t userId) {
    mail::MailActions::BlockUser(allianceAcronym, userName, userId);
}

void UnblockUser(std::uint64_t userId) {
    mail::MailActions::UnblockUser(userId);
}

}  // namespace bluegray::mail_blocking
