/*
 * Fills one scrolling modal with text rows: building levels, commander boosts, research levels,
 * alliance research and the resource trove. A SetFor... call first clears the old rows, then sets
 * the title and description and appends rows one at a time. Each appended row is a copy of an
 * inactive template made by Build, filled through UIComponentStat::Set and stacked by Relayout.
 * The fillers share _modalClientId, which holds a building type, a research id or a preset slot
 * depending on the last call, so it has to be set before the filling starts. The highlighted row
 * is remembered in _focusedStat, and enabling the modal scrolls to it over the next frames.
 */
#include "city/ui/ui_modal_stats.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "city/model/build_requirements_data.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/requirements.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ui/building_window_actions.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace bw = building_windows;

namespace {

// Height of the row template, and also the height Relayout assumes for a row whose own height is
// not positive.
constexpr float kRowHeight = 80;
// The left edge of the value columns: the level column spans the row's first 160 units.
constexpr float kValuesLeft = -300;

using Values = std::vector<std::string>;

// Until the requirements exist this yields an empty table, so callers need no null check. The
// empty table is static because a reference to it is returned.
const BuildRequirementsData& StatsTable() {
    static const BuildRequirementsData kEmpty;
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements ? requirements->BuildRequirementsData() : kEmpty;
}

std::string Kilo(std::int64_t value) {
    return Utils::FormatNumberKilo(value);
}
// The value is taken as already being in percent and is not scaled.
std::string Percent(std::int64_t value) {
    return Kilo(value) + " %";
}

// Whether the term has a translation (the texts themselves go through texts::Term).
bool HasTerm(const std::string& key) {
    return Localization::Instance().Has(key);
}

// Keeps the order of the keys, because the position of a text in the list decides which value
// column it lands in.
std::vector<std::string> Terms(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(texts::Term(key));
    return texts;
}

// The general number format: the shortest text of the value, no group separators.
std::string General(float value) {
    // Seven significant digits hide the noise of widening a float: 0.1f gives "0.1", 12.5f gives
    // "12.5" and 10.0f gives "10". From ten million on the text switches to an exponent, as in
    // "1e+07". The longest result is well within 32 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// Changes the first byte only and returns an empty text as it is. The cast to unsigned char is
// needed because std::toupper has undefined behaviour for a negative char.
std::string UpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Without a game manager the answer is no, and the castle then gets no war frenzy column.
bool IsWarFrenzyOn() {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->IsWarFrenzyOn.Value();
}

// Holds term keys rather than translated texts; they are looked up when a modal is filled. The
// pointers refer to string literals, which live as long as the program.
struct BuildingTable {
    const char* description;
    std::vector<const char*> columns;
    const char* bonusTitle;  // none: no bonus column
};

// Description, detail columns and bonus column title of each building type with statistics.
const std::map<std::int32_t, BuildingTable>& BuildingTables() {
    // The column order here must match the order in which AddBuildingDetails builds its values,
    // since the two are paired by position only. A type with a bonus title also needs its case in
    // AddBuildingBonuses, otherwise the title stands over no rows. The castle can gain a fourth
    // column, which SetBuildingData appends.
    static const std::map<std::int32_t, BuildingTable> tables = {
        {BuildingsTypes::CASTLE,
         {"CastleBuildingLongDescription",
          {"MarchCapacity", "TotalMarches", "MaxAllianceHelp"},
          "CastleMoreInfoRightColumnHeader"}},
        {BuildingsTypes::WALLS, {"WallsMoreInformationTooltip", {"AttackBonus"}, nullptr}},
        {BuildingsTypes::PRISON_CAMP,
         {"PrisonCampMoreInformationTooltip",
          {"PrisonCampCapacity", "PrisonCampResurrectCapacity", "PrisonCampReviveTime"},
          "PrisonCampImprisonedKilledPercentage"}},
        {BuildingsTypes::STOREHOUSE,
         {"VaultMoreInformationTooltip",
          {"FoodResource", "WoodResource", "StoneResource", "IronResource"},
          "VaultMoreInfoRightColumnHeader"}},
        {BuildingsTypes::HOUSE,
         {"HouseMoreInformationTooltip",
          {"HourlyIncome", "SilverCapacity", "ResearchTrainingSpeed"},
          "AttackBonus"}},
        {BuildingsTypes::FARM, {"FarmBuildingLongDescription", {"HourlyIncome", "FoodCapacity"}, nullptr}},
        {BuildingsTypes::LUMBER_CAMP,
         {"LumberCampBuildingLongDescription", {"HourlyIncome", "WoodCapacity"}, nullptr}},
        {BuildingsTypes::IRON_MINE,
         {"IronMineBuildingLongDescription", {"HourlyIncome", "IronCapacity"}, nullptr}},
        {BuildingsTypes::QUARRY,
         {"QuarryBuildingLongDescription", {"HourlyIncome", "StoneCapacity"}, nullptr}},
        {BuildingsTypes::BARRACKS, {"BarracksMoreInformationTooltip", {"TrainCapacity"}, "ArmyBonuses"}},
        {BuildingsTypes::UNIVERSITY, {"UniversityBuildingLongDescription", {"ResearchSpeedBonus"}, nullptr}},
        {BuildingsTypes::HOSPITAL,
         {"HospitalBuildingLongDescription", {"HealCapacity"}, "HospitalMoreInfoRighColumnHeader"}},
        {BuildingsTypes::WATCHTOWER, {"WatchTowerMoreInfoTooptip", {"WatchTowerAbilities"}, nullptr}},
        {BuildingsTypes::MARKETPLACE,
         {"TradeHouseMoreInfoTooltip",
          {"ResourceHelpCapacity", "TradeTax", "KingTax"},
          "TradeHouseRightColumnHeader"}},
        {BuildingsTypes::EMBASSY,
         {"EmbassyMoreInformationToolTip", {"ReinforceCapacity"}, "ResearchTroopDefense"}},
        {BuildingsTypes::HALL_OF_WAR, {"RallyPointMoreInformationToolTip", {"RallyCapacity"}, "AttackBonus"}},
    };
    return tables;
}

// The bonus keys of the line-valued bonus columns, with the title term of each.
const std::vector<std::pair<const char*, const char*>>* LineKeys(std::int32_t type) {
    static const std::vector<std::pair<const char*, const char*>> barracks = {
        {"troopDefense", "ResearchTroopDefense"}, {"troopDefenseDebuff", "ResearchTroopDefenseDebuff"}};
    static const std::vector<std::pair<const char*, const char*>> marketplace = {
        {"tradeMarchSpeed", "HeroSkillTradeMarchSpeed"},
        {"gatheringSpeed", "ResearchGatheringMarchSpeed"},
        {"troopLoad", "ResearchTroopLoad"},
        {"goldGathering", "ResearchGoldGathering"}};
    if (type == BuildingsTypes::BARRACKS) return &barracks;
    if (type == BuildingsTypes::MARKETPLACE) return &marketplace;
    // Null means the type has no line list. AddBuildingBonuses dereferences the result unchecked,
    // which holds because it asks only for the two types handled above.
    return nullptr;
}

// Builds the key from the level, so level 5 looks up "WatchTowerAbility5". An empty optional tells
// AddBuildingDetails to leave the level out of the table.
std::optional<std::string> WatchtowerText(std::int32_t level) {
    const std::string own = "WatchTowerAbility" + std::to_string(level);
    if (StatsTable().DisplayDetailsAsBonus(BuildingsTypes::WATCHTOWER, level)) {
        const std::int32_t amount = StatsTable().GetTotalBonusesValue(BuildingsTypes::WATCHTOWER, level,
                                                                      "troopAttackDebuffInDefense");
        // For a level shown as a bonus, its own text wins over the shared one. Either way {AMOUNT}
        // is replaced by the summed debuff of that level.
        std::string key = HasTerm(own) ? own : std::string("WatchTowerAbilityMaxLevel");
        if (!HasTerm(key)) return std::nullopt;
        return Utils::ReplaceAll(texts::Term(key), "{AMOUNT}", std::to_string(amount));
    }
    if (!HasTerm(own)) return std::nullopt;
    return texts::Term(own);
}

// Called twice in one filling: SetBuildingData uses the level of the city's prison camp, then
// AddBuildingBonuses overwrites the text if the highlighted level has a bonus row.
std::string PrisonDescription(std::int32_t level) {
    return Utils::ReplaceAll(
        texts::Term("PrisonCampMoreInformationTooltip"), "{PERCENTAGE}",
        Kilo(StatsTable().GetImprisonedKilledPercentage(BuildingsTypes::PRISON_CAMP, level)));
}

}  // namespace

// ---- UIComponentStat ----

float UIComponentStat::PreferredWidth(std::size_t count) {
    // The row is 940 units wide around its centre, so the value area runs from -300 to 470, which
    // is 770 units. Each width times its count has to stay within that: 3 x 225 = 675, 4 x 150 =
    // 600, 5 x 120 = 600.
    switch (count) {
        case 1:
            return 500;
        case 2:
            return 300;
        case 3:
            return 225;
        case 4:
            return 150;
        default:
            return 120;
    }
}

// A single header is written into the wide name label and no value cell is filled. With more
// headers the index label always reads "Level" and indexName is ignored.
void UIComponentStat::Set(const std::vector<std::string>& headers, const std::string& indexName) {
    views::Show(_headerBackground, true);
    views::Show(_arrow, false);
    if (headers.size() == 1) {
        views::Show(_nameLabel, true);
        views::SetText(_nameLabel, headers.front());
        // With an empty name the index label is left as the copy brought it.
        if (!indexName.empty()) views::SetText(_indexLabel, indexName);
        return;
    }
    views::Show(_nameLabel, false);
    views::Show(_indexLabel, true);
    views::SetText(_indexLabel, texts::Term("Level"));
    PopulateStats(headers);
}

// The row is selected when its index equals buildingLevel. Callers number these rows from 1, so a
// level of 0 selects none.
void UIComponentStat::Set(std::int32_t index, std::int32_t buildingLevel,
                          const std::vector<std::string>& stats) {
    views::Show(_nameLabel, false);
    views::Show(_indexLabel, true);
    views::SetText(_indexLabel, std::to_string(index));
    SetBackgroundColor(1, index == buildingLevel);
    PopulateStats(stats);
}

// A row labelled by name, chosen over the level row by the type of the second argument. The index
// is unused and the row is never shown as selected.
void UIComponentStat::Set(std::int32_t /*index*/, const std::string& name,
                          const std::vector<std::string>& stats) {
    views::Show(_indexLabel, false);
    views::Show(_nameLabel, true);
    views::SetText(_nameLabel, name);
    SetBackgroundColor(1, false);
    PopulateStats(stats);
}

// Writes the texts into the cells from left to right and hides the cells left over. Texts beyond
// kMaxValues are dropped, and an empty list leaves the cells untouched.
void UIComponentStat::PopulateStats(const std::vector<std::string>& stats) {
    if (stats.empty()) return;
    // The width follows the number of texts, not the number of cells, so that few columns spread
    // out. The clamp keeps an overlong list at the width for kMaxValues.
    const float width = PreferredWidth(std::min(stats.size(), kMaxValues));
    for (std::size_t i = 0; i < kMaxValues && i < _stats.size(); ++i) {
        Text* cell = _stats[i].Get();
        if (cell == nullptr) continue;
        const bool shown = i < stats.size();
        cell->Object().SetActive(shown);
        if (!shown) continue;
        cell->text = stats[i];
        // The value columns share the row right of the level column, each as wide as the count
        // of columns allows, side by side.
        if (auto* rect = cell->Object().GetComponent<RectTransform>()) {
            rect->sizeDelta.x = width;
            // Half a width is added because the position is that of the cell's centre. With three
            // texts the width is 225 and the centres are -187.5, 37.5 and 262.5, which puts the
            // left edge of the first cell exactly at kValuesLeft.
            rect->anchoredPosition.x = kValuesLeft + width * (static_cast<float>(i) + 0.5f);
        }
    }
}

// The alpha argument has no effect. The selection is stored before the image is checked, so it is
// right even for a row without a background.
void UIComponentStat::SetBackgroundColor(float /*alpha*/, bool isSelected) {
    selected_ = isSelected;
    Image* background = _background.Get();
    if (background == nullptr) return;
    if (isSelected) {
        background->color = Color{0, 1, 0, 0.2f};
    } else {
        // Only the alpha is cleared; the red, green and blue parts stay as they were.
        background->color.a = 0;
    }
}

// A copied component starts with references to the template's children. They are moved to the
// matching children of the copy here, otherwise every row would write into the template. A new
// reference field in this class needs its line here as well.
void UIComponentStat::RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) {
    RetargetToCopy(_background, originalRoot, copyRoot);
    RetargetToCopy(_headerBackground, originalRoot, copyRoot);
    RetargetToCopy(_arrow, originalRoot, copyRoot);
    RetargetToCopy(_indexLabel, originalRoot, copyRoot);
    RetargetToCopy(_nameLabel, originalRoot, copyRoot);
    for (auto& stat : _stats) RetargetToCopy(stat, originalRoot, copyRoot);
}

