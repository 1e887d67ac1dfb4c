/*
 * Fills the mail window's thread list and turns taps and drags on it into opened threads,
 * selections and requests for further pages. UIMailListingView rebuilds ThreadListData from the
 * Game state when it is enabled and on each UpdateInbox event, and the recycling list then asks it
 * for cells by index. A UIMailListingCell holds one row of each kind and shows the one that fits
 * the data. What must last is kept outside the rows, because a cell can be refilled with other
 * data: the selection lives on the threads, the mode in the window's controls. A thread requested
 * through ThreadIdToOpen is opened by the filling of its row, so the listing only has to scroll
 * there.
 */
#include "mail/ui/ui_mail_listing_view.hpp"

#include <optional>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_looks.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
// The heights the list reserves for a cell. The Build functions draw a little less, 192 of 200 for
// a thread and 94 of 100 for a header, which leaves the gap between rows. The cell's own rectangle
// takes its height from UIMailListing::kHeight instead.
constexpr float kListingRowHeight = 200;
constexpr float kListingHeaderHeight = 100;
// The share of the scroll range that counts as the bottom: with 3000 units to scroll, the last
// 150.
constexpr float kListingBottomZone = 0.05f;

// Counts the threads the game holds, not the rows of ThreadListData, which also has header and
// info rows. Paging compares this number with _oldDataCount, so both must come from here.
std::int32_t LoadedThreads() {
    return static_cast<std::int32_t>(Game::Instance().MailThreads.size());
}

UIMailControls* ControlsOf(const Weak<UIWindowMail>& window) {
    UIWindowMail* mail = window.Get();
    return mail != nullptr ? mail->MailControls.Get() : nullptr;
}

// A window or controls that are gone count as the normal mode, so callers need no null check of
// their own.
bool InSelection(const Weak<UIWindowMail>& window) {
    const UIMailControls* controls = ControlsOf(window);
    return controls != nullptr && controls->EmailListingStatus == UIMailControls::ListingStatus::Selection;
}

UIMailListingView* ListingOf(const Weak<UIWindowMail>& window) {
    UIWindowMail* mail = window.Get();
    return mail != nullptr ? mail->MailListingView.Get() : nullptr;
}

// The frame around a sender's portrait: the numbered frame with the new avatar frames, else the
// old one.
std::string ListingFrameSprite(std::int32_t frameId) {
    // Frame 3 gives "vanity_frame_3" with the new frames enabled. Without a RemoteConfigManager in
    // the scene the old frame is used.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->NewPlayerAvatarEnabled ? "vanity_frame_" + std::to_string(frameId)
                                                               : std::string("vanity_old_frame");
}

void SetSprite(const Weak<Image>& image, const std::string& sprite) {
    if (Image* target = image.Get()) target->spriteName = sprite;
}

// A punch of a tenth of its scale for 0.2 s, back to its size when it ends.
void PunchListingPart(SceneObject* part) {
    auto* rect = part != nullptr ? part->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Held weakly, because the part may be destroyed during the 0.2 s the tween runs.
    const Weak<RectTransform> punched(rect);
    if (auto tween = PunchScale(*rect, Vector3{0.1f, 0.1f, 0.1f}, 0.2f, 10, 1))
        tween->SetEase(Ease::OutCirc).OnComplete([punched] {
            // Writes scale 1 whatever the scale was before the punch, so only parts that rest at
            // scale 1 may be passed in.
            if (RectTransform* done = punched.Get()) done->localScale = Vector3{1, 1, 1};
        });
}

// A title from GetTitle passes through with its markup. Only the server's type is escaped, since
// it is raw text that could otherwise be read as markup; a report without a type reads "Report".
std::string ReportTitle(const MailThreadReport& report) {
    std::string title = report.GetTitle();
    if (!title.empty()) return title;
    // A kind whose own view is not built yet: its server type names it.
    return Utils::EscapeRichText(report.ServerType.value_or(std::string("Report")));
}

}  // namespace

// ---- UIMailListing

void UIMailListing::Awake() {
    const Weak<UIMailListing> self(this);
    if (ScaleButton* button = _button.Get())
        button->onClick.AddListener([self] {
            if (UIMailListing* row = self.Get()) row->OnClick();
        });
}

// Puts the shared parts into a base state, since a reused row still shows what its former thread
// left. The title, subtitle and date texts are not touched here, so each kind of thread has to
// write its own.
void UIMailListing::SetDefaults(const MailThread& thread) {
    _inEditMode = InSelection(window);
    _isSelected = thread.IsSelected;
    // A read row dims its title only a little: at half strength the coloured result words of the
    // battle reports no longer stand out 3:1 from the light row.
    if (Text* title = _title.Get()) title->color.a = thread.IsRead ? 0.9f : 1.0f;
    views::Show(_checkmarkHolder, _inEditMode);
    views::Show(_checkmark, _isSelected);
    views::Show(_selectMessageBg, _isSelected);
    // Runs at every refill in selection mode, so a reload after one tap also pops the marks of the
    // other selected rows in view.
    if (_inEditMode && _isSelected) PunchCheckmark();
    views::Show(_avatarHolder, false);
    views::Show(_mailIcon, false);
    views::Show(_giftIcon, false);
    views::Show(_readMessageBg, thread.IsRead);
    views::Show(_unreadMessageBg, !thread.IsRead);
    views::Show(_multipleMessageBg, false);
    views::Show(_subtitle, true);
    views::Show(_countHolder, false);
    if (UIComponentRedDot* dot = _redDot.Get()) dot->Hide();
}

