/*
 * Moves the player between the city and the kingdom map and keeps the switch button's caption and
 * icon in step. A press runs ToggleGameView, which either closes open screens or picks a view and
 * starts that view's opening routine on the engine. The opening routines share GameManager's
 * ActiveView, inCityView and switch counter, and an older switch gives way to a newer one. The
 * looks follow the HUD's in-city property and a check made a frame after a window or screen opens
 * or closes. The cloud clip ends the cover over a switch, and the older button passes its events
 * to GameManager.
 */
#include "hud/view/ui_component_switch_view_button.hpp"

#include "ui/widgets/localized_text.hpp"

#include <cstdint>
#include <exception>

#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

// The first button to wake holds this place. A second one does not replace it, and a button being
// destroyed clears it only if it is the holder.
Weak<UIComponentSwitchViewButton> liveButton;

GameManager* SwitchController() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

SceneObject* KingdomViewObject() {
    GameManager* controller = SwitchController();
    return controller != nullptr ? controller->uiWindows.kingdomView.Get() : nullptr;
}

// The controller's own reference comes first; the port is asked when there is no controller or its
// reference is empty. The result can still be null, which the callers allow for.
SceneObject* CityViewObject() {
    if (GameManager* controller = SwitchController()) {
        if (SceneObject* city = controller->uiWindows.cityView.Get()) return city;
    }
    return Ports::Get<CityPort>().FindCityView();
}

bool IsCityViewActive() {
    return Ports::Get<CityPort>().IsCityViewVisible();
}

// Stricter than the city's test: the map must be both the chosen view and the current window. With
// an older window open over the map this is false although ActiveView is still the map.
bool IsKingdomViewActive() {
    SceneObject* kingdom = KingdomViewObject();
    return kingdom != nullptr && GameManager::ActiveView.Get() == kingdom && UIWindow::current() == kingdom;
}

bool HasOpenScreen() {
    return Ports::Get<CanvasLayerPort>().CurrentScreen().exists;
}

void SetCityViewVisible(bool visible) {
    Ports::Get<CityViewPort>().SetCityViewVisible(visible);
}

// The HUD's value drives this button's looks through the subscription made in Start. GameManager's
// flag is set even when there is no HUD.
void SetInCityView(bool inCity) {
    if (MainUIView* hud = MainUIView::Find()) hud->SetInCityView(inCity);
    GameManager::inCityView = inCity;
}

// Only direct children are switched off; the holder stays on, so windows opened later can still
// show in it.
void DeactivateChildren(SceneObject* holder) {
    if (holder == nullptr) return;
    for (SceneObject* child : holder->Children()) child->SetActive(false);
}

// A newer switch began after switch `switchNo`: the older one leaves the views to it.
bool Superseded(std::uint64_t switchNo) {
    // Example: switch 4 waits a frame, switch 5 starts and raises the counter to 5; switch 4
    // resumes, finds 5 instead of 4 and stops.
    return GameManager::viewSwitchGeneration != switchNo;
}

}  // namespace

UIComponentSwitchViewButton* UIComponentSwitchViewButton::Find() {
    return liveButton.Get();
}

void UIComponentSwitchViewButton::Awake() {
    if (liveButton.Get() == nullptr) liveButton = Weak<UIComponentSwitchViewButton>(this);
}

void UIComponentSwitchViewButton::Start() {
    // The HUD container's flag: its value now and every later one give the looks.
    if (MainUIView* hud = MainUIView::Find()) {
        hud->InCityViewRx()
            .Subscribe([this](const bool& inCity) {
                if (inCity) {
                    OnCityView();
                } else {
                    OnKingdomView();
                }
            })
            .AddTo(*this);
    }
    if (ScaleButton* button = _button.Get()) {
        button->onClick.AddListener([this] { SwitchView(); });
    }
}

// These subscriptions last only while the button is shown: OnDisable drops them and the next
// enable makes them anew. The flag is reset so that the screens are subscribed to again as well.
void UIComponentSwitchViewButton::OnEnable() {
    whileShown_.push_back(UIWindow::OpenWindow.Subscribe([this] { CheckSwitchButtonState(); }));
    whileShown_.push_back(UIWindow::CloseWindow.Subscribe([this] { CheckSwitchButtonState(); }));
    followsScreens_ = false;
    // The HUD is shown before the interface's screen manager exists: the button then follows the
    // screens from the frame the manager is there.
    if (!FollowScreens()) StartRoutine(FollowScreensOnceThere());
}

// Returns whether the button now follows the screens. The first test stops a second pair of
// subscriptions, even if two waiting routines both end here. The second keeps a button that was
// hidden during the wait from subscribing after OnDisable has cleared the list.
bool UIComponentSwitchViewButton::FollowScreens() {
    if (followsScreens_) return true;
    if (!IsActiveAndEnabled() || !ServiceLocator::Has<ScreenManager>()) return false;
    ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
    whileShown_.push_back(
        screens->onScreenShow.Subscribe([this](BaseScreen* s) { CheckSwitchButtonState(s); }));
    whileShown_.push_back(
        screens->onScreenHide.Subscribe([this](BaseScreen* s) { CheckSwitchButtonState(s); }));
    followsScreens_ = true;
    return true;
}

