// The mail's screens as the program opens them: the names, the set-up interfaces the mail window and
// the compose popup implement, the view of the open mail window that the pushes ask, and the
// openers. Until a screen is built its name shows a placeholder, which the opener shows with its
// set-up logged. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "mail/model/mail_thread.hpp"

namespace bluegray {

namespace mail_screens {

inline constexpr const char* Mail = "Window - Mail";
inline constexpr const char* ComposeMail = "Modal - Compose Mail";
inline constexpr const char* WelcomeBack = "Modal - Welcome Back";
inline constexpr const char* TroopDetails = "Modal - Report Troop Details";
inline constexpr const char* TroopBuffs = "Modal - Report Troop Buffs";

}  // namespace mail_screens

// The mail window's set-up: open on a tab (and a thread of it) instead of the tab with the most
// unread threads.
class UIWindowMailSetup {
  public:
    virtual ~UIWindowMailSetup() = default;
    virtual void ForceAndSetTab(MailThread::ThreadCategoryDefinition category,
                                std::optional<std::uint32_t> threadId) = 0;
};

// The compose popup's set-up: the recipient it sends to.
class UIModalComposeMailSetup {
  public:
    virtual ~UIModalComposeMailSetup() = default;
    virtual void SetDestinationUser(const DestinationUser& destinationUser) = 0;
};

// The open mail window as the pushes see it: registered in the service locator under this type while
// the window lives, so that "the mail window is available" is ServiceLocator::Has<MailWindowView>().
class MailWindowView {
  public:
    virtual ~MailWindowView() = default;
    virtual MailThread::ThreadCategoryDefinition SelectedCategory() const = 0;
};

namespace mail_windows {

// Over the current screen, on the tab and thread given.
void OpenMailWindow(MailThread::ThreadCategoryDefinition category, std::optional<std::uint32_t> threadId);
// Over the current screen, for the recipient.
void OpenComposeMail(const DestinationUser& destinationUser);

}  // namespace mail_windows
}  // namespace bluegray
