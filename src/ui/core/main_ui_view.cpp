/*
 * Drives the HUD from its two reactive values. Awake registers the container, subscribes to the
 * city or map value and announces itself, while the visibility subscription waits until the game
 * has loaded. From then on a visibility change runs through ApplyVisibility, which switches the
 * object and its canvas and starts a refresh routine that ends by itself once the HUD is hidden.
 * Clouds take a separate path, over a static event to the handlers enabled at that moment.
 */
#include "ui/core/main_ui_view.hpp"

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"

#include <exception>
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

// The view is looked up again on every pass, because it may be destroyed during the one-second
// wait. Before the game has loaded a pass only waits, so a hidden HUD ends the routine only after
// loading.
Routine RefreshEverySecond(Weak<MainUIView> hud) {
    while (true) {
        MainUIView* view = hud.Get();
        if (view == nullptr) co_return;
        if (Game::Instance().GameLoaded) {
            if (!view->IsVisible()) co_return;
            view->Widgets().UpdateResourcesDisplay();
            if (Ports::Get<GameControllerPort>().InCityView())
                Ports::Get<CityPort>().SetUpgradeArrowsForAvailableUpgrade();
        }
        co_await WaitRealtime{1};
    }
}

// Waits once a frame for the game to load, then runs `then` on the container if it still exists.
Routine AfterGameLoaded(Weak<MainUIView> hud, void (*then)(MainUIView&)) {
    co_await WaitUntil{[] { return Game::Instance().GameLoaded; }};
    if (MainUIView* view = hud.Get()) then(*view);
}

}  // namespace

MainUIView* MainUIView::Find() {
    return ServiceLocator::Has<MainUIView>() ? ServiceLocator::Get<MainUIView>() : nullptr;
}

void MainUIView::Awake() {
    ZOLT::Singleton<MainUIView>::Awake();
    if (Instance() != this) return;  // a duplicate, on its way out
    _canvas = Weak<Canvas>(GetComponent<Canvas>());
    // Registered before Created fires, so its subscribers can already reach this container through
    // Find.
    ServiceLocator::Register<MainUIView>(this);
    StartAfterGameLoaded([](MainUIView& hud) { hud.SubscribeVisibility(); });
    // The current value arrives at once, so the city-only canvases are switched at creation.
    _inCityView.Subscribe([this](const bool& inCity) { OnSwitchView(inCity); }).AddTo(Object());
    Created.Invoke(*this);
}

void MainUIView::Start() {
    StartAfterGameLoaded([](MainUIView& hud) {
        // Visibility starts out true, so this changes something only if the HUD was hidden in the
        // meantime; Show returns early otherwise.
        hud.Show();
        hud.Widgets().CheckForNotifications();
    });
}

void MainUIView::StartAfterGameLoaded(void (*then)(MainUIView&)) {
    // Held by the object and not stopped by its deactivation: hiding the HUD as the game loads must
    // not cancel the show that follows.
    Engine::Current().StartRoutine(AfterGameLoaded(Weak<MainUIView>(this), then), {.owner = &Object()});
}

void MainUIView::OnDestroy() {
    // A duplicate that is destroyed must not remove the registration of the live container.
    if (Find() == this) ServiceLocator::Unregister<MainUIView>();
}

void MainUIViewAnimator::Awake() {
    ServiceLocator::Register<MainUIViewAnimator>(this);
}

void MainUIViewAnimator::OnDestroy() {
    if (ServiceLocator::Has<MainUIViewAnimator>() && ServiceLocator::Get<MainUIViewAnimator>() == this) {
        ServiceLocator::Unregister<MainUIViewAnimator>();
    }
}

void MainUIView::SubscribeVisibility() {
    _isVisible.Subscribe([this](const bool& visible) { ApplyVisibility(visible); }).AddTo(Object());
}

bool MainUIView::CanvasEnabled() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? canvas->Enabled() : canvasEnabled_;
}

// SoftHide and SoftShow come straight here, so the canvas can be off while IsVisible still returns
// true and the refresh routine keeps running. The flag keeps the last request for CanvasEnabled to
// report when there is no canvas.
void MainUIView::SetCanvasEnabled(bool enabled) {
    canvasEnabled_ = enabled;
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(enabled);
}

