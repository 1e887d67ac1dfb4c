// Records that the main-scene controller's state and events carry and whose subsystems are not
// built yet: each is declared here in its smallest form, and the subsystem that owns it completes it
// (or moves it to its own folder) when it is built.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/state/achievement_records.hpp"
#include "model/state/blocked_user.hpp"
#include "model/state/event_theme.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/march_records.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/quest_records.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// Kingdom map and marches: the player's marches and gatherings are model/state/march_records.hpp,
// the marches coming at the player model/state/incoming_march.hpp.

// Rankings and events (the achievements are model/state/achievement_records.hpp).
enum class RankingsScopeType : std::int32_t {};

// Mail, chat and social: the mail's records are the mail domain's (mail/model/), the blocked
// players model/state/blocked_user.hpp.
class MailThreadConversation;
// One chat message as the push "onChatMessage" carries it, kept whole for the chat, which reads its
// fields.
struct ChatMessage {
    ChatMessage() = default;
    explicit ChatMessage(JsonNode body) : Data(std::move(body)) {}
    JsonNode Data;
};
// One configured social link with its one-time gold reward, named by its key (the "socialLinks"
// table of the configuration); the player data marks the ones already collected.
struct SocialLink {
    SocialLink() = default;
    SocialLink(const JsonNode& obj, std::string key);
    std::string SocialKey;
    std::string Link;
    std::uint32_t Gold = 0;
    bool IsCollected = false;
    void UpdateCollectedStatus() { IsCollected = true; }
};

// Troops and commanders (the quest records are model/state/quest_records.hpp).
struct Troop {};

}  // namespace bluegray