// ---- UIModalStats: machinery ----

UIModalStats* UIModalStats::Find() {
    // Finds the modal without showing it. The result is null when there is no screen manager, no
    // screen of that name, or a screen of another type.
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIModalStats*>(found->second.Get()) : nullptr;
}

// Callers must expect null, which is returned with a warning when the screen is not registered,
// and also when the shown screen has another type.
UIModalStats* UIModalStats::Show() {
    ScreenManager* screens = bw::Screens();
    if (screens == nullptr || !screens->HasScreen(kScreenName)) {
        log::Warn("[city] the stats modal is not available");
        return nullptr;
    }
    return dynamic_cast<UIModalStats*>(screens->ShowScreen(kScreenName, false));
}

// Reads the active tile, not the tile passed to SetForBuildingStats. No valid tile, or a tile
// without a building, gives 0, which matches no level row.
std::int32_t UIModalStats::HighlightedBuildingLevel() {
    const std::int32_t tile = GameManager::activeTileId;
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::buildingTiles.size()) return 0;
    const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
    return building ? building->Level() : 0;
}

// The copy comes from an inactive template, so the callers activate it themselves. They must also
// handle null, which means that the template or the content is gone.
SceneObject* UIModalStats::CopyRow() {
    UIComponentStat* prefab = _prefab.Get();
    RectTransform* content = _content.Get();
    if (prefab == nullptr || content == nullptr) return nullptr;
    SceneObject* copy = InstantiateWithReferences(prefab->Object(), &content->Object());
    views::NameUniquely(*copy, "Stat");
    // Everything put under the content is recorded here, because Relayout positions and ClearRows
    // destroys only what rows_ lists.
    rows_.emplace_back(copy);
    return copy;
}

