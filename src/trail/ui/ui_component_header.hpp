// The trail screen's header: the party's food and money, and the date dial with the day's date
// and the hour pointer, whose travel ends at an angle set by the trail's daily pace. It refreshes
// on every change of the active event and on each new day. While the party walks, the pointer and
// the sun-and-moon dial turn on towards the day's end over the real length of a travel day.
//
// Points of attention:
// - Registered in the service locator while it exists.
// - The groups stay hidden until a trail exists.
// - The food and money punches end on the group's own scale, and the header's scale is set back to
//   1 after each.
// - A daily pace of 0 (or any unknown pace) leaves the pointer at rest: no division by it.
// - Neither the pointer nor the dial turns while the event is completed, the trail is paused or
//   the day has changed; a new day sets the dial to 200 degrees. Each rotation always lasts a full
//   travel day, from wherever the pointer stands.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/tween.hpp"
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
    Weak<Image> _pathImage;  // the day's arc, by the daily pace
    Weak<RectTransform> _sunMoon;
    Weak<RectTransform> _positionPointer;
    // The hour pointer's angle now, in degrees (f x the end angle, f the share of the day walked).
    float _pointerAngle = 0;
    // The sun-and-moon dial's angle now, in degrees (f x 180).
    float _sunMoonAngle = 0;
    // A running linear turn from one angle to another over a set time, in game time.
    struct Rotation {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        float AngleNow() const { return seconds <= 0 ? to : from + (to - from) * (elapsed / seconds); }
    };
    std::optional<Rotation> _rotateTween;
    std::optional<Rotation> _sunRotateTween;

    // The day label's blink on a new day: its alpha dips to this and back.
    static constexpr float kDayBlinkAlpha = 0.1f;
    static constexpr float kDayBlinkSeconds = 0.4f;
    std::shared_ptr<Sequence> _dayBlink;

    static constexpr float kDialEndAngle = 180;
    static constexpr float kNewDayDialAngle = 200;

    // The pointer's angle at the end of a travel day of `dailyPace` hours.
    static float PointerRotationEndPosition(std::int32_t dailyPace);
    // The share of the day walked, 0..1; 0 for a pace of 0 hours.
    static float DayShare(std::int32_t currentHour, std::int32_t dailyPace);
    // The real seconds of a full travel day: mph x daily pace x seconds per in-game hour.
    // The sprite of the day's arc for a daily pace of `dailyPace` hours: "path_{pace}h".
    static std::string PathSprite(std::int32_t dailyPace);
    static float TravelDaySeconds(float mph, std::int32_t dailyPace, float inGameHourToSeconds);

    void Set();
    void SetDate();
    void SetResources();
    // The day label flashes three times (a new day has begun).
    void BlinkDayLabel();
    void UpdateResourcesOnDayChange();
    // The food or the money group punches once, half a second later (the party's stock changed);
    // nothing when the trail holds none of it.
    static constexpr float kResourcePunchDelay = 0.5f;
    static constexpr float kResourcePunchSeconds = 0.2f;
    static constexpr float kResourcePunch = 0.3f;
    void AnimateFood();
    void AnimateCurrency();
    // The last punch of each group (tests read them).
    std::shared_ptr<Tween> _foodPunch;
    std::shared_ptr<Tween> _currencyPunch;
    // Places the pointer and the dial at the hour walked and, while the party walks on, turns both
    // towards the day's end.
    void RotatePositionPointer();
    void KillRotateTween();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void PunchResource(const Weak<Text>& label, TrailItemDefinition item, std::shared_ptr<Tween>& punch);
    void SetPointerAngle(float degrees);
    void SetSunMoonAngle(float degrees);

    std::vector<Subscription> enabled_;
    Subscription dayChanged_;
};

}  // namespace bluegray::ZOLT::Veldtrek
