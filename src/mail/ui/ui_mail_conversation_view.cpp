/*
 * Shows one open mail thread: a header with title, members, date and arrows to the neighbouring
 * threads, and under it a recycled list of message rows. A thread comes in through
 * SetConversation, or through the UpdateConversation event while the view is enabled; both store
 * it and run LoadView, which refills the header, reloads the list, sets the window's controls and
 * marks the thread as read. The list then asks the view for its rows, and GetCellView fills a
 * pooled row with a message. The index of the open thread and the id of the last history request
 * are kept between calls, so the arrows and the drag for older messages depend on those being
 * reset at the right moments.
 */
#include "mail/ui/ui_mail_conversation_view.hpp"

#include <string>

#include "alliance/ports/alliance_invitation_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The list's cell size and the row built for it both use this height, so the two must change
// together; the drawn background is 10 lower, which leaves a gap between messages.
constexpr float kMessageRowHeight = 240;
constexpr float kConversationHeaderHeight = 200;
// The top counts as reached within the last hundredth of the scroll range: with 2400 units to
// scroll, that is 24 units or less from the top.
constexpr float kConversationTopZone = 0.99f;

using mail::MailActions;

// A sender's portrait and its frame: the numbered frame with the new avatar frames, else the old
// one.
void ShowSenderPortrait(const MailConversationMessageSender* sender, const Weak<Image>& avatar,
                        const Weak<Image>& frame) {
    // A message without a sender gets the portrait of side 0 and avatar 0, so a reused row doesn't
    // keep the face of its former message.
    if (Image* portrait = avatar.Get())
        portrait->spriteName = Utils::GetAvatarIconName(sender ? static_cast<int>(sender->PlayerSide) : 0,
                                                        sender ? sender->AvatarId : 0);
    // Without a config manager in the scene the old frame is used. With the new frames on, a
    // FrameId of 7 gives "vanity_frame_7", and a missing sender gives "vanity_frame_0".
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    const std::int32_t frameId = sender ? sender->FrameId : 0;
    if (Image* border = frame.Get())
        border->spriteName = remote != nullptr && remote->NewPlayerAvatarEnabled
                                 ? "vanity_frame_" + std::to_string(frameId)
                                 : std::string("vanity_old_frame");
}

}  // namespace

// ---- UIMailConversationListing

void UIMailConversationListing::Awake() {
    // The listeners hold the row weakly and look it up at each click, so a click that arrives
    // after the row is gone does nothing.
    const Weak<UIMailConversationListing> self(this);
    const auto bind = [self](const Weak<ScaleButton>& button, void (UIMailConversationListing::*action)()) {
        if (ScaleButton* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (UIMailConversationListing* row = self.Get()) (row->*action)();
            });
    };
    bind(_copyButton, &UIMailConversationListing::OnCopy);
    bind(_acceptButton, &UIMailConversationListing::AcceptAllianceInvite);
    bind(_rejectButton, &UIMailConversationListing::RejectAllianceInvite);
}

// Refills a row that may have shown another message before, so each part that depends on the
// message is set again, hidden parts included. The message must not be null; the open conversation
// may be, and then no invitation buttons show.
void UIMailConversationListing::SetData(const std::shared_ptr<MailConversationMessage>& message,
                                        const std::shared_ptr<MailThreadConversation>& open) {
    // Both members are stored before SetBody runs, because it takes no arguments and reads the
    // message and the conversation from them.
    _currentMessage = message;
    conversation = open;
    views::Show(_customButtonsCanvas, false);
    views::Show(_translatedBodyHolder, false);
    // A message without a sender counts as someone else's and gets the common background.
    const bool mine = message->Sender && message->Sender->Id == mail_json::OwnPlayerId();
    views::Show(_bg, !mine);
    views::Show(_bgMe, mine);
    views::SetText(_title, message->GetTitle());
    SetBody();
    views::SetText(_date, message->TimestampString);
    views::Show(_icon, false);
    views::Show(_avatarHolder, true);
    ShowSenderPortrait(message->Sender.get(), _avatar, _frame);
    // Accept and Reject belong to the thread's type, not to the message, so each row of an
    // invitation thread shows them.
    const bool invite = open && open->ConversationDetails &&
                        open->ConversationDetails->Type == MailThreadConversation::ConversationTypes::Invite;
    views::Show(_customButtonsCanvas, invite);
}

