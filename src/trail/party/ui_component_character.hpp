// One figure of the travelling group: a party character, the oxen or the wagon. It animates by
// stepping through the frame labels of one sprite-library category at a time, a number of passes
// or endlessly, and offers the figure's reactions on top (walking, stopping, idling, injury,
// sickness, death, sleep), the dust under a walking figure, a delayed gunshot flash, and the
// facing and drawing order the event actions use.
//
// Points of attention:
// - Starting an animation cancels the one playing; a reaction that was waiting for the cancelled
//   one goes on with its next step as if it had ended.
// - The walk's frame time follows the group's speed, once per pass: 0.15 s at full speed, 0.3 s
//   standing, 0.1 s while any figure plays an event action.
// - A loop whose figure is destroyed ends with it (its routines belong to the figure).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/loop/cancellation.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "trail/party/floating_number.hpp"

namespace bluegray {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

class Character;
enum class CharacterAttribute : std::int32_t;
class SpriteResolver;
class UIComponentCharacterFX;

enum class CharacterAnimation : std::int32_t {
    Idle = 0,
    StartWalking = 1,
    StartWalkingAfflicted = 2,
    StopWalking = 3,
    StopWalkingAfflicted = 4,
    Walk = 5,
    WalkAfflicted = 6,
    Shoot = 7,
    StartUse = 8,
    Use = 9,
    StopUse = 10,
    StartInjury = 11,
    Injury = 12,
    Die = 13,
    Sad = 14,
    Cheer = 15,
};

enum class PartyMemberType : std::int32_t { Character = 0, Oxen = 1, Wagon = 2 };

class UIComponentCharacter : public Component {
  public:
    float _framerate = 0.15f;
    float _variableFrameRate = 0;
    CharacterAnimation _characterAnimation = CharacterAnimation::Idle;
    PartyMemberType _partyMemberType = PartyMemberType::Character;
    Weak<UIComponentCharacterFX> _characterFx;
    Weak<SpriteRenderer> _spriteRenderer;
    Weak<SpriteResolver> _spriteResolver;
    Weak<SpriteRenderer> _shadow;
    Weak<SceneObject> _dustParticles;
    bool _isCharacter = true;
    Weak<SceneObject> _gunShotParticles;
    float _gunShotParticlesDelay = 1.1f;
    // The template of the attribute numbers; none shows no numbers.
    std::optional<FloatingNumber::Look> _damageNumber;
    static constexpr float kFadeSeconds = 0.5f;
    std::int32_t CharacterId = -1;
    float AnimationDuration() const { return _animationDuration; }

    PartyMemberType MemberType() const { return _partyMemberType; }
    bool IsCharacter() const { return _isCharacter; }
    UIComponentCharacterFX* CharacterFx() const { return _characterFx.Get(); }
    const std::shared_ptr<Character>& BoundCharacter() const { return _character; }
    static bool IsPlayingCustomAnimation() { return _isPlayingCustomAnimation; }
    static void SetIsPlayingCustomAnimation(bool playing) { _isPlayingCustomAnimation = playing; }

    // The sprite-library category that `animationState` plays; any value outside the enumeration
    // throws std::out_of_range naming "animationState".
    static std::string GetLabel(CharacterAnimation animationState);
    // The walk time between two x positions at 2 units a second.
    static float GetCharacterMoveSpeed(float endPosX, float startPosX);

    void Set(std::shared_ptr<Character> character);
    // Fire and forget; nothing without a resolver.
    void StartAnimation(CharacterAnimation animationState, int loopCount);
    // Ends when the loop has played `loopCount` passes (endless when negative) or was cancelled.
    Routine StartAnimationAsync(CharacterAnimation animationState, int loopCount);

    void StartWalking();
    void StopWalking();
    void ResetToIdle();
    void SetInjured();
    void SetSick();
    void SetDead();
    void SetSleepy();

    void ToggleDustParticles();
    void ToggleGunShotParticles();
    // The event actions: a visit to the active event's triggered member (walk to it, act, walk
    // back; the member then idles) and the desertion (walk off to x 10, then hidden and put back).
    // The action at the event's scene object: out of the line to its destination point, act
    // there with `animationState` while the object plays its part, and back (nothing without an
    // object). Shooting, using and walking towards it are its three forms.
    void StartEventCustomAction(CharacterAnimation animationState);
    void StartShooting() { StartEventCustomAction(CharacterAnimation::Shoot); }
    void StartUsing() { StartEventCustomAction(CharacterAnimation::Use); }
    void StartWalkingTowardsAsset() { StartEventCustomAction(CharacterAnimation::Idle); }
    // The walk back of that action (fire and forget).
    void StopEventCustomAction();
    void StartWakingUp();
    void StartHealing();
    void StartDeserting();

    // The member's attribute changes float over the figure, each whose whole part is not 0: the
    // attribute's icon, a "+" for a gain, coloured by the number.
    void UpdateCharacter(const Character& character);
    // The standing event object's effects: the wagon's spoiled food for the unsealed supplies,
    // a member's berries, food, mushrooms or honey for the events that have them.
    void PlayWagonFx(bool isEnabled);
    void PlayCharacterFx(bool isActive);
    // The figure fades out (its shadow hidden after) or in (its shadow shown after).
    void FadeOut();
    void FadeIn();

    // In front of the line (one above its own order), or back.
    void ChangeSortingOrder(bool resetToDefault);
    // Out of the line the figure's box stands half a unit lower (so that it passes the others),
    // back in it has its size again. A figure without a box has nothing to change.
    void MoveCharacterOutOfTheLine(bool isOutOfTheLine);
    // Faces the other way (the sprite drawn mirrored).
    void RotateCharacter(bool isRotated);

    // The figure's box, found when it is created, and its size then.
    Weak<BoxCollider2D> _boxCollider2D;
    Vector2 _originalColliderSize{};

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine LoopThroughSprites(CancellationToken token, int loopCount);
    Routine RunStartWalking();
    Routine RunStopWalking();
    Routine RunInjury(bool sick);
    Routine RunSleepy();
    Routine RunGunShot();
    Routine ShowAttributeNumber(CharacterAttribute attribute, float change);
    Routine RunFade(float to);
    Routine RunVisit(bool healing);
    Routine RunDeserting();
    Routine RunEventCustomAction(CharacterAnimation animationState);
    Routine RunStopEventCustomAction();
    // Starts the walk (its first steps awaited, then the loop) and walks the figure to local x
    // `targetX` in `_animationDuration` seconds.
    Routine WalkIn();
    Routine WalkLeg(float targetX);
    bool Afflicted() const;

    static inline bool _isPlayingCustomAnimation = false;
    std::shared_ptr<Character> _character;
    std::int32_t _originalSortingOrder = 0;
    float _animationDuration = 0;
    float _originalX = 0;
    std::shared_ptr<CancellationTokenSource> _cts;
    Subscription dayChanged_;
};

}  // namespace bluegray::ZOLT::Veldtrek