// Rows are held weakly, so those destroyed elsewhere simply drop out of the result.
std::vector<SceneObject*> UIModalStats::Rows() const {
    std::vector<SceneObject*> rows;
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) rows.push_back(object);
    }
    return rows;
}

// Rows() returns a separate vector, so destroying objects cannot disturb the loop. The focus is
// reset too, so that centring cannot aim at a row of the previous filling.
void UIModalStats::ClearRows() {
    for (SceneObject* row : Rows()) Destroy(row);
    rows_.clear();
    _focusedStat = Weak<SceneObject>();
}

// Headers are ordinary entries of rows_. They scroll with the list, and one modal can hold several
// tables, each under its own header.
void UIModalStats::AddHeader(const std::vector<std::string>& headers, const std::string& indexLabel) {
    SceneObject* copy = CopyRow();
    if (copy == nullptr) return;
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<UIComponentStat>()) row->Set(headers, indexLabel);
    Relayout();
}

void UIModalStats::AddStatRow(std::int32_t index, std::int32_t buildingLevel,
                              const std::vector<std::string>& stats) {
    SceneObject* copy = CopyRow();
    if (copy == nullptr) return;
    // The last match wins. For a house at level 22 both the detail table and the bonus table have
    // a row 22, and the modal centres on the one in the bonus table.
    if (index == buildingLevel) _focusedStat = Weak<SceneObject>(copy);
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<UIComponentStat>()) row->Set(index, buildingLevel, stats);
    Relayout();
}

// Named rows never become the focused row, so a modal made only of them opens without centring.
void UIModalStats::AddStatRow(std::int32_t index, const std::string& name,
                              const std::vector<std::string>& stats) {
    SceneObject* copy = CopyRow();
    if (copy == nullptr) return;
    copy->SetActive(true);
    if (auto* row = copy->GetComponent<UIComponentStat>()) row->Set(index, name, stats);
    Relayout();
}

// Each row takes its place as it is added, so that the modal's first frame shows its rows one under
// the other rather than piled on the template's spot until the layout of the next frame.
void UIModalStats::Relayout() {
    // Walks all rows in the order they were added and keeps a running offset. A header, two level
    // rows of 80 and a demolish button of 100 land at 0, -80, -160 and -240, and the content
    // becomes 340 high.
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    float y = 0;
    for (SceneObject* row : Rows()) {
        // An inactive row takes no space. This is why the callers activate a copy before they lay
        // out the rows.
        if (!row->ActiveSelf()) continue;
        if (auto* rect = row->GetComponent<RectTransform>()) {
            // Anchor and pivot both sit at the top centre, so the offset is the distance from the
            // top of the content to the top of the row, whatever the row's height.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 1};
            rect->anchoredPosition = {0, -y};
            y += rect->sizeDelta.y > 0 ? rect->sizeDelta.y : kRowHeight;
        }
    }
    // The scroll range follows from the content's height, so it has to be updated whenever a row
    // is added.
    content->sizeDelta.y = y;
}

// Centring starts only if a highlighted row was recorded before the modal was enabled. Rows added
// while it is already enabled do not start it. The layout pass runs in both cases.
void UIModalStats::OnEnable() {
    Weak<UIModalStats> self(this);
    if (_focusedStat.Get() != nullptr) StartRoutine(CenterFocused(self));
    StartRoutine(RebuildLayout(self));
}

