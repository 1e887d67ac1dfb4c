/*
 * Lets other screens host the chat's settings without using its classes: the builders return plain
 * scene objects, and the language calls go to the stored setting and the chat manager.
 */
#include "chat/ports/chat_settings_views.hpp"

#include "chat/manager/chat_manager.hpp"
#include "chat/model/chat_language.hpp"
#include "chat/ui/settings/ui_chat_settings.hpp"
#include "chat/ui/settings/ui_modal_chat_settings.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::chat_settings_views {

SceneObject* BuildChatBubbleList(SceneObject& parent) {
    return &chat::UIModalChatSettings::Build(parent)->Object();
}

SceneObject* BuildOlderChatBubbleList(SceneObject& parent) {
    return &chat::UIChatSettings::Build(parent)->Object();
}

std::string ActiveChatLanguage() {
    return chat::ActiveLanguageChat();
}

bool ChangeChatLanguage(const std::string& languageName) {
    // Stops an empty name from being stored and spares a reconnect when the language is already in
    // use.
    if (languageName.empty() || languageName == chat::ActiveLanguageChat()) return false;
    // Stored before the reconnect and whether or not a manager exists, so the choice is kept and
    // the result is true in both cases.
    chat::SetSelectedLanguageChat(languageName);
    if (chat::ChatManager* manager = chat::ChatManager::Current())
        manager->Connect(chat::ChatChannel::Type::Language, true);
    else
        log::Warn("[chat] the chat language changed with no chat manager: joined at the next connect");
    return true;
}

void ShowFullWindow() {
    UIWindow::ShowClean(nullptr, true, false);
    // Without a screen manager the widget windows are still cleared, but no chat window appears.
    if (ScreenManager* screens = ScreenManager::Find())
        screens->HideAllAndShow(chat::ChatFullWindow::kScreenName);
}

}  // namespace bluegray::chat_settings_views
