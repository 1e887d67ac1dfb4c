/*
 * Shows a gift that waits for the player's answer and keeps its status line current. Open fetches
 * the stored report, Set fills the description and the items, and SetReportStatus picks between a
 * running countdown with two buttons and a fixed status text. The countdown routine and the
 * methods that start or end it share counting_, which is both the loop's condition and the sign
 * that timer_ may need stopping. An answer goes to the server through OnAnswer, whose callback
 * writes the new status into the shared report and then redraws through SetReportStatus.
 */
#include "mail/ui/reports/ui_mail_report_gift.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kGiftPage{0.97f, 0.95f, 0.88f, 1};
constexpr Color kGiftInk{0.1f, 0.08f, 0.06f, 1};

// Takes the colour as hex digits without the leading #: "CC0000" and "Gone" give
// <color=#CC0000>Gone</color>.
std::string GiftColoured(const char* colour, const std::string& text) {
    return std::string("<color=#") + colour + ">" + text + "</color>";
}

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII text.
std::string GiftUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Reads the button handles once, so it must run after Build has set them. The listeners hold a
// weak handle and look the view up at tap time, so a tap that arrives after the view is gone does
// nothing.
void UIMailReportPendingBuyForAFriend::BindParts() {
    const Weak<UIMailReportPendingBuyForAFriend> self(this);
    if (ScaleButton* accept = _acceptButton.Get())
        accept->onClick.AddListener([self] {
            if (UIMailReportPendingBuyForAFriend* view = self.Get()) view->OnAnswer(true);
        });
    if (ScaleButton* decline = _declineButton.Get())
        decline->onClick.AddListener([self] {
            if (UIMailReportPendingBuyForAFriend* view = self.Get()) view->OnAnswer(false);
        });
}

// Takes the report from the game's own store by thread id, not from the host's CurrentReport, so a
// status written later by OnAnswer lands on the stored object. A missing thread or one of another
// type leaves the previous report in place and marks nothing as read.
void UIMailReportPendingBuyForAFriend::Open() {
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentReport) return;
    auto stored = std::dynamic_pointer_cast<ReportPendingBuyForAFriend>(
        Game::Instance().MailThreads.Get(reports->CurrentReport->ThreadId));
    if (!stored) return;
    _currentReport = stored;
    Set();
    mail::GameMail::MarkThreadsAsRead(_currentReport);
}

void UIMailReportPendingBuyForAFriend::OnDisable() {
    StopCountdown();
}

void UIMailReportPendingBuyForAFriend::Set() {
    const ReportPendingBuyForAFriend* report = _currentReport.get();
    if (report == nullptr) return;
    if (UIReportComponentDescription* description = _description.Get()) description->Set(report);
    if (UIReportComponentItems* items = _lootItems.Get()) {
        items->SetAsPendingBuyForAFriend(*report);
        // Written after the fill, so this title stands whatever the fill put there.
        views::SetText(items->_name, texts::Term("Items"));
    }
    SetReportStatus();
}

void UIMailReportPendingBuyForAFriend::SetButtons(bool show) {
    views::Show(_acceptButton, show);
    views::Show(_declineButton, show);
}

// Can be called at any time, also twice: StopRoutine runs only while the flag says a countdown is
// on, so a handle that was never started or has already ended is not touched.
void UIMailReportPendingBuyForAFriend::StopCountdown() {
    if (counting_) StopRoutine(timer_);
    counting_ = false;
}

// Brings the buttons, the countdown and the status text in line with the report's status. It can
// be called again for the same report, since a running countdown is stopped before another starts.
void UIMailReportPendingBuyForAFriend::SetReportStatus() {
    const ReportPendingBuyForAFriend* report = _currentReport.get();
    if (report == nullptr) return;
    // Undoes what an earlier answer may have left on the buttons, so a view reused for another
    // gift does not start with a loading mark.
    for (const auto* button : {&_acceptButton, &_declineButton})
        if (ScaleButton* b = button->Get()) {
            b->interactable = true;
            b->ToggleLoadingIndicator(false);
        }
    using Status = BuyForAFriendReportStatus;
    if (report->ReportStatus == Status::pending) {
        SetButtons(true);
        StopCountdown();
        // The flag goes up after StopCountdown, which clears it, and before the routine starts,
        // because Countdown leaves its loop at once when it finds the flag down. The buttons are
        // shown before that too, so a first tick that finds the gift expired can hide them again.
        counting_ = true;
        timer_ = StartRoutine(Countdown());
        return;
    }
    SetButtons(false);
    StopCountdown();
    switch (report->ReportStatus) {
        case Status::rejected:
            views::SetText(_giftStatus, GiftColoured("CC0000", texts::Term("GiftFriendRejectedStatus")));
            break;
        case Status::expired:
            views::SetText(_giftStatus, GiftColoured("CC0000", texts::Term("ExpiredGoldGift")));
            break;
        case Status::accepted:
            views::SetText(_giftStatus, GiftColoured("008C00", texts::Term("EventClaimedButton")));
            break;
        default:
            break;
    }
}

