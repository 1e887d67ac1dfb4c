/*
 * Carries a trail event from its arrival to its close through a chain of routines. A change of the
 * active event leads, a frame later, to filled panels and the top cover; the end of the typed
 * description brings the bottom cover and the choices; DisplayOutcome then swaps in the outcome,
 * waits for the press and closes it all. The covers share _topVisible and _bottomVisible, which
 * change as a slide starts, so whoever needs the end of a slide watches the cover's active state
 * instead. Objects reached across a wait or a tween are mostly held by weak reference, as the
 * screen may be torn down in between.
 */
#include "trail/ui/ui_component_outcome_overlay.hpp"

#include <memory>
#include <utility>

#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/page_container.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/ui_component_event_choices.hpp"
#include "trail/ui/ui_component_event_details.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// Just over the trail scene's canvas, under every popup of the game.
constexpr int kRaisedCardsSorting = 11;

// Null while no trail view is registered, so that callers can skip the step and the overlay still
// works without that view.
VeldUIView* View() {
    return ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
}

void HideView() {
    if (VeldUIView* view = View()) view->Hide(0);
}

void ShowView() {
    if (VeldUIView* view = View()) view->Show(0.25f);
}

UIComponentCharacterCards* CharacterCards() {
    return ServiceLocator::Has<UIComponentCharacterCards>() ? ServiceLocator::Get<UIComponentCharacterCards>()
                                                            : nullptr;
}

}  // namespace

// The month's name follows the culture, while the pattern fixes the order, the comma and the
// two-digit day: day 5 is written 05.
std::string UIComponentOutcomeOverlay::FormatDate(DateTime date) {
    return Localization::Instance().CurrentCulture().FormatDate(date, "MMM dd, yyyy");
}

// The first overlay to wake keeps the registration and a later one leaves it alone. OnDestroy
// therefore checks that the registered overlay is this one before it unregisters.
void UIComponentOutcomeOverlay::Awake() {
    if (!ServiceLocator::Has<UIComponentOutcomeOverlay>())
        ServiceLocator::Register<UIComponentOutcomeOverlay>(this);
}

void UIComponentOutcomeOverlay::OnDestroy() {
    activeEventUpdated_.Dispose();
    if (ServiceLocator::Has<UIComponentOutcomeOverlay>() &&
        ServiceLocator::Get<UIComponentOutcomeOverlay>() == this)
        ServiceLocator::Unregister<UIComponentOutcomeOverlay>();
}

void UIComponentOutcomeOverlay::OnEnable() {
    // The handler captures a bare this, so the subscription must not outlive the component:
    // OnDisable and OnDestroy both dispose of it.
    activeEventUpdated_ = GameData::OnActiveEventUpdated.Subscribe([this] { SetActiveEventChoicesData(); });
    // Back to the closed state without a tween. The size, the active state and the two flags below
    // must agree: with a flag left true, RunShow would take the cover for open and never raise it.
    for (const Weak<Image>& cover : {_topCover, _bottomCover}) {
        if (Image* c = cover.Get()) {
            if (RectTransform* rect = c->GetComponent<RectTransform>()) rect->sizeDelta = {0, 0};
            c->Object().SetActive(false);
        }
    }
    _topVisible = _bottomVisible = false;
    if (CanvasGroup* group = _textsCanvasGroup.Get()) group->alpha = 0;
    views::SetText(_title, "");
    views::SetText(_date, "");
    views::Show(_refusedNotice, false);
    // An event may have been completed before this component was enabled, with no further update
    // to announce it, so the present state is read once here.
    SetActiveEventChoicesData();
}

void UIComponentOutcomeOverlay::OnDisable() {
    activeEventUpdated_.Dispose();
}

// Runs on each update of the active event and lets through only a completed one. Landmark events
// stop here too, except the one with Id 1, which is presented like an ordinary event.
void UIComponentOutcomeOverlay::SetActiveEventChoicesData() {
    log::Info("[VT] \u25B6 Set active event choices");
    const GameData& data = GameData::Instance();
    if (!data.HasActiveEvent() || !data.IsEventCompleted()) return;
    if (data.ActiveEvent->IsLandmarkEvent() && data.ActiveEvent->Id != 1) return;
    StartRoutine(SetActiveEventChoicesDataAsync());
}

