/*
 * Turns a scouting report into a scrolling page of sections. Open takes the report from the thread
 * store, Set decides which sections it fills, and Layout stacks the result. The fixed sections are
 * built once by Build and refilled for each report, while the troop grids are destroyed and built
 * anew on every Set. Each section sets its own height as it is filled, so filling has to come
 * before Layout. The sections reach their scene objects through weak handles and test most of them
 * before use, so a part that is gone is mostly skipped.
 */
#include "mail/ui/reports/ui_mail_report_scout.hpp"

#include <algorithm>

#include "commanders/ports/march_commander_buttons_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/game.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kScoutPage{0.97f, 0.95f, 0.88f, 1};
constexpr Color kScoutSection{0.93f, 0.9f, 0.82f, 1};
constexpr Color kScoutInk{0.1f, 0.08f, 0.06f, 1};
constexpr float kScoutRowHeight = 44;
// Cells are square and six of them take 900 units, so a grid has to be wider than that for
// LayoutGrid to leave a gap between them.
constexpr float kTroopCell = 150;
constexpr int kTroopCellsPerRow = 6;

using mail::report_views::RowLabel;
using mail::report_views::StackChildren;

// Destroys at once rather than later because the callers add new children straight afterwards, and
// AddCell and LayoutGrid count and place whatever the parent holds at that moment. A handle whose
// object is gone is ignored.
void ClearScoutChildren(const Weak<SceneObject>& parent) {
    SceneObject* object = parent.Get();
    if (object == nullptr) return;
    auto children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
}

// Reads the width from sizeDelta, which is how these views set their sizes. An object without a
// rect counts as 0 wide.
float ScoutWidthOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? rect->sizeDelta.x : 0;
}

// A section of the scout view: a light band with a title on top and its rows under it.
SceneObject* ScoutSection(const std::string& name, SceneObject& parent, float width, Text** title) {
    SceneObject* root = views::MakeRect(name, &parent, {width, 60});
    root->AddComponent<Image>()->color = kScoutSection;
    Text* heading = RowLabel("Title", *root, width - 40, 50, 30);
    // Anchors and pivot sit at the top centre, so the title keeps its place when FitScoutSection
    // later changes the section's height.
    auto* rect = heading->Object().GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -6};
    *title = heading;
    return root;
}

// The content starts 60 below the section's top, clear of the title, which begins at 6 and is 50
// high. Its own height starts at 0 because the rows do not exist yet.
SceneObject* ScoutSectionContent(SceneObject& section, float width) {
    SceneObject* content = views::MakeRect("Content", &section, {width - 40, 0});
    auto* rect = content->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -60};
    return content;
}

// The section as tall as its title and content.
void FitScoutSection(SceneObject& section, SceneObject& content) {
    // The 70 is the 60 above the content plus a margin of 10 below it. Rows that stack to 140 give
    // a section of 210, and no rows give 70.
    const float inner = StackChildren(content, 4);
    if (auto* rect = section.GetComponent<RectTransform>()) rect->sizeDelta.y = 70 + inner;
}

}  // namespace

namespace mail::report_views {

// These words become parts of sprite names, such as "troop_infantry" and "icon_infantry", so
// changing one changes the picture that is looked up. LoadTroops takes the empty result as a sign
// to leave the type icon out.
std::string TroopTypeString(std::int32_t type) {
    switch (type) {
        case 1:
            return "infantry";
        case 2:
            return "ranged";
        case 3:
            return "cavalry";
        case 4:
            return "siege";
        default:
            return {};
    }
}

std::string TroopCountText(std::int64_t count, bool estimated) {
    return (estimated ? "~ " : "") + Utils::FormatNumberKilo(count);
}

// Works on copies, so the report keeps its own order, and drops null entries. Tier and type pairs
// (2,3), (4,2), (4,1) come out as (4,1), (4,2), (2,3). The stable sort keeps entries with equal
// tier and type in the report's order.
std::vector<TroopsData::TroopData> OrderedTroops(const TroopsData& troops) {
    std::vector<TroopsData::TroopData> ordered;
    for (const auto& troop : troops.troops)
        if (troop) ordered.push_back(*troop);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.tier != b.tier ? a.tier > b.tier : a.type < b.type;
    });
    return ordered;
}

}  // namespace mail::report_views

