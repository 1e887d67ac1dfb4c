/*
 * Builds the popup that sets the two sides of a battle next to each other and fills it from a
 * report. Build makes the fixed parts and keeps weak handles to them; Set then writes names,
 * headings and commanders into those parts and makes the bonus rows anew for each report. A row is
 * filled in two calls from the same bonus type, one for the percentages and one for the stars. The
 * rows hang under the scroll view's content, so Build has to come before Set.
 */
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/ui/reports/report_popup_frame.hpp"
#include "mail/ui/reports/report_view_looks.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "mail/ui/ui_bonus_listing.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Used for the bonus's name, which lies straight on the cream page; the values get a chip behind
// them instead.
constexpr Color kBuffsInk{0.1f, 0.08f, 0.06f, 1};
// Counted from the row's middle, 130 runs from -65 to 65. The value chips (56 high at 30) cover 2
// to 58 and the comparison (60 high at -30) covers -60 to 0, so the two bands stay apart. Change
// the three numbers together.
constexpr float kBuffRowHeight = 130;
// The values' line above, the comparison's stars below.
constexpr float kValuesY = 30;
constexpr float kComparisonY = -30;
// Dark enough that the result colours (green, red, orange) all stand out from it.
constexpr Color kBuffsChip{0.02f, 0.02f, 0.02f, 1};

}  // namespace

void UIReportTroopBuffRowListing::Set(const std::string& bonusName, std::uint32_t attackerValue,
                                      std::uint32_t defenderValue, const std::string& suffix, bool isLast) {
    // Escaped so that markup characters in a name show as plain text.
    views::SetText(_buffName, Utils::EscapeRichText(bonusName));
    // BuffValueText takes the value to show first and the one to compare it with second, so the
    // two calls swap their arguments.
    views::SetText(_attackerValue, mail::report_views::BuffValueText(attackerValue, defenderValue, suffix));
    views::SetText(_defenderValue, mail::report_views::BuffValueText(defenderValue, attackerValue, suffix));
    views::Show(_separator, !isLast);
}

// Does nothing if the comparison part is gone. Build switches that part's own label off, so the
// name the player reads is the one given to Set.
void UIReportTroopBuffRowListing::SetComparison(const std::string& bonusName, float attackerBonus,
                                                float defenderBonus, ReportBattleSide playerSide) {
    if (UIBonusListing* comparison = _comparison.Get())
        comparison->Set(bonusName, attackerBonus, defenderBonus, playerSide);
}

UIReportTroopBuffRowListing* UIReportTroopBuffRowListing::Build(SceneObject& parent, float width) {
    using namespace views;
    SceneObject* root = MakeRect("Bonus", &parent, {width, kBuffRowHeight});
    auto* row = root->AddComponent<UIReportTroopBuffRowListing>();
    // The values stand on dark chips: their green, red and orange all read there.
    const auto value = [root, width](const char* name, float x) {
        // The chip is a little larger than its text (180 by 56 around 170 by 50), which leaves a
        // dark rim of 5 at the sides and 3 above and below.
        SceneObject* chip = MakeRect(std::string(name) + " Chip", root, {180, 56}, {x, kValuesY});
        chip->AddComponent<Image>()->color = kBuffsChip;
        Text* text = Label(name, chip, {170, 50}, {}, 28);
        text->alignment = Text::Alignment::Center;
        return Weak<Text>(text);
    };
    // The centre lies 100 in from the edge and the chip is 180 wide, so 10 stay free outside it.
    // In a row 920 wide the chip runs from -450 to -270.
    row->_attackerValue = value("Attacker Value", -width / 2 + 100);
    // The name gets what the two chips leave, less a gap of 20 on each side: in a row 920 wide it
    // is 500 wide, from -250 to 250. Longer names shrink down to size 16 instead of running into
    // the chips.
    Text* name = Label("Name", root, {width - 420, 60}, {0, kValuesY}, 26, kBuffsInk);
    name->alignment = Text::Alignment::Center;
    name->enableAutoSizing = true;
    name->fontSizeMax = 26;
    name->fontSizeMin = 16;
    row->_buffName = Weak<Text>(name);
    row->_defenderValue = value("Defender Value", width / 2 - 100);
    // The comparison's stars under the values; the bonus's name shows once, above.
    UIBonusListing* comparison = UIBonusListing::Build(*root, "Comparison");
    // The comparison comes with a size and place of its own; both are replaced to fit the lower
    // band of this row.
    if (auto* rect = comparison->Object().GetComponent<RectTransform>()) {
        rect->sizeDelta = {width - 20, 60};
        rect->anchoredPosition = {0, kComparisonY};
    }
    if (Text* label = comparison->bonusLabel.Get()) label->Object().SetActive(false);
    row->_comparison = Weak<UIBonusListing>(comparison);
    // Its centre lies 1 above the row's lower edge, so the 2 high line ends exactly on that edge.
    SceneObject* separator = MakeRect("Separator", root, {width - 40, 2}, {0, -kBuffRowHeight / 2 + 1});
    separator->AddComponent<Image>()->color = Color{0.6f, 0.55f, 0.45f, 1};
    row->_separator = Weak<SceneObject>(separator);
    return row;
}

