// What the controller asks of mail: the mail threads it clears before a login and the welcome-back
// letter of the init data. Provided by the mail subsystem; without it there is no mail.
// Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray {

class MailPort {
  public:
    virtual ~MailPort() = default;
    virtual void ClearMailThreads() {}
    // Builds the system message and shows the welcome-back modal with it.
    virtual void ShowWelcomeBackModal(const JsonNode& /*letter*/) {}
};

}  // namespace bluegray