// Forgets the focus and scrolls back to the top, so the next opening does not inherit the old
// position.
void UIModalStats::OnDisable() {
    _focusedStat = Weak<SceneObject>();
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// The modal is passed as a weak reference and looked up again after each wait, because it may have
// been destroyed in the meantime. Being static, the routine holds no hidden this pointer.
Routine UIModalStats::CenterFocused(Weak<UIModalStats> self) {
    co_await NextFrame{};
    UIModalStats* modal = self.Get();
    if (modal == nullptr || modal->_focusedStat.Get() == nullptr) co_return;
    // The layout is rebuilt one frame after enabling; the row is centred on the frame after that.
    modal->StartRoutine([](Weak<UIModalStats> stats) -> Routine {
        // The modal comes in as a parameter and not as a capture. Parameters are copied into the
        // coroutine's frame, whereas captures stay in the lambda object, which is a temporary and
        // is gone by the time the routine resumes.
        co_await NextFrame{};
        UIModalStats* m = stats.Get();
        if (m == nullptr) co_return;
        // The focus is read again after the wait, since OnDisable or a new filling may have
        // cleared it.
        SceneObject* row = m->_focusedStat.Get();
        ScrollRectEnsureVisible* centring = m->_scrollRectEnsureVisible.Get();
        if (row == nullptr || centring == nullptr) co_return;
        centring->CenterOnItem(row->GetComponent<RectTransform>(), 0.5f);
    }(self));
}

// Repeats the layout one frame after enabling. CenterFocused waits one frame longer, so it works
// with the final positions.
Routine UIModalStats::RebuildLayout(Weak<UIModalStats> self) {
    co_await NextFrame{};
    if (UIModalStats* modal = self.Get()) modal->Relayout();
}

// ---- Building statistics ----

void UIModalStats::SetForBuildingStats(std::int32_t buildingType, std::int32_t buildingTile) {
    // The two fields must be set before the calls below, which read them. The demolish button
    // comes last because rows are stacked in the order they are added, and it belongs at the
    // bottom.
    ClearRows();
    _modalClientId = buildingType;
    _buildingTile = buildingTile;
    SetBuildingData();
    AddDemolishButton();
}

void UIModalStats::SetBuildingData() {
    views::SetText(_title, texts::Term("MoreInformationTitleWindow"));
    const auto found = BuildingTables().find(_modalClientId);
    if (found == BuildingTables().end()) {
        // A type without a table leaves the modal with its title and no statistics rows.
        // SetForBuildingStats still goes on to the demolish button.
        log::Error("No building type.");
        return;
    }
    const BuildingTable& table = found->second;
    const std::int32_t type = _modalClientId;
    if (type == BuildingsTypes::PRISON_CAMP) {
        // The prison camp's description contains a percentage to fill in, so it cannot be used as
        // a plain term.
        views::SetText(_description,
                       PrisonDescription(GameBuildings::Of().GetBuildingLevel(BuildingsTypes::PRISON_CAMP)));
    } else {
        views::SetText(_description, texts::Term(table.description));
    }
    std::vector<std::string> columns;
    for (const char* column : table.columns) columns.push_back(texts::Term(column));
    // AddBuildingDetails tests the same flag and adds the matching fourth value. The two
    // conditions must stay the same, or headers and cells no longer line up.
    if (type == BuildingsTypes::CASTLE && IsWarFrenzyOn())
        columns.push_back(texts::Term("WarFrenzyLevelInformation"));
    AddHeader(columns, "");
    AddBuildingDetails();

    // The castle needs the game setting as well as a bonus title; for the other types the title
    // alone decides.
    const bool bonusColumn =
        table.bonusTitle != nullptr &&
        (type != BuildingsTypes::CASTLE || ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf());
    if (!bonusColumn) return;
    AddHeader({texts::Term(table.bonusTitle)}, "");
    AddBuildingBonuses();
}

// Adds one row per level, from 1 up to the construction limit. A continue inside the switch skips
// the whole level, so the numbers shown can have gaps.
void UIModalStats::AddBuildingDetails() {
    const BuildRequirementsData& t = StatsTable();
    const std::int32_t type = _modalClientId;
    const std::int32_t highlighted = HighlightedBuildingLevel();
    const bool warFrenzy = IsWarFrenzyOn();
    const auto& durations = Game::Instance().WarFrenzyDurations;
    for (std::int32_t level = 1; level <= Game::constructionMaxLevel; ++level) {
        Values values;
        switch (type) {
            case BuildingsTypes::CASTLE:
                values = {Kilo(t.GetMarchSize(level)), Kilo(t.GetActiveMarchesCapacity(level)),
                          Kilo(t.GetMaxAllianceHelp(level))};
                if (warFrenzy) {
                    // A level without a duration gets an empty text rather than none, so that the
                    // row keeps its four cells.
                    const auto duration = durations.find(static_cast<std::uint32_t>(level));
                    values.push_back(duration != durations.end() ? Utils::FormatTimeFriendlyShortWithSeconds(
                                                                       static_cast<float>(duration->second))
                                                                 : std::string());
                }
                break;
            case BuildingsTypes::WALLS:
                // The wall's table starts at level 21; lower levels get no row.
                if (level < 21) continue;
                values = {Percent(t.GetTotalBonusesValue(type, level, "troopAttack"))};
                break;
            case BuildingsTypes::PRISON_CAMP:
                values = {Kilo(t.GetCapacity(type, level)), Kilo(t.GetLiberateCapacity(type, level)),
                          Utils::FormatTimeShort(static_cast<float>(t.GetLiberateTime(type, level)))};
                break;
            case BuildingsTypes::STOREHOUSE:
                // The order of the resources has to follow the storehouse columns in
                // BuildingTables: food, wood, stone, iron.
                for (std::int32_t resource : {ResourcesTypes::FOOD, ResourcesTypes::WOOD,
                                              ResourcesTypes::STONE, ResourcesTypes::IRON}) {
                    values.push_back(Kilo(t.GetVaultCapacity(resource, level)));
                }
                break;
            case BuildingsTypes::HOUSE:
                values = {Kilo(t.GetProduction(type, level)), Kilo(t.GetCapacity(type, level)),
                          Kilo(t.GetTotalBonusesValue(type, level, "trainingSpeed"))};
                break;
            case BuildingsTypes::FARM:
            case BuildingsTypes::LUMBER_CAMP:
            case BuildingsTypes::IRON_MINE:
            case BuildingsTypes::QUARRY:
                values = {Kilo(t.GetProduction(type, level)), Kilo(t.GetCapacity(type, level))};
                break;
            case BuildingsTypes::BARRACKS:
            case BuildingsTypes::HOSPITAL:
                values = {Kilo(t.GetCapacity(type, level))};
                break;
            case BuildingsTypes::UNIVERSITY:
                values = {Percent(t.GetTotalBonusesValue(type, level, "researchSpeed"))};
                break;
            case BuildingsTypes::WATCHTOWER: {
                auto text = WatchtowerText(level);
                // A level without a translated ability is left out rather than shown as an empty
                // row.
                if (!text) continue;
                values = {*text};
                break;
            }
            case BuildingsTypes::MARKETPLACE:
                values = {Kilo(t.GetResourceHelpCapacity(level)), Kilo(t.GetTradeTax(level)),
                          Utils::FormatNumberDecimal(t.GetKingTax(level), 1)};
                break;
            case BuildingsTypes::EMBASSY:
                values = {Kilo(t.GetEmbassyReinforceCapacity(level))};
                break;
            case BuildingsTypes::HALL_OF_WAR:
                values = {Kilo(t.GetHallOfWarRallyCapacity(level))};
                break;
            default:
                return;
        }
        AddStatRow(level, highlighted, values);
    }
}

// Builds the second table, one text per level. Its rows carry the real level numbers, so the
// building's level can be highlighted here as well as in the detail table.
void UIModalStats::AddBuildingBonuses() {
    const BuildRequirementsData& t = StatsTable();
    const std::int32_t type = _modalClientId;
    const std::int32_t highlighted = HighlightedBuildingLevel();
    // Bonus rows start at level 21 unless a case below says otherwise: the castle starts at 25 and
    // the barracks at 1.
    std::int32_t first = 21;
    switch (type) {
        case BuildingsTypes::CASTLE:
            first = 25;
            break;
        case BuildingsTypes::BARRACKS:
            first = 1;
            break;
        case BuildingsTypes::PRISON_CAMP:
        case BuildingsTypes::STOREHOUSE:
        case BuildingsTypes::HOUSE:
        case BuildingsTypes::HOSPITAL:
        case BuildingsTypes::MARKETPLACE:
        case BuildingsTypes::EMBASSY:
        case BuildingsTypes::HALL_OF_WAR:
            break;
        // Ends without rows for a type that has no bonus column.
        default:
            return;
    }
    for (std::int32_t level = first; level <= Game::constructionMaxLevel; ++level) {
        std::string value;
        switch (type) {
            case BuildingsTypes::CASTLE:
                value = Utils::FormatNumber(t.GetReward(type, level, "allRallyCapacity"));
                break;
            case BuildingsTypes::PRISON_CAMP:
                value = Percent(t.GetImprisonedKilledPercentage(type, level));
                // Runs only when the highlighted level is among these rows. For a camp at level 12
                // the loop starts at 21, so the description set by SetBuildingData stays.
                if (level == highlighted) views::SetText(_description, PrisonDescription(level));
                break;
            case BuildingsTypes::STOREHOUSE:
                // Every storehouse level shows the same text; only the level number differs.
                value = texts::Term("VaultTableRightColumnContent");
                break;
            case BuildingsTypes::HOUSE:
            case BuildingsTypes::HALL_OF_WAR:
                value = Percent(t.GetTotalBonusesValue(type, level, "troopAttack"));
                break;
            case BuildingsTypes::HOSPITAL:
                value = Percent(t.GetTotalBonusesValue(type, level, "troopHealth"));
                break;
            case BuildingsTypes::EMBASSY:
                value = Percent(t.GetTotalBonusesValue(type, level, "troopDefense"));
                break;
            case BuildingsTypes::BARRACKS:
            case BuildingsTypes::MARKETPLACE: {
                // A value of -1 counts as missing, and a level is skipped only if all its keys are
                // missing. With -1 and 0 the row is added but its cell stays empty, since a line
                // needs a value of at least 1. With -1 and 5 the cell holds the one line for the
                // 5.
                bool allMissing = true;
                bool firstKey = true;
                for (const auto& [key, title] : *LineKeys(type)) {
                    const std::int32_t v = t.GetTotalBonusesValue(type, level, key);
                    if (v != -1) allMissing = false;
                    // Every key after the first starts its line with a break, so a first key below
                    // 1 leaves the cell starting with one.
                    if (v >= 1)
                        value += std::string(firstKey ? "" : "\n") + Kilo(v) + " % " + texts::Term(title);
                    firstKey = false;
                }
                if (allMissing) continue;
                break;
            }
            default:
                return;
        }
        AddStatRow(level, highlighted, {value});
    }
}

// Works from the tile given to SetForBuildingStats and the type of the building standing there,
// not from _modalClientId. No button is added for an invalid tile, an empty tile or a building
// that cannot be demolished.
void UIModalStats::AddDemolishButton() {
    const std::int32_t tile = _buildingTile;
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::buildingTiles.size()) return;
    const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
    SceneObject* button = _demolishButton.Get();
    RectTransform* content = _content.Get();
    if (!building || button == nullptr || content == nullptr || !StatsTable().CanDemolish(building->Type()))
        return;
    SceneObject* copy = InstantiateWithReferences(*button, &content->Object());
    copy->SetName("Demolish");
    // Listing the button among the rows makes Relayout place it under the last one and ClearRows
    // remove it with them.
    rows_.emplace_back(copy);
    copy->SetActive(true);
    Relayout();
}