void UIMailListing::Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index) {
    // Must come before _currentMailThread is replaced: the callbacks hold the former pack by
    // reference, and that pointer may be the last thing that keeps the pack alive.
    _packWatch.list.clear();
    _currentThreadIndex = index;
    _currentMailThread = data;
    if (auto* thread = dynamic_cast<MailThread*>(data.get())) {
        // Goes before the branches below, which override it: a group shows its count again, and a
        // report without a subtitle hides that line.
        SetDefaults(*thread);
        if (auto* conversation = dynamic_cast<MailThreadConversation*>(thread)) {
            SetAsConversation(*conversation);
        } else if (auto* group = dynamic_cast<MailThreadGroup*>(thread)) {
            views::SetText(_title, group->GetTitle());
            views::SetText(_subtitle, group->GetSubtitle());
            views::SetText(_dateLabel, group->FirstReport ? group->UpdatedAtString : std::string());
            // A group of one report shows no count; from two on the plate appears.
            views::Show(_countHolder, group->Reports.size() > 1);
            views::SetText(_countLabel,
                           Utils::FormatNumber(static_cast<std::int64_t>(group->Reports.size())));
            // Each group kind has its own picture, so that a reused row never keeps another's.
            const std::string icon =
                group->GroupType == MailThreadGroup::GroupTypeDefinition::Gather  ? "gather_icon"
                : group->GroupType == MailThreadGroup::GroupTypeDefinition::Trade ? "alliance_trade_resources"
                                                                                  : std::string();
            ShowIcon(icon);
        } else if (auto* pack = dynamic_cast<ReportStorePack*>(thread)) {
            // "Loading..." until the pack's title is known (a bundle's comes with its asset).
            views::SetText(_title, texts::Term("Loading") + "...");
            // Cleared here because WatchStorePack passes over empty values and would leave the
            // former thread's subtitle standing. All three texts are written before the watch
            // starts, since subscribing may already replace them.
            views::SetText(_subtitle, std::string());
            views::SetText(_dateLabel, pack->UpdatedAtString);
            WatchStorePack(*pack);
        } else if (auto* report = dynamic_cast<MailThreadReport*>(thread)) {
            // With a status the title is the status, a space and GetTitle(). Without one
            // ReportTitle is used, which has a fallback for an empty title.
            const std::string status = mail::ReportDarkStatus(*report);
            views::SetText(_title, status.empty() ? ReportTitle(*report) : status + " " + report->GetTitle());
            views::SetText(_subtitle, report->GetSubtitle());
            views::Show(_subtitle, !report->GetSubtitle().empty());
            views::SetText(_dateLabel, report->UpdatedAtString);
            ShowIcon(mail::ReportIcon(*report));
        }
    } else if (auto* message = dynamic_cast<MailThreadSystemMessage*>(data.get())) {
        SetAsSystemMessage(*message);
    }
    // Comes last because it may act as a tap on this row, and OnClick needs the thread and index
    // stored above.
    OpenSpecificThread(data);
}

void UIMailListing::SetAsConversation(const MailThreadConversation& conversation) {
    // The date and the portrait below are read from the last message, so a conversation without
    // one stops here.
    if (!conversation.LastMessage) return;
    views::SetText(_title, conversation.GetTitle());
    views::SetText(_subtitle, conversation.GetSubtitle());
    views::SetText(_dateLabel, conversation.LastMessage->TimestampString);
    const auto count = static_cast<std::int64_t>(conversation.Messages.size());
    const std::int32_t unread = conversation.GetUnreadMessagesCount();
    views::Show(_countHolder, count > 0);
    // With 3 unread of 12 messages the label reads 3/12, the 3 in red; with none unread it reads
    // 12.
    views::SetText(_countLabel, unread >= 1 ? "<color=#CC0000>" + Utils::FormatNumber(unread) + "</color>/" +
                                                  Utils::FormatNumber(count)
                                            : Utils::FormatNumber(count));
    views::Show(_multipleMessageBg, conversation.IsAllianceConversation && count > 1);
    // An alliance conversation shows the alliance's picture; any other its last sender's portrait.
    if (conversation.IsAllianceConversation) {
        ShowIcon("alliance_icon");
        return;
    }
    const MailConversationMessageSender* sender = conversation.LastMessage->Sender.get();
    views::Show(_avatarHolder, true);
    // A message without a sender falls back to side 0, avatar 0 and frame 0 rather than keeping
    // the portrait of the row's former thread.
    SetSprite(_playerAvatar, Utils::GetAvatarIconName(sender ? static_cast<int>(sender->PlayerSide) : 0,
                                                      sender ? sender->AvatarId : 0));
    SetSprite(_playerFrame, ListingFrameSprite(sender ? sender->FrameId : 0));
}

