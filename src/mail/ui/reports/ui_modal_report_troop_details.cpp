#include "mail/ui/reports/ui_modal_report_troop_details.hpp"

#include <string>

#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_reads.hpp"
#include "mail/ui/reports/report_popup_frame.hpp"
#include "mail/ui/reports/report_view_looks.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kDetailsInk{0.1f, 0.08f, 0.06f, 1};
constexpr float kCollapsed = 100;
constexpr float kExpanded = 250;

void ToTop(SceneObject& part, float y) {
    auto* rect = part.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {rect->anchoredPosition.x, y};
}

}  // namespace

// Member row.

void UIReportTroopDetailsInfoListing::BindParts() {
    const Weak<UIReportTroopDetailsInfoListing> self(this);
    if (ScaleButton* toggle = _toggleButton.Get())
        toggle->onClick.AddListener([self] {
            if (UIReportTroopDetailsInfoListing* row = self.Get()) row->OnToggle();
        });
}

void UIReportTroopDetailsInfoListing::OnDisable() {
    _isExpanded = false;
}

void UIReportTroopDetailsInfoListing::Set(const std::shared_ptr<RallyMemberReport>& member, bool isExpanded,
                                          bool own, const mail::ScoutReportCommander* commander) {
    _isExpanded = isExpanded;
    SetExpandedState();
    if (!member) return;
    namespace looks = mail::report_views;
    views::SetText(_name, looks::TroopDetailsName(*member, own));
    views::SetText(_troopsCounter, looks::TroopDetailsTroops(*member));
    const std::string kills = looks::TroopDetailsKills(*member, own);
    const std::string wounds = looks::TroopDetailsWounds(*member, own);
    views::SetText(_troopsKilledDetails, kills);
    views::Show(_troopsKilledDetails, !kills.empty());
    views::SetText(_troopsInjuredDetails, wounds);
    views::Show(_troopsInjuredDetails, !wounds.empty());
    views::Show(_commanderArea, commander != nullptr);
    if (commander != nullptr)
        views::SetText(_commanderName, looks::CommanderLine(commander, commander->Side));
}

void UIReportTroopDetailsInfoListing::SetExpandedState() {
    views::Show(_toBeFolded, _isExpanded);
    if (ScaleButton* toggle = _toggleButton.Get())
        if (Text* arrow = views::Caption(toggle)) arrow->text = _isExpanded ? "v" : ">";
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = _isExpanded ? kExpanded : kCollapsed;
    if (SceneObject* parent = Object().Parent()) mail::report_views::StackChildren(*parent, 10);
}

void UIReportTroopDetailsInfoListing::OnToggle() {
    _isExpanded = !_isExpanded;
    SetExpandedState();
}

UIReportTroopDetailsInfoListing* UIReportTroopDetailsInfoListing::Build(SceneObject& parent, float width) {
    using namespace views;
    SceneObject* root = MakeRect("Member", &parent, {width, kCollapsed});
    root->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    auto* row = root->AddComponent<UIReportTroopDetailsInfoListing>();
    Text* name = Label("Name", root, {width - 420, 50}, {}, 30, kDetailsInk);
    name->alignment = Text::Alignment::Left;
    ToTop(name->Object(), -25);
    name->Object().GetComponent<RectTransform>()->anchoredPosition.x = -170;
    row->_name = Weak<Text>(name);
    Text* troops = Label("Troops", root, {280, 50}, {}, 26, kDetailsInk);
    troops->alignment = Text::Alignment::Right;
    ToTop(troops->Object(), -25);
    troops->Object().GetComponent<RectTransform>()->anchoredPosition.x = width / 2 - 260;
    row->_troopsCounter = Weak<Text>(troops);
    auto* toggle = MakeButton<ScaleButton>("Toggle", root, {90, 80}, {}, ">");
    ToTop(toggle->Object(), -10);
    toggle->Object().GetComponent<RectTransform>()->anchoredPosition.x = width / 2 - 60;
    row->_toggleButton = Weak<ScaleButton>(toggle);

    SceneObject* folded = MakeRect("Details", root, {width - 40, 150});
    ToTop(*folded, -96);
    row->_toBeFolded = Weak<SceneObject>(folded);
    const auto line = [folded, width](const char* label, float y) {
        Text* text = Label(label, folded, {width - 80, 44}, {}, 24, kDetailsInk);
        text->alignment = Text::Alignment::Left;
        ToTop(text->Object(), y);
        return Weak<Text>(text);
    };
    row->_troopsKilledDetails = line("Killed", 0);
    row->_troopsInjuredDetails = line("Wounded", -48);
    SceneObject* commander = MakeRect("Commander", folded, {width - 80, 44});
    ToTop(*commander, -96);
    row->_commanderArea = Weak<SceneObject>(commander);
    Text* commanderName = Label("Name", commander, {width - 80, 44}, {}, 24, kDetailsInk);
    commanderName->alignment = Text::Alignment::Left;
    row->_commanderName = Weak<Text>(commanderName);
    folded->SetActive(false);
    row->BindParts();
    return row;
}

// Modal.

void UIModalReportTroopDetails::BindParts() {
    const Weak<UIModalReportTroopDetails> self(this);
    for (const auto& tab : {_attackerTabButton, _defenderTabButton})
        if (Toggle* toggle = tab.Get())
            toggle->onValueChanged.AddListener([self](bool on) {
                if (UIModalReportTroopDetails* modal = self.Get()) modal->OnSelectTab(on);
            });
    if (ScaleButton* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            UIModalReportTroopDetails* modal = self.Get();
            ScreenManager* screens = modal ? modal->screenManager.Get() : nullptr;
            if (screens != nullptr) screens->Hide(modal);
        });
    // A pool of four rows to start with.
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll != nullptr && scroll->content.Get() != nullptr)
        for (int i = 0; i < 4; ++i) {
            auto* row = UIReportTroopDetailsInfoListing::Build(scroll->content.Get()->Object(),
                                                               scroll->content.Get()->sizeDelta.x);
            row->Object().SetActive(false);
            _pooledObjects.emplace_back(row);
        }
}