// ---- Commander boosts ----

void UIModalStats::SetForBonuses() {
    // The old rows are removed even if FillBonuses then finds no selected commander.
    ClearRows();
    _isPreset = false;
    FillBonuses();
}

void UIModalStats::SetForPresetBonuses(std::int32_t slot) {
    ClearRows();
    // Here _modalClientId carries the preset slot. AddBonuses reads it only while _isPreset is
    // set, so both must be in place before FillBonuses runs.
    _modalClientId = slot;
    _isPreset = true;
    FillBonuses();
    // Only this filling reads the preset: a later SetForBonuses shows the current levels.
    _isPreset = false;
}

void UIModalStats::FillBonuses() {
    // Without a selected commander the title and description keep their previous texts and the
    // list stays empty.
    if (!Ports::Get<CityCommandersPort>().HasSelectedCommander()) return;
    views::SetText(_title, texts::Term("LordBoosts"));
    views::SetText(_description, texts::Term("LordBonusesInfo"));
    // Cleared once for both calls below, not in AddBonuses. The second call ends with a list of
    // leftover bonuses and must know what the first call has already shown.
    listedBonuses_.clear();
    AddBonuses(0);
    AddBonuses(1);
}

// Kind 1 lists the army bonuses, any other kind the city bonuses. Skills are summed by group and
// each group becomes one row; kind 1 then adds the bonuses that no group covered.
void UIModalStats::AddBonuses(std::int32_t kind) {
    const CityCommandersPort& commanders = Ports::Get<CityCommandersPort>();
    AddHeader({texts::Term(kind == 1 ? "ArmyBonuses" : "CityBonuses")}, "");

    struct Group {
        std::uint8_t id = 0;
        // Points into details below, which therefore has to outlive the groups and must not change
        // while they are in use.
        const CityCommandersPort::SkillDetail* representative = nullptr;
        float value = 0;
    };
    const auto details = commanders.SkillDetails();
    std::vector<Group> groups;
    // An empty optional asks for the commander's current skill levels, a slot number for those of
    // that preset.
    const std::optional<std::int32_t> preset =
        _isPreset ? std::optional<std::int32_t>(_modalClientId) : std::nullopt;
    for (const auto& detail : details) {
        if (detail.Kind != kind) continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.id == detail.Group; });
        // Inserting can move the vector's storage, so the iterator returned by insert is the one
        // to go on with. Groups keep the order in which their first skill appears.
        if (group == groups.end()) group = groups.insert(groups.end(), Group{detail.Group, nullptr, 0});
        // The first skill of rank 1 in a group supplies the row's name and its bonus type. A group
        // without one still gets a row, with an empty name.
        if (group->representative == nullptr && detail.Rank == 1) group->representative = &detail;
        group->value +=
            commanders.GetSkillReward(detail.Skill, commanders.GetSkillCurrentLevel(detail.Skill, preset));
    }

    std::set<std::int32_t>& listed = listedBonuses_;
    std::int32_t position = 0;
    for (Group& group : groups) {
        std::string text;
        const auto* representative = group.representative;
        if (representative != nullptr && representative->BonusEquivalent) {
            const std::int32_t b = *representative->BonusEquivalent;
            listed.insert(b);
            // The bonus total is added on top of the skill rewards. Two skills giving 2 and 3.5
            // with a bonus value of 1 show as "6.5%".
            group.value += commanders.GetBonusValue(b);
            text = General(group.value) + "%";
        } else {
            text = General(group.value) + "%";
        }
        // The position is only a running number here, since a named row ignores its index.
        AddStatRow(position++, representative != nullptr ? representative->Name : std::string(), {text});
    }
    // The leftover bonuses belong to the army part, which FillBonuses adds last, when
    // listedBonuses_ already covers both kinds.
    if (kind != 1) return;

    // Bonus types that the city boosts or other tables already show.
    static const std::set<std::int32_t> kNeverListed = {3, 2, 1, 7, 5, 6, 12, 4};
    // This bonus is measured in seconds; the others in the loop below are shown in percent.
    constexpr std::int32_t kFasterRallyPreparation = 60;
    for (BonusTypes::Type value : BonusTypes::AllTypes()) {
        const auto t = static_cast<std::int32_t>(value);
        // A bonus already added into a group's sum is skipped, so that it does not appear twice.
        if (listed.contains(t) || kNeverListed.contains(t)) continue;
        const float v = commanders.GetBonusValue(t);
        // Bonuses the commander does not have, and negative ones, get no row.
        if (v <= 0) continue;
        const std::string text =
            t == kFasterRallyPreparation ? General(v) + " " + texts::Term("Seconds") : General(v) + " %";
        AddStatRow(t, BonusTypes::GetBonusLocalizedName(t), {text});
    }
}

