#include "chat/chat_answers.hpp"

#include "chat/manager/chat_manager.hpp"

namespace bluegray::chat {

void ChatAnswers::DisconnectedFromGameServer() {
    if (ChatManager* manager = ChatManager::Current()) manager->OnDisconnectedFromGameServer();
}

void ChatAnswers::DisconnectAllianceChannel(bool tellServer) {
    if (ChatManager* manager = ChatManager::Current()) manager->Disconnect(ChatChannel::Type::Alliance, tellServer);
}

void ChatAnswers::TryJoinPriorityChannel() {
    ChatManager::Ensure().TryJoinPriorityChannel();
}

void ChatAnswers::ReconnectKingdomChannel() {
    ChatManager* manager = ChatManager::Current();
    if (manager != nullptr && manager->CurrentActiveChatChannel() == ChatChannel::Type::Kingdom)
        manager->Connect(ChatChannel::Type::Kingdom, true);
}

}  // namespace bluegray::chat
