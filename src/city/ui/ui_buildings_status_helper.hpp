// The header panel of the building windows: the picture of the building on the active tile, its
// level out of the level cap, and one of two states. Idle: the upgrade button (below the cap), the
// information button and the demolish button in its usable look. Upgrading: the running upgrade as a
// progress bar with the time left, the demolish button greyed, and one action button: "Help" in an
// alliance before help was asked, else "Free" within the free speed-up allowance, else "SpeedUp".
// A count line shows the building's figure (troops at home, hospital beds, garrison, rally
// capacity, prisoners).
//
// Points of attention:
// - While enabled the panel checks the timer once a second of real time and falls back to idle
//   when the upgrade ends; each refresh replaces the check before it, so one check runs at most.
// - The four count-line subscriptions are made once per enable and removed on disable.
// - No building on the tile, or the gold mine: the panel keeps its drawing and starts no check.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Building;
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
class UpgradeBuildingTimer;

// The stats modal copies it under its rows, so its button reference follows a copy.
class UIDemolishBuildingButton final : public Component, public ICopyRetargetable {
  public:
    Weak<Button> _button;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    // The active tile's building timer has time left.
    static bool _hasUpgradeInProgress();
    void OnClick();

  protected:
    void Awake() override;
};

class UIBuildingsStatusHelper final : public Component {
  public:
    Weak<Image> _buildingImage;
    Weak<Button> _buildingInfoButton;
    Weak<Button> _upgradeButton;
    Weak<Button> _speedupButton;
    Weak<Image> _demolishButtonBackgroundImage;
    Weak<Image> _demolishButtonIconImage;
    Weak<Text> _speedupButtonLabel;
    Weak<Text> _troopCountText;
    Weak<Text> _prisonTroopCountText;
    Weak<Text> _upgradeBuildingLevelText;
    Weak<Text> _speedupBuildingLevelText;
    Weak<Text> _speedupSliderDescription;
    Weak<Slider> _speedupSlider;
    Weak<Text> _speedupSliderTimer;
    Weak<SceneObject> _startUpgradeHolder;
    Weak<SceneObject> _speedupUpgradeHolder;

    std::shared_ptr<UpgradeBuildingTimer> upgradeBuildingTimer;
    std::shared_ptr<Building> activeBuilding;
    std::int32_t currentTileId = -1;
    std::int32_t lastTimeUpdated = -1;

    bool _hasUpgradeInProgress() const;

    void RefreshView();
    // The picture of the building the panel shows.
    void PutPicture();
    void SetUpgradingStatus();
    void SetIdleStatus();
    void UpdateUpgradingStatusButtons();
    void UpdateSlider(std::int32_t secondsLeft);
    void CheckUpgradeInProgress(long notUsed = 0);

    void SetBarracksTroopsCount();
    void SetHospitalTroopsCount();
    void SetGarrisonTroopsCount();
    void SetRallyPointTroopsCount();
    void SetPrisonCampTroopsCount(std::uint32_t prisonersCount);
    void SetPrisonCampLiberationCapacity(std::uint32_t prisonersCount);
    void SetBasicHeader();
    static std::int64_t CalculateReinforcementsTroopCount();
    void SetDemolishButton(bool isEnabled);

    void OnInfoClicked();
    void OnUpgradeButtonClicked();
    void OnHelpButtonClicked();
    void OnFreeSpeedupButtonClicked();
    void OnSpeedupButtonClicked();

    // The one-second check runs, and how many count-line subscriptions are live.
    bool IsChecking() const { return _timerObservable.IsRunning(); }
    std::size_t LiveSubscriptions() const;

    // Builds the panel (with its demolish button) under `parent`.
    static UIBuildingsStatusHelper* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CountLine(bool upgrading);
    bool IsAvAHospital() const;
    Routine Check();

    RoutineHandle _timerObservable;
    Subscription hospital_, reinforcements_, prisoners_, liberation_;
};

}  // namespace bluegray