// Replaces the text of a blocked sender with a fixed notice, but just in alliance conversations;
// elsewhere the message stays readable. A missing sender is looked up as id 0.
void UIMailConversationListing::SetBody() {
    if (!_currentMessage) return;
    const std::uint64_t sender = _currentMessage->Sender ? _currentMessage->Sender->Id : 0;
    const std::string body =
        conversation && conversation->IsAllianceConversation && MailActions::CheckIfUserIsBlocked(sender)
            ? texts::Term("BlockedUserMessage")
            : HandleMessageBody(_currentMessage->GetMessageBody());
    views::SetText(_body, body);
    // The translated label gets the same text at once, so it never holds the words of the row's
    // former message.
    views::SetText(_translatedBody, body);
}

void UIMailConversationListing::TranslateMessage() {
    views::Show(_translatedBodyHolder, true);
    if (const Text* body = _body.Get()) views::SetText(_translatedBody, body->text);
}

void UIMailConversationListing::OnDisable() {
    // Back in the pool: the next message starts untranslated.
    views::Show(_translatedBodyHolder, false);
}

// Highlights coordinates in a message. The body comes back unchanged when it holds no coordinates,
// when they can't be parsed, or when they name a kingdom the game doesn't know, so a chance match
// of numbers isn't marked as a place.
std::string UIMailConversationListing::HandleMessageBody(const std::string& escapedBody) {
    const auto coordinates = mail_box::CoordinatesText(escapedBody);
    if (!coordinates) return escapedBody;
    const auto position = mail_box::ParsePosition(*coordinates);
    if (!position || !KingdomsHandler::IsKingdomDefinedUsingDisplayKingdomId(position->kingdom))
        return escapedBody;
    return mail_box::HighlightCoordinates(escapedBody, *coordinates);
}

// Copies the label's text and not the message's own, so for a blocked sender the notice is what
// lands on the clipboard.
void UIMailConversationListing::OnCopy() {
    const Text* body = _body.Get();
    if (body == nullptr) return;
    Clipboard::Instance().SetText(body->text);
    MailActions::Toast(texts::Term("CoordinatesCopiedConfirmationTitle"), "Message copied to clipboard!",
                       "_empty");
}

// The alliance answers the invitation: it sends the player's action on the inviting alliance and
// shows the outcome (on success every screen closes; a refusal tells why).
void UIMailConversationListing::AnswerAllianceInvite(const char* action) {
    if (!conversation || !conversation->ConversationDetails) return;
    const std::int32_t allianceId = conversation->ConversationDetails->AllianceId;
    // An alliance id must be positive; zero or less is logged and nothing is sent, so the buttons
    // then have no effect beyond the log line.
    if (allianceId <= 0) {
        log::Warn("[mail] the invitation names no alliance; the \"{}\" is not sent", action);
        return;
    }
    Ports::Get<AllianceInvitationPort>().PlayerAllianceActions(action, allianceId);
}

void UIMailConversationListing::AcceptAllianceInvite() {
    AnswerAllianceInvite("accept");
}

void UIMailConversationListing::RejectAllianceInvite() {
    AnswerAllianceInvite("reject");
}

