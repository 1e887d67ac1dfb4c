/*
 * Fills a modal with one troop kind's figures and a list of the bonuses that apply to it. Set
 * merely stores the troop; OnShow calls Refresh, which reads the game state, writes the fixed
 * widgets and then rebuilds the bonus rows. Commander skills and research go through their own Add
 * methods, which drop bonuses that give nothing and pass the rest to AddBonusRow. That method
 * places a row by the number of rows already there, so the list has to be emptied before it is
 * filled.
 */
#include "military/ui/ui_modal_troop_stats.hpp"

#include <sstream>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "military/ports/military_commanders_port.hpp"
#include "military/research/research_table.hpp"
#include "military/research/research_types.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/troops/troop_types.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using namespace kit;
using namespace views;

// The bonuses listed, every type's first, then the troop type's own (index = troop type).
constexpr std::int32_t kSkillsForAll[] = {2, 5, 16, 17, 33, 34, 35};
// Row 0 is a placeholder that lets the troop type index the table directly: type 1 adds skills 13
// and 29. TroopTypes::IsType guards the lookup, so a type it accepts above 4 would need a new row
// here and in kResearchOfType.
constexpr std::int32_t kSkillsOfType[5][2] = {{0, 0}, {13, 29}, {10, 31}, {12, 30}, {11, 32}};
// The array order is the display order, since rows are appended as the arrays are walked.
constexpr std::int32_t kResearchForAll[] = {11, 29, 28};
constexpr std::int32_t kResearchOfType[5][2] = {{0, 0}, {12, 15}, {13, 16}, {14, 17}, {22, 23}};

// Returns a pointer into the caller's table, valid while that table is unchanged, or null when the
// type has no entry; ShowIcons accepts the null.
const TroopComparisonData* EntryOf(const std::vector<TroopComparisonData>& table, std::uint32_t type) {
    for (const TroopComparisonData& entry : table) {
        if (entry.TroopType == static_cast<std::int32_t>(type)) return &entry;
    }
    return nullptr;
}

// Icon slots without a matching id are switched off, so two ids over three slots hide the third,
// and a null entry hides them all. Ids beyond the number of slots are not shown.
void ShowIcons(const std::vector<Weak<Image>>& icons, const TroopComparisonData* entry) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Image* icon = icons[i].Get();
        if (icon == nullptr) continue;
        const bool shown = entry != nullptr && i < entry->AgainstIds.size();
        icon->Object().SetActive(shown);
        if (shown) icon->spriteName = std::string(TroopTypes::icons(entry->AgainstIds[i]));
    }
}

// Seven significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, and
// 12.5 stays 12.5 without trailing zeros. From 10000000 upwards the stream switches to exponent
// form.
std::string Plain(double value) {
    std::ostringstream text;
    text.precision(7);
    text << value;
    return text.str();
}

std::string Number(std::int64_t value) {
    return Utils::FormatNumber(value);
}

}  // namespace

std::int64_t UIModalTroopStats::CalculateTotalTroops(std::uint32_t tier, std::uint32_t type) {
    return TroopCounts::Of().CalculateTotalTroops(tier, type, false);
}

void UIModalTroopStats::SetStars(SceneObject* container, std::uint32_t rating) const {
    if (container == nullptr) return;
    std::uint32_t index = 0;
    // Images count as stars in the order they are found, so the container must hold no other
    // image. A rating of 3 lights the first three; a rating above the number of stars lights them
    // all.
    for (Image* star : container->GetComponentsInChildren<Image>(true)) {
        star->spriteName = index < rating ? _starActiveSprite : _starInactiveSprite;
        ++index;
    }
}

void UIModalTroopStats::AddCommanderBonus(std::int32_t skillId) {
    const MilitaryCommandersPort& commanders = Ports::Get<MilitaryCommandersPort>();
    const float reward = commanders.GetSkillReward(skillId);
    // Written as a negated comparison so that a NaN reward is dropped along with zero and negative
    // ones.
    if (!(reward > 0)) return;
    AddBonusRow(commanders.SkillName(skillId), "+" + Plain(reward) + "%");
}