// ---- Research levels ----

void UIModalStats::SetForResearchStats(std::int32_t researchId) {
    ClearRows();
    _modalClientId = researchId;
    AddResearchDetails();
}

// Adds no header: the rows follow directly under the description.
void UIModalStats::AddResearchDetails() {
    const CityResearchPort& research = Ports::Get<CityResearchPort>();
    const std::int32_t id = _modalClientId;
    views::SetText(_title, research.ResearchName(id));
    // The id starts with a capital inside the key, so an id "abc" leads to "ResearchAbcDetails".
    const std::string stringId = UpperFirst(research.ResearchStringId(id));
    const std::string detailsKey = "Research" + stringId + "Details";
    // Checked first so that a research without a details text shows an empty description.
    views::SetText(_description, HasTerm(detailsKey) ? texts::Term(detailsKey) : std::string());

    const auto levels = research.Levels(id);
    const std::size_t count = levels.size();
    const std::int32_t highlighted = research.CurrentLevel(id);
    for (std::size_t p = 0; p < count; ++p) {
        const auto& level = levels[p];
        std::optional<std::string> value;
        // A level with neither a bonus nor a benefit is described in words. Its key is the details
        // key plus the level's number, as in "ResearchAbcDetails3", and it gets no row if that
        // text does not exist.
        if (level.TotalBonus < 1 && level.TotalBenefits < 1) {
            // A research of one plain level has its details text as the description and no table.
            if (count == 1) return;
            const std::string key = detailsKey + std::to_string(level.Level);
            if (HasTerm(key)) value = texts::Term(key);
        } else if (level.TotalBonus >= 1 && count >= 2) {
            // The bonus takes precedence when a level has both. A research with a single level
            // gets no row for its value, because both branches require at least two levels.
            value = Utils::FormatNumber(level.TotalBonus) + " %";
        } else if (level.TotalBenefits >= 1 && count >= 2) {
            value = Kilo(static_cast<std::int64_t>(level.TotalBenefits));
        }
        // Rows are numbered by their position in the list, starting at 1, and that number is
        // compared with the current level. The level's own number is used only for the text key
        // above.
        if (value) AddStatRow(static_cast<std::int32_t>(p + 1), highlighted, {*value});
    }
}