// The event is read again after the frame's wait, since it may have been cleared or replaced since
// the check in SetActiveEventChoicesData.
Routine UIComponentOutcomeOverlay::SetActiveEventChoicesDataAsync() {
    co_await NextFrame{};
    const auto event = GameData::Instance().ActiveEvent;
    if (!event) co_return;
    // A hidden event gets no cover and no panels: its first choice is taken for the player at
    // once. With no choices, nothing is sent.
    if (event->IsHiddenEvent) {
        if (!event->Choices.empty() && ServiceLocator::Has<VeldtrekManager>())
            ServiceLocator::Get<VeldtrekManager>()->ChooseEventOption(event->Choices.front(), nullptr);
        co_return;
    }
    // Started beside this routine, not awaited: the reaction waits until the party stands, and the
    // description must not wait with it.
    if (event->TriggeredCharacter) StartRoutine(PlayTriggeredCharacterReaction(event));
    views::Show(_refusedNotice, false);
    // Both panels are filled now, but only the details are shown. The choices stay back until
    // OnDescriptionTyped, so they cannot be pressed before the text has been typed.
    if (UIComponentEventDetails* details = _eventDetails.Get()) details->Set(event);
    if (UIComponentEventChoices* choices = _eventChoices.Get()) choices->Set(event);
    Show(0, Section::Top);
    if (UIComponentEventDetails* details = _eventDetails.Get()) details->Show(1);
}

// The shared pointer keeps this event alive through the waits, so the reaction still belongs to it
// if the active event has changed meanwhile.
Routine UIComponentOutcomeOverlay::PlayTriggeredCharacterReaction(std::shared_ptr<ActiveEvent> event) {
    // The member the event happened to reacts once the group stands.
    auto standing = [] { return !PartyAndWagon::IsMoving(); };
    co_await WaitUntil(standing);
    co_await WaitSeconds{1.0};
    // Checked only after the waits, as the party may have left the scene by then. The figure is
    // looked up this late for the same reason.
    if (!event->TriggeredCharacter || !ServiceLocator::Has<PartyAndWagon>()) co_return;
    UIComponentCharacter* figure =
        ServiceLocator::Get<PartyAndWagon>()->GetCharacterById(event->TriggeredCharacter->Id);
    if (figure == nullptr) co_return;
    // The first kind that matches wins, so a death event shows the member dead whatever other
    // kinds it may report. An event of none of these kinds leaves the figure as it is.
    if (event->IsDeathEvent())
        figure->SetDead();
    else if (event->IsDesertionEvent())
        figure->StartDeserting();
    else if (event->IsSleepyCharacterEvent())
        figure->SetSleepy();
    else if (event->IsSicklyTrailEvent())
        figure->SetSick();
    else if (event->IsBrokenLegEvent())
        figure->SetInjured();
}

void UIComponentOutcomeOverlay::OnDescriptionTyped() {
    // Bottom, not Both: the top cover is normally open by now, and RunShow would end a request for
    // Both at its check of the top, leaving the bottom closed.
    Show(0, Section::Bottom);
    if (UIComponentEventChoices* choices = _eventChoices.Get()) choices->Show(0.25f);
}

void UIComponentOutcomeOverlay::OnChoiceRefused() {
    OfferChoicesAgain("VeldtrekChoiceRefused");
}

void UIComponentOutcomeOverlay::OnChoiceUnanswered() {
    OfferChoicesAgain("VeldtrekChoiceUnanswered");
}

// Does nothing once an outcome is on display, so a refusal or a timeout that arrives late cannot
// put the choices back in place of the Continue button.
void UIComponentOutcomeOverlay::OfferChoicesAgain(const char* noticeTerm) {
    const auto event = GameData::Instance().ActiveEvent;
    UIComponentEventChoices* choices = _eventChoices.Get();
    if (!event || choices == nullptr || IsOutcomeDisplayed) return;
    // The earlier pick is dropped before the panel is filled from the event again, so the event no
    // longer carries a choice that was not taken.
    event->CurrentChoice.reset();
    views::SetText(_refusedNotice, texts::Term(noticeTerm));
    views::Show(_refusedNotice, true);
    choices->Set(event);
    choices->Show(0);
}

void UIComponentOutcomeOverlay::SetActiveEventChoicesCharacters(const EventChoice& choice) {
    if (UIComponentEventChoices* choices = _eventChoices.Get()) choices->SetForCharacters(choice);
}

