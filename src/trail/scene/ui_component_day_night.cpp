/*
 * Drives the colour grade and the scrolling background tint from the flags of the game data. Each
 * component subscribes in its creation step, and a flag's callback starts a tween that eases from
 * the present value to the new one. The grade keeps its fade and two colours in its own fields and
 * passes each change through one write to the renderer, so the fields and the property block stay
 * in step. Tweens hold weak references and are linked to their owner, and a new change of grade
 * first kills the tweens that would write against it.
 */
#include "trail/scene/ui_component_day_night.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/ease.hpp"
#include "trail/model/game_data.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

Vector4 AsVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// ---------------------------------------------------------------- the grade

void UIComponentDayNight::Awake() {
    GameData& data = GameData::Instance();
    // Both flags answer with their value now too: a clear one fades a grade of none to none.
    subscriptions_.push_back(data.IsDayChangedObservable().Subscribe([this](const bool& changed) {
        // A storm owns the grade while it lasts, so a change of day in either direction is passed
        // over here.
        if (GameData::Instance().IsStormyWeather()) return;
        if (changed) {
            Darken(false);
        } else {
            Lighten();
        }
    }));
    subscriptions_.push_back(data.IsStormyWeatherObservable().Subscribe([this](const bool& stormy) {
        if (stormy) {
            StormyDarken();
        } else {
            Lighten();
        }
    }));
}

void UIComponentDayNight::OnEnable() {
    // A component enabled late must not play the seven-second change again: both durations are 0
    // here.
    if (GameData::Instance().IsDayChanged()) Darken(true);
}

void UIComponentDayNight::OnDestroy() {
    // Subscriptions go first: their callbacks hold a bare `this` and could otherwise start new
    // tweens after the kills below.
    subscriptions_.clear();
    for (TweenPtr* tween : {&_darkenTween, &_lightenTween})
        if (*tween) (*tween)->Kill();
    if (_sequence) _sequence->Kill();
}

void UIComponentDayNight::Write() {
    SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) return;
    MaterialPropertyBlock block;
    // The block is read back before it is changed, so that other properties already set in it
    // survive the write.
    renderer->GetPropertyBlock(block, 0);
    block.SetFloat(SplitToningFade, fade_);
    block.SetVector(SplitToningHighlightsColor, AsVector(highlights_));
    block.SetVector(SplitToningShadowsColor, AsVector(shadows_));
    renderer->SetPropertyBlock(block, 0);
}

void UIComponentDayNight::SetFade(float value) {
    fade_ = value;
    Write();
}

void UIComponentDayNight::SetColors(Color highlights, Color shadows) {
    highlights_ = highlights;
    shadows_ = shadows;
    Write();
}

TweenPtr UIComponentDayNight::FadeTo(float to, float duration) {
    // The tween may outlive the component, so it holds a weak reference; the link ends it once the
    // component is gone.
    const Weak<UIComponentDayNight> self(this);
    auto tween = TweenTo([self] { return self.Get() != nullptr ? self.Get()->fade_ : 0.0f; },
                         [self](float value) {
                             if (UIComponentDayNight* grade = self.Get()) grade->SetFade(value);
                         },
                         to, duration);
    tween->SetLink([self] { return self.Get() != nullptr; });
    return tween;
}

std::shared_ptr<Sequence> UIComponentDayNight::ColorsTo(Color highlights, Color shadows, float duration) {
    const Weak<UIComponentDayNight> self(this);
    auto sequence = MakeSequence();
    sequence->Append(TweenTo([self] { return self.Get() != nullptr ? self.Get()->highlights_ : Color{}; },
                             [self](Color value) {
                                 // Each of the two tweens changes its own colour and passes the
                                 // other's present value through, so they can run side by side
                                 // without undoing each other.
                                 if (UIComponentDayNight* g = self.Get()) g->SetColors(value, g->shadows_);
                             },
                             highlights, duration));
    sequence->Join(TweenTo([self] { return self.Get() != nullptr ? self.Get()->shadows_ : Color{}; },
                           [self](Color value) {
                               if (UIComponentDayNight* g = self.Get()) g->SetColors(g->highlights_, value);
                           },
                           shadows, duration));
    sequence->SetLink([self] { return self.Get() != nullptr; });
    return sequence;
}

