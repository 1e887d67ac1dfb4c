/*
 * Lists the members of a battle or fort report as foldable rows with their losses, commander and a
 * table of troops. The modal keeps the report and the chosen side; SetTroops turns the two into
 * entries, takes a pooled row for each and fills it, and the row builds one line per troop.
 * Heights are worked out from the inside: the lines size the table, the table sizes the folded
 * part, that sizes the row, and then the list is stacked. Folding repeats only the last steps with
 * the height already known. A report given while the popup is hidden is stored and drawn in
 * OnShow.
 */
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"

#include <string>
#include <utility>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_reads.hpp"
#include "mail/ui/reports/report_popup_frame.hpp"
#include "mail/ui/reports/report_view_looks.hpp"
#include "mail/ui/reports/ui_mail_report_scout.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kDetailsInk{0.1f, 0.08f, 0.06f, 1};
// Height of a closed row. It holds the name line and the toggle, which ends 90 below the top; the
// folded part starts at 96.
constexpr float kCollapsed = 100;
// The toggle's caption is ">", so a turn of -90 about z makes it point down.
constexpr float kArrowExpanded = -90;
constexpr float kArrowTurnSeconds = 0.3f;

// Hangs a part from the middle of its parent's top edge. With the pivot at the top too, y is the
// distance between the two top edges, negative downwards, and a later change of height moves only
// the lower edge. x is kept. The part must have a RectTransform, as the pointer is used without a
// check.
void ToTop(SceneObject& part, float y) {
    auto* rect = part.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {rect->anchoredPosition.x, y};
}

}  // namespace

// Troop line.

namespace {

constexpr float kLineHeight = 80;
// The strip at the top of the troop table that holds the column heads; the lines start below it.
constexpr float kHeadsHeight = 60;
// The four count columns after the troop's picture, as fractions of the line's width: a fifth of the
// width apart and more, so that neither the counts nor the heads (a fifth wide) meet.
constexpr float kColumns[] = {-0.24f, -0.03f, 0.18f, 0.39f};

}  // namespace

// Fills the line for one troop. `troop` gives only the tier and type; the four counts are looked
// up in `member` by these two.
void UIReportTroopDetailsRowListing::Set(const TroopsData::TroopData& troop, const RallyMemberReport& member,
                                         bool isLast, bool showImprisonedTroops) {
    views::Show(_separator, !isLast);
    if (Image* picture = _troopImage.Get()) {
        // Tier 3 and type 1 give "troop_tier_3_1".
        picture->spriteName = "troop_tier_" + std::to_string(troop.tier) + "_" + std::to_string(troop.type);
        // A line is made for one troop: its picture tells the troop's name when tapped.
        if (picture->Object().GetComponent<Button>() == nullptr)
            mail::report_views::ShowTroopNameOnTap(*picture, troop.tier, troop.type);
    }
    // A type without a name hides the icon, as its sprite name would end after "icon_".
    const std::string type = mail::report_views::TroopTypeString(static_cast<std::int32_t>(troop.type));
    views::Show(_troopTypeImage, !type.empty());
    if (Image* icon = _troopTypeImage.Get()) icon->spriteName = "icon_" + type;
    const auto line =
        mail::report_views::TroopDetailsLine(member, troop.tier, troop.type, showImprisonedTroops);
    views::SetText(_deadTroopsCount, line.dead);
    views::SetText(_injuredTroopsCount, line.wounded);
    views::SetText(_imprisonedTroopsCount, line.imprisoned);
    views::SetText(_survivedTroopsCount, line.survived);
}

