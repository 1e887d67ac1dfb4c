// Pauses a pack card's animation while the full-screen featured pack is shown: while the handler
// is shown, its animator object is shown exactly when the full-screen display is not, checked at
// once and then every second (game time scaling aside); hiding the handler stops the checks.
// Main thread only.
#pragma once

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;

class PackAnimatorVisibilityHandler final : public Component {
  public:
    Weak<SceneObject> _packAnimator;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static bool FullScreenShown();
    void Apply(bool fullScreenShown);
    Subscription _timerObservable;
    bool _previousFullScreenState = false;
};

}  // namespace bluegray
