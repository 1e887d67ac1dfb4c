// The trail screen's reconnecting cover: a full-screen picture with a frame-by-frame loading
// animation and spinning circles, shown while the connection to the game server is made again
// after the app comes back from the background. While it shows, the party complains about the
// wait in the speech bubble. The controller switches it on and off (`ShowOverlayLoader`).
//
// Points of attention:
// - The cover takes every tap while it shows: nothing under it can be pressed mid-login.
// - Switching it on fades the picture in over 0.5 s; switching it off stops the chatter at once.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
class Image;
class UIImageAnimator;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

// The trail's spinning circle turns as the main game's does: one turn per `_speed` seconds for
// ever, from a random start within 0.3 s.
using UIComponentLoadingCircle = bluegray::UIComponentLoadingCircle;

class UIComponentOverlayLoader : public Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;

    Weak<UIImageAnimator> _loadingAnimator;
    Weak<Image> _bg;

    // The cover over the whole trail canvas, hidden.
    static UIComponentOverlayLoader* Build(SceneObject& canvas);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray::ZOLT::Veldtrek
