// The wheel-of-fortune panel of the event details: the wheel with one segment per prize slot,
// today's spins left, the price of the next spin, the buttons to spin once, five times and to
// refresh the wheel, the skip-animation toggle, the event's points with the milestone chests, and
// the help. Spins and refreshes go to the server (wheel_of_fortune_data.hpp); a spin turns the wheel
// to each drawn slot and shows each prize for a second, then all prizes in "Modal - Rewards".
//
// Points of attention:
// - While a request or a turn runs every control is off; each path turns them back on.
// - A paid spin or refresh asks the gold check first; short of gold nothing is sent.
// - A spin's "wheel" updates the counters and prices at once (the prizes stay); a 409's "wheel"
//   replaces the whole wheel; 409 and 500 show "WheelOfFortuneRefreshErrorMessage".
// - OnUpdateSpin fires after the counters changed: the events button and rows recount their bubbles.
// - Disabling the panel completes a running turn and puts the wheel back to no rotation.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/variants/wheel/wheel_of_fortune_data.hpp"
#include "model/state/event_theme.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class CanvasGroup;
class GameEventComponent;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
class Toggle;
class UIEventDetails;
class UIWofComponentPrizeChest;
class WheelSpin;

// One slot of the wheel: the prize's icon and amount; a tap opens the item's tooltip.
class UIWofSegment final : public Component {
  public:
    Weak<Image> _icon;
    Weak<Text> _amount;
    Weak<Button> _button;
    std::int32_t SegmentId = 0;
    WheelOfFortuneItem _wheelOfFortuneItem;

    void DisplayReward(const WheelOfFortuneItem& item);
    // The catalogue item's title and description in a tooltip beside the slot.
    void ShowTooltip();
};

class UIWofCustomActions final : public Component {
  public:
    using SpinType = wheel_of_fortune::SpinType;

    struct BottomArea {
        Weak<Button> SpinButton, Spin5XButton, RefreshWheelButton;
        Weak<Toggle> SkipAnimationToggle;
        Weak<Text> TodayChancesText, SpinCost, Spin5xCost, SpinBannerText;
        Weak<SceneObject> SpinDiscountBanner, SpinCostContainer;
    };

    // The event's art: the full background, the wheel, the figure beside it and the bottom art.
    struct ThemeSprites {
        std::string background, wheel, figure, bottom;
    };
    // By the event's theme: Christmas, easter and Anniversary dress all three, FathersDay the wheel
    // and the figure only, other themes none.
    static ThemeSprites ThemeSpritesOf(EventTheme theme);

    Weak<Image> _eventFullBackground, _wheelImage, _wheelGirlImage, _bottomImage;
    Weak<SceneObject> _overlayObject;
    Weak<Text> _overlayLabel;
    Weak<Image> _overlayIcon;
    Weak<Button> _infoButton;
    Weak<Image> _eventIcon;
    // The information pane with the event's description, hidden until asked for.
    Weak<CanvasGroup> _informationHolder;
    Weak<Text> _informationLabel;
    Weak<WheelSpin> _wheelSpin;
    Weak<SceneObject> _refreshParticlesObject;
    BottomArea _wofBottomArea;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    std::vector<Weak<UIWofComponentPrizeChest>> _milestonePrizeChests;
    std::vector<Weak<UIWofSegment>> _wheelSegments;

    static inline Event<> OnUpdateSpin;

    void SetEvent(std::shared_ptr<GameEvent> gameEvent, const GameEventComponent* gameEventComponent,
                  bool shouldRefresh);
    void SetEventComponents();
    void ShowInformation();
    void HideInformation();
    void SetWheel();
    void SetBottomAreaTexts();
    void SetSlider();
    void EnableButtons(bool shouldEnable);
    void SpinOnce();
    void Spin5XTimes();
    void AskRefresh();
    void UpdateWheelSpins(const JsonNode& node);
    void RefreshWheel(const JsonNode& node);

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    bool Busy() const { return _request.IsRunning(); }
    bool OverlayShown() const;

    // The panel under the wheel row of the details panel.
    static UIWofCustomActions* Build(SceneObject& row);
    // The details panel's wheel hook: the panel is built under the wheel row on first use.
    static void InstallHook(DomainContext& context);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    WheelOfFortuneSpins SpinsNow() const;
    Routine ISpinWheel(std::int32_t eventId, SpinType spinType);
    Routine IRefreshWheel(std::int32_t eventId);
    Routine ISpinAll(std::vector<WheelOfFortuneItem> rewards);
    Routine IShowRewardsPopup(std::vector<WheelOfFortuneItem> items);
    void ShowError();

    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _gameEventComponent = nullptr;
    RoutineHandle _request, _animation;
    Subscription _points;
};

}  // namespace bluegray