void UIModalReportTroopBuffs::BindParts() {
    // The listener holds a weak handle instead of `this`: once the modal is destroyed, Get() gives
    // null and a tap does nothing.
    const Weak<UIModalReportTroopBuffs> self(this);
    if (ScaleButton* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            // The screen manager is looked up at the tap, so it may be assigned after Build has
            // bound the button.
            UIModalReportTroopBuffs* modal = self.Get();
            ScreenManager* screens = modal ? modal->screenManager.Get() : nullptr;
            if (screens != nullptr) screens->Hide(modal);
        });
}

// The title is read at each opening, so it follows the language then in use. The rows are not
// rebuilt here: the popup opens with what Set last filled in, scrolled back to the top.
void UIModalReportTroopBuffs::OnShow() {
    SimpleTweenScreen::OnShow();
    views::SetText(_title, texts::Term("BattleReportHeaderBuffs"));
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIModalReportTroopBuffs::Set(std::shared_ptr<ReportBattle> report) {
    if (!report) return;
    // `report` is empty after the move, so everything below reads through `battle`. That reference
    // holds as long as _reportBattle keeps its share of the report.
    _reportBattle = std::move(report);
    const ReportBattle& battle = *_reportBattle;
    namespace looks = mail::report_views;
    views::SetText(_attackerPlayerLabel, looks::BattleSideName(battle, true));
    views::SetText(_defenderPlayerLabel, looks::BattleSideName(battle, false));
    views::SetText(_attackerHeaderLabel, looks::BattleSideHeading(battle, true));
    views::SetText(_defenderHeaderLabel, looks::BattleSideHeading(battle, false));
    // The battle view's commander line; its blanks are plain ones, as the text markup has no
    // non-breaking blank tag (a wrapped line may part "Lvl." from its number).
    const auto commander = [](const std::shared_ptr<mail::ScoutReportCommander>& snapshot) {
        return looks::CommanderLine(snapshot.get(), snapshot ? snapshot->Side : 0);
    };
    views::SetText(_attackerCommanderLabel, commander(battle.AttackerCommander));
    views::SetText(_defenderCommanderLabel, commander(battle.DefenderCommander));
    // Called for both sides even without a commander, since the call also removes what the
    // previous report left in the column.
    SetCommander(battle.AttackerCommander, _attackerColumn, _attackerCommanderButton, _attackerTalents);
    SetCommander(battle.DefenderCommander, _defenderColumn, _defenderCommanderButton, _defenderTalents);

    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    // Labels and commanders are done by now; without a scroll content only the rows are left out.
    if (content == nullptr) return;
    auto children = content->Object().Children();
    // The old rows go at once, as StackChildren below would otherwise lay them out together with
    // the new ones. Going from last to first leaves the places of those still to be destroyed
    // unchanged.
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    for (std::size_t i = 0; i < battle.AppliedBonuses.size(); ++i) {
        const std::int32_t type = battle.AppliedBonuses[i];
        const looks::AttackDefenderBuffs value = looks::GetBonusValue(battle, type);
        auto* row = UIReportTroopBuffRowListing::Build(content->Object(), content->sizeDelta.x);
        const std::string name = BonusTypes::GetBonusLocalizedName(type);
        // The last row gets no separator: with three bonuses, i = 2 gives 3 == 3.
        row->Set(name, value.AttackerValue, value.DefenderValue, value.Suffix,
                 i + 1 == battle.AppliedBonuses.size());
        // The stars need shares such as 0.25, while the row's Set takes whole numbers, so each
        // side's share is looked up separately.
        row->SetComparison(name, looks::BonusShare(battle.AttackerBonuses, type),
                           looks::BonusShare(battle.DefenderBonuses, type), battle.BattlePlayerSide);
    }
    mail::report_views::StackChildren(content->Object(), 0);
    scroll->SetVerticalNormalizedPosition(1);
}

// Replaces one side's portrait and talents. Both handles are changed in place: on return each
// points to the new object or is empty.
void UIModalReportTroopBuffs::SetCommander(const std::shared_ptr<mail::ScoutReportCommander>& snapshot,
                                           const Weak<SceneObject>& column, Weak<SceneObject>& portrait,
                                           Weak<SceneObject>& talents) {
    // The clearing stands before the early return, so a side without a commander does not keep the
    // portrait of the report shown before.
    for (Weak<SceneObject>* part : {&portrait, &talents}) {
        if (SceneObject* object = part->Get()) DestroyImmediate(object);
        *part = {};
    }
    SceneObject* parent = column.Get();
    if (!snapshot || parent == nullptr) return;
    // The side's commander at the report's level, its talents at the report's levels beside it; a
    // commander the player's table lacks shows neither.
    MarchCommanderButtonsPort& buttons = Ports::Get<MarchCommanderButtonsPort>();
    // Portrait and talents are made independently. Where a builder returns null, the handle stays
    // empty from the clearing above.
    if (SceneObject* made = buttons.BuildReinforcementCommanderButton(*parent, kPortrait, snapshot->Id,
                                                                      snapshot->Level, snapshot->Side)) {
        made->SetName("Commander Button");
        made->GetComponent<RectTransform>()->anchoredPosition = {-170, kCommanderRow};
        portrait = Weak<SceneObject>(made);
    }
    if (SceneObject* made = buttons.BuildReportCommanderTalents(*parent, kTalentSlot, snapshot->Id,
                                                                snapshot->Side, snapshot->Talents)) {
        made->GetComponent<RectTransform>()->anchoredPosition = {50, kCommanderRow};
        talents = Weak<SceneObject>(made);
    }
}

// Reads the rows from the scene tree, so there is no second list to keep in step. The pointers
// hold only until the next Set with a report, which destroys the rows.
std::vector<UIReportTroopBuffRowListing*> UIModalReportTroopBuffs::Rows() const {
    std::vector<UIReportTroopBuffRowListing*> rows;
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return rows;
    for (SceneObject* child : content->Object().Children())
        if (auto* row = child->GetComponent<UIReportTroopBuffRowListing>()) rows.push_back(row);
    return rows;
}

SceneObject* UIModalReportTroopBuffs::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    // The frame builder hands back the modal and sets `body`, the object under which all of this
    // popup's own parts are placed.
    auto* modal = BuildReportPopupFrame<UIModalReportTroopBuffs>(parent, body);
    SceneObject* root = &modal->Object();

    SceneObject* sides = MakeRect("Sides", body, {940, 350}, {0, 445});
    sides->AddComponent<Image>()->color = kBuffsChip;
    const auto side = [sides](const char* name, float x, Weak<Text>& heading, Weak<Text>& player,
                              Weak<Text>& commander, Weak<SceneObject>& holder) {
        SceneObject* column = MakeRect(name, sides, {450, 340}, {x, 0});
        holder = Weak<SceneObject>(column);
        const auto line = [column](const char* label, float y, float size) {
            Text* text = Label(label, column, {440, 56}, {0, y}, size);
            text->alignment = Text::Alignment::Center;
            text->enableAutoSizing = true;
            text->fontSizeMax = size;
            text->fontSizeMin = 16;
            return Weak<Text>(text);
        };
        // The three lines are 56 high and 56 apart, so they touch without overlapping. The lowest
        // ends at 0, which leaves the column's lower half to the portrait and talents at
        // kCommanderRow.
        heading = line("Heading", 140, 32);
        player = line("Player", 84, 28);
        commander = line("Commander", 28, 24);
    };
    // At -235 and 235 the columns, 450 wide, leave 20 between them and 10 to each edge of the 940
    // wide panel.
    side("Attacker", -235, modal->_attackerHeaderLabel, modal->_attackerPlayerLabel,
         modal->_attackerCommanderLabel, modal->_attackerColumn);
    side("Defender", 235, modal->_defenderHeaderLabel, modal->_defenderPlayerLabel,
         modal->_defenderCommanderLabel, modal->_defenderColumn);
    // The page runs from -740 to 260 and the panel above starts at 270, so a gap of 10 shows
    // between them.
    SceneObject* page = MakeRect("Page", body, {940, 1000}, {0, -240});
    page->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    modal->_scrollRect = Weak<ScrollRect>(MakeVerticalScroll("Bonuses", page, {920, 980}, {}));
    modal->BindParts();
    return root;
}

}  // namespace bluegray
