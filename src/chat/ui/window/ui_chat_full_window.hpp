// The full chat window: one tab and one message list per channel, the text input with its send
// button, the button to the chat-language drawer and the arrow back to the newest message. Each
// list shows its channel's history as rows (views of the message kinds), adds rows as pushed
// messages arrive, keeps at most the history cap, and takes its rows from two pools (the player's
// own messages and everybody else's). Main thread only.
//
// Points of attention:
// - A message arriving while the player has scrolled up more than 1 % keeps the list where it is and
//   counts on the arrow; the player's own message always scrolls to the bottom.
// - A list opened while its channel is still joining waits for the join before it shows its rows.
// - Typed text is sent as typed, less the older kit's bracketed codes; it shows when the server
//   pushes it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chat/channels/chat_channel.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class InputField;
class ScrollRect;
class Text;

namespace chat {

class ChatFullWindow;

// The input less the older widget kit's bracketed colour and style codes.
std::string StripOldKitCodes(std::string_view text);

// The arrow back to the newest message, with the count of messages that arrived below.
class ChatArrowGoToBottom final : public Component {
  public:
    void IncrementCounter();
    void ResetCounter() { _messageCount = 0; }
    void OnEnable() override { _messageCount = 0; }
    std::int32_t Count() const { return _messageCount; }
    Weak<Button> _button;
    Weak<Text> _notificationCount;

  private:
    std::int32_t _messageCount = 0;
};

// The message list of one channel.
class ChatFullScreen final : public Component {
  public:
    ChatChannel::Type type = ChatChannel::Type::Language;
    Weak<ScrollRect> scrollRect;
    Weak<SceneObject> messagesContent;
    ChatFullWindow* window = nullptr;
    std::vector<UIBaseChatMessage*> activeMessages;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void LoadScreen();
    void ClearActiveMessages();
    void OnNewChatMessage(const ChatMessagePtr& msg);
    void CheckDeletedMessages();
    void AddChatMessage(const ChatMessagePtr& chatMessage, bool scrollToBottom);
    void ScrollToBottom();
    void OnBlockUnblockUser(std::uint64_t userId);
    ChatChannel* Target() const;

  private:
    void Reposition();
    bool waitingForJoin_ = false;
    Subscription newMessage_;
    Subscription blocked_;
    Subscription unblocked_;
    Subscription scrolled_;
};

class ChatFullWindow final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Window - Chat";
    static SceneObject* Build(SceneObject& parent);
    static ChatFullWindow* Instance();

    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void SubmitTextChatMessage();
    void OpenChangeChatLanguage();
    // Makes the channel of `type` the active one and shows its list (the alliance tab outside an
    // alliance leads to the alliance window instead).
    void OnTab(ChatChannel::Type type);
    void ShowScreenOf(ChatChannel::Type type);

    UIBaseChatMessage* GetObjectFromPool(const ChatMessage& msgToSet);
    void AddObjectToPool(UIBaseChatMessage* view);

    ChatFullScreen* ActiveScreen() const { return activeChatScreen; }

    // A template view (inactive, only asked what it can show) and the builder of its kind.
    struct Template {
        UIBaseChatMessage* prototype = nullptr;
        UIBaseChatMessage* (*make)(SceneObject& parent) = nullptr;
    };
    // Others before Me for each kind: an own message takes the first Me template that shows it.
    std::vector<Template> messageTemplates;
    Weak<InputField> messageInput;
    Weak<Button> sendButton;
    Weak<Button> closeButton;
    Weak<Button> _changeLanguageButton;
    ChatArrowGoToBottom* chatArrow = nullptr;
    ChatFullScreen* activeChatScreen = nullptr;
    std::vector<ChatFullScreen*> screens;
    std::vector<std::pair<ChatChannel::Type, Weak<Button>>> tabs;
    Weak<SceneObject> objectPoolRoot;
    std::vector<UIBaseChatMessage*> objects;
    std::vector<UIBaseChatMessage*> myObjects;
};

}  // namespace chat
}  // namespace bluegray
