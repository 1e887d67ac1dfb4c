#include "chat/chat_module.hpp"

#include "chat/manager/chat_manager.hpp"

namespace bluegray {

void ChatModule::Install(DomainContext& context) {
    // The chat questions it answers.
    context.Provide<ChatPort>(answers_);
    // Every login starts with no channel joined and no join waiting: the rooms of the login before
    // are not told (its connection is gone).
    context.Keep(context.Lifecycle().Reset.Subscribe([] {
        if (chat::ChatManager* manager = chat::ChatManager::Current()) manager->OnDisconnectedFromGameServer();
    }));
}

}  // namespace bluegray
