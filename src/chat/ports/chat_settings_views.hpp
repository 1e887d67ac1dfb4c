// The chat's views and settings that another domain's screen hosts: the chat-bubble list of the
// options sub-modal, the older widget-kit one of the older options window, and the chat language as the
// language drawer shows and changes it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "foundation/engine/process_hook.hpp"

namespace bluegray {

class SceneObject;

namespace chat_settings_views {

// The bubble list under `parent`, inactive until its host shows it; its rows are built when shown.
SceneObject* BuildChatBubbleList(SceneObject& parent);
// The older widget-kit bubble list under `parent` (a widget panel), inactive until its host shows
// it; its rows are built when shown and go when it hides.
SceneObject* BuildOlderChatBubbleList(SceneObject& parent);

// The chat language in use ("English").
std::string ActiveChatLanguage();
// Makes `languageName` the chat language and joins its room again (a forced reconnect of the
// language channel); the current language does nothing. False when nothing changed.
bool ChangeChatLanguage(const std::string& languageName);
// Shows the full chat window cleanly (every other screen and widget window hidden).
void ShowFullWindow();

// Set by the language drawer's domain: opens the drawer on its chat languages. The chat window's
// change-language button calls it.
inline ProcessHook<std::function<void()>> OpenChatLanguages{"chat_settings_views::OpenChatLanguages"};

}  // namespace chat_settings_views
}  // namespace bluegray
