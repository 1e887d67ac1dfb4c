// The trail screen's header: the party's food and money, and the date dial with the day's date
// and the hour pointer, whose travel ends at an angle set by the trail's daily pace. It refreshes
// on every change of the active event and on each new day.
//
// Points of attention:
// - Registered in the service locator while it exists.
// - The groups stay hidden until a trail exists.
// - A daily pace of 0 (or any unknown pace) leaves the pointer at rest: no division by it.
// Main thread only.
#pragma once

#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "trail/model/trail_records.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentHeader : public Component {
  public:
    Weak<Text> _currencyLabel;
    Weak<Text> _foodLabel;
    Weak<SceneObject> _currencyHolder;
    Weak<SceneObject> _journalHolder;
    Weak<SceneObject> _dateWidget;
    Weak<Text> _dayLabel;
    // The hour pointer's angle now, in degrees (f x the end angle, f the share of the day walked).
    float _pointerAngle = 0;

    // The pointer's angle at the end of a travel day of `dailyPace` hours.
    static float PointerRotationEndPosition(std::int32_t dailyPace);
    // The share of the day walked, 0..1; 0 for a pace of 0 hours.
    static float DayShare(std::int32_t currentHour, std::int32_t dailyPace);

    void Set();
    void SetDate();
    void SetResources();
    void UpdateResourcesOnDayChange();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<Subscription> enabled_;
    Subscription dayChanged_;
};

}  // namespace bluegray::ZOLT::Veldtrek