// Only the covers wait for the delay. The header is updated and faded in at once, even when
// RunShow then finds the cover already open and ignores the request.
void UIComponentOutcomeOverlay::Show(float delay, Section section) {
    if (VeldUIView* view = View()) view->HideAllScreens();
    StartRoutine(RunShow(delay, section));
    UpdateHeader();
}

void UIComponentOutcomeOverlay::OpenCover(Image& cover, float height) {
    cover.Object().SetActive(true);
    RectTransform* rect = cover.GetComponent<RectTransform>();
    const Weak<RectTransform> size(rect);
    const Weak<Image> image(&cover);
    // A close that is still running must stop first: its tweens would pull the size and colour
    // back, and its end would switch the cover off while it is meant to be open.
    TweenRunner::Instance().KillTweensOf(&cover);
    // Only the height grows. The cover's anchors span the full width, so a width delta of 0 keeps
    // it as wide as the screen: the top cover goes from {0, 0} to {0, 400}.
    TweenTo([size] { return size ? size.Get()->sizeDelta : Vector2{}; },
            [size](Vector2 v) {
                if (RectTransform* r = size.Get()) r->sizeDelta = v;
            },
            {0, height}, 0.8f)
        ->SetEase(Ease::OutExpo)
        .SetTarget(&cover)
        .SetLink([image] { return static_cast<bool>(image); });
    // The colour turns from the closed cover's opaque black to the brown at _overlayAlpha. With
    // the default of 0.7, the alpha falls from 1 to 0.7 while the cover slides.
    Color to = kCoverColor;
    to.a = _overlayAlpha;
    TweenTo([image] { return image ? image.Get()->color : Color{}; },
            [image](Color c) {
                if (Image* i = image.Get()) i->color = c;
            },
            to, 0.8f)
        ->SetEase(Ease::Linear)
        .SetTarget(&cover)
        .SetLink([image] { return static_cast<bool>(image); });
}

Routine UIComponentOutcomeOverlay::RunShow(float delay, Section section) {
    if (delay > 0) co_await WaitSeconds{delay};
    if (section != Section::Bottom) {
        if (_topVisible) co_return;
        if (Image* top = _topCover.Get()) OpenCover(*top, kTopCoverHeight);
        // Set as the slide begins, not at its end, so a second request within the 0.8 seconds of
        // the tween does not start it anew.
        _topVisible = true;
    }
    if (section == Section::Top) {
        HideView();
        co_return;
    }
    if (_bottomVisible) co_return;
    // The cards give way only to the bottom cover. A request for Top has returned before this and
    // leaves them in place.
    if (UIComponentCharacterCards* cards = CharacterCards()) cards->Hide(0);
    if (Image* bottom = _bottomCover.Get()) OpenCover(*bottom, kBottomCoverHeight);
    _bottomVisible = true;
    HideView();
}

void UIComponentOutcomeOverlay::Hide(float delay, Section section, bool includingHeader,
                                     bool showCharacterCards) {
    // The header does not wait for the delay: when CloseEvent asks for 0.3 seconds, the title is
    // already fading before the covers move.
    if (includingHeader) FadeOutHeader();
    StartRoutine(RunHide(delay, section, showCharacterCards));
}

void UIComponentOutcomeOverlay::CloseCover(Image& cover) {
    RectTransform* rect = cover.GetComponent<RectTransform>();
    const Weak<RectTransform> size(rect);
    const Weak<Image> image(&cover);
    TweenRunner::Instance().KillTweensOf(&cover);
    TweenTo([size] { return size ? size.Get()->sizeDelta : Vector2{}; },
            [size](Vector2 v) {
                if (RectTransform* r = size.Get()) r->sizeDelta = v;
            },
            {0, 0}, 0.5f)
        ->SetEase(Ease::InBack)
        .SetTarget(&cover)
        .SetLink([image] { return static_cast<bool>(image); })
        .OnComplete([image] {
            // Switching the cover off is the signal that ShowCardsOnceClosed and DisplayOutcome
            // wait for. Without it, neither wait would end while the cover exists.
            if (Image* i = image.Get()) i->Object().SetActive(false);
        });
    // Returns the colour to the opaque black from which OpenCover starts. It takes 0.8 seconds
    // against 0.5 for the size, so the size reaches its end first.
    TweenTo([image] { return image ? image.Get()->color : Color{}; },
            [image](Color c) {
                if (Image* i = image.Get()) i->color = c;
            },
            Color{0, 0, 0, 1}, 0.8f)
        ->SetEase(Ease::Linear)
        .SetTarget(&cover)
        .SetLink([image] { return static_cast<bool>(image); });
}