Routine UIComponentSwitchViewButton::FollowScreensOnceThere() {
    co_await WaitUntil{[] { return ServiceLocator::Has<ScreenManager>(); }};
    FollowScreens();
}

void UIComponentSwitchViewButton::OnDisable() {
    whileShown_.clear();
    followsScreens_ = false;
}

void UIComponentSwitchViewButton::OnDestroy() {
    whileShown_.clear();
    if (liveButton.Get() == this) liveButton.Reset();
}

// The caption follows its term, also when the term table arrives after the button was set.
void UIComponentSwitchViewButton::OnKingdomView() {
    // The button names the place a press leads to, not the place shown: on the map it reads as the
    // city, and in the city as the kingdom.
    views::Localize(_label.Get(), kCityTerm, true);
    if (Image* icon = _icon.Get()) icon->spriteName = kKingdomViewIcon;
}

void UIComponentSwitchViewButton::OnCityView() {
    const auto& user = Game::Instance().m_User;
    views::Localize(_label.Get(), user != nullptr && user->IsInAvABattlefield() ? kAvATownTerm : kKingdomTerm,
                    true);
    if (Image* icon = _icon.Get()) icon->spriteName = kWorldViewIcon;
}

// Returns the translated caption and sets nothing. The choice matches OnCityView, and a missing
// user counts as outside the battlefield.
std::string UIComponentSwitchViewButton::SetKingdomLabel() const {
    const auto& user = Game::Instance().m_User;
    const bool inBattlefield = user != nullptr && user->IsInAvABattlefield();
    return Localization::Instance().Get(inBattlefield ? kAvATownTerm : kKingdomTerm);
}

void UIComponentSwitchViewButton::UpdateLabelForAva() {
    // The caption follows the battlefield only where it names the kingdom: on the map it reads
    // "City" whatever the battlefield state.
    if (_label.Get() == nullptr) return;
    // Without a HUD the city is assumed, so the caption is still refreshed.
    if (MainUIView* hud = MainUIView::Find(); hud == nullptr || hud->InCityView()) OnCityView();
}

void UIComponentSwitchViewButton::SwitchView() {
    StartRoutine(ToggleGameView());
}

// Started on the engine and not on this component, because the switch has to run on whatever
// happens to the button. Keep the button's members out of both opening routines: it may be gone
// when they resume.
void UIComponentSwitchViewButton::OpenCityView() {
    Engine::Current().StartRoutine(OpenCityViewAsync(), {});
}

void UIComponentSwitchViewButton::OpenMapView() {
    Engine::Current().StartRoutine(OpenMapViewAsync(), {});
}

void UIComponentSwitchViewButton::CheckSwitchButtonState() {
    StartRoutine(CheckSwitchButtonStateAsync());
}

// The press has three outcomes: close the screens and stay, go to the other view, or tidy up the
// windows and return to the chosen view. The clouds are started only for the last two.
Routine UIComponentSwitchViewButton::ToggleGameView() {
    co_await NextFrame{};
    Ports::Get<MapPort>().SetUnsubscribeOnEnableOrDisable(true);
    Ports::Get<HudPort>().CollapseQueueDisplay();
    if (GameManager::isOnboardingActive) GameManager::onboardingCellsSubscriptionNr = 0;
    if (HasOpenScreen()) {
        // A press over a screen only closes the screens.
        Ports::Get<CanvasLayerPort>().HideAll();
        // No view changes on this path, so the looks are put back at once for the view that was
        // under the screens.
        if (IsCityViewActive()) {
            OnCityView();
        } else if (IsKingdomViewActive()) {
            OnKingdomView();
        }
        co_return;
    }
    MainUIView::ToggleCloudsAnimation(true);
    // The views change only after this delay, when the clouds have had time to come up.
    co_await WaitSeconds{kCloudsDelaySeconds};
    // The map first: the older windows' switch to the map leaves the city's flag up with the city
    // put away, and the press then leads back to the city.
    if (IsKingdomViewActive()) {
        OpenCityView();
    } else if (IsCityViewActive()) {
        Ports::Get<MapPort>().SetKingdomGridRefreshOnEnable(true);
        OpenMapView();
    } else {
        // Neither view is in front, for example when an older window lies over the map. The
        // windows are put away, and ActiveView then decides: the player returns to the map if it
        // was the chosen view, otherwise to the city.
        UIWindow::ShowClean(nullptr, true, true);
        if (GameManager* controller = SwitchController()) {
            DeactivateChildren(controller->uiWindows.windowHolder.Get());
            DeactivateChildren(controller->uiWindows.overCanvasWindowHolder.Get());
        }
        SceneObject* kingdom = KingdomViewObject();
        if (kingdom != nullptr && GameManager::ActiveView.Get() == kingdom) {
            OpenMapView();
        } else {
            OpenCityView();
        }
    }
}

