#include "mail/ui/reports/ui_mail_group_view.hpp"

#include <algorithm>

#include "core/game/game_manager_events.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/report_group.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kGroupInk{0.1f, 0.08f, 0.06f, 1};

std::string WithHour(const ReportGroup& report, const std::string& text) {
    const std::string mark = report.IsRead ? "" : "<color=#CC0000>\u25CF</color> ";
    return mark + (report.TimestampHourMinutesString ? *report.TimestampHourMinutesString + "  " : "") + text;
}

}  // namespace

namespace mail::report_views {

std::string GatherRowText(const ReportGroupGather& report) {
    if (report.HasResources() && report.ResourceAmount > 0)
        return Utils::EscapeRichText(report.ResourceName) + " - Lvl. " + std::to_string(report.TileLevel) +
               ": <b><color=#3f9117>" +
               Utils::FormatNumber(static_cast<std::int64_t>(report.ResourceAmount)) + "</color></b>";
    if (report.HasPoints)
        return texts::Term("AvAGatherReportPoints") + ": <b><color=#3f9117>" +
               Utils::FormatNumber(static_cast<std::int64_t>(report.Points)) + "</color></b>";
    return report.GetSubtitle();
}

std::string GatherLootText(const ReportGroupGather& report) {
    std::string text;
    for (const auto& item : report.Items) {
        if (!item) continue;
        if (!text.empty()) text += ", ";
        text += Utils::EscapeRichText(item->GetTitle()) + " x" +
                Utils::FormatNumber(static_cast<std::int64_t>(item->Amount));
    }
    if (report.TileBonus) {
        if (!text.empty()) text += ", ";
        const ReportTileBonus& bonus = *report.TileBonus;
        text += Utils::FormatTimeFriendly(static_cast<float>(bonus.BonusDuration)) + " " +
                Utils::EscapeRichText(BonusTypes::GetBonusLocalizedName(bonus.BonusType)) + " " +
                Utils::FormatNumber(static_cast<std::int64_t>(bonus.BonusValue)) +
                "%: <color=#378300>1</color>";
    }
    return text;
}

std::string TradeRowText(const ReportGroupTrade& report) {
    std::string text = report.GetSubtitle();
    std::string resources;
    for (const auto& [type, amount] : report.TradedResources) {
        if (!resources.empty()) resources += "  ";
        const char* names[] = {"", "Stone", "Wood", "Iron", "Food", "Silver"};
        const std::string name = type >= 1 && type <= 5 ? texts::Term(names[type]) : std::to_string(type);
        resources += name + " " + Utils::FormatNumberKilo(amount);
    }
    return resources.empty() ? text : text + "\n" + resources;
}

}  // namespace mail::report_views

void UIMailGroupView::BindParts() {
    const Weak<UIMailGroupView> self(this);
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->onBeginDrag.AddListener([self] {
            if (UIMailGroupView* view = self.Get()) view->OnStartDragShowLoadMoreIndicator();
        });
        scroll->onEndDrag.AddListener([self] {
            if (UIMailGroupView* view = self.Get()) view->OnEndDragLoadMore();
        });
    }
}

void UIMailGroupView::Open() {
    ScrollToTop();
    views::Show(_showLoadMoreIndicator, false);
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentGroup) return;
    auto stored = std::dynamic_pointer_cast<MailThreadGroup>(
        Game::Instance().MailThreads.Get(reports->CurrentGroup->ThreadId));
    if (!stored) return;
    CurrentGroup = stored;
    if (CurrentGroup->GroupType == type) Set();
    mail::GameMail::MarkThreadsAsRead(CurrentGroup);
    const Weak<UIMailGroupView> self(this);
    updates_ = GameManagerEvents::UpdateGroupReports.Subscribe([self] {
        if (UIMailGroupView* view = self.Get()) view->Set();
    });
}

void UIMailGroupView::OnDisable() {
    updates_.Dispose();
    Clear();
}

void UIMailGroupView::Clear() {
    SceneObject* root = _root.Get();
    if (root == nullptr) return;
    auto children = root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
}