// Builds the parts of one row and returns it still inactive. The parts are stored as weak handles,
// since the scene objects belong to the scene and not to the row.
UIMailConversationListing* UIMailConversationListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Message", &parent, {1000, kMessageRowHeight});
    // Built inactive: the row wakes, and binds its buttons, once its parts are set.
    object->SetActive(false);
    auto* row = object->AddComponent<UIMailConversationListing>();
    Image* bg = Picture("Background", object, {1000, kMessageRowHeight - 10}, {}, "message_bg");
    row->_bg = Weak<SceneObject>(&bg->Object());
    Image* mine = Picture("Own Background", object, {1000, kMessageRowHeight - 10}, {}, "message_bg_me");
    row->_bgMe = Weak<SceneObject>(&mine->Object());
    SceneObject* portrait = MakeRect("Avatar", object, {64, 64}, {-444, 80});
    row->_avatarHolder = Weak<SceneObject>(portrait);
    row->_avatar = Weak<Image>(Picture("Portrait", portrait, {54, 54}, {}));
    row->_frame = Weak<Image>(Picture("Frame", portrait, {64, 64}, {}, "vanity_old_frame"));
    // The icon takes the same place as the portrait and starts hidden; SetData keeps it hidden and
    // shows the portrait.
    Image* icon = Picture("Icon", object, {64, 64}, {-444, 80}, "alliance_icon");
    icon->Object().SetActive(false);
    row->_icon = Weak<SceneObject>(&icon->Object());
    row->_title = Weak<Text>(Label("Sender", object, {540, 50}, {-140, 80}, 28));
    row->_date = Weak<Text>(Label("Date", object, {300, 40}, {320, 80}, 22));
    Text* body = Label("Body", object, {940, 120}, {0, -10}, 26);
    // Message length varies while the row's height is fixed, so the text shrinks from 26 down to
    // 16 to fit its 120 units of height.
    body->enableAutoSizing = true;
    body->fontSizeMax = 26;
    body->fontSizeMin = 16;
    row->_body = Weak<Text>(body);
    // The translated body lies on a plate of its own over the written one.
    Image* plate = Picture("Translated", object, {960, 130}, {0, -10}, "message_bg");
    plate->Object().SetActive(false);
    row->_translatedBodyHolder = Weak<SceneObject>(&plate->Object());
    Text* translated = Label("Body", &plate->Object(), {940, 120}, {}, 26);
    translated->enableAutoSizing = true;
    translated->fontSizeMax = 26;
    translated->fontSizeMin = 16;
    row->_translatedBody = Weak<Text>(translated);
    row->_copyButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Copy", object, {120, 50}, {420, -90}, "Copy", 22));
    // The holder lets SetData show or hide both answer buttons at once. Its centre is at -150 and
    // the buttons sit 150 to each side, so they span -425 to 125 across the row and stay clear of
    // Copy, which starts at 360.
    SceneObject* buttons = MakeRect("Invitation", object, {600, 60}, {-150, -90});
    row->_customButtonsCanvas = Weak<SceneObject>(buttons);
    row->_acceptButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Accept", buttons, {250, 56}, {-150, 0}, TermKey{"Accept"}, 24));
    row->_rejectButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Reject", buttons, {250, 56}, {150, 0}, TermKey{"Reject"}, 24));
    buttons->SetActive(false);
    return row;
}

// ---- UIMailConversationView

void UIMailConversationView::Awake() {
    // The list calls back into this view for the number, height and content of its rows, so
    // without this line it would have nothing to show.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    const Weak<UIMailConversationView> self(this);
    if (ScaleButton* prev = _prevButton.Get())
        prev->onClick.AddListener([self] {
            if (UIMailConversationView* view = self.Get()) view->OnPrevThread();
        });
    if (ScaleButton* next = _nextButton.Get())
        next->onClick.AddListener([self] {
            if (UIMailConversationView* view = self.Get()) view->OnNextThread();
        });
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->onBeginDrag.AddListener([self] {
            if (UIMailConversationView* view = self.Get()) view->OnStartDragShowLoadMoreIndicator();
        });
        scroll->onEndDrag.AddListener([self] {
            if (UIMailConversationView* view = self.Get()) view->OnEndDragLoadMore();
        });
    }
}

