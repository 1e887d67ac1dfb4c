/*
 * Turns a pushed body into one shared message for the listeners, building nothing when there are
 * none.
 */
#include "chat/chat_pushes.hpp"

#include <memory>

#include "core/game/game_manager.hpp"

namespace bluegray::chat {

void ChatPushes::OnChatMessage(const JsonNode& body) {
    if (!GameManager::UpdateChatMessage.HasSubscribers()) return;
    GameManager::UpdateChatMessage.Invoke(std::make_shared<bluegray::ChatMessage>(body));
}

}  // namespace bluegray::chat
