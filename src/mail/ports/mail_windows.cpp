/*
 * Opens mail screens by name, giving the opener a set-up step and a text describing it.
 */
#include "mail/ports/mail_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::mail_windows {

using screen_opener::Open;

void OpenMailWindow(MailThread::ThreadCategoryDefinition category, std::optional<std::uint32_t> threadId) {
    using S = UIWindowMailSetup;
    // The -1 appears only in the describing text; the step itself passes on the empty optional.
    Open<S>(mail_screens::Mail, false,
            screen_opener::StepText("ForceAndSetTab", category, threadId ? std::int64_t(*threadId) : -1),
            [category, threadId](S& s) { s.ForceAndSetTab(category, threadId); });
}

void OpenComposeMail(const DestinationUser& destinationUser) {
    using S = UIModalComposeMailSetup;
    // The recipient is captured by copy, so the step does not depend on the caller's object.
    Open<S>(
        mail_screens::ComposeMail, false,
        screen_opener::StepText("SetDestinationUser", destinationUser.ownerId, destinationUser.playerName),
        [destinationUser](S& s) { s.SetDestinationUser(destinationUser); });
}

}  // namespace bluegray::mail_windows
