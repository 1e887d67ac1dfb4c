/*
 * Shows date, pace, time of day, food and currency at the top of the trail, redrawn from GameData
 * when its signals fire. The subscriptions made in OnEnable drive the display and last while the
 * header is enabled; the one made in Awake lasts until destruction. RotatePositionPointer turns
 * the hour into two angles and, if nothing holds the trail up, sets two rotations going. Update
 * advances them by the frame time, and KillRotateTween drops both together.
 */
#include "trail/ui/ui_component_header.hpp"

#include <algorithm>
#include <string>

#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ui/resources_helper.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

std::int32_t ItemCount(const ActiveTrail& trail, TrailItemDefinition item) {
    const auto found = trail.TrailItems.find(item);
    return found == trail.TrailItems.end() ? 0 : found->second;
}

}  // namespace

// The pace picks how far round the pointer ends its day; a number outside the three paces gives 0,
// so the pointer stays at its start.
float UIComponentHeader::PointerRotationEndPosition(std::int32_t dailyPace) {
    switch (dailyPace) {
        case static_cast<std::int32_t>(PaceTypeDefinition::Normal):
            return 80;
        case static_cast<std::int32_t>(PaceTypeDefinition::Fast):
            return 133;
        case static_cast<std::int32_t>(PaceTypeDefinition::Gruesome):
            return 159;
        default:
            return 0;
    }
}

// Hour 4 of a pace of 8 gives 0.5 and hour 10 gives 1, as a late hour must not turn the pointer
// past its end. The check for 0 keeps the division defined.
float UIComponentHeader::DayShare(std::int32_t currentHour, std::int32_t dailyPace) {
    if (dailyPace <= 0) return 0;
    return std::clamp(static_cast<float>(currentHour) / static_cast<float>(dailyPace), 0.0f, 1.0f);
}

std::string UIComponentHeader::PathSprite(std::int32_t dailyPace) {
    return "path_" + std::to_string(dailyPace) + "h";
}

// At 2 mph, a pace of 8 and 0.5 for the last factor, the turn lasts 8 seconds; a negative product
// becomes 0.
float UIComponentHeader::TravelDaySeconds(float mph, std::int32_t dailyPace, float inGameHourToSeconds) {
    return std::max(0.0f, mph * static_cast<float>(dailyPace) * inGameHourToSeconds);
}

void UIComponentHeader::Awake() {
    if (!ServiceLocator::Has<UIComponentHeader>()) ServiceLocator::Register<UIComponentHeader>(this);
    // Kept apart from enabled_, so a day that changes while the header is disabled still updates
    // the trail's items.
    dayChanged_ = GameData::Instance().IsDayChangedObservable().Subscribe([this](const bool& changed) {
        if (!changed) return;
        SetDate();
        UpdateResourcesOnDayChange();
    });
}

void UIComponentHeader::OnDestroy() {
    dayChanged_.Dispose();
    if (ServiceLocator::Has<UIComponentHeader>() && ServiceLocator::Get<UIComponentHeader>() == this)
        ServiceLocator::Unregister<UIComponentHeader>();
}

void UIComponentHeader::OnEnable() {
    enabled_.push_back(GameData::OnActiveEventUpdated.Subscribe([this] { SetResources(); }));
    enabled_.push_back(GameData::OnActiveEventUpdated.Subscribe([this] { SetDate(); }));
    enabled_.push_back(GameData::OnCurrentTrailUpdated.Subscribe([this] { Set(); }));
    GameData& data = GameData::Instance();
    // Each flag answers with its value now and then on every change.
    const auto stopOrTurn = [this](const bool& stop) {
        // A flag that clears does not by itself start the turn: RotatePositionPointer looks at the
        // completed, paused and day flags together.
        if (stop) {
            KillRotateTween();
        } else {
            RotatePositionPointer();
        }
    };
    enabled_.push_back(data.IsEventCompletedObservable().Subscribe(stopOrTurn));
    enabled_.push_back(data.IsTrailPausedObservable().Subscribe(stopOrTurn));
    enabled_.push_back(data.IsDayChangedObservable().Subscribe([this](const bool& changed) {
        if (!changed) {
            RotatePositionPointer();
            return;
        }
        KillRotateTween();
        // The dial waits at the new day's angle until the flag clears or another refresh sets it
        // by the hour.
        SetSunMoonAngle(kNewDayDialAngle);
    }));
    // Catches up with changes whose signals were missed while the header was disabled.
    Set();
}

void UIComponentHeader::OnDisable() {
    enabled_.clear();
    // No progress needs saving, as the next OnEnable works the angles out from the hour again.
    KillRotateTween();
}

