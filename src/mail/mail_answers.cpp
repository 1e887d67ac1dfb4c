#include "mail/mail_answers.hpp"

#include <memory>

#include "mail/game_mail.hpp"
#include "mail/model/system_message.hpp"
#include "mail/welcome_back.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray::mail {

void MailAnswers::ClearMailThreads() {
    GameMail::ClearMailThreads(Game::Instance());
}

void MailAnswers::ShowWelcomeBackModal(const JsonNode& letter) {
    if (!letter.is_object()) {
        log::Warn("[mail] the welcome-back letter is not an object; no popup");
        return;
    }
    WelcomeBack::ShowWelcomeBackModal(std::make_shared<MailThreadSystemMessage>(letter));
}

}  // namespace bluegray::mail