// The subscription lasts from enable to disable: a hidden view doesn't react to updates, and the
// handle in updates_ is what keeps the listener registered.
void UIMailConversationView::OnEnable() {
    const Weak<UIMailConversationView> self(this);
    updates_ = GameManagerEvents::UpdateConversation.Subscribe(
        [self](const std::shared_ptr<MailThreadConversation>& updated) {
            if (UIMailConversationView* view = self.Get()) view->UpdateConversation(updated);
        });
    views::Show(_showLoadMoreIndicator, false);
}

// Dropping the handle ends the subscription. The pending history id is cleared so that the next
// opening may ask for older messages again, and a half-written reply is removed so that it can't
// show up under another thread.
void UIMailConversationView::OnDisable() {
    updates_ = {};
    historyFromId_ = 0;
    UIWindowMail* mail = window.Get();
    if (UIMailControls* controls = mail ? mail->MailControls.Get() : nullptr) controls->ClearReplyField();
}

void UIMailConversationView::SetConversation(std::shared_ptr<MailThreadConversation> conversation,
                                             std::int32_t index) {
    _currentThreadIndex = index;
    // The comparison must come before the move below. It compares the objects, not the thread ids:
    // opening the same object again keeps a history request marked as under way, while another
    // object clears the mark.
    if (CurrentMailThreadConversation != conversation) historyFromId_ = 0;
    CurrentMailThreadConversation = std::move(conversation);
    LoadView();
}

// Takes over a newer state of the open thread; updates for other threads are ignored by their
// ThreadId.
void UIMailConversationView::UpdateConversation(const std::shared_ptr<MailThreadConversation>& updated) {
    if (!updated || !CurrentMailThreadConversation ||
        updated->ThreadId != CurrentMailThreadConversation->ThreadId)
        return;
    // From here the arrows count from the first row of the listing: next goes to the second, prev
    // to the last.
    _currentThreadIndex = 0;
    CurrentMailThreadConversation = updated;
    // A page of older messages has come (or a new message): a further page may be asked for.
    historyFromId_ = 0;
    LoadView();
}

// Redraws the whole view from the stored conversation and does nothing when there is none. The
// window and its controls are optional; without them the messages still load.
void UIMailConversationView::LoadView() {
    const auto& c = CurrentMailThreadConversation;
    if (!c) return;
    views::SetText(_title, c->GetTitle());
    views::SetText(_subtitle, c->GetMembersListString());
    views::SetText(_countLabel, Utils::FormatNumber(static_cast<std::int64_t>(c->Messages.size())));
    views::SetText(_dateLabel, c->UpdatedAtString);
    // The portrait and the alliance icon share one place in the header, so exactly one of them is
    // shown.
    views::Show(_avatarHolder, !c->IsAllianceConversation);
    views::Show(_icon, c->IsAllianceConversation);
    if (!c->IsAllianceConversation && c->LastMessage)
        ShowSenderPortrait(c->LastMessage->Sender.get(), _avatar, _frame);
    // With a single thread the arrows would lead back to the same one, so they are disabled. The
    // count used here comes from the game's mail data, while the arrows themselves step through
    // the listing's rows.
    const bool several = mail::GameMail::GetThreadsAndSystemMessagesCount(Game::Instance()) > 1;
    views::SetInteractable(Weak<Button>(_prevButton.Get()), several);
    views::SetInteractable(Weak<Button>(_nextButton.Get()), several);
    if (RecyclingList* list = _scroller.Get()) {
        // Stays -1 when each message is read; then there is no jump and no punch.
        std::int32_t firstUnread = -1;
        for (std::size_t i = 0; i < c->Messages.size(); ++i)
            if (!c->Messages[i]->IsRead) {
                firstUnread = static_cast<std::int32_t>(i);
                break;
            }
        // Oldest at the top; the first unread message is brought into view, a read conversation of
        // a few messages shows its newest.
        list->ReloadData(0);
        if (firstUnread >= 0) {
            // The first unread message is brought to view at once, and 0.7 s later it pops.
            list->JumpToDataIndex(firstUnread);
            const Weak<UIMailConversationView> self(this);
            // The row is looked up by its index when the timer fires and not now, because by then
            // the player may have scrolled and the row may show another message or be back in the
            // pool. If there is no row for the index, the punch is skipped.
            punchLater_ = After(
                0.7,
                [self, firstUnread] {
                    UIMailConversationView* view = self.Get();
                    RecyclingList* shown = view ? view->_scroller.Get() : nullptr;
                    RecyclingCellView* row = shown ? shown->GetCellViewAtDataIndex(firstUnread) : nullptr;
                    auto* rect = row ? row->Object().GetComponent<RectTransform>() : nullptr;
                    if (rect == nullptr) return;
                    const Weak<RectTransform> punched(rect);
                    if (auto tween = PunchScale(*rect, Vector3{0.1f, 0.1f, 0.1f}, 0.5f, 10, 1))
                        tween->SetEase(Ease::OutCirc).OnComplete([punched] {
                            if (RectTransform* done = punched.Get()) done->localScale = Vector3{1, 1, 1};
                        });
                },
                {.time = TimeMode::Unscaled, .owner = &Object(), .stopOnDisable = true});
        }
    }
    // A read thread of 10 messages scrolls to its newest; one of 11 is left where the reload put
    // it.
    if (c->IsRead && c->Messages.size() <= 10) ScrollToBottom();
    UIWindowMail* mail = window.Get();
    if (UIMailControls* controls = mail ? mail->MailControls.Get() : nullptr) {
        controls->SetAsReplyOnThread(c->CanReplyToConversation());
        controls->SetupReplyOnThreadButtons();
    }
    // Comes last because the jump and the scroll above choose by the read flags, which must still
    // be as they were when the thread was opened.
    MarkThreadAsRead();
}