void UIComponentHeader::Set() {
    const bool hasTrail = GameData::Instance().HasActiveTrail();
    views::Show(_currencyHolder, hasTrail);
    views::Show(_journalHolder, hasTrail);
    views::Show(_dateWidget, hasTrail);
    if (!hasTrail) return;
    SetDate();
    SetResources();
}

// Also sets pointer and dial back to the current hour's angles, so a turn in progress starts over
// from there.
void UIComponentHeader::SetDate() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    const ActiveTrail& trail = *data.ActiveTrail;
    if (Image* path = _pathImage.Get())
        ResourcesHelper::SetUISprite(*path, PathSprite(static_cast<std::int32_t>(trail.DailyPace)));
    views::SetText(_dayLabel,
                   Localization::Instance().CurrentCulture().FormatDate(trail.CurrentDate, "MMM d"));
    if (data.IsDayChanged()) BlinkDayLabel();
    RotatePositionPointer();
}

void UIComponentHeader::BlinkDayLabel() {
    Text* label = _dayLabel.Get();
    if (label == nullptr) return;
    // The old sequence would fight over the label's alpha. A label cut off while dim still ends at
    // full, since the new sequence closes with a fade to 1.
    if (_dayBlink) _dayBlink->Kill();
    // Three flashes down to a trace and back, ending dim; then up to full. The engine's curves with
    // a single flash are the quadratic ones.
    auto dim = Fade(*label, kDayBlinkAlpha, kDayBlinkSeconds);
    // With yoyo the three legs run down, up, down, so the whole blink takes four times
    // kDayBlinkSeconds with the fade back.
    dim->SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo);
    auto back = Fade(*label, 1, kDayBlinkSeconds);
    back->SetEase(Ease::OutQuad);
    _dayBlink = MakeSequence();
    _dayBlink->Append(dim);
    _dayBlink->Append(back);
    const Weak<Text> target(label);
    _dayBlink->SetLink([target] { return target.Get() != nullptr; });
}

void UIComponentHeader::SetPointerAngle(float degrees) {
    // Kept beside the widget's rotation because the next turn takes this number as its starting
    // angle.
    _pointerAngle = degrees;
    if (RectTransform* pointer = _positionPointer.Get()) pointer->localRotation = Quaternion::AboutZ(degrees);
}

void UIComponentHeader::SetSunMoonAngle(float degrees) {
    _sunMoonAngle = degrees;
    if (RectTransform* dial = _sunMoon.Get()) dial->localRotation = Quaternion::AboutZ(degrees);
}

void UIComponentHeader::KillRotateTween() {
    _rotateTween.reset();
    _sunRotateTween.reset();
}

// With a share of 0.5 at Normal pace the pointer goes to 40 and turns on to 80, while the dial
// goes to half of kDialEndAngle and on to the whole. Without an active event the hour is 0 and
// both begin at 0.
void UIComponentHeader::RotatePositionPointer() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    const ActiveTrail& trail = *data.ActiveTrail;
    const std::int32_t pace = static_cast<std::int32_t>(trail.DailyPace);
    const std::int32_t hour = data.ActiveEvent ? data.ActiveEvent->CurrentHour() : 0;
    const float share = DayShare(hour, pace);
    const float end = PointerRotationEndPosition(pace);
    KillRotateTween();
    SetPointerAngle(share * end);
    SetSunMoonAngle(share * kDialEndAngle);
    // The angles above are set even when the trail is held up; the flags stop just the turning.
    if (data.IsEventCompleted() || data.IsTrailPaused() || data.IsDayChanged()) return;

    const float seconds = TravelDaySeconds(trail.Mph, pace, data.ClientConfig.InGameHourToSeconds);
    _rotateTween = Rotation{_pointerAngle, end, seconds, 0};
    _sunRotateTween = Rotation{_sunMoonAngle, kDialEndAngle, seconds, 0};
}

void UIComponentHeader::Update() {
    if (!_rotateTween || !_sunRotateTween) return;
    const float dt = static_cast<float>(Engine::Current().DeltaTime());
    // Capped at the full time, so a long last frame cannot overshoot: 7.9 s plus 0.3 s of an 8 s
    // turn counts as 8 s.
    _rotateTween->elapsed = std::min(_rotateTween->elapsed + dt, _rotateTween->seconds);
    _sunRotateTween->elapsed = std::min(_sunRotateTween->elapsed + dt, _sunRotateTween->seconds);
    SetPointerAngle(_rotateTween->AngleNow());
    SetSunMoonAngle(_sunRotateTween->AngleNow());
    // Either turn ending ends both.
    if (_rotateTween->elapsed >= _rotateTween->seconds ||
        _sunRotateTween->elapsed >= _sunRotateTween->seconds)
        KillRotateTween();
}

