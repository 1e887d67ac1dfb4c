/*
 * Turns the definitions of one level into statistic rows and puts them on screen. SetStats stores
 * the selection and calls GetStats, which rebuilds _data through Collect; LoadStats then writes
 * the level labels and instantiates one object per row, at once when the refresh is forced,
 * otherwise when the component is next enabled. Collect drives a short-lived Collector whose
 * methods append to one shared vector, so the order of the calls is the order of the rows.
 * ClearList has to run before LoadStats, because AddStatRow places each row by the number of rows
 * already held.
 */
#include "city/ui/ui_upgrade_stats_helper.hpp"

#include <map>
#include <string>

#include "city/model/build_requirements_data.hpp"
#include "city/model/buildings_types.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using RequirementType = Requirements::RequirementType;

// Working state for one Collect call. It holds references to the table and to the caller's vector,
// so it must not outlive that call. The requirements and atlas pointers may be null: methods that
// read requirements check it first, and the atlases are just handed on to the rows. Collect fills
// it by position, so the field order matters.
struct Collector {
    RequirementType kind;
    std::int32_t type;
    std::int32_t level;
    const Requirements* requirements;
    const BuildRequirementsData& table;
    const WidgetAtlas* gameAtlas;
    const WidgetAtlas* researchAtlas;
    std::vector<UpgradeStatRowData>& rows;

    // Level 5 gives 4; level 1 and anything lower give 0, so the tables are asked about level 0
    // and never about a negative level.
    std::int32_t Previous() const { return level > 1 ? level - 1 : 0; }

    // In most rows upgrade is what the level adds and total is the value once the level is
    // reached; a total of 0 means there is no such figure to show.
    void Add(std::string icon, std::string label, float upgrade, std::uint32_t total,
             const WidgetAtlas* atlas, bool percentage = false, bool time = false) {
        rows.emplace_back(std::move(icon), std::move(label), upgrade, total, atlas, percentage, time);
    }

    static std::string Words(const std::string& key) { return Utils::FormatCamelCaseStrings(key, true); }

    // Without a loaded user the icon name is empty, and the row is still added.
    std::string AdviserIcon() const {
        const auto& user = Game::Instance().m_User;
        return user ? user->GetAdviseAvatarIcon() : std::string();
    }

    // Takes the gain from the level's own reward entry and the total from the matching table
    // query, so the two figures come from different places and a new reward key with a total needs
    // both.
    void Rewards() {
        const auto rewards = requirements ? requirements->GetRewards(kind, type, level) : std::nullopt;
        if (!rewards) return;
        for (const auto& [key, value] : *rewards) {
            // These keys get no row here; for a research, the unlocked commanders are listed by
            // CommanderReward instead.
            if (key == "commanders" || key == "resource" || key == "items" || key == "xp" || key == "power")
                continue;
            struct Row {
                const char* icon;   // none: the adviser's icon
                const char* label;  // none: the key in words
                std::uint32_t total;
                bool percentage;
            };
            // Each branch below assigns row, the last one catching keys with no case of their own,
            // which is why it can be dereferenced without a check. A new branch must keep to that.
            std::optional<Row> row;
            if (key == "reinforceCapacity")
                row = Row{"reinforce_icon", "ReinforceCapacity", U(table.GetEmbassyReinforceCapacity(level)),
                          false};
            else if (key == "resourceHelpCapacity")
                row = Row{nullptr, "ResourceHelpCapacity", U(table.GetResourceHelpCapacity(level)), false};
            else if (key == "collectionLimit")
                row = Row{"gold_l", nullptr, U(table.GetTotalCollectionLimit(level)), false};
            else if (key == "marchesCapacity")
                row = Row{"attack_icon", "MarchCapacity", U(table.GetActiveMarchesCapacity(level)), false};
            else if (key == "rallyCapacity")
                row = Row{"rally_icon", "RallyCapacity", U(table.GetHallOfWarRallyCapacity(level)), false};
            else if (key == "extraMarchCapacity")
                row = Row{"marchSizeBooster", "ExtraMarchCapacity", table.GetMarchSize(level), false};
            else if (key == "allianceHelp")
                row =
                    Row{"alliance_help_all", "HelpAllTitleWindow", U(table.GetMaxAllianceHelp(level)), false};
            else if (key == "kingTaxReduction")
                row = Row{nullptr, "KingTax", 0, true};
            else if (key == "taxReduction")
                row = Row{nullptr, "TaxReduction", 0, true};
            else
                row = Row{nullptr, nullptr, 0, false};
            // A null icon or label selects its substitute: collectionLimit keeps its gold icon but
            // takes its label from the key's words, while kingTaxReduction takes the adviser's
            // icon and a translated term.
            Add(row->icon ? row->icon : AdviserIcon(), row->label ? texts::Term(row->label) : Words(key),
                value, row->total, gameAtlas, row->percentage);
        }
    }

