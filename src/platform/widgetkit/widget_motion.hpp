// Widget-kit motions: a spring that pulls an object's local position to a target (in game time;
// the closer it gets, the slower it moves), and a rotation tween of an object about the axis facing
// the viewer that plays forwards (from `from` to `to`) or backwards. Main thread only.
//
// Points of attention:
// - A new spring on the same object replaces the running one; the spring ends on the target.
// - The rotation is state for the kit to draw: the tween's `angle` in degrees.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class SpringPosition final : public Component {
  public:
    Vector3 target{};
    float strength = 10;

    // Starts (or redirects) the spring of `object` towards `position`.
    static SpringPosition& Begin(SceneObject& object, Vector3 position, float strength);
    bool IsMoving() const { return Enabled(); }

  protected:
    void Update() override;
};

class TweenRotation final : public Component {
  public:
    float from = 0;
    float to = 180;
    float duration = 0.3f;
    float angle = 0;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // True after PlayForward, false after PlayReverse.
    bool PlayingForward() const { return forward_; }

  private:
    void Play(bool forward);
    static Routine Run(Weak<TweenRotation> self, float start, float end, float seconds);

    bool forward_ = false;
    RoutineHandle routine_;
};

}  // namespace bluegray
