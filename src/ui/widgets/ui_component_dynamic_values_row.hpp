// The name-and-value row of the canvas layer's lists: a rank, a name, a plain value, an arrow, a
// green value, icons, a status mark, a separator, a tap area and a button. Each Set... layout shows
// the parts it needs and fills them. Two requirement layouts keep themselves current with a
// one-second ticker: a running timer counts down, a resource requirement shows the player's stock
// against the amount needed.
//
// Points of attention:
// - A layout leaves every part it does not mention as the template or an earlier layout left it.
// - The requirement layouts write Status and IgnoreStatus back into the record they show (it must
//   outlive the row); a change of Status runs the owner's requirements check.
// - The ticker fires at once and then every second of real time until the row is disabled or the
//   timer has ended; a new layout replaces the ticker of the earlier one.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

class UIComponentDynamicValuesRow final : public Component {
  public:
    Weak<Text> _itemRank;
    Weak<Text> _itemName;
    Weak<Text> _normalText;
    Weak<SceneObject> _arrowIcon;
    Weak<Text> _greenText;
    Weak<Image> _icon;
    Weak<Image> _iconBuilding;
    Weak<Image> _separator;
    Weak<Button> _actionArea;
    Weak<Image> _statusIcon;
    Weak<Button> _button;
    Weak<Text> _buttonText;

    // Run when a requirement layout's status changed (the requirements window's check).
    static inline std::function<void()> RequirementsChanged;
    // Opens the resources window on a resource with an amount preselected.
    static inline std::function<void(std::int32_t resource, std::int32_t quantity)> OpenResourcesWindow;

    void SetForTime(const std::string& text, float value);
    void SetForBonus(const std::string& text, const std::string& iconSprite);
    void SetForGreenText(const std::string& text, const std::string& value, bool disableSeparator, bool onDarkBackground);
    void SetForDarkText(const std::string& text, const std::string& value);
    void SetForCastleBonus(const std::string& text, const std::string& value, Color valueColor);
    void SetForMonsterReport(const std::string& key, const std::string& value, bool isLast);
    void SetForUpgradeStat(const UpgradeStatRowData& data);
    void SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType type, UpgradeRequirementRowData& data);

    void SetStatusImage();
    void UpdateResourceValue();
    void UpdateTimer();
    void OpenRequiredResourcesWindow();

    bool CachedStatus() const { return _cachedStatus; }
    bool IsTicking() const { return _ticking && _timerObservable.IsRunning(); }
    std::int32_t RequiredResourceQuantity() const { return _requiredResourceQuantity; }

    // The upgrade-statistic values: before (plain) and after (green), empty where hidden.
    static std::string StatBefore(const UpgradeStatRowData& data);
    static std::string StatAfter(const UpgradeStatRowData& data);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    Routine Ticker(void (UIComponentDynamicValuesRow::*tick)());
    void SetTapAction(std::function<void()> action);
    void ChangeStatus(bool status);

    UpgradeRequirementRowData* _data = nullptr;
    RoutineHandle _timerObservable;
    std::int32_t _requiredResourceQuantity = 0;
    std::int32_t _timerValue = 0;
    bool _cachedStatus = false;
    bool _ticking = false;
};

}  // namespace bluegray
