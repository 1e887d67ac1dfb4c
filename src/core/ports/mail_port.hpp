// What the controller asks of mail: the mail threads, system messages and unread-thread counters it
// clears before each login, and the welcome-back popup of a letter (a system message object) shown
// once the game is ready for it; and what the HUD's menu asks: the mail window. Provided by the mail
// domain; without it there is no mail. Main thread only.
#pragma once

#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"

namespace bluegray {

class MailPort {
  public:
    virtual ~MailPort() = default;
    virtual void ClearMailThreads() {}
    // Builds the system message and shows the welcome-back modal with it.
    virtual void ShowWelcomeBackModal(const JsonNode& /*letter*/) {}
    // Loads and shows "Window - Mail" over the current screen; done when it shows (at once without
    // the mail).
    virtual Task<> ShowMailWindow();
};

}  // namespace bluegray
