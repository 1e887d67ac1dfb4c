// The full-screen layer an event dialogue waits on: while it shows, a tap anywhere on the trail
// screen is its continue button's click, and nothing under it takes the tap. One per trail scene,
// registered in the service locator while it exists. Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray::ZOLT::Veldtrek {

class TapToContinueLayer : public Component {
  public:
    Weak<Button> ContinueButton;

    void Show();
    void Hide();
    bool IsShown() const { return Object().ActiveSelf(); }
    // How many times the continue button was clicked; a dialogue waits for the count to move on.
    std::int64_t Clicks() const { return clicks_; }

    // The layer over the whole trail canvas, hidden.
    static TapToContinueLayer* Build(SceneObject& canvas);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::int64_t clicks_ = 0;
};

}  // namespace bluegray::ZOLT::Veldtrek
