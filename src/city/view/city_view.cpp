/*
 * Shows and hides the player's city, scrolls to and highlights its tiles, and turns game and
 * player refreshes into updates of tiles, builders and scaffoldings. Visibility goes through the
 * _isVisible property: OnVisible, subscribed in Awake, switches the object and the kingdom view
 * and starts the centring. Work that has to wait for a frame, a delay or the loaded game is a
 * routine. Routines that must go on while the city is inactive run on GameManager, the others on
 * the view. Subscriptions are held in lifetime_ from Awake to OnDestroy and in enabled_ from
 * OnEnable to OnDisable.
 */
#include "city/view/city_view.hpp"

#include <algorithm>
#include <exception>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/agent_city_view.hpp"
#include "city/construction/city_display.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ports/city_quests_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/view/ui_city_background.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

namespace bluegray {
namespace {

// Set by the first view to wake and cleared only by that same view in OnDestroy. Being weak, it
// does not keep the view alive.
Weak<CityView> current;

// The canvas interface's camera (the interface registry's), or none.
Camera* InterfaceCamera() {
    const UIManager* registry = UIManager::Instance();
    const SceneObject* holder = registry != nullptr ? registry->CanvasUiCamera.Get() : nullptr;
    return holder != nullptr ? holder->GetComponent<Camera>() : nullptr;
}

// The services port is asked only in the Brv setting; otherwise the answer is false without
// needing the port.
bool CityAnimates() {
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() &&
           Ports::Get<CityServicesPort>().CityAnimationsEnabled();
}

}  // namespace

CityView* CityView::Current() {
    return current.Get();
}

void CityView::Awake() {
    // A second view takes neither the current slot nor the service locator entry, yet it still
    // makes its own subscriptions below.
    if (CityView* other = current.Get(); other != nullptr && other != this) {
        log::Warn("[city] a second city view; the first one stays the city");
    } else {
        current = this;
        ServiceLocator::Register<CityView>(this);
    }
    lifetime_.push_back(_isVisible.Subscribe([this](const bool& visible) { OnVisible(visible); }));
    if (ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()) {
        if (ScrollRect* scroll = _scrollRect.Get()) {
            // The listener is not kept in lifetime_, so clearing that list does not remove it. The
            // weak handle turns a drag after the view's end into nothing.
            Weak<CityView> self(this);
            scroll->onBeginDrag.AddListener([self] {
                if (CityView* view = self.Get()) view->OnStartDrag();
            });
        }
    }
}

void CityView::SetIsVisible(bool visible) {
    // The flag is already true here, so there is no change to announce. Forcing the notice runs
    // OnVisible again, which switches the object back on.
    if (visible && _isVisible.Value() && !Object().ActiveSelf()) {
        _isVisible.SetValueAndForceNotify(true);
        return;
    }
    _isVisible.SetValue(visible);
}

void CityView::OnVisible(bool visible) {
    if (visible) {
        // Each showing starts from size 1, so a zoom left over from the last visit is undone.
        if (Camera* camera = _cityCamera.Get()) camera->orthographicSize = 1;
    }
    Object().SetActive(visible);
    if (GameManager* controller = GameManager::Instance()) {
        if (SceneObject* kingdom = controller->uiWindows.kingdomView.Get()) {
            // The kingdom view is on only while the city is hidden and the controller counts the
            // kingdom as active; hiding the city alone does not bring it up.
            kingdom->SetActive(!visible && controller->isKingdomViewActive());
        }
    }
    // After SetActive(true) the object can still be inactive through a parent, so the hierarchy is
    // checked before a routine is started on it.
    if (visible && Object().ActiveInHierarchy()) StartRoutine(CenterCastleSoon());
    // Subscribed at the first showing and kept through later hides, so showing the city again does
    // not add a second observer. OnDestroy drops it.
    if (visible && !tutorialActive_.IsActive()) {
        tutorialActive_ =
            Ports::Get<TutorialPort>().ObserveActive([this](bool isOn) { OnEnableGameTutorial(isOn); });
    }
}

void CityView::OnEnableGameTutorial(bool isOn) {
    if (Object().ActiveInHierarchy()) StartRoutine(ScrollingNextFrame(isOn));
}

Routine CityView::ScrollingNextFrame(bool isOn) {
    co_await NextFrame{};
    ScrollRectEnsureVisible* ensure = _scrollRectEnsureVisible.Get();
    // The scroll view is the one on the same object as the centring helper; without that helper
    // nothing is switched.
    ScrollRect* scroll = ensure != nullptr ? ensure->Object().GetComponent<ScrollRect>() : nullptr;
    if (scroll != nullptr) scroll->SetEnabled(!isOn);
}

void CityView::UpdateCameraDepth() {
    // While the city is inactive the depth change is skipped, but the names are still told to fade
    // in.
    if (Object().ActiveInHierarchy()) StartRoutine(CameraDepthNextFrame());
    FadeInTileName();
}

Routine CityView::CameraDepthNextFrame() {
    co_await NextFrame{};
    if (Camera* camera = InterfaceCamera()) camera->depth = 1;
}

void CityView::SetCameraForTutorial() {
    if (Canvas* canvas = _canvas.Get()) canvas->worldCamera = Weak<Camera>(InterfaceCamera());
    ChangeCanvasUiRootCameraCullingMask(true);
}

void CityView::SetCameraForCityView() {
    Camera* city = _cityCamera.Get();
    if (Canvas* canvas = _canvas.Get()) canvas->worldCamera = Weak<Camera>(city);
    ChangeCanvasUiRootCameraCullingMask(false);
    if (city != nullptr) city->orthographicSize = 1;
}

// The mask is replaced as a whole, not added to: whichever case applies, layers outside its list
// are no longer drawn by this camera.
void CityView::ChangeCanvasUiRootCameraCullingMask(bool hasGameTutorial) {
    Camera* camera = InterfaceCamera();
    if (camera == nullptr) return;
    camera->cullingMask = hasGameTutorial
                              ? Layers::Mask({Layers::CanvasUI, Layers::OverCanvasUI, Layers::CityView})
                              : Layers::Mask({Layers::CanvasUI, Layers::OverCanvasUI});
}

void CityView::HighlightAndCenterOnVeldtrek() {
    // Checked before anything is started, so without a trail office no screen is closed and the
    // city is not opened.
    if (VeldtrekBuilding.Get() == nullptr) return;
    if (GameManager* controller = GameManager::Instance()) {
        // The controller carries the routine when there is one, because the city may be hidden now
        // and is opened only inside the routine.
        controller->StartRoutine(CenterOnVeldtrekSoon());
    } else if (Object().ActiveInHierarchy()) {
        StartRoutine(CenterOnVeldtrekSoon());
    }
}

Routine CityView::CenterOnVeldtrekSoon() {
    // The routine may run on the controller and outlast this view, so after the wait the view is
    // reached only through this handle.
    Weak<CityView> self(this);
    co_await WaitSeconds{0.1};
    CityView* view = self.Get();
    if (view == nullptr) co_return;
    try {
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        if (!view->IsVisible()) {
            if (GameManager* controller = GameManager::Instance()) {
                controller->OpenCityView();
            } else {
                view->Show();
            }
        }
        // Read again after the wait and the opening, since the office may have gone meanwhile. In
        // that case the screens stay closed and the city stays open.
        UICityTileComponent* office = view->VeldtrekBuilding.Get();
        if (office == nullptr) co_return;
        office->HighlightCityTile(false);
        if (auto* rect = office->Object().GetComponent<RectTransform>()) {
            if (ScrollRectEnsureVisible* ensure = view->_scrollRectEnsureVisible.Get())
                ensure->CenterOnItem(rect);
            view->FadeInTileName();
        }
    } catch (const std::exception& e) {
        if (GameManager* controller = GameManager::Instance()) {
            controller->LogException(e);
        } else {
            log::Error("[city] showing the trail office: {}", e.what());
        }
    }
}

void CityView::OnEnable() {
    GameManager::ActiveView = &Object();
    // These are tied to being enabled, so a city that is switched off does not react to player
    // refreshes; OnDisable clears them, which keeps a later OnEnable from doubling them.
    if (CityAnimates()) {
        enabled_.push_back(GameManager::OnRefreshUser.Subscribe([this] { RefreshBuilders(); }));
        enabled_.push_back(GameManager::OnRefreshUser.Subscribe([this] { SetScaffoldings(); }));
        // The perks are one of the conditions in BuildersReady, so their update asks for a re-fit
        // as well.
        enabled_.push_back(GameManager::UpdatePerks.Subscribe([this] { RefreshBuilders(); }));
        // A figure's speech left open when the city was put away is not said again on its return.
        if (AgentCityView* agents = AgentCityView::Current()) {
            AgentChatBubble* bubble = agents->GetAgentChatBubble();
            if (bubble != nullptr && bubble->IsOpen()) bubble->TurnOffChatBubble();
        }
    }
    enabled_.push_back(GameManager::OnUpdateVipShop.Subscribe([this] { SetVipShopBuilding(); }));
    if (UIManager* manager = UIManager::Instance())
        manager->ActiveGameViewNonStatic = UIManager::GameView::City;
    RefreshCityTileAnimations();
    UpdateCameraDepth();
}

void CityView::OnDisable() {
    enabled_.clear();
}

void CityView::Start() {
    StartRoutine(StartSequence());
}

// Nothing below happens before the game is loaded: the agents are asked for first, then the
// scaffoldings are stood up. The birds are switched either way, on with city animations and off
// without them.
Routine CityView::StartSequence() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    if (Canvas* canvas = _canvas.Get()) canvas->renderMode = Canvas::RenderMode::WorldSpace;
    if (CityAnimates()) {
        SpawnAgentsRequested.Invoke();
        // The constructions already under way when the city opens stand in their scaffoldings at
        // once, not only after the player record's next refresh.
        SetScaffoldings();
    }
    if (SceneObject* birds = _birdsAnimation.Get()) birds->SetActive(CityAnimates());
}