// The counterpart of RunShow: the flags fall as the closing starts. showCharacterCards counts only
// when the bottom cover closes, since a request for Top returns earlier.
Routine UIComponentOutcomeOverlay::RunHide(float delay, Section section, bool showCharacterCards) {
    if (delay > 0) co_await WaitSeconds{delay};
    if (section != Section::Bottom) {
        if (!_topVisible) co_return;
        if (Image* top = _topCover.Get()) CloseCover(*top);
        _topVisible = false;
    }
    if (section == Section::Top) {
        ShowView();
        co_return;
    }
    if (!_bottomVisible) co_return;
    if (Image* bottom = _bottomCover.Get()) {
        CloseCover(*bottom);
        // The cards come back as the bottom cover has gone.
        if (showCharacterCards) {
            const Weak<Image> cover(bottom);
            // A routine of its own, so that the flag and the trail view below need not wait for
            // the cover's slide.
            StartRoutine(ShowCardsOnceClosed(cover));
        }
    }
    _bottomVisible = false;
    ShowView();
}

// A destroyed cover counts as gone, so the wait ends and the cards come back in that case too.
Routine UIComponentOutcomeOverlay::ShowCardsOnceClosed(Weak<Image> cover) {
    const auto gone = [cover] {
        const Image* image = cover.Get();
        return image == nullptr || !image->Object().ActiveSelf();
    };
    co_await WaitUntil{gone};
    if (UIComponentCharacterCards* cards = CharacterCards()) cards->Show(0);
}

// A landmark event takes its title from the trail's own landmark record and falls back to the
// event's name when the trail or that record is absent. With no event or no trail, the title or
// the date keeps its last text.
void UIComponentOutcomeOverlay::UpdateHeader() {
    const GameData& data = GameData::Instance();
    if (data.ActiveEvent) {
        std::string title = data.ActiveEvent->Name;
        if (data.ActiveEvent->IsLandmarkEvent() && data.ActiveTrail && data.ActiveTrail->LandmarkEvent)
            title = data.ActiveTrail->LandmarkEvent->Name;
        views::SetText(_title, std::move(title));
    }
    if (data.ActiveTrail) views::SetText(_date, FormatDate(data.ActiveTrail->CurrentDate));
    FadeInHeader();
}

void UIComponentOutcomeOverlay::FadeInHeader() {
    if (CanvasGroup* group = _textsCanvasGroup.Get()) {
        // A fade the other way may still be running. It is stopped first, or two tweens would set
        // the same alpha by turns.
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 1, 0.5f);
    }
}

void UIComponentOutcomeOverlay::FadeOutHeader() {
    if (CanvasGroup* group = _textsCanvasGroup.Get()) {
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 0, 0.5f);
    }
}