    // Works from a fixed list, unlike Rewards: a bonus key missing from kRows is dropped instead
    // of being shown under its own name.
    void Bonuses() {
        // Key to icon and term. A null term, as for troopAttackDebuffInDefense, makes the label
        // from the key's words.
        static const std::map<std::string, std::pair<const char*, const char*>> kRows = {
            {"researchSpeed", {"researchSpeedBooster", "ResearchSpeedBonus"}},
            {"trainingSpeed", {"trainingSpeedBooster", "ResearchTrainingSpeed"}},
            {"troopAttackDebuffInDefense", {"troopAttackDebuffBooster", nullptr}},
            {"troopAttackDebuff", {"troopAttackDebuffBooster", "WatchTowerMoreInforRightColumnHeader"}},
            {"troopDefense", {"troopDefenseBooster", "ResearchTroopDefense"}},
            {"tradeMarchSpeed", {"marchSpeedBooster", "TradeHouseRightColumnHeader"}},
            {"troopHealth", {"troopHealthBooster", "ResearchTroopHealth"}},
            {"troopAttack", {"troopAttackBooster", "ResearchTroopAttack"}},
            {"troopDefenseDebuff", {"troopDefenseDebuffBooster", "ResearchTroopDefenseDebuff"}},
        };
        const auto bonuses = requirements ? requirements->GetBonuses(kind, type, level) : std::nullopt;
        if (!bonuses) return;
        for (const auto& [key, value] : *bonuses) {
            const auto found = kRows.find(key);
            if (found == kRows.end()) continue;
            // The entry's value is the gain of this level; the total is asked of the table for the
            // same key, not summed here.
            const auto total = table.GetTotalBonusesValue(type, level, key);
            Add(found->second.first, found->second.second ? texts::Term(found->second.second) : Words(key),
                static_cast<float>(value), U(total), gameAtlas, true);
        }
    }

    // A research's benefit, looked up by the research's id: a building's level, whose type id may
    // equal some research's id, has none (it would show that research's figure, unnamed).
    void Benefits() {
        if (kind != RequirementType::Research) return;
        static const std::map<std::int32_t, std::pair<const char*, const char*>> kRows = {
            {34, {"ResearchAdvancedVaultBonus", "advancedVault"}},
            {38, {"ResearchMarchSlotBonus", "marchSlot"}},
            {39, {"ResearchEquipmentSlot", "ResearchEquipmentSlotBonus"}},
            {40, {"ResearchEquipmentSkillPresetBonus", "equipmentSlotPreset"}},
            {41, {"ResearchMarchPresetBonus", "marchPreset"}},
            {45, {"ResearchWonderRallyCapacityBonus", "wonderRallyCapacity"}},
            {46, {"ResearchAttackRallyCapacityBonus", "attackRallyCapacity"}},
            {47, {"ResearchSuppliesSlot1", "equipmentSlot"}},
            {59, {"ResearchSuppliesSlot2", "equipmentSlot"}},
        };
        // Fetched after the kind check, so collecting a building's rows does not reach for the
        // research port at this point.
        const CityResearchPort& research = Ports::Get<CityResearchPort>();
        const float upgrade = research.GetBenefits(type, level);
        if (upgrade == 0) return;
        // A research outside the list still gets its row when its benefit is not zero, with an
        // empty icon and label. Ids 47 and 59 share one icon and differ by label.
        const auto found = kRows.find(type);
        const std::string label = found != kRows.end() ? texts::Term(found->second.first) : std::string();
        const std::string icon = found != kRows.end() ? found->second.second : "";
        Add(icon, label, upgrade, static_cast<std::uint32_t>(research.GetTotalBenefits(type, level)),
            researchAtlas);
    }