void CityView::OnDestroy() {
    lifetime_.clear();
    enabled_.clear();
    tutorialActive_ = Subscription();
    // The waiting re-fit runs on the controller, so the end of this view would not stop it by
    // itself.
    refit_.Stop();
    // A second view that never became current must not clear the first one's slot. The locator
    // entry is compared too, so that only this view's own registration is removed.
    if (current.Get() == this) {
        current.Reset();
        if (ServiceLocator::Has<CityView>() && ServiceLocator::Get<CityView>() == this)
            ServiceLocator::Unregister<CityView>();
    }
}

UICityTileComponent* CityView::GetCityTileScript(std::int32_t tileNo) const {
    SceneObject* tile = GetCityTileObject(tileNo);
    return tile != nullptr ? tile->GetComponent<UICityTileComponent>() : nullptr;
}

SceneObject* CityView::GetCityTileObject(std::int32_t tileNo) const {
    // The limit is the number of tiles actually in the list, not TileCount. The negative test
    // comes first because the cast would turn -1 into a huge index. A valid number can still give
    // null when the tile's object is gone.
    if (tileNo < 0 || static_cast<std::size_t>(tileNo) >= CityTiles.size()) return nullptr;
    return CityTiles[static_cast<std::size_t>(tileNo)].Get();
}

