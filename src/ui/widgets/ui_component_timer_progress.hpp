// The bar of the one timer running for a window (training or troop upgrade in the barracks,
// research, alliance research, healing, the timed missions): icon, description, time left and one
// button that asks the alliance for help where that is possible and opens the speed-ups otherwise.
// Main thread only.
//
// Points of attention:
// - The bar is active exactly while its timer has time left: once a second, against the
//   server-corrected timer, it moves the fill and the countdown and switches itself off when less
//   than a second is left, which also ends the refresh.
// - Disabling the bar forgets that it showed the alliance-duel hospital, so a later healing timer
//   of the normal hospital may ask for help again.
#pragma once

#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/ports/items_screens.hpp"

namespace bluegray {

class AllianceQuestTimer;
class AllianceResearchTimer;
class Button;
class DailyQuestTimer;
class HealTroopsTimer;
class Image;
class SceneObject;
class QueueTimer;
class ResearchTimer;
class Slider;
class Text;
class TrainTroopsTimer;
class VipQuestTimer;
struct ComponentsColorLibrary;

class UIComponentTimerProgress : public Component {
  public:
    // The screen of the speed-up items.
    static constexpr const char* kSpeedUpsScreen = items_screens::SpeedUps;
    static constexpr const char* kIconAtlas = "UIAtlas";

    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<Text> _sliderTimer;
    Weak<Button> _actionButton;
    Weak<Text> _actionButtonText;
    Weak<Image> _icon;
    // The shared colours; none reads the interface's library.
    ComponentsColorLibrary* _colorLibrary = nullptr;

    void Set(std::shared_ptr<TrainTroopsTimer> timer);
    void Set(std::shared_ptr<ResearchTimer> timer);
    void Set(std::shared_ptr<AllianceResearchTimer> timer);
    void Set(std::shared_ptr<HealTroopsTimer> timer, bool isAvAHospital);
    void Set(std::shared_ptr<DailyQuestTimer> timer);
    void Set(std::shared_ptr<AllianceQuestTimer> timer);
    void Set(std::shared_ptr<VipQuestTimer> timer);
    void Set(bool extraCondition);
    void Set();

    std::string GetDescription() const;
    void RefreshView();
    void UpdateButtons();
    void UpdateSlider(std::int64_t notUsed);
    bool CanRequestHelp() const;
    void OnClickSpeedup();

    const std::shared_ptr<QueueTimer>& Timer() const { return _timer; }

    // The bar a research window lays under its trees (960 x 120 at `at`), hidden until Set shows
    // it: slider, description, time left, icon and the speed-up or help button.
    static UIComponentTimerProgress* Build(const std::string& name, SceneObject* parent, Vector2 at);
    bool IsAvAHospital() const { return _isAvAHospital; }
    bool IsRefreshing() const { return _timerObservable.IsActive(); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    bool _canRequest() const;
    bool _hasActiveTimer() const;
    void SetIcon(const char* sprite);
    const ComponentsColorLibrary& Colors() const;

    std::shared_ptr<QueueTimer> _timer;
    Subscription _timerObservable;
    bool _isAvAHospital = false;
};

}  // namespace bluegray