// Buildings.

void UIReportComponentBuildings::OnDisable() {
    // The rows last only while the section is enabled, and SetAsScout has to run again to bring
    // them back.
    ClearScoutChildren(_content);
}

void UIReportComponentBuildings::SetAsScout(const ReportScout& report) {
    ClearScoutChildren(_content);
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    std::size_t index = 0;
    for (const ScoutReportScoutedBuilding& building : report.Buildings) {
        // The index advances only for buildings that get a row, so row names have no holes: levels
        // 3, 0 and 5 give "Building 0" and "Building 1".
        if (building.Level < 1) continue;
        mail::report_views::ValuesRow("Building " + std::to_string(index++), *content, ScoutWidthOf(*content),
                                      kScoutRowHeight, 28)
            ->SetAsScoutReportBuildingsListing(Utils::EscapeRichText(building.GetName()),
                                               std::to_string(building.Level),
                                               &building == &report.Buildings.back());
    }
    // Needed after the last row, since the height comes from the rows present, and before the
    // view's Layout, which stacks the sections.
    FitScoutSection(Object(), *content);
}

// Reads the texts back from the rows on screen, not from the report, so it is empty of buildings
// that were skipped.
std::vector<std::string> UIReportComponentBuildings::Rows() const {
    return mail::report_views::ValuesRowTexts(_content.Get());
}

UIReportComponentBuildings* UIReportComponentBuildings::Build(SceneObject& parent, float width) {
    Text* title = nullptr;
    SceneObject* root = ScoutSection("Buildings", parent, width, &title);
    views::Localize(title, "ScoutReportBuildingsTitle");
    // The component sits on the section's root, which is why Object() in SetAsScout is the section
    // to be resized.
    auto* component = root->AddComponent<UIReportComponentBuildings>();
    component->_content = Weak<SceneObject>(ScoutSectionContent(*root, width));
    return component;
}

// Reinforcing players.

void UIReportComponentReinforcingPlayers::OnDisable() {
    ClearScoutChildren(_content);
}

void UIReportComponentReinforcingPlayers::SetAsScout(const ReportScout& report) {
    // The number in the title is a field of its own in the report and is not taken from the list
    // of names below, so the two may differ. It is set even when the content object is gone.
    views::SetText(_countLabel,
                   texts::Term("Reinforcements") + ": " +
                       Utils::FormatNumber(static_cast<std::int64_t>(report.ScoutedReinforcingPlayersCount)));
    ClearScoutChildren(_content);
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    std::size_t index = 0;
    for (const std::string& name : report.ScoutedReinforcingPlayers) {
        // The row escapes the player's name itself.
        mail::report_views::ValuesRow("Player " + std::to_string(index++), *content, ScoutWidthOf(*content),
                                      kScoutRowHeight, 28)
            ->SetAsScoutReportReinforcingPlayersListing(name,
                                                        name == report.ScoutedReinforcingPlayers.back());
    }
    FitScoutSection(Object(), *content);
}

std::vector<std::string> UIReportComponentReinforcingPlayers::Rows() const {
    return mail::report_views::ValuesRowTexts(_content.Get());
}

UIReportComponentReinforcingPlayers* UIReportComponentReinforcingPlayers::Build(SceneObject& parent,
                                                                                float width) {
    Text* title = nullptr;
    SceneObject* root = ScoutSection("Reinforcing Players", parent, width, &title);
    auto* component = root->AddComponent<UIReportComponentReinforcingPlayers>();
    // The section's title doubles as the count label. It gets no fixed text here because
    // SetAsScout writes the term and the number together for each report.
    component->_countLabel = Weak<Text>(title);
    component->_content = Weak<SceneObject>(ScoutSectionContent(*root, width));
    return component;
}

// Commander.