UIReportTroopDetailsRowListing* UIReportTroopDetailsRowListing::Build(SceneObject& parent, float width) {
    using namespace views;
    SceneObject* root = MakeRect("Line", &parent, {width, kLineHeight});
    auto* line = root->AddComponent<UIReportTroopDetailsRowListing>();
    // The picture covers 10 to 80 from the line's left edge. The type icon, made after it, covers
    // 5 to 35 and so sits over its upper left corner.
    Image* picture = Picture("Troop", root, {70, 70}, {-width / 2 + 45, 0});
    line->_troopImage = Weak<Image>(picture);
    line->_troopTypeImage = Weak<Image>(Picture("Type", root, {30, 30}, {-width / 2 + 20, 22}));
    const auto count = [root, width](const char* name, float at) {
        Text* text = Label(name, root, {width * 0.2f, 44}, {width * at, 0}, 24, kDetailsInk);
        text->alignment = Text::Alignment::Center;
        return Weak<Text>(text);
    };
    line->_deadTroopsCount = count("Dead", kColumns[0]);
    line->_injuredTroopsCount = count("Wounded", kColumns[1]);
    line->_imprisonedTroopsCount = count("Imprisoned", kColumns[2]);
    line->_survivedTroopsCount = count("Survived", kColumns[3]);
    auto* separator = Picture("Separator", root, {width, 2}, {0, -kLineHeight / 2 + 1});
    separator->color = Color{0.6f, 0.55f, 0.45f, 1};
    line->_separator = Weak<SceneObject>(&separator->Object());
    return line;
}

// Member row.

void UIReportTroopDetailsInfoListing::BindParts() {
    // The buttons keep their listeners, so these hold the row weakly and do nothing once it is
    // gone.
    const Weak<UIReportTroopDetailsInfoListing> self(this);
    if (ScaleButton* toggle = _toggleButton.Get())
        toggle->onClick.AddListener([self] {
            if (UIReportTroopDetailsInfoListing* row = self.Get()) row->OnToggle();
        });
    // Each column head shows what its column counts.
    const std::pair<Weak<ScaleButton> UIReportTroopDetailsInfoListing::*, const char*> heads[] = {
        {&UIReportTroopDetailsInfoListing::_deathTroopsBtn, "Killed"},
        {&UIReportTroopDetailsInfoListing::_injuredTroopsBtn, "Wounded"},
        {&UIReportTroopDetailsInfoListing::_imprisonedTroopsBtn, "BattleReportImprisoned"},
        {&UIReportTroopDetailsInfoListing::_survivedTroopsBtn, "Survived"},
    };
    for (const auto& [head, term] : heads)
        if (ScaleButton* button = (this->*head).Get()) {
            // The trigger is looked up once, here, so it must already be on the button: Build adds
            // it to each head before it calls BindParts.
            const Weak<TooltipTrigger> trigger(button->Object().GetComponent<TooltipTrigger>());
            // The listener keeps the term's key, not its text, so a tap shows the tooltip in the
            // language in use at that moment.
            const std::string key = term;
            button->onClick.AddListener([self, trigger, key] {
                if (UIReportTroopDetailsInfoListing* row = self.Get())
                    row->OnShowTooltip(trigger.Get(), texts::Term(key), true);
            });
        }
}

// A row put back into the pool forgets that it was open. Only the flag changes; size, arrow and
// folded part follow at the next Set.
void UIReportTroopDetailsInfoListing::OnDisable() {
    _isExpanded = false;
}

