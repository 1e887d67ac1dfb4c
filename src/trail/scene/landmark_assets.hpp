// The four landmark pictures (the templates of the landmarks 2, 3, 4 and 9): each arrives (the
// screen covers at 3 s, the trail pauses, the picture is revealed at 4.5 s and its overview grows,
// the detail fades in, the rewards step at 8 s, at 6 s for the landmark 9 whose overview takes its
// size at once), then plays the party's march into it, after which the landmark's choices show;
// the chosen outcome plays its animation with a zoom of the landmark view; the exit covers the
// screen again, resumes the trail, releases the picture 2 s later and brings the trail view back to
// its resting size.
//
// Points of attention:
// - Each sequence drops the callbacks the last one left on the landmark view's covering events
//   before it adds its own.
// - The landmark 9 plays no outcome animation; the others play none for a choice they do not know.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/scene/landmark_handler.hpp"

namespace bluegray {
class CameraRig;
class SpriteRenderer;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

class PartyMarchAnimation;

// What the four pictures share; each variant differs by the steps its number selects.
class LandmarkScene : public LandmarkAsset {
  public:
    Weak<SpriteRenderer> _overview;
    Weak<SpriteRenderer> _detail;
    Weak<SpriteRenderer> _gate;
    Weak<SceneObject> _march;
    Weak<SceneObject> _waterRipples;
    Weak<SceneObject> _vfx;
    Weak<SceneObject> _choice1Npc;
    Weak<SceneObject> _choice2Npc;
    Weak<SceneObject> _choice3Npc;
    Weak<PartyMarchAnimation> _marchAnimator;
    Weak<LandmarkAnimation> _choice1Animator;
    Weak<LandmarkAnimation> _choice2Animator;
    Weak<LandmarkAnimation> _choice3Animator;
    Weak<SceneObject> _sleepParticles;
    Weak<SceneObject> _fireParticles;
    Weak<LandmarkCharactersAnimation> _charactersAnimation;
    Weak<SceneObject> _messengersAnimation;
    Weak<CameraRig> _transitionFX;

    Routine EnterLandmark() override;
    Routine WaitForOutcome(std::int32_t choiceId) override;
    void ExitLandmark() override;
    // The choice's outcome animation and the figure that stands for the choice meanwhile.
    virtual std::pair<LandmarkAnimation*, SceneObject*> GetSelectorAnimator(std::int32_t choiceId) const = 0;
    std::int32_t Variant() const { return variant_; }

  protected:
    explicit LandmarkScene(std::int32_t variant) : variant_(variant) {}
    void Start() override;

  private:
    void RemoveCovering();
    // The trail camera's exit transition covers the scene: `covering` when it starts, `covered`
    // when it has ended (both at once without the camera).
    void CoverWithTransition(std::function<void()> covering, std::function<void()> covered);
    Routine PlayMarch();
    Routine ShowChoicesAfterCharacters();
    float OverviewSize() const;
    float OverviewSeconds() const;

    std::int32_t variant_;
    bool started_ = false;
    Subscription coveringStarted_;
    Subscription coveringEnded_;
    std::shared_ptr<Sequence> sequence_;
};

class LandmarkAsset2 : public LandmarkScene {
  public:
    LandmarkAsset2() : LandmarkScene(2) {}
    std::pair<LandmarkAnimation*, SceneObject*> GetSelectorAnimator(std::int32_t choiceId) const override;
};
class LandmarkAsset3 : public LandmarkScene {
  public:
    LandmarkAsset3() : LandmarkScene(3) {}
    std::pair<LandmarkAnimation*, SceneObject*> GetSelectorAnimator(std::int32_t choiceId) const override;
};
class LandmarkAsset4 : public LandmarkScene {
  public:
    LandmarkAsset4() : LandmarkScene(4) {}
    std::pair<LandmarkAnimation*, SceneObject*> GetSelectorAnimator(std::int32_t choiceId) const override;
};
class LandmarkAsset9 : public LandmarkScene {
  public:
    LandmarkAsset9() : LandmarkScene(9) {}
    std::pair<LandmarkAnimation*, SceneObject*> GetSelectorAnimator(std::int32_t choiceId) const override;
};

// The template of the landmark `variant` (2, 3, 4 or 9) under `parent`: its pictures, the party's
// march, its choices' figures and animations.
SceneObject* BuildLandmarkTemplate(std::int32_t variant, SceneObject& parent);

}  // namespace bluegray::ZOLT::Veldtrek