void UIMailListing::ShowIcon(const std::string& sprite) {
    // Every row kind sets its own picture, so that a reused row never keeps another's.
    views::Show(_mailIcon, !sprite.empty());
    // An empty name only hides the picture. Its old sprite stays on the image until the next name
    // that is not empty replaces it.
    if (SceneObject* iconObject = _mailIcon.Get(); iconObject != nullptr && !sprite.empty())
        if (auto* image = iconObject->GetComponent<Image>()) image->spriteName = sprite;
}

void UIMailListing::PunchCheckmark() {
    PunchListingPart(_checkmark.Get());
}

// Lets the row follow a pack whose texts arrive later. The three subscriptions share one callback,
// which ignores the value it is handed and reads title and subtitle from the pack again, so the
// order in which they arrive does not matter. The pack must outlive the subscriptions; the row
// ensures this by holding the thread and clearing _packWatch first in Set.
void UIMailListing::WatchStorePack(ReportStorePack& pack) {
    const Weak<UIMailListing> self(this);
    // Empty values are passed over: the row keeps what it shows until a text is known.
    const auto show = [self, &pack](const ReportStorePack::OptionalText&) {
        UIMailListing* row = self.Get();
        if (row == nullptr) return;
        // There are three cases: a known title is shown, a missing one while the bundle loads
        // leaves "Loading..." in place, and a missing one with nothing loading clears the line.
        if (std::string title = pack.ListingTitle(); !title.empty()) {
            views::SetText(row->_title, title);
        } else if (!pack.BundleLoading()) {
            // A bundle whose asset never came has no title to wait for.
            views::SetText(row->_title, std::string());
        }
        if (std::string subtitle = pack.ListingSubtitle(); !subtitle.empty()) {
            views::SetText(row->_subtitle, subtitle);
            views::Show(row->_subtitle, true);
        }
    };
    // Each subscriber receives the current value at once: the row shows what is known now.
    _packWatch.list.push_back(pack.ReportTitle().Subscribe(show));
    _packWatch.list.push_back(pack.ReportDescription().Subscribe(show));
    // The end of loading matters even when no text came with it, as it is what lets the callback
    // clear "Loading...". The wrapper only adapts the bool to the callback's parameter, which is
    // unused.
    _packWatch.list.push_back(pack.Loading().Subscribe([show](bool) { show(std::nullopt); }));
}

// A system message is not a MailThread, so Set does not run SetDefaults for it. Every part that
// another kind of thread may have left visible has to be set here; a new part of the row needs a
// line in both methods.
void UIMailListing::SetAsSystemMessage(const MailThreadSystemMessage& message) {
    _inEditMode = false;
    _isSelected = false;
    if (Text* title = _title.Get()) title->color.a = message.IsRead ? 0.9f : 1.0f;
    views::Show(_readMessageBg, message.IsRead);
    views::Show(_unreadMessageBg, !message.IsRead);
    views::Show(_checkmarkHolder, false);
    views::Show(_checkmark, false);
    views::Show(_selectMessageBg, false);
    views::Show(_multipleMessageBg, false);
    // The game's letters show the portrait of the player's side.
    views::Show(_avatarHolder, true);
    // Side 1 gives "1_avatar_0". Before the user is loaded, side 0 stands in.
    const auto& user = Game::Instance().m_User;
    SetSprite(_playerAvatar,
              std::to_string(user ? static_cast<int>(user->GetPlayerSide()) : 0) + "_avatar_0");
    // The game's letters have no frame of their own: the plain one, never the last sender's.
    SetSprite(_playerFrame, "vanity_old_frame");
    views::Show(_mailIcon, false);
    // The gift shows only while a reward is still waiting, and goes once it is claimed and the row
    // is filled again.
    views::Show(_giftIcon, message.HasRewards && !message.IsRewardClaimed);
    views::SetText(_title, message.IsWelcomeBack ? texts::Term("WelcomeBackLetterMessageTitle")
                                                 : Utils::EscapeRichText(message.Subject));
    views::Show(_subtitle, false);
    views::Show(_countHolder, false);
    views::SetText(_dateLabel, message.TimestampString);
    if (UIComponentRedDot* dot = _redDot.Get()) {
        if (mail::report_views::HasNotification(message))
            dot->Show("!", true, false);
        else
            dot->Hide();
    }
}

// Called at the end of each fill. It opens the row's thread when the window has a pending request
// for that id, through the same path as a tap.
void UIMailListing::OpenSpecificThread(const std::shared_ptr<MailThreadData>& data) {
    UIWindowMail* mail = window.Get();
    if (mail == nullptr || !mail->ThreadIdToOpen || !data) return;
    std::optional<std::uint32_t> id;
    if (const auto* thread = dynamic_cast<const MailThread*>(data.get())) id = thread->Id;
    if (const auto* message = dynamic_cast<const MailThreadSystemMessage*>(data.get())) id = message->Id;
    // Compares two optionals: data that is neither a thread nor a system message leaves id empty,
    // which never equals the pending request.
    if (id != mail->ThreadIdToOpen) return;
    OnClick();
    // Clears the request once it is served; otherwise the next refill of this row would open the
    // thread again.
    mail->ResetThreadIdToOpen();
}

