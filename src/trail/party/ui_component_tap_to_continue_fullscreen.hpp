// The full-screen "tap to continue" layer an event dialogue waits on: while it shows, a tap
// anywhere on the trail screen is its continue button's click, and nothing under it takes the tap.
// It pops in (fades in over 0.5 s with a small punch of its scale) and fades out over 0.5 s before
// it goes. One per trail scene, registered in the service locator while it exists. Main thread
// only.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentTapToContinueFullscreen : public Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPunch = 0.1f;

    Weak<CanvasGroup> _canvasGroup;
    Weak<ScaleButton> _continueButton;
    ScaleButton* ContinueButton() const { return _continueButton.Get(); }

    void Show();
    void Hide();
    // On, which it stays until its fade out has ended.
    bool IsShown() const { return Object().ActiveSelf(); }
    // How many times the continue button was clicked; a dialogue waits for the count to move on.
    std::int64_t Clicks() const { return clicks_; }

    // The layer over the whole trail canvas, hidden.
    static UIComponentTapToContinueFullscreen* Build(SceneObject& canvas);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::int64_t clicks_ = 0;
};

}  // namespace bluegray::ZOLT::Veldtrek