void UIReportComponentCommander::SetAsScout(const ReportScout& report) {
    const bool has = report.DefenderCommander != nullptr;
    views::Show(_commanderInfo, has);
    views::Show(_commanderRoleLabel, has);
    // The portrait and the talents of the commander shown before go.
    for (const Weak<SceneObject>& part : {_commanderButton, _talents})
        if (SceneObject* object = part.Get()) DestroyImmediate(object);
    // Both handles must be empty before the builders below run, because either builder may return
    // null. The text width further down depends on whether _commanderButton holds an object.
    _commanderButton = {};
    _talents = {};
    auto* rect = GetComponent<RectTransform>();
    // Goes back to the base height first, since the commander shown before may have had talents
    // that made the section taller.
    if (rect != nullptr) rect->sizeDelta.y = kCommanderHeight;
    if (!has) {
        views::SetText(_commanderLabel, texts::Term("NoLord"));
        return;
    }
    const mail::ScoutReportCommander& commander = *report.DefenderCommander;
    views::SetText(_commanderRoleLabel, texts::Term("LordDefending"));
    // The report carries only the commander's id and level, so the name is looked up by id
    // together with the defender's side.
    const std::string name = Ports::Get<CommanderNamesPort>().CommanderName(
        commander.Id, static_cast<PlayerSide>(report.DefenderPlayerSide));
    // Only the name is escaped: characters in it must show as text, while the bold tags around it
    // must still work as markup.
    views::SetText(_commanderName, "<b>" + Utils::EscapeRichText(name) + "</b> " + texts::Term("Level") +
                                       " " + std::to_string(commander.Level));
    views::SetText(_commanderLabel, texts::Term("LordOfPlayerName"));
    // The commander's portrait at the scouted level on the right, its talents at their scouted
    // levels under the name; a commander the player's table lacks shows neither.
    const float width = rect != nullptr ? rect->sizeDelta.x : 900;
    MarchCommanderButtonsPort& buttons = Ports::Get<MarchCommanderButtonsPort>();
    // The portrait is placed from the section's top centre. In a section 1000 wide its centre is
    // at 500 - 75 - 20 = 405, so its right edge is at 480, which leaves 20 to the section's edge.
    if (SceneObject* portrait = buttons.BuildReinforcementCommanderButton(
            Object(), kPortrait, commander.Id, commander.Level, report.DefenderPlayerSide)) {
        portrait->SetName("Commander Button");
        auto* at = portrait->GetComponent<RectTransform>();
        at->anchorMin = at->anchorMax = at->pivot = {0.5f, 1};
        at->anchoredPosition = {width / 2 - kPortrait / 2 - 20, -10};
        _commanderButton = Weak<SceneObject>(portrait);
    }
    // The talents start 20 in from the left edge, right under the base height, so they never
    // overlap the portrait. With them the section grows to 170 + 90 + 20 = 280; with a null result
    // it stays at 170.
    if (SceneObject* talents = buttons.BuildReportCommanderTalents(
            Object(), kTalentSlot, commander.Id, report.DefenderPlayerSide, commander.Talents)) {
        auto* at = talents->GetComponent<RectTransform>();
        at->anchorMin = at->anchorMax = {0.5f, 1};
        at->pivot = {0, 1};
        at->anchoredPosition = {-width / 2 + 20, -kCommanderHeight};
        _talents = Weak<SceneObject>(talents);
        if (rect != nullptr) rect->sizeDelta.y = kCommanderHeight + kTalentSlot + 20;
    }
    // The texts keep to the left of the portrait, at the top whatever the section's height.
    const float top = rect != nullptr ? rect->sizeDelta.y / 2 : kCommanderHeight / 2;
    // With a portrait in a section 1000 wide the texts get 1000 - 40 - 170 = 790 and move left by
    // (960 - 790) / 2 = 85. They then span -480 to 310, while the portrait begins at 330. Without
    // a portrait they take the full 960 and are centred.
    const float textWidth = width - 40 - (_commanderButton.Get() != nullptr ? kPortrait + 20 : 0);
    const auto place = [&](const Weak<Text>& text, float y) {
        if (Text* label = text.Get()) {
            auto* at = label->Object().GetComponent<RectTransform>();
            at->sizeDelta.x = textWidth;
            at->anchoredPosition = {-(width - 40 - textWidth) / 2, top - y};
        }
    };
    place(_commanderRoleLabel, 30);
    place(_commanderLabel, 80);
    if (SceneObject* info = _commanderInfo.Get()) {
        auto* at = info->GetComponent<RectTransform>();
        at->sizeDelta.x = textWidth;
        at->anchoredPosition = {-(width - 40 - textWidth) / 2, top - 130};
        // The name label lies inside the info block and has a size of its own, so narrowing the
        // block alone would leave the name running under the portrait.
        if (Text* label = _commanderName.Get())
            label->Object().GetComponent<RectTransform>()->sizeDelta.x = textWidth;
    }
}

