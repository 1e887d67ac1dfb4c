// The tap area that follows a walking figure: a canvas button that moves itself out of the city's
// middle ground ("MG") when it starts, so the figures' masks never cover it, and runs its owner's
// per-frame placement followed by a small upward offset. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "platform/widgets/controls.hpp"

namespace bluegray {

class RectTransform;

class OverrideButton : public Button {
  public:
    using TransformAction = std::function<void(RectTransform&)>;

    TransformAction _start;
    TransformAction _update;
    float _offset = 0.035f;

    void SetStart(TransformAction action) { _start = std::move(action); }
    void SetUpdate(TransformAction action) { _update = std::move(action); }
    void SetPress(std::function<void()> action);
    void SetOffset(float offset) { _offset = offset; }
    // The nearest of the button's object and its ancestors with that name, or none.
    SceneObject* FindInParent(std::string_view name) const;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace bluegray