// Reaches just the rows that are active now. A row filled later by scrolling starts untranslated,
// since SetData hides its plate.
void UIMailConversationView::TranslateAll() {
    if (RecyclingList* list = _scroller.Get())
        for (RecyclingCellView* view : list->ActiveCellViews())
            if (auto* row = dynamic_cast<UIMailConversationListing*>(view)) row->TranslateMessage();
    ScrollToBottom();
}

void UIMailConversationView::ScrollToBottom() {
    // Half a second later (real time), once the rows have taken their places.
    const Weak<UIMailConversationView> self(this);
    scrollLater_ = After(0.5,
                         [self] {
                             UIMailConversationView* view = self.Get();
                             // The scroll size is read when the timer fires, so it covers the rows
                             // of the reload that came before it.
                             if (RecyclingList* list = view ? view->_scroller.Get() : nullptr)
                                 list->SetScrollPosition(list->ScrollSize());
                         },
                         {.time = TimeMode::Unscaled, .owner = &Object(), .stopOnDisable = true});
}

// A thread that is already read sends nothing, so the repeated LoadView calls of an open thread
// don't repeat the request.
void UIMailConversationView::MarkThreadAsRead() {
    const auto& c = CurrentMailThreadConversation;
    if (!c || c->IsRead) return;
    // Told half a second later; the thread and its messages turn read once the server confirmed.
    mail::GameMail::MarkConversationAsRead(c);
}

// Without a scroll area the answer is no, so neither the indicator nor a history request can
// start.
bool UIMailConversationView::AtTop() const {
    const ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->verticalNormalizedPosition() >= kConversationTopZone;
}

// Older messages can be asked for when the thread has enough messages loaded and no request is
// marked. A historyFromId_ of 0 means none is under way; an update of the thread, a switch to
// another one or disabling the view sets it back to 0. A true result also guarantees that a
// conversation is set, which the drag handlers rely on.
bool UIMailConversationView::CanLoadOlder() const {
    const auto& c = CurrentMailThreadConversation;
    return c && static_cast<std::int32_t>(c->Messages.size()) >= mail_box::kMessagesBeforeLoadingMore &&
           historyFromId_ == 0;
}

