// What the mail's tests share: a term table of their own (a term without an entry has no text), the
// logged-in player (id 1001 on the North side, or the side a test names), and JSON from text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"

namespace bluegray::testing {

class MailTerms {
  public:
    explicit MailTerms(std::map<std::string, std::string> terms = {}) : terms_(std::move(terms)) {
        texts::SetTermLookup([this](std::string_view key, bool) {
            const auto found = terms_.find(std::string(key));
            return found != terms_.end() ? found->second : std::string();
        });
    }
    ~MailTerms() { texts::SetTermLookup({}); }
    MailTerms(const MailTerms&) = delete;
    MailTerms& operator=(const MailTerms&) = delete;

    std::map<std::string, std::string> terms_;
};

// The logged-in player of the tests, gone again with the object.
class MailPlayer {
  public:
    explicit MailPlayer(PlayerSide side = PlayerSide::North, std::uint64_t id = 1001) {
        auto user = std::make_shared<User>();
        user->Id = id;
        user->PlayerSide = side;
        Game::Instance().m_User = user;
    }
    ~MailPlayer() { Game::Instance().m_User = nullptr; }
    MailPlayer(const MailPlayer&) = delete;
    MailPlayer& operator=(const MailPlayer&) = delete;
};

inline JsonNode Json(std::string_view text) {
    return boost::json::parse(text);
}

}  // namespace bluegray::testing