const std::vector<std::shared_ptr<Building>>& CityView::CityBuildings() const {
    return GameManager::buildingTiles;
}

std::optional<std::int32_t> CityView::GetBuildingTileId(std::int32_t buildingType) const {
    std::optional<std::int32_t> best;
    std::int32_t bestLevel = 0;
    const auto& buildings = GameManager::buildingTiles;
    // Stops at the shorter of the two lists, so the index is valid in both.
    for (std::size_t i = 0; i < GameManager::cityTiles.size() && i < buildings.size(); ++i) {
        const auto& building = buildings[i];
        if (!building || building->Type() != buildingType) continue;
        // Only a strictly higher level replaces the best. With level 3 on tile 5 and level 7 on
        // tiles 9 and 12, the answer goes from 5 to 9 and stays there. No match leaves it empty.
        if (!best || building->Level() > bestLevel) {
            best = static_cast<std::int32_t>(i);
            bestLevel = building->Level();
        }
    }
    return best;
}

std::int32_t CityView::GetBuildingElement(const std::vector<std::int32_t>& list, std::int32_t index) {
    // Any index outside the list gives -1: for {4, 7}, index 1 gives 7 and index 2 gives -1.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : -1;
}

void CityView::HighlightTile(std::int32_t tileNo, bool scaleBuilding) {
    // The screens are closed and the city is opened before the tile is looked up, so a tile number
    // without a tile still has both effects.
    if (ScreenManager* screens = ScreenManager::Find()) {
        screens->HideAll();
    }
    if (!IsVisible()) {
        if (GameManager* controller = GameManager::Instance()) {
            controller->OpenCityView();
        } else {
            Show();
        }
    }
    UICityTileComponent* tile = GetCityTileScript(tileNo);
    if (tile == nullptr) return;
    Ports::Get<CityQuestsPort>().SetActiveTile(&tile->Object());
    // Only starts the delayed scroll; the highlight on the next line comes at once, before the
    // city has moved.
    CenterOnTile(tileNo);
    tile->HighlightCityTile(scaleBuilding);
}