// Shows the hint when a drag starts at the top. It loads nothing: the position at the end of the
// drag decides that.
void UIMailConversationView::OnStartDragShowLoadMoreIndicator() {
    if (!CanLoadOlder()) return;
    const bool shown = AtTop();
    views::Show(_showLoadMoreIndicator, shown);
    SceneObject* indicator = _showLoadMoreIndicator.Get();
    auto* rect = shown && indicator != nullptr ? indicator->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // A punch of a tenth of its scale for 0.2 s, back to its size when it ends.
    const Weak<RectTransform> punched(rect);
    if (auto tween = PunchScale(*rect, Vector3{0.1f, 0.1f, 0.1f}, 0.2f, 10, 1))
        tween->SetEase(Ease::OutCirc).OnComplete([punched] {
            if (RectTransform* done = punched.Get()) done->localScale = Vector3{1, 1, 1};
        });
}

void UIMailConversationView::OnEndDragLoadMore() {
    if (!CanLoadOlder()) return;
    // Hidden before the position is checked, so the hint also goes away when the player has
    // dragged down from the top and nothing is loaded.
    views::Show(_showLoadMoreIndicator, false);
    const auto& c = CurrentMailThreadConversation;
    if (!AtTop() || c->Messages.empty()) return;
    // One page at a time: the same oldest id is not asked for again while its page is on its way.
    historyFromId_ = c->Messages.front()->Id;
    MailActions::ConversationThreadGetMessageHistory(c->ThreadId, c->Id, historyFromId_);
}

void UIMailConversationView::OnPrevThread() {
    UIWindowMail* mail = window.Get();
    if (mail == nullptr) return;
    // Logged before the row count is checked, so a tap counts even when the listing is empty.
    Ports::Get<GameControllerPort>().LogMetric(
        "TapOnLeft", {{"tab", std::string(ThreadCategoryName(mail->SelectedCategory()))}});
    const UIMailListingView* listing = mail->MailListingView.Get();
    const auto count = listing ? static_cast<std::int32_t>(listing->ThreadListData.size()) : 0;
    if (count == 0) return;
    // Wraps around at the start: with 5 rows, index 0 goes to 4 and index 3 goes to 2.
    _currentThreadIndex = _currentThreadIndex - 1 < 0 ? count - 1 : _currentThreadIndex - 1;
    LoadThread();
}

void UIMailConversationView::OnNextThread() {
    UIWindowMail* mail = window.Get();
    if (mail == nullptr) return;
    Ports::Get<GameControllerPort>().LogMetric(
        "TapOnRight", {{"tab", std::string(ThreadCategoryName(mail->SelectedCategory()))}});
    const UIMailListingView* listing = mail->MailListingView.Get();
    const auto count = listing ? static_cast<std::int32_t>(listing->ThreadListData.size()) : 0;
    if (count == 0) return;
    // Wraps around at the end: with 5 rows, index 4 goes to 0. An index beyond the end goes to 0
    // as well.
    _currentThreadIndex = _currentThreadIndex + 1 >= count ? 0 : _currentThreadIndex + 1;
    LoadThread();
}

void UIMailConversationView::LoadThread() {
    UIWindowMail* mail = window.Get();
    const UIMailListingView* listing = mail ? mail->MailListingView.Get() : nullptr;
    // The listing can change after the index was set, so the index is checked against the present
    // rows; out of range, the thread on screen stays.
    if (listing == nullptr || _currentThreadIndex < 0 ||
        static_cast<std::size_t>(_currentThreadIndex) >= listing->ThreadListData.size())
        return;
    // Taken by value, so that the entry stays valid if the listing's data is replaced during the
    // two calls below.
    const auto row = listing->ThreadListData[static_cast<std::size_t>(_currentThreadIndex)];
    // The window is told the current thread before it loads it, and the index goes along so that
    // the next arrow tap starts from this row.
    mail->SetCurrentThreadData(row);
    mail->LoadThread(row, _currentThreadIndex);
}

