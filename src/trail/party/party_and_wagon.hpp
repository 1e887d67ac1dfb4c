// The travelling group on the trail: the four party characters, the oxen and the wagon, each a
// character figure. It turns the trail's walking flag into a smooth start and stop (the speed
// ramps over 1.5 s), moves the group along the road while it moves, shows or hides the characters
// as they die or desert, and keeps the movement state the landscape and the figures read. One per
// trail scene, registered in the service locator while it exists.
//
// Points of attention:
// - A start cancels a running stop and a stop a running start, so the two ramps never write the
//   speed at once; a cancelled ramp leaves `IsMoving` as it was.
// - Walking-flag changes before the trail's configuration has arrived are ignored.
// - Position i of the figure list belongs to the trail character with id i + 1; the oxen and the
//   wagon stand after the four characters.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/cancellation.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray::ZOLT::Veldtrek {

class Character;
class UIComponentCharacter;

class PartyAndWagon : public Component {
  public:
    enum class CharacterIdDefinition : std::int32_t {
        CharacterOne = 1,
        CharacterTwo = 2,
        CharacterThree = 3,
        CharacterFour = 4,
    };

    static constexpr float MaxSpeed = 2.0f;
    static constexpr float Duration = 1.5f;

    static float MovingSpeed() { return _movingSpeed; }
    static bool IsMoving() { return _isMoving; }
    // Back to a fresh program's values (tests).
    static void ResetMovementForTests();

    std::vector<Weak<UIComponentCharacter>> _entities;
    const std::vector<Weak<UIComponentCharacter>>& Entities() const { return _entities; }

    void StartAnimation();
    void StopAnimation();
    Routine StartAnimationAsync();
    Routine StopAnimationAsync();
    void ToggleMovement(bool isMoving);
    void DisplayCharacters();
    UIComponentCharacter* GetCharacterById(std::int32_t characterId) const;
    std::vector<UIComponentCharacter*> GetAllActiveCharacters() const;
    UIComponentCharacter* GetWagon() const;
    void SetCharacterWalking();
    void SetCharacterIdle();
    void ResetCharacterToIdle(std::int32_t characterId);

    // The trail scene's group: four characters, the oxen and the wagon on the road, followed by
    // the trail view.
    static PartyAndWagon* Build();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static void SetMoving(bool moving);
    Routine SmoothStart(CancellationToken token);
    Routine SmoothStop(CancellationToken token);
    std::shared_ptr<CancellationTokenSource> Renew();

    static inline float _movingSpeed = MaxSpeed;
    static inline bool _isMoving = false;
    std::shared_ptr<CancellationTokenSource> _cancellationTokenSource;
    Subscription walking_;
    std::vector<Subscription> enabled_;
};

}  // namespace bluegray::ZOLT::Veldtrek