void CityView::CenterOnTile(std::int32_t tileNo) {
    // A request made while the city is inactive is dropped, not kept for its next showing.
    if (Object().ActiveInHierarchy()) StartRoutine(CenterAfter(tileNo, 0.1));
}

Routine CityView::CenterCastleSoon() {
    co_await WaitSeconds{0.1};
    CenterOnTile(0);
}

Routine CityView::CenterAfter(std::int32_t tileNo, double seconds) {
    co_await WaitSeconds{seconds};
    try {
        // Looked up after the wait, so a tile removed in between simply ends the routine without
        // scrolling.
        SceneObject* tile = GetCityTileObject(tileNo);
        RectTransform* rect = tile != nullptr ? tile->GetComponent<RectTransform>() : nullptr;
        if (rect != nullptr) {
            if (ScrollRectEnsureVisible* ensure = _scrollRectEnsureVisible.Get()) ensure->CenterOnItem(rect);
            FadeInTileName();
        }
    } catch (const std::exception& e) {
        if (GameManager* controller = GameManager::Instance()) {
            controller->LogException(e);
        } else {
            log::Error("[city] centring on tile {}: {}", tileNo, e.what());
        }
    }
}

void CityView::FindEmptyTile(std::int32_t buildingType) {
    const std::int32_t tile = GetEmptyTileNo(buildingType);
    // With no free tile, or no helper to ask, the number is -1 and nothing happens: the open
    // screens stay as they are.
    if (tile >= 0) HighlightTile(tile, false);
}

std::int32_t CityView::GetEmptyTileNo(std::int32_t buildingType) const {
    UICityViewHelper* helper = CityViewHelper.Get();
    if (helper == nullptr) return -1;
    // The quest guide's urban kinds; every other kind goes on a rural tile.
    return helper->GetEmptyTile(BuildingsTypes::IsUrban(buildingType) ? "Urban" : "Rural");
}

void CityView::FadeInTileName() {
    if (!ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()) return;
    for (std::int32_t i = 0; i < TileCount; ++i) {
        UICityTileComponent* tile = GetCityTileScript(i);
        // Empty tiles are passed over, as are numbers without a tile. The three fixed buildings
        // below are faded in without the empty check.
        if (tile != nullptr && !tile->TileIsEmpty) tile->FadeInTileName();
    }
    for (const Weak<UICityTileComponent>* fixed : {&UrbanShopBuilding, &VipShopBuilding, &VeldtrekBuilding})
        if (UICityTileComponent* tile = fixed->Get()) tile->FadeInTileName();
}