    // Does not check the kind itself: Collect calls it for research alone. Icon and name come from
    // the research port, and a research with both a benefit and a bonus gets a row for each.
    void ResearchBonus() {
        const CityResearchPort& research = Ports::Get<CityResearchPort>();
        const float upgrade = research.GetBonus(type, level);
        if (upgrade == 0) return;
        Add(research.ResearchIcon(type), research.ResearchName(type), upgrade,
            static_cast<std::uint32_t>(research.GetTotalBonus(type, level)), researchAtlas, true);
    }

    // One row per commander the research level unlocks that the player's commander list knows.
    void CommanderReward() {
        const CityResearchPort& research = Ports::Get<CityResearchPort>();
        const CityCommandersPort& commanders = Ports::Get<CityCommandersPort>();
        for (const std::uint32_t id : research.GetCommanders(type, level)) {
            const auto commander = commanders.GetCommander(id);
            // An id the commander list does not know is passed over, and the remaining ids are
            // still shown.
            if (!commander) continue;
            // Both figures are 0 because an unlock has no amount; the icon and the label carry the
            // whole message.
            Add(commander->SmallImagePath, texts::Term("UnlockButton") + " " + commander->Name, 0, 0,
                gameAtlas);
        }
    }

    // Takes the absolute values of the level and of the one below and derives the gain: 150 after
    // 120 gives an upgrade of 30 and a total of 150. The row is added even when the two are equal,
    // with a gain of 0.
    void Growth(std::int32_t value, std::int32_t previous, const char* label) {
        Add("", texts::Term(label), static_cast<float>(value - previous), U(value), researchAtlas);
    }

    // The rewards only tell which resources the level covers. Their amounts are ignored, and the
    // figures are read from the vault capacity table.
    void Storehouse() {
        // Indexed by resource number 1 to 5; entry 0 is the general label for a resource outside
        // that range.
        static const char* kLabels[] = {"IncreasedCapacity", "StoneCapacity", "WoodCapacity",
                                        "IronCapacity",      "FoodCapacity",  "SilverCapacity"};
        const auto rewards =
            requirements ? requirements->GetResourcesRewards(kind, type, level) : std::nullopt;
        if (!rewards) return;
        for (const auto& [resource, amount] : *rewards) {
            (void)amount;
            const std::uint32_t total = table.GetVaultCapacity(resource, level);
            // Level 1 has no earlier capacity, so previous stays 0, and a previous of 0 gives an
            // upgrade of 0: 5000 after 3000 shows a gain of 2000, but 5000 after nothing shows the
            // total without a gain.
            const std::uint32_t previous = level >= 2 ? table.GetVaultCapacity(resource, level - 1) : 0;
            // Both operands become floats before the subtraction; taken as unsigned numbers, a
            // total below the previous one would wrap to a huge gain.
            const float upgrade =
                level >= 2 && previous != 0 ? static_cast<float>(total) - static_cast<float>(previous) : 0.0f;
            Add("", texts::Term(kLabels[resource >= 1 && resource <= 5 ? resource : 0]), upgrade, total,
                nullptr);
        }
    }

    // Adds up to four rows in a fixed order: the killed percentage when it qualifies, then
    // capacity, resurrect capacity and revive time, which are added at every level.
    void PrisonCamp() {
        const auto percentage = table.GetImprisonedKilledPercentage(type, level);
        const auto previousPercentage = table.GetImprisonedKilledPercentage(type, Previous());
        // The percentage needs an earlier value and a change: 10 to 15 gives a row with +5 and a
        // total of 15, while 0 to 10 or 10 to 10 gives none.
        if (percentage != previousPercentage && previousPercentage != 0) {
            Add("", texts::Term("PrisonCampImprisonedKilledPercentage"),
                static_cast<float>(percentage) - static_cast<float>(previousPercentage), percentage, nullptr,
                true);
        }
        Growth(static_cast<std::int32_t>(table.GetCapacity(type, level)),
               static_cast<std::int32_t>(table.GetCapacity(type, Previous())), "PrisonCampCapacity");
        Growth(static_cast<std::int32_t>(table.GetLiberateCapacity(type, level)),
               static_cast<std::int32_t>(table.GetLiberateCapacity(type, Previous())),
               "PrisonCampResurrectCapacity");
        // The upgrade slot holds the whole time of the level below here, not a difference, and 0
        // at level 1; the last flag marks the row as a time.
        Add("", texts::Term("PrisonCampReviveTime"),
            level >= 2 ? static_cast<float>(table.GetLiberateTime(type, level - 1)) : 0.0f,
            table.GetLiberateTime(type, level), nullptr, false, true);
    }