void UIComponentHeader::SetResources() {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail) return;
    views::SetText(_foodLabel, Utils::FormatNumberKilo(
                                   std::int64_t{ItemCount(*data.ActiveTrail, TrailItemDefinition::Food)}));
    views::SetText(
        _currencyLabel,
        Utils::FormatNumberKilo(std::int64_t{ItemCount(*data.ActiveTrail, TrailItemDefinition::Currency)}));
}

void UIComponentHeader::UpdateResourcesOnDayChange() {
    GameData& data = GameData::Instance();
    // A day lost through the chosen option leaves the items unchanged here; with no event or no
    // choice made the daily update goes ahead. The labels are refreshed in both cases.
    const bool lostADay = data.ActiveEvent && data.ActiveEvent->CurrentChoice &&
                          data.ActiveEvent->CurrentChoice->HasLostADayOption();
    if (!lostADay) data.UpdateCurrentTrailItems();
    SetResources();
}

void UIComponentHeader::AnimateFood() {
    // Food and currency keep separate punch handles, so one animation does not finish the other
    // early.
    PunchResource(_foodLabel, TrailItemDefinition::Food, _foodPunch);
}

void UIComponentHeader::AnimateCurrency() {
    PunchResource(_currencyLabel, TrailItemDefinition::Currency, _currencyPunch);
}

void UIComponentHeader::PunchResource(const Weak<Text>& label, TrailItemDefinition item,
                                      std::shared_ptr<Tween>& punch) {
    const GameData& data = GameData::Instance();
    if (!data.ActiveTrail || ItemCount(*data.ActiveTrail, item) == 0) return;
    Text* text = label.Get();
    SceneObject* group = text != nullptr ? text->Object().Parent() : nullptr;
    RectTransform* rect = group != nullptr ? group->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // A punch still running ends on its start first, so punches in a row never grow the group.
    if (punch && punch->IsActive()) punch->Complete();
    const Weak<RectTransform> self(GetComponent<RectTransform>());
    auto tween = PunchScale(*rect, Vector3{kResourcePunch, kResourcePunch, kResourcePunch},
                            kResourcePunchSeconds, 10, 1);
    tween->SetDelay(kResourcePunchDelay).SetEase(Ease::OutCirc).OnComplete([self] {
        if (RectTransform* own = self.Get()) own->localScale = Vector3{1, 1, 1};
    });
    punch = tween;
}

SceneObject* UIComponentHeader::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Header", &parent, {1080, 200});
    AnchorToTop(*root, -100);
    auto* background = root->AddComponent<Image>();
    background->spriteName = "vt_header_background";
    background->color = Color{0.16f, 0.1f, 0.06f, 0.95f};
    auto* header = root->AddComponent<UIComponentHeader>();

    SceneObject* journal = MakeRect("Food", root, {300, 80}, {-360, 20});
    Picture("Icon", journal, {70, 70}, {-110, 0}, "vt_icon_food");
    // The label must be a direct child of its group: PunchResource finds what to scale through the
    // label's parent, so icon and number grow together.
    Text* food = Label("Text", journal, {200, 70}, {40, 0}, 40);
    // This handle is the food group, so Set shows or hides the food count through it.
    header->_journalHolder = Weak<SceneObject>(journal);
    header->_foodLabel = Weak<Text>(food);

    SceneObject* currency = MakeRect("Currency", root, {300, 80}, {-30, 20});
    Picture("Icon", currency, {70, 70}, {-110, 0}, "vt_icon_currency");
    Text* money = Label("Text", currency, {200, 70}, {40, 0}, 40);
    header->_currencyHolder = Weak<SceneObject>(currency);
    header->_currencyLabel = Weak<Text>(money);

    SceneObject* date = MakeRect("Date Widget", root, {300, 160}, {360, 0});
    // The day's arc comes from the interface atlas, bound late: empty until the trail sets it.
    Image* path = Picture("Path", date, {260, 100}, {0, 20});
    // A start value for the arc; SetDate replaces it with the one for the trail's own pace.
    ResourcesHelper::SetUISprite(*path, PathSprite(8));
    Image* sunMoon = Picture("Sun Moon", date, {60, 60}, {0, 20}, "vt_sun_moon");
    Image* pointer = Picture("Pointer", date, {12, 80}, {0, 20}, "vt_position_pointer");
    Text* day = Label("Day", date, {260, 50}, {0, -50}, 34);
    day->alignment = Text::Alignment::Center;
    header->_dateWidget = Weak<SceneObject>(date);
    header->_dayLabel = Weak<Text>(day);
    header->_pathImage = Weak<Image>(path);
    header->_sunMoon = Weak<RectTransform>(sunMoon->rectTransform());
    header->_positionPointer = Weak<RectTransform>(pointer->rectTransform());
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