// A tap on a thread toggles its selection in selection mode and opens it otherwise. A system
// message has no selection and opens in either mode.
void UIMailListing::OnClick() {
    UIWindowMail* mail = window.Get();
    if (!_currentMailThread || mail == nullptr) return;
    // The local pointer keeps the thread alive and unchanged through SelectThread below, whose
    // reload may refill this very row with other data.
    if (auto thread = std::dynamic_pointer_cast<MailThread>(_currentMailThread)) {
        if (InSelection(window)) {
            _isSelected = !_isSelected;
            views::Show(_checkmark, _isSelected);
            views::Show(_selectMessageBg, _isSelected);
            if (UIMailListingView* listing = ListingOf(window)) {
                // Stores the flag on the thread and reloads the list. The check for "all selected"
                // has to follow, since it reads those stored flags.
                listing->SelectThread(thread->ThreadId, _isSelected);
                if (UIMailControls* controls = ControlsOf(window))
                    controls->ShowHideSelectAllCheckmark(listing->IsEveryThreadSelected());
            }
            return;
        }
        // The window learns the current thread before it is told to load it; the system message
        // branch keeps the same order.
        mail->SetCurrentThreadData(thread);
        mail->LoadThread(thread, _currentThreadIndex);
        return;
    }
    if (auto message = std::dynamic_pointer_cast<MailThreadSystemMessage>(_currentMailThread)) {
        mail->SetCurrentThreadData(message);
        Ports::Get<GameControllerPort>().LogMetricValues(
            "ReadSystemMessage", {{"id", std::to_string(message->Id)},
                                  {"timestamp", static_cast<std::int64_t>(message->Timestamp)}});
        mail->LoadThread(message, _currentThreadIndex);
    }
}

UIMailListing* UIMailListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Thread", &parent, {1040, kListingRowHeight - 8});
    // Light rows under dark texts: the result words and the unread count are coloured for them.
    auto* image = object->AddComponent<Image>();
    image->color = Color{0.97f, 0.95f, 0.88f, 1};
    auto* button = object->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(image);
    auto* row = object->AddComponent<UIMailListing>();
    row->_button = Weak<ScaleButton>(button);
    // Each plate covers the whole row, 1040 by 192. Filling the row decides which are visible:
    // read and unread exclude each other, while the selected and multiple plates are switched on
    // their own.
    const auto part = [object](const char* name, Color color) {
        Image* picture = Picture(name, object, {1040, kListingRowHeight - 8}, {});
        picture->color = color;
        return Weak<SceneObject>(&picture->Object());
    };
    row->_readMessageBg = part("Read", Color{0.94f, 0.92f, 0.87f, 1});
    row->_unreadMessageBg = part("Unread", Color{0.97f, 0.95f, 0.88f, 1});
    // An alliance conversation of many messages lies on a plate of its own.
    row->_multipleMessageBg = part("Multiple", Color{0.93f, 0.9f, 0.8f, 1});
    row->_selectMessageBg = part("Selected", Color{0.82f, 0.9f, 0.97f, 1});
    const Color ink{0.1f, 0.08f, 0.06f, 1};
    // The mark is a child of this box, so hiding the box outside selection mode hides the mark as
    // well.
    SceneObject* holder = MakeRect("Check", object, {70, 70}, {-470, 0});
    holder->AddComponent<Image>()->color = Color::White();
    row->_checkmarkHolder = Weak<SceneObject>(holder);
    Text* mark = Label("Mark", holder, {70, 70}, {}, 44, Color{0.05f, 0.35f, 0.05f, 1});
    mark->text = "\u2713";
    mark->alignment = Text::Alignment::Center;
    row->_checkmark = Weak<SceneObject>(&mark->Object());
    row->_mailIcon =
        Weak<SceneObject>(&Picture("Icon", object, {110, 110}, {-400, 0}, "mail_icon")->Object());
    // Shares its place at -400 with the mail icon above. Filling a row hides one or both and then
    // shows at most the one its kind needs.
    SceneObject* avatar = MakeRect("Avatar", object, {120, 120}, {-400, 0});
    avatar->SetActive(false);
    row->_avatarHolder = Weak<SceneObject>(avatar);
    row->_playerAvatar = Weak<Image>(Picture("Portrait", avatar, {100, 100}, {}));
    row->_playerFrame = Weak<Image>(Picture("Frame", avatar, {120, 120}, {}, "vanity_old_frame"));
    row->_giftIcon = Weak<SceneObject>(&Picture("Gift", object, {70, 70}, {460, -50}, "gift_icon")->Object());
    Text* title = Label("Title", object, {600, 60}, {-20, 45}, 32, ink);
    // Long titles shrink from size 32 down to 18 at the least before they no longer fit.
    title->enableAutoSizing = true;
    title->fontSizeMax = 32;
    title->fontSizeMin = 18;
    row->_title = Weak<Text>(title);
    // Report subtitles run long: they shrink to stay on their line.
    Text* subtitle = Label("Subtitle", object, {600, 50}, {-20, -15}, 26, ink);
    subtitle->enableAutoSizing = true;
    subtitle->fontSizeMax = 26;
    row->_subtitle = Weak<Text>(subtitle);
    row->_dateLabel = Weak<Text>(Label("Date", object, {600, 40}, {-20, -65}, 22, ink));
    SceneObject* plate = MakeRect("Count", object, {150, 50}, {420, 45});
    plate->AddComponent<Image>()->color = Color::White();
    row->_countHolder = Weak<SceneObject>(plate);
    Text* count = Label("Value", plate, {140, 46}, {}, 26, ink);
    count->alignment = Text::Alignment::Center;
    row->_countLabel = Weak<Text>(count);
    SceneObject* dotObject = MakeRect("Dot", object, {50, 50}, {470, 60});
    dotObject->AddComponent<Canvas>();
    dotObject->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    // The dot component does not find its parts by itself here: rectangle, canvas and label are
    // handed to it before the row is first filled and calls Show or Hide.
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    Text* dotCount = Label("Count", dotObject, {50, 50}, {}, 24);
    dotCount->alignment = Text::Alignment::Center;
    dot->_label = Weak<Text>(dotCount);
    row->_redDot = Weak<UIComponentRedDot>(dot);
    return row;
}

