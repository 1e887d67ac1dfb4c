// City and kingdom view switching.
#include "core/game/view_switching.hpp"

#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {

namespace {

// Works depth first: the descendants are set before the object itself, each with its own SetActive
// call.
void SetActiveWithChildren(SceneObject& object, bool active) {
    for (SceneObject* child : object.Children()) SetActiveWithChildren(*child, active);
    object.SetActive(active);
}

// Only the direct children are switched off; the holder keeps its own state. An empty holder is
// ignored.
void DeactivateChildren(SceneObject* holder) {
    if (holder == nullptr) return;
    for (SceneObject* child : holder->Children()) child->SetActive(false);
}

bool HasCurrentScreen() {
    return Ports::Get<CanvasLayerPort>().CurrentScreen().exists;
}

void HideAllScreens() {
    Ports::Get<CanvasLayerPort>().HideAll();
}

void SetMainViewInCityView(bool value) {
    if (MainUIView* view = MainUIView::Find()) view->SetInCityView(value);
}

void DeactivateQuickSearchOnMapPopup() {
    UIManager* ui = UIManager::Instance();
    if (SceneObject* popup = ui != nullptr ? ui->quickSearchOnMapPopup.Get() : nullptr)
        popup->SetActive(false);
}

}  // namespace

void GameViewSwitching::SwitchGameView() {
    // The popup goes off at once, while the toggle waits for the end of the frame. The flag is
    // read now, so it still describes the view being left.
    if (GameManager::inCityView) DeactivateQuickSearchOnMapPopup();
    // The routine uses this object and gm_ after its wait, so both must outlive it.
    gm_.StartRoutine(IToggleGameView());
}

void GameViewSwitching::OpenCityView() {
    gm_.StartRoutine(IOpenNewCityView());
}
void GameViewSwitching::OpenKingdomView() {
    gm_.StartRoutine(IOpenKingdomView());
}
void GameViewSwitching::CheckSwitchButtonState() {
    Ports::Get<HudPort>().CheckSwitchButtonState();
}

bool GameViewSwitching::IsCityViewActive() const {
    return Ports::Get<CityPort>().IsCityViewVisible();
}

// Needs both the active view and the current window to be the kingdom. With another window current
// it returns false even though ActiveView still names the kingdom; ToggleGameView handles that
// case in its last branch.
bool GameViewSwitching::isKingdomViewActive() const {
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    return kingdom != nullptr && GameManager::ActiveView.Get() == kingdom && UIWindow::current() == kingdom;
}

Routine GameViewSwitching::IToggleGameView() {
    co_await EndOfFrame{};
    ToggleGameView();
}
Routine GameViewSwitching::IOpenNewCityView() {
    co_await EndOfFrame{};
    OpenNewCityViewNow();
}
Routine GameViewSwitching::IOpenKingdomView() {
    co_await EndOfFrame{};
    OpenKingdomViewNow();
}

// Picks one of three courses: close open screens and stay, swap the active view for the other, or,
// when neither view counts as active, clear the windows and reopen the last one.
void GameViewSwitching::ToggleGameView() {
    MapPort& map = Ports::Get<MapPort>();
    HudPort& hud = Ports::Get<HudPort>();
    map.SetUnsubscribeOnEnableOrDisable(true);
    if (GameManager::isOnboardingActive) GameManager::onboardingCellsSubscriptionNr = 0;
    if (HasCurrentScreen()) {
        HideAllScreens();
        // The view hasn't changed, so the button is refreshed for the one still showing; if
        // neither is active it is left alone.
        if (IsCityViewActive()) {
            hud.SwitchButtonOnCityView();
        } else if (isKingdomViewActive()) {
            hud.SwitchButtonOnKingdomView();
        }
        return;
    }
    if (IsCityViewActive()) {
        // Set before OpenKingdomViewNow, because that call is what enables the kingdom view.
        map.SetKingdomGridRefreshOnEnable(true);
        OpenKingdomViewNow();
    } else if (isKingdomViewActive()) {
        OpenNewCityViewNow();
    } else {
        UIWindow::ShowClean(nullptr, true, true);
        DeactivateChildren(gm_.uiWindows.windowHolder.Get());
        DeactivateChildren(gm_.uiWindows.overCanvasWindowHolder.Get());
        SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
        // This restores rather than toggles: if ActiveView is the kingdom but another window was
        // current, the kingdom is opened again. In every other case the city opens.
        if (kingdom != nullptr && GameManager::ActiveView.Get() == kingdom) {
            OpenKingdomViewNow();
        } else {
            OpenNewCityViewNow();
        }
    }
}

void GameViewSwitching::OpenKingdomViewNow() {
    // Both opening methods raise the count, even when they reopen the view that was already
    // active.
    ++GameManager::viewSwitchGeneration;
    SceneObject* city = gm_.uiWindows.cityView.Get();
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    UIWindow::Hide(city);
    if (kingdom != nullptr) kingdom->SetActive(true);
    UIWindow::ShowClean(kingdom, true, true);
    // Together with the ActiveView assignment below, this makes isKingdomViewActive() true, so the
    // next toggle leads to the city.
    UIWindow::setCurrent(kingdom);
    // The kingdom view marks itself active when enabled.
    if (kingdom != nullptr) GameManager::ActiveView = kingdom;
    // The city is switched off only after the kingdom has been activated and made current.
    if (city != nullptr) SetActiveWithChildren(*city, false);
    SetMainViewInCityView(false);
    // The main view holds its own copy of this flag, set just above; change the two together, or
    // the UI and the controller disagree about the view.
    GameManager::inCityView = false;
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(false, false);
    UIWindow::ClearHistory();
    Ports::Get<ServicesPort>().LogCityViewAction("Bottom Menu", "Kingdom View Button Pressed");
}

void GameViewSwitching::OpenNewCityViewNow() {
    ++GameManager::viewSwitchGeneration;
    SceneObject* city = gm_.uiWindows.cityView.Get();
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    UIWindow::Hide(kingdom);
    if (city != nullptr) {
        city->SetActive(true);
        GameManager::ActiveView = city;  // the city view marks itself active when enabled
    }
    if (kingdom != nullptr) SetActiveWithChildren(*kingdom, false);
    SetMainViewInCityView(true);
    GameManager::inCityView = true;
    // Replaces the kingdom as the current window, so isKingdomViewActive() turns false. Unlike the
    // kingdom path, this one doesn't call ShowClean.
    UIWindow::setCurrent(city);
    UIWindow::ClearHistory();
    // The first argument is true unless the tutorial is running; the kingdom path passes false in
    // its place.
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(!Ports::Get<TutorialPort>().IsTutorialActive(),
                                                               false);
    // Asked afresh on each opening of the city, since whether there is help to give can change
    // between visits.
    Ports::Get<HudPort>().SetHelpAllButtonVisible(Ports::Get<AllianceHelpPort>().CanHelpAlliance());
}

}  // namespace bluegray
