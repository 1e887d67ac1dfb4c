#include "chat/ports/chat_settings_views.hpp"

#include "chat/ui/settings/ui_modal_chat_settings.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::chat_settings_views {

SceneObject* BuildChatBubbleList(SceneObject& parent) {
    return &chat::UIModalChatSettings::Build(parent)->Object();
}

}  // namespace bluegray::chat_settings_views