// Fills a row that may have shown another member before, so parts without content are hidden and
// the old portrait and lines are removed. The order matters: visibility first, then placing, then
// the heights, and the fold state last.
void UIReportTroopDetailsInfoListing::Set(const std::shared_ptr<RallyMemberReport>& member, bool isExpanded,
                                          bool own, const mail::ScoutReportCommander* commander,
                                          bool showImprisonedTroops) {
    _isExpanded = isExpanded;
    // Without a member only the fold state is applied; the texts and the measured height stay as
    // they were.
    if (!member) {
        SetExpandedState();
        return;
    }
    namespace looks = mail::report_views;
    views::SetText(_name, looks::TroopDetailsName(*member, own));
    views::SetText(_troopsCounter, looks::TroopDetailsTroops(*member));
    // An empty text means the line is left out: its label is hidden, and `place` then gives it no
    // room.
    const std::string kills = looks::TroopDetailsKills(*member, own);
    const std::string wounds = looks::TroopDetailsWounds(*member, own);
    views::SetText(_troopsKilledDetails, kills);
    views::Show(_troopsKilledDetails, !kills.empty());
    views::SetText(_troopsInjuredDetails, wounds);
    views::Show(_troopsInjuredDetails, !wounds.empty());
    // The folded part from its top: the kills and wounds lines, the commander, the troop table.
    float y = 0;
    // Puts a part at the running depth y and moves y on by the given height. Hidden parts take no
    // room: with a kills line but no wounds line, the commander stands at 48 and not at 96.
    const auto place = [&y](SceneObject* part, float height) {
        // ActiveSelf asks about the part's own switch. The folded part around it may be off at
        // this moment, and that must not count.
        if (part == nullptr || !part->ActiveSelf()) return;
        ToTop(*part, -y);
        y += height;
    };
    place(_troopsKilledDetails.Get() ? &_troopsKilledDetails.Get()->Object() : nullptr, 48);
    place(_troopsInjuredDetails.Get() ? &_troopsInjuredDetails.Get()->Object() : nullptr, 48);
    // Switched before `place` is called for the area, since `place` skips what is off.
    views::Show(_commanderArea, commander != nullptr);
    // Removed even when the new member has no commander, as a pooled row may still carry the last
    // member's portrait.
    if (SceneObject* portrait = _commanderButton.Get()) DestroyImmediate(portrait);
    _commanderButton = {};
    if (commander != nullptr) {
        views::SetText(_commanderName, looks::CommanderLine(commander, commander->Side, true));
        if (SceneObject* area = _commanderArea.Get()) {
            SceneObject* portrait = Ports::Get<MarchCommanderButtonsPort>().BuildReinforcementCommanderButton(
                *area, 90, commander->Id, commander->Level, commander->Side);
            if (portrait != nullptr) {
                portrait->SetName("Commander Button");
                auto* at = portrait->GetComponent<RectTransform>();
                // The portrait's centre lies 50 in from the area's left edge, so at size 90 it
                // covers 5 to 95.
                at->anchoredPosition = {-area->GetComponent<RectTransform>()->sizeDelta.x / 2 + 50, 0};
                _commanderButton = Weak<SceneObject>(portrait);
            }
            if (Text* name = _commanderName.Get()) {
                auto* at = name->Object().GetComponent<RectTransform>();
                const float width = area->GetComponent<RectTransform>()->sizeDelta.x;
                // The name starts 120 in from the left edge, clear of the portrait, and ends at
                // the right one. In an area 840 wide it is 720 wide and runs from -300 to 420.
                at->sizeDelta.x = width - 120;
                at->anchoredPosition.x = 60;
            }
        }
        // The area is 100 high; the other 10 are the gap to the troop table.
        place(_commanderArea.Get(), 110);
    }
    // The troop table: one line per tier and type the member brought.
    SceneObject* lines = _troopDetailsRowRoot.Get();
    if (lines != nullptr) {
        auto children = lines->Children();
        // Destroyed at once, so that the old lines are not stacked and measured together with the
        // new ones below.
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    }
    // A member with no troop list, or an empty one, gets no table at all, heads included.
    const bool troops = member->AllTroops != nullptr && !member->AllTroops->troops.empty();
    views::Show(_troopsArea, troops);
    if (troops && lines != nullptr) {
        const float width = lines->GetComponent<RectTransform>()->sizeDelta.x;
        const auto& all = member->AllTroops->troops;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!all[i]) continue;
            auto* line = UIReportTroopDetailsRowListing::Build(*lines, width);
            line->Object().SetName("Line " + std::to_string(i));
            line->Set(*all[i], *member, i + 1 == all.size(), showImprisonedTroops);
        }
        // The stacked height sizes the table. Three lines of 80 give 240, so the table becomes 60
        // + 240 = 300 high and takes 310 of the folded part with the gap below it.
        const float height = mail::report_views::StackChildren(*lines, 0);
        if (SceneObject* area = _troopsArea.Get()) {
            area->GetComponent<RectTransform>()->sizeDelta.y = kHeadsHeight + height;
            ToTop(*lines, -kHeadsHeight);
            place(area, kHeadsHeight + height + 10);
        }
    }
    if (SceneObject* folded = _toBeFolded.Get()) folded->GetComponent<RectTransform>()->sizeDelta.y = y;
    // 96 is the depth at which Build hangs the folded part and must match it; 10 is the margin
    // below. With both loss lines (96), a commander (110) and three troops (310), y is 516 and the
    // open row 622 high.
    expandedHeight_ = 96 + y + 10;
    SetTriggers();
    // Comes last because it uses expandedHeight_ and restacks the whole list with the row's new
    // height.
    SetExpandedState();
}