// ---- UIMailListingHeader

void UIMailListingHeader::Awake() {
    const Weak<UIMailListingHeader> self(this);
    if (ScaleButton* button = _toggleButton.Get())
        button->onClick.AddListener([self] {
            if (UIMailListingHeader* row = self.Get()) row->OnToggle();
        });
}

// Takes the section's state from the data each time, so a header reused for another section shows
// that section's state. Data of another type leaves the row as it is.
void UIMailListingHeader::Set(const std::shared_ptr<MailThreadData>& data, std::int32_t /*index*/) {
    const auto* header = dynamic_cast<const MailThreadHeader*>(data.get());
    if (header == nullptr) return;
    views::SetText(_title, header->Title);
    _isExpanded = header->IsExpanded;
    _currentHeaderType = header->HeaderType;
    SetExpandedState();
}

void UIMailListingHeader::OnDisable() {
    // A recycled header forgets its section's state.
    _isExpanded = false;
}

// Turns the arrow to the angle of _isExpanded, 0 for closed and -90 for open. The current angle is
// kept in _toggleAngle, so a tap in the middle of a turn, say at -45, goes back from there instead
// of jumping to an end position.
void UIMailListingHeader::SetExpandedState() {
    Text* icon = _toggleIcon.Get();
    auto* rect = icon != nullptr ? icon->Object().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    const Weak<UIMailListingHeader> self(this);
    // Stops a turn still under way, or two tweens would write the angle in turns. It finds the
    // earlier one through the SetTarget call at the end, which must therefore name the same
    // rectangle.
    TweenRunner::Instance().KillTweensOf(rect);
    TweenTo(
        [self] {
            // The tween may outlive the row, so both callbacks look the row up again; the setter
            // then does nothing.
            const UIMailListingHeader* row = self.Get();
            return row != nullptr ? row->_toggleAngle : 0.0f;
        },
        [self](float angle) {
            UIMailListingHeader* row = self.Get();
            Text* arrow = row != nullptr ? row->_toggleIcon.Get() : nullptr;
            if (arrow == nullptr) return;
            row->_toggleAngle = angle;
            if (auto* turned = arrow->Object().GetComponent<RectTransform>())
                turned->localRotation = Quaternion::AboutZ(angle);
        },
        _isExpanded ? -90.0f : 0.0f, 0.3f)
        ->SetTarget(rect);
}

void UIMailListingHeader::OnToggle() {
    _isExpanded = !_isExpanded;
    SetExpandedState();
    // Indexed by the numeric value of HeaderType, so 1 logs "PvP" and 3 logs "Scout". The order
    // must match the enum, and a new section needs its name here.
    static constexpr const char* kNames[] = {"", "PvP", "PvE", "Scout", "Other"};
    Ports::Get<GameControllerPort>().LogMetricValues(
        "TapOnSortReports",
        {{"category", kNames[static_cast<int>(_currentHeaderType)]}, {"isExpanded", _isExpanded}});
    // Comes last because it reloads the list, which may hide this header or refill it for another
    // section. The new state is passed along, as the listing does not read it from the row.
    if (UIMailListingView* listing = ListingOf(window))
        listing->LoadGroupedView(_currentHeaderType, _isExpanded, true);
}

