// The stage selector of a multi-stage event's details: one numbered button per stage (I to V), the
// default stage (the first running one, else the first) chosen, each with a countdown tooltip to its
// start or end and, once it has finished, to its claim-by date; a press shows that stage in the
// details panel, an announced stage only shows its countdown.
//
// Points of attention:
// - A stage that finishes while it is shown makes the panel show the opened event again from the
//   start, once.
// - The stage numerals exist for stages 1 to 5; a later stage shows its number in digits.
// - The tooltip is kept inside the screen: one whose edge passes the screen's is moved back by the
//   overflow.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/event_listing_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
class UIEventSelectorListing;

class UIEventSelector final : public Component {
  public:
    Weak<SceneObject> _selectorHolder;
    Weak<Button> _infoButton;
    std::shared_ptr<GameEvent> MainEvent;
    EventListingType MainEventType = EventListingType::Misc;

    void Set(std::shared_ptr<GameEvent> gameEvent, const std::vector<std::shared_ptr<GameEvent>>& ev,
             EventListingType type);
    void ShowEventInformation();
    std::vector<UIEventSelectorListing*> EventSelectors() const;

    // The selector (1000 x 120).
    static UIEventSelector* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Weak<UIEventSelectorListing>> _eventSelectors;
};

class UIEventSelectorListing final : public Component {
  public:
    Weak<Text> _name, _nameActive, _tooltipText;
    Weak<Button> _button;
    Weak<CanvasGroup> _canvas;
    Weak<Image> _check, _bg, _glow, _activeBg, _lock, _notification, _arrow, _tooltipBg;
    Weak<SceneObject> _tooltip;

    // "I" to "V" for 1 to 5; digits beyond.
    static std::string StageNumeral(std::int32_t index);
    // How far the tooltip must move to lie inside [0, screenWidth]: 0 when it does.
    static float TooltipShift(float left, float right, float screenWidth);

    void Set(std::shared_ptr<GameEvent> ev, std::int32_t index, std::int32_t defaultEventId);
    void ChangeSelected();
    void ResetSelection();
    void DisableTooltip();
    void RefreshNotificationBubble();
    void DisplayTimer();
    void DisplayClaimTime();
    void CheckTimeLeft();
    void UpdateClaimingTime();
    void Click();

    bool IsSelected() const { return _isSelected; }
    const std::shared_ptr<GameEvent>& ActiveEvent() const { return _activeEvent; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowTooltip();
    void CheckTooltipPosition();

    std::shared_ptr<GameEvent> _activeEvent;
    bool _isSelected = false;
    bool _eventHasFinised = false;
    Subscription _timerObservable, _claimByObservable;
    std::vector<Subscription> _whileEnabled;
};

}  // namespace bluegray