// The overlay can be destroyed during the waits, so self is tested before members are used again.
// The result is false when the overlay is gone before the event could be closed.
Task<bool> UIComponentOutcomeOverlay::DisplayOutcome(std::string outcome) {
    const Weak<UIComponentOutcomeOverlay> self(this);
    if (UIComponentEventChoices* choices = _eventChoices.Get()) choices->Hide(0);
    // Set before the first wait, so that OfferChoicesAgain ignores late answers from this moment
    // on. CloseEvent clears it.
    IsOutcomeDisplayed = true;
    views::Show(_refusedNotice, false);
    co_await NextFrame{};
    if (!self) co_return false;
    if (UIComponentEventDetails* details = _eventDetails.Get()) details->SetDescription(outcome, true, false);
    co_await WaitSeconds{1.2};
    if (!self) co_return false;
    // The button may outlive this wait (it stays until the next build): it holds the flag.
    const auto pressed = std::make_shared<bool>(false);
    // Without a choices panel, or without a button from it, there is nothing to press. The flag is
    // then set at once, so the event closes instead of waiting for ever.
    if (UIComponentEventChoices* choices = _eventChoices.Get()) {
        if (ScaleButton* button = choices->SetContinueButton())
            button->onClick.AddListener([pressed] { *pressed = true; });
        else
            *pressed = true;
        choices->Show(0);
    } else {
        *pressed = true;
    }
    if (UIComponentCharacterCards* cards = CharacterCards()) cards->Hide(0);
    const auto event = GameData::Instance().ActiveEvent;
    const bool landmark = event && event->IsLandmarkEvent();
    // SetActiveEventChoicesData turns away landmarks other than Id 1, so the bottom cover need not
    // be open for them yet. If it is open, the request changes no cover.
    if (landmark) Show(0, Section::Bottom);
    // The wide view of the event while its outcome is read.
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
        cameras->ZoomOutTrailCamera(VeldtrekCameraManager::kTrailEventSize, 3, -0.339f, 0);
    // The end of the overlay ends the wait as well, since no press could be expected after it.
    const auto continued = [pressed, self] { return *pressed || !self; };
    co_await WaitUntil{continued};
    if (!self) co_return false;
    // A landmark's own scene leaves with its picture, a moment before the covers go (the first
    // landmark has none); every other event's scene object goes.
    const bool landmarkScene = landmark && event->Id != 1;
    LandmarkHandler* landmarks =
        ServiceLocator::Has<LandmarkHandler>() ? ServiceLocator::Get<LandmarkHandler>() : nullptr;
    if (landmarkScene) {
        if (LandmarkAsset* scene = landmarks != nullptr ? landmarks->ActiveLandmarkAsset() : nullptr)
            scene->ExitLandmark();
        co_await WaitSeconds{0.5};
        if (!self) co_return false;
    } else if (ServiceLocator::Has<TrailEnvironment>()) {
        ServiceLocator::Get<TrailEnvironment>()->DestroyLastEventAsset();
    }
    // The row goes back to its resting place and sorting before CloseEvent, whose hiding may bring
    // the cards into view again.
    PlaceCharacterCards(UIComponentCharacterCards::kRestY);
    // After a landmark the cards are not asked back here, while after other events they return
    // once the bottom cover has gone.
    CloseEvent(!landmark);
    // Looks at what is really on the screen. _topVisible would not do: it falls when the closing
    // starts, about half a second before the cover is switched off. A missing panel, cover or
    // overlay counts as closed.
    const auto closed = [self] {
        const UIComponentOutcomeOverlay* overlay = self.Get();
        if (overlay == nullptr) return true;
        const UIComponentEventDetails* details = overlay->_eventDetails.Get();
        const Image* top = overlay->_topCover.Get();
        return (details == nullptr || !details->Object().ActiveInHierarchy()) &&
               (top == nullptr || !top->Object().ActiveInHierarchy());
    };
    co_await WaitUntil{closed};
    // Past a landmark the map shows the way ahead until the player closes it.
    if (landmarkScene) co_await ShowMapUntilClosed();
    co_return true;
}

// Completes at once when there is no view or no map page, so the outcome still reaches its end
// without a map.
Task<void> UIComponentOutcomeOverlay::ShowMapUntilClosed() {
    VeldUIView* view = View();
    UIVTTrailMap* page = view != nullptr ? view->_mapPage.Get() : nullptr;
    if (page == nullptr) co_return;
    const Weak<SceneObject> object(&page->Object());
    // The push is awaited before the page is checked, because a page that is not yet active would
    // be taken for one already closed.
    if (PageContainer* pages = view->_pageContainer.Get())
        co_await pages->Push(page->Object(), /*playAnimation=*/true);
    else
        page->Object().SetActive(true);
    const auto closedByThePlayer = [object] {
        const SceneObject* shown = object.Get();
        return shown == nullptr || !shown->ActiveInHierarchy();
    };
    co_await WaitUntil{closedByThePlayer};
}

