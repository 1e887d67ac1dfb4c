// The statistics of the level the player is about to reach, in the upgrade requirements window: one
// row per reward, bonus, benefit, production, capacity and prison camp figure of the level, with the
// value before the upgrade and, in green, the value after it; its information button opens the
// stats modal for the whole level table.
//
// Points of attention:
// - The rows are collected from the level definitions in a fixed order (rewards, bonuses, benefits,
//   then by requirement kind and building type); a missing table gives no rows, a missing level 0.
// - "Previous" is the value at the level below, 0 for level 1.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "city/model/requirements.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class UIComponentDynamicValuesRow;

class UIUpgradeStatsHelper final : public Component {
  public:
    using RequirementType = Requirements::RequirementType;

    Weak<Text> _currentLevelLabel;
    Weak<Text> _nextLevelLabel;
    Weak<SceneObject> _arrowImage;
    Weak<UIComponentDynamicValuesRow> _uiUpgradeStatRow;
    Weak<Button> _infoButton;
    // The parent of the rows (the component's own object when unset).
    Weak<SceneObject> _rowsParent;

    void SetStats(RequirementType requirementType, std::int32_t selectedType, std::int32_t selectedTypeLevel,
                  bool forceRefresh);
    void GetStats();
    void LoadStats();
    void ClearList();
    void AddStatRow(const UpgradeStatRowData& data);
    void OnInfoClicked();

    const std::vector<UpgradeStatRowData>& Data() const { return _data; }
    // The rows of a level, in their order.
    static std::vector<UpgradeStatRowData> Collect(RequirementType requirementType, std::int32_t selectedType,
                                                   std::int32_t level);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    RequirementType _requirementType = RequirementType::None;
    std::int32_t _selectedType = 0;
    std::int32_t _selectedTypeLevel = 0;
    std::vector<UpgradeStatRowData> _data;
    bool _forceRefreshStats = false;
    std::int32_t _currentTileId = -1;
    std::vector<Weak<SceneObject>> rows_;
};

}  // namespace bluegray
