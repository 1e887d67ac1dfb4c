/*
 * Carries a pressed answer to the trail manager, with the party's figures acting it out in
 * between. A party choice goes straight to sending; a character choice first hands over to the
 * outcome overlay, and a button set up for one member then sends it with that member. Both routes
 * store the choice on the active event before SendAfterAnimations starts, because the lost-day
 * check reads it there. That routine plays the figures, waits for them, shows the lost day and
 * sends last, while a landmark event goes directly to sending.
 */
#include "trail/ui/ui_component_event_choice_button.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_event_choices.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

// Member 3 gives "character_3_avatar".
std::string UIComponentEventChoiceButton::AvatarSprite(std::int32_t characterId) {
    return fmt::format("character_{}_avatar", characterId);
}

void UIComponentEventChoiceButton::Awake() {
    views::Show(_icon, false);
}

void UIComponentEventChoiceButton::Enter(int order) {
    _entranceDelay = static_cast<float>(order) * 0.1f;
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // Held weakly because the button may be removed by a rebuild before the punch completes.
    const Weak<RectTransform> target(rect);
    PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1)
        ->SetEase(Ease::OutCirc)
        .SetDelay(_entranceDelay)
        .OnComplete([target] {
            // Puts the scale at exactly 1 whatever the punch left behind.
            if (RectTransform* r = target.Get()) r->localScale = {1, 1, 1};
        });
}

void UIComponentEventChoiceButton::Set(const EventChoice& choice, int order) {
    _choice = choice;
    ScaleButton* button = _button.Get();
    if (button == nullptr) return;
    views::SetText(button->Label, choice.Text);
    Enter(order);
    // A button set a second time would otherwise run its old handler along with the new one. An
    // actor that is neither the party nor a character leaves the button without a handler.
    button->onClick.RemoveAllListeners();
    if (choice.Actor == EventActor::Party)
        button->onClick.AddListener([this] { OnPartyChoice(); });
    else if (choice.Actor == EventActor::Character)
        button->onClick.AddListener([this] { ListCharacters(); });
}

void UIComponentEventChoiceButton::SetAsCharacter(std::shared_ptr<Character> character, int order,
                                                  const EventChoice& choice) {
    _choice = choice;
    _character = std::move(character);
    ScaleButton* button = _button.Get();
    // Without a member the button keeps its former text and handlers, although the choice is
    // already stored.
    if (button == nullptr || !_character) return;
    views::SetText(button->Label, _character->Name);
    if (Image* icon = _icon.Get()) {
        // The sprite goes in before the icon is shown, so the hidden picture never appears without
        // its avatar being requested.
        ResourcesHelper::SetUISprite(*icon, AvatarSprite(_character->Id));
        icon->Object().SetActive(true);
    }
    Enter(order);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnCharacterChoice(); });
}

// Nothing is recorded on the event yet; that happens once a member is picked, in
// OnCharacterChoice.
void UIComponentEventChoiceButton::ListCharacters() {
    if (!_choice || !ServiceLocator::Has<UIComponentOutcomeOverlay>()) return;
    ServiceLocator::Get<UIComponentOutcomeOverlay>()->SetActiveEventChoicesCharacters(*_choice);
}

