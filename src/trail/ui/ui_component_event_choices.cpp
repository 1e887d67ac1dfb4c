/*
 * Swaps the buttons of one sliding panel between an event's choices, the members who can act, and
 * a single button to go on. Each of the three builds clears the previous buttons and adds its own
 * through AddButton, which derives a button's row from how many buttons_ already holds.
 * _buttonsCreated tells ChooseAsync, which waits on it frame by frame, that a build of choices or
 * members is finished. Show and Hide move and fade the panel without touching its buttons.
 */
#include "trail/ui/ui_component_event_choices.hpp"

#include <string>
#include <utility>

#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/ui_component_destination_card.hpp"
#include "trail/ui/ui_component_event_choice_button.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

constexpr float kShownY = 100;
constexpr float kHiddenY = -1500;
constexpr float kButtonStep = 150;
// From the top of the holder down: four buttons fit.
constexpr float kFirstButtonY = 225;
// While a member is picked the party's cards stand higher, over the member list; the prompt and
// the members' rows fit under them.
constexpr float kListingCardsY = 700;
constexpr float kFirstMemberY = 120;
constexpr float kMemberStep = 140;

bool WithTheParty(const Character& character) {
    return !character.IsDead() && !character.HasDeserted();
}

}  // namespace

void UIComponentEventChoices::Awake() {
    if (!ServiceLocator::Has<UIComponentEventChoices>())
        ServiceLocator::Register<UIComponentEventChoices>(this);
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
    if (RectTransform* rect = _rectTransform.Get()) rect->anchoredPosition.y = kHiddenY;
}

// OnDisable has lowered _buttonsCreated, so after a re-enable the routine waits for a new build
// instead of pressing a button left from before.
void UIComponentEventChoices::OnEnable() {
    StartRoutine(ChooseAsync());
}

Routine UIComponentEventChoices::ChooseAsync() {
    if (!UIComponentDestinationCard::IsAutoPlayEnabled) co_return;
    while (!_buttonsCreated) co_await NextFrame{};
    const std::vector<UIComponentEventChoiceButton*> shown = Buttons();
    if (shown.empty()) co_return;
    // A rebuild during the wait may destroy the button, so a weak handle is carried across it and
    // looked up again afterwards.
    const Weak<UIComponentEventChoiceButton> first(shown.front());
    co_await WaitSeconds{0.2};
    if (UIComponentEventChoiceButton* button = first.Get())
        if (ScaleButton* press = button->Button()) press->Press();
}

void UIComponentEventChoices::OnDestroy() {
    // An instance that found the place taken in Awake must not remove the one registered there,
    // hence the identity check.
    if (ServiceLocator::Has<UIComponentEventChoices>() &&
        ServiceLocator::Get<UIComponentEventChoices>() == this)
        ServiceLocator::Unregister<UIComponentEventChoices>();
}

std::vector<UIComponentEventChoiceButton*> UIComponentEventChoices::Buttons() const {
    std::vector<UIComponentEventChoiceButton*> out;
    for (const auto& button : buttons_)
        if (UIComponentEventChoiceButton* b = button.Get()) out.push_back(b);
    return out;
}

void UIComponentEventChoices::ClearButtonHolder() {
    for (const auto& button : buttons_)
        if (UIComponentEventChoiceButton* b = button.Get()) Destroy(&b->Object());
    // Emptied at once, as AddButton counts this list: stale entries would push the next build's
    // first button down the panel.
    buttons_.clear();
}

// Returns null when the holder is gone, so callers check. The row comes from the count before the
// new button is added: with two choices in place the third stands at 225 - 2 * 150 = -75.
UIComponentEventChoiceButton* UIComponentEventChoices::AddButton(bool withAvatar) {
    SceneObject* holder = _holder.Get();
    if (holder == nullptr) return nullptr;
    UIComponentEventChoiceButton* button = UIComponentEventChoiceButton::Build(*holder, withAvatar);
    if (RectTransform* rect = button->GetComponent<RectTransform>())
        rect->anchoredPosition = {0, withAvatar
                                         ? kFirstMemberY - kMemberStep * static_cast<float>(buttons_.size())
                                         : kFirstButtonY - kButtonStep * static_cast<float>(buttons_.size())};
    buttons_.emplace_back(button);
    return button;
}

void UIComponentEventChoices::Set(std::shared_ptr<ActiveEvent> activeEvent) {
    views::Show(_characterDescriptionHolder, false);
    // Choices offered again after a member list: the cards go back over the bottom menu.
    UIComponentOutcomeOverlay::PlaceCharacterCards(UIComponentCharacterCards::kRestY);
    _activeEvent = std::move(activeEvent);
    _buttonsCreated = false;
    ClearButtonHolder();
    // With no event the old buttons are already gone and _buttonsCreated stays false, so a waiting
    // ChooseAsync presses nothing.
    if (!_activeEvent) return;
    int alive = 0;
    for (const auto& [id, member] : _activeEvent->Trail().Characters)
        if (member && WithTheParty(*member)) ++alive;
    views::Show(_holder, !_activeEvent->Choices.empty());
    for (std::size_t i = 0; i < _activeEvent->Choices.size(); ++i) {
        const EventChoice& choice = _activeEvent->Choices[i];
        // SetForCharacters leaves the triggered member out of its list, so with at most one member
        // alive that list could come up empty.
        if (_activeEvent->TriggeredCharacter && alive <= 1 && choice.Actor == EventActor::Character) continue;
        // The number passed is the index in Choices, not the row: when choice 1 is left out,
        // choice 2 gets the number 2 but stands in the second row, at 75.
        if (UIComponentEventChoiceButton* button = AddButton(false)) button->Set(choice, static_cast<int>(i));
    }
    _buttonsCreated = true;
}