Routine UIComponentSwitchViewButton::OpenMapViewAsync() {
    // The number is taken and ActiveView set before the first wait, so a check that runs during
    // that frame already sees the destination.
    const std::uint64_t switchNo = ++GameManager::viewSwitchGeneration;
    GameManager::ActiveView = KingdomViewObject();
    co_await NextFrame{};
    if (Superseded(switchNo)) co_return;
    SetInCityView(false);
    SceneObject* kingdom = KingdomViewObject();
    SceneObject* city = CityViewObject();
    UIWindow::Hide(city);
    UIWindow::ShowClean(kingdom, true, true);
    if (city != nullptr) city->SetActive(false);
    UIWindow::ClearHistory();
    HudMapPort& map = Ports::Get<HudMapPort>();
    // The camera controller is off while the size is set and for one frame after.
    map.SetCameraControllerEnabled(false);
    map.SetKingdomCameraOrthographicSize(kKingdomOrthographicSize);
    co_await NextFrame{};
    // This stands before the test for a newer switch on purpose: returning first would leave the
    // camera controller off for good.
    Ports::Get<HudMapPort>().SetCameraControllerEnabled(true);
    if (Superseded(switchNo)) co_return;
    SetCityViewVisible(false);
    UIWindow::setCurrent(KingdomViewObject());
}

Routine UIComponentSwitchViewButton::OpenCityViewAsync() {
    const std::uint64_t switchNo = ++GameManager::viewSwitchGeneration;
    GameManager::ActiveView = CityViewObject();
    co_await NextFrame{};
    if (Superseded(switchNo)) co_return;
    SetInCityView(true);
    SceneObject* kingdom = KingdomViewObject();
    UIWindow::Hide(kingdom);
    if (kingdom != nullptr) kingdom->SetActive(false);
    UIWindow::ClearHistory();
    SetCityViewVisible(true);
    UIWindow::setCurrent(CityViewObject());
    co_await NextFrame{};
    // No test for a newer switch here: showing the HUD does not touch the views, so it is done
    // either way.
    if (MainUIView* hud = MainUIView::Find()) hud->Show();
}

// The wait lets the window or screen that raised the event finish its change before the state is
// read.
Routine UIComponentSwitchViewButton::CheckSwitchButtonStateAsync() {
    co_await NextFrame{};
    CheckSwitchButtonStateNow();
}

void UIComponentSwitchViewButton::CheckSwitchButtonStateNow() {
    try {
        // The map counts as the chosen view by ActiveView alone: a window of the older system
        // opened over it becomes that system's current window, and the looks must then name the
        // kingdom until it closes.
        SceneObject* kingdom = KingdomViewObject();
        if (kingdom != nullptr && GameManager::ActiveView.Get() == kingdom) {
            if (UIWindow::current() != KingdomViewObject() || HasOpenScreen()) {
                OnCityView();
            } else {
                OnKingdomView();
            }
        } else if (IsCityViewActive()) {
            // The mirror of the map's case: with a window or screen over the city, the button
            // names the city, since a press leads back to it. If neither view applies, the looks
            // stay as they were.
            if (UIWindow::current() != CityViewObject() || HasOpenScreen()) {
                OnKingdomView();
            } else {
                SetCityViewVisible(true);
                OnCityView();
            }
        }
    } catch (const std::exception& e) {
        // A failed check is reported and logged and goes no further; the button keeps its last
        // looks.
        CrashReporter::Instance().RecordException(e.what());
        log::Error("[hud] the switch button's check failed: {}", e.what());
    }
}

void SwitchViewCloudsClip::PlayFromStart() {
    playing_ = true;
    // Unscaled time lets the clouds clear even when game time is slowed or stopped, and the timer
    // is owned by the clip's object.
    end_ = After(kSeconds,
                 [this] {
                     playing_ = false;
                     MainUIView::ToggleCloudsAnimation(false);
                 },
                 {.time = TimeMode::Unscaled, .owner = &Object()});
}

// Cancels the pending end, so the call that takes the clouds away does not come from this clip any
// more.
void SwitchViewCloudsClip::Stop() {
    playing_ = false;
    end_.Dispose();
}

// Clearing first means that a repeated call with true does not double the listeners; false just
// removes them.
void UISwitchViewButton::SetupListeners(bool listen) {
    listeners_.clear();
    if (!listen) return;
    listeners_.push_back(UIWindow::OpenWindow.Subscribe([this] { OnWindowOpen(); }));
    listeners_.push_back(UIWindow::CloseWindow.Subscribe([this] { OnWindowClose(); }));
}

void UISwitchViewButton::OnWindowOpen() {
    if (GameManager* controller = SwitchController()) controller->CheckSwitchButtonState();
}

void UISwitchViewButton::OnWindowClose() {
    if (GameManager* controller = SwitchController()) controller->CheckSwitchButtonState();
}

// The older button holds no switching logic; without a GameManager the press does nothing.
void UISwitchViewButton::SwitchGame() {
    if (GameManager* controller = SwitchController()) controller->SwitchGameView();
}

}  // namespace bluegray