UIReportComponentCommander* UIReportComponentCommander::Build(SceneObject& parent, float width) {
    SceneObject* root = views::MakeRect("Commander", &parent, {width, kCommanderHeight});
    root->AddComponent<Image>()->color = kScoutSection;
    // The offsets given to the texts below are only starting positions for the base height.
    // SetAsScout moves them once it knows the height and whether there is a portrait.
    auto* component = root->AddComponent<UIReportComponentCommander>();
    component->_commanderRoleLabel = Weak<Text>(RowLabel("Role", *root, width - 40, 44, 26));
    component->_commanderRoleLabel.Get()->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 50};
    Text* label = RowLabel("Label", *root, width - 40, 44, 26);
    label->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    component->_commanderLabel = Weak<Text>(label);
    SceneObject* info = views::MakeRect("Info", root, {width - 40, 50}, {0, -50});
    component->_commanderInfo = Weak<SceneObject>(info);
    component->_commanderName = Weak<Text>(RowLabel("Name", *info, width - 40, 50, 30));
    return component;
}

// Troops.

namespace mail::report_views {

void ShowTroopNameOnTap(Image& picture, std::uint32_t tier, std::uint32_t type) {
    SceneObject& object = picture.Object();
    // The picture has to be a raycast target, or taps would pass through it and never reach the
    // button.
    picture.raycastTarget = true;
    auto* trigger = object.AddComponent<TooltipTrigger>();
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(&picture);
    // The listener holds the trigger weakly and copies the tier and type, so it keeps nothing
    // alive and does not depend on the caller's troop data once this function returns.
    const Weak<TooltipTrigger> weak(trigger);
    button->onClick.AddListener([weak, tier, type] {
        TooltipTrigger* shown = weak.Get();
        // The name is looked up at each tap, not when the cell is built.
        const auto troop = Ports::Get<military::MarchesTroopsPort>().Figures(tier, type);
        if (shown == nullptr || !troop) return;  // a troop the catalogue lacks has no name to show
        shown->options.styleName = "CleanSimpleJustTitle";
        // The name is escaped because the tooltip shows rich text. Text and options are all set
        // before ShowTooltip, so the tooltip opens with them.
        shown->SetText("TitleText", Utils::EscapeRichText(troop->name));
        shown->options.position = TooltipPosition::Above;
        shown->options.alignment = TooltipAlignment::Middle;
        shown->options.maxTextWidth = 300;
        shown->options.staysOpen = true;
        shown->options.blocking = false;
        shown->options.openedByCode = true;
        shown->ShowTooltip();
    });
}

}  // namespace mail::report_views

void UIReportComponentTroops::AddCell(const std::string& sprite, std::int64_t count, bool showCount,
                                      const std::string& typeIcon, const TroopsData::TroopData* troop) {
    SceneObject* grid = _grid.Get();
    if (grid == nullptr) return;
    // The number in the name is the count of cells already in the grid, so it starts at 0 after a
    // clear and follows the order in which cells are added.
    SceneObject* cell =
        views::MakeRect("Troop " + std::to_string(grid->Children().size()), grid, {kTroopCell, kTroopCell});
    cell->AddComponent<Image>()->color = Color{0.35f, 0.3f, 0.24f, 1};
    // Cells() finds the parts by the names "Troop", "Type" and "Count", so renaming one here means
    // changing it there too.
    Image* picture = views::Picture("Troop", cell, {110, 110}, {0, 15}, sprite);
    if (troop != nullptr) mail::report_views::ShowTroopNameOnTap(*picture, troop->tier, troop->type);
    if (!typeIcon.empty()) views::Picture("Type", cell, {40, 40}, {-50, 50}, typeIcon);
    if (showCount) {
        Text* text = views::Label("Count", cell, {kTroopCell - 10, 40}, {0, -50}, 26);
        text->alignment = Text::Alignment::Center;
        // The estimate mark comes from estimated_, not from a parameter, so the loaders set that
        // field before they add the first cell.
        text->text = mail::report_views::TroopCountText(count, estimated_);
    }
}