void UIModalReportTroopDetails::SetAsBattleReport(std::shared_ptr<MailThreadReport> report) {
    views::Show(_toggleGroupRoot, true);
    const auto* battle = dynamic_cast<const ReportBattle*>(report.get());
    _currentReport = std::move(report);
    SelectedCategory =
        battle != nullptr && battle->UserIsAttacker ? TabCategory::Attacker : TabCategory::Defender;
    if (Object().ActiveInHierarchy()) {
        SetTabs();
        SetTroops();
    }
}

void UIModalReportTroopDetails::SetAsFortReport(std::shared_ptr<MailThreadReport> report) {
    views::Show(_toggleGroupRoot, false);
    _currentReport = std::move(report);
    SelectedCategory = TabCategory::Attacker;
    if (Object().ActiveInHierarchy()) SetTroops();
}

void UIModalReportTroopDetails::OnShow() {
    SimpleTweenScreen::OnShow();
    views::SetText(_title, texts::Term("BattleDetailsMessageButton"));
    SetTabs();
    SetTroops();
}

void UIModalReportTroopDetails::OnHide() {
    SimpleTweenScreen::OnHide();
    SelectedCategory = TabCategory::Attacker;
    HideRows();
}

void UIModalReportTroopDetails::OnSelectTab(bool isOn) {
    if (!isOn) return;
    const Toggle* attacker = _attackerTabButton.Get();
    const Toggle* defender = _defenderTabButton.Get();
    TabCategory chosen;
    if (attacker != nullptr && attacker->isOn())
        chosen = TabCategory::Attacker;
    else if (defender != nullptr && defender->isOn())
        chosen = TabCategory::Defender;
    else
        return;
    if (chosen == SelectedCategory) return;
    SelectedCategory = chosen;
    HideRows();
    SetTabs();
    SetTroops();
}

void UIModalReportTroopDetails::SetTabs() {
    if (Toggle* attacker = _attackerTabButton.Get())
        attacker->SetIsOnWithoutNotify(SelectedCategory == TabCategory::Attacker);
    if (Toggle* defender = _defenderTabButton.Get())
        defender->SetIsOnWithoutNotify(SelectedCategory == TabCategory::Defender);
}

void UIModalReportTroopDetails::HideRows() {
    for (const auto& row : _pooledObjects)
        if (UIReportTroopDetailsInfoListing* listing = row.Get()) listing->Object().SetActive(false);
}

UIReportTroopDetailsInfoListing* UIModalReportTroopDetails::TakeRow() {
    for (const auto& row : _pooledObjects)
        if (UIReportTroopDetailsInfoListing* listing = row.Get(); listing && !listing->Object().ActiveSelf())
            return listing;
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return nullptr;
    auto* row = UIReportTroopDetailsInfoListing::Build(content->Object(), content->sizeDelta.x);
    _pooledObjects.emplace_back(row);
    return row;
}

void UIModalReportTroopDetails::SetTroops() {
    HideRows();
    if (!_currentReport) return;
    const auto rows = mail::report_views::TroopDetailsRows(
        *_currentReport, SelectedCategory == TabCategory::Attacker, report_reads::OwnId());
    for (const auto& entry : rows) {
        UIReportTroopDetailsInfoListing* row = TakeRow();
        if (row == nullptr) return;
        row->Object().SetActive(true);
        row->Set(entry.member, entry.expanded, entry.own, entry.commander.get());
    }
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll != nullptr && scroll->content.Get() != nullptr) {
        mail::report_views::StackChildren(scroll->content.Get()->Object(), 10);
        scroll->SetVerticalNormalizedPosition(1);
    }
}

std::vector<UIReportTroopDetailsInfoListing*> UIModalReportTroopDetails::ShownRows() const {
    std::vector<UIReportTroopDetailsInfoListing*> shown;
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return shown;
    for (SceneObject* child : content->Object().Children())
        if (auto* row = child->GetComponent<UIReportTroopDetailsInfoListing>(); row && child->ActiveSelf())
            shown.push_back(row);
    return shown;
}

SceneObject* UIModalReportTroopDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildReportPopupFrame<UIModalReportTroopDetails>(parent, body);
    SceneObject* root = &modal->Object();
    SceneObject* tabs = MakeRect("Tabs", body, {900, 100}, {0, 560});
    auto* group = tabs->AddComponent<ToggleGroup>();
    group->allowSwitchOff = false;
    modal->_toggleGroupRoot = Weak<SceneObject>(tabs);
    Toggle* attacker = MakeToggle("Attacker Tab", tabs, {430, 90}, {-225, 0}, views::TermKey{"Attacker"});
    attacker->SetGroup(group);
    Toggle* defender = MakeToggle("Defender Tab", tabs, {430, 90}, {225, 0}, views::TermKey{"Defender"});
    defender->SetGroup(group);
    modal->_attackerTabButton = Weak<Toggle>(attacker);
    modal->_defenderTabButton = Weak<Toggle>(defender);
    SceneObject* page = MakeRect("Page", body, {940, 1180}, {0, -110});
    page->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    modal->_scrollRect = Weak<ScrollRect>(MakeVerticalScroll("Members", page, {920, 1160}, {}));
    modal->BindParts();
    return root;
}

}  // namespace bluegray
