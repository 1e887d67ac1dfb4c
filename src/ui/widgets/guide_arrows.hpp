// The two guide arrows that point the player at the control to press next: the canvas arrow (a new
// copy of the interface registry's template for every placement) and the widget-layer arrow (one
// shared object that is shown and hidden, with a bounce). The registry places them (UIManager);
// these components mark the arrow visible, take it away on their own after a while unless the
// tutorial runs, and clean up when disabled. Main thread only.
//
// Points of attention:
// - A canvas arrow is never reused: disabling it destroys it.
// - The widget arrow's bounce loops back and forth for ever and is rewound to its resting pose when
//   the arrow is disabled.
#pragma once

#include <memory>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Sequence;

class GuideArrow final : public Component {
  public:
    float maxSecondsVisible = 10;

    void ToggleParticles(bool /*visible*/) {}
    void DestroyMe(Vector3 /*position*/);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static Routine Expire(Weak<GuideArrow> self, float seconds);
    RoutineHandle timer_;
};

class WidgetGuideArrow final : public Component {
  public:
    static constexpr float kVisibleSeconds = 10;

    // Where the registry puts the arrow (over the guided widget), and the part that bounces.
    Weak<SceneObject> positionHolder;
    Weak<SceneObject> animationHolder;

    void DestroyMe(Vector3 /*position*/);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static Routine Expire(Weak<WidgetGuideArrow> self);
    void StopBounce();

    std::shared_ptr<Sequence> _sequence;
    Vector3 restPosition_{};
    Vector3 restScale_{1, 1, 1};
    RoutineHandle timer_;
};

// The widget kit's overlay positioning for the widget arrow: its position holder goes where `target`
// is seen in the kit's root space, raised by `raise`.
void PlaceWidgetArrowOver(SceneObject& arrow, SceneObject& target, float raise);

}  // namespace bluegray