void UIReportComponentTroops::LayoutGrid() {
    SceneObject* grid = _grid.Get();
    if (grid == nullptr) return;
    const float width = ScoutWidthOf(*grid);
    // Spreads the leftover width over the five gaps between six cells: a grid 1000 wide leaves
    // 100, so each gap is 20.
    const float gap = (width - kTroopCellsPerRow * kTroopCell) / (kTroopCellsPerRow - 1);
    int index = 0;
    for (SceneObject* cell : grid->Children()) {
        auto* rect = cell->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        // Cells fill row by row from the top left, with y going down as negative. With a gap of
        // 20, index 7 is column 1 of row 1 and lands at x = 170, y = -160.
        rect->anchoredPosition = {(index % kTroopCellsPerRow) * (kTroopCell + gap),
                                  -(index / kTroopCellsPerRow) * (kTroopCell + 10)};
        ++index;
    }
    // Rounds up to whole rows: 7 cells give (7 + 5) / 6 = 2, and 0 cells give 5 / 6 = 0.
    const int rows = (index + kTroopCellsPerRow - 1) / kTroopCellsPerRow;
    if (auto* rect = grid->GetComponent<RectTransform>()) rect->sizeDelta.y = rows * (kTroopCell + 10);
    // The 80 covers the header line and the margin below the grid and matches the height Build
    // starts with, so an empty grid leaves the bare header. Two rows give 80 + 2 * 160 = 400.
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = 80 + rows * (kTroopCell + 10);
}

void UIReportComponentTroops::SetAsScoutedTroops(const ReportScout& report) {
    // Without counted troops the section is left just as Build made it.
    if (!report.ScoutedTroops) return;
    const ReportScout::Troops& troops = *report.ScoutedTroops;
    views::Show(_grid, report.TroopsTypes != ReportScout::TroopsTypeDefinition::None);
    // A JSON integer may be stored as signed or unsigned, so both are tried. A missing node, or
    // one of another kind such as a string or a fraction, reads as 0.
    const auto number = [](const std::optional<JsonNode>& node) {
        return node && node->is_int64()    ? node->get_int64()
               : node && node->is_uint64() ? static_cast<std::int64_t>(node->get_uint64())
                                           : std::int64_t{0};
    };
    // The first node is the estimate and the second the exact number. An estimate wins whenever it
    // is present, and it changes the label as well as adding "~ ".
    if (troops.Number.firstNode) {
        views::SetText(_troopsLabel, texts::Term("EstimatedTroopsScoutReport"));
        views::SetText(_troopsCountLabel, "~ " + Utils::FormatNumber(number(troops.Number.firstNode)));
    } else {
        views::SetText(_troopsLabel, texts::Term("TotalTroopsScoutReport"));
        views::SetText(_troopsCountLabel, Utils::FormatNumber(number(troops.Number.secondNode)));
    }
    using Kind = ReportScout::TroopsTypeDefinition;
    const auto& estimated = troops.Details.estimated;
    const auto& total = troops.Details.total;
    // Returns a pointer into the report's own data, good only while the report lives. It is null
    // when the nodes or the first of them are missing.
    const auto nodeOf = [](const std::shared_ptr<DoubleNodes>& nodes) -> const JsonNode* {
        return nodes && nodes->firstNode ? &*nodes->firstNode : nullptr;
    };
    const auto tiersOf = [](const std::shared_ptr<DoubleNodes>& nodes) {
        return nodes && nodes->TiersTroopsData ? mail::report_views::OrderedTroops(*nodes->TiersTroopsData)
                                               : std::vector<TroopsData::TroopData>{};
    };
    // The report's type definition alone picks which part of the details is read and whether the
    // cells are marked as estimates. The header line above is decided separately, by the nodes of
    // Number.
    switch (report.TroopsTypes) {
        case Kind::TypeNames:
            LoadTroopTypes(troops.Details.names ? &*troops.Details.names : nullptr, false);
            break;
        case Kind::EstimatedTypes:
            LoadTroopTypes(nodeOf(estimated), true);
            break;
        case Kind::EstimatedTiers:
            LoadTroops(tiersOf(estimated), true);
            break;
        case Kind::TotalTypes:
            LoadTroopTypes(nodeOf(total), false);
            break;
        case Kind::TotalTiers:
            LoadTroops(tiersOf(total), false);
            break;
        // No cells are loaded here, but the layout still has to run so that the section's height
        // is set from its rows.
        case Kind::None:
            LayoutGrid();
            break;
    }
}

