#include "chat/chat_module.hpp"

#include "chat/chat_pushes.hpp"
#include "chat/manager/chat_manager.hpp"
#include "chat/ui/preview/ui_chat_preview.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {

void ChatModule::Install(DomainContext& context) {
    // The chat questions it answers.
    context.Provide<ChatPort>(answers_);
    // The messages pushed to the rooms.
    context.HandlePushes({{"onChatMessage", &chat::ChatPushes::OnChatMessage}});
    // Every login starts with no channel joined and no join waiting: the rooms of the login before
    // are not told (its connection is gone).
    context.Keep(context.Lifecycle().Reset.Subscribe([] {
        if (chat::ChatManager* manager = chat::ChatManager::Current())
            manager->OnDisconnectedFromGameServer();
    }));
    // Its screens, and the preview strip above the HUD's bottom menu.
    context.RegisterScreens({
        {chat::ChatFullWindow::kScreenName, &chat::ChatFullWindow::Build, ScreenPlacement::MainScene},
        {chat::UIModalUserMenu::kScreenName, &chat::UIModalUserMenu::Build, ScreenPlacement::MainScene},
    });
    context.Keep(MainUIView::Created.Subscribe([](MainUIView& view) {
        if (chat::ChatPreviewWindow::Instance() == nullptr) chat::ChatPreviewWindow::Build(view.Object());
    }));
}

}  // namespace bluegray
