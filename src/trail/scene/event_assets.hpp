// The scene objects that picture the trail's events: a bison, a boulder, a stream comes into view
// on a strip of the landscape as the party nears its event, fades in beside the party, takes part
// in the chosen choice (members walk to it, shoot at it, use it), and goes when the walking wagon
// passes it or when the event is over.
//
// The definitions (which template pictures which event, on which strip, how early) are the trail
// scene's content; the environment creates and removes the objects.
//
// Points of attention:
// - An object fades in over 1 s when it starts and out over 1 s when asked; the renderers beneath
//   it, inactive ones included, fade together.
// - An object without a definition for its event keeps the place it was created at.
// - An object with a 2D body is dropped where it is placed, falls onto the road (a box tagged
//   "Road") and turns static 0.3 s after it met it; without a body it stays where it is placed.
// - Passing the wagon: while the party walks, an object that goes at once (`DestroyAssetInstantly`)
//   and whose circle of 0.4 around it meets the wagon fades out and is destroyed 1.1 s later.
// - A choice's animation without a clip waits by its kind: 4 s for walk-and-stop, 2 s for the
//   others (walk-and-fade fading the member out and back in), then one frame.
// - While an object stands, the wagon shows its event's effect (spoiled food for the unsealed
//   supplies); its destruction switches the effect off.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace bluegray

namespace bluegray::ZOLT::Veldtrek {

class UIComponentCharacter;
class UIEventAsset;

enum class EventTypeDefinition : std::int32_t {
    None = 0,
    StorePackDisplay = 10,
    BisonHunting = 101,
    BerryBounty = 102,
    CampsiteHaven = 105,
    TheSnoringSituation = 106,
    UnsealedSupplies = 107,
    BoulderBlockade = 108,
    BearsRoar = 109,
    ThunderstormDilemma = 110,
    StreamsideStruggle = 111,
    LakeLeisure = 112,
    BanditEncounter = 113,
    TheMysteriousMushrooms = 114,
    TheGreatHoneyHeist = 115,
};

struct EventAssetDefinition {
    bool IsAddressable = false;
    Weak<UIEventAsset> Template;
    std::int32_t LayerIndex = 0;
    Vector3 Offset;
    // How far ahead the object comes, in seconds of walk before the party arrives.
    std::int32_t TriggeringMile = 5;

    // Where the asset catalogue keeps the template of an addressable event's object.
    static std::string RemoteAddress(std::int32_t eventId) {
        return std::to_string(eventId) + "/Trigger.prefab";
    }
};

// What the catalogue hands out for an addressable event: its template object (switched off, not
// in any scene's view), which the loader copies and then destroys.
struct EventTemplate {
    Weak<UIEventAsset> Template;
};

struct EventSceneDefinition {
    std::map<std::int32_t, EventAssetDefinition> Events;
};

struct ChatBubble {
    bool IsPartyCharacter = false;
    std::string Text;
};
struct ChatBubbleList {
    std::vector<ChatBubble> ChatBubbles;
};

class CustomEventAnimation : public Component {
  public:
    enum class AnimationType : std::int32_t {
        Shoot = 0,
        Use = 1,
        WalkAndFade = 2,
        WalkAndIdle = 3,
        WalkAndStop = 4
    };
    enum class DirectionToDestination : std::int32_t { East = 0, West = 1 };

    // A choice's clip: its length in seconds (0: no clip set).
    struct Clip {
        float length = 0;
    };
    struct Playing {
        float length = 0;
        float time = 0;
        bool IsPlaying() const { return time < length; }
    };

    Weak<SceneObject> _characterDestination;
    bool _destroyAssetInstantly = true;
    DirectionToDestination _directionToCharacterDestination = DirectionToDestination::West;
    EventTypeDefinition _eventType = EventTypeDefinition::None;
    std::map<std::int32_t, AnimationType> _eventAnimationsList;
    std::map<std::int32_t, Clip> _eventChoiceClipList;
    std::map<std::int32_t, ChatBubbleList> _eventChoiceChatBubbles;

    std::int32_t ChoiceId() const { return choiceId_; }
    void SetChoiceId(std::int32_t choiceId) { choiceId_ = choiceId; }
    bool DestroyAssetInstantly() const { return _destroyAssetInstantly; }
    DirectionToDestination DirectionToCharacterDestination() const {
        return _directionToCharacterDestination;
    }
    EventTypeDefinition EventType() const { return _eventType; }
    SceneObject* CharacterDestination() const { return _characterDestination.Get(); }

    // The clip map is not empty and, when it has the choice, that clip is set.
    bool HasAnimationClip() const;
    // The chat map is not empty and, when it has the choice, its list is not empty.
    bool HasChatBubbles() const;
    // Plays the choice's clip (none when it has no clip); the state runs with game time.
    std::shared_ptr<const Playing> Play();
    bool IsPlaying() const { return playing_ && playing_->IsPlaying(); }
    // The wagon's effect of this event on or off.
    void PlayWagonFx(bool isEnabled);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::int32_t choiceId_ = 0;
    std::shared_ptr<Playing> playing_;
};

class UIEventAsset : public Component {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kPassingRadius = 0.4f;
    static constexpr float kPassedDestroySeconds = 1.1f;
    static constexpr const char* kTag = "EventAsset";
    // A body that met the road turns static this long after.
    static constexpr float kLandingSeconds = 0.3f;
    static constexpr const char* kRoadTag = "Road";

    std::int32_t EventId = 0;
    Vector3 _offset;

    CustomEventAnimation* GetCustomEventAnimation() const { return _customEventAnimation.Get(); }

    void SetAlpha(float alpha);
    void FadeIn();
    void FadeOut();
    void UpdatePosition();
    // The width the active sprites beneath `parent` cover, in world units.
    static float GetTotalWidth(const SceneObject& parent);
    // The chosen choice's part for `character`: its clip, dialogue or wait (see the header note).
    Routine PlayAnimation(Weak<UIComponentCharacter> character);
    // The object's renderers (collected at its start) and their alpha now.
    float Alpha() const;
    bool Passed() const { return passed_; }
    // The body met the road and has stopped falling for good (static).
    bool Landed() const { return landed_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Routine RunFade(float to);
    Routine DestroyLater(float seconds);
    bool TouchesTheWagon() const;
    Routine Land();

    Weak<CustomEventAnimation> _customEventAnimation;
    Weak<Rigidbody2D> _body;
    bool landing_ = false;
    bool landed_ = false;
    std::vector<Weak<SpriteRenderer>> _spriteRenderers;
    bool passed_ = false;
    int fades_ = 0;
};

}  // namespace bluegray::ZOLT::Veldtrek