    // Clamps at zero before the conversion, since a plain cast would turn -5 into 4294967291.
    static std::uint32_t U(std::int64_t value) { return value > 0 ? static_cast<std::uint32_t>(value) : 0; }
};

// Returns the referenced object, or the fallback when the reference is empty. The fallback is a
// reference, so callers never get null.
SceneObject* FindObject(const Weak<SceneObject>& object, SceneObject& fallback) {
    SceneObject* o = object.Get();
    return o != nullptr ? o : &fallback;
}

}  // namespace

std::vector<UpgradeStatRowData> UIUpgradeStatsHelper::Collect(RequirementType requirementType,
                                                              std::int32_t selectedType, std::int32_t level) {
    std::vector<UpgradeStatRowData> rows;
    const auto& requirements = Game::Instance().m_Requirements;
    // Stands in when the requirements are not loaded, so that table always has something to refer
    // to. It is static because the collector keeps a reference to it rather than a copy.
    static const BuildRequirementsData kEmpty;
    const BuildRequirementsData& table = requirements ? requirements->BuildRequirementsData() : kEmpty;
    // Without the helper the rows are collected all the same, just with null atlases.
    ResourcesHelper* resources = FindObjectOfType<ResourcesHelper>();
    Collector c{requirementType,
                selectedType,
                level,
                requirements.get(),
                table,
                resources ? &resources->GameAtlas : nullptr,
                resources ? &resources->ResearchAtlas : nullptr,
                rows};
    c.Rewards();
    c.Bonuses();
    c.Benefits();
    // Benefits checks the kind itself; the groups below rely on this branch to run for the right
    // kind.
    if (requirementType == RequirementType::Research) {
        c.ResearchBonus();
        c.CommanderReward();
    } else if (requirementType == RequirementType::Construction) {
        const std::int32_t previous = c.Previous();
        // A numeric range test: a building type whose id lies between HOUSE and QUARRY gets both
        // the production and the capacity row, so mind this when numbering new types.
        if (selectedType >= BuildingsTypes::HOUSE && selectedType <= BuildingsTypes::QUARRY) {
            c.Growth(table.GetProduction(selectedType, level), table.GetProduction(selectedType, previous),
                     "HourlyIncome");
            c.Growth(static_cast<std::int32_t>(table.GetCapacity(selectedType, level)),
                     static_cast<std::int32_t>(table.GetCapacity(selectedType, previous)), "Capacity");
        } else if (selectedType == BuildingsTypes::BARRACKS || selectedType == BuildingsTypes::HOSPITAL) {
            c.Growth(static_cast<std::int32_t>(table.GetCapacity(selectedType, level)),
                     static_cast<std::int32_t>(table.GetCapacity(selectedType, previous)),
                     "TroopCapacityKey");
        } else if (selectedType == BuildingsTypes::STOREHOUSE) {
            c.Storehouse();
        } else if (selectedType == BuildingsTypes::PRISON_CAMP) {
            c.PrisonCamp();
        }
    }
    return rows;
}

// The listener holds a weak reference, so a click that arrives after the component is gone does
// nothing.
void UIUpgradeStatsHelper::Awake() {
    if (Button* info = _infoButton.Get()) {
        Weak<UIUpgradeStatsHelper> self(this);
        info->onClick.AddListener([self] {
            if (UIUpgradeStatsHelper* helper = self.Get()) helper->OnInfoClicked();
        });
    }
}