// Any height other than exactly kRestY counts as raised, so a caller that wants the row back at
// rest must pass that constant itself.
void UIComponentOutcomeOverlay::PlaceCharacterCards(float y) {
    UIComponentCharacterCards* cards = CharacterCards();
    if (cards == nullptr) return;
    SceneObject& row = cards->Object();
    if (RectTransform* rect = row.GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
    // The trail view, which holds the row, lies under this overlay: raised, the row gets its own
    // sorting and hit tests over it.
    const bool raised = y != UIComponentCharacterCards::kRestY;
    Canvas* canvas = row.GetComponent<Canvas>();
    // A row that has never been raised needs no canvas at rest. The canvas and its raycaster are
    // added on the first raise and then stay; later calls only switch the sorting override.
    if (canvas == nullptr) {
        if (!raised) return;
        canvas = row.AddComponent<Canvas>();
        row.AddComponent<GraphicRaycaster>();
    }
    canvas->overrideSorting = raised;
    canvas->sortingOrder = raised ? kRaisedCardsSorting : 0;
}

// One round lasts four seconds, and self is tested after both waits because the overlay may go
// during either.
Routine UIComponentOutcomeOverlay::DebugAnimations() {
    const Weak<UIComponentOutcomeOverlay> self(this);
    while (self) {
        co_await WaitSeconds{2.0};
        if (!self) co_return;
        Show(0, Section::Both);
        co_await WaitSeconds{2.0};
        if (!self) co_return;
        Hide(0, Section::Both, true, true);
    }
}

// The panels leave at once and the covers follow 0.3 seconds later. With their 0.5 second slide,
// the covers are gone about 0.8 seconds after the call, while IsOutcomeDisplayed is already false.
void UIComponentOutcomeOverlay::CloseEvent(bool showCharacterCards) {
    if (UIComponentEventDetails* details = _eventDetails.Get()) details->Hide();
    if (UIComponentEventChoices* choices = _eventChoices.Get()) choices->Hide(0);
    Hide(0.3f, Section::Both, true, showCharacterCards);
    IsOutcomeDisplayed = false;
}

// The short way out: no text, no press to wait for and no map. The event's scene object goes
// first, then the cards are put at rest and asked back.
void UIComponentOutcomeOverlay::CloseEventWithoutOutcome() {
    if (ServiceLocator::Has<TrailEnvironment>())
        ServiceLocator::Get<TrailEnvironment>()->DestroyLastEventAsset();
    PlaceCharacterCards(UIComponentCharacterCards::kRestY);
    CloseEvent(true);
}

SceneObject* UIComponentOutcomeOverlay::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched(kScreenName, &parent);
    // Under an active parent the component wakes here, before its covers and labels exist.
    // OnEnable must therefore cope with empty references.
    auto* overlay = root->AddComponent<UIComponentOutcomeOverlay>();

    // anchorY chooses the edge, 1 for the top and 0 for the bottom. The pivot takes the same
    // value, so a growing height extends into the screen: the top cover downwards, the bottom one
    // upwards.
    const auto cover = [root](const char* name, float anchorY) {
        SceneObject* object = MakeRect(name, root, {0, 0});
        auto* rect = object->GetComponent<RectTransform>();
        rect->anchorMin = {0, anchorY};
        rect->anchorMax = {1, anchorY};
        rect->pivot = {0.5f, anchorY};
        rect->anchoredPosition = {0, 0};
        auto* image = object->AddComponent<Image>();
        image->color = Color{0, 0, 0, 1};
        // The covers take no hits, so they do not block taps meant for what lies beneath them.
        image->raycastTarget = false;
        object->SetActive(false);
        return image;
    };
    overlay->_topCover = Weak<Image>(cover("Top Cover", 1));
    overlay->_bottomCover = Weak<Image>(cover("Bottom Cover", 0));

    SceneObject* header = MakeRect("Header", root, {1000, 220}, {0, 0});
    // Inside the top cover, under the screen's top edge.
    AnchorToTop(*header, -kTopCoverHeight / 2);
    overlay->_textsCanvasGroup = Weak<CanvasGroup>(header->AddComponent<CanvasGroup>());
    Text* title = Label("Title", header, {1000, 90}, {0, 40}, 52);
    title->alignment = Text::Alignment::Center;
    overlay->_title = Weak<Text>(title);
    Text* date = Label("Date", header, {1000, 60}, {0, -50}, 36);
    date->alignment = Text::Alignment::Center;
    overlay->_date = Weak<Text>(date);

    SceneObject* details = UIComponentEventDetails::Build(*root);
    overlay->_eventDetails = Weak<UIComponentEventDetails>(details->GetComponent<UIComponentEventDetails>());
    SceneObject* choices = UIComponentEventChoices::Build(*root);
    overlay->_eventChoices = Weak<UIComponentEventChoices>(choices->GetComponent<UIComponentEventChoices>());

    Text* notice = Label("Refused", root, {960, 60}, {0, -100}, 32, Color{1, 0.85f, 0.6f, 1});
    notice->alignment = Text::Alignment::Center;
    overlay->_refusedNotice = Weak<Text>(notice);
    notice->Object().SetActive(false);
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