void MainUIView::ApplyVisibility(bool visible) {
    Object().SetActive(visible);
    SetCanvasEnabled(visible);
    if (visible) {
        StartTimer();
        Widgets().SpecialPromosForceStartAnimation();
    } else {
        Widgets().SpecialPromosForceCloseAnimation();
    }
}

void MainUIView::StartTimer() {
    // Held by the object rather than this component, so a hidden (inactive) HUD still lets the
    // timer reach the tick on which it stops.
    Engine::Current().StartRoutine(RefreshEverySecond(Weak<MainUIView>(this)), {.owner = &Object()});
}

void MainUIView::Show() {
    if (IsVisible()) return;
    _isVisible.SetValue(true);
    HudWidgets& widgets = Widgets();
    if (widgets.HasAvAHospitalButton()) widgets.ToggleAvAHospitalButton(widgets.HasInjuredAvATroops());
}

void MainUIView::OnSwitchView(bool inCityView) {
    // A failure is reported and goes no further, so the caller carries on; canvases later in the
    // list then keep their previous state.
    try {
        for (const Weak<SceneObject>& canvas : _mapViewHiddenCanvases) {
            if (SceneObject* object = canvas.Get()) object->SetActive(inCityView);
        }
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(e.what());
        log::Error("switching the city-only HUD canvases failed: {}", e.what());
    }
}

void MainUIView::OnWidgetWindowShow() {
    IsWidgetWindowVisible = true;
    for (const Weak<SceneObject>& canvas : _widgetHiddenCanvases) {
        if (SceneObject* object = canvas.Get()) object->SetActive(false);
    }
    Widgets().SpecialPromosForceCloseAnimation();
    if (SceneObject* blocker = Blocker.Get()) blocker->SetActive(true);
}

void MainUIView::OnWidgetWindowHide() {
    IsWidgetWindowVisible = false;
    for (const Weak<SceneObject>& canvas : _widgetHiddenCanvases) {
        if (SceneObject* object = canvas.Get()) object->SetActive(true);
    }
    Widgets().SpecialPromosForceStartAnimation();
    // Must follow the loop above, which turns on every listed canvas whatever the view. A canvas
    // in both lists, with the map showing, is switched on there and off again here.
    OnSwitchView(InCityView());
    if (SceneObject* blocker = Blocker.Get()) blocker->SetActive(false);
}

void MainUIView::CheckForPromos() {
    Widgets().SpecialPromosCheckForPromos();
    Widgets().AnimatedPromoCheckForPromos();
}

void MainUIView::ToggleCloudsAnimation(bool isOn) {
    if (OnShowClouds.HasSubscribers()) OnShowClouds.Invoke(isOn);
}

void MainUIView::LogMetric(const std::string& route) {
    GameControllerPort& game = Ports::Get<GameControllerPort>();
    // The location comes from the game controller, not from this container's own city or map
    // value.
    game.LogMetric(route, {{"location", game.IsCityViewActive() ? "city" : "map"}});
}

void CloudsAnimationsHandler::OnEnable() {
    subscription_ = MainUIView::OnShowClouds.Subscribe([this](bool isOn) { ToggleClouds(isOn); });
}

// Besides unsubscribing, this stops the clip and hides the clouds, so disabling the handler midway
// does not leave them on screen.
void CloudsAnimationsHandler::OnDisable() {
    subscription_.Dispose();
    if (_cloudsAnimation != nullptr) _cloudsAnimation->Stop();
    if (SceneObject* clouds = cloudsObject.Get()) clouds->SetActive(false);
}

void CloudsAnimationsHandler::ToggleClouds(bool isOn) {
    if (SceneObject* clouds = cloudsObject.Get()) clouds->SetActive(isOn);
    // The object is activated before its clip starts. A second switch-on while the clip plays does
    // not restart it, and switching off only hides the object.
    if (isOn && _cloudsAnimation != nullptr && !_cloudsAnimation->IsPlaying())
        _cloudsAnimation->PlayFromStart();
}

}  // namespace bluegray