UIMailListingHeader* UIMailListingHeader::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Header", &parent, {1040, kListingHeaderHeight - 6});
    auto* image = object->AddComponent<Image>();
    image->spriteName = "list_header";
    auto* button = object->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(image);
    auto* row = object->AddComponent<UIMailListingHeader>();
    row->_toggleButton = Weak<ScaleButton>(button);
    row->_title = Weak<Text>(Label("Title", object, {800, 70}, {-60, 0}, 32));
    Text* arrow = Label("Toggle", object, {60, 60}, {470, 0}, 34);
    arrow->text = ">";
    arrow->alignment = Text::Alignment::Center;
    row->_toggleIcon = Weak<Text>(arrow);
    return row;
}

// ---- UIMailListingInfo

void UIMailListingInfo::Set(const std::shared_ptr<MailThreadData>& data, std::int32_t /*index*/) {
    if (const auto* info = dynamic_cast<const MailThreadInfo*>(data.get()))
        views::SetText(_title, info->Title);
}

UIMailListingInfo* UIMailListingInfo::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Info", &parent, {1040, kListingHeaderHeight - 6});
    object->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    auto* row = object->AddComponent<UIMailListingInfo>();
    Text* title = Label("Title", object, {980, 70}, {}, 28, Color{0.1f, 0.08f, 0.06f, 1});
    title->alignment = Text::Alignment::Center;
    row->_title = Weak<Text>(title);
    return row;
}

// ---- UIMailListingView

void UIMailListingView::Awake() {
    // The list calls back through this pointer for the number of rows, their heights and their
    // cells.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    const Weak<UIMailListingView> self(this);
    if (ScrollRect* scroll = _scrollRect.Get()) {
        // The indicator is decided when the drag begins and the request when it ends, so the two
        // listeners check the position separately.
        scroll->onBeginDrag.AddListener([self] {
            if (UIMailListingView* view = self.Get()) view->OnStartDragShowLoadMoreIndicator();
        });
        scroll->onEndDrag.AddListener([self] {
            if (UIMailListingView* view = self.Get()) view->OnEndDragLoadMore();
        });
    }
}

void UIMailListingView::OnEnable() {
    views::Show(_showLoadMoreIndicator, false);
    ResetScrollRectContentPosition();
    const Weak<UIMailListingView> self(this);
    // Subscribed before the first load, so that an inbox update the load may set off is not
    // missed.
    inbox_ = GameManagerEvents::UpdateInbox.Subscribe([self] {
        if (UIMailListingView* view = self.Get()) view->LoadView();
    });
    LoadView();
}

void UIMailListingView::OnDisable() {
    // Drops the subscription, so a hidden listing is not rebuilt; OnEnable loads afresh instead.
    inbox_ = {};
}

// The grouped view is rebuilt with its last section closed. Any category other than Reports goes
// to LoadDefaultView, which also sets CurrentReportsView back to Default, so the grouping does not
// survive a change of category.
void UIMailListingView::LoadView() {
    const UIWindowMail* mail = window.Get();
    if (mail != nullptr && mail->SelectedCategory() == Category::Reports &&
        CurrentReportsView == ReportsViewDefinition::Group)
        LoadGroupedView(_currentHeaderType, false, false);
    else
        LoadDefaultView();
}

void UIMailListingView::ShowNoMessages() {
    // Reads ThreadListData, so it has to run after the list is rebuilt. A single header or info
    // row already counts as content.
    views::Show(_noMessages, ThreadListData.empty());
}

void UIMailListingView::LoadDefaultView() {
    CurrentReportsView = ReportsViewDefinition::Default;
    _lastThreadData.reset();
    // Remembers the last real thread of the old rows, skipping headers and info rows. This must
    // happen before ThreadListData is replaced, as the jump below looks for the same object in the
    // new rows.
    for (auto it = ThreadListData.rbegin(); it != ThreadListData.rend(); ++it) {
        if (dynamic_cast<MailThread*>(it->get()) || dynamic_cast<MailThreadSystemMessage*>(it->get())) {
            _lastThreadData = *it;
            break;
        }
    }
    ThreadListData = mail_box::DefaultListing(Game::Instance());
    ShowNoMessages();
    // A count other than 0 means a further page was asked for, so the list goes to where the old
    // rows ended. On the way back from an opened thread it keeps its scroll position instead.
    if (!BackFromThreadView && _oldDataCount != 0)
        JumpToDataIndex(_lastThreadData);
    else
        ReloadData();
    // Runs after the reload, so that a request served by the rows in view is already cleared and
    // causes no jump.
    ShowThreadToOpen();
}

void UIMailListingView::ShowThreadToOpen() {
    const UIWindowMail* mail = window.Get();
    RecyclingList* list = _scroller.Get();
    // The rows in view filled already: a request still standing names a row out of view, or a
    // thread not loaded (a later page may bring it).
    if (mail == nullptr || list == nullptr || !mail->ThreadIdToOpen) return;
    const std::uint32_t wanted = *mail->ThreadIdToOpen;
    for (std::size_t i = 0; i < ThreadListData.size(); ++i) {
        const MailThreadData* data = ThreadListData[i].get();
        std::optional<std::uint32_t> id;
        if (const auto* thread = dynamic_cast<const MailThread*>(data)) id = thread->Id;
        if (const auto* message = dynamic_cast<const MailThreadSystemMessage*>(data)) id = message->Id;
        // Header and info rows have an empty id, which differs from every wanted one. If no row
        // matches, the request stays pending for the next load.
        if (id != wanted) continue;
        // Filling the row opens the thread.
        list->JumpToDataIndex(static_cast<std::int32_t>(i));
        return;
    }
}

