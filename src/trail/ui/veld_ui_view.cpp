/*
 * Keeps the trail screen in step with GameData. While enabled, it holds two subscriptions: trail
 * updates refresh the header, the party and its cards, and event updates choose between the
 * destination card with a fresh walk timer and the map of a locked landmark. Show and Hide fade
 * the layer without switching its root off, so the subscriptions go on working while it is
 * invisible. Build creates the object tree and fills the weak references that the other methods
 * test before use.
 */
#include "trail/ui/veld_ui_view.hpp"

#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/ui_component_destination_card.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// False also when there is no trail or no landmark event, so a caller that needs an event has to
// check for one itself.
bool LandmarkAheadLocked() {
    const GameData& data = GameData::Instance();
    return data.ActiveTrail && data.ActiveTrail->LandmarkEvent && data.ActiveTrail->LandmarkEvent->IsLocked();
}

// The controller's per-hour walk restarted over the event, unless the trail is held meanwhile.
Routine RestartTrailTimerNextFrame() {
    // The state is read after the wait, not before: within that frame the event may go, or the map
    // may open and pause the trail.
    co_await NextFrame{};
    const GameData& data = GameData::Instance();
    if (!data.HasActiveEvent() || LandmarkAheadLocked() || data.IsTrailPaused()) co_return;
    // UpdateTrailTimer drops the running timer and counts on from the event's miles left, so a
    // repeated restart replaces the walk instead of doubling its speed.
    if (ServiceLocator::Has<VeldtrekManager>()) ServiceLocator::Get<VeldtrekManager>()->UpdateTrailTimer();
}

}  // namespace

void VeldUIView::Awake() {
    if (!ServiceLocator::Has<VeldUIView>()) ServiceLocator::Register<VeldUIView>(this);
}

void VeldUIView::OnDestroy() {
    // Awake leaves an earlier registered view in place, so a second view must not remove the first
    // one's entry when it goes.
    if (ServiceLocator::Has<VeldUIView>() && ServiceLocator::Get<VeldUIView>() == this)
        ServiceLocator::Unregister<VeldUIView>();
}

void VeldUIView::OnEnable() {
    trailUpdated_ = GameData::OnCurrentTrailUpdated.Subscribe([this] { SetCurrentTrail(); });
    eventUpdated_ = GameData::OnActiveEventUpdated.Subscribe([this] { SetActiveEventOngoingData(); });
    // Updates raised while the view was disabled had no subscriber here, so the present state is
    // applied once by hand.
    SetCurrentTrail();
    SetActiveEventOngoingData();
}

void VeldUIView::OnDisable() {
    trailUpdated_.Dispose();
    eventUpdated_.Dispose();
}

void VeldUIView::SetCurrentTrail() {
    if (UIComponentHeader* header = _header.Get()) header->Set();
    if (UIComponentCharacterCards* cards = _characterCards.Get()) cards->Hide(0);
    StartRoutine(ShowPartyOnceUserIsKnown(GameData::Instance().HasActiveTrail()));
}

// The party and its cards follow the trail once the player is known (the cards' names and the
// party's figures come with the player's trail).
Routine VeldUIView::ShowPartyOnceUserIsKnown(bool hasTrail) {
    while (!GameData::Instance().User) co_await NextFrame{};
    // The party is handled before the cards are looked up, so it follows the trail even when no
    // cards exist.
    if (ServiceLocator::Has<PartyAndWagon>()) {
        PartyAndWagon* party = ServiceLocator::Get<PartyAndWagon>();
        party->Object().SetActive(hasTrail);
        if (hasTrail) party->DisplayCharacters();
    }
    // Looked up only after the wait, since the cards may have been set or destroyed during it.
    UIComponentCharacterCards* cards = _characterCards.Get();
    if (cards == nullptr) co_return;
    if (hasTrail) {
        cards->Set();
        cards->Object().SetActive(true);
        // Show is called for the first trail only; later updates refill the cards and activate
        // their object.
        if (!_initialized) {
            cards->Show(0.5f);
            _initialized = true;
        }
    } else {
        cards->Object().SetActive(false);
        cards->Hide(0);
    }
}

// Three cases: with no event the card is hidden and no timer starts; with an event and a locked
// landmark the map opens and the card is hidden; with an event and no lock the card is filled and
// the walk restarts.
void VeldUIView::SetActiveEventOngoingData() {
    const GameData& data = GameData::Instance();
    const bool canShow = data.HasActiveEvent() && !LandmarkAheadLocked();
    // A landmark the castle is too low for holds the party: the map shows it and its lock (only
    // opened here, never closed: the trail's start asks for it too).
    if (data.HasActiveEvent() && LandmarkAheadLocked())
        if (UIComponentBottomMenu* menu = _bottomMenu.Get()) menu->ToggleVeldMap(true);
    if (UIComponentDestinationCard* card = _destinationCard.Get()) {
        card->Object().SetActive(canShow);
        if (canShow) card->Set();
    }
    // The walk over the new event starts a frame on.
    if (canShow) StartRoutine(RestartTrailTimerNextFrame());
}