void UIModalTroopStats::AddResearchBonus(std::int32_t researchType) {
    const std::int32_t level = ResearchTable::CurrentLevel(Game::Instance(), researchType);
    // Research not yet begun adds no row, and its bonus total is not looked up.
    if (level == 0) return;
    const std::int32_t total = ResearchTable::Current().GetTotalBonus(researchType, level);
    AddBonusRow(ResearchTypes::names(researchType), "+" + std::to_string(total) + "%");
}

void UIModalTroopStats::AddBonusRow(const std::string& text, const std::string& detailsText) {
    SceneObject* content = _scrollContent.Get();
    if (content == nullptr) return;
    // The number of existing children gives both the name and the place: with two rows present,
    // the new one is "Bonus 2" at y = -120. Other children under the content object would shift
    // the rows.
    const auto index = static_cast<float>(content->Children().size());
    SceneObject* object = MakeRect("Bonus " + std::to_string(content->Children().size()), content, {900, 60},
                                   {0, -60.0f * index});
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName = Weak<Text>(Label("Name", object, {600, 60}, {-150, 0}, 28));
    row->_greenText = Weak<Text>(Label("Value", object, {250, 60}, {320, 0}, 28));
    row->_greenText->color = Color{0.2f, 0.8f, 0.2f, 1};
    row->SetForGreenText(text, detailsText, true, false);
}

// The troop has to be set before the screen is shown, because Set does not redraw a modal that is
// already visible.
void UIModalTroopStats::OnShow() {
    BaseScreen::OnShow();
    Refresh();
}

