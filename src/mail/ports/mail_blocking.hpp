// The mail's blocking of players as other domains ask for it (the chat's user menu): each asks the
// player to confirm first, then blocks or unblocks through the mail's requests. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray::mail_blocking {

void BlockUser(const std::string& allianceAcronym, const std::string& userName, std::uint64_t userId);
void UnblockUser(std::uint64_t userId);

}  // namespace bluegray::mail_blocking