// Updates first and waits afterwards, so the time left shows without a second's delay. The second
// check ends the routine right after the tick that found the gift expired, instead of after one
// more wait.
Routine UIMailReportPendingBuyForAFriend::Countdown() {
    while (counting_) {
        UpdateGiftTimer();
        if (!counting_) co_return;
        co_await WaitRealtime(1.0);
    }
}

// Compares against the server's clock, so a wrong device clock does not shift the expiry. The
// report's status is left as it is; expiry changes just the text, the buttons and the flag.
void UIMailReportPendingBuyForAFriend::UpdateGiftTimer() {
    const ReportPendingBuyForAFriend* report = _currentReport.get();
    if (report == nullptr) return;
    const Clock::TimePoint now = Clock::ServerNow();
    // The moment of expiry itself still counts as open: with now equal to ExpireAt the text shows
    // zero time left, and the next tick turns it to expired.
    if (now > report->ExpireAt) {
        // Clearing the flag is enough here, as the routine that called this method sees it and
        // returns by itself.
        counting_ = false;
        // The upper-casing is done before the colour tag is added, so the tag keeps its lower-case
        // name.
        views::SetText(_giftStatus, GiftColoured("CC0000", GiftUpper(texts::Term("ExpiredAllianceGift"))));
        SetButtons(false);
        return;
    }
    // Fractional seconds as a double: 90.5 seconds before expiry gives 90.5.
    const double left = std::chrono::duration<double>(report->ExpireAt - now).count();
    views::SetText(_giftStatus,
                   texts::Term("GiftExpiresIn") + ": " + GiftColoured("008C00", Utils::FormatTime(left)));
}

// Holds its own shared pointer to the report, so the callback can still update it when the view
// has moved on or has been destroyed in the meantime.
void UIMailReportPendingBuyForAFriend::OnAnswer(bool accept) {
    const std::shared_ptr<ReportPendingBuyForAFriend> report = _currentReport;
    ScaleButton* pressed = (accept ? _acceptButton : _declineButton).Get();
    if (!report || pressed == nullptr) return;
    pressed->ToggleLoadingIndicator(true);
    const Weak<UIMailReportPendingBuyForAFriend> self(this);
    mail::MailActions::BuyForAFriendPack(
        report->ThreadId, accept ? "accept" : "reject", [self, report, accept](bool answered) {
            UIMailReportPendingBuyForAFriend* view = self.Get();
            // Comes before the view is checked: the answer belongs to the stored report, so it is
            // recorded even when no view is left to show it.
            if (answered)
                report->ReportStatus =
                    accept ? BuyForAFriendReportStatus::accepted : BuyForAFriendReportStatus::rejected;
            // The view may show another gift by the time the reply comes; comparing the pointers
            // keeps this answer from changing that gift's buttons.
            if (view == nullptr || view->_currentReport != report) return;
            if (!answered) {
                if (ScaleButton* button = (accept ? view->_acceptButton : view->_declineButton).Get())
                    button->ToggleLoadingIndicator(false);
                return;
            }
            view->SetButtons(false);
            view->StopCountdown();
            // Relies on the status set above. Were it still pending, this call would show the
            // buttons and start the countdown again.
            view->SetReportStatus();
        });
}

UIMailReportPendingBuyForAFriend* UIMailReportPendingBuyForAFriend::Build(SceneObject& parent, Vector2 size,
                                                                          const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = kGiftPage;
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UIMailReportPendingBuyForAFriend>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    const float width = size.x - 80;
    const float pageHeight = size.y - 60;
    scroll->content.Get()->sizeDelta.y = pageHeight;
    // The description on top, the gift and its status under it, the two answers at the foot.
    const float descriptionHeight = pageHeight - 560;
    auto* description = UIReportComponentDescription::Build(*content, width, descriptionHeight);
    description->GetComponent<RectTransform>()->anchoredPosition.y = (pageHeight - descriptionHeight) / 2;
    view->_description = Weak<UIReportComponentDescription>(description);
    // The base view's text handle points at the same text as the description component, so both
    // work on one widget.
    view->_componentDescription = description->_text;
    SceneObject* gift = views::MakeRect("Gift", content, {width, 400}, {0, -pageHeight / 2 + 340});
    gift->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* items = UIReportComponentItems::Build(*gift, width - 40);
    items->GetComponent<RectTransform>()->anchoredPosition.y = 70;
    view->_lootItems = Weak<UIReportComponentItems>(items);
    Text* status = views::Label("Status", gift, {width - 40, 80}, {0, -130}, 28, kGiftInk);
    status->alignment = Text::Alignment::Center;
    view->_giftStatus = Weak<Text>(status);
    view->_acceptButton = Weak<ScaleButton>(views::MakeButton<ScaleButton>(
        "Accept", content, {320, 100}, {-width / 4, -pageHeight / 2 + 70}, views::TermKey{"Accept"}));
    view->_declineButton = Weak<ScaleButton>(views::MakeButton<ScaleButton>(
        "Decline", content, {320, 100}, {width / 4, -pageHeight / 2 + 70}, views::TermKey{"Reject"}));
    view->BindParts();
    return view;
}

}  // namespace bluegray
