// The trail's tour stops: the trail loaded over the city as its office opens it (loaded afresh at
// each stop, so that each starts from the party walking to the server's next event), its view
// while the party walks, and its event overlay once the party has reached the event: the choices,
// the member list of a one-member choice, and the outcome with its Continue button; and the trail
// map, opened by the bottom menu while the party walks, with the rewards of the landmark ahead.
// The trail's store pack opens by the header's offer button.
#include <string>

#include "city/ports/city_trail_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/ui/ui_component_bottom_menu.hpp"
#include "trail/ui/ui_component_event_choice_button.hpp"
#include "trail/ui/ui_component_event_choices.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "trail/ui/ui_vt_trail_map.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"

namespace bluegray::integration::tour {
namespace {

using ZOLT::Veldtrek::GameData;
using ZOLT::Veldtrek::UIComponentBottomMenu;
using ZOLT::Veldtrek::UIComponentCharacterCards;
using ZOLT::Veldtrek::UIComponentEventChoiceButton;
using ZOLT::Veldtrek::UIComponentEventChoices;
using ZOLT::Veldtrek::UIComponentOutcomeOverlay;
using ZOLT::Veldtrek::UIVTMapRewardsModal;
using ZOLT::Veldtrek::UIVTTrailMap;
using ZOLT::Veldtrek::VeldtrekManager;
using ZOLT::Veldtrek::VeldUIView;

bool TrailLoaded() {
    return ServiceLocator::Has<VeldtrekManager>();
}

// Leaves a trail loaded by an earlier stop, then loads it over the city as the office does.
Routine LoadTheTrailAfresh() {
    if (TrailLoaded()) {
        ServiceLocator::Get<VeldtrekManager>()->ExitTrail(false);
        const auto gone = [] { return !TrailLoaded(); };
        co_await WaitUntil{gone};
    }
    co_await NextFrame{};
    // The intro video was seen on an earlier entry: the trail starts at once.
    Settings::Instance().SetString("VeldIntroVideoSeen", "True");
    Ports::Get<CityTrailPort>().LoadVeldtrek();
}

bool ViewShown() {
    const GameData& data = GameData::Instance();
    if (!ServiceLocator::Has<VeldUIView>() || !data.HasActiveEvent() || !data.IsWalking()) return false;
    const CanvasGroup* group = ServiceLocator::Get<VeldUIView>()->_canvasGroup.Get();
    return group != nullptr && group->alpha >= 0.99f;
}

// The reconnecting cover has faded in, a member complaining over it.
bool ReconnectingCoverShown() {
    const SceneObject* cover = PlayerInput::Find("VT Canvas/Overlay Loader");
    const Image* bg = cover != nullptr ? cover->GetComponent<Image>() : nullptr;
    const SceneObject* bubble = PlayerInput::Find("VT Canvas/Speech Bubble");
    return bg != nullptr && cover->ActiveInHierarchy() && bg->color.a >= 0.99f && bubble != nullptr &&
           bubble->ActiveInHierarchy();
}

// The trail loaded afresh and, once the party walks, its map opened by the bottom menu's button.
Routine OpenTheMap() {
    co_await LoadTheTrailAfresh();
    const auto walking = [] { return ViewShown() && ServiceLocator::Has<UIComponentBottomMenu>(); };
    co_await WaitUntil{walking};
    ServiceLocator::Get<UIComponentBottomMenu>()->ToggleVeldMap(false);
}

// The map opened, then the landmark ahead's rewards.
Routine OpenTheRewards() {
    co_await OpenTheMap();
    const auto panelReady = [] {
        const VeldUIView* view =
            ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
        const UIVTTrailMap* map = view != nullptr ? view->_mapPage.Get() : nullptr;
        return map != nullptr && map->IsVisible() && map->_nextLandmarkInfo.Get() != nullptr;
    };
    co_await WaitUntil{panelReady};
    ServiceLocator::Get<VeldUIView>()->_mapPage->_nextLandmarkInfo->ShowRewardsModal();
}

bool RewardsShown() {
    if (!ServiceLocator::Has<VeldUIView>()) return false;
    const UIVTMapRewardsModal* modal = ServiceLocator::Get<VeldUIView>()->_rewardsModal.Get();
    return modal != nullptr && modal->Object().ActiveInHierarchy();
}

bool MapShown() {
    if (!ServiceLocator::Has<VeldUIView>()) return false;
    const UIVTTrailMap* map = ServiceLocator::Get<VeldUIView>()->_mapPage.Get();
    return map != nullptr && map->IsVisible();
}

// The map shows settled: the party's cards have left and the landmarks' panels faded in.
bool MapSettled() {
    const VeldUIView* view = ServiceLocator::Has<VeldUIView>() ? ServiceLocator::Get<VeldUIView>() : nullptr;
    const UIVTTrailMap* map = view != nullptr ? view->_mapPage.Get() : nullptr;
    const UIComponentCharacterCards* cards = view != nullptr ? view->_characterCards.Get() : nullptr;
    if (!MapShown() || map == nullptr || cards == nullptr) return false;
    for (const auto& card : cards->_characterCards)
        if (card && card->Object().ActiveInHierarchy() && card->CanvasGroup_ && card->CanvasGroup_->alpha > 0)
            return false;
    for (const auto* panel : {map->_previousLandmarkInfo.Get(), map->_nextLandmarkInfo.Get()})
        if (panel == nullptr || !panel->_buttonContainer || panel->_buttonContainer->alpha < 1) return false;
    return true;
}

// The choice panel has slid in and faded in, holding buttons named `name`.
bool ChoicesShownWith(const std::string& name) {
    if (!ServiceLocator::Has<UIComponentEventChoices>()) return false;
    const UIComponentEventChoices* choices = ServiceLocator::Get<UIComponentEventChoices>();
    const CanvasGroup* group = choices->_canvasGroup.Get();
    const RectTransform* rect = choices->_rectTransform.Get();
    if (group == nullptr || rect == nullptr || group->alpha < 0.99f || rect->anchoredPosition.y < 99)
        return false;
    for (const UIComponentEventChoiceButton* button : choices->Buttons())
        if (button->Object().Name().rfind(name, 0) == 0) return true;
    return false;
}

// Taps the first button of the panel whose choice is carried out by `actor`.
bool TapChoiceOf(ZOLT::Veldtrek::EventActor actor) {
    if (!ServiceLocator::Has<UIComponentEventChoices>()) return false;
    for (UIComponentEventChoiceButton* button : ServiceLocator::Get<UIComponentEventChoices>()->Buttons()) {
        if (button->_choice && button->_choice->Actor == actor)
            return PlayerInput::TapIfReached(button->Object());
    }
    return false;
}

// The trail loaded afresh and, once the party walks, the journey window opened by the header's
// pace button.
Routine OpenTheJourneyWindow() {
    co_await LoadTheTrailAfresh();
    const auto walking = [] {
        return ViewShown() && PlayerInput::Find("VT Canvas/VT - Trail View/Header/Pace") != nullptr;
    };
    co_await WaitUntil{walking};
    using ZOLT::Veldtrek::UIComponentJourneyManagementButton;
    if (SceneObject* pace = PlayerInput::Find("VT Canvas/VT - Trail View/Header/Pace"))
        if (auto* button = pace->GetComponent<UIComponentJourneyManagementButton>()) button->OnButtonClick();
}

// The trail loaded afresh as on a first entry: its intro video plays.
Routine LoadTheTrailForTheFirstTime() {
    if (TrailLoaded()) {
        ServiceLocator::Get<VeldtrekManager>()->ExitTrail(false);
        const auto gone = [] { return !TrailLoaded(); };
        co_await WaitUntil{gone};
    }
    co_await NextFrame{};
    Settings::Instance().DeleteKey("VeldIntroVideoSeen");
    Ports::Get<CityTrailPort>().LoadVeldtrek();
}

bool IntroVideoShown() {
    using ZOLT::Veldtrek::UIComponentVideoPlayer;
    if (!ServiceLocator::Has<UIComponentVideoPlayer>()) return false;
    const UIComponentVideoPlayer* video = ServiceLocator::Get<UIComponentVideoPlayer>();
    const CanvasGroup* skip = video->_skipVideoButtonCanvasGroup.Get();
    return video->IsShowing() && skip != nullptr && skip->interactable;
}

// The intro skipped once its skip button shows: the message modal types its text.
Routine OpenTheIntroMessage() {
    co_await LoadTheTrailForTheFirstTime();
    co_await WaitUntil{&IntroVideoShown};
    ServiceLocator::Get<ZOLT::Veldtrek::UIComponentVideoPlayer>()->OnSkipVideoIntro();
}

bool IntroMessageShown() {
    using ZOLT::Veldtrek::UIModalIntroMessage;
    if (!ServiceLocator::Has<UIModalIntroMessage>()) return false;
    const UIModalIntroMessage* modal = ServiceLocator::Get<UIModalIntroMessage>();
    const ScaleButton* start = modal->_startTrailButton.Get();
    return modal->IsOpen() && start != nullptr && start->Object().ActiveInHierarchy() &&
           CanvasGroup::For(start->Object()).alpha >= 0.99f;
}

bool JourneyWindowShown() {
    using ZOLT::Veldtrek::UIModalJourneyManagement;
    return ServiceLocator::Has<UIModalJourneyManagement>() &&
           ServiceLocator::Get<UIModalJourneyManagement>()->IsOpen();
}

// The trail loaded afresh and, once the party walks, the header's offer button tapped: the trail's
// store pack opens.
Routine OpenTheStorePack() {
    co_await LoadTheTrailAfresh();
    const auto offered = [] {
        using ZOLT::Veldtrek::UIComponentPromoButton;
        return ViewShown() && ServiceLocator::Has<UIComponentPromoButton>() &&
               ServiceLocator::Get<UIComponentPromoButton>()->IsShown();
    };
    co_await WaitUntil{offered};
    ServiceLocator::Get<ZOLT::Veldtrek::UIComponentPromoButton>()->OnPromoButtonClick();
}

// Open with its price on the buy button and its close button faded in.
bool StorePackShown() {
    using ZOLT::Veldtrek::VeldtrekStorePack;
    const VeldtrekStorePack* pack = VeldtrekStorePack::Instance();
    if (pack == nullptr || pack->_canvasGroup.Get() == nullptr || pack->_canvasGroup->alpha < 0.99f)
        return false;
    const ScaleButton* buy = pack->_buyButton.Get();
    const CanvasGroup* close = pack->_closeButtonCanvasGroup.Get();
    const CanvasGroup* top = pack->_topContent.Get();
    return buy != nullptr && buy->Object().ActiveInHierarchy() && close != nullptr && close->alpha >= 0.99f &&
           top != nullptr && top->alpha >= 0.99f;
}

}  // namespace

std::vector<ScreenStops> TrailStops() {
    return {
        {VeldUIView::kScreenName,
         RoutineStop(&LoadTheTrailAfresh, &ViewShown),
         {{"reconnecting",
           [] {
               // As when the app comes back from the background and the game logs in again.
               if (!TrailLoaded()) return false;
               ServiceLocator::Get<VeldtrekManager>()->ShowOverlayLoader(true);
               return true;
           },
           &ReconnectingCoverShown,
           {},
           {}}}},
        {UIVTTrailMap::kScreenName, RoutineStop(&OpenTheMap, &MapSettled), {}},
        {UIVTMapRewardsModal::kScreenName, RoutineStop(&OpenTheRewards, &RewardsShown), {}},
        {ZOLT::Veldtrek::UIComponentVideoPlayer::kScreenName,
         RoutineStop(&LoadTheTrailForTheFirstTime, &IntroVideoShown),
         {}},
        {ZOLT::Veldtrek::UIModalIntroMessage::kScreenName,
         RoutineStop(&OpenTheIntroMessage, &IntroMessageShown),
         {}},
        {ZOLT::Veldtrek::UIModalJourneyManagement::kScreenName,
         RoutineStop(&OpenTheJourneyWindow, &JourneyWindowShown),
         {{"a new pace chosen",
           [] {
               return PlayerInput::TapIfReached(
                   "VT Canvas/VT - Trail View/Modals/Modal - VT Journey "
                   "Management/Panel/Pace/Options/Fast/Button");
           },
           {},
           {},
           {}}}},
        {ZOLT::Veldtrek::VeldtrekStorePack::kScreenName, RoutineStop(&OpenTheStorePack, &StorePackShown), {}},
        {UIComponentOutcomeOverlay::kScreenName,
         RoutineStop(&LoadTheTrailAfresh, [] { return ChoicesShownWith("Choice"); }),
         {
             {"member list",
              [] { return TapChoiceOf(ZOLT::Veldtrek::EventActor::Character); },
              [] { return ChoicesShownWith("Character"); },
              {},
              {}},
             {"outcome",
              [] { return TapChoiceOf(ZOLT::Veldtrek::EventActor::Party); },
              [] { return ChoicesShownWith("Continue"); },
              {},
              {}},
         }},
    };
}

const StopsRegistration kTrailStopsJoin("trail", &TrailStops);

}  // namespace bluegray::integration::tour
