// The colour grade of the trail's world: none by day; on a new day the world turns red and then
// blue (night); a storm greys it over with a blue shadow; both clear to none again. The grade is a
// split toning of the world's renderer: a fade (0: none) and a highlights and a shadows colour.
//
// Points of attention:
// - A new day while the storm lasts leaves the grade as it is.
// - Enabled on a day already changed, it goes dark at once.
// Main thread only; the tweens advance with the frame loop.
#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentDayNight : public Component {
  public:
    // Its tweens and subscriptions are its own: never copied with its object.
    UIComponentDayNight() = default;
    UIComponentDayNight(const UIComponentDayNight&) = delete;
    UIComponentDayNight& operator=(const UIComponentDayNight&) = delete;

    static constexpr const char* SplitToningFade = "_SplitToningFade";
    static constexpr const char* SplitToningHighlightsColor = "_SplitToningHighlightsColor";
    static constexpr const char* SplitToningShadowsColor = "_SplitToningShadowsColor";
    static constexpr float kDarkFade = 0.8f;

    Weak<SpriteRenderer> _spriteRenderer;
    Color _highlight1 = Rgb(253, 45, 0);
    Color _highlight2 = Rgb(35, 30, 111);
    Color _shadow1 = Rgb(38, 7, 3);
    Color _shadow2 = Rgb(3, 7, 38);
    Color _stormyHighlight1 = Rgb(65, 65, 65);
    Color _stormyShadow1 = Rgb(0, 58, 255);

    // The grade now (also written to the renderer's property block).
    float Fade() const { return fade_; }
    Color Highlights() const { return highlights_; }
    Color Shadows() const { return shadows_; }

    void Darken(bool isInstant);
    void StormyDarken();
    void Lighten();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    static constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    void Write();
    void SetFade(float value);
    void SetColors(Color highlights, Color shadows);
    TweenPtr FadeTo(float to, float duration);
    std::shared_ptr<Sequence> ColorsTo(Color highlights, Color shadows, float duration);
    void DarkenTo(Color firstHighlights, Color firstShadows, Color thenHighlights, Color thenShadows,
                  float fadeSeconds, float colourSeconds);

    float fade_ = 0;
    Color highlights_{};
    Color shadows_{};
    std::shared_ptr<Sequence> _sequence;
    TweenPtr _darkenTween;
    TweenPtr _lightenTween;
    std::vector<Subscription> subscriptions_;
};

// The full-screen picture behind the world: it scrolls at a steady speed at all times and takes
// the sunset tint while the party stands at an event it has not finished (default colour while it
// walks, is paused or has finished the event).
class EnvironmentScroller : public Component {
  public:
    EnvironmentScroller() = default;
    EnvironmentScroller(const EnvironmentScroller&) = delete;
    EnvironmentScroller& operator=(const EnvironmentScroller&) = delete;

    float _xSpeed = 2;
    Color _sunsetColor = Color::White();

    // How far the picture has scrolled, in picture widths (its rectangle's x).
    float ScrollX() const { return scrollX_; }
    void SetDayLayers();
    void SetNightLayers();

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    void TintTo(Color color);

    float scrollX_ = 0;
    Color _defaultColor = Color::White();
    TweenPtr _imageTween;
    std::vector<Subscription> subscriptions_;
};

}  // namespace bluegray::ZOLT::Veldtrek
