// The barracks window ("Content View - Barracks", the barracks content of the building details
// window): one row per tier with one troop cell per type, and the training panel for the tapped
// troop (amount slider, the resources, time and gold price of that amount, ordinary and instant
// training, the stats modal and, for a troop that can be upgraded, the upgrade modal). Built by
// the military module's screen builder. Main thread only.
//
// Points of attention:
// - The rows are rebuilt each time the window is shown and on OnUpdateBarracksWindow while shown;
//   a row whose tier has not exactly one troop per cell keeps empty cells. The troops at home come
//   by their own push after a training's end: the cells rewrite their counts when it arrives.
// - A tap on a locked troop explains the missing research and offers the university's military
//   research.
// - The panel recomputes once a second, on gold changes and after item purchases, keeping the
//   amount; only a new troop resets it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/ports/military_screens.hpp"
#include "military/ui/barracks_training.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class Button;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentTimerProgress;
}  // namespace bluegray

namespace bluegray::military {

class Troop;

// One resource requirement row: needed / owned, red while short. Its button opens the resources
// window on its resource with the shortfall (the whole need when nothing is short).
class UIResourceHelper : public Component {
  public:
    std::int32_t _type = 0;  // 1 stone, 2 wood, 3 iron, 4 food, 5 silver
    Weak<Text> _resourceLabel;
    Weak<Button> _button;
    std::uint64_t neededAmount = 0;
    std::uint64_t currentAmount = 0;

    void SetNeededResourceAmount(std::uint64_t needed);
    bool HasEnoughResources() const { return currentAmount >= neededAmount; }
    void UpdateView();
    void OnButtonPressed();
};

// A troop cell: name, home count, picture, lock overlay and upgrade arrow, with a toggle.
class UIBarracksTroopItem : public Component {
  public:
    Weak<Text> _troopName;
    Weak<Text> _troopCount;
    Weak<Image> _troopImage;
    Weak<SceneObject> _lockedStatus;
    Weak<SceneObject> _upgradeIndicator;
    Weak<Toggle> _toggle;

    void Setup(std::shared_ptr<Troop> troop, bool showLockedStatus, ToggleGroup* toggleParent,
               bool showUpgradeArrow);
    void RefreshView();
    void SetTroopData();
    void RefreshTroopCount();
    // Attaches the troop without its lock (lock and arrow stay as they were) and writes its data.
    void SetupUpgrade(std::shared_ptr<Troop> troop);
    // CanTrain by the tier rule and the research table; a tier or type outside them leaves it.
    void CheckCanTrainSelectedTroop(const Troop& troop);
    static bool CheckHasResearch(std::int32_t researchType);
    const std::shared_ptr<Troop>& AttachedTroop() const { return troop_; }
    bool CanTrain() const { return canTrain_; }
    std::int32_t TroopCount() const;

  private:
    std::shared_ptr<Troop> troop_;
    bool canTrain_ = false;
    bool canShowLockedStatus_ = false;
    bool showUpgradeArrow_ = false;
};

// The training panel at the bottom of the window.
class UIBarracksBottomPopup : public Component {
  public:
    Weak<UIBarracksTroopItem> _troopItem;
    Weak<Text> _troopName, _troopType, _strongAgainst, _weakAgainst, _upkeep, _trainTime, _instantTrainCost;
    // The amount to be trained, beside the slider's maximum ("120 / 500").
    Weak<Text> _trainAmount;
    Weak<Slider> _slider;
    Weak<Button> _minus, _plus, _trainButton, _instantTrainButton, _upgradeButton, _statsButton;
    std::vector<Weak<UIResourceHelper>> _uiResourceHelpersList;  // index = resource id, 0 empty
    // The panel of the details screen ("Troop Details"): a training started from it, or an upgrade
    // ordered, hides that screen instead of the panel, with no toast, and nothing is blocked behind.
    bool _inDetailsScreen = false;

    void Setup(std::shared_ptr<Troop> troop);
    const std::shared_ptr<Troop>& AttachedTroop() const { return training_.AttachedTroop(); }
    const BarracksTraining& Training() const { return training_; }
    void OnSetTroopAmount();
    void OnTrainButtonPressed();
    void OnInstantTrainButtonPressed();
    void OnMinusPressed();
    void OnPlusPressed();
    // Shows "Modal - Troop Stats" on the panel's troop.
    void OnStatsButonPressed();
    // Loads "Modal - Upgrade Troops" and gives it the panel's troop; an upgrade order closes the
    // modal and the panel.
    void OnUpgradeButtonPressed();
    // Builds the panel's views under `parent` (inactive until a troop is set).
    static UIBarracksBottomPopup* Build(SceneObject* parent, const std::string& name, Vector2 size,
                                        Vector2 at);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void RefreshView();
    void Deactivate();
    // After a training or an upgrade ordered from the panel.
    void Done();
    // The full-screen blocker keeps touches off the city behind while the panel is up.
    void BlockBehind(bool block);
    Routine OpenUpgradeModal(std::shared_ptr<Troop> troop);

    BarracksTraining training_;
    RoutineHandle upgradeLoad_;
    std::uint32_t _healGoldCost = 0;
    double sinceTick_ = 0;
    bool blocking_ = false;
    Subscription goldUpdates_;
    Subscription itemPurchases_;
};

class UIWindowBarracks : public BaseScreen {
  public:
    static constexpr const char* kScreenName = military_screens::Barracks;

    Weak<ScrollRect> _scroller;
    Weak<SceneObject> _rows;
    Weak<ToggleGroup> _troopsToggleGroup;
    Weak<UIBarracksBottomPopup> _bottomPopup;
    Weak<UIComponentTimerProgress> _timerProgress;

    void LoadView();
    void RefreshView() { LoadView(); }
    // Every troop cell of the rows rewrites its home count.
    void RefreshCellViews();
    // The running training in the timer bar (the bar hides itself without one).
    void ShowTrainTimer();
    void OnActiveToggleGroupChanged(bool isOn);
    // While the tutorial runs the rows do not scroll.
    void OnEnableGameTutorial(bool isOn);
    void OnShow() override;
    void OnHide() override;

    // Builds the window (its rows are made by LoadView).
    static SceneObject* Build(SceneObject& parent);
    // Whether a shown barracks has a troop picked, with its training panel up; when none is, the
    // first troop that can be trained is picked, as a tap on its cell does.
    static bool ShowsTrainingPanel();
    // Loads and shows "Troop Details" on the troop (a trainable troop's tap in the product that
    // trains there).
    static Routine OpenDetails(std::shared_ptr<Troop> troop);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Subscription tutorialActive_;
    Subscription barracksUpdates_;
    Subscription timerUpdates_;
    Subscription troopCounts_;
    bool handlingToggle_ = false;
};

}  // namespace bluegray::military