// ---- Alliance research and expertise ----

StatsAllianceResearch::StatsAllianceResearch(const AllianceResearch& research, bool isExpertise,
                                             std::string bonusEquivalent)
    : Type(static_cast<std::int32_t>(research.Config.Type)),
      IsExpertise(isExpertise),
      CurrentLevel(isExpertise ? research.Player.CurrentExpertiseLevel : research.Player.CurrentLevel),
      Title(research.GetResearchTitle()),
      Description(research.GetResearchDescription()),
      BonusEquivalent(std::move(bonusEquivalent)) {
    // Converts each configured level into plain floats, so the rows are later built without going
    // back to the source object.
    for (const AllianceResearchLevel& definition : research.Config.Levels) {
        Level level;
        level.HasBonus = definition.HasBonus;
        level.Bonus = static_cast<float>(definition.Bonus);
        level.HasBenefit = definition.HasBenefit;
        level.Benefit = static_cast<float>(definition.Benefit);
        // A level without expertise data keeps the default values of its expertise part and still
        // counts as a level.
        if (definition.Expertise) {
            level.expertise.Bonus = static_cast<float>(definition.Expertise->Bonus);
            level.expertise.Duration = static_cast<float>(definition.Expertise->Duration);
            level.expertise.Cooldown = static_cast<float>(definition.Expertise->Cooldown);
        }
        Levels.push_back(level);
    }
}

// Expertise is routed to its own filling, so callers can pass either kind. The plain research
// shows the bonus name as its title, while the expertise shows the research title.
void UIModalStats::SetForAllianceResearch(const StatsAllianceResearch& research) {
    if (research.IsExpertise) {
        SetForAllianceExpertise(research);
        return;
    }
    ClearRows();
    views::SetText(_title, research.BonusEquivalent);
    views::SetText(_description, research.Description);
    AddAllianceResearchDetails(research);
}

void UIModalStats::SetForAllianceExpertise(const StatsAllianceResearch& research) {
    ClearRows();
    views::SetText(_title, research.Title);
    views::SetText(_description, research.Description);
    AddAllianceExpertiseDetails(research);
}

// Picks sign and unit by research type. Faster rally preparation shortens a time and so gets a
// minus: a total of 30 reads "- 30" and the word for seconds. Types not listed are percentages,
// such as "+ 5%".
std::string UIModalStats::GetFormattedAllianceResearchBonus(const StatsAllianceResearch& research,
                                                            float val) {
    const std::string n = Utils::FormatNumber(val);
    switch (research.Type) {
        case StatsAllianceResearch::AllianceHelp:
            return "+ " + n + " " + texts::Term("Seconds");
        case StatsAllianceResearch::GreaterAlliance:
        case StatsAllianceResearch::GreaterAlliance2:
            return "+ " + n + " " + texts::Term("Members");
        case StatsAllianceResearch::AllRallyCapacity:
            return "+ " + n + " " + texts::Term("Troops");
        case StatsAllianceResearch::FasterRallyPreparation:
            return "- " + n + " " + texts::Term("Seconds");
        default:
            return "+ " + n + "%";
    }
}

// Levels store increments while the rows show running totals: bonuses of 2, 3 and 5 appear as 2, 5
// and 10. Bonus rows and benefit rows are counted separately, each from 1, so a level without a
// bonus does not advance the bonus numbering.
void UIModalStats::AddAllianceResearchDetails(const StatsAllianceResearch& research) {
    float bonusTotal = 0;
    float benefitTotal = 0;
    std::int32_t bonusRows = 0;
    std::int32_t benefitRows = 0;
    const std::int32_t highlighted = research.CurrentLevel;
    for (const auto& level : research.Levels) {
        Values values;
        if (level.HasBonus) {
            bonusTotal += level.Bonus;
            values.push_back(GetFormattedAllianceResearchBonus(research, bonusTotal));
            AddStatRow(++bonusRows, highlighted, values);
        }
        if (level.HasBenefit) {
            benefitTotal += level.Benefit;
            values.push_back(GetFormattedAllianceResearchBonus(research, benefitTotal));
            AddStatRow(++benefitRows, highlighted, values);
        }
    }
}

// The shield has no bonus column and the resource point shows its bonus without a percent sign.
// The tests that choose the header and those that build the cells must agree, because cells match
// headers by position only.
void UIModalStats::AddAllianceExpertiseDetails(const StatsAllianceResearch& research) {
    const bool resourcePoint = research.Type == StatsAllianceResearch::ResourcePointExpertise;
    const bool shield = research.Type == StatsAllianceResearch::AllianceShieldExpertise;
    if (resourcePoint) {
        AddHeader(Terms({"ExpertiseResourcePointBonus", "Duration", "ExpertiseCooldown"}), "");
    } else if (shield) {
        AddHeader(Terms({"Duration", "ExpertiseCooldown"}), "");
    } else {
        AddHeader(Terms({"Bonus", "Duration", "ExpertiseCooldown"}), "");
    }
    const std::int32_t highlighted = research.CurrentLevel;
    std::int32_t number = 0;
    for (const auto& level : research.Levels) {
        Values values;
        const std::string bonus = General(level.expertise.Bonus);
        if (resourcePoint)
            values.push_back(bonus);
        else if (!shield)
            values.push_back("+ " + bonus + "%");
        values.push_back(Utils::FormatTime(level.expertise.Duration));
        values.push_back(Utils::FormatTime(level.expertise.Cooldown));
        AddStatRow(++number, highlighted, values);
    }
    // Only the resource point goes on to a second table, with the amounts of the resource centre.
    if (!resourcePoint) return;

    // The resource centre's levels: ten as a rule, but a list with fewer levels must not be read
    // past its end; the table then shows the levels the lists have, a short list's cell empty.
    const auto& centre = Game::Instance().ResourceCenterResources;
    if (!centre) return;
    AddHeader(Terms({"FoodResource", "WoodResource", "StoneResource", "IronResource", "SilverResource"}), "");
    // The order follows the header above. The pointers refer to lists inside the resource centre
    // and are used only within this method.
    const std::vector<const std::vector<ResourceCenterLevel>*> lists = {
        &centre->FoodLevels, &centre->WoodLevels, &centre->StoneLevels, &centre->IronLevels,
        &centre->SilverLevels};
    std::size_t rows = 0;
    for (const auto* list : lists) rows = std::max(rows, list->size());
    // The longest list sets the number of rows, up to ten. With lists of 12 and 8 levels there are
    // ten rows, and the shorter list leaves its last two cells empty.
    rows = std::min<std::size_t>(rows, 10);
    for (std::size_t i = 0; i < rows; ++i) {
        Values values;
        for (const auto* list : lists)
            values.push_back(i < list->size() ? Kilo((*list)[i].InitialAmount) : std::string());
        // These rows are compared with the same expertise level as the first table, so the
        // matching row here becomes the one the modal centres on.
        AddStatRow(static_cast<std::int32_t>(i + 1), highlighted, values);
    }
}