// Shows the reports by section, with the given section open or closed. A tap on a header passes
// toggleOnGroup and returns the list to the top; a refresh keeps the scroll position.
void UIMailListingView::LoadGroupedView(mail_box::HeaderType type, bool isExpanded, bool toggleOnGroup) {
    // Asked for before the rows change: the selection queries look only at ThreadListData, so a
    // thread selected in a section that closes would drop out of their sight while still flagged.
    if (UIMailControls* controls = ControlsOf(window)) controls->DeselectAllThreads();
    _currentHeaderType = type;
    CurrentReportsView = ReportsViewDefinition::Group;
    std::int32_t counted = 0;
    ThreadListData = mail_box::GroupedListing(Game::Instance(), type, isExpanded, &counted);
    if (RecyclingList* list = _scroller.Get()) {
        if (toggleOnGroup)
            list->ReloadData(0);
        else
            ReloadData();
    }
    ShowNoMessages();
    ShowThreadToOpen();
    // Sections can leave the list short, so a further page is tried at once. Only the open Other
    // section with 7 or more counted goes without: at 6 it still asks. OnEndDragLoadMore applies
    // its own conditions, so nothing is sent unless the list stands at its bottom.
    if (!(isExpanded && type == mail_box::HeaderType::Other && counted >= 7)) OnEndDragLoadMore();
}

void UIMailListingView::ReloadData() {
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    // Keeps the place as a fraction of the scroll range: position 600 of 3000 reloads at 0.2. A
    // list too short to scroll has extent 0 and reloads at the top, which also avoids a division
    // by zero.
    const float extent = list->ScrollSize();
    list->ReloadData(extent > 0 ? list->ScrollPosition() / extent : 0);
}

void UIMailListingView::JumpToDataIndex(const std::shared_ptr<MailThreadData>& last) {
    RecyclingList* list = _scroller.Get();
    if (list == nullptr) return;
    // The list must take in the new rows before it can jump to one of them. Without a former last
    // row it simply stays at the top.
    list->ReloadData(0);
    if (!last) return;
    for (std::size_t i = 0; i < ThreadListData.size(); ++i) {
        if (ThreadListData[i] != last) continue;
        // The former last row stands at 0.8 of the list's height: the new rows show below it.
        list->JumpToDataIndex(static_cast<std::int32_t>(i));
        // With a list 1500 high the position moves back by 1200, which leaves 300 units: the
        // former last row of 200 and the first 100 of the next one.
        list->SetScrollPosition(list->ScrollPosition() - 0.8f * list->viewportHeight);
        return;
    }
    // The former last thread is no longer listed, for example after it was deleted.
    ReloadData();
}

// Forgets the last page request, so the next default load keeps its position rather than jumping
// to an old last row.
void UIMailListingView::ResetOldDataCount() {
    _oldDataCount = 0;
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
    BackFromThreadView = false;
}

bool UIMailListingView::AtBottom() const {
    // The scroll view's vertical position: 1 at the top, 0 at the bottom.
    const ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->verticalNormalizedPosition() <= kListingBottomZone;
}

bool UIMailListingView::CanLoadMore() const {
    return mail_box::CanLoadMore(InSelection(window), LoadedThreads(), _oldDataCount);
}