void UIMailGroupView::Set() {
    Clear();
    SceneObject* root = _root.Get();
    if (!CurrentGroup || CurrentGroup->GroupType != type || root == nullptr) return;
    // A rebuild shows what arrived: a page asked for before is no longer on its way.
    loadingFrom_ = 0;
    loadedCount_ = CurrentGroup->Reports.size();
    if (!CurrentGroup->ReportsByDate) return;
    // The days, newest on top.
    std::vector<std::pair<std::string, std::shared_ptr<ThreadGroupByDate>>> days;
    for (const auto& [title, day] : *CurrentGroup->ReportsByDate)
        if (day) days.emplace_back(title, day);
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& a, const auto& b) { return a.second->Timestamp > b.second->Timestamp; });
    const auto* frame = root->GetComponent<RectTransform>();
    const float width = frame != nullptr ? frame->sizeDelta.x : 900;
    std::size_t dayIndex = 0;
    for (const auto& [title, day] : days) {
        SceneObject* section = views::MakeRect("Day " + std::to_string(dayIndex++), root, {width, 0});
        section->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
        Text* heading = mail::report_views::RowLabel("Title", *section, width - 40, 50, 30);
        heading->text = "<b>" + Utils::EscapeRichText(title) + "</b>";
        std::size_t rowIndex = 0;
        std::vector<std::shared_ptr<ReportGroup>> reports = day->ReportsByDate;
        std::stable_sort(reports.begin(), reports.end(),
                         [](const auto& a, const auto& b) { return a && b && a->Timestamp > b->Timestamp; });
        for (const auto& report : reports) {
            if (!report) continue;
            std::string text, loot;
            if (type == GroupType::Gather) {
                const auto* gather = dynamic_cast<const ReportGroupGather*>(report.get());
                if (gather == nullptr) continue;
                text = mail::report_views::GatherRowText(*gather);
                loot = mail::report_views::GatherLootText(*gather);
            } else {
                const auto* trade = dynamic_cast<const ReportGroupTrade*>(report.get());
                if (trade == nullptr) continue;
                text = mail::report_views::TradeRowText(*trade);
            }
            Text* row = mail::report_views::RowLabel("Row " + std::to_string(rowIndex++), *section,
                                                     width - 40, type == GroupType::Trade ? 80 : 48, 26);
            row->text = WithHour(*report, text);
            if (!loot.empty()) {
                Text* lootRow = mail::report_views::RowLabel("Loot " + std::to_string(rowIndex), *section,
                                                             width - 80, 44, 24);
                lootRow->text = loot;
            }
            report->ForceReadGroupReport();
        }
        mail::report_views::StackChildren(*section, 4);
        if (auto* rect = section->GetComponent<RectTransform>()) rect->sizeDelta.y += 10;
    }
    mail::report_views::StackChildren(*root, 16);
}

bool UIMailGroupView::AtBottom() const {
    const ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->verticalNormalizedPosition() <= _verticalScroll;
}

void UIMailGroupView::OnStartDragShowLoadMoreIndicator() {
    if (!CurrentGroup || CurrentGroup->Reports.size() < 10) return;
    views::Show(_showLoadMoreIndicator, AtBottom());
}

void UIMailGroupView::OnEndDragLoadMore() {
    if (!CurrentGroup || CurrentGroup->Reports.size() < 10) return;
    views::Show(_showLoadMoreIndicator, false);
    if (!AtBottom() || !CurrentGroup->LastReport) return;
    // One page at a time: the oldest id of a page on its way is not asked for twice (a page that
    // has arrived, its rebuild still to come, is no longer on its way).
    if (loadingFrom_ != 0 && CurrentGroup->Reports.size() == loadedCount_) return;
    loadingFrom_ = CurrentGroup->LastReport->Id;
    mail::MailActions::ThreadGroupGetMoreReports(CurrentGroup->ThreadId, loadingFrom_);
}

std::vector<UIMailGroupView::Day> UIMailGroupView::Days() const {
    std::vector<Day> days;
    SceneObject* root = _root.Get();
    if (root == nullptr) return days;
    for (SceneObject* section : root->Children()) {
        Day day;
        for (SceneObject* child : section->Children()) {
            const Text* text = child->GetComponent<Text>();
            if (text == nullptr) continue;
            if (child->Name() == "Title")
                day.title = text->text;
            else
                day.rows.push_back(text->text);
        }
        days.push_back(std::move(day));
    }
    return days;
}

UIMailGroupView* UIMailGroupView::Build(SceneObject& parent, Vector2 size, const std::string& name,
                                        GroupType type) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UIMailGroupView>();
    view->type = type;
    view->_scrollRect = Weak<ScrollRect>(scroll);
    view->_root = Weak<SceneObject>(&scroll->content.Get()->Object());
    Text* more = views::Label("Load More", root, {400, 50}, {0, -size.y / 2 + 40}, 26, kGroupInk);
    more->alignment = Text::Alignment::Center;
    more->text = "...";
    more->Object().SetActive(false);
    view->_showLoadMoreIndicator = Weak<SceneObject>(&more->Object());
    view->BindParts();
    return view;
}

}  // namespace bluegray
