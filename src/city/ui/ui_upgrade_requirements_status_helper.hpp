// The lower part of the upgrade requirements window: which type and level the window shows, how
// long that level takes (before and after bonuses), its gold price, and the start buttons: build,
// upgrade or research; the instant start for gold; the free start within the free completion
// limit; the speed-up of the research already running. It confirms large gold spending, warns
// about the beginner teleports before the castle reaches level 6, offers the speed-ups when the
// builders or research queues are busy, and calls the construction or research operations.
//
// Points of attention:
// - Every shown button is usable exactly while the window's requirements are met.
// - A press makes its button (and for the instant research the action button too) unusable for
//   two seconds of real time, so a second press cannot send a second request.
// - Gold counts as large spending above 4999 or at 90 % of the player's gold or more.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "city/model/requirements.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class Text;
class UIWindowUpgradeRequirements;

class UIUpgradeRequirementsStatusHelper final : public Component {
  public:
    using RequirementType = Requirements::RequirementType;

    Weak<Image> _typeImage;
    Weak<Image> _typeImageBuilding;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonLabel;
    Weak<Button> _instantActionButton;
    Weak<Text> _instantActionButtonLabel;
    Weak<Text> _instantActionCostLabel;
    Weak<Button> _freeActionButton;
    Weak<Button> _speedUpButton;
    Weak<Text> _freeActionButtonLabel;
    Weak<Text> _originalTimeLabel;
    Weak<Text> _realTimeLabel;
    Weak<UIWindowUpgradeRequirements> _window;

    // False when the active tile holds no building to upgrade (logged to the crash reporter).
    bool SetupConstruction(std::int32_t buildingLevel);
    void SetupResearch(std::int32_t researchType);
    void LoadData();
    void SetButtonsStatus();
    void SetButtonsActions();
    void NotifyRefreshData() { SetButtonsStatus(); }
    std::int32_t GetSelectedType() const { return _selectedType; }
    std::int32_t GetSelectedTypeLevel() const { return _selectedTypeLevel; }
    RequirementType GetRequirementType() const { return _requirementType; }

    void StartBuild();
    void StartInstantBuild();
    void CheckInstantBuildCost();
    void StartResearch();
    void StartInstantResearch();
    void ShowSpeedUpsWindow();
    static void ShowTeleportWarning(std::function<void()> action);
    static void CloseCurrentGuide();

    std::int32_t RealTime() const { return _realTime; }
    std::int32_t GoldCost() const { return _goldCost; }
    // 5 minutes, or the VIP level's free speed-up minutes while the VIP status is active.
    static std::int32_t _freeSpeedUpMinutes();
    static bool IsLargeSpending(std::int64_t price, std::uint32_t goldOwned);

  protected:
    void Awake() override;

  private:
    bool AreRequirementsMet() const;
    bool IsFree() const;
    void Pause(const std::vector<const Weak<Button>*>& buttons);
    void CountCastleLevelUp() const;
    bool CastleToSix() const;

    RequirementType _requirementType = RequirementType::None;
    std::int32_t _selectedType = 0;
    std::int32_t _selectedTypeLevel = 0;
    bool _isUrbanBuilding = false;
    std::int32_t _realTime = 0;
    std::int32_t _goldCost = 0;
    bool _isNewBuilding = false;
    RoutineHandle pause_;
};

}  // namespace bluegray
