/*
 * Fills a block with one rally member's part in a battle: a name line, a row for each listed troop
 * and up to two totals. Set drives it: it empties the grid, builds new rows under it, ties each to
 * the anchor guide through Stretch and then lays the grid out. Build makes the fixed parts that
 * Set writes to, and a part whose weak handle is empty is skipped. The rows are kept nowhere but
 * among the grid's children, where Lines and Totals find them again.
 */
#include "marches/ui/ui_rally_member_troop_details.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "model/state/troops_data.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

constexpr int kMemberLineHeight = 48;

// Makes a label 48 - 8 = 40 high, a little lower than the line that holds it. x shifts it from the
// parent's origin, which is how the callers set out columns.
WidgetLabel* MemberTroopLabel(const std::string& name, SceneObject& parent, int width, float x) {
    SceneObject* object = SceneObject::Create(name, &parent);
    WidgetTransform::Of(*object).localPosition = {x, 0, 0};
    auto* label = object->AddComponent<WidgetLabel>();
    label->SetDimensions(width, kMemberLineHeight - 8);
    label->fontSize = 24;
    return label;
}

// The count of the tier and type in the set; 0 when the set or the entry is missing.
std::int32_t MemberTroopCount(const std::shared_ptr<TroopsData>& set, std::uint32_t tier,
                              std::uint32_t type) {
    if (!set) return 0;
    // The first match wins: a second entry of the same tier and type is not added to the count.
    // Null entries are passed over.
    for (const auto& troop : set->troops)
        if (troop && troop->tier == tier && troop->type == type) return troop->count;
    return 0;
}

// The localised name of a troop of the tier and type ("InfantryTroopsTier" and the tier, ...);
// empty for a type outside 1 to 4.
std::string MemberTroopName(std::uint32_t tier, std::uint32_t type) {
    // The order is bound to the troop type numbers, as the index is type - 1. Type 3 of tier 5
    // reads entry 2 and looks up the term "CavalryTroopsTier5".
    static constexpr const char* kTierTerms[] = {"InfantryTroopsTier", "RangedTroopsTier",
                                                 "CavalryTroopsTier", "SiegeTroopsTier"};
    // Has to come before the table is read: type is unsigned, so 0 - 1 would wrap to a huge index.
    if (type < 1 || type > 4) return {};
    return texts::Term(std::string(kTierTerms[type - 1]) + std::to_string(tier));
}

std::string MemberTroopNumber(std::int64_t value) {
    return Utils::FormatNumber(value);
}

}  // namespace

UIRallyMemberTroopListing* UIRallyMemberTroopListing::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Troop Line", &parent);
    // The sprite also gives the line the Widget that Stretch looks for; without one the line would
    // keep its own width.
    root->AddComponent<WidgetSprite>()->SetDimensions(1000, kMemberLineHeight);
    auto* line = root->AddComponent<UIRallyMemberTroopListing>();
    line->troopName = Weak<WidgetLabel>(MemberTroopLabel("Troop Name", *root, 460, -250));
    // The two number columns start 250 apart (110 and 360) and are 220 wide, which leaves 30
    // between them.
    line->troopsKilled = Weak<WidgetLabel>(MemberTroopLabel("Troops Killed", *root, 220, 110));
    line->troopsSurvived = Weak<WidgetLabel>(MemberTroopLabel("Troops Survived", *root, 220, 360));
    return line;
}

UIRallyMemberTroopTotals* UIRallyMemberTroopTotals::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Totals Line", &parent);
    auto* ground = root->AddComponent<WidgetSprite>();
    ground->SetDimensions(1000, kMemberLineHeight);
    auto* totals = root->AddComponent<UIRallyMemberTroopTotals>();
    // Kept so that Set can colour the ground by the kind of total.
    totals->backgroundColor = Weak<WidgetSprite>(ground);
    WidgetLabel* text = MemberTroopLabel("Text", *root, 960, 0);
    text->color = Color::White();
    totals->displayText = Weak<WidgetLabel>(text);
    return totals;
}