void UIComponentEventChoiceButton::OnPartyChoice() {
    GameData& data = GameData::Instance();
    if (!_choice || !data.ActiveEvent) return;
    // Has to be set before the routine runs: CheckForDayChangeChoiceAnimation finds no lost day
    // when the event has no current choice.
    data.ActiveEvent->CurrentChoice = *_choice;
    if (ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Get<UIComponentEventChoices>()->Hide(0);
    // The routine runs on the panel: this button goes with the next build of the buttons.
    if (ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Get<UIComponentEventChoices>()->StartRoutine(SendAfterAnimations(*_choice, nullptr));
}

void UIComponentEventChoiceButton::OnCharacterChoice() {
    GameData& data = GameData::Instance();
    if (!_choice || !data.ActiveEvent) return;
    data.ActiveEvent->CurrentChoice = *_choice;
    if (ServiceLocator::Has<UIComponentCharacterCards>())
        ServiceLocator::Get<UIComponentCharacterCards>()->Hide(0);
    if (ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Get<UIComponentEventChoices>()->Hide(0);
    if (ServiceLocator::Has<VeldUIView>())
        ServiceLocator::Get<VeldUIView>()->SetSpeechBubbleForChosenCharacter(_character);
    if (ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Get<UIComponentEventChoices>()->StartRoutine(
            SendAfterAnimations(*_choice, _character));
}

// Static, and takes its arguments by value, so the coroutine keeps its own copy of the choice and
// a share in the member. A reference to the button's fields would dangle once the buttons are
// rebuilt during a wait.
Routine UIComponentEventChoiceButton::SendAfterAnimations(EventChoice choice,
                                                          std::shared_ptr<Character> character) {
    const GameData& data = GameData::Instance();
    const bool landmark = data.ActiveEvent && data.ActiveEvent->IsLandmarkEvent();
    if (!landmark) {
        PlayChoiceAnimation(choice, character.get());
        // The members act the choice out before it goes to the server (an action starts at once).
        if (UIComponentCharacter::IsPlayingCustomAnimation()) {
            auto acted = [] { return !UIComponentCharacter::IsPlayingCustomAnimation(); };
            co_await WaitUntil(acted);
        }
        (void)co_await CheckForDayChangeChoiceAnimation();
    }
    // The manager is looked up only now, after the waits, since it may have been unregistered
    // meanwhile; without one the choice is not sent.
    if (ServiceLocator::Has<VeldtrekManager>())
        ServiceLocator::Get<VeldtrekManager>()->ChooseEventOption(choice, std::move(character));
}

void UIComponentEventChoiceButton::PlayChoiceAnimation(const EventChoice& choice,
                                                       const Character* character) {
    const GameData& data = GameData::Instance();
    const auto event = data.ActiveEvent;
    if (!event || !ServiceLocator::Has<PartyAndWagon>()) return;
    PartyAndWagon* party = ServiceLocator::Get<PartyAndWagon>();
    // With the event's object standing, the members act the choice out at it when it has a part
    // for the choice; a party choice does nothing else then, a member's choice may still heal.
    const TrailEnvironment* environment =
        ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>() : nullptr;
    if (environment != nullptr && environment->HasEventAsset()) {
        // True means the object has a part for this choice, not that a figure moved, and it ends
        // the acting here.
        if (PlayAssetChoiceAnimation(*environment->LastEventAsset(), *party, choice, character)) return;
        if (character == nullptr) return;
    }
    if (!event->TriggeredCharacter) return;
    const std::int32_t memberId = event->TriggeredCharacter->Id;
    if (character == nullptr) {
        // A party choice on a sleeper: another member, picked at random, wakes it, unless the
        // choice spends the day on it.
        if (!event->IsSleepyCharacterEvent() || data.EventChoiceHasLostADayOption(event->Id, choice.Id))
            return;
        const std::vector<UIComponentCharacter*> figures = party->GetAllActiveCharacters();
        // With one figure or none there is nobody else to do the waking, so the sleeper is set
        // back to idle directly.
        if (figures.size() <= 1) {
            party->ResetCharacterToIdle(memberId);
            return;
        }
        // Static with a fixed seed: the picks continue one sequence across calls, and that
        // sequence is the same in each run.
        static std::minstd_rand generator(20119);
        std::size_t pick = std::uniform_int_distribution<std::size_t>(0, figures.size() - 1)(generator);
        // If the sleeper itself is drawn, the next figure takes over: with three figures and the
        // sleeper at index 2, (2 + 1) % 3 gives 0. At least two figures exist here, so the step
        // lands on a different one.
        if (figures[pick]->CharacterId == memberId) pick = (pick + 1) % figures.size();
        figures[pick]->StartWakingUp();
        return;
    }
    // A member chosen for the injured or the sick one heals them.
    if (event->IsBrokenLegEvent() || event->IsSicklyTrailEvent())
        if (UIComponentCharacter* healer = party->GetCharacterById(character->Id)) healer->StartHealing();
}

bool UIComponentEventChoiceButton::PlayAssetChoiceAnimation(UIEventAsset& asset, PartyAndWagon& party,
                                                            const EventChoice& choice,
                                                            const Character* character) {
    CustomEventAnimation* animation = asset.GetCustomEventAnimation();
    // False here and just below sends the caller on to its fallback, where a chosen member may
    // still heal.
    if (animation == nullptr) return false;
    const auto found = animation->_eventAnimationsList.find(choice.Id);
    if (found == animation->_eventAnimationsList.end()) return false;
    // The object is told the choice before any figure starts on it.
    animation->SetChoiceId(choice.Id);
    using Type = CustomEventAnimation::AnimationType;
    const Type type = found->second;
    if (character != nullptr) {
        UIComponentCharacter* figure = party.GetCharacterById(character->Id);
        // A member without a figure still counts as handled, which keeps the caller from starting
        // the healing instead.
        if (figure == nullptr) return true;
        // For a single member, every type other than use and shoot means walking to the object.
        // The party branch further down is stricter and walks only for the three walking types.
        if (type == Type::Use)
            figure->StartUsing();
        else if (type == Type::Shoot)
            figure->StartShooting();
        else
            figure->StartWalkingTowardsAsset();
        return true;
    }
    const std::vector<UIComponentCharacter*> figures = party.GetAllActiveCharacters();
    if (figures.empty()) return true;
    if (type == Type::Use) {
        // For this event one figure picked at random does the using; for other events the whole
        // party does.
        if (animation->EventType() == EventTypeDefinition::UnsealedSupplies) {
            static std::minstd_rand generator(20114);
            figures[std::uniform_int_distribution<std::size_t>(0, figures.size() - 1)(generator)]
                ->StartUsing();
            return true;
        }
        for (UIComponentCharacter* figure : figures) figure->StartUsing();
        return true;
    }
    // Any type left over, shooting included, moves nobody in a party choice but is still reported
    // as handled.
    if (type == Type::WalkAndFade || type == Type::WalkAndIdle || type == Type::WalkAndStop)
        for (UIComponentCharacter* figure : figures) figure->StartWalkingTowardsAsset();
    return true;
}

// The result is true on every path, so it tells only that the check has finished, and
// SendAfterAnimations discards it.
Task<bool> UIComponentEventChoiceButton::CheckForDayChangeChoiceAnimation() {
    co_await NextFrame{};
    GameData& data = GameData::Instance();
    // This local is kept across the two-second wait, so the sleeper test afterwards concerns the
    // event the day was lost on, even if another has become active.
    const auto event = data.ActiveEvent;
    if (!event || event->IsLandmarkEvent() || !event->CurrentChoice) co_return true;
    // The cost is looked up by event and choice together, and a choice that costs no day ends here
    // without touching the flag.
    if (!data.EventChoiceHasLostADayOption(event->Id, event->CurrentChoice->Id)) co_return true;
    // The flag stays up for the wait below and is then lowered; the caller sends the choice only
    // after that.
    data.SetIsDayChanged(true);
    co_await WaitSeconds{2.0};
    GameData::Instance().SetIsDayChanged(false);
    // The sleeper the lost day was spent on wakes by itself.
    if (event->IsSleepyCharacterEvent() && event->TriggeredCharacter && ServiceLocator::Has<PartyAndWagon>())
        ServiceLocator::Get<PartyAndWagon>()->ResetCharacterToIdle(event->TriggeredCharacter->Id);
    co_return true;
}

UIComponentEventChoiceButton* UIComponentEventChoiceButton::Build(SceneObject& holder, bool withAvatar) {
    using namespace views;
    // Made with an empty caption, which Set or SetAsCharacter fills later through the Label
    // reference assigned below.
    auto* scale =
        MakeButton<ScaleButton>(withAvatar ? "Character" : "Choice", &holder, {860, 130}, {}, std::string());
    Text* caption = Caption(scale);
    caption->color = Color::White();
    scale->Label = Weak<Text>(caption);
    if (Image* image = scale->Object().GetComponent<Image>()) {
        image->spriteName = "vt_choice_button";
        image->color = Color{0.36f, 0.2f, 0.1f, 1};
    }
    auto* button = scale->Object().AddComponent<UIComponentEventChoiceButton>();
    button->_button = Weak<ScaleButton>(scale);
    if (withAvatar) {
        Image* icon = Picture("Avatar", &scale->Object(), {110, 110}, {-360, 0});
        button->_icon = Weak<Image>(icon);
        // Stays hidden until SetAsCharacter has a member to show.
        icon->Object().SetActive(false);
        if (RectTransform* rect = caption->Object().GetComponent<RectTransform>()) {
            // Narrows the caption to clear the avatar. On a button reaching from -430 to 430 the
            // picture covers -415 to -305 and the text -280 to 400, a gap of 25.
            rect->sizeDelta = {680, 130};
            rect->anchoredPosition = {60, 0};
        }
    }
    return button;
}

}  // namespace bluegray::ZOLT::Veldtrek
