// The name-and-value row of the canvas layer's lists: a rank, a name, a plain value, an arrow, a
// green value, icons, a status mark, a separator, a tap area and a button. Each Set... layout shows
// the parts it needs and fills them. Two requirement layouts keep themselves current with a
// one-second ticker: a running timer counts down, a resource requirement shows the player's stock
// against the amount needed. The two alliance expertise layouts compare once, without a ticker.
//
// Points of attention:
// - A layout leaves every part it does not mention as the template or an earlier layout left it.
// - The requirement layouts write Status and IgnoreStatus back into the record they show (it must
//   outlive the row); a change of Status runs the owner's requirements check.
// - Names from players and titles from the server are escaped before they meet markup.
// - The ticker fires at once and then every second of real time until the row is disabled or the
//   timer has ended; a new layout replaces the ticker of the earlier one.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/dynamic_values_row_records.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
struct AllianceResearch;

class UIComponentDynamicValuesRow final : public Component, public ICopyRetargetable {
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

    UIComponentDynamicValuesRow() = default;
    // A copy of a row template takes the template's parts and starts without a record or ticker;
    // made with InstantiateWithReferences, it draws into its own parts.
    UIComponentDynamicValuesRow(const UIComponentDynamicValuesRow& other);

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    void SetForTime(const std::string& text, float value);
    // Bonus 60 (faster rally preparation) counts seconds; every other bonus is a percentage.
    void SetForBonus(std::int32_t bonusId, float bonusValue, bool onDarkBackground);
    void SetForBonus(const std::string& text, const std::string& iconSprite);
    void SetAsScoutReportBuildingsListing(const std::string& buildingName, const std::string& buildingLevel,
                                          bool isLast);
    void SetAsScoutReportReinforcingPlayersListing(const std::string& playerName, bool isLast);
    void SetForReportAllianceResearchDonation(const AllianceResearchDonationDetails& contributor,
                                              bool isLast);
    void SetForCommanderItemUpgrade(std::int32_t bonusId, float currentValue, float upgradeValue,
                                    bool isMaxLevel);
    void SetForGreenText(const std::string& text, const std::string& value, bool disableSeparator,
                         bool onDarkBackground);
    void SetForDarkText(const std::string& text, const std::string& value);
    // Without an atlas: the game items atlas. An icon the atlas lacks comes from the interface atlas.
    void SetForDarkTextAndIcon(const std::string& text, const std::string& value, const std::string& icon,
                               const WidgetAtlas* iconAtlas = nullptr);
    // The icon shows once the sprite asset at address `icon` has loaded (never, if the row goes first).
    void SetForDarkTextAndAddressableIcon(const std::string& text, const std::string& value,
                                          const std::string& icon);
    void SetForSkillPoints(const SkillRewardLevels& detail);
    void SetForUserDisplay(const std::string& text, const std::string& buttonText,
                           const std::string& iconSprite, std::function<void()> callback);
    void SetForCastleBonus(const std::string& text, const std::string& value, Color valueColor);
    void SetForWheelEventChances(const std::string& text, const std::string& value);
    void SetForRankPrivileges(const std::string& text, bool status, const std::string& adviserIcon);
    void UpdateRankPrivileges(bool status);
    void SetForMonsterReport(const std::string& key, const std::string& value, bool isLast);
    void SetForUpgradeStat(const UpgradeStatRowData& data);
    void SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType type,
                                  UpgradeRequirementRowData& data);
    // A missing alliance research: the tap shows that research on the alliance research screen.
    void SetForAllianceResearchRequirements(const std::shared_ptr<AllianceResearch>& research,
                                            const std::string& level);
    // A missing alliance expertise: the tap opens the research details modal.
    void SetForAllianceExpertiseRequirements(const std::shared_ptr<AllianceResearch>& research,
                                             const std::string& level);
    void SetForExpertiseResource(UIUpgradeRequirementsHelper::RequirementRowType type,
                                 UpgradeRequirementRowData& data);
    void SetForExpertiseAlliancePoints(UIUpgradeRequirementsHelper::RequirementRowType type,
                                       UpgradeRequirementRowData& data);

    void SetStatusImage();
    void UpdateResourceValue();
    void UpdateTimer();
    void UpdateExpertiseResourceValue();
    void UpdateExpertiseAlliancePointsValue();
    void OpenRequiredResourcesWindow();

    bool CachedStatus() const { return _cachedStatus; }
    bool IsTicking() const { return _ticking && _timerObservable.IsRunning(); }
    std::int32_t RequiredResourceQuantity() const { return _requiredResourceQuantity; }

    // "+<value><suffix>" of a bonus: " <Seconds>" for bonus 60, "%" for the others.
    static std::string BonusValueText(std::int32_t bonusId, float value);

    // The upgrade-statistic values: before (plain) and after (green), empty where hidden.
    static std::string StatBefore(const UpgradeStatRowData& data);
    static std::string StatAfter(const UpgradeStatRowData& data);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Ticker(void (UIComponentDynamicValuesRow::*tick)());
    void SetTapAction(std::function<void()> action);
    void ChangeStatus(bool status);
    void ShowExpertiseIcon(UpgradeRequirementRowData& data);
    void CompareExpertise(std::int64_t have);

    UpgradeRequirementRowData* _data = nullptr;
    // The ticker a layout chose while the row was not yet enabled.
    void (UIComponentDynamicValuesRow::*_pendingTick)() = nullptr;
    RoutineHandle _timerObservable;
    Subscription _iconLoad;
    std::int32_t _requiredResourceQuantity = 0;
    std::int32_t _timerValue = 0;
    bool _cachedStatus = false;
    bool _ticking = false;
};

}  // namespace bluegray
