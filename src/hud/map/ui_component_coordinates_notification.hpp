// The coordinates strip over the map: flashes the kingdom and position the map has just jumped to
// ("S: 12   X: 256   Y: 512"), fading in over 0.3 s, holding 2.6 s of real time and fading out.
// The older widget-kit strip shows the same text with a 2-second hold.
//
// Points of attention:
// - A new strip while one is up restarts the hold with the new text; the earlier hold never hides
//   it early.
// - The hold runs in real time, whatever the engine's time scale, and ends with the component.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Canvas;
class CanvasGroup;
class Tween;
class Text;
class WidgetLabel;

// The strip's text: the kingdom letter of the build ("S" or "F"), the kingdom and the position.
std::string CoordinatesText(const std::string& k, const std::string& x, const std::string& y);
// KingdomsHandler::KingdomLetter: "S" in a build where IsBrv holds, "F" where IsEbf or IsDsk holds.
std::string KingdomLetter();

class UIComponentCoordinatesNotification final : public Component {
  public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr double kHoldSeconds = 2.6;

    Weak<Text> _label;
    Weak<Canvas> _canvas;
    Weak<CanvasGroup> _canvasGroup;
    // The strip's layout component (a horizontal layout group): enabled only while the strip is up.
    Weak<Component> _layoutGroup;

    void ShowCoordinatesNotification(const std::string& k, const std::string& x, const std::string& y);
    bool IsShown() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Hide();
    void SetShown(bool shown);

    Subscription _disposable;
    std::shared_ptr<Tween> fade_;
};

// The older strip, on a widget of the older kit.
class UICoordinatesNotification final : public Component {
  public:
    static constexpr double kHoldSeconds = 2.0;

    Weak<WidgetLabel> outputLabel;
    // The widget (or panel) object whose alpha is faded.
    Weak<SceneObject> _notifier;

    void ShowCoordinatesNotification(const std::string& k, const std::string& x, const std::string& y);

  protected:
    void OnDisable() override;

  private:
    Subscription _timer;
};

}  // namespace bluegray