void UIComponentDayNight::DarkenTo(Color firstHighlights, Color firstShadows, Color thenHighlights,
                                   Color thenShadows, float fadeSeconds, float colourSeconds) {
    // All earlier tweens stop before the first colours are set, or a running one would write its
    // own values over them on its next step.
    if (_lightenTween) _lightenTween->Kill();
    if (_darkenTween) _darkenTween->Kill();
    if (_sequence) _sequence->Kill();
    SetColors(firstHighlights, firstShadows);
    // The fade goes on from its present value, while the colours above jump. With 3 and 4 seconds,
    // the fade reaches 0.8 at second 3 and the second colours are reached at second 7.
    _darkenTween = FadeTo(kDarkFade, fadeSeconds);
    // The colours turn once the grade is in.
    _sequence = MakeSequence();
    _sequence->AppendInterval(fadeSeconds);
    _sequence->Append(ColorsTo(thenHighlights, thenShadows, colourSeconds));
}

void UIComponentDayNight::Darken(bool isInstant) {
    DarkenTo(_highlight1, _shadow1, _highlight2, _shadow2, isInstant ? 0 : 3, isInstant ? 0 : 4);
}

void UIComponentDayNight::StormyDarken() {
    // Both colour pairs are the same, so the colour stage after the fade changes nothing visible.
    DarkenTo(_stormyHighlight1, _stormyShadow1, _stormyHighlight1, _stormyShadow1, 3, 4);
}

void UIComponentDayNight::Lighten() {
    if (_sequence) _sequence->Kill();
    if (_darkenTween) _darkenTween->Kill();
    // Only the fade returns to 0, over 2 seconds; the colours stay where they were stopped, which
    // no longer shows once the fade is 0.
    _lightenTween = FadeTo(0, 2);
}

// ---------------------------------------------------------------- the scrolling picture

void EnvironmentScroller::Awake() {
    // The default colour is taken before subscribing, since a callback may tint at once and would
    // then need it. Without an image it stays white.
    if (const Image* image = GetComponent<Image>()) _defaultColor = image->color;
    GameData& data = GameData::Instance();
    subscriptions_.push_back(data.IsWalkingObservable().Subscribe([this](const bool& walking) {
        const GameData& now = GameData::Instance();
        // The night tint needs all three flags clear: a party that halts at an unfinished event
        // gets it, one that halts because of a pause does not.
        if (walking || now.IsEventCompleted() || now.IsTrailPaused()) {
            SetDayLayers();
        } else {
            SetNightLayers();
        }
    }));
    subscriptions_.push_back(data.IsEventCompletedObservable().Subscribe([this](const bool& completed) {
        // Only the change to true acts; a flag that clears leaves the tint as it is until the
        // walking flag notifies again.
        if (completed) SetDayLayers();
    }));
    subscriptions_.push_back(data.IsTrailPausedObservable().Subscribe([this](const bool& paused) {
        if (paused) SetDayLayers();
    }));
}

void EnvironmentScroller::OnDisable() {
    // The flags are followed until the first time the scroller goes off.
    subscriptions_.clear();
}

void EnvironmentScroller::Update() {
    const Engine* engine = Engine::TryCurrent();
    const float dt = engine != nullptr ? static_cast<float>(engine->DeltaTime()) : 0.0f;
    // At the default speed of 2 the offset falls by 0.02 a second, one picture width in 50
    // seconds. Without an engine the time step is 0 and the picture stands.
    scrollX_ += _xSpeed / -100.0f * dt;
}

void EnvironmentScroller::TintTo(Color color) {
    // The earlier tint stops first, so that two tweens never pull the colour towards different
    // ends; the new one starts from the colour reached.
    if (_imageTween) _imageTween->Kill();
    Image* image = GetComponent<Image>();
    if (image == nullptr) return;
    const Weak<Image> target(image);
    auto tween = TweenTo([target] { return target.Get() != nullptr ? target.Get()->color : Color{}; },
                         [target](Color value) {
                             if (Image* i = target.Get()) i->color = value;
                         },
                         color, 1.0f);
    tween->SetEase(Ease::Linear).SetLink([target] { return target.Get() != nullptr; });
    _imageTween = tween;
}

void EnvironmentScroller::SetDayLayers() {
    TintTo(_defaultColor);
}

void EnvironmentScroller::SetNightLayers() {
    TintTo(_sunsetColor);
}

}  // namespace bluegray::ZOLT::Veldtrek