void UIReportTroopDetailsInfoListing::SetTriggers() {
    // BindParts has the same four terms for the same heads. Change both lists together, or a
    // head's caption and the tooltip of its tap will differ.
    const std::pair<const Weak<ScaleButton>&, const char*> heads[] = {
        {_deathTroopsBtn, "Killed"},
        {_injuredTroopsBtn, "Wounded"},
        {_imprisonedTroopsBtn, "BattleReportImprisoned"},
        {_survivedTroopsBtn, "Survived"},
    };
    for (const auto& [head, term] : heads)
        if (ScaleButton* button = head.Get()) {
            if (Text* caption = views::Caption(button)) caption->text = texts::Term(term);
            // With false the tooltip is prepared but not opened; the tap listener calls the same
            // method with true.
            OnShowTooltip(button->Object().GetComponent<TooltipTrigger>(), texts::Term(term), false);
        }
}

// Writes the text and all options before it opens anything, so a tap does not depend on an earlier
// SetTriggers. A null trigger is accepted: the tap listener passes one when the trigger is gone.
void UIReportTroopDetailsInfoListing::OnShowTooltip(TooltipTrigger* trigger, const std::string& text,
                                                    bool showTooltip) {
    if (trigger == nullptr) return;
    trigger->options.styleName = "CleanSimpleJustTitle";
    trigger->SetText("TitleText", text);
    trigger->options.blocking = false;
    trigger->options.position = TooltipPosition::Above;
    trigger->options.alignment = TooltipAlignment::Middle;
    trigger->options.maxTextWidth = 300;
    trigger->options.staysOpen = true;
    trigger->options.openedByCode = true;
    if (showTooltip) trigger->ShowTooltip();
}

// Read from the scene tree in the order the lines were made. The pointers hold only until the next
// Set with a member, which destroys the lines.
std::vector<UIReportTroopDetailsRowListing*> UIReportTroopDetailsInfoListing::TroopLines() const {
    std::vector<UIReportTroopDetailsRowListing*> lines;
    if (SceneObject* root = _troopDetailsRowRoot.Get())
        for (SceneObject* child : root->Children())
            if (auto* line = child->GetComponent<UIReportTroopDetailsRowListing>()) lines.push_back(line);
    return lines;
}