void UIReportComponentTroops::SetAsAdditionalTroops(const ReportScout::AditionalTroops& troops,
                                                    const std::string& title) {
    views::SetText(_troopsLabel, title);
    // An estimate below 1 counts as absent, and the exact total is shown instead.
    views::SetText(_troopsCountLabel, troops.EstimatedTroops >= 1
                                          ? "~ " + Utils::FormatNumber(troops.EstimatedTroops)
                                          : Utils::FormatNumber(troops.TotalTroops));
    // The cells follow whichever details are present, with estimated ones first, and not the
    // number in the header. The reference below avoids copying the JSON node.
    const bool estimated = troops.Details.estimated.has_value();
    const std::optional<JsonNode>& node = estimated ? troops.Details.estimated : troops.Details.total;
    const std::shared_ptr<TroopsData> data = TroopsData::Create(node ? &*node : nullptr);
    LoadTroops(mail::report_views::OrderedTroops(*data), estimated);
}

void UIReportComponentTroops::LoadTroopTypes(const JsonNode* node, bool estimated) {
    ClearScoutChildren(_grid);
    estimated_ = estimated;
    // An amount of 0 shows the picture without a number, which suits a report that names the troop
    // types but not how many there are. The cells get no troop, since a type without a tier has no
    // single name to show on a tap.
    for (const auto& [type, amount] : ReportScout::GetTroopsNames(node))
        AddCell("troop_" + mail::report_views::TroopTypeString(type), amount, amount > 0, {});
    LayoutGrid();
}

// Clearing, setting the estimate flag, adding cells and laying out must stay in this order: cells
// read the flag as they are made, and the layout counts the cells present.
void UIReportComponentTroops::LoadTroops(const std::vector<TroopsData::TroopData>& troops, bool estimated) {
    ClearScoutChildren(_grid);
    estimated_ = estimated;
    for (const TroopsData::TroopData& troop : troops) {
        // The sprite name holds the tier and then the type number, so tier 4 of type 1 is
        // "troop_tier_4_1".
        const std::string sprite =
            "troop_tier_" + std::to_string(troop.tier) + "_" + std::to_string(troop.type);
        const std::string type = mail::report_views::TroopTypeString(static_cast<std::int32_t>(troop.type));
        // An unknown type gives an empty icon name, not a bare "icon_", so AddCell makes no icon.
        // The troop's address is needed only during the call, because its tier and type are copied
        // for the tap.
        AddCell(sprite, troop.count, true, estimated || type.empty() ? std::string() : "icon_" + type,
                &troop);
    }
    LayoutGrid();
}

std::vector<std::string> UIReportComponentTroops::Cells() const {
    std::vector<std::string> cells;
    if (SceneObject* grid = _grid.Get())
        for (SceneObject* cell : grid->Children()) {
            std::string text;
            for (SceneObject* part : cell->Children()) {
                // The sprite goes in front of whatever was gathered before, while the count and
                // the type icon are appended in the order of the cell's children.
                if (part->Name() == "Troop") text = part->GetComponent<Image>()->spriteName + text;
                if (part->Name() == "Count") text += ": " + part->GetComponent<Text>()->text;
                if (part->Name() == "Type") text += " +" + part->GetComponent<Image>()->spriteName;
            }
            cells.push_back(text);
        }
    return cells;
}