void UIMailListingView::ResetScrollRectContentPosition() {
    // The list's scroll view carries no inertia to stop: the content only goes back to the top.
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

// Shows the hint only when the drag starts in the bottom zone; a drag that starts higher up hides
// it.
void UIMailListingView::OnStartDragShowLoadMoreIndicator() {
    if (!CanLoadMore()) return;
    const bool shown = AtBottom();
    views::Show(_showLoadMoreIndicator, shown);
    if (shown) PunchListingPart(_showLoadMoreIndicator.Get());
}

// Asks for the next page if the list stands at the bottom when the drag ends, so a drag that began
// there but was pulled back up sends nothing. LoadGroupedView calls this too, without any drag.
void UIMailListingView::OnEndDragLoadMore() {
    if (!CanLoadMore()) return;
    views::Show(_showLoadMoreIndicator, false);
    const UIWindowMail* mail = window.Get();
    if (mail == nullptr || !AtBottom()) return;
    BackFromThreadView = false;
    // Set before the request goes out: when the answer reloads the inbox, LoadDefaultView takes a
    // count other than 0, together with the cleared BackFromThreadView, as the sign to jump to the
    // former last row.
    _oldDataCount = LoadedThreads();
    mail::MailActions::MailGetThreads(std::string(ThreadCategoryName(mail->SelectedCategory())), true);
}

void UIMailListingView::SelectAllThreads(bool isSelected) {
    mail_box::SelectAllThreads(ThreadListData, isSelected);
    ReloadData();
}

// The flag is stored on the thread and the rows pick it up as the reload refills them, so a
// selection holds while its row is scrolled out of view.
void UIMailListingView::SelectThread(std::uint32_t threadId, bool isSelected) {
    mail_box::SelectThread(ThreadListData, threadId, isSelected);
    ReloadData();
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> UIMailListingView::GetAllSelectedThreads() const {
    return mail_box::GetAllSelectedThreads(ThreadListData);
}

bool UIMailListingView::IsEveryThreadSelected() const {
    return mail_box::IsEveryThreadSelected(ThreadListData);
}

std::int32_t UIMailListingView::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(ThreadListData.size());
}

// Must agree with the kind of row UIMailListingCell::Set picks: header and info rows take 100,
// everything else 200. An index out of range gets the height of a thread row.
float UIMailListingView::GetCellViewSize(RecyclingList&, std::int32_t dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= ThreadListData.size())
        return kListingRowHeight;
    const MailThreadData* row = ThreadListData[static_cast<std::size_t>(dataIndex)].get();
    const bool small = dynamic_cast<const MailThreadHeader*>(row) || dynamic_cast<const MailThreadInfo*>(row);
    return small ? kListingHeaderHeight : kListingRowHeight;
}

RecyclingCellView* UIMailListingView::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= ThreadListData.size()) return nullptr;
    // One cell type serves every kind of row, so the list can reuse any cell for any index. The
    // function passed in builds a new cell when the list needs one.
    auto* cell = dynamic_cast<UIMailListingCell*>(list.GetCellView(
        [](SceneObject& parent) -> RecyclingCellView* { return UIMailListingCell::Build(parent); }));
    if (cell == nullptr) return nullptr;
    cell->Set(ThreadListData[static_cast<std::size_t>(dataIndex)], dataIndex, window);
    return cell;
}

// ---- UIMailListingCell

void UIMailListingCell::Set(const std::shared_ptr<MailThreadData>& data, std::int32_t index,
                            const Weak<UIWindowMail>& window) {
    UIMailListingData* row = nullptr;
    std::string name = "MailThread#";
    // Anything that is neither a header nor an info row goes to the thread row, system messages
    // included.
    if (dynamic_cast<const MailThreadHeader*>(data.get())) {
        row = header.Get();
        name = "MailThreadHeader#";
    } else if (dynamic_cast<const MailThreadInfo*>(data.get())) {
        row = info.Get();
        name = "MailThreadInfo#";
    } else {
        row = thread.Get();
    }
    // The switch comes before the fill: a header being hidden resets its state in OnDisable, and a
    // row shown for the first time binds its button before it gets data.
    views::Show(thread, row == thread.Get());
    views::Show(header, row == header.Get());
    views::Show(info, row == info.Get());
    Object().SetName(name + std::to_string(index));
    if (row == nullptr) return;
    // Handed over before Set, which already reads the window for the selection mode and for a
    // thread waiting to be opened.
    row->window = window;
    row->Set(data, index);
}

UIMailListingCell* UIMailListingCell::Build(SceneObject& parent) {
    SceneObject* object = views::MakeRect("MailThread", &parent, {1040, UIMailListing::kHeight});
    // Built inactive: the rows wake, and bind their buttons, once their parts are set (the list
    // activates the cell it hands out).
    object->SetActive(false);
    auto* cell = object->AddComponent<UIMailListingCell>();
    cell->thread = Weak<UIMailListing>(UIMailListing::Build(*object));
    cell->header = Weak<UIMailListingHeader>(UIMailListingHeader::Build(*object));
    cell->info = Weak<UIMailListingInfo>(UIMailListingInfo::Build(*object));
    return cell;
}

UIMailListingView* UIMailListingView::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Listing", &parent, size, at);
    auto* view = root->AddComponent<UIMailListingView>();
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, size, {}, size.x);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // JumpToDataIndex measures its 0.8 from this height, so it has to match the height given to
    // the scroll view.
    list->viewportHeight = size.y;
    view->_scroller = Weak<RecyclingList>(list);
    view->_scrollRect = Weak<ScrollRect>(scroll);
    Text* none = Label("No Messages", root, {900, 80}, {0, 200}, 34);
    none->alignment = Text::Alignment::Center;
    Localize(none, "MessageSystemNoMessages");
    view->_noMessages = Weak<SceneObject>(&none->Object());
    // Placed 40 units above the lower edge, counted from the centre: a listing 1200 high puts it
    // at -560. It starts hidden and appears only during a drag.
    Text* more = Label("Load More", root, {600, 60}, {0, -size.y / 2 + 40}, 28);
    more->alignment = Text::Alignment::Center;
    Localize(more, "MessageSystemLoadMore");
    more->Object().SetActive(false);
    view->_showLoadMoreIndicator = Weak<SceneObject>(&more->Object());
    return view;
}

}  // namespace bluegray
