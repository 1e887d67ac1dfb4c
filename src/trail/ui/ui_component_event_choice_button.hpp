// One button of the event's choice panel: a text button for a party or a one-character choice, or
// an avatar button that carries a one-character choice out with one member of the party. Pressing
// it records the choice on the active event, slides the panel out, waits out a lost day when the
// choice costs one, and then sends the choice through the trail's controller.
//
// Points of attention:
// - Each button enters with a punch of its scale after its position in the list x 0.1 s; the
//   position, not the count of buttons made, sets it, so a left-out choice leaves a gap.
// - The trail's landmark event sends at once: no lost-day wait.
// Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "trail/model/trail_records.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class PartyAndWagon;
class UIEventAsset;

class UIComponentEventChoiceButton : public Component {
  public:
    // The sprite of a member's avatar in the trail's interface atlas.
    static std::string AvatarSprite(std::int32_t characterId);

    Weak<Image> _icon;
    Weak<ScaleButton> _button;
    std::optional<EventChoice> _choice;
    std::shared_ptr<Character> _character;
    // The delay of the entrance punch (the button's position x 0.1 s).
    float _entranceDelay = 0;

    ScaleButton* Button() const { return _button.Get(); }

    void Set(const EventChoice& choice, int order);
    void SetAsCharacter(std::shared_ptr<Character> character, int order, const EventChoice& choice);
    void ListCharacters();
    // The lost day of the pressed choice, when it costs one: the day-changed flag for 2 s.
    static Task<bool> CheckForDayChangeChoiceAnimation();
    // What the members act out for a choice before it is sent (without an event object on the
    // road): a waker for a sleeper, a healer for the injured or the sick member.
    static void PlayChoiceAnimation(const EventChoice& choice, const Character* character);
    // The members' part at the event's standing object: the chosen member, or the party, walks to
    // it, uses it or shoots at it, by the object's animation for the choice; false when the object
    // has none for it.
    static bool PlayAssetChoiceAnimation(UIEventAsset& asset, PartyAndWagon& party, const EventChoice& choice,
                                         const Character* character);

    // A button under `holder`: with an avatar picture when `withAvatar`.
    static UIComponentEventChoiceButton* Build(SceneObject& holder, bool withAvatar);

  protected:
    void Awake() override;

  private:
    void Enter(int order);
    void OnPartyChoice();
    void OnCharacterChoice();
    // Runs on the choice panel, which outlives the buttons it rebuilds.
    static Routine SendAfterAnimations(EventChoice choice, std::shared_ptr<Character> character);
};

}  // namespace bluegray::ZOLT::Veldtrek