// In a section 1000 wide the title spans 20 to 520 and the count 540 to 980, so the two cannot
// overlap. The grid starts at 66, below both.
UIReportComponentTroops* UIReportComponentTroops::Build(SceneObject& parent, float width) {
    SceneObject* root = views::MakeRect("Troops", &parent, {width, 80});
    root->AddComponent<Image>()->color = kScoutSection;
    auto* component = root->AddComponent<UIReportComponentTroops>();
    Text* label = RowLabel("Title", *root, width / 2, 50, 30);
    auto* labelRect = label->Object().GetComponent<RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = labelRect->pivot = {0, 1};
    labelRect->anchoredPosition = {20, -8};
    component->_troopsLabel = Weak<Text>(label);
    Text* count = RowLabel("Count", *root, width / 2 - 60, 50, 30);
    count->alignment = Text::Alignment::Right;
    auto* countRect = count->Object().GetComponent<RectTransform>();
    countRect->anchorMin = countRect->anchorMax = countRect->pivot = {1, 1};
    countRect->anchoredPosition = {-20, -8};
    component->_troopsCountLabel = Weak<Text>(count);
    SceneObject* grid = views::MakeRect("Grid", root, {width - 40, 0});
    auto* gridRect = grid->GetComponent<RectTransform>();
    gridRect->anchorMin = gridRect->anchorMax = gridRect->pivot = {0.5f, 1};
    gridRect->anchoredPosition = {0, -66};
    component->_grid = Weak<SceneObject>(grid);
    return component;
}

// The view.

void UIMailReportScout::Open() {
    // Runs before any check, so the page goes back to the top even when the content below stays as
    // it was.
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentReport) return;
    // The report shown is the one the thread store holds under this id, not CurrentReport itself.
    // The cast gives null for a report of another kind as well as for a missing one, and the view
    // then keeps its old report.
    auto stored = std::dynamic_pointer_cast<ReportScout>(
        Game::Instance().MailThreads.Get(reports->CurrentReport->ThreadId));
    if (!stored) return;
    _currentReport = stored;
    // The report is already remembered at this point, but with an undefined kingdom it is neither
    // drawn nor marked as read.
    if (!stored->IsDefinedKingdom) return;
    Set();
    mail::GameMail::MarkThreadsAsRead(_currentReport);
}

void UIMailReportScout::OnDisable() {
    // Destroys the troop sections whole, as Set builds new ones each time. The building and player
    // sections empty themselves in their own OnDisable.
    ClearScoutChildren(_troopsHolder);
}

// Each call appends one more section to the holder, so the order of calls in Set is the order of
// the grids on the page. Null means the holder is gone.
UIReportComponentTroops* UIMailReportScout::AddTroops() {
    SceneObject* holder = _troopsHolder.Get();
    return holder != nullptr ? UIReportComponentTroops::Build(*holder, ScoutWidthOf(*holder)) : nullptr;
}

