// The upgrade requirements window ("Upgrade Requirements"): what the next level of a building or a
// research needs and gives. One row per requirement (research, building, item, resource, the gold
// mine's Facebook sign-in, a busy builder or research queue), unmet rows first, each unmet row with
// its fix; the statistics that change; the rewards (power and items); and the status part with the
// times, the price and the start buttons, usable only while every requirement is met.
//
// Points of attention:
// - The rows are collected by LoadData and drawn when the requirements part becomes enabled (the
//   screen is shown), or at once with forceRefresh.
// - A row shows its record by address: the records are held by shared pointer, so sorting the list
//   never moves one under its row, and rows are deactivated (their tickers stop) before they go.
// - While the window is shown, a row whose status changes (a resource reaching its amount, a busy
//   builder's countdown ending) re-runs the requirements check and so the buttons.
// - A running-timer row never blocks the buttons: it ignores its status from its first tick.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/model/requirements.hpp"
#include "city/ports/city_screens.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {

class Image;
class Item;
class SceneObject;
class Text;
class UIComponentDynamicValuesRow;
class UIUpgradeRequirementsStatusHelper;
class UIUpgradeStatsHelper;
class UIWindowUpgradeRequirements;

class UIUpgradeRequirementsHelperComponent final : public Component {
  public:
    using RequirementType = Requirements::RequirementType;
    using RowType = UIUpgradeRequirementsHelper::RequirementRowType;
    using Row = std::pair<RowType, std::shared_ptr<UpgradeRequirementRowData>>;

    Weak<UIComponentDynamicValuesRow> _upgradeRequirementRow;
    // The scroll view's content, which holds the rows.
    Weak<SceneObject> _requirementScrollRect;
    Weak<SceneObject> _title;
    Weak<UIWindowUpgradeRequirements> _window;

    void SetRequirements(RequirementType type, std::int32_t selectedType, std::int32_t selectedTypeLevel,
                         bool forceRefresh);
    void GetRequirements();
    void LoadRequirements();
    void CheckIfRequirementsAreMet();

    void AddResearchRequirement();
    void AddBuildingRequirement();
    void AddItemRequirement();
    void AddResourceRequirement();
    void AddSpecialRequirements();
    void AddRequirementRow(RowType type, UpgradeRequirementRowData& data);

    // The fixes of unmet rows.
    void OpenRequiredResearchWindow(std::int32_t researchType);
    static void GuideToBuildingOnMap(std::int32_t buildingType, std::int32_t level);
    static void OpenItemsWindow(const std::shared_ptr<Item>& item, std::int32_t amount);
    static void OpenRequiredResourcesWindow(std::int32_t resourceType, std::int32_t missingAmount);
    static void OpenConnectToFacebookModal();
    static void OpenBuildingSpeedUpWindow();
    static void OpenResearchSpeedUpWindow();

    // The rows as collected, in their drawn order once drawn.
    const std::vector<Row>& Data() const { return _data; }
    // The drawn rows, in order.
    std::vector<UIComponentDynamicValuesRow*> Rows() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Add(RowType type, UpgradeRequirementRowData data);
    void RemoveRows();

    RequirementType _requirementType = RequirementType::None;
    std::int32_t _selectedType = 0;
    std::int32_t _selectedTypeLevel = 0;
    bool _forceRefreshRequirements = false;
    std::vector<Row> _data;
    std::vector<Weak<SceneObject>> rows_;
};

struct UpgradeRewardRowData {
    std::string IconName;
    std::string Text;
    std::uint32_t Value = 0;
    const WidgetAtlas* Atlas = nullptr;
};

class UIUpgradeRewardRow final : public Component {
  public:
    Weak<Text> _rewardNameLabel;
    Weak<Text> _valueLabel;
    Weak<Image> _rewardIcon;

    void Set(const UpgradeRewardRowData& data);
};

class UIUpgradeRewardsHelper final : public Component {
  public:
    using RequirementType = Requirements::RequirementType;

    Weak<UIUpgradeRewardRow> _uiUpgradeRewardRow;
    Weak<SceneObject> _verticalLayoutGroup;
    Weak<SceneObject> _title;

    void SetRewards(RequirementType type, std::int32_t selectedType, std::int32_t selectedTypeLevel,
                    bool forceRefresh);
    void GetRewards();
    void LoadRewards();
    void ClearRewards();
    void AddPowerItem();
    void AddXpItem();
    void AddRewardRow(const UpgradeRewardRowData& data);

    const std::vector<UpgradeRewardRowData>& Data() const { return _data; }
    std::size_t DrawnRows() const { return rows_.size(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RequirementType _requirementType = RequirementType::None;
    std::int32_t _selectedType = 0;
    std::int32_t _selectedTypeLevel = 0;
    bool _forceRefreshRewards = false;
    std::vector<UpgradeRewardRowData> _data;
    std::vector<Weak<SceneObject>> rows_;
};

class UIWindowUpgradeRequirements final : public BaseScreen {
  public:
    using RequirementType = Requirements::RequirementType;
    static constexpr const char* kScreenName = city_screens::UpgradeRequirements;

    Weak<UIUpgradeRequirementsStatusHelper> _uiUpgradeRequirementsStatusHelper;
    Weak<UIUpgradeStatsHelper> _uiUpgradeStatsHelper;
    Weak<UIUpgradeRewardsHelper> _uiUpgradeRewardsHelper;
    Weak<UIUpgradeRequirementsHelperComponent> _uiUpgradeRequirementsHelper;
    Weak<Text> _windowTitleLabel;
    bool AreRequirementsMet = false;

    // The registered window of the screen manager, or none (UIManager.UiWindowUpgradeRequirements).
    static UIWindowUpgradeRequirements* Find();

    // Below 1: a new building of the build menu's kind; otherwise the building on the active tile.
    // False when the active tile has no building to upgrade (logged to the crash reporter).
    bool ShowConstructionRequirements(std::int32_t buildingLevel);
    void ShowResearchRequirements(std::int32_t researchType, bool forceRefresh);
    bool LoadData(bool forceRefresh);
    void SetWindowSpecificTexts();

    RequirementType Type() const { return _requirementType; }
    std::int32_t _selectedType() const;
    std::int32_t _selectedTypeLevel() const;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    friend class UIUpgradeRequirementsHelperComponent;
    RequirementType _requirementType = RequirementType::None;
    std::int32_t _buildingLevel = 0;
    std::int32_t _researchType = 0;
    Subscription itemsUsed_;
    Subscription inventoryClosed_;
    bool reloadWhenShown_ = false;
};

}  // namespace bluegray
