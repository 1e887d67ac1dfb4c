/*
 * Forwards requests from the controller, the alliance and the map to the mail model, the
 * welcome-back flow, the screen manager and MailActions. It holds no state of its own, and each
 * call checks just what its target needs.
 */
#include "mail/mail_answers.hpp"

#include <memory>

#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/welcome_back.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::mail {

void MailAnswers::ClearMailThreads() {
    GameMail::ClearMailThreads(Game::Instance());
}

void MailAnswers::ShowWelcomeBackModal(const JsonNode& letter) {
    // Checked before the message is built, so a null or otherwise malformed letter ends in the
    // log.
    if (!letter.is_object()) {
        log::Warn("[mail] the welcome-back letter is not an object; no popup");
        return;
    }
    WelcomeBack::ShowWelcomeBackModal(std::make_shared<MailThreadSystemMessage>(letter));
}

Task<> MailAnswers::ShowMailWindow() {
    // Without a screen manager the task completes at once and the awaiting caller simply carries
    // on.
    if (ScreenManager* screens = ScreenManager::Find())
        co_await screens->LoadAndShowScreen<BaseScreen>(mail_screens::Mail, false);
}

void MailAnswers::ComposeMessage(std::uint64_t userId, const std::string& userName) {
    DestinationUser destination(userId, userName);
    if (userId == 0) destination.SetToAlliance();
    MailActions::ComposeMessage(destination, false);
}

}  // namespace bluegray::mail