// Works on the event that Set stored. The choice is read until the last row is built, so it must
// outlive the clearing of the old buttons.
void UIComponentEventChoices::SetForCharacters(const EventChoice& choice) {
    UIComponentOutcomeOverlay::PlaceCharacterCards(kListingCardsY);
    if (ServiceLocator::Has<UIComponentCharacterCards>())
        ServiceLocator::Get<UIComponentCharacterCards>()->Show(0);
    // The view closes in on the party, a little left and down, while a member is picked.
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
        cameras->ZoomInTrailCamera(VeldtrekCameraManager::kTrailRestingSize, 1.5f, -0.28f, -0.331f);
    views::SetText(_characterDescriptionLabel, choice.ActorBrief);
    if (SceneObject* prompt = _characterDescriptionHolder.Get()) {
        prompt->SetActive(true);
        if (RectTransform* rect = prompt->GetComponent<RectTransform>()) {
            const Weak<RectTransform> target(rect);
            PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1)->SetEase(Ease::OutExpo).OnComplete([target] {
                if (RectTransform* r = target.Get()) r->localScale = {1, 1, 1};
            });
        }
    }
    _buttonsCreated = false;
    ClearButtonHolder();
    // An event of a trail replaced meanwhile reads its trail no more.
    if (_activeEvent && _activeEvent == GameData::Instance().ActiveEvent) {
        int number = 0;
        for (const auto& [id, member] : _activeEvent->Trail().Characters) {
            // Counts the members passed over too, so the number is the place among the trail's
            // characters. With three members, the second dead and none triggered, the third gets
            // order 2 but stands in the second row, at 120 - 140 = -20.
            const int order = number++;
            if (!member || !WithTheParty(*member)) continue;
            if (_activeEvent->TriggeredCharacter && _activeEvent->TriggeredCharacter->Id == member->Id)
                continue;
            if (UIComponentEventChoiceButton* button = AddButton(true))
                button->SetAsCharacter(member, order, choice);
        }
    }
    // Started here because the routine from OnEnable may have ended with an earlier press. Whether
    // it begins at once and waits for the flag or begins later, it sees the finished list.
    StartRoutine(ChooseAsync());
    _buttonsCreated = true;
}

// The button gets its name and text here but no action: wiring the press is left to the caller,
// who gets null when the holder is gone.
ScaleButton* UIComponentEventChoices::SetContinueButton() {
    views::Show(_characterDescriptionHolder, false);
    ClearButtonHolder();
    views::Show(_holder, true);
    UIComponentEventChoiceButton* button = AddButton(false);
    if (button == nullptr) return nullptr;
    button->Object().SetName("Continue");
    views::SetText(button->Button()->Label, texts::Term("Continue"));
    return button->Button();
}

void UIComponentEventChoices::Show(float delay) {
    RectTransform* rect = _rectTransform.Get();
    CanvasGroup* group = _canvasGroup.Get();
    if (rect == nullptr || group == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    TweenRunner::Instance().KillTweensOf(group);
    AnchorPosY(*rect, kShownY, 0.5f)->SetEase(Ease::OutBack).SetDelay(delay);
    // The day flag is cleared when the choices are fully visible; the header answers the change
    // through RotatePositionPointer.
    Fade(*group, 1, 0.5f)->SetEase(Ease::OutCirc).SetDelay(delay).OnComplete([] {
        GameData& data = GameData::Instance();
        if (data.IsDayChanged()) data.SetIsDayChanged(false);
    });
}

void UIComponentEventChoices::Hide(float delay) {
    RectTransform* rect = _rectTransform.Get();
    CanvasGroup* group = _canvasGroup.Get();
    if (rect == nullptr || group == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    TweenRunner::Instance().KillTweensOf(group);
    AnchorPosY(*rect, kHiddenY, 0.5f)->SetEase(Ease::InBack).SetDelay(delay);
    Fade(*group, 0, 0.5f)->SetEase(Ease::InCirc).SetDelay(delay);
}

SceneObject* UIComponentEventChoices::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Event Choices", &parent, {1000, 760}, {0, kHiddenY});
    auto* rect = root->GetComponent<RectTransform>();
    // Anchors and pivot at the bottom centre make anchoredPosition.y the height of the panel's
    // lower edge over the parent's: at -1500 the 760 high panel has its top at -740, out of sight
    // below.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    auto* group = root->AddComponent<CanvasGroup>();
    // The prompt shows only while a member is picked: under the raised cards.
    SceneObject* prompt = MakeRect("Prompt", root, {900, 70}, {0, 175});
    Text* promptLabel = Label("Text", prompt, {900, 70}, {}, 34);
    promptLabel->alignment = Text::Alignment::Center;
    SceneObject* holder = MakeRect("Buttons", root, {900, 600}, {0, -60});
    auto* choices = root->AddComponent<UIComponentEventChoices>();
    choices->_characterDescriptionHolder = Weak<SceneObject>(prompt);
    choices->_characterDescriptionLabel = Weak<Text>(promptLabel);
    choices->_holder = Weak<SceneObject>(holder);
    choices->_canvasGroup = Weak<CanvasGroup>(group);
    choices->_rectTransform = Weak<RectTransform>(rect);
    prompt->SetActive(false);
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
