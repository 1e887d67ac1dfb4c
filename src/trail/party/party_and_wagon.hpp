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
// - The party's stat numbers float over the group and stay while an outcome shows; a change of
//   food or money also punches its group in the header. A dead or deserted member shows no numbers.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/cancellation.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "trail/party/floating_number.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/scene/event_assets.hpp"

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
    // The physics layer "Trail" of the oxen's and the wagon's colliders.
    static constexpr int kTrailLayer = 14;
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

    // The template of the party's stat numbers; none shows no numbers.
    std::optional<FloatingNumber::Look> _damageNumber;
    // Where the numbers rise from, from the group's place.
    static constexpr Vector3 kStatNumberOffset{3, 3, 0};
    // How long stat numbers stay: while an outcome shows (a day's share), or, for the numbers of
    // a choice whose outcome is still to come, until that outcome has shown and been read.
    enum class StatsFor { DayShare, ComingOutcome };
    // Floats each change that is not 0 (keys: item and attribute names, "hour") and punches the
    // header's food or money.
    void UpdatePartyStats(const std::vector<std::pair<std::string, std::int32_t>>& stats,
                          StatsFor kind = StatsFor::DayShare);
    // Keeps `number` shown while the outcome overlay shows an outcome (first waiting for it to
    // show, for a coming outcome), then lets it run out.
    void WaitForOutcome(FloatingNumber& number, StatsFor kind = StatsFor::DayShare);
    // The member's attribute changes float over its figure.
    void UpdateCharacter(const Character& character);
    // The number a stat change shows: its left text (the label and the coloured sign) and the
    // colour (red for a loss and for lost hours, green otherwise).
    static FloatingNumber::Look StatNumberLook(const FloatingNumber::Look& base, const std::string& key,
                                               std::int32_t value);

    // The member with that id says a line of `bubbleType` over its figure (nothing for a dead or
    // deserted member, or one that is no character figure); an id the trail lacks throws
    // std::out_of_range.
    void SelectSpeakerFromTrail(std::int32_t characterId,
                                UIComponentSpeechBubble::SpeechBubbleType bubbleType,
                                const std::string& customText);
    // An event's dialogue between `character` and the scene's other figure: the tap-to-continue
    // layer shows, and after 1 s each line is said in turn, the next after a tap; the bubble and
    // the layer go after the last.
    Routine StartChatBubbleDialogue(Weak<UIComponentCharacter> character, Weak<SceneObject> secondCharacter,
                                    std::vector<ChatBubble> chatBubbles);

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
    Routine ShowStatNumber(std::string key, std::int32_t value, StatsFor kind);
    Routine KeepWhileOutcomeShows(Weak<FloatingNumber> number, StatsFor kind);
    std::shared_ptr<CancellationTokenSource> Renew();

    static inline float _movingSpeed = MaxSpeed;
    static inline bool _isMoving = false;
    std::shared_ptr<CancellationTokenSource> _cancellationTokenSource;
    Subscription walking_;
    std::vector<Subscription> enabled_;
};

}  // namespace bluegray::ZOLT::Veldtrek
