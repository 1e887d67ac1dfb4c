// The prison camp window ("Content View - Prison Camp", the prison camp content of the building
// details window): one row per troop kind that enemies hold, a default selection that fills the
// camp's liberation capacity in catalogue order, the capacity rule of the hospital's list, and the
// passes the selection needs for a liberation over time or at once. A liberation takes the camp
// level's fixed time; passes pay for it, and without enough of them the window offers the pass pack.
//
// Points of attention:
// - The passes needed are summed in 64 bits, so a selection that needs more than 2^32 passes never
//   wraps into one the player can pay.
// - A slider change (and clear-all) costs time linear in the number of kinds.
// - While a liberation runs the liberate button keeps its disabled look and tells the player the
//   queue is full; the instant liberation still works.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/military_screens.hpp"
#include "military/ui/troop_selection.hpp"
#include "military/ui/ui_hospital_troop_listing_row.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class LiberateTroopsTimer;
class ScaleButton;
class Slider;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class Troop;

// The bar of the running liberation.
class UIPrisonCampTimerHelper : public Component {
  public:
    Weak<Slider> _slider;
    Weak<Text> _description;
    Weak<Text> _time;

    void Setup(std::shared_ptr<LiberateTroopsTimer> timer);
    void CheckTimeLeft();
    bool IsLiberating() const;

  protected:
    void OnDisable() override;
    void Update() override;

  private:
    std::shared_ptr<LiberateTroopsTimer> timer_;
    bool ticking_ = false;
    double sinceTick_ = 0;
};

class UIWindowPrisonCamp : public BaseScreen, public TroopListOwner {
  public:
    static constexpr const char* kScreenName = military_screens::PrisonCamp;
    static constexpr std::int32_t PRISON_CAMP = 3;

    TroopCountList TroopsToLiberate;
    std::vector<std::shared_ptr<Troop>> _data;
    std::vector<Weak<UIHospitalTroopListingRow>> _visibleTroopList;
    bool _canLiberate = false;
    bool _canInstantLiberate = false;
    std::uint64_t _liberateItemsNeeded = 0;
    std::uint64_t _instantLiberateItemsNeeded = 0;
    Weak<Button> _selectMaxButton, _clearAllButton, _instantLiberateButton;
    Weak<ScaleButton> _liberateButton;
    Weak<Text> _liberateButtonText, _instantLiberateButtonText;
    Weak<Text> _liberateItemsCount, _instantLiberateItemsCount;
    Weak<Text> _liberateTimeText;
    Weak<SceneObject> _noTroopsLabel;
    Weak<SceneObject> _scrollerContent;
    Weak<UIPrisonCampTimerHelper> _prisonCampTimerHelper;

    // The camp's level values.
    static std::uint32_t LiberationCapacity();
    static std::uint32_t LiberationTime();

    void LoadView(bool resetSelection);
    void RefreshView() { LoadView(false); }
    void SelectMaxTroops() { LoadView(false); }
    void ClearAllTroops();
    void CalculateLiberateItemCost();
    void HandleButtons(bool hasTroopsSelected);
    void LiberateTroops();
    void InstantLiberateTroops();
    void ShowNotification();
    JsonObject GenerateJsonWithCurrentSelectedTroops() const {
        return TroopSelection::Body(TroopsToLiberate);
    }
    static Color GetTextColor(bool canLiberate);

    std::uint32_t SelectedCount(std::size_t index) const override;
    std::uint32_t RowValueChanged(UIHospitalTroopListingRow& row, std::uint32_t value) override;
    void OnUserChangedTroopCount(UIHospitalTroopListingRow& row) override;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void RemoveRows();
    Routine UpdateStatusHeader(std::uint32_t prisoners);
    Routine CalculateCostWhenRowsArrive();
    void Liberate(bool instant);

    bool _busyChangingCount = false;
    RoutineHandle statusRoutine_;
    RoutineHandle costRoutine_;
    Subscription imprisonedUpdates_, timerUpdates_, windowUpdates_;
};

}  // namespace bluegray::military
