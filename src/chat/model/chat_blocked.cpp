/*
 * Looks the sender up in the game manager's blocked users, testing the pointer before it is read.
 */
#include "chat/model/chat_blocked.hpp"

#include "core/game/game_manager.hpp"

namespace bluegray::chat {

bool IsSenderBlocked(std::uint64_t playerId) {
    const GameManager* controller = GameManager::Instance();
    return playerId != 0 && controller != nullptr && controller->blockedUsers.Contains(playerId);
}

}  // namespace bluegray::chat
