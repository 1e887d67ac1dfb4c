// The trail screen's bottom menu, for now its fort button: back to the main game, shown once the
// trail has handed over to it ("VeldTransitionEnabled" in the secure preferences).
// Registered in the service locator while it exists. Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentBottomMenu : public Component {
  public:
    Weak<ScaleButton> _fortButton;

    void CheckIfVeldTransitionEnabled();
    void ToggleFortButton(bool shown);
    void LoadMainGame();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override { CheckIfVeldTransitionEnabled(); }
    void OnDestroy() override;
};

}  // namespace bluegray::ZOLT::Veldtrek