std::int32_t UIMailConversationView::GetNumberOfCells(RecyclingList&) {
    return CurrentMailThreadConversation
               ? static_cast<std::int32_t>(CurrentMailThreadConversation->Messages.size())
               : 0;
}

float UIMailConversationView::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kMessageRowHeight;
}

// Gives the list a row for one message, or null for an index outside the loaded messages. The
// function passed to the list builds a row when a fresh one is needed; new or reused, the row is
// then filled by SetData.
RecyclingCellView* UIMailConversationView::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    const auto& c = CurrentMailThreadConversation;
    if (!c || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= c->Messages.size()) return nullptr;
    auto* row = dynamic_cast<UIMailConversationListing*>(list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIMailConversationListing::Build(parent); }));
    if (row == nullptr) return nullptr;
    row->Object().SetName("Message " + std::to_string(dataIndex));
    row->SetData(c->Messages[static_cast<std::size_t>(dataIndex)], c);
    return row;
}

// Stacks the header over the list. For a height of 1000 the header is centred at 400 and drawn 190
// high, from 305 to 495; the list gets the other 800, from -500 to 300.
UIMailConversationView* UIMailConversationView::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Conversation", &parent, size, at);
    auto* view = root->AddComponent<UIMailConversationView>();
    SceneObject* header = MakeRect("Header", root, {size.x, kConversationHeaderHeight - 10},
                                   {0, size.y / 2 - kConversationHeaderHeight / 2});
    header->AddComponent<Image>()->spriteName = "list_header";
    view->_prevButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Prev", header, {100, 100}, {-460, 0}, "<"));
    view->_nextButton = Weak<ScaleButton>(MakeButton<ScaleButton>("Next", header, {100, 100}, {460, 0}, ">"));
    view->_title = Weak<Text>(Label("Title", header, {640, 60}, {-60, 50}, 32));
    view->_subtitle = Weak<Text>(Label("Members", header, {640, 50}, {-60, -5}, 24));
    view->_dateLabel = Weak<Text>(Label("Date", header, {500, 40}, {-130, -55}, 22));
    view->_countLabel = Weak<Text>(Label("Count", header, {120, 50}, {330, 50}, 26));
    SceneObject* portrait = MakeRect("Avatar", header, {110, 110}, {340, -35});
    view->_avatarHolder = Weak<SceneObject>(portrait);
    view->_avatar = Weak<Image>(Picture("Portrait", portrait, {92, 92}, {}));
    view->_frame = Weak<Image>(Picture("Frame", portrait, {110, 110}, {}, "vanity_old_frame"));
    Image* icon = Picture("Icon", header, {110, 110}, {340, -35}, "alliance_icon");
    icon->Object().SetActive(false);
    view->_icon = Weak<SceneObject>(&icon->Object());
    const float listHeight = size.y - kConversationHeaderHeight;
    ScrollRect* scroll = MakeVerticalScroll("Messages", root, {size.x, listHeight},
                                            {0, -kConversationHeaderHeight / 2}, size.x);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    // The list works on the scroll area's own content and needs the visible height to know how
    // many rows to keep active, so this must match the height given to the scroll area.
    list->content = scroll->content;
    list->viewportHeight = listHeight;
    view->_scroller = Weak<RecyclingList>(list);
    view->_scrollRect = Weak<ScrollRect>(scroll);
    // Lies over the top edge of the list, 40 units below the header's zone, and stays hidden until
    // a drag starts at the top.
    Text* more = Label("Load More", root, {600, 60}, {0, size.y / 2 - kConversationHeaderHeight - 40}, 28);
    more->alignment = Text::Alignment::Center;
    Localize(more, "MessageSystemLoadMore");
    more->Object().SetActive(false);
    view->_showLoadMoreIndicator = Weak<SceneObject>(&more->Object());
    return view;
}

}  // namespace bluegray
