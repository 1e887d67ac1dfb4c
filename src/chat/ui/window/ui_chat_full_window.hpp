// The full chat window: one tab and one message list per channel, the text input with its send
// button, the button to the chat-language drawer and the arrow back to the newest message. Each
// list shows its channel's history as rows (views of the message kinds), adds rows as pushed
// messages arrive, keeps at most the history cap, and takes its rows from two pools (the player's
// own messages and everybody else's). Main thread only.
//
// Points of attention:
// - A message arriving while the player has scrolled up more than 1 % keeps the list where it is and
//   counts on the arrow; the player's own message always scrolls to the bottom.
// - A list opened while its channel is still joining blocks the interface for at least
//   animDuration and until the join ends; a list hidden meanwhile lifts its block at once.
// - The alliance tab counts the alliance room's unread messages on its bubble (99+ from 100 on),
//   shown only in an alliance; the count clears when the room becomes the active one, and the tab
//   reads its label again markAsReadTimer after it is shown or switched on.
// - OnChatClosed is raised each time the window closes.
// - Typed text is sent as typed, less the older kit's bracketed codes; it shows when the server
//   pushes it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chat/channels/chat_channel.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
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
    // The least time a list opened during its channel's join keeps the interface blocked.
    float animDuration = 1.0f;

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
    bool Loading() const { return waitingForJoin_; }

  private:
    void Reposition();
    void EndLoading();
    bool waitingForJoin_ = false;
    bool blocking_ = false;
    float loadingLeft_ = 0;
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
    void Update() override;

    void SubmitTextChatMessage();
    void OpenChangeChatLanguage();
    // Makes the channel of `type` the active one and shows its list (the alliance tab outside an
    // alliance leads to the alliance window instead).
    void OnTab(ChatChannel::Type type);
    void ShowScreenOf(ChatChannel::Type type);

    // The alliance tab's bubble: `count` unread messages of the alliance room.
    void UpdateNotificationBubble(std::int32_t count);
    // The alliance tab's caption, and its bubble shown exactly in an alliance with unread messages.
    void UpdateLabel();
    // The language tab's caption and the line under it naming the chat language.
    void UpdateLanguageTab();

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
    Event<> OnChatClosed;
    // The alliance tab's bubble and its count.
    Weak<Image> notificationBubble;
    Weak<Text> notificationBubbleCountLabel;
    // The bubble's pulse: it plays while there are unread messages, and stands at its start
    // otherwise.
    TweenPtr bubbleIconAnim;
    float markAsReadTimer = 1.0f;
    std::int32_t newNotifications = 0;
    // The language tab's line naming the chat language.
    Weak<Text> changeLanguageLabel;

  private:
    void PlayBubbleAnimation(bool play);
    Subscription unread_;
    // Seconds until the alliance tab reads its label again; below 0 when none is due.
    float markAsReadLeft_ = -1;
};

}  // namespace chat
}  // namespace bluegray
