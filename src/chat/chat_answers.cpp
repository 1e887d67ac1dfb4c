/*
 * Forwards the chat questions to the chat manager, the preview strip or the full window, whichever
 * exists at that moment. Most calls do nothing when their target is missing, so they may come
 * before the chat is set up; TryJoinPriorityChannel instead creates the manager.
 */
#include "chat/chat_answers.hpp"

#include "chat/manager/chat_manager.hpp"
#include "chat/ports/chat_settings_views.hpp"
#include "chat/ui/preview/ui_chat_preview.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray::chat {

void ChatAnswers::DisconnectedFromGameServer() {
    if (ChatManager* manager = ChatManager::Current()) manager->OnDisconnectedFromGameServer();
}

void ChatAnswers::DisconnectAllianceChannel(bool tellServer) {
    if (ChatManager* manager = ChatManager::Current())
        manager->Disconnect(ChatChannel::Type::Alliance, tellServer);
}

void ChatAnswers::TryJoinPriorityChannel() {
    ChatManager::Ensure().TryJoinPriorityChannel();
}

void ChatAnswers::ReconnectKingdomChannel() {
    ChatManager* manager = ChatManager::Current();
    // The reconnect is forced because a plain Connect on a joined channel answers true and keeps
    // the old room. A kingdom channel that is not the active one is left as it is.
    if (manager != nullptr && manager->CurrentActiveChatChannel() == ChatChannel::Type::Kingdom)
        manager->Connect(ChatChannel::Type::Kingdom, true);
}

void ChatAnswers::ShowPreview() {
    if (ChatPreviewWindow* strip = ChatPreviewWindow::Instance()) strip->Show();
}

void ChatAnswers::HidePreview() {
    if (ChatPreviewWindow* strip = ChatPreviewWindow::Instance()) strip->Hide();
}

void ChatAnswers::HideBubble() {
    if (ChatPreviewWindow* strip = ChatPreviewWindow::Instance()) strip->HideBubble();
}

void ChatAnswers::SetPreviewCanvasEnabled(bool enabled) {
    ChatPreviewWindow* strip = ChatPreviewWindow::Instance();
    // Only the canvas is switched, without going through the strip's Show or Hide.
    if (Canvas* canvas = strip != nullptr ? strip->Object().GetComponent<Canvas>() : nullptr)
        canvas->SetEnabled(enabled);
}

void ChatAnswers::ShowFullWindow() {
    chat_settings_views::ShowFullWindow();
}

SceneObject* ChatAnswers::FullWindow() const {
    ChatFullWindow* window = ChatFullWindow::Instance();
    return window != nullptr ? &window->Object() : nullptr;
}

}  // namespace bluegray::chat
