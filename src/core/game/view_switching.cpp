// City and kingdom view switching.
#include "core/game/view_switching.hpp"

#include "core/game/game_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

namespace {

ViewSwitchHost*& CurrentHost() {
    static ViewSwitchHost* host = nullptr;
    return host;
}

void SetActiveWithChildren(SceneObject& object, bool active) {
    for (SceneObject* child : object.Children()) SetActiveWithChildren(*child, active);
    object.SetActive(active);
}

void DeactivateChildren(SceneObject* holder) {
    if (holder == nullptr) return;
    for (SceneObject* child : holder->Children()) child->SetActive(false);
}

}  // namespace

ViewSwitchHost& ViewSwitchHost::Current() {
    static ViewSwitchHost standIn;
    ViewSwitchHost* host = CurrentHost();
    return host != nullptr ? *host : standIn;
}
void ViewSwitchHost::Set(ViewSwitchHost* host) { CurrentHost() = host; }

void ViewSwitchHost::DeactivateQuickSearchOnMapPopup() { log::Debug("[view] quick search popup off"); }
void ViewSwitchHost::HideAllScreens() { log::Debug("[view] hide all screens"); }
void ViewSwitchHost::SwitchButtonOnCityView() { log::Debug("[view] switch button: city look"); }
void ViewSwitchHost::SwitchButtonOnKingdomView() { log::Debug("[view] switch button: kingdom look"); }
void ViewSwitchHost::CheckSwitchButtonState() { log::Debug("[view] switch button state"); }
void ViewSwitchHost::SetUnsubscribeOnEnableOrDisable(bool) {}
void ViewSwitchHost::SetKingdomGridRefreshOnEnable(bool) {}
void ViewSwitchHost::HideWindow(SceneObject*) {}
void ViewSwitchHost::ShowClean(SceneObject*) {}
void ViewSwitchHost::ClearWindowHistory() {}
void ViewSwitchHost::UpdateChapterBookWidgetVisibility(bool, bool) {}
void ViewSwitchHost::SetHelpAllButtonVisible(bool) {}
void ViewSwitchHost::LogCityViewAction(std::string_view category, std::string_view action) {
    log::Debug("[view] {}: {}", category, action);
}
bool ViewSwitchHost::IsCityViewVisible(const GameManager& controller) const {
    const SceneObject* city = controller.uiWindows.cityView.Get();
    return city != nullptr && city->ActiveInHierarchy();
}

void GameViewSwitching::SwitchGameView() {
    if (GameManager::inCityView) ViewSwitchHost::Current().DeactivateQuickSearchOnMapPopup();
    gm_.StartRoutine(IToggleGameView());
}

void GameViewSwitching::OpenCityView() { gm_.StartRoutine(IOpenNewCityView()); }
void GameViewSwitching::OpenKingdomView() { gm_.StartRoutine(IOpenKingdomView()); }
void GameViewSwitching::CheckSwitchButtonState() { ViewSwitchHost::Current().CheckSwitchButtonState(); }

bool GameViewSwitching::IsCityViewActive() const { return ViewSwitchHost::Current().IsCityViewVisible(gm_); }

bool GameViewSwitching::isKingdomViewActive() const {
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    return kingdom != nullptr && GameManager::ActiveView.Get() == kingdom &&
           ViewSwitchHost::Current().CurrentLauncherWindow() == kingdom;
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

void GameViewSwitching::ToggleGameView() {
    ViewSwitchHost& host = ViewSwitchHost::Current();
    host.SetUnsubscribeOnEnableOrDisable(true);
    if (GameManager::isOnboardingActive) GameManager::onboardingCellsSubscriptionNr = 0;
    if (host.HasCurrentScreen()) {
        host.HideAllScreens();
        if (IsCityViewActive()) {
            host.SwitchButtonOnCityView();
        } else if (isKingdomViewActive()) {
            host.SwitchButtonOnKingdomView();
        }
        return;
    }
    if (IsCityViewActive()) {
        host.SetKingdomGridRefreshOnEnable(true);
        OpenKingdomViewNow();
    } else if (isKingdomViewActive()) {
        OpenNewCityViewNow();
    } else {
        host.ShowClean(nullptr);
        DeactivateChildren(gm_.uiWindows.windowHolder.Get());
        DeactivateChildren(gm_.uiWindows.overCanvasWindowHolder.Get());
        SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
        if (kingdom != nullptr && GameManager::ActiveView.Get() == kingdom) {
            OpenKingdomViewNow();
        } else {
            OpenNewCityViewNow();
        }
    }
}

void GameViewSwitching::OpenKingdomViewNow() {
    ViewSwitchHost& host = ViewSwitchHost::Current();
    SceneObject* city = gm_.uiWindows.cityView.Get();
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    host.HideWindow(city);
    if (kingdom != nullptr) kingdom->SetActive(true);
    host.ShowClean(kingdom);
    host.SetCurrentLauncherWindow(kingdom);
    // The kingdom view marks itself active when enabled.
    if (kingdom != nullptr) GameManager::ActiveView = kingdom;
    if (city != nullptr) SetActiveWithChildren(*city, false);
    host.SetMainViewInCityView(false);
    GameManager::inCityView = false;
    host.UpdateChapterBookWidgetVisibility(false, false);
    host.ClearWindowHistory();
    host.LogCityViewAction("Bottom Menu", "Kingdom View Button Pressed");
}

void GameViewSwitching::OpenNewCityViewNow() {
    ViewSwitchHost& host = ViewSwitchHost::Current();
    SceneObject* city = gm_.uiWindows.cityView.Get();
    SceneObject* kingdom = gm_.uiWindows.kingdomView.Get();
    host.HideWindow(kingdom);
    if (city != nullptr) {
        city->SetActive(true);
        GameManager::ActiveView = city;  // the city view marks itself active when enabled
    }
    if (kingdom != nullptr) SetActiveWithChildren(*kingdom, false);
    host.SetMainViewInCityView(true);
    GameManager::inCityView = true;
    host.SetCurrentLauncherWindow(city);
    host.ClearWindowHistory();
    host.UpdateChapterBookWidgetVisibility(!host.IsTutorialActive(), false);
    host.SetHelpAllButtonVisible(host.CanHelpAlliance());
}

}  // namespace bluegray