// ---- Resource trove ----

void UIModalStats::SetForResourceTrove() {
    ClearRows();
    views::SetText(_title, texts::Term("resourceTroveInfoTitle"));
    views::SetText(_description, texts::Term("resourceTroveInfoDescription"));
    AddResourceTroveDetails();
}

void UIModalStats::AddResourceTroveDetails() {
    // A single header takes the name label, which is the one case where the index text passed in
    // is shown beside it.
    AddHeader({texts::Term("Bonuses")}, texts::Term("Level"));
    // The trove depends on the castle's level in the city, not on the building on the active tile.
    const std::int32_t highlighted = GameBuildings::Of().GetBuildingLevel(BuildingsTypes::CASTLE);
    const auto& amounts = Game::ResourceTroveBonusesAmount;
    for (std::int32_t level = 1; level <= Game::constructionMaxLevel; ++level) {
        const auto found = amounts.find(static_cast<std::uint32_t>(level));
        // The amounts need not cover every level; a level without an entry gets no row.
        if (found == amounts.end()) continue;
        AddStatRow(level, highlighted, {std::to_string(found->second) + " %"});
    }
}

// ---- The modal's tree ----

SceneObject* UIModalStats::Build(SceneObject& parent) {
    // Creates the whole tree in code and connects the references the other methods rely on. The
    // methods above cope with missing references, but without the row template or the content no
    // row would appear.
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalStats>();
    // The background catches the touches that would otherwise reach the interface beneath.
    views::Picture("Background", root, {1000, 1500}, {0, 0}, "modal_background")->raycastTarget = true;
    modal->_title = Weak<Text>(views::Label("Title", root, {800, 90}, {0, 680}, 44));
    modal->_description = Weak<Text>(views::Label("Description", root, {900, 160}, {0, 560}, 28));
    Button* close = views::MakeButton("Close", root, {100, 100}, {440, 680}, "X");
    close->onClick.AddListener([] { building_windows::HideTop(); });

    SceneObject* scrollObject = views::MakeRect("Scroll View", root, {940, 1100}, {0, -100});
    auto* scroll = scrollObject->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The content starts with no height at the top edge of the 1100 unit scroll area, which is
    // half of that, 550, above its centre. Its pivot is moved to the top below, so it grows
    // downwards as Relayout sets its height.
    SceneObject* contentObject = views::MakeRect("Content", scrollObject, {940, 0}, {0, 550});
    auto* content = contentObject->GetComponent<RectTransform>();
    content->pivot = {0.5f, 1};
    scroll->content = Weak<RectTransform>(content);
    // The scroll object serves as its own viewport.
    scroll->viewport = Weak<RectTransform>(scrollObject->GetComponent<RectTransform>());
    modal->_scrollRect = Weak<ScrollRect>(scroll);
    modal->_content = Weak<RectTransform>(content);
    modal->_scrollRectEnsureVisible =
        Weak<ScrollRectEnsureVisible>(scrollObject->AddComponent<ScrollRectEnsureVisible>());

    // The row template: background, header background, arrow, the first cell and five value cells.
    SceneObject* templates = views::MakeRect("Templates", root);
    // Keeps the templates out of sight; they exist only to be copied.
    templates->SetActive(false);
    SceneObject* rowObject = views::MakeRect("Stat Row", templates, {940, kRowHeight});
    auto* row = rowObject->AddComponent<UIComponentStat>();
    row->_background =
        Weak<Image>(views::Picture("Background", rowObject, {940, kRowHeight}, {}, "row_background"));
    row->_headerBackground =
        Weak<Image>(views::Picture("Header Background", rowObject, {940, kRowHeight}, {}, "row_header"));
    // Off by default, so that level rows need not hide it; the header version of Set switches it
    // on.
    row->_headerBackground.Get()->Object().SetActive(false);
    row->_arrow =
        Weak<SceneObject>(&views::Picture("Arrow", rowObject, {30, 30}, {-440, 0}, "arrow")->Object());
    row->_indexLabel = Weak<Text>(views::Label("Index", rowObject, {160, kRowHeight}, {-380, 0}, 28));
    row->_nameLabel = Weak<Text>(views::Label("Name", rowObject, {400, kRowHeight}, {-250, 0}, 28));
    // These positions and widths are only a start, since PopulateStats places the cells again for
    // the number of texts it gets. There must be kMaxValues cells, as texts without a cell are not
    // shown.
    for (std::size_t i = 0; i < UIComponentStat::kMaxValues; ++i) {
        row->_stats.emplace_back(views::Label("Value " + std::to_string(i + 1), rowObject, {120, kRowHeight},
                                              {-200.0f + 140.0f * static_cast<float>(i), 0}, 26));
    }
    modal->_prefab = Weak<UIComponentStat>(row);

    // The demolish button copied under the rows of a building that can be demolished.
    Button* demolish =
        views::MakeButton("Demolish Button", templates, {400, 100}, {}, views::TermKey{"Demolish"});
    auto* demolishButton = demolish->Object().AddComponent<UIDemolishBuildingButton>();
    // The component refers to the button on its own object, and AddDemolishButton copies the two
    // together.
    demolishButton->_button = Weak<Button>(demolish);
    modal->_demolishButton = Weak<SceneObject>(&demolish->Object());
    // The templates are inactive themselves, so a copy wakes only once its references lead into
    // the copy.
    rowObject->SetActive(false);
    demolish->Object().SetActive(false);
    return root;
}

}  // namespace bluegray
