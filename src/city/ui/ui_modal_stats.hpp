// The stats modal ("Modal - Stats"): a title, a description and a scrolling table of copies of one
// row, a header row naming the columns and data rows with a level number or a name in the first
// cell and up to five values. The row of the level the player has reached is highlighted and
// centred when the modal opens. Its modes: a building type's per-level table with its bonus column,
// the selected commander's boosts (now or of a preset), a research's levels, an alliance research
// or expertise, and the resource trove's bonus per castle level.
//
// Points of attention:
// - Openers show the screen first and then call a SetFor... operation; the screen manager enables
//   it on its next tick, so the rows exist by the time it is enabled and the centring runs.
// - Every SetFor... first destroys the previous rows; the last row equal to the highlighted level
//   is the one centred (the bonus column's where there is one).
// - Tables are as long as their data: a level cap, a research or an alliance building with fewer
//   levels than usual shows the levels it has.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "model/state/alliance_research_records.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Image;
class RectTransform;
class ScrollRect;
class ScrollRectEnsureVisible;
class Text;

class UIComponentStat final : public Component, public ICopyRetargetable {
  public:
    static constexpr std::size_t kMaxValues = 5;

    Weak<Image> _background;
    Weak<Image> _headerBackground;
    Weak<SceneObject> _arrow;
    Weak<Text> _indexLabel;
    Weak<Text> _nameLabel;
    std::vector<Weak<Text>> _stats;

    // The header row: one title goes in the name cell, more fill the value cells under "Level".
    void Set(const std::vector<std::string>& headers, const std::string& indexName);
    // A level row, selected when `index` is the highlighted level.
    void Set(std::int32_t index, std::int32_t buildingLevel, const std::vector<std::string>& stats);
    // A named row; `index` is not shown.
    void Set(std::int32_t index, const std::string& name, const std::vector<std::string>& stats);
    void PopulateStats(const std::vector<std::string>& stats);
    void SetBackgroundColor(float alpha, bool isSelected);

    // The preferred width of each shown value cell for a row of `count` values.
    static float PreferredWidth(std::size_t count);
    bool IsSelected() const { return selected_; }

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    bool selected_ = false;
};

// The alliance research or expertise as the stats modal reads it, built from the research record.
struct StatsAllianceResearch {
    struct Expertise {
        float Bonus = 0;
        float Duration = 0;  // seconds
        float Cooldown = 0;  // seconds
    };
    struct Level {
        bool HasBonus = false;
        float Bonus = 0;
        bool HasBenefit = false;
        float Benefit = 0;
        Expertise expertise;
    };
    // AllianceResearchType values the modal treats apart.
    static constexpr std::int32_t AllianceHelp = 1;
    static constexpr std::int32_t GreaterAlliance = 2;
    static constexpr std::int32_t GreaterAlliance2 = 23;
    static constexpr std::int32_t AllRallyCapacity = 43;
    static constexpr std::int32_t FasterRallyPreparation = 44;
    static constexpr std::int32_t ResourcePointExpertise = 51;
    static constexpr std::int32_t AllianceShieldExpertise = 52;

    std::int32_t Type = 0;
    bool IsExpertise = false;
    std::vector<Level> Levels;
    std::int32_t CurrentLevel = 0;
    std::string Title;            // GetResearchTitle
    std::string Description;      // GetResearchDescription
    std::string BonusEquivalent;  // GetBonusEquivalent

    StatsAllianceResearch() = default;
    // Every level's bonus, benefit and expertise data, the record's level (the expertise level for an
    // expertise), its title and description; `bonusEquivalent` is the name of the bonus it raises.
    StatsAllianceResearch(const AllianceResearch& research, bool isExpertise, std::string bonusEquivalent);
};

class UIModalStats final : public BaseScreen, public UIModalStatsBonusesSetup {
  public:
    static constexpr const char* kScreenName = city_screens::Stats;

    Weak<Text> _title;
    Weak<Text> _description;
    Weak<ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Weak<RectTransform> _content;
    Weak<ScrollRect> _scrollRect;
    Weak<UIComponentStat> _prefab;
    Weak<SceneObject> _demolishButton;
    std::int32_t _modalClientId = 0;
    std::int32_t _buildingTile = 0;
    bool _isPreset = false;
    Weak<SceneObject> _focusedStat;

    // The registered modal of the screen manager, or none.
    static UIModalStats* Find();
    // Shows the modal (not forced) and hands it back when it is a stats modal.
    static UIModalStats* Show();

    void AddHeader(const std::vector<std::string>& headers, const std::string& indexLabel);
    void AddStatRow(std::int32_t index, std::int32_t buildingLevel, const std::vector<std::string>& stats);
    void AddStatRow(std::int32_t index, const std::string& name, const std::vector<std::string>& stats);

    // Building statistics.
    void SetForBuildingStats(std::int32_t buildingType, std::int32_t buildingTile);
    void SetBuildingData();
    void AddBuildingDetails();
    void AddBuildingBonuses();
    void AddDemolishButton();

    // The other modes.
    void SetForBonuses() override;
    void SetForPresetBonuses(std::int32_t slot) override;
    void SetForResearchStats(std::int32_t researchId);
    void SetForAllianceResearch(const StatsAllianceResearch& research);
    void SetForAllianceExpertise(const StatsAllianceResearch& research);
    void SetForResourceTrove();
    void AddBonuses(std::int32_t kind);
    void AddResearchDetails();
    void AddAllianceResearchDetails(const StatsAllianceResearch& research);
    void AddAllianceExpertiseDetails(const StatsAllianceResearch& research);
    void AddResourceTroveDetails();
    static std::string GetFormattedAllianceResearchBonus(const StatsAllianceResearch& research, float val);

    // The rows under the scroll view's content, in order (the demolish button included).
    std::vector<SceneObject*> Rows() const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ClearRows();
    SceneObject* CopyRow();
    void FillBonuses();
    void Relayout();
    static Routine CenterFocused(Weak<UIModalStats> self);
    static Routine RebuildLayout(Weak<UIModalStats> self);
    // The level highlighted in the building mode: the active tile's building's.
    static std::int32_t HighlightedBuildingLevel();

    std::vector<Weak<SceneObject>> rows_;
    // The bonus types a boosts filling has shown in a group's row, left out of the extra army rows.
    std::set<std::int32_t> listedBonuses_;
};

}  // namespace bluegray
