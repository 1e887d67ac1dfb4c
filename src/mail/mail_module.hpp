// The mail domain's module: the controller's mail questions (MailPort), the four mail
// pushes, the login data's blocked players, unread-thread counters and welcome-back letter, the
// welcome-back popup's screen, and the per-login reset of the mail state. Installed once by the
// composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "mail/mail_answers.hpp"

namespace bluegray {

class MailModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "mail"; }
    void Install(DomainContext& context) override;

  private:
    mail::MailAnswers answers_;
};

}  // namespace bluegray