// Brings everything that depends on _isExpanded in line with it: the folded part, the arrow, the
// row's height and the places of the rows around it. Both Set and OnToggle end here.
void UIReportTroopDetailsInfoListing::SetExpandedState() {
    views::Show(_toBeFolded, _isExpanded);
    // The arrow turns a quarter down over 0.3 s when the row opens and back when it closes, from
    // wherever a turn still running left it.
    if (arrowTurn_) arrowTurn_->Kill();
    // The old turn must be stopped first, as two running at once would both write arrowAngle_.
    arrowTurn_ = nullptr;
    if (Text* arrow = _toggleIcon.Get()) {
        const Weak<RectTransform> rect(arrow->Object().GetComponent<RectTransform>());
        const Weak<UIReportTroopDetailsInfoListing> self(this);
        arrowTurn_ = TweenTo([self] { return self.Get() != nullptr ? self.Get()->arrowAngle_ : 0.0f; },
                             [self, rect](float angle) {
                                 // The angle is stored as well as shown, because the next turn
                                 // starts from it. A row closed again at -45 turns from -45 to 0,
                                 // still over the full 0.3 s.
                                 if (UIReportTroopDetailsInfoListing* row = self.Get())
                                     row->arrowAngle_ = angle;
                                 if (RectTransform* turned = rect.Get())
                                     turned->localRotation = Quaternion::AboutZ(angle);
                             },
                             _isExpanded ? kArrowExpanded : 0.0f, kArrowTurnSeconds);
        // Ties the turn to the arrow: the condition becomes false once the arrow's transform is
        // gone.
        arrowTurn_->SetLink([rect] { return static_cast<bool>(rect); });
    }
    // An open row takes the height measured by the last Set, so a toggle needs no new layout of
    // its contents.
    if (auto* rect = GetComponent<RectTransform>())
        rect->sizeDelta.y = _isExpanded ? expandedHeight_ : kCollapsed;
    // The rows below have to move when this one changes height. The gap of 10 is the one SetTroops
    // uses; with different gaps the list would shift at the first toggle.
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
    // The left edge ends up 40 in from the row's: in a row 920 wide the name is 500 wide and runs
    // from -420 to 80.
    name->Object().GetComponent<RectTransform>()->anchoredPosition.x = -170;
    row->_name = Weak<Text>(name);
    Text* troops = Label("Troops", root, {280, 50}, {}, 26, kDetailsInk);
    troops->alignment = Text::Alignment::Right;
    ToTop(troops->Object(), -25);
    // The counter ends 120 before the row's right edge and the toggle starts 105 before it, which
    // leaves 15 between them.
    troops->Object().GetComponent<RectTransform>()->anchoredPosition.x = width / 2 - 260;
    row->_troopsCounter = Weak<Text>(troops);
    auto* toggle = MakeButton<ScaleButton>("Toggle", root, {90, 80}, {}, ">");
    ToTop(toggle->Object(), -10);
    toggle->Object().GetComponent<RectTransform>()->anchoredPosition.x = width / 2 - 60;
    row->_toggleButton = Weak<ScaleButton>(toggle);
    row->_toggleIcon = Weak<Text>(Caption(toggle));

    // The height of 150 is only a start value; Set replaces it with the measured one.
    SceneObject* folded = MakeRect("Details", root, {width - 40, 150});
    ToTop(*folded, -96);
    row->_toBeFolded = Weak<SceneObject>(folded);
    const auto line = [folded, width](const char* label, float y) {
        Text* text = Label(label, folded, {width - 80, 44}, {}, 24, kDetailsInk);
        text->alignment = Text::Alignment::Left;
        ToTop(text->Object(), y);
        return Weak<Text>(text);
    };
    // This depth and those of the parts below hold only until Set places the visible ones anew.
    row->_troopsKilledDetails = line("Killed", 0);
    row->_troopsInjuredDetails = line("Wounded", -48);
    SceneObject* commander = MakeRect("Commander", folded, {width - 80, 100});
    ToTop(*commander, -96);
    row->_commanderArea = Weak<SceneObject>(commander);
    Text* commanderName = Label("Name", commander, {width - 80, 44}, {}, 24, kDetailsInk);
    commanderName->alignment = Text::Alignment::Left;
    row->_commanderName = Weak<Text>(commanderName);

    // The troop table: its column heads (a tap tells what the column counts), then its lines.
    const float tableWidth = width - 80;
    SceneObject* table = MakeRect("Troops", folded, {tableWidth, kHeadsHeight});
    row->_troopsArea = Weak<SceneObject>(table);
    SceneObject* heads = MakeRect("Heads", table, {tableWidth, kHeadsHeight});
    ToTop(*heads, 0);
    // The heads' captions and tooltips are set with the row (SetTriggers), in the language of the day.
    const auto head = [heads, tableWidth](const char* name, float at, Weak<ScaleButton>& button,
                                          Weak<TooltipTrigger>& trigger) {
        // The heads use the same column fractions as the counts, so each stands over its own
        // column. At 0.19 of the width, with centres at least 0.21 apart, they leave a gap: 152
        // wide and 168 apart in a table of 800.
        auto* made =
            MakeButton<ScaleButton>(name, heads, {tableWidth * 0.19f, 52}, {tableWidth * at, 0}, "", 20);
        if (Text* caption = views::Caption(made)) views::FitCaption(*caption);
        button = Weak<ScaleButton>(made);
        trigger = Weak<TooltipTrigger>(made->Object().AddComponent<TooltipTrigger>());
    };
    head("Dead Head", kColumns[0], row->_deathTroopsBtn, row->_deathTroops);
    head("Wounded Head", kColumns[1], row->_injuredTroopsBtn, row->_injuredTroops);
    head("Imprisoned Head", kColumns[2], row->_imprisonedTroopsBtn, row->_imprisonedTroops);
    head("Survived Head", kColumns[3], row->_survivedTroopsBtn, row->_survivedTroops);
    // Only troop lines belong under this object, because Set destroys all its children before it
    // builds new ones.
    SceneObject* lines = MakeRect("Lines", table, {tableWidth, 0});
    row->_troopDetailsRowRoot = Weak<SceneObject>(lines);
    // Starts folded, to match the closed height the row was made with.
    folded->SetActive(false);
    row->BindParts();
    return row;
}

