// The mail's answers to the controller's questions (MailPort): the mail state it clears before each
// login, and the popup of a welcome-back letter. Main thread only.
#pragma once

#include "core/ports/mail_port.hpp"

namespace bluegray::mail {

class MailAnswers final : public MailPort {
  public:
    void ClearMailThreads() override;
    void ShowWelcomeBackModal(const JsonNode& letter) override;
};

}  // namespace bluegray::mail