// Draws from the _data already collected and does not collect again, so SetStats must have run
// earlier for rows to appear.
void UIUpgradeStatsHelper::OnEnable() {
    ClearList();
    LoadStats();
}

// Destroys the row objects but keeps _data, which lets the next OnEnable draw the same rows again.
void UIUpgradeStatsHelper::OnDisable() {
    ClearList();
}

// Stores the whole selection before GetStats reads it. Without forceRefresh an enabled helper
// keeps its present rows until it is enabled again.
void UIUpgradeStatsHelper::SetStats(RequirementType requirementType, std::int32_t selectedType,
                                    std::int32_t selectedTypeLevel, bool forceRefresh) {
    _requirementType = requirementType;
    _selectedType = selectedType;
    _selectedTypeLevel = selectedTypeLevel;
    _forceRefreshStats = forceRefresh;
    // The tile is remembered now, so the stats modal opens for the tile that was active when the
    // stats were set, even if another becomes active later.
    _currentTileId = GameManager::activeTileId;
    _data.clear();
    GetStats();
}

// Can be called alone to collect the stored selection again; whether the screen follows at once
// depends on the flag from the last SetStats.
void UIUpgradeStatsHelper::GetStats() {
    _data = Collect(_requirementType, _selectedType, _selectedTypeLevel);
    if (_forceRefreshStats) {
        ClearList();
        LoadStats();
    }
}

// Appends rows without removing old ones, so callers run ClearList first. For level 5 the labels
// read 4 and 5; for level 1 the current level has the word but no number.
void UIUpgradeStatsHelper::LoadStats() {
    const std::int32_t level = _selectedTypeLevel;
    if (Text* current = _currentLevelLabel.Get())
        current->text = texts::Term("Level") + " " + (level >= 2 ? std::to_string(level - 1) : "");
    if (Text* next = _nextLevelLabel.Get()) next->text = std::to_string(level);
    if (Button* info = _infoButton.Get()) {
        // Research has the button at any level; a building needs level 2 or more, and the gold
        // mine never has it.
        const bool shown = _requirementType == RequirementType::Research ||
                           (level > 1 && _selectedType != BuildingsTypes::GOLD_MINE);
        info->Object().SetActive(shown);
    }
    for (const UpgradeStatRowData& row : _data) AddStatRow(row);
}

// Rows already destroyed elsewhere are skipped through their weak references. Emptying rows_ also
// resets the count that places the next row at the top.
void UIUpgradeStatsHelper::ClearList() {
    for (const auto& row : rows_) {
        if (SceneObject* object = row.Get()) Destroy(object);
    }
    rows_.clear();
}

void UIUpgradeStatsHelper::AddStatRow(const UpgradeStatRowData& data) {
    UIComponentDynamicValuesRow* templateRow = _uiUpgradeStatRow.Get();
    if (templateRow == nullptr) return;
    SceneObject* copy = InstantiateWithReferences(templateRow->Object(), FindObject(_rowsParent, Object()));
    // The rows stack from the top of their column, one under the other.
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        const RectTransform* column =
            copy->Parent() != nullptr ? copy->Parent()->GetComponent<RectTransform>() : nullptr;
        const float top = column != nullptr ? column->sizeDelta.y / 2 : 0;
        // Uses the count before this row is added. With a column 400 high and rows 60 high, the
        // top is 200, the first row's centre is at 170 and the second's at 110.
        rect->anchoredPosition = {0, top - rect->sizeDelta.y * (static_cast<float>(rows_.size()) + 0.5f)};
    }
    copy->SetActive(true);
    rows_.emplace_back(copy);
    if (auto* row = copy->GetComponent<UIComponentDynamicValuesRow>()) row->SetForUpgradeStat(data);
}

// A research is identified by its type alone, while a building also needs the tile stored by
// SetStats.
void UIUpgradeStatsHelper::OnInfoClicked() {
    UIModalStats* stats = UIModalStats::Show();
    if (stats == nullptr) return;
    if (_requirementType == RequirementType::Research) {
        stats->SetForResearchStats(_selectedType);
    } else {
        stats->SetForBuildingStats(_selectedType, _currentTileId);
    }
}

}  // namespace bluegray