// Modal.

void UIModalReportTroopDetails::BindParts() {
    const Weak<UIModalReportTroopDetails> self(this);
    // Both tabs share one handler. It is called for the tab that goes off as well as for the one
    // that goes on, and OnSelectTab sorts that out.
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
            // Inactive means free: TakeRow hands out the first pooled row that is switched off.
            row->Object().SetActive(false);
            _pooledObjects.emplace_back(row);
        }
}

// Starts on the user's own side: Attacker if the user attacked, otherwise Defender. It may be
// called before or after the popup is shown; while it is hidden, the drawing is left to OnShow.
void UIModalReportTroopDetails::SetAsBattleReport(std::shared_ptr<MailThreadReport> report) {
    views::Show(_toggleGroupRoot, true);
    // Taken before the move, which leaves `report` empty. The plain pointer stays good because
    // _currentReport holds the same object.
    const auto* battle = dynamic_cast<const ReportBattle*>(report.get());
    _currentReport = std::move(report);
    SelectedCategory =
        battle != nullptr && battle->UserIsAttacker ? TabCategory::Attacker : TabCategory::Defender;
    if (Object().ActiveInHierarchy()) {
        SetTabs();
        SetTroops();
    }
}

// A fort report has no sides to choose from, so the tabs are hidden and the category stays on
// Attacker, which SetTroops passes on when it asks for the rows.
void UIModalReportTroopDetails::SetAsFortReport(std::shared_ptr<MailThreadReport> report) {
    views::Show(_toggleGroupRoot, false);
    _currentReport = std::move(report);
    SelectedCategory = TabCategory::Attacker;
    if (Object().ActiveInHierarchy()) SetTroops();
}

// Draws from the stored report and category, so whatever was set while the popup was hidden
// appears now.
void UIModalReportTroopDetails::OnShow() {
    SimpleTweenScreen::OnShow();
    views::SetText(_title, texts::Term("BattleDetailsMessageButton"));
    SetTabs();
    SetTroops();
}

// The report itself is kept; the side goes back to Attacker and the rows return to the pool.
void UIModalReportTroopDetails::OnHide() {
    SimpleTweenScreen::OnHide();
    SelectedCategory = TabCategory::Attacker;
    HideRows();
}

