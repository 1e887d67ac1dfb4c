// Two frame-swapping animations of the trail scene beside the figures' own: the party's march into
// a landmark's picture, and a sprite that loops through the frames of its current category.
//
// The march: a controller plays a march clip (scripted orientation and state changes over time)
// and publishes the orientation (eight compass points) and the march state the clip has reached.
// Each marching figure follows both: on every change it takes the sprite library of the state,
// the position and drawing order of the orientation, and loops the orientation's frames.
//
// Points of attention:
// - The controller's values start at N and Idle; a figure shows those until the clip moves on.
// - A figure's start receives both values at once, so its loop starts twice; the second start
//   cancels the first and one loop runs.
// - A state without a sprite library or an orientation without a place throws std::out_of_range
//   when the figure restarts its loop: every value the clip reaches needs an entry.
// - A loop ends at once without a resolver or with a frame time of 0 or less; with a loop count of
//   0 or more it ends after that many passes, the last frame left showing.
// - A loopable sprite's own loop count, when above 0, replaces every count it is asked for.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/cancellation.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/reactive_property.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class SpriteRenderer;
}

namespace bluegray::ZOLT::Veldtrek {

class SpriteLibrary;
class SpriteResolver;

class PartyMarchAnimation : public Component {
  public:
    enum class Orientation : std::int32_t { N = 0, NE = 1, E = 2, SE = 3, S = 4, SW = 5, W = 6, NW = 7 };
    enum class AnimationState : std::int32_t { Idle = 0, StartWalking = 1, StopWalking = 2, Walk = 3 };
    // The orientation's category name ("N" .. "NW").
    static std::string NameOf(Orientation orientation);

    // One step of the march clip: from `time` seconds of the clip on, the march faces
    // `orientation` in `state`.
    struct Key {
        float time = 0;
        Orientation orientation = Orientation::N;
        AnimationState state = AnimationState::Idle;
    };
    struct Clip {
        std::vector<Key> keys;
        float length = 0;
    };
    // A clip being played: its time runs at `speed`, and it is done at its length.
    struct Playing {
        float speed = 1;
        float time = 0;
        float length = 0;
        bool IsDone() const { return time >= length; }
    };

    Clip _animationClip;
    // The values the clip drives; nothing else writes them.
    Orientation _marchOrientation = Orientation::N;
    AnimationState _marchAnimationState = AnimationState::Idle;

    Orientation CurrentOrientation() const { return _orientation.Value(); }
    void SetCurrentOrientation(Orientation orientation) { _orientation.SetValue(orientation); }
    ReactiveProperty<Orientation>& OrientationObservable() { return _orientation; }
    AnimationState CurrentAnimationState() const { return _animationState.Value(); }
    void SetCurrentAnimationState(AnimationState state) { _animationState.SetValue(state); }
    ReactiveProperty<AnimationState>& AnimationStateObservable() { return _animationState; }

    // Plays the clip at twice its speed; the caller watches the returned state for the clip's end.
    std::shared_ptr<const Playing> Play();

  protected:
    void Update() override;

  private:
    ReactiveProperty<Orientation> _orientation{Orientation::N};
    ReactiveProperty<AnimationState> _animationState{AnimationState::Idle};
    std::shared_ptr<Playing> playing_;
};

class PartyMarchAnimationCharacter : public Component {
  public:
    struct PositionForOrientationDefinition {
        Vector2 Position;
        std::int32_t SortingOrder = 0;
    };
    using PositionForOrientation =
        std::map<PartyMarchAnimation::Orientation, PositionForOrientationDefinition>;
    // The sprite-library prefix each march state draws from.
    using AnimationStateSpriteLibrary = std::map<PartyMarchAnimation::AnimationState, std::string>;

    Weak<PartyMarchAnimation> _mainController;
    PartyMarchAnimation::Orientation _orientation = PartyMarchAnimation::Orientation::N;
    PartyMarchAnimation::AnimationState _animationState = PartyMarchAnimation::AnimationState::Idle;
    Weak<SpriteLibrary> _spriteLibrary;
    Weak<SpriteResolver> _spriteResolver;
    Weak<SpriteRenderer> _spriteRenderer;
    PositionForOrientation _positionForOrientation;
    AnimationStateSpriteLibrary _animationStateSpriteLibrary;
    float _framerate = 0.15f;
    float _variableFrameRate = 0;

    // Restarts the loop with the state's library and the orientation's place; `loopCount` below 0
    // loops endlessly. Throws std::out_of_range for a value without an entry.
    Routine StartAnimationAsync(int loopCount);
    void StopAnimation();
    // How many loops were started (the two at the figure's start included).
    int LoopsStarted() const { return loopsStarted_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Restart();
    std::shared_ptr<CancellationTokenSource> _cts;
    Subscription orientationChanged_;
    Subscription stateChanged_;
    int loopsStarted_ = 0;
};

class LoopableSpriteResolverAnimation : public Component {
  public:
    float _framerate = 0.15f;
    Weak<SpriteResolver> _spriteResolver;
    // Above 0, replaces every loop count asked for.
    int _loopCount = -1;

    void StartAnimation(int loopCount);
    Routine StartAnimationAsync(int loopCount);
    void StopAnimation();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<CancellationTokenSource> _cts;
};

}  // namespace bluegray::ZOLT::Veldtrek
