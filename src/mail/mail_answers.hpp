// The mail's answers to the questions of the domains below it: the controller's (MailPort: the
// mail state it clears before each login, the popup of a welcome-back letter, the HUD menu's mail
// window), and the alliance's
// and the kingdom map's "write to this player" (AllianceMailPort, MapMailPort), which open the
// compose popup addressed to the player (or, for id 0, to the whole alliance). Main thread only.
#pragma once

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "core/ports/mail_port.hpp"
#include "map/ports/map_mail_port.hpp"

namespace bluegray::mail {

class MailAnswers final : public MailPort, public AllianceMailPort, public MapMailPort {
  public:
    void ClearMailThreads() override;
    void ShowWelcomeBackModal(const JsonNode& letter) override;
    Task<> ShowMailWindow() override;
    // Both ports ask the same: a player's id and name, id 0 for the whole alliance.
    void ComposeMessage(std::uint64_t userId, const std::string& userName) override;
};

}  // namespace bluegray::mail