void UIModalTroopStats::Refresh() {
    if (!_troop) return;
    const Troop& troop = *_troop;
    const Game& game = Game::Instance();
    SetText(_troopName, troop.Name().value_or(""));
    SetText(_troopType, troop.TypeName().value_or(""));
    if (Image* icon = _troopTypeIcon.Get())
        icon->spriteName = std::string(TroopTypes::icons(static_cast<std::int32_t>(troop.Type)));
    if (UIBarracksTroopItem* cell = _troopItem.Get()) cell->Setup(_troop, false, nullptr, false);
    // Both tables are searched by the troop's type, so all tiers of a type show the same icons.
    ShowIcons(_strongAgainstIcons, EntryOf(game.TroopStrongAgainst, troop.Type));
    ShowIcons(_weakAgainstIcons, EntryOf(game.TroopWeakAgainst, troop.Type));
    SetText(_owned, Number(CalculateTotalTroops(troop.Tier, troop.Type)));
    SetText(_upkeep, Number(troop.Upkeep));
    SetText(_power, Number(troop.Power));
    SetText(_load, Number(troop.Load));
    SetStars(_attackStars.Get(), troop.Attack);
    SetStars(_defenseStars.Get(), troop.Defense);
    SetStars(_healthStars.Get(), troop.Health);
    SetStars(_speedStars.Get(), troop.Speed);

    if (SceneObject* content = _scrollContent.Get()) {
        // The old rows must be gone at once, not later: AddBonusRow counts children, and leftovers
        // would push the first new row down the list.
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
    const bool known = TroopTypes::IsType(troop.Type);
    // Index 0 is a stand-by for an unknown type; the checks on known below keep the per-type
    // tables from being read with it, and such a troop lists just the general bonuses.
    const auto type = known ? static_cast<std::size_t>(troop.Type) : 0;
    for (std::int32_t skill : kSkillsForAll) AddCommanderBonus(skill);
    if (known) {
        for (std::int32_t skill : kSkillsOfType[type]) AddCommanderBonus(skill);
    }
    for (std::int32_t research : kResearchForAll) AddResearchBonus(research);
    if (known) {
        for (std::int32_t research : kResearchOfType[type]) AddResearchBonus(research);
    }
}

SceneObject* UIModalTroopStats::Build(SceneObject& parent) {
    auto* modal = BuildPopupRoot<UIModalTroopStats>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1500});
    body->AddComponent<Image>()->spriteName = "popup_background";
    modal->_troopName = Weak<Text>(Label("Name", body, {600, 60}, {100, 680}, 40));
    modal->_troopType = Weak<Text>(Label("Type", body, {600, 40}, {100, 620}));
    modal->_troopTypeIcon =
        Weak<Image>(MakeRect("Type Icon", body, {60, 60}, {-120, 620})->AddComponent<Image>());
    modal->_troopItem = Weak<UIBarracksTroopItem>(MakeTroopCell("Troop", body, {-350, 560}, false));
    SceneObject* strong = MakeRect("Strong Against", body, {400, 70}, {-200, 400});
    SceneObject* weak = MakeRect("Weak Against", body, {400, 70}, {250, 400});
    for (int i = 0; i < 3; ++i) {
        // Slots sit at x = -100, 0 and 100. Three are made per side, which is the most ShowIcons
        // can display.
        const Vector2 at{-100.0f + 100.0f * static_cast<float>(i), 0};
        modal->_strongAgainstIcons.emplace_back(
            MakeRect("Icon " + std::to_string(i), strong, {70, 70}, at)->AddComponent<Image>());
        modal->_weakAgainstIcons.emplace_back(
            MakeRect("Icon " + std::to_string(i), weak, {70, 70}, at)->AddComponent<Image>());
    }
    modal->_owned = Weak<Text>(Label("Owned", body, {300, 40}, {-300, 300}));
    modal->_upkeep = Weak<Text>(Label("Upkeep", body, {300, 40}, {0, 300}));
    modal->_power = Weak<Text>(Label("Power", body, {300, 40}, {300, 300}));
    modal->_load = Weak<Text>(Label("Load", body, {300, 40}, {-300, 240}));
    const char* ratings[] = {"Attack", "Defense", "Health", "Speed"};
    // Runs parallel to ratings, so both arrays must keep the same order and length or a rating
    // lands under the wrong name.
    Weak<SceneObject>* containers[] = {&modal->_attackStars, &modal->_defenseStars, &modal->_healthStars,
                                       &modal->_speedStars};
    for (int r = 0; r < 4; ++r) {
        SceneObject* row = MakeRect(std::string(ratings[r]) + " Stars", body, {500, 50},
                                    {100, 160.0f - 60.0f * static_cast<float>(r)});
        // Five stars per row set the top of the scale that SetStars can show. The row object
        // itself carries no image, so the stars are the images it holds.
        for (int s = 0; s < 5; ++s) {
            MakeRect("Star " + std::to_string(s), row, {45, 45}, {-100.0f + 50.0f * static_cast<float>(s), 0})
                ->AddComponent<Image>()
                ->raycastTarget = false;
        }
        *containers[r] = Weak<SceneObject>(row);
    }
    SceneObject* list = MakeRect("Bonuses", body, {900, 500}, {0, -400});
    // AddBonusRow puts its rows under this object and Refresh empties it, so nothing permanent
    // belongs here.
    modal->_scrollContent = Weak<SceneObject>(MakeRect("Content", list, {900, 500}));
    Button* close = MakeButton("Close", body, {300, 100}, {0, -700}, views::TermKey{"Close"});
    // The button holds the modal weakly, and a click does nothing once the modal or the screen
    // manager is gone.
    Weak<UIModalTroopStats> self(modal);
    close->onClick.AddListener([self] {
        if (UIModalTroopStats* m = self.Get(); m != nullptr && Screens() != nullptr) Screens()->Hide(m);
    });
    return root;
}

}  // namespace bluegray::military
