// "Modal - Alliance Expertise Details": one alliance expertise with its bonus and duration, the
// research level it still needs, the donation panel while it charges, the activation cost from the
// alliance storage and the alliance points once charged, the resource choice of the two expertises
// that need one, the countdown while it is active or cooling down, and the buttons to recommend and
// to activate it.
//
// Points of attention:
// - States as shown: locked (expertise level 0: the requirement row only), charging (donation
//   panel), ready (points complete: cost, resource choice and activate button), active (donation
//   panel and active countdown), cooling down (its countdown).
// - Surplus points do not block activation (the points compare with >=).
// - The chosen resource survives hiding, showing and a switch to another expertise.
// - A disabled activate button tells why by toasts and sends nothing.
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/state/alliance_research_records.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/upgrade_row_data.hpp"

namespace bluegray {
class Button;
class Image;
class ScaleButton;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentDynamicValuesRow;
}  // namespace bluegray

namespace bluegray::alliance_research {

class UIComponentAllianceResearchDonate;

// The bonus row (hidden when the expertise names no bonus) and the duration row.
class UIAllianceExpertiseBenefits final : public Component {
  public:
    Weak<UIComponentDynamicValuesRow> _bonus, _duration;
    void Set(const AllianceResearch& research);
};

// The rows of what an expertise still needs: the research level of a locked one, or the cost of
// activating a charged one (alliance storage resources and alliance points).
class UIComponentAllianceResearchRequirements final : public Component {
  public:
    Weak<SceneObject> _rowsHolder;

    void SetExpertiseResearchRequirements(const std::shared_ptr<AllianceResearch>& research);
    void SetExpertiseResourceRequirements(const AllianceResearch& research);
    bool HasEnoughResources() const { return _hasEnoughResources; }
    std::size_t RowCount() const;

  private:
    void ClearRows();
    UIComponentDynamicValuesRow* AddRow();
    bool _hasEnoughResources = true;
    // The records the rows draw and write their status back into: they outlive the rows.
    std::vector<std::shared_ptr<UpgradeRequirementRowData>> rowsData_;
};

// Five toggles for food 4, wood 2, stone 1, iron 3 and silver 5; a choice raises OnSelectResource.
class UIAllianceExpertiseResourceSelector final : public Component {
  public:
    Weak<ToggleGroup> _togglesGroup;
    Weak<Toggle> _foodToggle, _woodToggle, _stoneToggle, _ironToggle, _silverToggle;

    static inline Event<std::int32_t> OnSelectResource;

    std::int32_t SelectedResource() const { return _selectedResource; }

  protected:
    void Awake() override;

  private:
    void OnToggleChanged();
    std::map<Toggle*, std::int32_t> _toggleValues;
    std::int32_t _selectedResource = 0;
    bool changing_ = false;
};

// The countdown of the active or cooling-down expertise, ticking each second while enabled.
class UIExpertiseInProgress final : public Component {
  public:
    Weak<Text> _endsInText;
    void SetTime(Clock::TimePoint endTime, bool isCooldown);
    void Tick();
    bool IsTicking() const { return ticking_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription _timerObservable;
    Clock::TimePoint _endTime = kMinDateTime;
    bool _isCooldown = false;
    bool ticking_ = false;
};

class UIModalAllianceExpertiseDetails final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Alliance Expertise Details";

    Weak<UIAllianceExpertiseBenefits> _expertiseBenefits;
    Weak<UIComponentAllianceResearchRequirements> _requirementsArea, _resourcesArea;
    Weak<Image> _icon;
    Weak<UIComponentAllianceResearchDonate> _expertiseDonate;
    Weak<SceneObject> _activateArea;
    Weak<UIExpertiseInProgress> _expertiseInProgress;
    Weak<UIAllianceExpertiseResourceSelector> _resourceSelector;
    Weak<Text> _title, _researchTitle, _researchDescription;
    Weak<ScaleButton> _recommendButton, _activateButton, _infoButton;
    Weak<Button> _closeButton;

    void Set(std::shared_ptr<AllianceResearch> research);
    const std::shared_ptr<AllianceResearch>& Shown() const { return _allianceResearch; }
    bool CanActivateExpertise() const;
    bool HasEnoughResourcesToDonate(std::int32_t multiplier) const;
    bool MustSelectResource() const;
    std::int32_t SelectedResource() const { return _selectedResource; }

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);
    // Loads and shows this modal set to the expertise.
    static void Open(std::shared_ptr<AllianceResearch> research);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetView();
    void RefreshActiveState();
    void RefreshActivateButton(bool enough);
    void PressActivate();
    void TellWhyNotActivate() const;
    bool IsThisResearchInProgress() const;

    std::shared_ptr<AllianceResearch> _allianceResearch;
    std::uint32_t _allianceResearchTotalPoints = 0;
    bool _isLocked = false;
    bool _isActive = false;
    bool _isInCooldown = false;
    std::int32_t _selectedResource = 0;
    std::array<Subscription, 4> whileShown_;
};

}  // namespace bluegray::alliance_research