void VeldUIView::Show(float delay) {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // A fade left over from Hide would pull the alpha the other way, so it is dropped first.
        TweenRunner::Instance().KillTweensOf(group);
        // Real time: the trail map, which stops the game's clock, opens as the layer comes back.
        Fade(*group, 1, 0.5f)->SetDelay(delay).SetUpdate(true);
        // Input returns at once, not with the fade: with a delay of 1 the layer takes taps now,
        // starts to appear after 1 s and is opaque at 1.5 s.
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    if (CanvasGroup* widget = _destinationWidget.Get()) {
        // Hide switches this object off when its fade ends, so it has to be active again before it
        // can fade in.
        widget->Object().SetActive(true);
        TweenRunner::Instance().KillTweensOf(widget);
        Fade(*widget, 1, 0.5f)->SetDelay(delay).SetUpdate(true);
    }
}

void VeldUIView::Hide(float delay) {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 0, 0.5f)->SetDelay(delay).SetUpdate(true);
        // Input is cut before the fade starts, so a tap during the delay or the fade does not
        // reach the layer.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (CanvasGroup* widget = _destinationWidget.Get()) {
        TweenRunner::Instance().KillTweensOf(widget);
        // Held weakly because the widget may be destroyed before the delayed fade completes.
        const Weak<SceneObject> object(&widget->Object());
        Fade(*widget, 0, 0.5f)->SetDelay(delay).SetUpdate(true).OnComplete([object] {
            if (SceneObject* o = object.Get()) o->SetActive(false);
        });
    }
}

void VeldUIView::HideAllScreens() {
    if (ServiceLocator::Has<UIModalJourneyManagement>())
        ServiceLocator::Get<UIModalJourneyManagement>()->Close();
    if (ServiceLocator::Has<UIModalIntroMessage>())
        ServiceLocator::Get<UIModalIntroMessage>()->Object().SetActive(false);
}

void VeldUIView::SetSpeechBubbleForChosenCharacter(const std::shared_ptr<Character>& chosenCharacter) {
    if (!chosenCharacter) return;
    // The same member chosen twice in a row says so.
    Settings& settings = Settings::Instance();
    // Compared before the new id is written below, otherwise each choice would match itself.
    // Choosing 3, 3, 5 gives the bubble at the second 3 only; HasKey keeps the very first choice
    // from matching a default value.
    if (settings.HasKey("TrailChosenCharacterId") &&
        settings.GetInt("TrailChosenCharacterId") == chosenCharacter->Id &&
        ServiceLocator::Has<PartyAndWagon>())
        ServiceLocator::Get<PartyAndWagon>()->SelectSpeakerFromTrail(
            chosenCharacter->Id, UIComponentSpeechBubble::SpeechBubbleType::MeAgain, std::string());
    settings.SetInt("TrailChosenCharacterId", chosenCharacter->Id);
    settings.TrySave();
}

SceneObject* VeldUIView::Build(SceneObject& parent) {
    using namespace views;
    // Children are added from back to front: header, destination widget, pages, menu, modals.
    // Moving one of these blocks changes which layer covers the others.
    SceneObject* root = Stretched(kScreenName, &parent);
    auto* view = root->AddComponent<VeldUIView>();
    view->_canvasGroup = Weak<CanvasGroup>(root->AddComponent<CanvasGroup>());
    SceneObject* header = UIComponentHeader::Build(*root);
    view->_header = Weak<UIComponentHeader>(header->GetComponent<UIComponentHeader>());
    SceneObject* destination = Stretched("Destination Widget", root);
    view->_destinationWidget = Weak<CanvasGroup>(destination->AddComponent<CanvasGroup>());
    SceneObject* card = UIComponentDestinationCard::Build(*destination);
    view->_destinationCard =
        Weak<UIComponentDestinationCard>(card->GetComponent<UIComponentDestinationCard>());
    SceneObject* pages = Stretched("Pages", root);
    view->_pageContainer = Weak<PageContainer>(pages->AddComponent<PageContainer>());
    SceneObject* map = UIVTTrailMap::Build(*pages);
    view->_mapPage = Weak<UIVTTrailMap>(map->GetComponent<UIVTTrailMap>());
    SceneObject* menu = UIComponentBottomMenu::Build(*root);
    view->_bottomMenu = Weak<UIComponentBottomMenu>(menu->GetComponent<UIComponentBottomMenu>());
    SceneObject* modals = Stretched("Modals", root);
    view->_modalContainer = Weak<ModalContainer>(modals->AddComponent<ModalContainer>());
    SceneObject* rewards = UIVTMapRewardsModal::Build(*modals);
    view->_rewardsModal = Weak<UIVTMapRewardsModal>(rewards->GetComponent<UIVTMapRewardsModal>());
    return root;
}

}  // namespace bluegray::ZOLT::Veldtrek