void UIModalReportTroopDetails::OnSelectTab(bool isOn) {
    // A switch of tabs reports twice, once for each tab; only the one going on is acted on.
    if (!isOn) return;
    Toggle* attacker = _attackerTabButton.Get();
    Toggle* defender = _defenderTabButton.Get();
    TabCategory chosen;
    if (attacker != nullptr && attacker->isOn())
        chosen = TabCategory::Attacker;
    else if (defender != nullptr && defender->isOn())
        chosen = TabCategory::Defender;
    else
        return;
    // The side already shown is not drawn again, so the rows the player has opened or closed stay
    // as they are.
    if (chosen == SelectedCategory) return;
    SelectedCategory = chosen;
    HideRows();
    // The chosen tab answers the tap with a short press of its graphic.
    Toggle* tab = chosen == TabCategory::Attacker ? attacker : defender;
    // `tab` cannot be null here, as `chosen` is set only from a toggle that exists. A tab without
    // a graphic is pressed as a whole.
    SceneObject* graphic = tab->graphic.Get();
    Utils::ScaleTarget(graphic != nullptr ? *graphic : tab->Object());
    SetTabs();
    SetTroops();
}

// Sets the tabs without notifying, because a normal change would call OnSelectTab again while the
// popup is being filled.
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

// Gives the first free row, or builds one and adds it to the pool. The caller must switch the row
// on before asking again, or it gets the same one twice. Six entries use the four starting rows
// and add two, which stay for later reports. Rows come in pool order, which is also their order
// under the content, so the list keeps the order of the entries.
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
    // Done before the report is checked, so without a report the list is empty instead of showing
    // old rows.
    HideRows();
    if (!_currentReport) return;
    const auto rows = mail::report_views::TroopDetailsRows(
        *_currentReport, SelectedCategory == TabCategory::Attacker, report_reads::OwnId());
    for (const auto& entry : rows) {
        UIReportTroopDetailsInfoListing* row = TakeRow();
        // TakeRow gives null only when there is no scroll content, so further entries would fare
        // no better.
        if (row == nullptr) return;
        // Switched on first: this marks the row as taken, and Set's restacking then finds it
        // active.
        row->Object().SetActive(true);
        row->Set(entry.member, entry.expanded, entry.own, entry.commander.get(), entry.showImprisoned);
    }
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll != nullptr && scroll->content.Get() != nullptr) {
        // Each row's Set has stacked the list already; this call also covers a report that yields
        // no entries.
        mail::report_views::StackChildren(scroll->content.Get()->Object(), 10);
        scroll->SetVerticalNormalizedPosition(1);
    }
}

// Free pool rows stay under the content, so the active ones have to be picked out.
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
    // A tap on the chosen tab cannot switch it off, so one side stays chosen.
    group->allowSwitchOff = false;
    modal->_toggleGroupRoot = Weak<SceneObject>(tabs);
    Toggle* attacker = MakeToggle("Attacker Tab", tabs, {430, 90}, {-225, 0}, views::TermKey{"Attacker"});
    attacker->SetGroup(group);
    Toggle* defender = MakeToggle("Defender Tab", tabs, {430, 90}, {225, 0}, views::TermKey{"Defender"});
    defender->SetGroup(group);
    modal->_attackerTabButton = Weak<Toggle>(attacker);
    modal->_defenderTabButton = Weak<Toggle>(defender);
    // The page runs from -700 to 480 and the tabs start at 510, which leaves 30 between them.
    SceneObject* page = MakeRect("Page", body, {940, 1180}, {0, -110});
    page->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    modal->_scrollRect = Weak<ScrollRect>(MakeVerticalScroll("Members", page, {920, 1160}, {}));
    // Must follow the scroll view, as it builds the first pooled rows under its content. The
    // toggles have joined their group by now, so joining cannot reach OnSelectTab.
    modal->BindParts();
    return root;
}

}  // namespace bluegray
