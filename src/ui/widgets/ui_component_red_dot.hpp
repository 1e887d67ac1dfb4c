// The red badge of a canvas-layer button: a number, a short text, an exclamation mark or a plain
// dot. Callers decide when and what to show; the badge shows, sizes, pulses and hides itself.
// Main thread only.
//
// Points of attention:
// - Callers often set a badge while their window is being built, before the badge has woken. A
//   show then waits (checking once a frame) for at most one second of real time; a newer show
//   replaces a waiting one, and a show still waiting after the second is dropped.
// - The badge is visible exactly while its own canvas is enabled.
// - Hide does not cancel a waiting show: the badge hides and reappears when that show completes.
#pragma once

#include <memory>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Canvas;
class RectTransform;
class Text;

class UIComponentRedDot : public Component {
  public:
    static constexpr double kWaitForAwakeSeconds = 1.0;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseHalfDuration = 0.3f;

    Weak<Text> _label;
    Weak<RectTransform> _rectTransform;
    Weak<Canvas> _canvas;
    Vector2 _smallTransformSize{21, 21};

    Text* Label() const { return _label.Get(); }
    int Count() const { return count_; }
    void SetCount(int value) { count_ = value; }
    bool HasAwakeBeenCalled() const { return _hasAwakeBeenCalled; }
    bool IsShowPending() const { return pending_ != nullptr; }
    Vector2 InitialTransformSize() const { return _initialTransformSize; }

    // A text, or the dot when `hideValue` is set or the text is empty; "0" shows as "!".
    void Show(const std::string& value, bool updateEffect = false, bool hideValue = false);
    // Sets Count, then shows the number's text.
    void Show(int value, bool updateEffect = false, bool hideValue = false);
    void ToggleVisibility(bool show, const std::string& value, bool updateEffect = false,
                          bool hideValue = false);
    // As above with the number's text; Count is left as it is.
    void ToggleVisibility(bool show, int value, bool updateEffect = false, bool hideValue = false);
    void Hide();

  protected:
    void Awake() override;

  private:
    struct Request {
        bool cancelled = false;
    };
    static Routine WaitAndShow(Weak<UIComponentRedDot> badge, std::shared_ptr<Request> request,
                               std::string value, bool updateEffect, bool hideValue, double deadline);
    void Apply(const std::string& value, bool updateEffect, bool hideValue);

    bool _hasAwakeBeenCalled = false;
    int count_ = 0;
    std::shared_ptr<Request> pending_;
    Vector2 _initialTransformSize{};
};

// A widget-layer pointer that fades away over a second and switches itself off when tapped.
class UINotifyArrow : public Component {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    void OnClick();

  private:
    static Routine FadeAndHide(Weak<SceneObject> arrow);
};

}  // namespace bluegray
