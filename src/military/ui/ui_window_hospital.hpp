// The hospital window ("Content View - Hospital", the hospital content of the building details
// window): one row per troop kind with injured troops, a default selection that fills the beds in
// catalogue order, the capacity rule when the player moves a slider, and the menu part with the
// resources, duration and gold price of healing the selection and the four buttons (heal, heal at
// once, select all, clear all). The same window is the battlefield hospital of the alliance event
// (SetAvAHospital): no bed limit, the event's injured troops, timer and heal request.
//
// Points of attention:
// - Resource totals are summed in 64 bits, so a selection whose cost passes 2^32 never wraps into
//   an affordable amount.
// - A slider change costs time linear in the number of kinds: while the capacity rule pulls other
//   rows down, their own change callbacks only write the selection, and the costs are computed
//   once when the rule ends.
// - A push that changes the injured troops or the heal timer replaces the player's selection with
//   the default one.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "city/ports/military_screens.hpp"
#include "military/ui/troop_selection.hpp"
#include "military/ui/ui_hospital_troop_listing_row.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class Text;
class UIComponentTimerProgress;
}  // namespace bluegray

namespace bluegray::military {

class Troop;
class UIResourceHelper;
class UIWindowHospital;

class UIHospitalHealTroopsMenuHelper : public Component {
  public:
    Weak<Button> _healButton, _instantHealButton, _selectAllButton, _clearAllButton;
    Weak<Text> _instantHealCostLabel, _healButtonTimeLabel;
    std::uint64_t _foodCost = 0, _stoneCost = 0, _woodCost = 0, _ironCost = 0, _silverCost = 0;
    double _healTime = 0;  // seconds
    // Index = resource type (1 stone .. 5 silver); 0 is an empty slot.
    std::vector<Weak<UIResourceHelper>> UIResourcesListHelper;
    Weak<UIWindowHospital> _window;

    void SetupHealCost();
    void CalculateResourcesToHeal(const Troop& troop, std::uint32_t count);
    // count x the per-troop heal time in single precision, truncated, then the healing bonus.
    static std::int32_t GetHealDuration(std::uint32_t count, const Troop& troop);
    void UpdateHealButtons(std::uint32_t goldOwned);
    std::uint32_t HealPrice() const;
    JsonObject GenerateJsonWithCurrentSelectedTroops() const;
    void OnHealTroops(bool instant);
    void OnHealButtonPressed() { OnHealTroops(false); }
    void OnInstantHealButtonPressed();
    void OnSelectAllButtonPressed();
    void OnClearAllButtonPressed();
    void HideSelectAllButton(bool alreadySelected);

    // How often the costs were computed (the work a slider change does).
    std::uint64_t SetupHealCostRuns() const { return setupRuns_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::uint64_t& Total(std::int32_t type);

    Subscription itemPurchases_;
    Subscription goldUpdates_;
    double sinceTick_ = 0;
    std::uint64_t setupRuns_ = 0;
};

class UIWindowHospital : public BaseScreen, public TroopListOwner {
  public:
    static constexpr const char* kScreenName = military_screens::Hospital;
    static constexpr std::uint32_t kNoLimit = 4294967295u;

    TroopCountList TroopsToHealList;
    std::uint64_t AllInjuredTroops = 0;
    std::uint64_t MaxAllowedInjuredTroops = 0;
    std::vector<std::shared_ptr<Troop>> _data;
    std::vector<Weak<UIHospitalTroopListingRow>> _visibleTroopList;
    Weak<UIHospitalHealTroopsMenuHelper> HealTroopsMenuHelper;
    Weak<SceneObject> _scrollerContent;
    Weak<UIComponentTimerProgress> _timerProgress;
    Weak<SceneObject> _noTroopsLabel;

    std::uint64_t SelectedInjuredTroopsToHeal() const { return TroopSelection::Total(TroopsToHealList); }
    void SetAvAHospital();
    bool IsAvAHospital() const { return _isAvAHospital; }
    std::uint32_t HospitalCapacity() const;
    bool IsHealInProgress() const;
    void LoadView(bool resetSelection);

    std::uint32_t SelectedCount(std::size_t index) const override;
    std::uint32_t RowValueChanged(UIHospitalTroopListingRow& row, std::uint32_t value) override;
    void OnUserChangedTroopCount(UIHospitalTroopListingRow& row) override;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void RemoveRows();

    bool _busyChangingCount = false;
    bool _isAvAHospital = false;
    Subscription injuredUpdates_;
    Subscription timerUpdates_;
};

}  // namespace bluegray::military
