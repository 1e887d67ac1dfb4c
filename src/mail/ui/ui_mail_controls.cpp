/*
 * Switches the mail window's bar between listing, selection and open thread, and turns its button
 * taps into mail requests. The SetAs methods choose the areas and buttons that show; Awake ties
 * the buttons to the On methods, which read the category, the selection or the open thread through
 * `window`. Requests answer through callbacks that hold the controls weakly and, on success,
 * update the bar or lead back to the listing. Blocking, unblocking and leaving ask first; deleting
 * and adding to favourites are sent at once. EmailListingStatus, _threadsGrouped and
 * _allThreadsSelected carry the state between taps.
 */
#include "mail/ui/ui_mail_controls.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
using mail::MailActions;

// The same text serves as the "tab" of the metrics and as the category Reload asks threads for.
std::string CategoryName(Category category) {
    return std::string(ThreadCategoryName(category));
}

void LogMailMetric(const std::string& name, MetricParameters parameters) {
    Ports::Get<GameControllerPort>().LogMetric(name, parameters);
}

void ErrorToast(const std::string& text) {
    MailActions::Toast(texts::Term("Error"), text, "_empty");
}

// A button that is not there is passed over, so the others are still bound.
void ListenMailButton(const Weak<ScaleButton>& button, std::function<void()> action) {
    if (ScaleButton* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// Asks first with the general popup; either answer closes the popup, and "yes" then sends the
// request `send` makes.
void ConfirmThenRequest(const std::string& title, const std::string& text, std::function<void()> send) {
    // The popup's answer comes after this call has returned, so `send` is moved into it and has to
    // hold what it needs by value, not by reference to the caller's locals.
    UIWindowGeneralPopup::ShowGeneral(
        [send = std::move(send)] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
            send();
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        title, text);
}

// Keeps the first of each pair, the thread id, in the selection's order: (7, 1) and (9, 2) give
// [7, 9].
JsonArray ThreadIdsOf(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& selected) {
    JsonArray ids;
    for (const auto& [threadId, id] : selected) ids.push_back(threadId);
    return ids;
}

// The window's thread listing; none without the window.
UIMailListingView* ListingOf(const UIWindowMail* mail) {
    return mail ? mail->MailListingView.Get() : nullptr;
}

// The thread the window shows, when it shows a thread of the listing; none else.
const MailThread* ShownThreadOf(const UIWindowMail* mail) {
    // The cast makes null cover three cases at once: no window, nothing shown, and a shown item
    // that is not a MailThread. Callers need a single check.
    return mail ? dynamic_cast<const MailThread*>(mail->CurrentThreadData.get()) : nullptr;
}

}  // namespace

// The handlers keep a weak reference and look the controls up at each tap, so a tap after the
// controls are gone does nothing. Plain member calls go through `bind`; the two back buttons also
// need the window and have handlers of their own.
void UIMailControls::Awake() {
    const Weak<UIMailControls> self(this);
    const auto bind = [self](const Weak<ScaleButton>& button, void (UIMailControls::*action)()) {
        ListenMailButton(button, [self, action] {
            if (UIMailControls* controls = self.Get()) (controls->*action)();
        });
    };
    bind(_selectButton, &UIMailControls::SetAsEditListing);
    bind(_groupButton, &UIMailControls::OnGroupThreads);
    ListenMailButton(_backFromSelectionButton, [self] {
        UIMailControls* controls = self.Get();
        UIWindowMail* mail = controls ? controls->window.Get() : nullptr;
        // The metric and the listing both need the window's category, so without a window the
        // selection mode stays as it is.
        if (mail == nullptr) return;
        LogMailMetric("TapOnBackSelect", {{"tab", CategoryName(mail->SelectedCategory())}});
        controls->SetAsDefaultListing(mail->SelectedCategory());
    });
    ListenMailButton(_backFromThreadButton, [self] {
        UIMailControls* controls = self.Get();
        if (UIWindowMail* mail = controls ? controls->window.Get() : nullptr)
            mail->SetView(UIWindowMail::MailViewType::Listing);
    });
    bind(_selectAllButton, &UIMailControls::OnSelectAll);
    bind(_translateButton, &UIMailControls::OnTranslate);
    bind(_replyInThreadButton, &UIMailControls::OnReplyToConversation);
    bind(_blockConversationButton, &UIMailControls::OnBlockUser);
    bind(_unblockConversationButton, &UIMailControls::OnUnBlockUser);
    bind(_leaveConversationButton, &UIMailControls::OnLeaveConversation);
    bind(_deleteThreadButton, &UIMailControls::OnDeleteThread);
    bind(_deleteAllButton, &UIMailControls::OnDeleteMultipleThreads);
    bind(_markAsReadButton, &UIMailControls::OnMarkThreadsAsRead);
    bind(_addToFavoriteButton, &UIMailControls::OnAddThreadToFavorites);
}

// The SetAs methods call this first and then show the area they need, so no area lingers from the
// previous mode. Buttons inside an area keep their own shown state, which is why they are reset
// separately.
void UIMailControls::HideAllViews() {
    views::Show(_listingArea, false);
    views::Show(_mailViewArea, false);
    views::Show(_replyArea, false);
}

// The two checkmarks are objects of their own and are not covered here; SetAsDefaultListing sets
// them itself.
void UIMailControls::HideListingButtons() {
    for (const auto* button : {&_selectButton, &_groupButton, &_backFromSelectionButton, &_selectAllButton,
                               &_markAsReadButton, &_deleteAllButton})
        views::Show(*button, false);
}

void UIMailControls::HideThreadButtons() {
    for (const auto* button :
         {&_backFromThreadButton, &_leaveConversationButton, &_blockConversationButton,
          &_unblockConversationButton, &_translateButton, &_addToFavoriteButton, &_deleteThreadButton})
        views::Show(*button, false);
}

void UIMailControls::SetAsDefaultListing(Category category) {
    HideAllViews();
    views::Show(_listingArea, true);
    HideListingButtons();
    views::Show(_selectButton, true);
    views::Show(_groupButton, category == Category::Reports);
    UIWindowMail* mail = window.Get();
    UIMailListingView* listing = ListingOf(mail);
    // Read back from the listing and not kept from the last tap, so the checkmark agrees with the
    // view the listing is in. Without a listing it counts as not grouped.
    _threadsGrouped =
        listing != nullptr && listing->CurrentReportsView == UIMailListingView::ReportsViewDefinition::Group;
    views::Show(_groupAllCheckmark, category == Category::Reports && _threadsGrouped);
    views::Show(_selectAllCheckmark, false);
    EmailListingStatus = ListingStatus::List;
    // Leaving selection mode forgets "select all" and clears the listing's selection with it, so
    // the next selection starts empty.
    _allThreadsSelected = false;
    if (listing != nullptr) listing->SelectAllThreads(false);
}

// Unlike SetAsDefaultListing this keeps _allThreadsSelected and applies it to the checkmark and
// the listing alike, so the two agree on entry. With the flag false, entering clears what was
// selected before.
void UIMailControls::SetAsEditListing() {
    UIWindowMail* mail = window.Get();
    HideAllViews();
    views::Show(_listingArea, true);
    for (const auto* button :
         {&_backFromSelectionButton, &_selectAllButton, &_markAsReadButton, &_deleteAllButton})
        views::Show(*button, true);
    views::Show(_selectButton, false);
    views::Show(_groupButton, false);
    views::Show(_groupAllCheckmark, false);
    if (mail != nullptr) LogMailMetric("TapOnSelect", {{"tab", CategoryName(mail->SelectedCategory())}});
    EmailListingStatus = ListingStatus::Selection;
    views::Show(_selectAllCheckmark, _allThreadsSelected);
    if (UIMailListingView* listing = ListingOf(mail)) listing->SelectAllThreads(_allThreadsSelected);
}

// Chooses the areas and, when a reply is possible, the state of the reply field. It does not touch
// the thread's buttons; SetupReplyOnThreadButtons sets those.
void UIMailControls::SetAsReplyOnThread(bool canReply) {
    HideAllViews();
    views::Show(_mailViewArea, true);
    views::Show(_replyArea, canReply);
    EmailListingStatus = ListingStatus::List;
    if (canReply) EnableOrDisableReplyField();
}

// Null when the window, its conversation view or the conversation is missing, so callers test one
// pointer. It is looked up afresh at each call and therefore follows whatever is open now, while
// the returned pointer keeps that conversation alive for the caller.
std::shared_ptr<MailThreadConversation> UIMailControls::OpenConversation() const {
    UIWindowMail* mail = window.Get();
    UIMailConversationView* view = mail ? mail->MailConversationView.Get() : nullptr;
    return view != nullptr ? view->CurrentMailThreadConversation : nullptr;
}

void UIMailControls::EnableOrDisableReplyField() {
    const auto conversation = OpenConversation();
    if (!conversation) return;
    const auto sender = conversation->GetMessageSender();
    // A conversation without a sender counts as not blocked.
    const bool blocked = sender && MailActions::CheckIfUserIsBlocked(sender->Id);
    const UIWindowMail* mail = window.Get();
    const auto buttons =
        mail_box::ButtonsFor(*conversation, blocked, mail ? mail->SelectedCategory() : Category::Personal);
    // The field and the send button take the same answer, so a player cannot type where sending is
    // off. The placeholder comes from the same result and so fits that state.
    if (InputField* field = _replyField.Get()) field->interactable = buttons.replyEnabled;
    if (ScaleButton* send = _replyInThreadButton.Get()) send->interactable = buttons.replyEnabled;
    views::SetText(_replyPlaceholder, texts::Term(buttons.replyPlaceholder));
}

// Uses the same inputs and rules as the reply field, so buttons and field agree on whether the
// sender is blocked. Without an open conversation the buttons keep their last state.
void UIMailControls::SetupReplyOnThreadButtons() {
    const auto conversation = OpenConversation();
    if (!conversation) return;
    const auto sender = conversation->GetMessageSender();
    const bool blocked = sender && MailActions::CheckIfUserIsBlocked(sender->Id);
    const UIWindowMail* mail = window.Get();
    const auto buttons =
        mail_box::ButtonsFor(*conversation, blocked, mail ? mail->SelectedCategory() : Category::Personal);
    HideThreadButtons();
    views::Show(_addToFavoriteButton, buttons.favorite);
    views::Show(_deleteThreadButton, buttons.remove);
    views::Show(_blockConversationButton, buttons.block);
    views::Show(_unblockConversationButton, buttons.unblock);
    views::Show(_leaveConversationButton, buttons.leave);
}

// Tells a system message from a report by the type of the shown thread: a system message offers
// neither deleting nor adding to favourites. The favourites button is also left out in the
// Favorites tab. Without a window, deleting alone is offered.
void UIMailControls::SetAsReportView() {
    HideAllViews();
    views::Show(_mailViewArea, true);
    HideThreadButtons();
    const UIWindowMail* mail = window.Get();
    const bool system =
        mail != nullptr && dynamic_cast<MailThreadSystemMessage*>(mail->CurrentThreadData.get());
    views::Show(_deleteThreadButton, !system);
    views::Show(_addToFavoriteButton,
                !system && mail != nullptr && mail->SelectedCategory() != Category::Favorites);
}

void UIMailControls::SetAsGroupView() {
    HideAllViews();
    views::Show(_mailViewArea, true);
    HideThreadButtons();
    views::Show(_deleteThreadButton, true);
}

void UIMailControls::Hide() {
    HideAllViews();
    // Puts the status back, so a bar hidden in the middle of a selection does not stay in
    // Selection.
    EmailListingStatus = ListingStatus::List;
}

void UIMailControls::OnGroupThreads() {
    UIWindowMail* mail = window.Get();
    UIMailListingView* listing = ListingOf(mail);
    // SetAsDefaultListing shows the group button for Reports alone; the category is tested again
    // here before the flag flips, so a call from another tab changes nothing.
    if (listing == nullptr || mail->SelectedCategory() != Category::Reports) return;
    _threadsGrouped = !_threadsGrouped;
    views::Show(_groupAllCheckmark, _threadsGrouped);
    if (_threadsGrouped) {
        // LoadGroupedView needs a section, so the first report among the player's threads supplies
        // it and the loop stops there. Threads of other kinds fail the cast and are passed over.
        for (const auto& [id, thread] : Game::Instance().MailThreads) {
            const auto* report = dynamic_cast<const MailThreadReport*>(thread.get());
            if (report == nullptr) continue;
            listing->LoadGroupedView(mail_box::SectionOf(report->ClientType), false, false);
            break;
        }
    } else {
        listing->LoadDefaultView();
    }
    Ports::Get<GameControllerPort>().LogMetricValues("TapOnSortReports",
                                                     {{"threadsSorted", _threadsGrouped}});
}

void UIMailControls::OnSelectAll() {
    UIWindowMail* mail = window.Get();
    UIMailListingView* listing = ListingOf(mail);
    if (listing == nullptr) return;
    // Asks the listing and does not flip the flag, because the selection may have changed since
    // the last tap: with 3 of 5 threads selected a tap selects all 5, and with 5 of 5 it clears
    // them.
    _allThreadsSelected = !listing->IsEveryThreadSelected();
    views::Show(_selectAllCheckmark, _allThreadsSelected);
    listing->SelectAllThreads(_allThreadsSelected);
    // Goes through LogMetricValues because the flag travels as a bool beside the tab's text.
    Ports::Get<GameControllerPort>().LogMetricValues(
        "TapOnSelectAll",
        {{"tab", CategoryName(mail->SelectedCategory())}, {"allThreadsSelected", _allThreadsSelected}});
}

// Resets the flag, the checkmark and the listing together. A flag left true would make the next
// SetAsEditListing select everything again.
void UIMailControls::DeselectAllThreads() {
    _allThreadsSelected = false;
    views::Show(_selectAllCheckmark, false);
    UIWindowMail* mail = window.Get();
    if (UIMailListingView* listing = ListingOf(mail)) listing->SelectAllThreads(false);
}

// Changes the mark alone; _allThreadsSelected and the selection stay as they are. OnSelectAll does
// not rely on the flag, so its next tap still goes by the real selection.
void UIMailControls::ShowHideSelectAllCheckmark(bool shown) {
    views::Show(_selectAllCheckmark, shown);
}

void UIMailControls::OnTranslate() {
    UIWindowMail* mail = window.Get();
    if (UIMailConversationView* conversation = mail ? mail->MailConversationView.Get() : nullptr)
        conversation->TranslateAll();
}

void UIMailControls::OnReplyToConversation() {
    InputField* field = _replyField.Get();
    const auto conversation = OpenConversation();
    if (field == nullptr || !conversation) return;
    const std::string text = mail_box::StripMarkup(field->text());
    // The test runs on the stripped text, the same text that is sent, so a reply with nothing left
    // after stripping goes no further.
    if (mail_box::IsBlank(text)) return;
    const Weak<UIMailControls> self(this);
    // The field is cleared on success alone, so a reply that fails keeps its text for another try.
    // The weak reference covers controls that are gone before the answer comes.
    MailActions::MailSendReplyToConversation(conversation->Id, text, [self](bool ok) {
        if (UIMailControls* controls = self.Get(); controls != nullptr && ok) controls->ClearReplyField();
    });
}

// Runs after a successful block or unblock. The buttons and the reply field are both worked out
// anew, because whether the sender is blocked decides them; refreshing one without the other would
// leave them at odds. The name arrives unescaped and is escaped here for the toast.
void UIMailControls::ShowBlockedResult(bool blocked, const std::string& fullName) {
    SetupReplyOnThreadButtons();
    EnableOrDisableReplyField();
    const std::string name = Utils::EscapeRichText(fullName);
    if (blocked)
        MailActions::Toast(
            texts::Term("BlockedUserNotificationTitle"),
            Utils::ReplaceAll(texts::Term("BlockedUserNotificationMessage"), "{PLAYER_NAME}", name),
            "_empty");
    else
        MailActions::Toast(
            texts::Term("UnBlockedUserNotificationTitle"),
            Utils::ReplaceAll(texts::Term("UnNlockedUserNotificationMessage"), "{PLAYER_NAME}", name),
            "_empty");
}

void UIMailControls::OnBlockUser() {
    const auto conversation = OpenConversation();
    const auto sender = conversation ? conversation->GetMessageSender() : nullptr;
    if (!sender) return;
    // Sender and name are taken before the popup opens, so a "yes" applies to the conversation the
    // tap was made in, even if another is open by then. The name stays unescaped in the handlers
    // and is escaped where it is shown; escaping it here as well would do it twice.
    const std::string fullName = mail_box::SenderFullName(*conversation);
    const Weak<UIMailControls> self(this);
    ConfirmThenRequest(texts::Term("BlockUser"),
                       Utils::ReplaceAll(texts::Term("BlockUserMessagePopUp"), "{PLAYER_NAME}",
                                         Utils::EscapeRichText(fullName)),
                       [self, sender, fullName] {
                           MailActions::BlockUser(sender->Id, sender->Name, sender->AllianceAcronym,
                                                  BlockResult(self, true, fullName));
                       });
}

void UIMailControls::OnUnBlockUser() {
    const auto conversation = OpenConversation();
    const auto sender = conversation ? conversation->GetMessageSender() : nullptr;
    if (!sender) return;
    const std::string fullName = mail_box::SenderFullName(*conversation);
    const Weak<UIMailControls> self(this);
    ConfirmThenRequest(texts::Term("UnblockUserPopUpTitle"), texts::Term("UnblockUserPopUpMessage"),
                       [self, sender, fullName] {
                           // Shares its answer handler with blocking; the false picks the
                           // unblocking texts.
                           MailActions::UnblockUser(sender->Id, BlockResult(self, false, fullName));
                       });
}

// Makes the answer handler for both blocking and unblocking. The controls come in as a weak
// argument because the popup handlers that call this hold no `this`. If the controls are gone, the
// answer is dropped without a toast. A failed unblock of "Ann" reads "We encountered a problem
// while unblocking Ann" and leaves the buttons as they were.
std::function<void(bool)> UIMailControls::BlockResult(Weak<UIMailControls> self, bool block,
                                                      std::string fullName) {
    return [self = std::move(self), block, fullName = std::move(fullName)](bool ok) {
        UIMailControls* controls = self.Get();
        if (controls == nullptr) return;
        if (ok)
            controls->ShowBlockedResult(block, fullName);
        else
            ErrorToast(std::string("We encountered a problem while ") +
                       (block ? "blocking " : "unblocking ") + Utils::EscapeRichText(fullName));
    };
}

// Makes the answer handler shared by leaving, adding to favourites and deleting. `toastKey` is the
// stem of two terms: "DeleteMessageNotification" looks up "DeleteMessageNotificationTitle" and
// "DeleteMessageNotificationText", so a new stem needs both. A failure shows `error` and stays in
// the current view, with nothing reloaded.
std::function<void(bool)> UIMailControls::ReloadAfter(Weak<UIMailControls> self, std::string error,
                                                      std::string toastKey) {
    return [self = std::move(self), error = std::move(error), toastKey = std::move(toastKey)](bool ok) {
        UIMailControls* controls = self.Get();
        if (controls == nullptr) return;
        if (!ok) return ErrorToast(error);
        controls->Reload();
        MailActions::Toast(texts::Term(toastKey + "Title"), texts::Term(toastKey + "Text"), "_empty");
    };
}

// The category is read when the answer arrives and not when the request was sent, so the threads
// fetched are those of the tab the player is on by then. Going back to the listing also leaves the
// thread that was just acted on.
void UIMailControls::Reload() {
    if (UIWindowMail* mail = window.Get()) {
        MailActions::MailGetThreads(CategoryName(mail->SelectedCategory()), false);
        mail->SetView(UIWindowMail::MailViewType::Listing);
    }
}

void UIMailControls::OnLeaveConversation() {
    const auto conversation = OpenConversation();
    if (!conversation) return;
    // The id is copied before the popup opens, so the conversation that was open at the tap is the
    // one left, whatever is open at the answer.
    const std::uint32_t conversationId = conversation->Id;
    const Weak<UIMailControls> self(this);
    ConfirmThenRequest(texts::Term("LeaveConversation"), texts::Term("LeaveConversationConfirmation"),
                       [self, conversationId] {
                           MailActions::LeaveConversation(
                               conversationId,
                               ReloadAfter(self, "We encountered a problem while leaving this conversation",
                                           "LeaveConversationMessageNotification"));
                       });
}

void UIMailControls::OnAddThreadToFavorites() {
    const UIWindowMail* mail = window.Get();
    const MailThread* thread = ShownThreadOf(mail);
    // Null also stands for a shown item that is not a MailThread, so nothing is sent for one.
    if (thread == nullptr) return;
    const Weak<UIMailControls> self(this);
    MailActions::AddThreadsToFavorites(thread->ThreadId,
                                       ReloadAfter(self, "We encountered a problem while adding to favorites",
                                                   "FavoriteMessageNotification"));
}

void UIMailControls::OnDeleteThread() {
    const UIWindowMail* mail = window.Get();
    const MailThread* thread = ShownThreadOf(mail);
    if (thread == nullptr) return;
    const Weak<UIMailControls> self(this);
    // DeleteThreads takes a list, so the single thread goes as an array of one and
    // OnDeleteMultipleThreads can use the same call.
    MailActions::DeleteThreads(JsonArray{thread->ThreadId},
                               ReloadAfter(self, "We encountered a problem while deleting this thread",
                                           "DeleteMessageNotification"));
}

void UIMailControls::OnDeleteMultipleThreads() {
    UIWindowMail* mail = window.Get();
    UIMailListingView* listing = ListingOf(mail);
    if (listing == nullptr) return;
    const auto selected = listing->GetAllSelectedThreads();
    // Ends here without a selection, so no request with an empty list goes out and no success
    // toast appears for nothing.
    if (selected.empty()) return;
    const Weak<UIMailControls> self(this);
    MailActions::DeleteThreads(ThreadIdsOf(selected),
                               ReloadAfter(self, "We encountered a problem while deleting selected threads",
                                           "DeleteMultipleMessageNotification"));
}

void UIMailControls::OnMarkThreadsAsRead() {
    UIWindowMail* mail = window.Get();
    UIMailListingView* listing = ListingOf(mail);
    if (listing == nullptr) return;
    // Logged ahead of the selection check, so a tap with nothing selected is counted too.
    LogMailMetric("TapOnMarkAsRead", {{"tab", CategoryName(mail->SelectedCategory())}});
    const auto selected = listing->GetAllSelectedThreads();
    if (selected.empty()) return;
    const Weak<UIMailControls> self(this);
    // The selection is copied into the handler, so the threads marked below are those named in the
    // request, whatever is selected when the answer comes.
    MailActions::MarkThreadsAsRead(ThreadIdsOf(selected), [self, selected](bool ok) {
        UIMailControls* controls = self.Get();
        if (controls == nullptr) return;
        if (!ok) return ErrorToast("We encountered a problem while reading threads");
        // Success is carried over to the local threads one by one, without the new fetch that
        // Reload makes. This comes before SetView, so the listing is shown with the threads
        // already marked.
        for (const auto& [threadId, id] : selected)
            mail::GameMail::MarkThreadAsRead(Game::Instance(), threadId);
        if (UIWindowMail* shown = controls->window.Get()) shown->SetView(UIWindowMail::MailViewType::Listing);
        MailActions::Toast(texts::Term("MarkAsReadMessageNotificationTitle"),
                           texts::Term("MarkAsReadMessageNotificationText"), "_empty");
    });
}

void UIMailControls::ClearReplyField() {
    if (InputField* field = _replyField.Get()) field->SetTextWithoutNotify("");
}

// Puts the buttons and marks under three areas, so hiding an area hides what it holds. It ends
// with the areas hidden; one of the SetAs methods has to run before a control can be seen.
UIMailControls* UIMailControls::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Controls", &parent, {1060, 240});
    AnchorToBottom(*root, 140);
    root->AddComponent<Image>()->spriteName = "panel_background";
    auto* controls = root->AddComponent<UIMailControls>();
    const auto button = [](const char* name, SceneObject* area, float x, const char* term) {
        return Weak<ScaleButton>(MakeButton<ScaleButton>(name, area, {200, 100}, {x, 0}, TermKey{term}, 28));
    };
    SceneObject* listing = MakeRect("Listing Area", root, {1040, 120}, {0, 50});
    controls->_listingArea = Weak<SceneObject>(listing);
    controls->_selectButton = button("Select", listing, -410, "Select");
    controls->_groupButton = button("Group", listing, 410, "MessageSystemGroupReports");
    // The mark is kept as its object, since it is shown and hidden and its text does not change.
    // At 280 and 60 wide it ends at 310, where the 200 wide group button centred on 410 begins.
    controls->_groupAllCheckmark =
        Weak<SceneObject>(&Label("Grouped", listing, {60, 60}, {280, 0}, 40)->Object());
    controls->_groupAllCheckmark.Get()->GetComponent<Text>()->text = "\u2713";
    // Takes the same place as Select, so the listing modes have to show one of the two and hide
    // the other.
    controls->_backFromSelectionButton = button("Back", listing, -410, "MessageSystemBack");
    controls->_selectAllButton = button("Select All", listing, -150, "SelectAll");
    controls->_selectAllCheckmark =
        Weak<SceneObject>(&Label("All Selected", listing, {60, 60}, {-10, 0}, 40)->Object());
    controls->_selectAllCheckmark.Get()->GetComponent<Text>()->text = "\u2713";
    controls->_markAsReadButton = button("Mark As Read", listing, 150, "MessageSystemMarkAsRead");
    controls->_deleteAllButton = button("Delete", listing, 410, "Delete");

    // Lies on the same spot as the listing area, so the two must not show together; HideAllViews
    // at the start of each mode sees to that.
    SceneObject* thread = MakeRect("Thread Area", root, {1040, 120}, {0, 50});
    controls->_mailViewArea = Weak<SceneObject>(thread);
    controls->_backFromThreadButton = button("Back", thread, -430, "MessageSystemBack");
    controls->_translateButton = button("Translate", thread, -430, "MessageSystemTranslate");
    controls->_leaveConversationButton = button("Leave", thread, -220, "LeaveConversation");
    controls->_blockConversationButton = button("Block", thread, 0, "BlockUser");
    // Shares its place with Block. The two would overlap if mail_box::ButtonsFor offered both at
    // once.
    controls->_unblockConversationButton = button("Unblock", thread, 0, "UnblockUserPopUpTitle");
    controls->_addToFavoriteButton = button("Favorite", thread, 220, "MessageSystemAddToFavorites");
    controls->_deleteThreadButton = button("Delete", thread, 430, "Delete");

    SceneObject* reply = MakeRect("Reply Area", root, {1040, 100}, {0, -65});
    controls->_replyArea = Weak<SceneObject>(reply);
    // Field and send button share the area's width of 1040: the field runs from -515 to 285, the
    // button from 320 to 520, the area's right edge.
    SceneObject* field = MakeRect("Reply Field", reply, {800, 90}, {-115, 0});
    field->AddComponent<Image>()->color = Color{0.96f, 0.95f, 0.9f, 1};
    auto* input = field->AddComponent<InputField>();
    controls->_replyField = Weak<InputField>(input);
    // The hint over the empty field; the field draws what is typed.
    Text* placeholder = Label("Placeholder", field, {780, 80}, {}, 28, Color{0.3f, 0.3f, 0.3f, 1});
    controls->_replyPlaceholder = Weak<Text>(placeholder);
    input->onValueChanged.AddListener(
        [hint = Weak<Text>(placeholder)](const std::string& t) { views::Show(hint, t.empty()); });
    controls->_replyInThreadButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Send", reply, {200, 90}, {420, 0}, TermKey{"Send"}, 28));
    controls->HideAllViews();
    return controls;
}

}  // namespace bluegray