void CityView::RefreshCityTileAnimations() {
    for (std::int32_t i = 0; i < TileCount; ++i) {
        UICityTileComponent* tile = GetCityTileScript(i);
        if (tile != nullptr) tile->RefreshAnimations();
    }
    // The tiles are refreshed in every setting; the small looping scenes only in the Dsk one.
    if (!ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk()) return;
    if (SceneObject* holder = _animationsHolder.Get()) {
        for (auto* scene : holder->GetComponentsInChildren<UICityViewEnvironmentAnimationComponent>(true))
            scene->RefreshAnimations();
    }
}

void CityView::SetCityEnvironment(PlayerSide side) {
    if (UICityBackgroundComponent* background = _cityBackgroundComponent.Get()) background->Set(side);
    // Tile 0 is the castle, so its flag changes together with the background.
    if (UICityTileComponent* castle = GetCityTileScript(0)) castle->SetCastleFlag(side);
}

void CityView::SetUrbanMarketBuilding() {
    if (UICityTileComponent* tile = UrbanShopBuilding.Get()) tile->SetUrbanMarketBuilding();
}

void CityView::SetVipShopBuilding() {
    if (UICityTileComponent* tile = VipShopBuilding.Get()) tile->SetVipShopBuilding();
}

void CityView::SetVeldtrekBuilding() {
    if (UICityTileComponent* tile = VeldtrekBuilding.Get()) tile->SetVeldtrekBuilding();
}

bool CityView::BuildersReady() const {
    // Every one of the three is needed before the builders can be fitted to the slots: the slots
    // (game and perks) and the agents to move.
    const bool agents = std::any_of(BuilderAgents.begin(), BuilderAgents.end(),
                                    [](const Weak<Component>& a) { return a.Get() != nullptr; });
    // One living agent is enough; an empty list, or one whose agents are all gone, counts as not
    // ready.
    return Game::Instance().GameLoaded && agents && Game::FinishedAddingPerks;
}

void CityView::RefreshBuilders() {
    GameManager* controller = GameManager::Instance();
    // Without a controller the request is dropped, because the wait is run there and not on the
    // view, which may be inactive.
    if (controller == nullptr) return;
    // One re-fit waits at a time: a refresh while one waits is served by it.
    if (refit_.IsRunning()) return;
    refit_ = controller->StartRoutine(SetBuildersOnUserRefresh());
}

void CityView::SetScaffoldings() {
    // The routine is static and touches no member of the view, so it can finish on the controller
    // even after the view is gone.
    if (GameManager* controller = GameManager::Instance())
        controller->StartRoutine(SetScaffoldingsCoroutine());
}

Routine CityView::SetScaffoldingsCoroutine() {
    // The old scaffoldings go at once, before the wait, so until the game is loaded none are
    // shown.
    city_display::ClearScaffoldings();
    while (!Game::Instance().GameLoaded) co_await EndOfFrame{};
    // Every tile under construction gets its scaffolding back, already standing.
    for (const std::int32_t tile : GameBuildings::Of().IsBuildingOnAnyTile())
        city_display::SetScaffolding(tile, true);
}

Routine CityView::SetBuildersOnUserRefresh() {
    // The view may be destroyed during the wait. The handle is tested before each readiness check,
    // so the loop also ends when the view is gone.
    Weak<CityView> self(this);
    while (self.Get() != nullptr && !self->BuildersReady()) co_await EndOfFrame{};
    // Tested once more because the loop ends for two reasons, readiness or a lost view, and only
    // the first may raise the event.
    if (CityView* view = self.Get()) view->RefitBuildersRequested.Invoke();
}

}  // namespace bluegray
