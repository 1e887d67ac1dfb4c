#include "mail/ui/ui_mail_reports_view.hpp"

#include <string>

#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_looks.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIMailReportsView::Awake() {
    const Weak<UIMailReportsView> self(this);
    if (ScaleButton* prev = _prevButton.Get())
        prev->onClick.AddListener([self] {
            if (UIMailReportsView* view = self.Get()) view->TapOnLeft();
        });
    if (ScaleButton* next = _nextButton.Get())
        next->onClick.AddListener([self] {
            if (UIMailReportsView* view = self.Get()) view->TapOnRight();
        });
}

void UIMailReportsView::SetWindowContentType(std::shared_ptr<MailThreadData> thread, std::int32_t index) {
    CurrentThread = std::move(thread);
    CurrentThreadIdx = index;
    std::string title, subtitle, date, body;
    if (auto* message = dynamic_cast<MailThreadSystemMessage*>(CurrentThread.get())) {
        title = message->IsWelcomeBack ? texts::Term("WelcomeBackLetterMessageTitle")
                                       : Utils::EscapeRichText(message->Subject);
        date = message->TimestampString;
        body = Utils::EscapeRichText(message->Body);
        if (!message->IsRead) {
            const auto shown = std::static_pointer_cast<MailThreadSystemMessage>(CurrentThread);
            mail::MailActions::MarkSystemMessageAsRead(message->Id, message->IsWelcomeBack, [shown](bool ok) {
                if (ok) shown->IsRead = true;
            });
        }
    } else if (auto* report = dynamic_cast<MailThread*>(CurrentThread.get())) {
        title = report->GetTitle();
        if (title.empty()) {
            const auto* typed = dynamic_cast<MailThreadReport*>(report);
            title = Utils::EscapeRichText(typed && typed->ServerType ? *typed->ServerType
                                                                     : std::string("Report"));
        }
        subtitle = report->GetSubtitle();
        // A purchase composes its title and subtitle from its kind and its pack's texts.
        if (const auto* pack = dynamic_cast<const ReportStorePack*>(report)) {
            title = pack->ListingTitle();
            subtitle = pack->ListingSubtitle();
        }
        date = report->UpdatedAtString;
        body = report->GetBody();
        if (const auto* typed = dynamic_cast<const MailThreadReport*>(report)) {
            if (const std::string status = mail::ReportLightStatus(*typed); !status.empty())
                title = status + " " + title;
            std::string rows;
            for (const auto& [label, value] : mail::ReportFightRows(*typed))
                rows += label + ": " + value + "\n";
            if (!rows.empty()) body += (body.empty() ? "" : "\n\n") + rows;
        }
        if (const auto* battle = dynamic_cast<const ReportBattle*>(report)) {
            // Each side's rows.
            const auto side = [](const std::string& name, const ReportBattle::Rows& rows) {
                std::string text = Utils::EscapeRichText(name) + "\n";
                for (const auto& [label, value] : rows) text += label + ": " + value + "\n";
                return text;
            };
            body += (body.empty() ? "" : "\n\n") +
                    side(battle->AttackerAllianceAcronym + battle->AttackerName, battle->AttackerBattleData) +
                    "\n" + side(battle->BattleDefenderName, battle->DefenderBattleData);
        }
        if (!report->IsRead)
            mail::GameMail::MarkThreadsAsRead(std::static_pointer_cast<MailThread>(CurrentThread));
    }
    views::SetText(_title, title);
    views::SetText(_subtitle, subtitle);
    views::Show(_subtitle, !subtitle.empty());
    views::SetText(_dateLabel, date);
    views::SetText(_body, body);
    views::Show(_body, !body.empty());
}

void UIMailReportsView::Step(std::int32_t by) {
    UIWindowMail* mail = window.Get();
    const UIMailListingView* listing = mail ? mail->MailListingView.Get() : nullptr;
    if (listing == nullptr) return;
    const auto& rows = listing->ThreadListData;
    const auto count = static_cast<std::int32_t>(rows.size());
    // Headers and hints are stepped over; the ends wrap.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        CurrentThreadIdx = ((CurrentThreadIdx + by) % count + count) % count;
        const auto& row = rows[static_cast<std::size_t>(CurrentThreadIdx)];
        if (dynamic_cast<MailThread*>(row.get()) || dynamic_cast<MailThreadSystemMessage*>(row.get())) {
            mail->SetCurrentThreadData(row);
            mail->LoadThread(row, CurrentThreadIdx);
            return;
        }
    }
}

void UIMailReportsView::TapOnLeft() {
    const UIWindowMail* mail = window.Get();
    if (mail != nullptr)
        Ports::Get<GameControllerPort>().LogMetric(
            "TapOnLeft", {{"tab", std::string(ThreadCategoryName(mail->SelectedCategory()))}});
    Step(-1);
}

void UIMailReportsView::TapOnRight() {
    const UIWindowMail* mail = window.Get();
    if (mail != nullptr)
        Ports::Get<GameControllerPort>().LogMetric(
            "TapOnRight", {{"tab", std::string(ThreadCategoryName(mail->SelectedCategory()))}});
    Step(1);
}

UIMailReportsView* UIMailReportsView::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Report", &parent, size, at);
    auto* view = root->AddComponent<UIMailReportsView>();
    SceneObject* header = MakeRect("Header", root, {size.x, 190}, {0, size.y / 2 - 100});
    header->AddComponent<Image>()->spriteName = "list_header";
    view->_prevButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Prev", header, {100, 100}, {-460, 0}, "<"));
    view->_nextButton = Weak<ScaleButton>(MakeButton<ScaleButton>("Next", header, {100, 100}, {460, 0}, ">"));
    view->_title = Weak<Text>(Label("Title", header, {760, 60}, {0, 45}, 32));
    view->_subtitle = Weak<Text>(Label("Subtitle", header, {760, 50}, {0, -10}, 26));
    view->_dateLabel = Weak<Text>(Label("Date", header, {760, 40}, {0, -60}, 22));
    SceneObject* page = MakeRect("Page", root, {size.x, size.y - 210}, {0, -105});
    // A light page under dark text: the rows' red and green are coloured for it.
    page->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    Text* body = Label("Body", page, {size.x - 80, size.y - 260}, {}, 30, Color{0.1f, 0.08f, 0.06f, 1});
    body->alignment = Text::Alignment::TopLeft;
    view->_body = Weak<Text>(body);
    return view;
}

}  // namespace bluegray