void UIMailReportScout::Set() {
    const ReportScout* report = _currentReport.get();
    if (report == nullptr) return;
    // Buildings and resources need the player's own scouting of something other than a wonder. The
    // commander and the reinforcements below test IScouted alone, so a wonder can still show them.
    const bool ownScout = report->IScouted && !report->IsWonder;
    const bool buildingsHidden = !ownScout || report->Buildings.empty();
    const bool resourcesMayShow = ownScout && !report->ScoutedResources.empty() && !report->IsAntiscout;
    if (UIReportComponentDescription* description = _description.Get()) description->Set(report);
    if (UIReportComponentBuildings* buildings = _componentBuildings.Get()) {
        const bool shown = !buildingsHidden && !report->IsAntiscout;
        // The section is activated before it is filled and is not filled at all when hidden, so
        // its rows exist only while it shows.
        buildings->Object().SetActive(shown);
        if (shown) buildings->SetAsScout(*report);
    }
    if (UIReportComponentResources* resources = _componentResources.Get()) {
        resources->Object().SetActive(resourcesMayShow);
        if (resourcesMayShow) resources->SetAsDefault(*report);
    }
    if (UIReportComponentCommander* commander = _componentCommander.Get()) {
        const bool shown = report->IScouted && !report->IsAntiscout && report->DefenderCommander != nullptr;
        commander->Object().SetActive(shown);
        if (shown) commander->SetAsScout(*report);
    }
    // Hidden up front because the block below, which may show it again, is skipped for a scouted
    // player's report and for a turned-back scout.
    views::Show(_componentReinforcingPlayers, false);
    // AddTroops only ever appends, so without this a second Set would show the grids twice.
    ClearScoutChildren(_troopsHolder);
    if (report->IScouted && !report->IsAntiscout) {
        if (!report->IsWonder)
            if (UIReportComponentTroops* troops = AddTroops()) troops->SetAsScoutedTroops(*report);
        // The table points at the report's own shared pointers, so none is copied, and its order
        // is the order on the page. A group that is null or has no troops gets no section.
        const std::pair<const std::shared_ptr<ReportScout::AditionalTroops>*, const char*> groups[] = {
            {&report->ScoutedRalliedTroops, "RalliedTroops"},
            {&report->ScoutedPrisonersTroops, "ScoutReportImprisonedTroops"},
            {&report->ScoutedHealingTroops, "HealingTroops"},
            {&report->ScoutedInjuredTroops, "InjuredTroops"},
            {&report->ScoutedLiberatingTroops, "ScoutReportLiberatingTroops"},
        };
        if (!report->IsWonder)
            for (const auto& [group, title] : groups)
                if (*group && (*group)->HasTroops)
                    if (UIReportComponentTroops* troops = AddTroops())
                        troops->SetAsAdditionalTroops(**group, texts::Term(title));
        // Stands outside the wonder check on purpose of the rule that a wonder still shows its
        // reinforcing troops, and comes last so they follow the other groups.
        if (report->ScoutedReinforcedTroops && report->ScoutedReinforcedTroops->HasTroops)
            if (UIReportComponentTroops* troops = AddTroops())
                troops->SetAsAdditionalTroops(*report->ScoutedReinforcedTroops,
                                              texts::Term("TroopsReinforced"));
        if (UIReportComponentReinforcingPlayers* players = _componentReinforcingPlayers.Get()) {
            // The count decides, not the list of names, so the section can show its title with no
            // rows under it.
            const bool shown = report->ScoutedReinforcingPlayersCount > 0;
            players->Object().SetActive(shown);
            if (shown) players->SetAsScout(*report);
        }
    }
    // Has to be last, since the sections get their final heights while they are filled and some
    // have just been shown or hidden.
    Layout();
}

void UIMailReportScout::Layout() {
    // The holder is itself one of the content's children, so its grids are stacked before the
    // content is.
    if (SceneObject* holder = _troopsHolder.Get()) StackChildren(*holder, 16);
    if (SceneObject* content = _content.Get()) StackChildren(*content, 20);
}

std::vector<UIReportComponentTroops*> UIMailReportScout::TroopLists() const {
    std::vector<UIReportComponentTroops*> lists;
    // Looks the grids up among the holder's children each time, so there is no second list to keep
    // in step when Set rebuilds them.
    if (SceneObject* holder = _troopsHolder.Get())
        for (SceneObject* child : holder->Children())
            if (auto* troops = child->GetComponent<UIReportComponentTroops>()) lists.push_back(troops);
    return lists;
}

UIMailReportScout* UIMailReportScout::Build(SceneObject& parent, Vector2 size, const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = kScoutPage;
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UIMailReportScout>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    view->_content = Weak<SceneObject>(content);
    // A view 1100 wide gives sections of 1040 and, after the 40 a section takes off, a grid of
    // 1000 with gaps of 20 between its cells.
    const float width = size.x - 60;
    auto* description = UIReportComponentDescription::Build(*content, width, 260);
    view->_description = Weak<UIReportComponentDescription>(description);
    // The view's description text is the description section's own label, not a second one.
    view->_componentDescription = description->_text;
    view->_componentBuildings =
        Weak<UIReportComponentBuildings>(UIReportComponentBuildings::Build(*content, width));
    view->_componentResources =
        Weak<UIReportComponentResources>(UIReportComponentResources::Build(*content, width));
    view->_componentCommander =
        Weak<UIReportComponentCommander>(UIReportComponentCommander::Build(*content, width));
    // Starts with no height and no children; Set fills it. It is made between the commander and
    // the reinforcing players because the content is stacked from its children, so the order of
    // these Build calls matters.
    view->_troopsHolder = Weak<SceneObject>(views::MakeRect("Troop Lists", content, {width, 0}));
    view->_componentReinforcingPlayers = Weak<UIReportComponentReinforcingPlayers>(
        UIReportComponentReinforcingPlayers::Build(*content, width));
    return view;
}

}  // namespace bluegray
