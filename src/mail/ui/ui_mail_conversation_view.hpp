// The mail window's conversation view: a header with the conversation's title, members, message
// count and date, then one row per message, oldest at the top (UIMailConversationListing: sender,
// date and body, a map position in the body highlighted, the invitation's accept and reject, which
// the alliance answers through AllianceInvitationPort). It follows its conversation through
// UpdateConversation, marks it read half a second after it opened, asks for older messages when a
// drag ends at the top (from 10 messages on, one request at a time), and steps to the previous or
// next row of the listing.
//
// Points of attention:
// - A body is escaped before the position markup is added; the position is found by a hand
//   scanner (mail_box_rules.hpp) and highlighted only when the map knows its kingdom.
// - In an alliance conversation a blocked member's messages read "BlockedUserMessage".
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Image;
class MailConversationMessage;
class MailThreadConversation;
class ScaleButton;
class ScrollRect;
class SceneObject;
class Text;
class UIWindowMail;

class UIMailConversationListing final : public RecyclingCellView {
  public:
    Weak<Text> _title, _date, _body;
    // The second body area of the translate action, over the first.
    Weak<Text> _translatedBody;
    Weak<SceneObject> _translatedBodyHolder;
    Weak<SceneObject> _bg, _bgMe, _customButtonsCanvas;
    // The sender's portrait in its frame; _icon (the alliance's picture) stays hidden on a message.
    Weak<SceneObject> _avatarHolder, _icon;
    Weak<Image> _avatar, _frame;
    Weak<ScaleButton> _copyButton, _acceptButton, _rejectButton;
    std::shared_ptr<MailConversationMessage> _currentMessage;
    std::shared_ptr<MailThreadConversation> conversation;

    void SetData(const std::shared_ptr<MailConversationMessage>& message,
                 const std::shared_ptr<MailThreadConversation>& open);
    void SetBody();
    // The body to show: escaped, with a map position the map knows highlighted.
    static std::string HandleMessageBody(const std::string& escapedBody);
    // Shows the second body area, which holds the body as written: no translation is asked for.
    void TranslateMessage();
    void OnCopy();
    // The alliance's member action, "accept" or "reject", on the open invitation's alliance.
    void AcceptAllianceInvite();
    void RejectAllianceInvite();

    static UIMailConversationListing* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void AnswerAllianceInvite(const char* action);
};

class UIMailConversationView final : public Component, public IRecyclingListSource {
  public:
    Weak<Text> _title, _subtitle, _dateLabel, _countLabel;
    Weak<ScaleButton> _prevButton, _nextButton;
    Weak<RecyclingList> _scroller;
    Weak<ScrollRect> _scrollRect;
    Weak<SceneObject> _showLoadMoreIndicator;
    // The header's picture: the last sender's portrait in its frame between players, the
    // alliance's picture (_icon) for an alliance conversation.
    Weak<SceneObject> _avatarHolder, _icon;
    Weak<Image> _avatar, _frame;
    Weak<UIWindowMail> window;
    std::int32_t _currentThreadIndex = 0;
    std::shared_ptr<MailThreadConversation> CurrentMailThreadConversation;

    void SetConversation(std::shared_ptr<MailThreadConversation> conversation, std::int32_t index);
    void LoadView();
    void UpdateConversation(const std::shared_ptr<MailThreadConversation>& updated);
    void MarkThreadAsRead();
    // The controls' translate action: every row shown turns to its second body area, and the
    // list goes to its newest message.
    void TranslateAll();
    void ScrollToBottom();
    void OnStartDragShowLoadMoreIndicator();
    void OnEndDragLoadMore();
    void OnPrevThread();
    void OnNextThread();
    void LoadThread();
    // Whether a drag at the top may ask for older messages now.
    bool CanLoadOlder() const;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIMailConversationView* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool AtTop() const;
    Subscription updates_;
    // The pending scroll to the newest message.
    Subscription scrollLater_;
    // The pending pop of the first unread message.
    Subscription punchLater_;
    // The oldest message id a history request is on its way for; 0: none.
    std::uint32_t historyFromId_ = 0;
};

}  // namespace bluegray