void UIRallyMemberTroopDetails::Set(const RallyMemberReport& report, bool isArenaReport, bool isFortReport) {
    SceneObject* content = grid.Get() != nullptr ? &grid->Object() : nullptr;
    if (content != nullptr) {
        // The old rows go at once, not at the end of the frame, because new ones are added to the
        // same grid below and both the layout and Lines would otherwise still meet the old ones.
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
    // 1. The name line and the captions of the two totals.
    const auto& user = Game::Instance().m_User;
    // Needs a loaded user; without one the member is shown by name, even if it is the player.
    const bool own = user && report.ID == user->Id;
    std::string killedCaption, injuredCaption;
    if (own) {
        if (WidgetLabel* name = memberName.Get()) name->text = texts::Term("YourArmy");
        killedCaption = texts::Term("TroopsKilledYourArmy");
        injuredCaption = texts::Term("TroopsInjuredYourArmy");
    } else {
        const std::string name = report.AllianceAcronym + report.Name;
        if (WidgetLabel* label = memberName.Get()) label->text = name;
        killedCaption = Utils::ReplaceAll(texts::Term("TroopsKilled"), "{PLAYER_NAME}", name);
        injuredCaption = Utils::ReplaceAll(texts::Term("TroopsInjured"), "{PLAYER_NAME}", name);
    }
    // White is set explicitly because the block may have shown the player's own part before.
    if (WidgetSprite* ground = nameBackground.Get()) ground->color = own ? kOwnNameColor : Color::White();
    if (WidgetLabel* text = troopsKilledText.Get()) text->text = killedCaption;
    if (WidgetLabel* text = troopsInjuredText.Get()) text->text = injuredCaption;
    // 2. A line a troop the member brought, tier by tier; none in an arena report.
    const std::int32_t highestTier = isArenaReport ? 0 : Game::Instance().MaxTroopsTierLevel;
    if (content != nullptr && report.AllTroops) {
        // The whole list is read once per tier, which sorts the rows by tier and keeps the
        // report's order inside a tier. Troops of tiers 2, 1, 2 come out as the second, the first
        // and then the third.
        for (std::int32_t tier = 1; tier <= highestTier; ++tier) {
            for (const auto& troop : report.AllTroops->troops) {
                if (!troop || troop->tier != static_cast<std::uint32_t>(tier)) continue;
                UIRallyMemberTroopListing* line = UIRallyMemberTroopListing::Build(*content);
                if (WidgetLabel* name = line->troopName.Get())
                    name->text = MemberTroopName(troop->tier, troop->type);
                // Killed and survived counts are found by tier and type, not by position, so the
                // sets may differ in length or order. A troop missing from one of them shows the
                // number for 0 there.
                if (WidgetLabel* killed = line->troopsKilled.Get())
                    killed->text =
                        MemberTroopNumber(MemberTroopCount(report.TroopsKilled, troop->tier, troop->type));
                if (WidgetLabel* survived = line->troopsSurvived.Get())
                    survived->text =
                        MemberTroopNumber(MemberTroopCount(report.TroopsRemaining, troop->tier, troop->type));
                Stretch(line->Object());
            }
        }
    }
    // 3. The marker of a member without troops.
    if (SceneObject* marker = noTroopsIndicator.Get()) marker->SetActive(report.TroopsCount == 0);
    // 4. The totals of the enemy troops the member killed (not in a fort report) and wounded.
    const auto addTotals = [&](const std::string& caption, std::uint32_t count, Color ground) {
        // Without a grid there is no parent for the line; the captions set above are not affected.
        if (content == nullptr) return;
        UIRallyMemberTroopTotals* totals = UIRallyMemberTroopTotals::Build(*content);
        if (WidgetLabel* text = totals->displayText.Get())
            text->text = caption + ": " + Utils::FormatNumber(static_cast<std::uint64_t>(count));
        if (WidgetSprite* sprite = totals->backgroundColor.Get()) sprite->color = ground;
        Stretch(totals->Object());
    };
    // A count of 0 adds no line. The killed total is added before the injured one, and both follow
    // the troop rows.
    if (report.TroopsKilledBy != 0 && !isFortReport)
        addTotals(killedCaption, report.TroopsKilledBy, kKilledTotalColor);
    if (report.TroopsInjuredBy != 0) addTotals(injuredCaption, report.TroopsInjuredBy, kInjuredTotalColor);
    // Comes last, since the grid can place just the rows that exist when it is called.
    if (WidgetGrid* layout = grid.Get()) layout->Reposition();
}

void UIRallyMemberTroopDetails::Stretch(SceneObject& line) const {
    auto* widget = line.GetComponent<Widget>();
    SceneObject* guide = anchorGuide.Get();
    // Without a guide the line keeps the width of 1000 it was built with.
    if (widget == nullptr || guide == nullptr) return;
    widget->leftAnchor.target = Weak<SceneObject>(guide);
    // Relative 0 is the guide's left edge and relative 1, below, its right edge, each with no
    // pixel offset. In a block 900 wide the guide is 860, so the line becomes 860 wide as well.
    widget->leftAnchor.Set(0, 0);
    widget->rightAnchor.target = Weak<SceneObject>(guide);
    widget->rightAnchor.Set(1, 0);
    // Applies the anchors now, so the line has its final width before Set lays the grid out.
    widget->UpdateAnchors();
}

void UIRallyMemberTroopDetails::OnEnable() {
    Component::OnEnable();
    // The grid is laid out again once the frame has placed everything.
    StartRoutine([](Weak<UIRallyMemberTroopDetails> self) -> Routine {
        // The handle is passed as a parameter because a coroutine copies its parameters into its
        // frame, while a capture would be gone with the temporary lambda by the time this resumes.
        // It is looked up after the wait, as the block may have been destroyed meanwhile.
        co_await EndOfFrame{};
        if (UIRallyMemberTroopDetails* block = self.Get())
            if (WidgetGrid* layout = block->grid.Get()) layout->Reposition();
    }(Weak<UIRallyMemberTroopDetails>(this)));
}

// Troop rows and totals share the grid, so the component tells them apart. The pointers are not
// owned and are no longer valid once Set runs again, because it destroys the rows.
std::vector<UIRallyMemberTroopListing*> UIRallyMemberTroopDetails::Lines() const {
    std::vector<UIRallyMemberTroopListing*> lines;
    if (const WidgetGrid* layout = grid.Get())
        for (SceneObject* child : layout->Object().Children())
            if (auto* line = child->GetComponent<UIRallyMemberTroopListing>()) lines.push_back(line);
    return lines;
}

// Picks the totals out of the same children; the pointers last no longer than those of Lines.
std::vector<UIRallyMemberTroopTotals*> UIRallyMemberTroopDetails::Totals() const {
    std::vector<UIRallyMemberTroopTotals*> totals;
    if (const WidgetGrid* layout = grid.Get())
        for (SceneObject* child : layout->Object().Children())
            if (auto* line = child->GetComponent<UIRallyMemberTroopTotals>()) totals.push_back(line);
    return totals;
}

UIRallyMemberTroopDetails* UIRallyMemberTroopDetails::Build(SceneObject& parent, int width) {
    SceneObject* root = SceneObject::Create("Rally Member Troop Details", &parent);
    root->AddComponent<WidgetSprite>()->SetDimensions(width, 600);
    auto* block = root->AddComponent<UIRallyMemberTroopDetails>();
    SceneObject* nameLine = SceneObject::Create("Name", root);
    WidgetTransform::Of(*nameLine).localPosition = {0, 270, 0};
    auto* ground = nameLine->AddComponent<WidgetSprite>();
    ground->SetDimensions(width, kMemberLineHeight);
    block->nameBackground = Weak<WidgetSprite>(ground);
    WidgetLabel* name = MemberTroopLabel("Member Name", *nameLine, width - 40, 0);
    name->color = Color{0.1f, 0.1f, 0.1f, 1};
    block->memberName = Weak<WidgetLabel>(name);
    // The guide the lines stretch to: the block's width less a margin on each side.
    SceneObject* guide = SceneObject::Create("Anchor Guide", root);
    // Taking 40 off leaves 20 on each side when the guide is centred.
    guide->AddComponent<WidgetSprite>()->SetDimensions(width - 40, 2);
    block->anchorGuide = Weak<SceneObject>(guide);
    SceneObject* lines = SceneObject::Create("Grid", root);
    WidgetTransform::Of(*lines).localPosition = {0, 220, 0};
    auto* layout = lines->AddComponent<WidgetGrid>();
    layout->arrangement = WidgetGrid::Arrangement::Vertical;
    layout->maxPerLine = 0;
    layout->cellWidth = static_cast<float>(width);
    // Equal to the height of a line, so rows follow each other without a gap: the third is 96 from
    // the first.
    layout->cellHeight = kMemberLineHeight;
    block->grid = Weak<WidgetGrid>(layout);
    SceneObject* none = SceneObject::Create("No Troops", root);
    WidgetLabel* noneText = MemberTroopLabel("Text", *none, width - 40, 0);
    noneText->text = texts::Term("Troops") + ": 0";
    // Hidden until Set finds a TroopsCount of 0. That count is separate from the listed rows, so
    // an arena report of a member with troops shows neither rows nor this marker.
    none->SetActive(false);
    block->noTroopsIndicator = Weak<SceneObject>(none);
    // The two captions the totals lines repeat, kept for the kit's layout.
    SceneObject* captions = SceneObject::Create("Captions", root);
    // The holder stays inactive, yet Set still writes both texts through their handles.
    captions->SetActive(false);
    block->troopsKilledText = Weak<WidgetLabel>(MemberTroopLabel("Troops Killed", *captions, width / 2, 0));
    block->troopsInjuredText = Weak<WidgetLabel>(MemberTroopLabel("Troops Injured", *captions, width / 2, 0));
    return block;
}

}  // namespace bluegray
