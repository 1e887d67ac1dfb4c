// The chat's views that another domain's screen hosts: the chat-bubble list of the options
// sub-modal. Main thread only.
#pragma once

namespace bluegray {

class SceneObject;

namespace chat_settings_views {

// The bubble list under `parent`, inactive until its host shows it; its rows are built when shown.
SceneObject* BuildChatBubbleList(SceneObject& parent);

}  // namespace chat_settings_views
}  // namespace bluegray
