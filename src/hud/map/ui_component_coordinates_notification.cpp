/*
 * Formats a kingdom and position as one line and flashes it on either of two strips. The newer
 * strip switches its canvas on, fades in and lets a timer start the fade-out, whose completion
 * switches the canvas off; the older one fades a widget's alpha and leaves its object active.
 */
#include "hud/map/ui_component_coordinates_notification.hpp"

#include "model/config/game_switcher_settings.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {

using ZOLT::GameSwitcher::GameSwitcherSettings;

// IsBrv is tested first and wins if several hold. With no match the letter is empty and the text
// starts with the colon.
std::string KingdomLetter() {
    if (GameSwitcherSettings::IsBrv()) return "S";
    if (GameSwitcherSettings::IsEbf() || GameSwitcherSettings::IsDsk()) return "F";
    return "";
}

std::string CoordinatesText(const std::string& k, const std::string& x, const std::string& y) {
    return KingdomLetter() + ": " + k + "   X: " + x + "   Y: " + y;
}

void UIComponentCoordinatesNotification::Awake() {
    SetShown(false);
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
}

void UIComponentCoordinatesNotification::OnDestroy() {
    // The timer and the fade both call back through a bare this pointer, so they are ended before
    // the component goes.
    _disposable.Dispose();
    if (fade_) fade_->Kill();
}

bool UIComponentCoordinatesNotification::IsShown() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->Enabled();
}

void UIComponentCoordinatesNotification::SetShown(bool shown) {
    if (Component* layout = _layoutGroup.Get()) layout->SetEnabled(shown);
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(shown);
}

void UIComponentCoordinatesNotification::ShowCoordinatesNotification(const std::string& k,
                                                                     const std::string& x,
                                                                     const std::string& y) {
    if (Text* label = _label.Get()) label->text = CoordinatesText(k, x, y);
    SetShown(true);
    // A fade-out under way must not switch the new strip off when it ends.
    if (fade_) fade_->Kill();
    if (CanvasGroup* group = _canvasGroup.Get()) fade_ = Fade(*group, 1, kFadeSeconds);
    _disposable.Dispose();
    // The hold starts together with the fade-in: at normal time scale the strip is fully visible
    // for about 2.3 of the 2.6 seconds.
    _disposable = After(kHoldSeconds, [this] { Hide(); }, {.time = TimeMode::Unscaled, .owner = &Object()});
}

void UIComponentCoordinatesNotification::Hide() {
    if (fade_) fade_->Kill();
    CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the strip goes off at once.
    if (group == nullptr) {
        SetShown(false);
        return;
    }
    fade_ = Fade(*group, 0, kFadeSeconds);
    // The canvas stays on until the fade ends, so IsShown still holds during the fade-out.
    fade_->OnComplete([this] { SetShown(false); });
}

void UICoordinatesNotification::ShowCoordinatesNotification(const std::string& k, const std::string& x,
                                                            const std::string& y) {
    if (WidgetLabel* label = outputLabel.Get()) label->text = CoordinatesText(k, x, y);
    SceneObject* notifier = _notifier.Get();
    if (notifier == nullptr) return;
    notifier->SetActive(true);
    SetWidgetAlpha(*notifier, 0);
    TweenAlpha(*notifier, 1, 0.3f);
    _timer.Dispose();
    _timer = After(kHoldSeconds,
                   [notifier = Weak<SceneObject>(notifier)] {
                       // Held weakly because the notifier may be destroyed before the timer fires.
                       if (SceneObject* object = notifier.Get()) TweenAlpha(*object, 0, 0.3f);
                   },
                   {.owner = &Object()});
}

void UICoordinatesNotification::OnDisable() {
    _timer.Dispose();
    // Clears a half-faded strip, so enabling the component again does not bring back old text.
    if (SceneObject* notifier = _notifier.Get()) SetWidgetAlpha(*notifier, 0);
}

}  // namespace bluegray
